// VALOR built-ins of the employee's loans, vouchers, additional data and absences: the loan
// installments due (EMPRESTIMOS, each recorded for the results store to mark), grocery and
// transport vouchers (VALESMERCADO, VALESTRANSP), a numeric characteristic (ADICIONAIS), the
// absences an acquisition period discounts (DESCFALTAS) and the absences over a date range
// from the payroll's absence variables or movements or from the absence registry (FALTAS).
// An employee outside the run's set of employees with loan installments reads none.
//
// Every statement is a constant text with host variables: a code, a flag or a date of the
// formula never goes into a text.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/dados_mes/chaves_tabelas.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <cmath>
#include <string>

namespace {

// The installments of the employee, of a competence (:b_cpt NULL: any) and a creditor (0:
// any), open ('1', '8') or, with :b_descontadas 'S', also discounted ('3', '7').
const char kSqlParcelas[] =
    "SELECT EP.I_EMPRESTIMOS, EP.I_EMPRESTIMOS_PARC, EP.VLR_PARCELA FROM "
    "VIZIVARI.EMPRESTIMOS_PARC EP JOIN VIZIVARI.EMPRESTIMOS E ON E.I_ENTIDADES = EP.I_ENTIDADES "
    "AND E.I_FUNCIONARIOS = EP.I_FUNCIONARIOS AND E.I_EMPRESTIMOS = EP.I_EMPRESTIMOS "
    "WHERE EP.I_ENTIDADES = :b_entidade AND EP.I_FUNCIONARIOS = :b_codfunc AND "
    "(:b_cpt IS NULL OR EP.I_COMPETENCIAS = :b_cpt) AND (:b_pessoa = 0 OR E.I_PESSOAS = "
    ":b_pessoa) AND (EP.SITUACAO IN ('1', '8') OR (:b_descontadas = 'S' AND EP.SITUACAO IN "
    "('3', '7'))) ORDER BY EP.I_EMPRESTIMOS, EP.I_EMPRESTIMOS_PARC";

// The entity's employees with an installment of a loan of theirs: no one else has a row of
// kSqlParcelas (chaves_tabelas.h).
const char kSqlComParcelas[] =
    "SELECT E.I_FUNCIONARIOS FROM VIZIVARI.EMPRESTIMOS E WHERE E.I_ENTIDADES = :b_entidade AND "
    "EXISTS (SELECT 1 FROM VIZIVARI.EMPRESTIMOS_PARC EP WHERE EP.I_ENTIDADES = E.I_ENTIDADES "
    "AND EP.I_FUNCIONARIOS = E.I_FUNCIONARIOS AND EP.I_EMPRESTIMOS = E.I_EMPRESTIMOS) GROUP BY "
    "E.I_FUNCIONARIOS ORDER BY E.I_FUNCIONARIOS LIMIT :b_limite";

const char kSqlValesMercado[] =
    "SELECT IFNULL(SUM(VALOR), 0) FROM VIZIVARI.VALES_MERCADOS WHERE I_ENTIDADES = :b_entidade "
    "AND I_FUNCIONARIOS = :b_codfunc AND COMP_DESCTO = :b_cptproc AND (:b_pessoa <= 0 OR "
    "I_PESSOAS = :b_pessoa)";

// The employee's voucher lines in force during the month, each with its days of the month when
// it has them, and the vouchers of each (DBF_GETVALES).
const char kSqlValesTransp[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETVALES(VT.I_ENTIDADES, VT.I_FUNCIONARIOS, :b_cptproc, "
    "VT.DT_INICIAL, IFNULL(VT.DT_FINAL, :b_fimmes), VT.INFORMADO, IFNULL(VT.QTD_VALES, 0), "
    "IFNULL(VT.I_FAIXAS_VALTRANSP, 0), IFNULL(VD.QTD_DIAS, 0), :b_modoafast, 'N', "
    ":b_ferias), 0), L.VALOR FROM VIZIVARI.VALES_TRANSPORTES VT JOIN VIZIVARI.LINHAS_ONIBUS L "
    "ON L.I_LINHAS_ONIBUS = VT.I_LINHAS_ONIBUS LEFT JOIN VIZIVARI.VALES_TRANSP_DIAS VD ON "
    "VD.I_ENTIDADES = VT.I_ENTIDADES AND VD.I_FUNCIONARIOS = VT.I_FUNCIONARIOS AND "
    "VD.I_LOCAIS_TRAB = VT.I_LOCAIS_TRAB AND VD.I_LINHAS_ONIBUS = VT.I_LINHAS_ONIBUS AND "
    "VD.DT_INICIAL = VT.DT_INICIAL AND VD.I_COMPETENCIAS = :b_cptproc WHERE VT.I_ENTIDADES = "
    ":b_entidade AND VT.I_FUNCIONARIOS = :b_codfunc AND IFNULL(VT.DT_FINAL, :b_fimmes) >= "
    ":b_cptproc AND VT.DT_INICIAL <= :b_fimmes";

const char kSqlAdicionais[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETINFOADIC(:b_tipo, :b_entidade, :b_codfunc, :b_campo, "
    ":b_fimmes, 'C'), 0) FROM VIZIVARI.DUMMY";

const char kSqlDescFaltas[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDESCFALTAS(:b_entidade, :b_codfunc, :b_auxsql, :b_instante), "
    "0) FROM VIZIVARI.DUMMY";
// Without a date: at the first day of the acquisition period in force at the month's end (the
// latest start, should two be), or at the month's end itself.
const char kSqlDescFaltasPeriodo[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDESCFALTAS(:b_entidade, :b_codfunc, :b_auxsql, IFNULL(("
    "SELECT P.DT_AQUIS_INI || ' 23:59:59.000' FROM VIZIVARI.PERIODOS P WHERE P.I_ENTIDADES = "
    ":b_entidade AND P.I_FUNCIONARIOS = :b_codfunc AND P.DT_AQUIS_INI <= :b_fimmes AND "
    "IFNULL(VIZIVARI.DBF_GETCANCPER(P.I_ENTIDADES, P.I_FUNCIONARIOS, P.I_PERIODOS), "
    "P.DT_AQUIS_FIN) >= :b_fimmes ORDER BY P.DT_AQUIS_INI DESC LIMIT 1), :b_fimmes || "
    "' 23:59:59.999')), 0) FROM VIZIVARI.DUMMY";

// Absence variables and movements: events of the absences class (32); a value in hours (the
// event's unit 'H', or 'A' in an hours payroll) becomes days by the month's hours (220 when
// the salary history has none) over 30; earnings count +1, deductions -1; :b_pago 'S' only
// earnings, 'N' only deductions, any other both.
#define T9_AUSENCIAS(V)                                                                      \
    "FROM " V                                                                                \
    " JOIN VIZIVARI.EVENTOS E ON E.I_EVENTOS = X.I_EVENTOS LEFT JOIN "                       \
    "VIZIVARI.HIST_SALARIAIS HS ON HS.I_ENTIDADES = X.I_ENTIDADES AND HS.I_FUNCIONARIOS = "  \
    "X.I_FUNCIONARIOS AND HS.DT_ALTERACOES = VIZIVARI.DBF_GETDATAHISSAL(X.I_ENTIDADES, "     \
    "X.I_FUNCIONARIOS, :b_fimmes) WHERE X.I_ENTIDADES = :b_entidade AND X.I_FUNCIONARIOS = " \
    ":b_codfunc AND E.CLASSIF_EVENTO = 32 AND (:b_pago NOT IN ('S', 'N') OR (:b_pago = 'S' " \
    "AND E.TIPO_PD = 'P') OR (:b_pago = 'N' AND E.TIPO_PD = 'D'))"
#define T9_DIAS(VALOR)                                                                        \
    "IFNULL(SUM(" VALOR                                                                       \
    " / CASE WHEN SUBSTR(E.UNIDADE, 1, 1) = 'H' OR (SUBSTR(E.UNIDADE, 1, "                    \
    "1) = 'A' AND :b_unidade = 'H') THEN IFNULL(HS.HORAS_MES, 220) / 30.0 ELSE 1 END * CASE " \
    "WHEN E.TIPO_PD = 'P' THEN 1 ELSE -1 END), 0) "
#define T9_VARIAVEIS_MES                                                                  \
    " AND X.I_TIPOS_PROC = 11 AND X.I_PROCESSAMENTOS = 1 AND X.DT_INICIAL <= :b_cpt AND " \
    "X.DT_FINAL >= :b_cpt"
const char kSqlFaltasVariaveis[] =
    "SELECT " T9_DIAS("X.VLR_VARIAVEL") T9_AUSENCIAS("VIZIVARI.VARIAVEIS X") T9_VARIAVEIS_MES;
const char kSqlExisteVariavel[] =
    "SELECT COUNT(*) " T9_AUSENCIAS("VIZIVARI.VARIAVEIS X") T9_VARIAVEIS_MES;
const char kSqlFaltasMovimentos[] =
    "SELECT " T9_DIAS(
        "VIZIVARI.DBF_GETVALORINFREAL(X.I_ENTIDADES, X.I_TIPOS_PROC, X.I_COMPETENCIAS, "
        "X.I_PROCESSAMENTOS, X.I_FUNCIONARIOS, X.I_EVENTOS, X.VLR_INF)")
        T9_AUSENCIAS("VIZIVARI.MOVIMENTOS X") " AND X.I_TIPOS_PROC IN (11, 42) AND "
                                                  "X.I_COMPETENCIAS = :b_cpt";
#undef T9_AUSENCIAS
#undef T9_DIAS
#undef T9_VARIAVEIS_MES

// The registry's absences of the window over the reasons (one, or all with :b_motivo 0) that
// are justified as asked (blank: any).
const char kSqlFaltasRegistro[] =
    "SELECT IFNULL(SUM(VIZIVARI.DBF_GETFALTAS(:b_entidade, :b_codfunc, :b_dini, :b_dfin, "
    "M.JUSTIFICADA, M.I_MOTIVOS_FALTAS, :b_pago, :b_ferias, :b_13sal)), 0) FROM "
    "VIZIVARI.MOTIVOS_FALTAS M WHERE (:b_motivo = 0 OR M.I_MOTIVOS_FALTAS = :b_motivo) AND "
    "(:b_justificada = ' ' OR M.JUSTIFICADA = :b_justificada)";

// A competence argument above 9,999,999 is a date of its month; below, YYYYMM.
int PrimeiroDoMesArg(int data) {
    return data > 9999999 ? data / 100 * 100 + 1 : data * 100 + 1;
}

std::string FimDoMesRun(const ContextoCalculo *ctx) {
    return ConverteDataStr(UltimoDiaMes(ctx->competencia));
}

char PrimeiroCaractere(const char *texto, char padrao) {
    return texto[0] ? texto[0] : padrao;
}

// EMPRESTIMOS(competence, creditor): the installments due, each recorded.
double Emprestimos(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int cpt = a.arg_inteiros[0];
    std::string txtCpt;
    if (cpt > 0) {
        cpt = PrimeiroDoMesArg(cpt);
        if (!VerificaData(cpt)) return 0.0;
        txtCpt = ConverteDataStr(cpt);
    }
    if (SemLinhaNaTabela(ctx, &ctx->stDadosMes->comEmprestimos, kSqlComParcelas,
                         ctx->stFun->i_funcionarios))
        return 0.0;
    const bool descontadas =
        ctx->modoExec != MODO_EXEC_NORMAL || ctx->tipoProc == TIPO_PROC_COMPLEMENTAR;
    CursorSql cur(
        ctx->modoExec, &ctx->qtdCursores, kSqlParcelas,
        {ctx->entidade, ctx->stFun->i_funcionarios, cpt <= 0 ? Entrada::Nulo() : Entrada(txtCpt),
         a.arg_inteiros[1] > 0 ? a.arg_inteiros[1] : 0,
         Entrada::Caractere(descontadas ? 'S' : 'N')});
    double total = 0.0, valor = 0.0;
    ParcelaEmprestimo p;
    while (cur.Proxima({&p.i_emprestimos, &p.i_emprestimos_parc, &valor})) {
        ctx->stEmprestimo.push_back(p);
        total += valor;
    }
    return total;
}

// VALESMERCADO(supplier): the grocery vouchers to deduct in the run's month.
double ValesMercado(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return SqlNumero(kSqlValesMercado,
                     {ctx->entidade, ctx->stFun->i_funcionarios, ctx->cptProc, a.arg_inteiros[0]});
}

// VALESTRANSP(mode, absences mode, consider vacation): the month's transport vouchers, as a
// value (mode 1) or a count.
double ValesTransp(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int modo = a.arg_inteiros[0] < 1 ? 1 : a.arg_inteiros[0];
    const int afast = a.arg_inteiros[1] >= 1 && a.arg_inteiros[1] <= 3 ? a.arg_inteiros[1] : 1;
    const char ferias = PrimeiroCaractere(a.arg_alfanums[2], 'N');
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlValesTransp,
                  {ctx->cptProc, FimDoMesRun(ctx), afast, Entrada::Caractere(ferias), ctx->entidade,
                   ctx->stFun->i_funcionarios});
    double total = 0.0, tarifa = 0.0;
    int vales = 0;
    while (cur.Proxima({&vales, &tarifa})) total += modo == 1 ? vales * tarifa : vales;
    return total;
}

// ADICIONAIS(kind, characteristic): a numeric characteristic of the employee (kind 1) or of
// his history row (kind 2) at the month's end.
double Adicionais(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int tipo = a.arg_inteiros[0];
    if (tipo != 1 && tipo != 2) return 0.0;
    return SqlNumero(kSqlAdicionais, {tipo, ctx->entidade, ctx->stFun->i_funcionarios,
                                      a.arg_inteiros[1], FimDoMesRun(ctx)});
}

// DESCFALTAS(kind, date): the absences to discount from the acquisition period in force on the
// date (a year and month: its last day), or without a date on the first day of the period in
// force at the month's end.
double DescFaltas(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int codFunc = ctx->stFun->i_funcionarios;
    const int data = a.arg_inteiros[1];
    if (data == 0)
        return SqlNumero(kSqlDescFaltasPeriodo,
                         {ctx->entidade, codFunc, a.arg_inteiros[0], FimDoMesRun(ctx)});
    const int dia = data < 10000000 ? AmpliaDataFim(data) : data;
    return SqlNumero(kSqlDescFaltas, {ctx->entidade, codFunc, a.arg_inteiros[0],
                                      ConverteDataStr(dia) + " 23:59:59.000"});
}

// The arguments of FALTAS as the walk uses them.
struct ArgsFaltas {
    char justificada = ' ';
    int ini = 0, fim = 0, motivo = 0;
    char pago = 'X';
    char usaVariaveis = 'S';
    int ferias = 0, decimo = 0;
};

// The variables' (or, outside the run's month, the movements') absence days of the month d; *achou:
// the month has absence variables.
double FaltasDaFolha(ContextoCalculo *ctx, const ArgsFaltas &f, int d, bool *achou) {
    const std::string cpt = ConverteDataStr(d), fim = ConverteDataStr(UltimoDiaMes(d));
    const int codFunc = ctx->stFun->i_funcionarios;
    const Entrada unidade = Entrada::Caractere(ctx->stParam->unidade ? ctx->stParam->unidade : ' ');
    if (d == ctx->competencia && ctx->tipoProc == TIPO_PROC_MENSAL) {
        double v = SqlNumero(kSqlFaltasVariaveis, {unidade, fim + " 23:59:59.000", ctx->entidade,
                                                   codFunc, Entrada::Caractere(f.pago), cpt});
        *achou = v != 0.0;
        return v;
    }
    int existe = 0;
    if (!SqlSeleciona(
            kSqlExisteVariavel,
            {fim + " 23:59:59.000", ctx->entidade, codFunc, Entrada::Caractere(f.pago), cpt},
            {&existe}))
        existe = 0;
    *achou = existe > 0;
    if (!*achou) return 0.0;
    return SqlNumero(kSqlFaltasMovimentos, {unidade, fim + " 23:59:59.000", ctx->entidade, codFunc,
                                            Entrada::Caractere(f.pago), cpt});
}

double FaltasDoRegistro(ContextoCalculo *ctx, const ArgsFaltas &f, int ini, int fim) {
    double v = SqlNumero(kSqlFaltasRegistro,
                         {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(ini),
                          ConverteDataStr(fim), Entrada::Caractere(f.pago), f.ferias, f.decimo,
                          f.motivo, Entrada::Caractere(f.justificada)});
    return f.pago == 'S' ? v : -v;
}

// FALTAS(justified, start, end, reason, paid, use variables, for vacation, for 13th): the
// absence days of the range, month by month.
double Faltas(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    ArgsFaltas f;
    f.justificada = PrimeiroCaractere(a.arg_alfanums[0], ' ');
    int ini = a.arg_inteiros[1], fim = a.arg_inteiros[2];
    f.ini = ini < 1 ? ctx->competencia : ini < 10000000 ? AmpliaDataInicio(ini) : ini;
    f.fim = fim < 1 ? UltimoDiaMes(ctx->competencia) : fim < 10000000 ? AmpliaDataFim(fim) : fim;
    if (!VerificaData(f.ini) || !VerificaData(f.fim)) return 0.0;
    f.motivo = a.arg_inteiros[3];
    f.pago = PrimeiroCaractere(a.arg_alfanums[4], 'X');
    f.usaVariaveis = a.arg_alfanums[5][0] == 'N' ? 'N' : 'S';
    f.ferias = a.arg_inteiros[6] < 1 ? 0 : a.arg_inteiros[6];
    f.decimo = a.arg_inteiros[7] < 1 ? 0 : a.arg_inteiros[7];
    double total = 0.0;
    for (int inicio = f.ini; inicio <= f.fim;) {
        const int d = inicio / 100 * 100 + 1;
        const int fimMes = UltimoDiaMes(d);
        const int ate = fimMes < f.fim ? fimMes : f.fim;
        double valor = 0.0;
        bool achou = false;
        if (f.usaVariaveis == 'S' && f.justificada != 'S') valor = FaltasDaFolha(ctx, f, d, &achou);
        if (f.motivo != 0 && achou && f.usaVariaveis == 'S')
            valor = 0.0;
        else if (valor == 0.0)
            valor = FaltasDoRegistro(ctx, f, inicio, ate);
        total += valor;
        inicio = SomaDias(fimMes, 1);
    }
    if (f.pago == 'X' && total > 0) return 0.0;
    return std::fabs(total);
}

const EntradaFuncao kFuncoes[] = {
    {COD_EMPRESTIMOS, Emprestimos}, {COD_VALESMERCADO, ValesMercado},
    {COD_VALESTRANSP, ValesTransp}, {COD_ADICIONAIS, Adicionais},
    {COD_DESCFALTAS, DescFaltas},   {COD_FALTAS, Faltas},
};

}  // namespace

TabelaFuncoes FuncoesEmprestimosVales() {
    return Tabela(kFuncoes);
}
