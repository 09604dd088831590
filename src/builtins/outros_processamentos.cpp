// Lookups of other processings and of the employee's other contracts. Every statement is a
// constant text with host variables; dates go in as 'YYYY-MM-DD', the end of a month as its
// last instant.
#include "calculation/outros_processamentos.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <cstdio>
#include <string>

namespace {

// The contracts whose employment history in force at the instant names the employee as their
// main contract.
const char kSqlContratos[] =
    "SELECT I_FUNCIONARIOS FROM VIZIVARI.HIST_FUNCIONARIOS WHERE I_ENTIDADES = :b_entidade "
    "AND FUNC_PRINC = :b_codfunc AND DT_ALTERACOES = "
    "VIZIVARI.DBF_GETDATAHISFUN(:b_entidade, I_FUNCIONARIOS, :b_fimcpt) ORDER BY I_FUNCIONARIOS";

// The income-tax base of the type-80 processings of the employee's vacations before the run's
// one that were not taxed by their payment month, enjoyed inside the competence month (or
// ending in it, when the run's vacation is taxed in its last month).
const char kSqlBaseIrrfFerias[] =
    "SELECT IFNULL(SUM(BASES_CALC.VLR_BASE), 0.00) FROM VIZIVARI.FERIAS JOIN "
    "VIZIVARI.FERIAS_PROC ON FERIAS_PROC.I_ENTIDADES = FERIAS.I_ENTIDADES AND "
    "FERIAS_PROC.I_FUNCIONARIOS = FERIAS.I_FUNCIONARIOS AND FERIAS_PROC.I_FERIAS = "
    "FERIAS.I_FERIAS JOIN VIZIVARI.DADOS_CALC ON DADOS_CALC.I_ENTIDADES = "
    "FERIAS_PROC.I_ENTIDADES AND DADOS_CALC.I_TIPOS_PROC = FERIAS_PROC.I_TIPOS_PROC AND "
    "DADOS_CALC.I_COMPETENCIAS = FERIAS_PROC.I_COMPETENCIAS AND DADOS_CALC.I_PROCESSAMENTOS = "
    "FERIAS_PROC.I_PROCESSAMENTOS AND DADOS_CALC.I_FUNCIONARIOS = FERIAS_PROC.I_FUNCIONARIOS "
    "JOIN VIZIVARI.BASES_CALC ON BASES_CALC.I_ENTIDADES = DADOS_CALC.I_ENTIDADES AND "
    "BASES_CALC.I_TIPOS_PROC = DADOS_CALC.I_TIPOS_PROC AND BASES_CALC.I_COMPETENCIAS = "
    "DADOS_CALC.I_COMPETENCIAS AND BASES_CALC.I_PROCESSAMENTOS = DADOS_CALC.I_PROCESSAMENTOS "
    "AND BASES_CALC.I_FUNCIONARIOS = DADOS_CALC.I_FUNCIONARIOS WHERE FERIAS.I_ENTIDADES = "
    ":b_entidade AND FERIAS.I_FERIAS < :b_codferias AND FERIAS.I_FUNCIONARIOS = :b_codfunc AND "
    "DADOS_CALC.I_TIPOS_PROC = 80 AND BASES_CALC.I_TIPOS_BASES = 35 AND "
    "FERIAS.PAGTO_FERIAS <> '3' AND ((FERIAS.DT_GOZO_INI >= :b_cptProc AND "
    "FERIAS.DT_GOZO_FIN <= :b_dtfincpt) OR (FERIAS.DT_GOZO_FIN BETWEEN :b_cptProc AND "
    ":b_dtfincpt AND :b_irrf_ultmes_fer = 'S'))";

const char kSqlValorMov[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETVALORMOV(:b_evento, :b_auxsql, :b_entidade, :b_codfunc, "
    ":b_aamm, :b_tipoproc, NULL, 1, 1, :b_ret_tipo_pd), 0) FROM VIZIVARI.DUMMY";

// The employee's terminations in the window of the reason and the state asked. DISTINCT
// makes it one row at most.
const char kSqlRescisao[] =
    "SELECT DISTINCT 'S' FROM VIZIVARI.VW_RESCISOES R WHERE (:b_justa_causa = 'T' OR "
    "(IFNULL((SELECT M.MOTIVO_RAIS FROM VIZIVARI.MOTIVOS_RESC M WHERE M.I_MOTIVOS_RESC = "
    "R.I_MOTIVOS_RESC), '0') = '10') = (:b_justa_causa = 'S') AND :b_justa_causa IN ('S', 'N')) "
    "AND (:b_sit_resc = 'T' OR (R.DT_CANC_RESC IS NOT NULL AND R.DT_CANC_RESC <= :b_cptBaseInt) "
    "= (:b_sit_resc = 'R') AND :b_sit_resc IN ('R', 'N')) AND R.DT_RESCISAO BETWEEN "
    ":b_dtiniper AND :b_dtfimper AND R.I_FUNCIONARIOS = :b_codfunc AND R.I_ENTIDADES = "
    ":b_entidade";

// PAGTO_FERIAS of a vacation taxed by the month of its payment date.
constexpr int kPagtoFeriasMesDoPagamento = 3;

// The last instant of the month of data, as the history routines take it.
std::string FimDoMes(int data) {
    int ano = data / 10000, mes = data / 100 % 100;
    char txt[32];
    std::snprintf(txt, sizeof txt, "%04d-%02d-%02d 23:59:59.000", ano, mes, DiasDoMes(ano, mes));
    return txt;
}

int UltimoDia(int ano, int mes) {
    return MontaData(ano, mes, DiasDoMes(ano, mes));
}

// The first day of the month after data's.
int ProximoMes(int data) {
    int ano = data / 10000, mes = data / 100 % 100 + 1;
    if (mes > 12) {
        mes = 1;
        ++ano;
    }
    return MontaData(ano, mes, 1);
}

// The employee, or with outros the contracts whose main contract he is.
std::vector<int> Contratos(ContextoCalculo *ctx, int outros) {
    const int codFunc = ctx->stFun->i_funcionarios;
    if (!outros) return {codFunc};
    return ContratosDoPrincipal(ctx, codFunc, ctx->competencia);
}

// Whether the run's vacation is taxed in the competence month.
bool FeriasTributadasNoMes(const ContextoCalculo *ctx) {
    const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    const int fimCpt = UltimoDia(ctx->anoProc, ctx->mesProc);
    if (f.pagto_ferias == kPagtoFeriasMesDoPagamento)
        return ctx->dtPagto / 100 * 100 + 1 == ctx->competencia;
    const int proximo = ProximoMes(ctx->competencia);
    const int fimProximo = UltimoDia(proximo / 10000, proximo / 100 % 100);
    return f.dt_gozo_ini >= ctx->competencia &&
           (f.dt_gozo_fin <= fimCpt || (f.irrf_ultmes_fer == 'N' && f.dt_gozo_ini <= fimProximo));
}

}  // namespace

std::vector<int> ContratosDoPrincipal(ContextoCalculo *ctx, int codFunc, int competencia) {
    std::vector<int> contratos;
    int contrato = 0;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlContratos,
                  {ctx->entidade, codFunc, FimDoMes(competencia)});
    while (cur.Proxima({&contrato})) contratos.push_back(contrato);
    return contratos;
}

double RetornaBaseIrrfFeriasMes(ContextoCalculo *ctx, int todosVinculos) {
    const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    if (ctx->tipoProc == TIPO_PROC_FERIAS && ctx->codProc > 1 && f.ferias == 0) return 0.0;
    if (!FeriasTributadasNoMes(ctx)) return 0.0;
    const std::string fimCpt = ConverteDataStr(UltimoDia(ctx->anoProc, ctx->mesProc));
    double total = 0.0;
    for (int contrato : Contratos(ctx, todosVinculos)) {
        double base = 0.0;
        if (SqlSeleciona(kSqlBaseIrrfFerias,
                         {ctx->entidade, f.ferias, contrato, ctx->cptProc, fimCpt,
                          Entrada::Caractere(f.irrf_ultmes_fer == 'S' ? 'S' : 'N')},
                         {&base}))
            total += base;
    }
    return total;
}

double SomaValorMovOutrosVinculos(ContextoCalculo *ctx, int evento, int auxSql, int dataIni,
                                  int dataFim, int tipoProc, int outrosVinculos, int retTipoPd) {
    if (!VerificaData(dataIni) || !VerificaData(dataFim) || dataFim < dataIni) return 0.0;
    const Entrada tipo = tipoProc != 0 ? Entrada(tipoProc) : Entrada::Nulo();
    double total = 0.0;
    for (int contrato : Contratos(ctx, outrosVinculos)) {
        for (int passo = dataIni; passo <= dataFim; passo = ProximoMes(passo)) {
            double v = 0.0;
            if (SqlSeleciona(kSqlValorMov,
                             {evento, auxSql, ctx->entidade, contrato, ConverteDataStr(passo), tipo,
                              retTipoPd},
                             {&v}))
                total += v;
        }
    }
    return total;
}

char VerificaRescisaoJustaCausa(ContextoCalculo *ctx, int dataIniPer, int dataFimPer, char sitResc,
                                int cptBase, char justaCausa) {
    if (!VerificaData(dataIniPer) || !VerificaData(dataFimPer)) return 'N';
    char existe = 'N';
    if (!SqlSeleciona(kSqlRescisao,
                      {Entrada::Caractere(justaCausa), Entrada::Caractere(sitResc),
                       ConverteDataStr(cptBase), ConverteDataStr(dataIniPer),
                       ConverteDataStr(dataFimPer), ctx->stFun->i_funcionarios, ctx->entidade},
                      {Saida::Caractere(&existe)}))
        return 'N';
    return existe == 'S' ? 'S' : 'N';
}
