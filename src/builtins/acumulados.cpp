// VALOR built-ins that sum or average what earlier processings stored for the current
// employee: the net pay of a processing (LIQUIDO), an event over a range of months (ACUMULA)
// and its average per month paid (MEDIA), the earnings and deductions of another processing
// of a month (PROVANT, DESCANT), an event or a classification summed month by month over the
// employee's contracts (ACUMCLASSIF), and the hours an event of the previous monthly payroll
// represents (COMPUTA).
//
// A competence argument is widened to the first day of its month (a full date YYYYMMDD, or
// a year and month YYYYMM) and must then be a valid date; 0 is not the run's competence here.
// ACUMULA and MEDIA read the employee's movements of a range of competences once for his whole
// calculation (stDadosMes->consultas) and sum them in memory, month by month as the
// statements of one month would; every other statement is a constant text with host
// variables.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/outros_processamentos.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <cstring>

namespace {

enum TipoValor { VALOR_INFORMADO = 1, VALOR_CALCULADO = 2 };
constexpr double kDiasMesComputa = 30.0;  // the month of a day-based payroll

const char kSqlLiquido[] =
    "SELECT IFNULL(SUM(VLR_PROVENTOS - VLR_DESCONTOS), 0) FROM VIZIVARI.DADOS_CALC WHERE "
    "I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC = :b_tipoproc "
    "AND I_COMPETENCIAS = :b_cpt";
const char kSqlLiquidoAnteriores[] =
    "SELECT IFNULL(SUM(VLR_PROVENTOS - VLR_DESCONTOS), 0) FROM VIZIVARI.DADOS_CALC WHERE "
    "I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC = :b_tipoproc "
    "AND I_COMPETENCIAS = :b_cpt AND I_PROCESSAMENTOS < :b_codproc";

// The employee's movements of a range of competences, in competence and processing order.
const char kSqlMovimentosFaixa[] =
    "SELECT I_COMPETENCIAS, I_TIPOS_PROC, I_PROCESSAMENTOS, I_EVENTOS, VLR_INF, VLR_CALC FROM "
    "VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND "
    "I_COMPETENCIAS BETWEEN :b_aamm_ini AND :b_aamm_fin ORDER BY I_COMPETENCIAS, "
    "I_PROCESSAMENTOS";

// The earnings (PROVANT, of the events that composed a base when one is given) or deductions
// (DESCANT) that enter the net pay, termination events only with the flag 'S'.
#define T9_PAGOS_DE                                                                       \
    "SELECT IFNULL(SUM(M.VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS M WHERE M.I_ENTIDADES = " \
    ":b_entidade AND M.I_FUNCIONARIOS = :b_codfunc AND M.I_TIPOS_PROC = :b_tipoproc AND " \
    "M.I_COMPETENCIAS = :b_cpt AND M.COMPOE_LIQ = 'S' AND (M.MOV_RESC = 'N' OR "          \
    "(M.MOV_RESC = :b_eventosresc AND :b_eventosresc = 'S')) AND "
const char kSqlProvAnt[] = T9_PAGOS_DE
    "M.TIPO_PD = 'P' AND (EXISTS (SELECT 1 FROM VIZIVARI.BASES_CALC B WHERE B.I_ENTIDADES = "
    "M.I_ENTIDADES AND B.I_TIPOS_PROC = M.I_TIPOS_PROC AND B.I_COMPETENCIAS = M.I_COMPETENCIAS "
    "AND B.I_PROCESSAMENTOS = M.I_PROCESSAMENTOS AND B.I_FUNCIONARIOS = M.I_FUNCIONARIOS AND "
    "B.I_EVENTOS = M.I_EVENTOS AND B.I_TIPOS_BASES = :b_tipobase) OR :b_tipobase = 0)";
const char kSqlDescAnt[] = T9_PAGOS_DE "M.TIPO_PD = 'D'";
#undef T9_PAGOS_DE

// COMPUTA: base 1 of the month's monthly and complementary payrolls, and the event's value in
// the monthly payroll (one row of the movements' key).
const char kSqlBaseHorasMes[] =
    "SELECT IFNULL(SUM(VLR_BASE), 0) FROM VIZIVARI.BASES_CALC WHERE I_ENTIDADES = :b_entidade "
    "AND I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC IN (11, 42) AND I_COMPETENCIAS = :b_cpt "
    "AND I_TIPOS_BASES = 1";
const char kSqlValorMensal[] =
    "SELECT IFNULL(VLR_CALC, 0) FROM VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC = 11 AND I_PROCESSAMENTOS = 1 AND "
    "I_COMPETENCIAS = :b_cpt AND I_EVENTOS = :b_evento";

double Seleciona(const char *sql, std::initializer_list<Entrada> ent) {
    double v = 0.0;
    return SqlSeleciona(sql, ent, {&v}) ? v : 0.0;
}

int CodFunc(const ContextoCalculo *ctx) {
    return ctx->stFun->i_funcionarios;
}

// The first day of the month before a first day.
int MesAnterior(int data) {
    int ano = RetornaAno(data), mes = RetornaMes(data) - 1;
    if (mes < 1) {
        mes = 12;
        --ano;
    }
    return MontaData(ano, mes, 1);
}

// Both competences widened and valid; false otherwise.
bool Faixa(int primeira, int ultima, int *ini, int *fim) {
    *ini = PrimeiroDiaCompetencia(primeira);
    *fim = PrimeiroDiaCompetencia(ultima);
    return VerificaData(*ini) && VerificaData(*fim);
}

// The employee's movements of every competence from ini to fim: from a range already read
// that holds them, else read now and kept.
const FaixaMovimentos &Movimentos(ContextoCalculo *ctx, int ini, int fim) {
    std::vector<FaixaMovimentos> &faixas = ctx->stDadosMes->consultas.movimentos;
    for (const FaixaMovimentos &f : faixas)
        if (f.ini <= ini && f.fim >= fim) return f;
    FaixaMovimentos f;
    f.ini = ini;
    f.fim = fim;
    char cpt[11] = {};
    MovimentoGravado m;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlMovimentosFaixa,
                  {ctx->entidade, CodFunc(ctx), ConverteDataStr(ini), ConverteDataStr(fim)});
    while (cur.Proxima({Saida(cpt), &m.tipo, &m.processamento, &m.evento, &m.inf, &m.calc})) {
        m.competencia = ConverteStrData(cpt);
        f.linhas.push_back(m);
    }
    faixas.push_back(std::move(f));
    return faixas.back();
}

double ValorDo(const MovimentoGravado &m, int tipoValor) {
    return tipoValor == VALOR_INFORMADO ? m.inf : m.calc;
}

// A movement of the event whose competence is one of the months the walk asks for (the first
// day of a month of the range).
bool NoMes(const MovimentoGravado &m, int evento, int ini, int fim) {
    return m.evento == evento && m.competencia >= ini && m.competencia <= fim &&
           RetornaDia(m.competencia) == 1;
}

// LIQUIDO(type, competence): the net pay of the processings of the type in the month; in the
// run's own type and month, of the processings before the run's (nothing in its first).
double Liquido(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int tipo = a.arg_inteiros[0];
    const int cpt = PrimeiroDiaCompetencia(a.arg_inteiros[1]);
    const bool proprio = tipo == ctx->tipoProc && cpt == ctx->competencia;
    if ((proprio && ctx->codProc == 1) || !VerificaData(cpt)) return 0.0;
    const std::string data = ConverteDataStr(cpt);
    if (proprio)
        return Seleciona(kSqlLiquidoAnteriores,
                         {ctx->entidade, CodFunc(ctx), tipo, data, ctx->codProc});
    return Seleciona(kSqlLiquido, {ctx->entidade, CodFunc(ctx), tipo, data});
}

// ACUMULA(event, kind, first, last, type): the informed (kind 1) or calculated (2) values of
// the event in the months from the first competence to the last, of the type (0 every type).
double Acumula(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int evento = a.arg_inteiros[0], tipoValor = a.arg_inteiros[1];
    const int tipo = a.arg_inteiros[4];
    int ini = 0, fim = 0;
    if (!Faixa(a.arg_inteiros[2], a.arg_inteiros[3], &ini, &fim) || ini > fim) return 0.0;
    if (tipoValor != VALOR_INFORMADO && tipoValor != VALOR_CALCULADO) return 0.0;
    double total = 0.0, mes = 0.0;
    int mesAtual = 0;
    for (const MovimentoGravado &m : Movimentos(ctx, ini, fim).linhas) {
        if (!NoMes(m, evento, ini, fim) || (tipo != 0 && m.tipo != tipo)) continue;
        if (m.competencia != mesAtual) {
            total += mes;
            mes = 0.0;
            mesAtual = m.competencia;
        }
        mes += ValorDo(m, tipoValor);
    }
    return total + mes;
}

// MEDIA(kind, type, first, last, event): the informed (1) or calculated (2) values of the
// event of the type over the months from the first competence to the last, divided by the
// months whose processing 1 has it; each month's processings 1, 2, ... count up to the first
// one missing.
double Media(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int tipoValor = a.arg_inteiros[0], tipo = a.arg_inteiros[1];
    const int evento = a.arg_inteiros[4];
    int ini = 0, fim = 0;
    if (!Faixa(a.arg_inteiros[2], a.arg_inteiros[3], &ini, &fim) || ini > fim) return 0.0;
    if (tipoValor != VALOR_INFORMADO && tipoValor != VALOR_CALCULADO) return 0.0;
    double total = 0.0;
    int meses = 0, mesAtual = 0, proximo = 0;  // the processing the month's walk waits for
    for (const MovimentoGravado &m : Movimentos(ctx, ini, fim).linhas) {
        if (!NoMes(m, evento, ini, fim) || m.tipo != tipo) continue;
        if (m.competencia != mesAtual) {
            mesAtual = m.competencia;
            proximo = 1;
        }
        if (m.processamento != proximo) {
            proximo = 0;  // a processing missing: the month's walk ends
            continue;
        }
        if (proximo == 1) ++meses;
        total += ValorDo(m, tipoValor);
        ++proximo;
    }
    return meses ? total / meses : 0.0;
}

// What PROVANT and DESCANT read: a month not after the run's, of another processing than
// the run's own type and month; -1 when refused.
int MesPagoAntes(const ContextoCalculo *ctx, int tipo, int competencia) {
    const int cpt = PrimeiroDiaCompetencia(competencia);
    if (cpt > ctx->competencia || (tipo == ctx->tipoProc && cpt == ctx->competencia) ||
        !VerificaData(cpt))
        return -1;
    return cpt;
}

// PROVANT(type, competence, termination events, base): the earnings that entered the net pay
// of the processings of the type in the month (only those that composed the base, when one
// is given).
double ProvAnt(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int tipo = a.arg_inteiros[0], cpt = MesPagoAntes(ctx, tipo, a.arg_inteiros[1]);
    if (cpt < 0) return 0.0;
    return Seleciona(kSqlProvAnt, {ctx->entidade, CodFunc(ctx), tipo, ConverteDataStr(cpt),
                                   Entrada::Caractere(FlagArgumento(a.arg_alfanums[2], FLAG_SIM)),
                                   a.arg_inteiros[3]});
}

// DESCANT(type, competence, termination events): the deductions that entered the net pay of
// the processings of the type in the month.
double DescAnt(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int tipo = a.arg_inteiros[0], cpt = MesPagoAntes(ctx, tipo, a.arg_inteiros[1]);
    if (cpt < 0) return 0.0;
    return Seleciona(kSqlDescAnt, {ctx->entidade, CodFunc(ctx), tipo, ConverteDataStr(cpt),
                                   Entrada::Caractere(FlagArgumento(a.arg_alfanums[2], FLAG_SIM))});
}

// ACUMCLASSIF(code, kind, first, last, type, other contracts, sign mode): the values of the
// event (kind 1) or event classification (2) of the type (0 any) in the months from the first
// competence to the last, of the employee or of the contracts whose main contract he is, the
// deductions subtracted in the sign mode.
double AcumClassif(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = 0, fim = 0;
    if (!Faixa(a.arg_inteiros[2], a.arg_inteiros[3], &ini, &fim)) return 0.0;
    return SomaValorMovOutrosVinculos(ctx, a.arg_inteiros[0], a.arg_inteiros[1], ini, fim,
                                      a.arg_inteiros[4], a.arg_inteiros[5], a.arg_inteiros[6]);
}

// The month COMPUTA starts from: the run's, or the first month of the vacation calculated.
int MesInicialComputa(const ContextoCalculo *ctx) {
    int mes = MontaData(ctx->anoProc, ctx->mesProc, 1);
    const DadosFerias *f = ctx->stFerias.get();
    if (f && f->dadfer && f->dadfer->ferias != 0 && f->mesfer > 0)
        for (int i = 0; i < f->mesfer; ++i) mes = MesAnterior(mes);
    return mes;
}

// COMPUTA(event): the hours the event's value represents in the monthly payroll of the month
// before the start month (or, when that gives none, of the month before it): value / base 1
// x the monthly hours (30 in a day-based payroll). Base 1 of each month is kept for the
// employee's calculation.
double Computa(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    double *cache = ctx->stDadosMes->cacheBaseMesAnt;
    const double hrsmes = ctx->stFun->hrsmes;
    const double h = ctx->stParam->unidade == 'D' ? kDiasMesComputa : hrsmes;
    int mes = MesInicialComputa(ctx);
    double resultado = 0.0;
    for (int tentativa = 0; tentativa < 2 && resultado == 0.0; ++tentativa) {
        mes = MesAnterior(mes);
        const std::string cpt = ConverteDataStr(mes);
        if (cache[tentativa] == 0.0)
            cache[tentativa] = Seleciona(kSqlBaseHorasMes, {ctx->entidade, CodFunc(ctx), cpt});
        const double valor =
            Seleciona(kSqlValorMensal, {ctx->entidade, CodFunc(ctx), cpt, a.arg_inteiros[0]});
        if (valor != 0.0 && cache[tentativa] != 0.0 && hrsmes != 0.0)
            resultado = ArredondaBanco(valor / cache[tentativa] * h, 2);
    }
    return resultado;
}

const EntradaFuncao kFuncoes[] = {
    {COD_LIQUIDO, Liquido}, {COD_ACUMULA, Acumula}, {COD_COMPUTA, Computa},
    {COD_PROVANT, ProvAnt}, {COD_DESCANT, DescAnt}, {COD_ACUMCLASSIF, AcumClassif},
    {COD_MEDIA, Media},
};

}  // namespace

TabelaFuncoes FuncoesAcumulados() {
    return Tabela(kFuncoes);
}
