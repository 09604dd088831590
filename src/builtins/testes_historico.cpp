// ALFA built-ins that answer 'S' or 'N' about the employee's history: a pension he leaves to
// beneficiaries, a salary change of a reason in a month, a 13th-salary payment in the year,
// whether the full 13th salary may still be calculated, and a termination in a date range.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/outros_processamentos.h"
#include "common/datas.h"
#include "db/comandos.h"
#include "formula/estado_formula.h"

#include <string>

namespace {

// The beneficiaries of the institutor alive after the competence, admitted by the month's
// end, whose pension neither expired nor ceased before the competence (any kind of pension).
const char kSqlPensao[] =
    "SELECT COUNT(*) FROM VIZIVARI.BENEFICIARIOS B JOIN VIZIVARI.FUNCIONARIOS F ON"
    " F.I_ENTIDADES = B.I_ENTIDADES AND F.I_FUNCIONARIOS = B.I_FUNCIONARIOS"
    " JOIN VIZIVARI.PESSOAS_FISICAS PF ON PF.I_PESSOAS = F.I_PESSOAS"
    " LEFT OUTER JOIN VIZIVARI.PESSOAS_FIS_OBITO PFO ON PFO.I_PESSOAS = PF.I_PESSOAS"
    " WHERE B.I_ENTIDADES_INST = :b_entidade AND B.I_INSTITUIDOR = :b_instituidor"
    " AND IFNULL(PFO.DT_OBITO, :b_fimcpt) > :b_cptproc AND F.DT_ADMISSAO <= :b_fimcpt"
    " AND IFNULL(B.DT_VENCTO, :b_cptproc) >= :b_cptproc"
    " AND IFNULL(B.DT_CESSACAO, :b_cptproc) >= :b_cptproc";

// A salary change of the reason inside the month (from its first instant to its last).
// DISTINCT makes it one row at most.
const char kSqlAltSal[] =
    "SELECT DISTINCT 'S' FROM VIZIVARI.HIST_SALARIAIS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_ALTERACOES BETWEEN :b_ini AND :b_fim"
    " AND I_MOTIVOS_ALTSAL = :b_motivo_altsal";

// 13th-salary payments (movements of class 21) of the year of :b_cptref up to it or in its
// month, of processings whose termination was not cancelled. DISTINCT makes them one row at
// most.
#define T9_SQL_PAG13(comparacao)                                                             \
    "SELECT DISTINCT 'S' FROM VIZIVARI.MOVIMENTOS M WHERE M.I_ENTIDADES = :b_entidade"       \
    " AND M.I_FUNCIONARIOS = :b_codfunc AND YEAR(M.I_COMPETENCIAS) = YEAR(:b_cptref)"        \
    " AND M.I_COMPETENCIAS " comparacao                                                      \
    " :b_cptref AND M.CLASSIF_EVENTO = 21"                                                   \
    " AND NOT EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_PROC RP JOIN VIZIVARI.RESCISOES R ON" \
    " R.I_ENTIDADES = RP.I_ENTIDADES AND R.I_FUNCIONARIOS = RP.I_FUNCIONARIOS"               \
    " AND R.I_RESCISOES = RP.I_RESCISOES WHERE RP.I_ENTIDADES = M.I_ENTIDADES"               \
    " AND RP.I_FUNCIONARIOS = M.I_FUNCIONARIOS AND RP.I_TIPOS_PROC = M.I_TIPOS_PROC"         \
    " AND RP.I_COMPETENCIAS = M.I_COMPETENCIAS AND RP.I_PROCESSAMENTOS = M.I_PROCESSAMENTOS" \
    " AND R.DT_CANC_RESC IS NOT NULL)"
const char kSqlPag13AteMes[] = T9_SQL_PAG13("<=");
const char kSqlPag13NoMes[] = T9_SQL_PAG13("=");
#undef T9_SQL_PAG13

// The 13th-salary movements the full 13th salary looks for: code 21 as a classification, in
// the 13th-salary process type or in any.
constexpr int kClassif13Salario = 21;
constexpr int kPorClassificacao = 2;

// The last day of a date's month.
int UltimoDiaDoMes(int data) {
    return AmpliaDataFim(data / 100);
}

const char *SimNao(bool sim) {
    return sim ? "S" : "N";
}

// A one-row 'S' select: 'S' when its row came, 'N' for no row and for a failure (reported).
const char *Existe(const char *sql, std::initializer_list<Entrada> ent) {
    char existe = 'N';
    if (!SqlSeleciona(sql, ent, {Saida::Caractere(&existe)})) return "N";
    return SimNao(existe == 'S');
}

// PAGAPENSAO([competence [, mode]]): 'S' when the employee (with mode 1 his main contract)
// leaves a pension to at least one beneficiary in force in the month of the competence (the
// run's by default).
const char *PagaPensao(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int cpt =
        a.arg_inteiros[0] <= 0 ? ctx->competencia : PrimeiroDiaCompetencia(a.arg_inteiros[0]);
    if (!VerificaData(cpt)) return "N";
    const int fim = UltimoDiaDoMes(cpt);
    int instituidor = ctx->stFun->i_funcionarios;
    if (a.arg_inteiros[1] == 1) {
        instituidor = ctx->stFun->func_princ;
        if (instituidor < 1) return "N";
    }
    int qtd = 0;
    if (!SqlSeleciona(kSqlPensao,
                      {ctx->entidade, instituidor, ConverteDataStr(fim), ConverteDataStr(cpt)},
                      {&qtd}))
        return "N";
    return SimNao(qtd >= 1);
}

// EXISTEALTSAL(reason [, competence]): 'S' when the salary history has a change of the
// reason in the month of the competence (the run's by default); the empty text for an invalid
// competence.
const char *ExisteAltSal(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int cpt = a.arg_inteiros[1];
    if (cpt < 0) return nullptr;
    cpt = cpt == 0 ? ctx->competencia : AmpliaDataInicio(cpt);
    if (!VerificaData(cpt)) return nullptr;
    cpt = PrimeiroDiaCompetencia(cpt);
    const std::string ini = ConverteDataStr(cpt) + " 00:00:00.000";
    const std::string fim = ConverteDataStr(UltimoDiaDoMes(cpt)) + " 23:59:59.999";
    return Existe(kSqlAltSal,
                  {ctx->entidade, ctx->stFun->i_funcionarios, ini, fim, a.arg_inteiros[0]});
}

// EXISTEPAG13INTEGRAL(competence [, all months]): 'S' when a 13th-salary payment was made in
// the year of the competence up to its month (all months 'S', the default, or any flag but
// 'N') or, with 'N', in its month. A full date is taken as the last day of its month, a year
// and month as its first day.
const char *ExistePag13Integral(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int cpt = a.arg_inteiros[0];
    cpt = cpt > 9999999 ? UltimoDiaDoMes(cpt) : PrimeiroDiaCompetencia(cpt);
    if (!VerificaData(cpt)) return "N";
    const bool soNoMes = FlagArgumento(a.arg_alfanums[1], 'S') == 'N';
    // In its month: the month's competence, its first day (the last day of a full date would
    // never equal a competence).
    const int ref = soNoMes ? PrimeiroDiaCompetencia(cpt) : cpt;
    return Existe(soNoMes ? kSqlPag13NoMes : kSqlPag13AteMes,
                  {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(ref)});
}

// 13th-salary movements of the employee from ini to fim, of the process type (0 any).
bool Pagou13(ContextoCalculo *ctx, int ini, int fim, int tipoProc) {
    return SomaValorMovOutrosVinculos(ctx, kClassif13Salario, kPorClassificacao, ini, fim, tipoProc,
                                      0, 0) > 0.0;
}

// Whether the full 13th salary may still be calculated this year: not when it was paid in a
// 13th-salary process this year, nor when 13th-salary movements exist from the start of the
// year (or from the month after the latest month with a termination) up to a month without
// a termination.
bool PodeCalcular13Integral(ContextoCalculo *ctx) {
    const int jan = MontaData(ctx->anoProc, 1, 1), dez = MontaData(ctx->anoProc, 12, 1);
    if (Pagou13(ctx, jan, dez, TIPO_PROC_13_SALARIO)) return false;
    int ultima = 0;  // the latest month with a termination, none yet
    for (int mes = 1; mes <= 11; ++mes) {
        const int primeiro = MontaData(ctx->anoProc, mes, 1);
        const int ultimo = UltimoDiaDoMes(primeiro);
        if (VerificaRescisaoJustaCausa(ctx, primeiro, ultimo, 'T', 0, 'T') == 'N') {
            const int desde = ultima ? SomaMeses(ultima, 1) : jan;
            if (Pagou13(ctx, desde, primeiro, 0)) return false;
        } else {
            ultima = primeiro;
        }
    }
    return true;
}

// PERMITECALC13INTEGRAL(): 'S' when the full 13th salary may still be calculated this year.
// Its dozens of lookups depend only on the employee and the run: the answer is kept for the
// employee, unless one of them failed.
const char *PermiteCalc13Integral(ContextoCalculo *ctx, EstadoFormula *,
                                  const ArgumentosChamada &) {
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    if (m->permiteCalc13Integral) return SimNao(m->permiteCalc13Integral == 'S');
    MarcaFalhaSql marca;
    const bool pode = PodeCalcular13Integral(ctx);
    if (!marca.Falhou()) m->permiteCalc13Integral = pode ? 'S' : 'N';
    return SimNao(pode);
}

// EXISTERESCISAO(start, end [, situation [, base date [, just cause]]]): the termination test
// of the other processings' lookups over the range (a year and month as start is its first
// day, as end or base date its last); the base date is by default the apuration day of an
// occurrence run, else the last day of the run's month. 'N' for an invalid date.
const char *ExisteRescisao(ContextoCalculo *ctx, EstadoFormula *estado,
                           const ArgumentosChamada &a) {
    int ini = a.arg_inteiros[0], fim = a.arg_inteiros[1], base = a.arg_inteiros[3];
    if (ini < 0 || fim < 0 || base < 0) return "N";
    ini = AmpliaDataInicio(ini);
    fim = AmpliaDataFim(fim);
    if (!VerificaData(ini) || !VerificaData(fim)) return "N";
    if (base == 0)
        base = estado->tipo_formula == TIPO_FORMULA_OCORR ? ctx->dataApur : FimCompetencia(ctx);
    else
        base = AmpliaDataFim(base);
    if (!VerificaData(base)) return "N";
    const char situacao = FlagArgumento(a.arg_alfanums[2], 'T'),
               justaCausa = FlagArgumento(a.arg_alfanums[4], 'T');
    return SimNao(VerificaRescisaoJustaCausa(ctx, ini, fim, situacao, base, justaCausa) == 'S');
}

const EntradaFuncao kFuncoes[] = {
    {COD_PAGAPENSAO, PagaPensao},
    {COD_EXISTEALTSAL, ExisteAltSal},
    {COD_EXISTEPAG13INTEGRAL, ExistePag13Integral},
    {COD_PERMITECALC13INTEGRAL, PermiteCalc13Integral},
    {COD_EXISTERESCISAO, ExisteRescisao},
};

}  // namespace

TabelaFuncoes FuncoesTestesHistorico() {
    return Tabela(kFuncoes);
}
