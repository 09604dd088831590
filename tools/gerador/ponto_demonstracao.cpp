// The demonstration's time clock: schedules, tolerance, occurrences and one employee's week of
// marks, and the month's occurrences entered in the monthly payroll.
#include "ponto_demonstracao.h"

#include "apoio_gerador.h"
#include "complementar_demonstracao.h"
#include "folha_demonstracao.h"
#include "formulas_host.h"
#include "gerador.h"

#include <cmath>

#include <sqlite3.h>

#include <vector>

namespace {

using namespace gerador;

// Ids that tie the rows together: Horarios writes the working period with kPeriodoTrabalho, and
// Semana puts the same id, with kTurma, in each apuration day.
constexpr int kTurma = 1, kPeriodoTrabalho = 1;
// 480 / 2 = 240 minutes, which is both 08:00 to 12:00 and 13:00 to 17:00; the marks written in
// Horarios have to keep the two halves equal to this.
constexpr int kMeiaJornadaMinutos = kJornadaPontoDemo / 2;
constexpr int kMinutosHora = 60;
constexpr const char *kHorasDsr = "06:40:00.000";  // a week of 40 hours over 6 days
constexpr int kSegunda = 1;                        // weekdays from Sunday, 0
constexpr int kDiaSegundaSemana = 8;               // the second week starts on or after it

// An occurrence, the payroll event it feeds and whether the event takes days of the journey
// (else hours).
struct OcorrenciaDemo {
    // Key of the OCORRENCIAS_PONTO row and also the id its compiled formula is stored under, so
    // both must use the same code.
    int codigo;
    const char *nome;
    // Two occurrences may share an event: their minutes are then added into one payroll entry.
    int evento;
    // Must be equal in all occurrences of one event, because MinutosPorEvento takes the unit from
    // the first of them it reads.
    bool emDias;
    const char *formula;
};

// HORASFALTA is called with 1, 2 and 3 so that the missing time is split in three parts, late
// start, rest of a partly worked period and period with no marks, and no minute is counted in two
// occurrences.
const std::vector<OcorrenciaDemo> kOcorrencias = {
    {OC_HORAS_EXTRAS, "HORAS EXTRAS", EV_HORAS_EXTRAS_50, false, R"(
// As horas trabalhadas fora da jornada do dia (todas no descanso).
VLROCOR = HORASEXTRA(0);
)"},
    {OC_ATRASOS, "ATRASOS", EV_ATRASOS, false, R"(
// O tempo de cada período da jornada antes da primeira marcação dele.
VLROCOR = HORASFALTA(1);
)"},
    {OC_SAIDAS_ANTECIPADAS, "SAÍDAS ANTECIPADAS E INTERVALOS", EV_ATRASOS, false, R"(
// O resto de um período trabalhado em parte: a saída antes do fim, as pausas dentro dele.
VLROCOR = HORASFALTA(2);
)"},
    {OC_FALTAS, "FALTAS (PERÍODOS NÃO TRABALHADOS)", EV_FALTAS, true, R"(
// Os períodos da jornada sem nenhuma marcação.
VLROCOR = HORASFALTA(3);
)"},
};

// The marks of each day of the week from Monday (empty: none).
const std::vector<std::vector<const char *>> kMarcas = {
    {"07:55", "12:00", "13:00", "17:05"},
    {"08:00", "12:00", "13:00", "19:00"},
    {"08:25", "12:00", "13:00", "17:00"},
    {"08:00", "12:00", "13:00", "15:30"},
    {},
    {"08:00", "12:00"},
    {},
};
// With a week of 7 days the indexes 5 and 6, Saturday and Sunday, get the rest schedule in Semana.
const int kDiasDescanso = 2;  // the last days of the week

// The first employee of the demo's kind (?1 entity, ?2 the month's first day, ?3 its last,
// ?4 the union of the collective agreement).
const char kFuncionarioPonto[] =
    "SELECT MIN(f.I_FUNCIONARIOS) FROM FUNCIONARIOS f JOIN HIST_FUNCIONARIOS h"
    " ON h.I_ENTIDADES = f.I_ENTIDADES AND h.I_FUNCIONARIOS = f.I_FUNCIONARIOS"
    " AND h.DT_ALTERACOES = (SELECT MAX(x.DT_ALTERACOES) FROM HIST_FUNCIONARIOS x"
    "  WHERE x.I_ENTIDADES = f.I_ENTIDADES AND x.I_FUNCIONARIOS = f.I_FUNCIONARIOS"
    "  AND x.DT_ALTERACOES <= ?3 || ' 23:59:59.999')"
    " WHERE f.I_ENTIDADES = ?1 AND f.TIPO_FUNC = 'F' AND f.DT_ADMISSAO < ?2"
    " AND h.I_VINCULOS = 1 AND h.CATEGORIA = 'M' AND h.FUNC_PRINC IS NULL"
    " AND IFNULL(f.I_SINDICATOS, 0) <> ?4"
    " AND NOT EXISTS (SELECT 1 FROM AFASTAMENTOS a WHERE a.I_ENTIDADES = f.I_ENTIDADES"
    "  AND a.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND a.DT_AFASTAMENTO <= ?3"
    "  AND IFNULL(a.DT_ULTIMO_DIA, '2999-12-31') >= ?2)"
    " AND NOT EXISTS (SELECT 1 FROM FERIAS v WHERE v.I_ENTIDADES = f.I_ENTIDADES"
    "  AND v.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND v.DT_GOZO_INI <= ?3 AND v.DT_GOZO_FIN >= ?2)"
    " AND NOT EXISTS (SELECT 1 FROM VW_RESCISOES r WHERE r.I_ENTIDADES = f.I_ENTIDADES"
    "  AND r.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND r.DT_RESCISAO <= ?3)"
    " AND NOT EXISTS (SELECT 1 FROM VARIAVEIS w JOIN OCORRENCIAS_PONTO o"
    "  ON o.I_EVENTOS = w.I_EVENTOS WHERE w.I_ENTIDADES = f.I_ENTIDADES"
    "  AND w.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND w.DT_INICIAL <= ?3 AND w.DT_FINAL >= ?2)";

// The minutes of the employee's occurrences that feed an event, by occurrence (?1 entity, ?2
// employee, ?3 and ?4 the month's first and last day).
const char kMinutosOcorrencias[] =
    "SELECT o.I_OCORRENCIAS_PONTO, o.I_EVENTOS, e.NOME, SUM(a.QTD_HORAS)"
    " FROM OCORRENCIAS_APUR a JOIN OCORRENCIAS_PONTO o"
    " ON o.I_OCORRENCIAS_PONTO = a.I_OCORRENCIAS_PONTO JOIN EVENTOS e ON e.I_EVENTOS = o.I_EVENTOS"
    " WHERE a.I_ENTIDADES = ?1 AND a.I_FUNCIONARIOS = ?2 AND a.DT_APURACAO BETWEEN ?3 AND ?4"
    " GROUP BY o.I_OCORRENCIAS_PONTO ORDER BY o.I_EVENTOS, o.I_OCORRENCIAS_PONTO";

// The competence's first and last day.
int PrimeiroDiaDoMes(int competencia) {
    // Any day of the month gives its first: 20240315 / 100 * 100 + 1 = 20240301.
    return competencia / 100 * 100 + 1;
}
int UltimoDiaDoMes(int competencia) {
    // One day before the first of the next month, so that the length of the month and leap years
    // need no table: 20240301 goes to 20240401 and back to 20240331.
    return SomaDias(SomaMeses(PrimeiroDiaDoMes(competencia), 1), -1);
}

// The Monday of the competence's second week.
int SegundaDaSegundaSemana(int competencia) {
    // Day 0 of DiasDe is a Thursday, weekday 4, hence the + 4 before the remainder. For March 2024
    // the search starts on Friday the 8th (5) and stops on Monday the 11th (1); it takes six steps
    // at most.
    int dia = competencia / 100 * 100 + kDiaSegundaSemana;
    while ((DiasDe(dia) + 4) % 7 != kSegunda) dia = SomaDias(dia, 1);  // 1970-01-01: Thursday
    // The result lies between the 8th and the 14th, so the week ends by the 20th and never leaves
    // the month whose occurrences are summed later.
    return dia;
}

// Writes what the days of Semana refer to. The inserts ignore rows that already exist, so a
// schedule or period already there keeps its own values.
bool Horarios(sqlite3 *db, const OpcoesGerador &op, std::string *erro) {
    Insercao horario(db,
                     "INSERT OR IGNORE INTO HORARIOS_PONTO (I_ENTIDADES, I_HORARIOS_PONTO,"
                     " CLASSIFICACAO, JORNADA_DIARIA, MEIA_JORNADA) VALUES (?, ?, ?, ?, ?)");
    Insercao marca(db,
                   "INSERT OR IGNORE INTO MARCACOES_HORARIOS (I_ENTIDADES, I_HORARIOS_PONTO,"
                   " I_SEQUENCIAL, HORA_MARCACAO) VALUES (?, ?, ?, ?)");
    Insercao periodo(db,
                     "INSERT OR IGNORE INTO PERIODOS_TRAB (I_ENTIDADES, I_PERIODOS_TRAB,"
                     " HORAS_DSR) VALUES (?, ?, ?)");
    const std::string expediente = "N", descanso = "D", dsr = kHorasDsr;
    // The rest schedule has a journey of zero and gets no rows in MARCACOES_HORARIOS: no time of
    // such a day is expected work.
    if (!horario.Executa(
            {op.entidade, HOR_EXPEDIENTE, expediente, kJornadaPontoDemo, kMeiaJornadaMinutos}) ||
        !horario.Executa({op.entidade, HOR_DESCANSO, descanso, 0, 0}))
        return *erro = horario.erro(), false;
    // Sequence 1 to 4 in the order of the clock: in, out, in, out.
    int seq = 0;
    for (const char *h : {"08:00", "12:00", "13:00", "17:00"})
        if (!marca.Executa({op.entidade, HOR_EXPEDIENTE, ++seq, std::string(h) + ":00.000"}))
            return *erro = marca.erro(), false;
    if (!periodo.Executa({op.entidade, kPeriodoTrabalho, dsr}))
        return *erro = periodo.erro(), false;
    // There is no WHERE: each row of the parameters takes the tolerance. An UPDATE creates no row,
    // so the payroll parameters must already be in the table.
    Insercao tolerancia(db, "UPDATE PARAMETROS_FOLHA SET TOLERANCIA_CLT = ?");
    if (!tolerancia.Executa({kToleranciaPontoDemo})) return *erro = tolerancia.erro(), false;
    return true;
}

// For each occurrence writes the row, its entry in the entity's list and the compiled formula,
// stopping at the first failure.
bool Ocorrencias(sqlite3 *db, const OpcoesGerador &op, PontoDemo *d, std::string *erro) {
    Insercao ocorrencia(db,
                        "INSERT OR IGNORE INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO, NOME,"
                        " I_EVENTOS) VALUES (?, ?, ?)");
    Insercao calc(db,
                  "INSERT OR IGNORE INTO OCORRENCIAS_PONTO_CALC (I_ENTIDADES,"
                  " I_OCORRENCIAS_PONTO) VALUES (?, ?)");
    for (const OcorrenciaDemo &o : kOcorrencias) {
        if (!ocorrencia.Executa({o.codigo, std::string(o.nome), o.evento}))
            return *erro = ocorrencia.erro(), false;
        if (!calc.Executa({op.entidade, o.codigo})) return *erro = calc.erro(), false;
        if (!CompilaEGravaFormula(db, ITEM_OCORRENCIA, o.codigo, o.formula, erro)) return false;
        // Counts the occurrences handled, including those whose row was already there and was
        // ignored by the insert.
        ++d->ocorrencias;
    }
    return true;
}

// Puts the lowest matching employee number in d->funcionario, which Semana and the payroll entry
// then use.
bool Funcionario(sqlite3 *db, const OpcoesGerador &op, PontoDemo *d, std::string *erro) {
    const std::string ini = TextoData(PrimeiroDiaDoMes(op.competencia)),
                      fim = TextoData(UltimoDiaDoMes(op.competencia));
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, kFuncionarioPonto, -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_int(st, 1, op.entidade);
        sqlite3_bind_text(st, 2, ini.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, fim.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, kSindicatoReajuste);
        // MIN without GROUP BY returns one row even when no employee matches, so a missing row
        // here means an error of the database and not an empty result.
        ok = sqlite3_step(st) == SQLITE_ROW;
        if (ok) d->funcionario = sqlite3_column_int(st, 0);
    }
    // Read before the finalize, since a later call on the connection may replace the message. The
    // finalize accepts the null statement left by a failed prepare.
    if (!ok) *erro = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    // A NULL minimum is read as 0: this is how the absence of a suitable employee shows, and it
    // needs its own message because SQLite reported no error.
    if (ok && !d->funcionario) {
        *erro = "a entidade não tem um funcionário mensalista para o ponto";
        return false;
    }
    return ok;
}

// The apuration days of the week, each with its schedule and marks.
bool Semana(sqlite3 *db, const OpcoesGerador &op, const PontoDemo &d, std::string *erro) {
    // Plain inserts here, not OR IGNORE: a day or mark that conflicts with an existing key stops
    // the generation instead of mixing two weeks.
    Insercao dia(db,
                 "INSERT INTO DATAS_APURACOES (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO,"
                 " I_TURMAS, I_PERIODOS_TRAB, I_HORARIOS_PONTO) VALUES (?, ?, ?, ?, ?, ?)");
    // Five values fill seven columns: ?3 is both the apuration day and the date of the mark, ?5
    // both the time and its approximation.
    Insercao marca(db,
                   "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO,"
                   " I_SEQUENCIAL, DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES"
                   " (?1, ?2, ?3, ?4, ?3, ?5, ?5)");
    for (int k = 0; k < kDiasPontoDemo; ++k) {
        const std::string data = TextoData(SomaDias(d.inicio, k));
        // k counts from Monday, so 0 to 4 are working days and 5 and 6 are rest.
        const int horario = k >= kDiasPontoDemo - kDiasDescanso ? HOR_DESCANSO : HOR_EXPEDIENTE;
        if (!dia.Executa({op.entidade, d.funcionario, data, kTurma, kPeriodoTrabalho, horario}))
            return *erro = dia.erro(), false;
        // The sequence starts again each day. A day with no marks still has its DATAS_APURACOES
        // row, which is how Friday has a journey with nothing worked in it.
        int seq = 0;
        for (const char *h : kMarcas[k])
            if (!marca.Executa(
                    {op.entidade, d.funcionario, data, ++seq, std::string(h) + ":00.000"}))
                return *erro = marca.erro(), false;
    }
    return true;
}

// Null for a code outside kOcorrencias, which the table may hold from elsewhere; MinutosPorEvento
// then treats the event as one in hours.
const OcorrenciaDemo *Ocorrencia(int codigo) {
    for (const OcorrenciaDemo &o : kOcorrencias)
        if (o.codigo == codigo) return &o;
    return nullptr;
}

// The month's minutes of the occurrences summed by the event they feed, in event order.
bool MinutosPorEvento(sqlite3 *db, const OpcoesGerador &op, const PontoDemo &d,
                      std::vector<LancamentoPontoDemo> *l, std::string *erro) {
    const std::string ini = TextoData(PrimeiroDiaDoMes(op.competencia)),
                      fim = TextoData(UltimoDiaDoMes(op.competencia));
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, kMinutosOcorrencias, -1, &st, nullptr) != SQLITE_OK)
        return *erro = sqlite3_errmsg(db), false;
    sqlite3_bind_int(st, 1, op.entidade);
    sqlite3_bind_int(st, 2, d.funcionario);
    sqlite3_bind_text(st, 3, ini.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, fim.c_str(), -1, SQLITE_TRANSIENT);
    int rc;
    // One row comes per occurrence, not per event; the loop joins the rows of the same event.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const OcorrenciaDemo *o = Ocorrencia(sqlite3_column_int(st, 0));
        const int evento = sqlite3_column_int(st, 1);
        // Comparing with the last entry is enough because the query orders by event. With 25
        // minutes of lateness and 90 of leaving early, both feeding EV_ATRASOS, the second row
        // adds to the first entry: 115 minutes.
        if (l->empty() || l->back().evento != evento) {
            LancamentoPontoDemo n;
            n.evento = evento;
            // The text belongs to the statement and lasts only until the next step; the assignment
            // to std::string copies it.
            n.nome = reinterpret_cast<const char *>(sqlite3_column_text(st, 2));
            n.emDias = o && o->emDias;
            l->push_back(n);
        }
        l->back().minutos += sqlite3_column_int(st, 3);
    }
    // The loop also ends on an error, and *l may then hold only part of the events.
    if (rc != SQLITE_DONE) *erro = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

}  // namespace

// The order of the steps matters. Funcionario discards employees with variables of the
// occurrences' events by joining OCORRENCIAS_PONTO, so Ocorrencias must have filled it; Semana
// needs the schedules and the chosen employee. Opens no transaction: the caller must have one for
// a failure to undo the steps already done.
bool GeraPontoDemonstracao(sqlite3 *db, const OpcoesGerador &op, PontoDemo *d, std::string *erro) {
    *d = PontoDemo{};
    d->inicio = SegundaDaSegundaSemana(op.competencia);
    // The last day is included, hence the - 1: a week from 20240311 ends on 20240317.
    d->fim = SomaDias(d->inicio, kDiasPontoDemo - 1);
    return Horarios(db, op, erro) && Ocorrencias(db, op, d, erro) && Funcionario(db, op, d, erro) &&
           Semana(db, op, *d, erro);
}

bool GeraPontoDemonstracao(const char *arquivo, const OpcoesGerador &op, PontoDemo *d,
                           std::string *erro) {
    // The sqlite3 pointer given by NaTransacao selects the overload above, so this is not a
    // recursion.
    return NaTransacao(arquivo, erro,
                       [&](sqlite3 *db) { return GeraPontoDemonstracao(db, op, d, erro); });
}

// To be called after the apuration has filled OCORRENCIAS_APUR; with no occurrences in the month
// it succeeds, writes nothing and leaves *l empty.
bool LancaPontoNaFolhaDemonstracao(sqlite3 *db, const OpcoesGerador &op, const PontoDemo &d,
                                   std::vector<LancamentoPontoDemo> *l, std::string *erro) {
    l->clear();
    if (!MinutosPorEvento(db, op, d, l, erro)) return false;
    // ?6 is both the initial and the final date, which limits the variable to this month. The
    // insert is plain: it counts on Funcionario having chosen someone with no variable of these
    // events in the month.
    Insercao variavel(db,
                      "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC,"
                      " I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL)"
                      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, ?7)");
    const std::string mes = TextoData(PrimeiroDiaDoMes(op.competencia));
    // By reference, so that the caller gets the values written. 480 minutes of absence give 480 /
    // 480 = 1 day; 115 minutes of lateness give 191.67, rounded to 192, thus 1.92 hours. Rounding
    // the sum of the event, not each occurrence, keeps the error to a single rounding.
    for (LancamentoPontoDemo &e : *l) {
        // days of the journey, or hours to the hundredth as the payslip shows them
        e.valor = e.emDias ? static_cast<double>(e.minutos) / kJornadaPontoDemo
                           : std::round(e.minutos * 100.0 / kMinutosHora) / 100.0;
        if (!variavel.Executa({op.entidade, d.funcionario, e.evento, kTipoProcPontoDemo,
                               kProcPontoDemo, mes, e.valor}))
            return *erro = variavel.erro(), false;
    }
    return true;
}

bool LancaPontoNaFolhaDemonstracao(const char *arquivo, const OpcoesGerador &op, const PontoDemo &d,
                                   std::vector<LancamentoPontoDemo> *l, std::string *erro) {
    // As in the generation, the connection selects the overload above. When an insert fails *l
    // keeps its entries, so the list is meaningful only if the result is true.
    return NaTransacao(arquivo, erro, [&](sqlite3 *db) {
        return LancaPontoNaFolhaDemonstracao(db, op, d, l, erro);
    });
}
