// The demonstration's 13th salary: its events and formulas, the lists of the advance and of
// the payment, and the adoption leave of one employee.
#include "decimo_terceiro_demonstracao.h"

#include "apoio_gerador.h"
#include "eventos_demonstracao.h"
#include "gerador.h"

#include <sqlite3.h>

#include <vector>

namespace {

using namespace gerador;

constexpr int kClasseLicencaAdocao = 18;

// The 13th-salary months of the year of the employee (AVOS): those of AVOS13 up to December
// less those of a leave the social security pays; none for a temporary contract that ends in
// the year before its last day, or for the employees without a 13th salary.
const char kAvos13[] = R"(
INTEIRO AVOS, FIMANO;
FIMANO = ANOPROC * 10000 + 1231;
SE (TIPOFUNC == "F") E (ESTAGIARIO == "N") E (DECIMOTERC == "S");
  // Os meses do ano com 15 dias ou mais de trabalho, contados até dezembro, menos os de
  // licença que a previdência paga com o seu abono anual.
  AVOS = AVOS13(12);
  AVOS = AVOS - MESESMAT13();
  // Um contrato temporário que termina antes do fim do ano recebe o 13º com a rescisão.
  SE (DTFINVINC > 0) E (DTFINVINC < FIMANO); AVOS = 0; FIMSE;
FIMSE;
)";

std::vector<EventoDemo> Eventos() {
    const std::string avos = kAvos13;
    return {
        {EV_13_ADIANTAMENTO, "ADIANTAMENTO DO 13º SALÁRIO", 'P', 'S', 21, avos + R"(
// A primeira parcela, paga até novembro: a metade de 1/12 do salário por mês.
VALOR V;
SE (AVOS > 0);
  V = SALCONTR / 12 * AVOS / 2;
  VLRREF = AVOS;
  VLRCALC = V;
  SE (OPTFGTS == "S"); MONTABASE(VLRCALC, 7); FIMSE;
FIMSE;
)"},
        {EV_13_SALARIO, "13º SALÁRIO", 'P', 'S', 21, avos + R"(
// O 13º do ano, em dezembro: 1/12 do salário por mês; compõe a previdência, o FGTS e o
// imposto do 13º salário.
VALOR V;
SE (AVOS > 0);
  V = SALCONTR / 12 * AVOS;
  VLRREF = AVOS;
  VLRCALC = V;
  SE (PREVFED == "S"); MONTABASE(VLRCALC, 12); SENAO; MONTABASE(VLRCALC, 14); FIMSE;
  SE (OPTFGTS == "S"); MONTABASE(VLRCALC, 7); FIMSE;
  MONTABASE(VLRCALC, 9);
FIMSE;
)"},
        {EV_13_DESCONTO_ADIANTAMENTO, "ADIANTAMENTO DO 13º SALÁRIO PAGO", 'D', 'S', 21, R"(
// O que os adiantamentos do 13º pagaram no ano, na sua folha ou com as férias: sai do FGTS
// do 13º, que o adiantamento já depositou.
INTEIRO INI;
VALOR V;
INI = ANOPROC * 10000 + 101;
V = ACUMULA(70, 2, INI, DTPROC, 0);
SE (V > 0);
  VLRCALC = V;
  SE (OPTFGTS == "S"); MONTABASE(VLRCALC, 7); FIMSE;
FIMSE;
)"},
        {EV_13_FGTS, "FGTS 8% DO 13º SALÁRIO (INFORMATIVO)", 'P', 'N', 3, FormulaFgts(BS_13_FGTS)},
        {EV_13_INSS, "INSS DO 13º SALÁRIO", 'D', 'S', 9, FormulaInss(BS_13_INSS, BS_13_IRRF)},
        {EV_13_PREVIDENCIA_PROPRIA, "PREVIDÊNCIA PRÓPRIA DO 13º SALÁRIO 14%", 'D', 'S', 11,
         FormulaPrevidenciaPropria(BS_13_PREVIDENCIA_PROPRIA, BS_13_IRRF)},
        {EV_13_IRRF, "IRRF DO 13º SALÁRIO", 'D', 'S', 6,
         R"(
// Imposto do 13º salário, à parte do mês (tributação exclusiva): a base já vem sem a
// previdência do 13º; deduzem-se os dependentes, sem o desconto simplificado, e a redução
// mensal toma o 13º como o rendimento.
VALOR B, PREV, RT, BC, ALIQ, PARC, T, IR, LIM, A, K, RED, R;
B = VALORBASE(9);
SE (B > 0);
  PREV = VALORCAL(74) + VALORCAL(75);
  RT = B + PREV;
  BC = B - DEPIRRF * VLRDESCDEP;)" +
             std::string(kImpostoPelaTabela) + "FIMSE;\n"},
    };
}

const std::vector<int> kEventosAdiantamento = {EV_13_ADIANTAMENTO, EV_13_FGTS};
const std::vector<int> kEventosPagamento = {EV_13_SALARIO, EV_13_DESCONTO_ADIANTAMENTO, EV_13_FGTS,
                                            EV_13_INSS,    EV_13_PREVIDENCIA_PROPRIA,   EV_13_IRRF};

// The last employee of the demo's kind (?1 entity, ?2 the year's first day).
const char kLicenciado[] =
    "SELECT MAX(f.I_FUNCIONARIOS) FROM FUNCIONARIOS f JOIN HIST_FUNCIONARIOS h"
    " ON h.I_ENTIDADES = f.I_ENTIDADES AND h.I_FUNCIONARIOS = f.I_FUNCIONARIOS"
    " AND h.DT_ALTERACOES = (SELECT MAX(x.DT_ALTERACOES) FROM HIST_FUNCIONARIOS x"
    "  WHERE x.I_ENTIDADES = f.I_ENTIDADES AND x.I_FUNCIONARIOS = f.I_FUNCIONARIOS)"
    " WHERE f.I_ENTIDADES = ?1 AND f.TIPO_FUNC = 'F' AND f.DT_ADMISSAO < ?2"
    " AND h.I_VINCULOS = 1 AND h.CATEGORIA = 'M' AND h.OPTANTE_FGTS = 'S'"
    " AND h.PREV_FEDERAL = 'S' AND h.FUNC_PRINC IS NULL"
    " AND NOT EXISTS (SELECT 1 FROM AFASTAMENTOS a WHERE a.I_ENTIDADES = f.I_ENTIDADES"
    "  AND a.I_FUNCIONARIOS = f.I_FUNCIONARIOS)"
    " AND NOT EXISTS (SELECT 1 FROM VW_RESCISOES r WHERE r.I_ENTIDADES = f.I_ENTIDADES"
    "  AND r.I_FUNCIONARIOS = f.I_FUNCIONARIOS)"
    " AND NOT EXISTS (SELECT 1 FROM FUNCIONARIOS_VINCTEMP t WHERE t.I_ENTIDADES = f.I_ENTIDADES"
    "  AND t.I_FUNCIONARIOS = f.I_FUNCIONARIOS)";

bool Licenca(sqlite3 *db, const OpcoesGerador &op, DecimoTerceiroDemo *d, std::string *erro) {
    const int ano = op.competencia / 10000;
    const std::string inicioAno = TextoData(ano * 10000 + 101);
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, kLicenciado, -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_int(st, 1, op.entidade);
        sqlite3_bind_text(st, 2, inicioAno.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_ROW;
        if (ok) d->funcionarioLicenca = sqlite3_column_int(st, 0);
    }
    if (!ok) *erro = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (!ok) return false;
    if (!d->funcionarioLicenca) {
        *erro = "a entidade não tem um funcionário mensalista para a licença-adoção";
        return false;
    }
    d->inicioLicenca = ano * 10000 + kMesInicioLicenca * 100 + 1;
    d->fimLicenca = SomaDias(d->inicioLicenca, kDiasLicenca - 1);
    Insercao tipo(db, "INSERT OR IGNORE INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (?, ?)");
    Insercao licenca(db,
                     "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
                     " I_TIPOS_AFAST, DT_ULTIMO_DIA, REQ_BENEF) VALUES (?, ?, ?, ?, ?, 'S')");
    if (!tipo.Executa({kTipoAfastLicencaAdocao, kClasseLicencaAdocao}))
        return *erro = tipo.erro(), false;
    if (!licenca.Executa({op.entidade, d->funcionarioLicenca, TextoData(d->inicioLicenca),
                          kTipoAfastLicencaAdocao, TextoData(d->fimLicenca)}))
        return *erro = licenca.erro(), false;
    return true;
}

}  // namespace

bool GeraDecimoTerceiroDemonstracao(sqlite3 *db, const OpcoesGerador &op, DecimoTerceiroDemo *d,
                                    std::string *erro) {
    *d = DecimoTerceiroDemo{};
    return GravaEventosDemonstracao(db, Eventos(), &d->eventos, erro) &&
           GravaEventosCalculo(db, op.entidade, kTipoProcAdiant13, kEventosAdiantamento, erro) &&
           GravaEventosCalculo(db, op.entidade, kTipoProc13Salario, kEventosPagamento, erro) &&
           Licenca(db, op, d, erro);
}

bool GeraDecimoTerceiroDemonstracao(const char *arquivo, const OpcoesGerador &op,
                                    DecimoTerceiroDemo *d, std::string *erro) {
    return NaTransacao(arquivo, erro, [&](sqlite3 *db) {
        return GeraDecimoTerceiroDemonstracao(db, op, d, erro);
    });
}
