// ALFA built-ins of the characteristics (additional data): one value of a characteristic of
// the employee, the beneficiary, a person, an event, the employment history row in force, a
// position, an organogram unit or a position type, read as text. Each keyword is a kind of
// record: its configuration table says whether the characteristic is configured for that
// kind (and gives its data type), its value table holds the values by the record's keys.
//
// Every statement is put together from constant pieces (the data type's select clause, the
// kind's tables and key conditions) and binds every value, the organogram code a formula
// passes included.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/textos.h"
#include "db/comandos.h"
#include "formula/estado_formula.h"

#include <string>

namespace {

// A kind of record: its configuration table with its alias, and its value table with its
// alias and the conditions on its keys (host variables after :b_item, in this order).
struct Membro {
    const char *configuracao;  // "FUNCIONARIOS_CARACT_CFG AS FUNC_CFG"
    const char *alias_cfg;     // "FUNC_CFG"
    const char *valores;       // "FUNCIONARIOS_PROP_ADIC AS FUNC_PROP"
    const char *alias;         // "FUNC_PROP"
    const char *chaves;        // " AND FUNC_PROP.I_ENTIDADES = :b_entidade ..."
};

enum IndiceMembro {
    kFuncionario,
    kBeneficiario,
    kPessoa,
    kEvento,
    kHistFuncionario,
    kCargo,
    kOrganograma,
    kTipoCargo,
};

const Membro kMembros[] = {
    {"FUNCIONARIOS_CARACT_CFG AS FUNC_CFG", "FUNC_CFG", "FUNCIONARIOS_PROP_ADIC AS FUNC_PROP",
     "FUNC_PROP",
     " AND FUNC_PROP.I_ENTIDADES = :b_entidade AND FUNC_PROP.I_FUNCIONARIOS = :b_codfunc"},
    {"BENEFICIARIOS_CARACT_CFG AS BENEF_CFG", "BENEF_CFG", "FUNCIONARIOS_PROP_ADIC AS FUNC_PROP",
     "FUNC_PROP",
     " AND FUNC_PROP.I_ENTIDADES = :b_entidade AND FUNC_PROP.I_FUNCIONARIOS = :b_codfunc"},
    {"PESSOAS_CARACT_CFG AS PES_CFG", "PES_CFG", "PESSOAS_PROP_ADIC AS PES_PROP", "PES_PROP",
     " AND PES_PROP.I_PESSOAS = :b_pessoa"},
    {"EVENTOS_CARACT_CFG AS EVE_CFG", "EVE_CFG", "EVENTOS_PROP_ADIC AS EVE_PROP", "EVE_PROP",
     " AND EVE_PROP.I_EVENTOS = :b_evento"},
    // The history row in force at the instant.
    {"HIST_FUNCIONARIOS_CARACT_CFG AS HFUN_CFG", "HFUN_CFG",
     "HIST_FUNCIONARIOS_PROP_ADIC AS HFUN_PROP", "HFUN_PROP",
     " AND HFUN_PROP.I_ENTIDADES = :b_entidade AND HFUN_PROP.I_FUNCIONARIOS = :b_codfunc"
     " AND HFUN_PROP.DT_ALTERACOES = VIZIVARI.DBF_GETDATAHISFUN(HFUN_PROP.I_ENTIDADES,"
     " HFUN_PROP.I_FUNCIONARIOS, :b_instante)"},
    {"CARGOS_CARACT_CFG AS CAR_CFG", "CAR_CFG", "CARGOS_PROP_ADIC AS CAR_PROP", "CAR_PROP",
     " AND CAR_PROP.I_ENTIDADES = :b_entidade AND CAR_PROP.I_CARGOS = :b_cargo"},
    {"ORGANOGRAMAS_CARACT_CFG AS ORG_CFG", "ORG_CFG", "ORGANOGRAMAS_PROP_ADIC AS ORG_PROP",
     "ORG_PROP",
     " AND ORG_PROP.I_CONFIG_ORGAN = :b_config_organ AND ORG_PROP.I_ORGANOGRAMAS = :b_organograma"},
    {"TIPOS_CARGOS_CARACT_CFG AS TCAR_CFG", "TCAR_CFG", "TIPOS_CARGOS_PROP_ADIC AS TCAR_PROP",
     "TCAR_PROP", " AND TCAR_PROP.I_TIPOS_CARGOS = :b_tipo_cargo"},
};

// The select clause that reads a value of each data type (1 to 8) as text; null for any other
// type. A date without value reads as 1900-01-01, a time as HHNNSS followed by "000".
const char *ClausulaTipo(int tipo) {
    switch (tipo) {
        case 1:
        case 6: return "SELECT IFNULL(substr(VALOR_CARACTER, 1, 100), '') FROM VIZIVARI.";
        case 2: return "SELECT CAST(IFNULL(VALOR_NUMERICO, 0) AS TEXT) FROM VIZIVARI.";
        case 3: return "SELECT CAST(IFNULL(VALOR_DECIMAL, 0.000) AS TEXT) FROM VIZIVARI.";
        case 4: return "SELECT strftime('%Y%m%d', IFNULL(VALOR_DATA, '1900-01-01')) FROM VIZIVARI.";
        case 5:
            return "SELECT IFNULL(strftime('%H%M%S', '1900-01-01 ' || IFNULL(VALOR_HORA, "
                   "'00:00:00')), '000000') || '000' FROM VIZIVARI.";
        case 7:
        case 8: return "SELECT IFNULL(substr(VALOR_TEXTO, 1, 100), '') FROM VIZIVARI.";
        default: return nullptr;
    }
}

// The data type of the characteristic for the kind of record, read once per run; 0 when it is
// not configured for that kind or the read failed (a failure is not kept). The configuration
// is keyed by the characteristic: one row at most.
int TipoDado(ContextoCalculo *ctx, int membro, int item) {
    for (const TipoCaracteristicaLido &t : ctx->stTiposCaract)
        if (t.membro == membro && t.item == item) return t.tipo;
    const Membro &m = kMembros[membro];
    const std::string sql = std::string("SELECT TIPO_DADO FROM VIZIVARI.CARACTERISTICAS AS ") +
                            "CARACT, VIZIVARI." + m.configuracao + " WHERE " + m.alias_cfg +
                            ".I_CARACTERISTICAS = CARACT.I_CARACTERISTICAS AND " +
                            "CARACT.I_CARACTERISTICAS = :b_item";
    int tipo = 0;
    if (!SqlSeleciona(sql.c_str(), {item}, {&tipo})) {
        if (sqlca.sqlcode != 100) return 0;
        tipo = 0;
    }
    ctx->stTiposCaract.push_back({membro, item, tipo});
    return tipo;
}

// The statement that reads the characteristic's value of a record of the kind; empty when the
// characteristic is not configured for it (the keyword then refuses). The value table is keyed
// by the record's keys and the characteristic: one row at most.
std::string SqlValor(ContextoCalculo *ctx, int membro, int item, bool *semClausula) {
    *semClausula = false;
    const int tipo = TipoDado(ctx, membro, item);
    if (!tipo) return {};
    const char *clausula = ClausulaTipo(tipo);
    if (!clausula) {
        *semClausula = true;
        return {};
    }
    const Membro &m = kMembros[membro];
    return std::string(clausula) + m.valores + " WHERE " + m.alias +
           ".I_CARACTERISTICAS = :b_item" + m.chaves;
}

// The row read by the cursor, without trailing blanks, in the state's text buffer; the empty
// text (a single blank to the formula) when no row came.
const char *Le(EstadoFormula *estado, CursorSql &cur) {
    std::string valor;
    if (!cur.Proxima({&valor})) return "";
    RetiraBrancosDireita(&valor);
    return TextoResultado(estado, valor);
}

// Reads the value with the keys of the kind bound after the characteristic; the keyword's
// refusal (nullptr) when the characteristic is not configured for the kind. A data type
// without a select clause gives the empty text without a statement.
template <class... Chaves>
const char *Caracteristica(ContextoCalculo *ctx, EstadoFormula *estado, int membro, int item,
                           Chaves... chaves) {
    bool semClausula = false;
    const std::string sql = SqlValor(ctx, membro, item, &semClausula);
    if (semClausula) return "";
    if (sql.empty()) return nullptr;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, sql, {Entrada(item), Entrada(chaves)...});
    return Le(estado, cur);
}

int Item(const ArgumentosChamada &a) {
    return a.arg_inteiros[0];
}
// The optional second integer argument, or the default when it is 0.
int OuPadrao(const ArgumentosChamada &a, int padrao) {
    return a.arg_inteiros[1] != 0 ? a.arg_inteiros[1] : padrao;
}

// DADOSADIC(k): a characteristic of the employee; the empty text unless the contract is an
// employee's ('F').
const char *DadosAdic(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    const DadosFuncionario &f = *ctx->stFun;
    if (f.tipo_func != 'F') return nullptr;
    return Caracteristica(ctx, estado, kFuncionario, Item(a), ctx->entidade, f.i_funcionarios);
}

// DADOSADICBENEF(k): a characteristic of the beneficiary, kept with the contract's values;
// the empty text unless the contract is a beneficiary's ('B').
const char *DadosAdicBenef(ContextoCalculo *ctx, EstadoFormula *estado,
                           const ArgumentosChamada &a) {
    const DadosFuncionario &f = *ctx->stFun;
    if (f.tipo_func != 'B') return nullptr;
    return Caracteristica(ctx, estado, kBeneficiario, Item(a), ctx->entidade, f.i_funcionarios);
}

// DADOSADICPES(k [, person]): a characteristic of a person, the employee's by default.
const char *DadosAdicPes(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    return Caracteristica(ctx, estado, kPessoa, Item(a), OuPadrao(a, ctx->stFun->i_pessoas));
}

// DADOSADICEVE(k [, event]): a characteristic of an event, the one being calculated by default.
const char *DadosAdicEve(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    return Caracteristica(ctx, estado, kEvento, Item(a), OuPadrao(a, EventoAtual(ctx)));
}

// The date of DADOSADICHFUN: 0 (or below) the apuration day of an occurrence run, else the
// month's last day; a year and month the end of the apuration period of an occurrence run,
// else that month's last day; a full date as it is. 0 when the result is no valid date.
int DataHistorico(const ContextoCalculo *ctx, const EstadoFormula *estado, int data) {
    const bool ocorrencia = estado->tipo_formula == TIPO_FORMULA_OCORR;
    if (data <= 0)
        data = ocorrencia ? ctx->dataApur : FimCompetencia(ctx);
    else if (data < 10000000)
        data = ocorrencia ? ctx->dtFinPerApur : AmpliaDataFim(data);
    return VerificaData(data) ? data : 0;
}

// DADOSADICHFUN(k [, date]): a characteristic of the employment history row in force at the
// last second of the date; the empty text for an invalid date.
const char *DadosAdicHFun(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    const int data = DataHistorico(ctx, estado, a.arg_inteiros[1]);
    if (!data) return nullptr;
    const std::string instante = ConverteDataStr(data) + " 23:59:59.000";
    return Caracteristica(ctx, estado, kHistFuncionario, Item(a), ctx->entidade,
                          ctx->stFun->i_funcionarios, instante);
}

// DADOSADICCAR(k [, position]): a characteristic of a position, the employee's by default.
const char *DadosAdicCar(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    return Caracteristica(ctx, estado, kCargo, Item(a), ctx->entidade,
                          OuPadrao(a, ctx->stFun->i_cargos));
}

// DADOSADICORGAN(k [, configuration, code]): a characteristic of an organogram unit; the
// employee's configuration and unit when either argument is missing.
const char *DadosAdicOrgan(ContextoCalculo *ctx, EstadoFormula *estado,
                           const ArgumentosChamada &a) {
    int config = a.arg_inteiros[1];
    std::string codigo = a.arg_alfanums[2];
    if (config == 0 || codigo.empty()) {
        config = ctx->stFun->i_config_organ;
        codigo = ctx->stFun->i_organogramas;
    }
    return Caracteristica(ctx, estado, kOrganograma, Item(a), config, codigo);
}

// DADOSADICTIPOCAR(k [, position type]): a characteristic of a position type, the employee's
// position's by default.
const char *DadosAdicTipoCar(ContextoCalculo *ctx, EstadoFormula *estado,
                             const ArgumentosChamada &a) {
    return Caracteristica(ctx, estado, kTipoCargo, Item(a),
                          OuPadrao(a, ctx->stFun->i_tipos_cargos));
}

const EntradaFuncao kFuncoes[] = {
    {COD_DADOSADIC, DadosAdic},           {COD_DADOSADICBENEF, DadosAdicBenef},
    {COD_DADOSADICPES, DadosAdicPes},     {COD_DADOSADICEVE, DadosAdicEve},
    {COD_DADOSADICHFUN, DadosAdicHFun},   {COD_DADOSADICCAR, DadosAdicCar},
    {COD_DADOSADICORGAN, DadosAdicOrgan}, {COD_DADOSADICTIPOCAR, DadosAdicTipoCar},
};

}  // namespace

TabelaFuncoes FuncoesCaracteristicas() {
    return Tabela(kFuncoes);
}
