// The income-tax cash regime: whether an item of the run is composed by it, what the
// employee's processings paid in the run's payment month (recording each processing found in
// the composition list), and what the earlier payrolls of a complementary run's competence
// hold.
#include "calculation/regime_caixa.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The income-tax bases and the event classifications the cash regime composes.
const int kBasesRegimeCaixa[] = {8, 9, 10, 21, 22, 23, 24, 25, 249, 250};
const int kClassifRegimeCaixa[] = {5, 6, 7, 38, 39, 51, 54, 55, 61};
// The process types that never use it.
const int kTiposSemRegimeCaixa[] = {TIPO_PROC_FERIAS, TIPO_PROC_ADIANT_13, TIPO_PROC_13_SALARIO};

enum TipoItem { ITEM_BASE = 'B', ITEM_EVENTO = 'E' };

const char kSqlCalculaRegimeCaixa[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETCALCULAIRRFREGIMECAIXA(:b_dataRef), 'N') FROM VIZIVARI.DUMMY";

// What an item's sums read: the bases for tipo 'B', the movements for any other.
struct TabelaItem {
    const char *tabela, *valor, *codigo;
};
TabelaItem TabelaDe(char tipo) {
    if (tipo == ITEM_BASE) return {"BASES_CALC", "VLR_BASE", "I_TIPOS_BASES"};
    return {"MOVIMENTOS", "VLR_CALC", "I_EVENTOS"};
}

// The earlier payrolls of the competence of a complementary run: the monthly payroll's first
// processing and the complementary processings before the run's.
#define T9_COMPLEMENTARES_DE(tabela, valor, codigo)                                         \
    "SELECT IFNULL(SUM(TAB." valor "), 0) FROM VIZIVARI." tabela " TAB WHERE TAB." codigo   \
    " = :b_codigo AND TAB.I_FUNCIONARIOS = :b_codfunc AND TAB.I_COMPETENCIAS = :b_cptproc " \
    "AND ((TAB.I_PROCESSAMENTOS = 1 AND TAB.I_TIPOS_PROC = 11) OR (TAB.I_PROCESSAMENTOS < " \
    ":b_codproc AND TAB.I_TIPOS_PROC = 42)) AND TAB.I_ENTIDADES = :b_entidade"
const char kSqlBasesComplementares[] =
    T9_COMPLEMENTARES_DE("BASES_CALC", "VLR_BASE", "I_TIPOS_BASES");
const char kSqlMovComplementares[] = T9_COMPLEMENTARES_DE("MOVIMENTOS", "VLR_CALC", "I_EVENTOS");
#undef T9_COMPLEMENTARES_DE

template <size_t N>
bool Contem(const int (&codigos)[N], int codigo) {
    return std::find(std::begin(codigos), std::end(codigos), codigo) != std::end(codigos);
}

// Whether the item may be composed at all: the accepted bases, or the events (loaded, of the
// run's per-code arrays) of the accepted classifications.
bool ItemDoRegimeCaixa(const ContextoCalculo *ctx, char tipo, int codigo) {
    if (tipo == ITEM_BASE) return Contem(kBasesRegimeCaixa, codigo);
    if (tipo != ITEM_EVENTO || !ExisteCodigo(ctx, codigo)) return false;
    const DadosEvento *e = ctx->stEve[codigo].get();
    return e && Contem(kClassifRegimeCaixa, e->classif_evento);
}

// The database's answer for the month that starts on mes, kept for the run; 0 when the
// question failed (then asked again).
int CalculaRegimeCaixa(ContextoCalculo *ctx, int mes) {
    RegimeCaixaLido &r = ctx->stRegimeCaixa;
    if (r.mes == mes) return r.calcula;
    char resposta = 'N';
    if (!SqlSeleciona(kSqlCalculaRegimeCaixa, {ConverteDataStr(mes)},
                      {Saida::Caractere(&resposta)}))
        return 0;
    r.mes = mes;
    r.calcula = resposta == 'S' ? 1 : 0;
    return r.calcula;
}

// Appends the processing unless the list holds it already, found the same way.
void AnexaComposicao(ContextoCalculo *ctx, const ComposicaoIrrfCaixa &novo) {
    for (const ComposicaoIrrfCaixa &c : ctx->stComposicaoIrrf)
        if (c.i_tipos_proc == novo.i_tipos_proc && c.competencia == novo.competencia &&
            c.i_processamentos == novo.i_processamentos &&
            c.i_funcionarios == novo.i_funcionarios && c.tipo == novo.tipo &&
            c.codigo == novo.codigo)
            return;
    ctx->stComposicaoIrrf.push_back(novo);
}

// The sums by processing of an item paid in a month. The filter is a condition on TAB that the
// calling built-in wrote from numbers and normalised flags only.
std::string SqlSomaPagto(const TabelaItem &t, const char *filtro) {
    std::string sql = "SELECT TAB.I_TIPOS_PROC, TAB.I_COMPETENCIAS, TAB.I_PROCESSAMENTOS, ";
    sql += "TAB.I_FUNCIONARIOS, SUM(TAB.";
    sql += t.valor;
    sql += ") FROM VIZIVARI.";
    sql += t.tabela;
    sql +=
        " TAB JOIN VIZIVARI.DADOS_CALC DC ON DC.I_ENTIDADES = TAB.I_ENTIDADES AND "
        "DC.I_TIPOS_PROC = TAB.I_TIPOS_PROC AND DC.I_COMPETENCIAS = TAB.I_COMPETENCIAS AND "
        "DC.I_PROCESSAMENTOS = TAB.I_PROCESSAMENTOS AND DC.I_FUNCIONARIOS = TAB.I_FUNCIONARIOS "
        "WHERE DC.I_ENTIDADES = :b_entidade AND DC.I_FUNCIONARIOS = :b_codfunc AND "
        "DC.DT_PAGTO BETWEEN :b_pagtoini AND :b_pagtofin AND TAB.";
    sql += t.codigo;
    sql += " = :b_codigo AND DC.I_TIPOS_PROC IN (:b_tipoproc1, :b_tipoproc2)";
    if (filtro && *filtro) {
        sql += " AND ";
        sql += filtro;
    }
    sql +=
        " GROUP BY TAB.I_TIPOS_PROC, TAB.I_COMPETENCIAS, TAB.I_PROCESSAMENTOS, "
        "TAB.I_FUNCIONARIOS ORDER BY 1, 2, 3, 4";
    return sql;
}

}  // namespace

int VerificaIrrfRegimeCaixa(ContextoCalculo *ctx, char tipo, int codigo, int data) {
    if (Contem(kTiposSemRegimeCaixa, ctx->tipoProc)) return 0;
    if (!ItemDoRegimeCaixa(ctx, tipo, codigo)) return 0;
    const int mes = data / 100 * 100 + 1;
    if (!VerificaData(mes)) return 0;
    return CalculaRegimeCaixa(ctx, mes);
}

double SomaBasesMovPagto(ContextoCalculo *ctx, int codFunc, int dataPagto, char tipo, int codigo,
                         int tipoProc1, int tipoProc2, const char *filtro) {
    if (!VerificaData(dataPagto)) return 0.0;
    const int ano = dataPagto / 10000, mes = dataPagto / 100 % 100;
    const char tipoNo = tipo == ITEM_BASE ? ITEM_BASE : ITEM_EVENTO;
    double total = 0.0, soma = 0.0;
    ComposicaoIrrfCaixa no;
    char cpt[11] = {};
    CursorSql cur(
        ctx->modoExec, &ctx->qtdCursores, SqlSomaPagto(TabelaDe(tipo), filtro),
        {ctx->entidade, codFunc, ConverteDataStr(MontaData(ano, mes, 1)),
         ConverteDataStr(MontaData(ano, mes, DiasDoMes(ano, mes))), codigo, tipoProc1, tipoProc2});
    while (cur.Proxima(
        {&no.i_tipos_proc, Saida(cpt), &no.i_processamentos, &no.i_funcionarios, &soma})) {
        no.competencia = ConverteStrData(cpt);
        no.tipo = tipoNo;
        no.codigo = codigo;
        AnexaComposicao(ctx, no);
        total += soma;
    }
    return total;
}

double SomaBasesMovComplementar(ContextoCalculo *ctx, char tipo, int codigo) {
    if (ctx->tipoProc != TIPO_PROC_COMPLEMENTAR) return 0.0;
    double v = 0.0;
    if (!SqlSeleciona(
            tipo == ITEM_BASE ? kSqlBasesComplementares : kSqlMovComplementares,
            {codigo, ctx->stFun->i_funcionarios, ctx->cptProc, ctx->codProc, ctx->entidade}, {&v}))
        return 0.0;
    return v;
}
