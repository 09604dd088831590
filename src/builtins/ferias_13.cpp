// INTEIRO built-ins of the months and days the vacation and 13th-salary rules need: the
// 13th-salary avos (calculation/avos13.h), the vacation avos of an acquisition period and
// those a provision accrued, the months of maternity-type leave that count for the 13th
// salary (once per employee), the days of earlier vacations in the month, and whether a
// salary change fell inside a vacation of the month.
//
// Every statement is a constant text with host variables; a date goes in as 'YYYY-MM-DD'.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/avos13.h"
#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "db/comandos.h"

#include <string>
#include <vector>

namespace {

// A month of maternity-type leave counts for the 13th salary when more than 14 of its days
// were absent and fewer than 15 were not.
constexpr int kDiasMesConta = 15;
// Maternity leave (class 5) counts only when it began inside the span of the law that had
// the social security pay it.
constexpr int kInicioLicMatConta = 19991201;
constexpr int kFimLicMatConta = 20030831;
constexpr int kMesesMat13Vazio = -1;  // not computed yet for the employee

const char kSqlAvosFer[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETAVOSFER(:b_entidade, :b_codfunc, :b_aquisini, :b_aquisfin,"
    " :b_dtref), 0)";
const char kSqlAvosFerProv[] =
    "SELECT IFNULL(DBF_CONTAAVOFERPROV(:b_entidade, :b_codfunc, :b_aquisini, :b_aquisfin,"
    " :b_dtref), 0) FROM DUMMY";
// The year's maternity-type absences (classes 5, 18, 19 and 20) in the order they began, each
// with its end (one not ended: the year's end) and its benefit request.
const char kSqlLicencasMaternidade[] =
    "SELECT T.CLASSIF, A.DT_AFASTAMENTO, IFNULL(A.DT_ULTIMO_DIA, :b_datafin),"
    " IFNULL(A.REQ_BENEF, ' ') FROM VIZIVARI.AFASTAMENTOS A JOIN VIZIVARI.TIPOS_AFAST T"
    " ON T.I_TIPOS_AFAST = A.I_TIPOS_AFAST WHERE A.I_ENTIDADES = :b_entidade"
    " AND A.I_FUNCIONARIOS = :b_codfunc"
    " AND (T.CLASSIF = 5 OR T.CLASSIF = 18 OR T.CLASSIF = 19 OR T.CLASSIF = 20)"
    " AND A.DT_AFASTAMENTO BETWEEN :b_dataini AND :b_datafin ORDER BY A.DT_AFASTAMENTO";
// The days of the window absent on maternity-type leave, class by class.
const char kSqlDiasMaternidade[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, :b_dini, :b_dfin, 'N',"
    " 'S', 5), 0) + IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, :b_dini, :b_dfin,"
    " 'N', 'S', 18), 0) + IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, :b_dini,"
    " :b_dfin, 'N', 'S', 19), 0) + IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc,"
    " :b_dini, :b_dfin, 'N', 'S', 20), 0)";
// The days of the employee's earlier vacations enjoyed in the month.
const char kSqlDiasFeriasAnt[] =
    "SELECT CAST(IFNULL(SUM(julianday(MIN(DT_GOZO_FIN, :b_fimmes))"
    " - julianday(MAX(DT_GOZO_INI, :b_cptproc)) + 1), 0) AS INTEGER) FROM VIZIVARI.FERIAS"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_FERIAS < :b_ferias"
    " AND DT_GOZO_INI <= :b_fimmes AND DT_GOZO_FIN >= :b_cptproc";
// The salary changes inside an enjoyment of the employee's vacations of the month.
const char kSqlAltSalFerias[] =
    "SELECT COUNT(*) FROM VIZIVARI.HIST_SALARIAIS H JOIN VIZIVARI.FERIAS F"
    " ON F.I_ENTIDADES = H.I_ENTIDADES AND F.I_FUNCIONARIOS = H.I_FUNCIONARIOS"
    " WHERE H.I_ENTIDADES = :b_entidade AND H.I_FUNCIONARIOS = :b_codfunc"
    " AND F.DT_GOZO_INI <= :b_fimmes AND F.DT_GOZO_FIN >= :b_cptproc"
    " AND H.DT_ALTERACOES >= F.DT_GOZO_INI || ' 00:00:00.000'"
    " AND H.DT_ALTERACOES <= F.DT_GOZO_FIN || ' 23:59:59.999'";

// AVOS13(month, disregard-absences flag): the 13th-salary avos up to the month.
int Avos13(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int mes = a.arg_inteiros[0];
    if (mes < 1 || mes > 12) return 0;
    return RetornaAvos13(ctx, mes, FlagArgumento(a.arg_alfanums[1], FLAG_NAO), FLAG_NAO);
}

// Avos of the acquisition period by one of the routines; 0 when the three dates are not all
// valid or the statement fails.
int AvosPeriodo(ContextoCalculo *ctx, const char *sql, int ini, int fim, int ref) {
    if (!VerificaData(ini) || !VerificaData(fim) || !VerificaData(ref)) return 0;
    ChavesExecucao k = ChavesDe(ctx);
    int avos = 0;
    if (!SqlSeleciona(sql,
                      {k.entidade, k.codFunc, ConverteDataStr(ini), ConverteDataStr(fim),
                       ConverteDataStr(ref)},
                      {&avos}))
        return 0;
    return avos;
}

// AVOSFER(acquisition start, end, reference): both 0, the host's vacation's avos; the
// reference 0, the last day worked of a termination, else the competence.
int AvosFer(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[0], fim = a.arg_inteiros[1], ref = a.arg_inteiros[2];
    const CopiaEntradaFerias &fer = *ctx->stFerias->dadfer;
    if (ini == 0 && fim == 0) return fer.ferias != 0 ? fer.avos_ferias : 0;
    if (ini == 0 || fim == 0) return 0;
    if (ref == 0)
        ref = ctx->stResc->dadres->rescisao != 0 ? UltimoDiaTrabalhado(ctx) : ctx->competencia;
    return AvosPeriodo(ctx, kSqlAvosFer, ini, fim, ref);
}

// CONTAAVOFERPROV(acquisition start, end, reference): the avos the vacation provision accrued;
// a competence reference is its month's last day.
int ContaAvoFerProv(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int ref = a.arg_inteiros[2];
    if (ref < 10000000) ref = AmpliaDataFim(ref);
    return AvosPeriodo(ctx, kSqlAvosFerProv, a.arg_inteiros[0], a.arg_inteiros[1], ref);
}

struct LicencaMaternidade {
    int classe = 0, inicio = 0, fim = 0;
    char reqBenef = ' ';
};

// The months of one leave, from its start's month to its end's, not after the run's month,
// in which it kept the employee away (more than 14 days, fewer than 15 left).
int MesesLicenca(ContextoCalculo *ctx, const LicencaMaternidade &l) {
    ChavesExecucao k = ChavesDe(ctx);
    const int ano = ctx->anoProc;
    int mesIni = l.inicio / 100 % 100;
    int mesFim = l.fim / 10000 > ano ? 12 : l.fim / 100 % 100;
    if (mesFim > ctx->mesProc) mesFim = ctx->mesProc;
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    int meses = 0;
    for (int mes = mesIni; mes <= mesFim; ++mes) {
        int wIni = mes == mesIni ? l.inicio : MontaData(ano, mes, 1);
        int wFim = MontaData(ano, mes, 31);
        if (r.rescisao != 0 && mes == ctx->mesProc && r.dt_rescisao < wFim) wFim = r.dt_rescisao;
        int ausentes = 0;
        if (!SqlSeleciona(kSqlDiasMaternidade,
                          {k.entidade, k.codFunc, ConverteDataStr(wIni), ConverteDataStr(wFim)},
                          {&ausentes}))
            ausentes = 0;
        int dias = wFim % 100 - wIni % 100 + 1;
        if (dias - ausentes < kDiasMesConta && ausentes > kDiasMesConta - 1) ++meses;
    }
    return meses;
}

// MESESMAT13(): the months of the year, up to the run's, of maternity-type leave that count
// for the 13th salary; once per employee. A leave without a benefit request (REQ_BENEF 'N')
// counts none; a maternity leave begun outside the law's span is left out (only it: the
// count of the others stands, in the order the leaves began).
int MesesMat13(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &) {
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    if (m->mesesMat13 != kMesesMat13Vazio) return m->mesesMat13;
    ChavesExecucao k = ChavesDe(ctx);
    std::vector<LicencaMaternidade> licencas;
    {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlLicencasMaternidade,
                      {ConverteDataStr(MontaData(ctx->anoProc, 12, 31)), k.entidade, k.codFunc,
                       ConverteDataStr(MontaData(ctx->anoProc, 1, 1))});
        LicencaMaternidade l;
        char inicio[11] = {}, fim[11] = {};
        while (cur.Proxima({&l.classe, inicio, fim, Saida::Caractere(&l.reqBenef)})) {
            l.inicio = ConverteStrData(inicio);
            l.fim = ConverteStrData(fim);
            licencas.push_back(l);
        }
    }
    int total = 0;
    for (const LicencaMaternidade &l : licencas) {
        if (l.classe == AFAST_LICENCA_MATERNIDADE &&
            (l.inicio < kInicioLicMatConta || l.inicio > kFimLicMatConta))
            continue;
        if (l.reqBenef == FLAG_NAO) continue;
        total += MesesLicenca(ctx, l);
    }
    m->mesesMat13 = total;
    return total;
}

// DIASFERIASANT(): in a vacation run, the days of the employee's earlier vacations enjoyed in
// the competence month.
int DiasFeriasAnt(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &) {
    const CopiaEntradaFerias &fer = *ctx->stFerias->dadfer;
    if (fer.ferias == 0) return 0;
    ChavesExecucao k = ChavesDe(ctx);
    int dias = 0;
    if (!SqlSeleciona(
            kSqlDiasFeriasAnt,
            {ConverteDataStr(FimCompetencia(ctx)), k.cptProc, k.entidade, k.codFunc, fer.ferias},
            {&dias}))
        return 0;
    return dias;
}

// ALTSALFER(): 1 when no salary change fell inside an enjoyment of the month's vacations
// (also when the statement fails), else 0.
int AltSalFer(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &) {
    ChavesExecucao k = ChavesDe(ctx);
    int qtd = 0;
    if (!SqlSeleciona(kSqlAltSalFerias,
                      {k.entidade, k.codFunc, ConverteDataStr(FimCompetencia(ctx)), k.cptProc},
                      {&qtd}))
        return 1;
    return qtd < 1 ? 1 : 0;
}

const EntradaFuncao kFuncoes[] = {
    {COD_AVOS13, Avos13},
    {COD_AVOSFER, AvosFer},
    {COD_CONTAAVOFERPROV, ContaAvoFerProv},
    {COD_MESESMAT13, MesesMat13},
    {COD_DIASFERIASANT, DiasFeriasAnt},
    {COD_ALTSALFER, AltSalFer},
};

}  // namespace

TabelaFuncoes FuncoesFerias13() {
    return Tabela(kFuncoes);
}
