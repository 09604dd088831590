// VALOR built-ins reading what the provisions run stored: the accruals, adjustments,
// reversals, write-offs and yearly difference of the 13th-salary provision (VALORPROVISAO13,
// VALORAJUSTEPROV13, VALORESTORNOPROV13, VALORBAIXAPROV13, VALORDISTORCAOPROV13) and of the
// vacation provision (VALORPROVISAOFER, VALORAJUSTEPROVFER, VALORESTORNOPROVFER,
// VALORBAIXAPROVFER), each through the provisions module's routine of its kind, and the
// movements composing an event's provisions base (VALOREVEBASEPROV).
//
// The nine take (kind, class or event, exercise or period, end date, start date, kind of
// event, process type, processing): kind 1 names a provision class, any other an event whose
// class is asked; a class outside the keyword's own set gives 0.0 without asking the routine.
// Dates go in as 'YYYY-MM-DD'; an exercise, period, process type or processing of 0 goes in
// as NULL. A refused call, a failed statement or no row gives 0.0.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "common/datas.h"
#include "db/comandos.h"

namespace {

const char kSqlClassifEvento[] =
    "SELECT CLASSIF_PROVISAO FROM VIZIVARI.EVENTOS WHERE I_EVENTOS = :b_eve_classif";

#define T9_ROTINA_PROVISAO(rotina)                           \
    "SELECT VIZIVARI." rotina                                \
    "(:b_tipoprov, :b_eve_classif, :b_entidade, :b_codfunc," \
    " :b_datafin, :b_dataini, :b_codper, :b_tipoeve, :b_tipoproc, :b_codproc)"
const char kSqlMensal13[] = T9_ROTINA_PROVISAO("DBF_GETVALORMENSALMOV13");
const char kSqlBaixa13[] = T9_ROTINA_PROVISAO("DBF_GETVALORBAIXALMOV13");
const char kSqlFerias[] = T9_ROTINA_PROVISAO("DBF_GETVALORMENSALMOVPERFERIAS");
#undef T9_ROTINA_PROVISAO

// The movements of the events composing the event's provisions base, outside the provisions
// processings, in the run's competence.
const char kSqlEveBaseProv[] =
    "SELECT IFNULL(SUM(MOVIMENTOS.VLR_CALC), 0) FROM VIZIVARI.MOVIMENTOS"
    " JOIN VIZIVARI.EVENTOS_BASESPROV"
    " ON MOVIMENTOS.I_EVENTOS = EVENTOS_BASESPROV.I_EVENTOS_BASESPROV"
    " WHERE EVENTOS_BASESPROV.I_EVENTOS = :b_evento AND MOVIMENTOS.I_ENTIDADES = :b_entidade"
    " AND MOVIMENTOS.I_FUNCIONARIOS = :b_codfunc AND MOVIMENTOS.I_COMPETENCIAS = :b_cptproc"
    " AND MOVIMENTOS.I_TIPOS_PROC <> 90";

constexpr int kTipoClassificacao = 1;  // position 2 is a provision class (else an event)
constexpr int kTipoEvento = 2;
constexpr int kTiposEventoProv = 2;  // the kind of event: 0 to 2
constexpr int kSemDataInicio = 19000101;

// A span of provision classes.
struct Faixa {
    int de, ate;
};

// What a keyword asks: its routine, its classes and whether its start defaults to the first
// of January of the exercise.
struct PalavraProvisao {
    const char *sql;
    bool inicioNoExercicio;
    int qtdFaixas;
    Faixa faixas[3];
};

const PalavraProvisao kProvisao13 = {kSqlMensal13, true, 1, {{1, 3}}};
const PalavraProvisao kAjusteProv13 = {kSqlMensal13, false, 1, {{4, 6}}};
const PalavraProvisao kEstornoProv13 = {kSqlMensal13, false, 1, {{7, 9}}};
const PalavraProvisao kDistorcaoProv13 = {kSqlMensal13, true, 2, {{41, 42}, {52, 52}}};
const PalavraProvisao kBaixaProv13 = {kSqlBaixa13, false, 3, {{25, 28}, {42, 42}, {49, 49}}};
const PalavraProvisao kProvisaoFer = {kSqlFerias, false, 1, {{10, 14}}};
const PalavraProvisao kAjusteProvFer = {kSqlFerias, false, 1, {{15, 19}}};
const PalavraProvisao kEstornoProvFer = {kSqlFerias, false, 1, {{20, 24}}};
const PalavraProvisao kBaixaProvFer = {kSqlFerias, false, 2, {{29, 39}, {43, 48}}};

bool Aceita(const PalavraProvisao &p, int classif) {
    for (int i = 0; i < p.qtdFaixas; ++i)
        if (p.faixas[i].de <= classif && classif <= p.faixas[i].ate) return true;
    return false;
}

// A 0 goes to the routine as NULL.
Entrada OuNulo(int v) {
    return v == 0 ? Entrada::Nulo() : Entrada(v);
}

// The class of an event: its record's when it is in the run list, else EVENTOS'; false when
// neither has it.
bool ClasseDoEvento(const ContextoCalculo *ctx, int evento, int *classif) {
    for (int i = 0; i < ctx->qtdEveCalc && i < static_cast<int>(ctx->eveCalc.size()); ++i)
        if (ctx->eveCalc[i] == evento && ctx->stEve[evento]) {
            *classif = ctx->stEve[evento]->classif_provisao;
            return true;
        }
    return SqlSeleciona(kSqlClassifEvento, {evento}, {classif});
}

// The end date: 0 the run's competence, YYYYMM the last day of that month; false when invalid.
bool DataFim(const ContextoCalculo *ctx, int arg, int *data) {
    *data = arg == 0 ? ctx->competencia : AmpliaDataFim(arg);
    return VerificaData(*data) != 0;
}

// The start date: 0 the first of January of the exercise or 1900-01-01, YYYYMM the first day
// of that month; false when invalid.
bool DataInicio(const PalavraProvisao &p, int arg, int exercicio, int *data) {
    if (arg != 0)
        *data = AmpliaDataInicio(arg);
    else
        *data = p.inicioNoExercicio ? MontaData(exercicio, 1, 1) : kSemDataInicio;
    return VerificaData(*data) != 0;
}

double ValorProvisao(ContextoCalculo *ctx, const ArgumentosChamada &a, const PalavraProvisao &p) {
    const int *arg = a.arg_inteiros;
    const int tipo = arg[0] == kTipoClassificacao ? kTipoClassificacao : kTipoEvento;
    const int classifOuEvento = arg[1], periodo = arg[2];
    int fim = 0, inicio = 0;
    if (tipo == kTipoEvento && !ExisteCodigo(ctx, classifOuEvento)) return 0.0;
    if (!DataFim(ctx, arg[3], &fim) || !DataInicio(p, arg[4], periodo, &inicio)) return 0.0;
    const int tipoEve = arg[5] >= 0 && arg[5] <= kTiposEventoProv ? arg[5] : 0;
    int classif = classifOuEvento;
    if (tipo == kTipoEvento && !ClasseDoEvento(ctx, classifOuEvento, &classif)) return 0.0;
    if (!Aceita(p, classif)) return 0.0;
    double v = 0.0;
    if (!SqlSeleciona(
            p.sql,
            {tipo, classifOuEvento, ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(fim),
             ConverteDataStr(inicio), OuNulo(periodo), tipoEve, OuNulo(arg[6]), OuNulo(arg[7])},
            {&v}))
        return 0.0;
    return v;
}

#define T9_PALAVRA(nome, palavra)                                                    \
    double nome(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) { \
        return ValorProvisao(ctx, a, palavra);                                       \
    }
T9_PALAVRA(ValorProvisao13, kProvisao13)
T9_PALAVRA(ValorAjusteProv13, kAjusteProv13)
T9_PALAVRA(ValorEstornoProv13, kEstornoProv13)
T9_PALAVRA(ValorDistorcaoProv13, kDistorcaoProv13)
T9_PALAVRA(ValorBaixaProv13, kBaixaProv13)
T9_PALAVRA(ValorProvisaoFer, kProvisaoFer)
T9_PALAVRA(ValorAjusteProvFer, kAjusteProvFer)
T9_PALAVRA(ValorEstornoProvFer, kEstornoProvFer)
T9_PALAVRA(ValorBaixaProvFer, kBaixaProvFer)
#undef T9_PALAVRA

// VALOREVEBASEPROV(event): only in a provisions run.
double ValorEveBaseProv(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int evento = a.arg_inteiros[0];
    if (ctx->tipoProc != TIPO_PROC_PROVISAO || !ExisteCodigo(ctx, evento)) return 0.0;
    double v = 0.0;
    if (!SqlSeleciona(kSqlEveBaseProv,
                      {evento, ctx->entidade, ctx->stFun->i_funcionarios, ctx->cptProc}, {&v}))
        return 0.0;
    return v;
}

const EntradaFuncao kFuncoes[] = {
    {COD_VALORPROVISAO13, ValorProvisao13},       {COD_VALORAJUSTEPROV13, ValorAjusteProv13},
    {COD_VALORESTORNOPROV13, ValorEstornoProv13}, {COD_VALORDISTORCAOPROV13, ValorDistorcaoProv13},
    {COD_VALORBAIXAPROV13, ValorBaixaProv13},     {COD_VALORPROVISAOFER, ValorProvisaoFer},
    {COD_VALORAJUSTEPROVFER, ValorAjusteProvFer}, {COD_VALORESTORNOPROVFER, ValorEstornoProvFer},
    {COD_VALORBAIXAPROVFER, ValorBaixaProvFer},   {COD_VALOREVEBASEPROV, ValorEveBaseProv},
};

}  // namespace

TabelaFuncoes FuncoesProvisoes() {
    return Tabela(kFuncoes);
}
