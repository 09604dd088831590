// The demonstration's vacation and termination: their events and formulas, their calculation
// lists, and the two employees the demo calculates them for.
#include "ferias_rescisao_demonstracao.h"

#include "apoio_gerador.h"
#include "eventos_demonstracao.h"
#include "folha_demonstracao.h"
#include "formulas_host.h"
#include "gerador.h"

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

using namespace gerador;

constexpr int kTipoProcFerias = 80;

// The vacation payslip's events: its own and those of the monthly payroll it also calculates.
const int kEventosCalcFerias[] = {EV_FERIAS, EV_TERCO_FERIAS, EV_INSS, EV_PREVIDENCIA_PROPRIA,
                                  EV_IRRF,   EV_FGTS};
const int kEventosRescisao[] = {EV_AVISO_PREVIO,          EV_13_PROPORCIONAL,
                                EV_FERIAS_VENCIDAS,       EV_FERIAS_PROPORCIONAIS,
                                EV_TERCO_FERIAS_RESCISAO, EV_MULTA_FGTS};

std::vector<EventoDemo> Eventos() {
    const std::string bases = kBasesRemuneracao;
    return {
        {EV_FERIAS, "FÉRIAS", 'P', 'S', 1,
         R"(
// Os dias de férias gozados no mês, pelo salário do mês.
SE (DIASFERIAS > 0);
  VLRREF = DIASFERIAS;
  VLRCALC = SALCONTR / 30 * DIASFERIAS;)" +
             bases + "FIMSE;\n"},
        {EV_TERCO_FERIAS, "1/3 CONSTITUCIONAL DE FÉRIAS", 'P', 'S', 1, R"(
VALOR F;
F = VALORCAL(50);
SE (F > 0);
  VLRREF = 33.33;
  VLRCALC = F / 3;)" + bases + "FIMSE;\n"},
        {EV_AVISO_PREVIO, "AVISO PRÉVIO INDENIZADO", 'P', 'S', 1, R"(
// Indenizado: 30 dias e mais 3 por ano de serviço; compõe só o FGTS.
SE (AVISOINDEN == "S") E (DIASAVISOINDEN > 0);
  VLRREF = DIASAVISOINDEN;
  VLRCALC = SALCONTR / 30 * DIASAVISOINDEN;
  SE (OPTFGTS == "S"); MONTABASE(VLRCALC, 6); FIMSE;
FIMSE;
)"},
        {EV_13_PROPORCIONAL, "13º SALÁRIO PROPORCIONAL", 'P', 'S', 1, R"(
// Um doze avos por mês do ano trabalhado (o mês da rescisão conta com 15 dias ou mais) de quem
// foi admitido antes do ano.
INTEIRO AVOS;
AVOS = MESPROC - 1;
SE (DIASTRAB >= 15); AVOS = AVOS + 1; FIMSE;
SE (AVOS > 0);
  VLRREF = AVOS;
  VLRCALC = SALCONTR / 12 * AVOS;
  SE (OPTFGTS == "S"); MONTABASE(VLRCALC, 6); FIMSE;
FIMSE;
)"},
        {EV_FERIAS_VENCIDAS, "FÉRIAS VENCIDAS INDENIZADAS", 'P', 'S', 1, R"(
INTEIRO I, DIAS;
PARA I DE 1 ATE FERIASVENC;
  DIAS = DIAS + DIASFVENC[I];
FIMPARA;
SE (DIAS > 0);
  VLRREF = DIAS;
  VLRCALC = SALCONTR / 30 * DIAS;
FIMSE;
)"},
        {EV_FERIAS_PROPORCIONAIS, "FÉRIAS PROPORCIONAIS INDENIZADAS", 'P', 'S', 1, R"(
SE (FERIASPROP > 0);
  VLRREF = FERIASPROP;
  VLRCALC = SALCONTR / 30 * FERIASPROP;
FIMSE;
)"},
        {EV_TERCO_FERIAS_RESCISAO, "1/3 DE FÉRIAS INDENIZADAS", 'P', 'S', 1, R"(
VALOR F;
F = VALORCAL(62) + VALORCAL(63);
SE (F > 0);
  VLRREF = 33.33;
  VLRCALC = F / 3;
FIMSE;
)"},
        {EV_MULTA_FGTS, "MULTA DO FGTS 40% (INFORMATIVO)", 'P', 'N', 2, R"(
// 40% do saldo da conta do FGTS com o depósito do mês.
VALOR B;
SE (OPTFGTS == "S");
  B = VALORBASE(6) * 0.08 + SALDOFGTS;
  VLRREF = 40;
  VLRCALC = B * 0.4;
FIMSE;
)"},
    };
}

// The employees of the demo's kind, lowest codes first (?1 entity, ?2 the competence's first
// day, ?3 the last day of the next month, ?4 admitted before it).
const char kCandidatos[] =
    "SELECT f.I_FUNCIONARIOS, f.DT_ADMISSAO,"
    " IFNULL((SELECT s.SALARIO FROM HIST_SALARIAIS s WHERE s.I_ENTIDADES = f.I_ENTIDADES"
    "  AND s.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND s.DT_ALTERACOES <= ?2 || ' 23:59:59.999'"
    "  ORDER BY s.DT_ALTERACOES DESC LIMIT 1), 0)"
    " FROM FUNCIONARIOS f JOIN HIST_FUNCIONARIOS h ON h.I_ENTIDADES = f.I_ENTIDADES"
    " AND h.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND h.DT_ALTERACOES = (SELECT MAX(x.DT_ALTERACOES)"
    "  FROM HIST_FUNCIONARIOS x WHERE x.I_ENTIDADES = f.I_ENTIDADES"
    "  AND x.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND x.DT_ALTERACOES <= ?3 || ' 23:59:59.999')"
    " WHERE f.I_ENTIDADES = ?1 AND f.TIPO_FUNC = 'F' AND f.DT_ADMISSAO < ?4"
    " AND h.I_VINCULOS = 1 AND h.CATEGORIA = 'M' AND h.OPTANTE_FGTS = 'S'"
    " AND h.PREV_FEDERAL = 'S' AND h.FUNC_PRINC IS NULL"
    " AND NOT EXISTS (SELECT 1 FROM HIST_FUNCIONARIOS p WHERE p.I_ENTIDADES = f.I_ENTIDADES"
    "  AND p.FUNC_PRINC = f.I_FUNCIONARIOS)"
    " AND NOT EXISTS (SELECT 1 FROM FERIAS v WHERE v.I_ENTIDADES = f.I_ENTIDADES"
    "  AND v.I_FUNCIONARIOS = f.I_FUNCIONARIOS)"
    " AND NOT EXISTS (SELECT 1 FROM PERIODOS q WHERE q.I_ENTIDADES = f.I_ENTIDADES"
    "  AND q.I_FUNCIONARIOS = f.I_FUNCIONARIOS)"
    " AND NOT EXISTS (SELECT 1 FROM AFASTAMENTOS a WHERE a.I_ENTIDADES = f.I_ENTIDADES"
    "  AND a.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND a.DT_AFASTAMENTO <= ?3"
    "  AND IFNULL(a.DT_ULTIMO_DIA, '2999-12-31') >= ?2)"
    " AND NOT EXISTS (SELECT 1 FROM VW_RESCISOES r WHERE r.I_ENTIDADES = f.I_ENTIDADES"
    "  AND r.I_FUNCIONARIOS = f.I_FUNCIONARIOS)"
    " AND NOT EXISTS (SELECT 1 FROM FUNCIONARIOS_VINCTEMP t WHERE t.I_ENTIDADES = f.I_ENTIDADES"
    "  AND t.I_FUNCIONARIOS = f.I_FUNCIONARIOS)"
    " ORDER BY f.I_FUNCIONARIOS LIMIT 2";

struct Candidato {
    int codigo = 0, admissao = 0;
    double salario = 0.0;
};

int Data(const unsigned char *t) {
    int a = 0, m = 0, d = 0;
    return t && std::sscanf(reinterpret_cast<const char *>(t), "%d-%d-%d", &a, &m, &d) == 3
               ? a * 10000 + m * 100 + d
               : 0;
}

bool Falha(sqlite3 *db, std::string *erro) {
    *erro = sqlite3_errmsg(db);
    return false;
}

bool GravaEventos(sqlite3 *db, const OpcoesGerador &op, int *qtd, std::string *erro) {
    Insercao evento(db,
                    "INSERT OR IGNORE INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ,"
                    " COMPOE_HMES, CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO)"
                    " VALUES (?, ?, ?, 0, ?, 'N', ?, 0, 0, 'N')");
    for (const EventoDemo &e : Eventos()) {
        std::string nome = e.nome, pd(1, e.tipoPd), liq(1, e.compoeLiq);
        if (!evento.Executa({e.codigo, nome, pd, liq, e.classif}))
            return *erro = evento.erro(), false;
        FormaCompilada f = CompilaFormula(e.formula, TipoFormulaDoItem(ITEM_EVENTO));
        if (!f.ok()) {
            *erro =
                "a fórmula do evento " + std::to_string(e.codigo) + " não compila: " + f.resultado;
            return false;
        }
        if (!GravaFormula(db, ITEM_EVENTO, e.codigo, f, erro)) return false;
        ++*qtd;
    }
    Insercao calc(db,
                  "INSERT OR IGNORE INTO EVENTOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_EVENTOS)"
                  " VALUES (?, ?, ?)");
    for (int e : kEventosCalcFerias)
        if (!calc.Executa({op.entidade, kTipoProcFerias, e})) return *erro = calc.erro(), false;
    Insercao resc(db,
                  "INSERT OR IGNORE INTO EVEN_CALCRES (I_ENTIDADES, I_MOTIVOS_RESC, I_EVENTOS)"
                  " VALUES (?, ?, ?)");
    for (int e : kEventosRescisao)
        if (!resc.Executa({op.entidade, kMotivoDispensaSemJustaCausa, e}))
            return *erro = resc.erro(), false;
    return true;
}

bool LeCandidatos(sqlite3 *db, const OpcoesGerador &op, std::vector<Candidato> *c,
                  std::string *erro) {
    const int cpt = op.competencia / 100 * 100 + 1;
    const std::string ini = TextoData(cpt), fim = TextoData(SomaDias(SomaMeses(cpt, 2), -1));
    const std::string admitidos = TextoData(SomaMeses(cpt, -13));
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, kCandidatos, -1, &st, nullptr) != SQLITE_OK) return Falha(db, erro);
    sqlite3_bind_int(st, 1, op.entidade);
    sqlite3_bind_text(st, 2, ini.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, fim.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, admitidos.c_str(), -1, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        c->push_back({sqlite3_column_int(st, 0), Data(sqlite3_column_text(st, 1)),
                      sqlite3_column_double(st, 2)});
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Falha(db, erro);
    if (c->size() < 2) {
        *erro = "a entidade não tem dois funcionários mensalistas para as férias e a rescisão";
        return false;
    }
    return true;
}

// The last acquisition period the employee completed before the competence, written for him.
bool GravaPeriodo(sqlite3 *db, const OpcoesGerador &op, const Candidato &c, FeriasRescisaoDemo *d,
                  std::string *erro) {
    const int cpt = op.competencia / 100 * 100 + 1;
    int anos = 0;
    while (SomaMeses(c.admissao, 12 * (anos + 1)) <= cpt) ++anos;
    d->periodo = anos;
    d->aquisIni = SomaMeses(c.admissao, 12 * (anos - 1));
    d->aquisFim = SomaDias(SomaMeses(c.admissao, 12 * anos), -1);
    Insercao periodo(db,
                     "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
                     " DT_AQUIS_FIN, NUM_DIAS_DIR) VALUES (?, ?, ?, ?, ?, 30)");
    if (!periodo.Executa(
            {op.entidade, c.codigo, anos, TextoData(d->aquisIni), TextoData(d->aquisFim)}))
        return *erro = periodo.erro(), false;
    return true;
}

// The notice the years of service give and the FGTS balance of the months of service.
void Rescisao(const OpcoesGerador &op, const Candidato &c, FeriasRescisaoDemo *d) {
    const int cpt = op.competencia / 100 * 100 + 1;
    int meses = 0;
    while (SomaMeses(c.admissao, meses + 1) <= cpt) ++meses;
    const int anos = meses / 12;
    d->funcionarioRescisao = c.codigo;
    d->diasAviso = 30 + 3 * anos > 90 ? 90 : 30 + 3 * anos;
    d->saldoFgts = Centavos(c.salario * 0.08 * meses);
}

// The dismissed employee's last completed acquisition period and the one he is acquiring,
// each credited with its 30 days of right and none of them enjoyed: the termination pays the
// first as vested and the second as proportional.
bool GravaPeriodosRescisao(sqlite3 *db, const OpcoesGerador &op, const Candidato &c,
                           std::string *erro) {
    const int cpt = op.competencia / 100 * 100 + 1;
    int anos = 0;
    while (SomaMeses(c.admissao, 12 * (anos + 1)) <= cpt) ++anos;
    Insercao periodo(db,
                     "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
                     " DT_AQUIS_FIN, NUM_DIAS_DIR) VALUES (?, ?, ?, ?, ?, 30)");
    Insercao direito(
        db,
        "INSERT INTO PERIODOS_FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS,"
        " I_PERIODOS_FERIAS, TIPO, DT_PERIODO, NUM_DIAS) VALUES (?, ?, ?, 1, 1, ?, 30)");
    for (int p : {anos, anos + 1}) {
        const int ini = SomaMeses(c.admissao, 12 * (p - 1));
        const int fim = SomaDias(SomaMeses(c.admissao, 12 * p), -1);
        if (!periodo.Executa({op.entidade, c.codigo, p, TextoData(ini), TextoData(fim)}))
            return *erro = periodo.erro(), false;
        if (!direito.Executa({op.entidade, c.codigo, p, TextoData(ini)}))
            return *erro = direito.erro(), false;
    }
    return true;
}

}  // namespace

bool GeraFeriasRescisaoDemonstracao(sqlite3 *db, const OpcoesGerador &op, FeriasRescisaoDemo *d,
                                    std::string *erro) {
    *d = FeriasRescisaoDemo{};
    std::vector<Candidato> c;
    if (!GravaEventos(db, op, &d->eventos, erro) || !LeCandidatos(db, op, &c, erro)) return false;
    d->funcionarioFerias = c[0].codigo;
    if (!GravaPeriodo(db, op, c[0], d, erro)) return false;
    Rescisao(op, c[1], d);
    return GravaPeriodosRescisao(db, op, c[1], erro);
}

bool GeraFeriasRescisaoDemonstracao(const char *arquivo, const OpcoesGerador &op,
                                    FeriasRescisaoDemo *d, std::string *erro) {
    sqlite3 *db = nullptr;
    bool ok =
        sqlite3_open_v2(arquivo, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA foreign_keys = ON; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) *erro = sqlite3_errmsg(db);
    ok = ok && GeraFeriasRescisaoDemonstracao(db, op, d, erro);
    if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        *erro = sqlite3_errmsg(db);
        ok = false;
    }
    sqlite3_close_v2(db);  // a transaction still open is rolled back
    return ok;
}
