// VALOR built-ins of pension shares, legal tables and averages: the judicial-pension share of
// an institutor's event (GERAPENSJUD), the death-pension quota (GERAPENSMOR), the averages and
// advantages total of the event being calculated (CALCMEDVANT), and the legal tables'
// largest value of a column and bracket lookup (MAXTAB, PROCTAB).
#include "builtins/familias.h"

#include "averages/medias.h"
#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/pensao_beneficiario.h"
#include "calculation/tabelas_legais.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <string>

namespace {

// The institutor of the beneficiary (a row without one has none).
const char kSqlInstituidor[] =
    "SELECT I_ENTIDADES_INST, I_INSTITUIDOR FROM VIZIVARI.BENEFICIARIOS WHERE I_ENTIDADES = "
    ":b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_INSTITUIDOR IS NOT NULL";

// What the institutor received of the event in the run's process type and in vacations
// (:b_tipoproc2 80), or in the monthly payroll (11, 11).
const char kSqlEventoInstituidor[] =
    "SELECT IFNULL(SUM(VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS WHERE I_ENTIDADES = "
    ":b_entidade_inst AND I_TIPOS_PROC IN (:b_tipoproc, :b_tipoproc2) AND I_COMPETENCIAS = "
    ":b_cptproc AND I_FUNCIONARIOS = :b_instituidor AND I_EVENTOS = :b_evento";

// The institutor's judicial-pension beneficiaries of the configuration active in the
// competence: alive after its start, admitted by its end, neither expired nor ceased before it.
#define T9_BENEFICIARIOS_JUDICIAIS                                                           \
    " FROM VIZIVARI.BENEFICIARIOS B JOIN VIZIVARI.FUNCIONARIOS F ON F.I_ENTIDADES = "        \
    "B.I_ENTIDADES AND F.I_FUNCIONARIOS = B.I_FUNCIONARIOS JOIN VIZIVARI.PESSOAS_FISICAS P " \
    "ON P.I_PESSOAS = F.I_PESSOAS LEFT JOIN VIZIVARI.PESSOAS_FIS_OBITO O ON O.I_PESSOAS = "  \
    "P.I_PESSOAS WHERE B.I_ENTIDADES_INST = :b_entidade_inst AND B.I_INSTITUIDOR = "         \
    ":b_instituidor AND IFNULL(O.DT_OBITO, :b_fimmes) > :b_cptproc AND F.DT_ADMISSAO <= "    \
    ":b_fimmes AND IFNULL(B.DT_VENCTO, :b_cptproc) >= :b_cptproc AND IFNULL(B.DT_CESSACAO, " \
    ":b_cptproc) >= :b_cptproc AND F.TIPO_PENS = '2' AND B.CONFIG = :b_config"
const char kSqlContagens[] =
    "SELECT IFNULL(SUM(B.PERC_RECEBTO > 0), 0), IFNULL(SUM(B.DURACAO_BEN = 'V'), 0), "
    "IFNULL(SUM(B.DURACAO_BEN = 'T'), 0)" T9_BENEFICIARIOS_JUDICIAIS;
const char kSqlBeneficiarios[] =
    "SELECT B.I_ENTIDADES, B.I_FUNCIONARIOS, B.DURACAO_BEN, "
    "B.PERC_RECEBTO" T9_BENEFICIARIOS_JUDICIAIS " ORDER BY B.I_ENTIDADES, B.I_FUNCIONARIOS";
#undef T9_BENEFICIARIOS_JUDICIAIS

constexpr double kMinimoPensao = 0.01;  // an institutor's event below this shares nothing

double LeValor(const char *sql, std::initializer_list<Entrada> ent) {
    double v = 0.0;
    if (!SqlSeleciona(sql, ent, {&v})) v = 0.0;
    return v;
}

// GERAPENSJUD(event, configuration): the employee's share, as a judicial-pension beneficiary,
// of the event the institutor received in the month.
double GeraPensJud(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int evento = a.arg_inteiros[0], config = a.arg_inteiros[1];
    if (!ExisteCodigo(ctx, evento) || config == 0 || ctx->stDadosMes->recebepensao == 'N')
        return 0.0;
    const int codFunc = ctx->stFun->i_funcionarios;
    int entInst = 0, inst = 0;
    if (!SqlSeleciona(kSqlInstituidor, {ctx->entidade, codFunc}, {&entInst, &inst})) return 0.0;
    RateioPensao r;
    r.total = LeValor(
        kSqlEventoInstituidor,
        {entInst, ctx->tipoProc, static_cast<int>(TIPO_PROC_FERIAS), ctx->cptProc, inst, evento});
    if (r.total < kMinimoPensao) return 0.0;
    if (ctx->tipoProc == TIPO_PROC_COMPLEMENTAR) {
        double mensal = LeValor(kSqlEventoInstituidor,
                                {entInst, static_cast<int>(TIPO_PROC_MENSAL),
                                 static_cast<int>(TIPO_PROC_MENSAL), ctx->cptProc, inst, evento});
        if (mensal > 0) r.total += mensal;
    }
    const std::string fimMes = ConverteDataStr(UltimoDiaMes(ctx->competencia));
    if (!SqlSeleciona(kSqlContagens, {entInst, inst, fimMes, ctx->cptProc, config},
                      {&r.nP, &r.nV, &r.nT}))
        r.nP = r.nV = r.nT = 0;
    if (r.nV + r.nT == 0) return 0.0;
    r.Divide();
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlBeneficiarios,
                  {entInst, inst, fimMes, ctx->cptProc, config});
    int entidade = 0, codigo = 0;
    char duracao = 0;
    double perc = 0.0;
    while (cur.Proxima({&entidade, &codigo, Saida::Caractere(&duracao), &perc})) {
        const double cota = r.Cota(duracao, perc);
        if (entidade == ctx->entidade && codigo == codFunc) return cota;
    }
    return 0.0;
}

// GERAPENSMOR(): the employee's death-pension quota.
double GeraPensMor(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &) {
    return CalcValorPensaoBenef(ctx);
}

// CALCMEDVANT(start, end, read variables, key): a start or end written as a year and month is
// the first day of that month (the end too); the flag is 'S' when not given; a key not above 0
// is no key.
double CalcMedVantFormula(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int dini = AmpliaDataInicio(a.arg_inteiros[0]);
    const int dfin = AmpliaDataInicio(a.arg_inteiros[1]);
    const char leVariavel = a.arg_alfanums[2][0] ? a.arg_alfanums[2][0] : 'S';
    const int chave = a.arg_inteiros[3] > 0 ? a.arg_inteiros[3] : 0;
    return CalcMedVant(ctx, dini, dfin, leVariavel, chave);
}

// MAXTAB(table kind, column).
double MaxTab(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return RetornaMaxCampoTabela(ctx, a.arg_inteiros[0], a.arg_inteiros[1]);
}

// PROCTAB(table kind, result column, value, compared column): 0.0 for a kind below 1 or a
// result column outside 1..3; a compared column outside 1..3 is column 1 (BuscaValorTabela's
// own rules).
double ProcTab(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return BuscaValorTabela(ctx, a.arg_inteiros[0], a.arg_inteiros[1], a.arg_decimais[2],
                            a.arg_inteiros[3]);
}

const EntradaFuncao kFuncoes[] = {
    {COD_GERAPENSJUD, GeraPensJud},
    {COD_GERAPENSMOR, GeraPensMor},
    {COD_CALCMEDVANT, CalcMedVantFormula},
    {COD_MAXTAB, MaxTab},
    {COD_PROCTAB, ProcTab},
};

}  // namespace

TabelaFuncoes FuncoesPensoesMedias() {
    return Tabela(kFuncoes);
}
