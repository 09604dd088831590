// The reference month of an advantage: the competence, the latest month before a start month
// with a day neither absent nor on vacation, or the latest month in which the composing event
// was paid (in the competence year, or at all).
#include "averages/medias.h"
#include "averages/motor_medias.h"

#include "common/datas.h"
#include "db/comandos.h"

namespace {

// The days off of a month: absences of the classes 2 to 7, 11 and 12 (the others do not
// take a day from the employee here), and vacation days.
const char kSqlDiasFolgaMes[] =
    "SELECT IFNULL((SELECT SUM(IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, "
    ":b_dini, :b_dfin, 'N', 'S', C.CLASSE, NULL, :b_levariavel, 'S'), 0)) FROM "
    "(SELECT 2 AS CLASSE UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL "
    "SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 11 UNION ALL SELECT 12) C), 0) + "
    "IFNULL(VIZIVARI.DBF_GETDIASFERIAS(:b_entidade, :b_codfunc, :b_dini), 0) "
    "FROM VIZIVARI.DUMMY";

// The latest month the composing event was paid in, up to the competence (and from January
// of its year when :b_doano is 'S').
const char kSqlUltimoPagamento[] =
    "SELECT IFNULL(MAX(I_COMPETENCIAS), '1900-01-01') FROM VIZIVARI.MOVIMENTOS "
    "WHERE I_ENTIDADES = :b_entidade AND I_TIPOS_PROC IN (11, 42) AND "
    "(:b_doano = 'N' OR I_COMPETENCIAS >= :b_aamm_ini) AND I_COMPETENCIAS <= :b_aamm AND "
    "I_FUNCIONARIOS = :b_codfunc AND I_EVENTOS = :b_evento";

// The walk back stops here whatever the absences say.
constexpr int kInicioDoCalendario = 19000101;

int DiasDeFolga(ContextoCalculo *ctx, int mes, char leVariavel) {
    int dias = 0;
    if (!SqlSeleciona(kSqlDiasFolgaMes,
                      {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(mes),
                       ConverteDataStr(UltimoDiaMes(mes)), Entrada::Caractere(leVariavel)},
                      {&dias}))
        dias = 0;
    return dias;
}

int DiasDoMesDaCategoria(const ContextoCalculo *ctx, int mes) {
    char cat = ctx->stFun->categoria;
    int m = mes / 100 % 100;
    return cat == 'D' || cat == 'H' || m == 2 ? DiasDoMes(mes / 10000, m) : 30;
}

// Code '2': from the start month back to the latest month with a day of work; the start
// month itself only when the admission is at or after it.
int UltimoMesTrabalhado(ContextoCalculo *ctx, int inicio, char leVariavel) {
    const int admissao = PrimeiroDoMes(ctx->stFun->dt_admissao);
    int cpt = inicio;
    for (;;) {
        if (admissao >= cpt) break;
        if (cpt <= kInicioDoCalendario) return 0;  // no admission to stop at
        cpt = MesAnterior(cpt);
        if (DiasDoMesDaCategoria(ctx, cpt) - DiasDeFolga(ctx, cpt, leVariavel) > 0) break;
    }
    return cpt;
}

int MesInicialCodigo2(const ContextoCalculo *ctx, LadoMedias lado, const DadosEvento &a) {
    if (!RunTemFerias(ctx)) return ctx->competencia;
    const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    if (lado == LADO_CALCULO && f.num_dias_abono > 0 && a.grupoMdv == '3')
        return PrimeiroDoMes(f.comp_abono);
    if (f.num_dias_gozo > 0) return PrimeiroDoMes(f.dt_gozo_ini);
    return ctx->competencia;
}

int UltimoPagamento(ContextoCalculo *ctx, int evento, bool doAno) {
    std::string cpt;
    if (!SqlSeleciona(kSqlUltimoPagamento,
                      {ctx->entidade, Entrada::Caractere(doAno ? 'S' : 'N'),
                       ConverteDataStr(MontaData(ctx->anoProc, 1, 1)), ctx->cptProc,
                       ctx->stFun->i_funcionarios, evento},
                      {&cpt}))
        cpt = kSemCompetencia;
    return cpt == kSemCompetencia ? 0 : ConverteStrData(cpt.c_str());
}

// Codes '3' and '4' of a monthly or complementary run: the event already paid in this run.
bool PagoNestaFolha(const ContextoCalculo *ctx, int evento) {
    if (!TipoMensalOuComplementar(ctx->tipoProc)) return false;
    int p = PosicaoNaListaCalc(ctx, evento);
    return p >= 0 && ctx->vlrCalc[p] >= 0.01;
}

}  // namespace

int ReferenciaVantagem(ContextoCalculo *ctx, LadoMedias lado, int evento, int *cpt, char leVariavel,
                       MemoReferencia *memo) {
    MediaAtual atual = MediaEmCalculo(ctx, lado);
    if (!atual.ev || atual.ev->medvant == 0) return 0;
    const DadosEvento &a = *atual.ev;
    *cpt = 0;
    if (a.classifMdv != MDV_VANTAGEM || a.periodoMdv >= '5') return 0;
    switch (a.periodoMdv) {
        case '1': *cpt = ctx->competencia; break;
        case '2': {
            int inicio = MesInicialCodigo2(ctx, lado, a);
            if (memo && memo->inicio == inicio && memo->leVariavel == leVariavel) {
                *cpt = memo->cpt;
            } else {
                *cpt = UltimoMesTrabalhado(ctx, inicio, leVariavel);
                if (memo) *memo = MemoReferencia{inicio, leVariavel, *cpt};
            }
            break;
        }
        case '3':
        case '4':
            if (lado == LADO_CALCULO && PagoNestaFolha(ctx, evento))
                *cpt = ctx->competencia;
            else
                *cpt = UltimoPagamento(ctx, evento, a.periodoMdv == '3');
            break;
        default: break;
    }
    if (*cpt <= 0) return 0;
    if (*cpt < ctx->stFun->dt_admissao) *cpt = PrimeiroDoMes(ctx->stFun->dt_admissao);
    return 1;
}

int BuscaCptRefVantagem(ContextoCalculo *ctx, int evento, int *cpt, char leVariavel) {
    return ReferenciaVantagem(ctx, LADO_CALCULO, evento, cpt, leVariavel, nullptr);
}

int BuscaCptRefVantagemProv(ContextoCalculo *ctx, int evento, int *cpt, char leVariavel) {
    return ReferenciaVantagem(ctx, LADO_PROVISAO, evento, cpt, leVariavel, nullptr);
}
