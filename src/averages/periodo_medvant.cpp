// The averages period of an averages event: its period code turned into a first and a last
// month, adjusted to whole months by the acquisition-period, admission and termination rules,
// and the number of months between them.
#include "averages/medias.h"
#include "averages/motor_medias.h"

#include "common/datas.h"
#include "db/comandos.h"

namespace {

const char kSqlAvosFerias[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETAVOSFER(:b_entidade, :b_codfunc, :b_dini, :b_dfin, "
    ":b_dref), 0) FROM VIZIVARI.DUMMY";

bool PeriodoAquisitivo(char codigo) {
    return codigo == '7' || codigo == '9';
}

// The first of d's month when the days from d to its month's end (both counted) are 15 or
// more, else the first of the next month.
int InicioPorQuinzena(int d) {
    return DiasAteFimDoMes(d) >= 15 ? PrimeiroDoMes(d) : MesSeguinte(d);
}

// Step 3: the raw period of the code. e: the acquisition end before the cut at the enjoyment.
void PeriodoDoCodigo(const ContextoCalculo *ctx, LadoMedias lado, char codigo, int *dini, int *dfin,
                     int *e) {
    const int janeiro = MontaData(ctx->anoProc, 1, 1);
    switch (codigo) {
        case '5':
            *dini = janeiro;
            *dfin = ctx->competencia;
            break;
        case '6':
            *dini = janeiro;
            *dfin = MesAnterior(ctx->competencia);
            break;
        case '8':
            *dini = MontaData(ctx->anoProc - 1, ctx->mesProc, 1);
            *dfin = MesAnterior(ctx->competencia);
            break;
        case '7':
        case '9':
            if (lado == LADO_CALCULO && RunTemFerias(ctx)) {
                *dini = ctx->stFerias->dadfer->dt_aquis_ini;
                *dfin = ctx->stFerias->dadfer->dt_aquis_fin;
            }
            *e = *dfin;
            // The cut at the enjoyment reads the vacation record only when the run has one.
            if (codigo == '7' && lado == LADO_CALCULO && RunTemFerias(ctx) &&
                ctx->stFerias->dadfer->fimAntesGozo == 'S')
                *dfin = SomaDias(ctx->stFerias->dadfer->dt_gozo_ini, -1);
            break;
        default: *dini = *dfin = 0; break;
    }
}

// The suspended days of the acquisition period that starts at dini.
int DiasSuspensos(const ContextoCalculo *ctx, LadoMedias lado, int dini) {
    int s = lado == LADO_PROVISAO || RunTemFerias(ctx) ? ctx->stFerias->diasSusp : 0;
    if (lado == LADO_PROVISAO || !RunTemRescisao(ctx)) return s;
    const DadosRescisao &r = *ctx->stResc;
    for (size_t i = 0; i < r.aquisinivenc.size() && r.aquisinivenc[i] != 0; ++i)
        if (r.aquisinivenc[i] == dini) return i < r.suspaquisvenc.size() ? r.suspaquisvenc[i] : s;
    return s;
}

// The day the vacation right is counted up to in a run without the cut at the enjoyment.
int ReferenciaDosAvos(const ContextoCalculo *ctx) {
    if (!RunTemRescisao(ctx)) return ctx->competencia;
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    return r.trab_dia_resc == 'S' ? r.dt_rescisao : SomaDias(r.dt_rescisao, -1);
}

// The acquisition period as many whole months as the vacation right it earned; false (dates
// untouched) when the right is 0 or could not be read.
bool AjustaPorAvos(ContextoCalculo *ctx, bool fimAntesGozo, int e, int *dini, int *dfin) {
    int fim = fimAntesGozo ? e : *dfin;
    int ref = fimAntesGozo ? *dfin : ReferenciaDosAvos(ctx);
    int avos = 0;
    if (!SqlSeleciona(kSqlAvosFerias,
                      {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(*dini),
                       ConverteDataStr(fim), ConverteDataStr(ref)},
                      {&avos}))
        avos = 0;
    if (avos <= 0) return false;
    int dias = DiasDoMes(*dini / 10000, *dini / 100 % 100);
    *dini = dias - *dini % 100 < 15 ? MesSeguinte(*dini) : PrimeiroDoMes(*dini);
    *dfin = SomaMeses(*dini, avos - 1);
    return true;
}

// Step 4.1: codes '7' and '9'.
void AjustaAquisitivo(ContextoCalculo *ctx, LadoMedias lado, const DadosEvento &a, int e, int *dini,
                      int *dfin) {
    const int s = DiasSuspensos(ctx, lado, *dini);
    const bool fimAntesGozo =
        lado == LADO_CALCULO && RunTemFerias(ctx) && ctx->stFerias->dadfer->fimAntesGozo == 'S';
    if (s < 1 && lado == LADO_CALCULO && (a.grupoMdv == '5' || fimAntesGozo)) {
        AjustaPorAvos(ctx, fimAntesGozo, e, dini, dfin);
    } else if (s < 1) {  // the partial month with more days counts; a tie counts the last
        if (*dini % 100 == 1) {
            *dfin = PrimeiroDoMes(*dfin);
        } else if (*dfin % 100 < DiasAteFimDoMes(*dini)) {
            *dini = PrimeiroDoMes(*dini);
            *dfin = MesAnterior(*dfin);
        } else {
            *dini = MesSeguinte(*dini);
            *dfin = PrimeiroDoMes(*dfin);
        }
    } else {
        *dini = InicioPorQuinzena(*dini);
        *dfin = *dfin % 100 >= 15 ? PrimeiroDoMes(*dfin) : MesAnterior(*dfin);
    }
}

// Step 4.2: codes '5', '6' and '8', by the admission and the termination.
void AjustaAnoOuDozeMeses(const ContextoCalculo *ctx, const DadosEvento &a, int *dini, int *dfin) {
    const char codigo = a.periodoMdv;
    bool movido = false;
    const int admissao = ctx->stFun->dt_admissao;
    if (a.mes_janeiro == 'N' && *dini < admissao) {
        *dini = InicioPorQuinzena(admissao);
        movido = true;
    }
    if (!RunTemRescisao(ctx) || (codigo != '5' && codigo != '8')) return;
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    if (r.trab_dia_resc == 'S') {
        *dfin = r.dt_rescisao;
    } else {
        // Kept as the payroll rule has it: the start moves to the day before as well.
        if (a.grupoMdv != '1') *dini = SomaDias(*dini, -1);
        *dfin = SomaDias(r.dt_rescisao, -1);
    }
    if (*dfin % 100 >= 15) {
        if (!movido && codigo == '8') *dini = MesSeguinte(*dini);
        *dfin = PrimeiroDoMes(*dfin);
    } else {
        *dfin = MesAnterior(*dfin);
    }
}

int PeriodoMedVant(ContextoCalculo *ctx, LadoMedias lado, int *dini, int *dfin) {
    MediaAtual atual = MediaEmCalculo(ctx, lado);
    if (!atual.ev || atual.ev->medvant == 0) return 0;
    const DadosEvento &a = *atual.ev;
    if (a.classifMdv == MDV_VANTAGEM || a.periodoMdv <= '4') {
        *dini = *dfin = 0;
        return 0;
    }
    int e = 0;
    PeriodoDoCodigo(ctx, lado, a.periodoMdv, dini, dfin, &e);
    int meses = 0;
    if (*dini > 0 && *dfin > 0) {
        if (PeriodoAquisitivo(a.periodoMdv))
            AjustaAquisitivo(ctx, lado, a, e, dini, dfin);
        else
            AjustaAnoOuDozeMeses(ctx, a, dini, dfin);
        meses = ContaMeses(*dini, *dfin);
    }
    if (meses == 0) *dini = *dfin = 0;
    return meses;
}

}  // namespace

int CalcPeriodoMedVant(ContextoCalculo *ctx, int *dini, int *dfin) {
    return PeriodoMedVant(ctx, LADO_CALCULO, dini, dfin);
}

int CalcPeriodoMedVantProv(ContextoCalculo *ctx, int *dini, int *dfin) {
    return PeriodoMedVant(ctx, LADO_PROVISAO, dini, dfin);
}
