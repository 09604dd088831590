// The time-clock module's hours of an employee's apuration day: overtime (DBF_HORASEXTRA),
// missing hours (DBF_HORASFALTA), hours worked (DBF_HORASTRAB) and worked by clock function
// (DBF_HORASFUNCAO), the journey an absence covers (DBF_HORASAUSENCIA), the daily tolerances
// registered for the day's schedule and the end of the day's night period
// (DBF_HORAFINALPERIODONOTURNO). Every answer is decimal hours but the night's end (a time
// 'HH:MM:SS.000') and the tolerances (minutes).
//
// The day is measured in spans (ponto_dia.h): the marks paired in their order are the worked
// time, the schedule's expected periods the journey.
// - Overtime is worked time outside the journey; missing hours are journey not worked: up to
//   the first worked instant of a period (lateness), the rest of a period worked in part
//   (leaving early, gaps), and the periods not worked at all.
// - par picks one pair: of marks for the worked time and the overtime, of the schedule's
//   periods for the missing hours (1 the first; 0 all).
// - The kind of period (tipo) of worked time and overtime: 0 all, 1 the hours outside the
//   night period, 2 those inside it. Of missing hours: 0 all, 1 lateness, 2 leaving early and
//   gaps, 3 periods not worked.
// - parInt of overtime: 0 all, 1 only what was worked inside the schedule's breaks, 2 only what
//   lies outside them. Missing hours take it and do not use it.
// - With the daily tolerance ('S'), the day's whole overtime (or missing hours) up to the
//   tolerance counts as none: the tolerance is the one registered for the day's schedule, the
//   configured one when the schedule has none. A day total or a registered tolerance given as
//   NULL is worked out here; the caller passes them for the day it is calculating.
#include "server/horas_ponto.h"
#include "server/ponto_dia.h"
#include "server/rotinas.h"

#include <sqlite3.h>

namespace {

// The kinds of period of worked time and overtime.
constexpr int kForaDaNoite = 1, kNaNoite = 2;
// The kinds of missing hours.
constexpr int kAtraso = 1, kSaidaEIntervalos = 2, kPeriodoSemTrabalho = 3;
// The overtime inside and outside the schedule's breaks.
constexpr int kNosIntervalos = 1, kForaDosIntervalos = 2;
// HORASAUSENCIA's kind that matches the absence type's class (any other: the type itself).
constexpr int kPorClassificacao = 1;
constexpr char kClassificacaoTodas = '0';
constexpr double kFolga = 1e-9;  // a total within it of the tolerance is inside it
constexpr double kMinutosHora = 60.0;

const char *const kSqlTolerancias =
    "SELECT H.TOLERANCIA_EXTRA, H.TOLERANCIA_FALTA FROM DATAS_APURACOES D"
    " JOIN HORARIOS_PONTO H ON H.I_ENTIDADES = D.I_ENTIDADES"
    " AND H.I_HORARIOS_PONTO = D.I_HORARIOS_PONTO"
    " WHERE D.I_ENTIDADES = ?1 AND D.I_FUNCIONARIOS = ?2 AND D.DT_APURACAO = ?3";
const char *const kSqlHorarioDoDia =
    "SELECT IFNULL(I_HORARIOS_PONTO, 0) FROM DATAS_APURACOES"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_APURACAO = ?3";
const char *const kSqlAfastado =
    "SELECT COUNT(*) FROM AFASTAMENTOS A JOIN TIPOS_AFAST T ON T.I_TIPOS_AFAST = A.I_TIPOS_AFAST"
    " WHERE A.I_ENTIDADES = ?1 AND A.I_FUNCIONARIOS = ?2"
    " AND ?3 BETWEEN A.DT_AFASTAMENTO AND IFNULL(A.DT_ULTIMO_DIA, ?3)"
    " AND (?5 = 0 OR ?5 = CASE WHEN ?4 = 1 THEN T.CLASSIF ELSE A.I_TIPOS_AFAST END)";

enum Coluna { kColunaExtra = 0, kColunaFalta = 1 };

bool Nulo(sqlite3_value *v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

bool Sim(sqlite3_value *v) {
    const unsigned char *t = sqlite3_value_text(v);
    return t && t[0] == 'S';
}

double Horas(long segundos) {
    return static_cast<double>(segundos) / kSegundosHora;
}

// The worked time of the pairs that pass: pair par only (1 the first) unless it is 0.
template <class Filtro>
Trechos Trabalhado(const DiaPonto &d, int par, Filtro passa) {
    Trechos t;
    for (size_t i = 0; i < d.pares.size(); ++i)
        if ((par == 0 || static_cast<size_t>(par) == i + 1) && passa(d.pares[i]))
            t.push_back(d.pares[i].trecho);
    return Unidos(t);
}
Trechos Trabalhado(const DiaPonto &d, int par) {
    return Trabalhado(d, par, [](const ParMarcas &) { return true; });
}

Trechos DoPeriodo(const Trechos &t, int tipo, const Trechos &noites) {
    if (tipo == kForaDaNoite) return Diferenca(t, noites);
    if (tipo == kNaNoite) return Intersecao(t, noites);
    return t;
}

long Extra(const DiaPonto &d, int tipo, int par, int parInt, const Trechos &noites) {
    Trechos e = Diferenca(Trabalhado(d, par), Unidos(d.previstos));
    if (parInt == kNosIntervalos) e = Intersecao(e, Intervalos(d.previstos));
    if (parInt == kForaDosIntervalos) e = Diferenca(e, Intervalos(d.previstos));
    return Duracao(DoPeriodo(e, tipo, noites));
}

long Falta(const DiaPonto &d, int tipo, int par) {
    Trechos trabalhado = Trabalhado(d, 0);
    long total = 0;
    for (size_t i = 0; i < d.previstos.size(); ++i) {
        if (par != 0 && static_cast<size_t>(par) != i + 1) continue;
        const Trecho &p = d.previstos[i];
        Trechos coberto = Intersecao({p}, trabalhado);
        long duracao = p.fim - p.ini;
        if (coberto.empty()) {
            if (tipo == 0 || tipo == kPeriodoSemTrabalho) total += duracao;
            continue;
        }
        long atraso = coberto.front().ini - p.ini;
        long resto = duracao - Duracao(coberto) - atraso;
        if (tipo == 0 || tipo == kAtraso) total += atraso;
        if (tipo == 0 || tipo == kSaidaEIntervalos) total += resto;
    }
    return total;
}

// Reads the day of the routine's keys (arguments chave and chave + 1) and date (chave + 2).
// False when there is nothing to measure, with the result set: NULL for a NULL key or no
// date, the error when a read failed.
bool Dia(sqlite3_context *ctx, sqlite3_value **argv, int chave, DiaPonto *d, int *data) {
    *data = ArgData(argv[chave + 2]);
    if (Nulo(argv[chave]) || Nulo(argv[chave + 1]) || !*data) {
        sqlite3_result_null(ctx);
        return false;
    }
    return LeDiaPonto(ctx, argv[chave], argv[chave + 1], *data, d);
}

// The registered tolerance of the day's schedule (minutes), -1 when it has none; false when
// the read failed.
bool ToleranciaRegistrada(sqlite3_context *ctx, sqlite3_value **argv, int data, Coluna coluna,
                          double *tolerancia) {
    *tolerancia = -1.0;
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kSqlTolerancias);
    if (!q.ok()) {
        ResultadoConsulta(ctx, q);
        return false;
    }
    char txt[11];
    TextoData(data, txt);
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    sqlite3_bind_text(q.st(), 3, txt, 10, SQLITE_STATIC);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW && sqlite3_column_type(q.st(), coluna) != SQLITE_NULL)
        *tolerancia = sqlite3_column_double(q.st(), coluna);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
    sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
    return false;
}

// The tolerance's arguments, by their positions in the routine's list.
struct ArgsTolerancia {
    int usa, total, registrada, configurada;  // configurada -1: the list does not have it
};

// The hours after the daily tolerance: 0 when it is on and the day's total is within it.
// False when a read failed (the result is set).
bool AplicaTolerancia(sqlite3_context *ctx, int argc, sqlite3_value **argv, int data,
                      const ArgsTolerancia &a, Coluna coluna, long totalDia, double *horas) {
    if (!Sim(argv[a.usa])) return true;
    double total = Nulo(argv[a.total]) ? Horas(totalDia) : sqlite3_value_double(argv[a.total]);
    double tolerancia = -1.0;
    if (!Nulo(argv[a.registrada]))
        tolerancia = sqlite3_value_double(argv[a.registrada]);
    else if (!ToleranciaRegistrada(ctx, argv, data, coluna, &tolerancia))
        return false;
    if (tolerancia < 0.0 && a.configurada >= 0 && a.configurada < argc &&
        !Nulo(argv[a.configurada]))
        tolerancia = sqlite3_value_double(argv[a.configurada]);
    if (tolerancia >= 0.0 && total * kMinutosHora <= tolerancia + kFolga) *horas = 0.0;
    return true;
}

// DBF_HORASEXTRA(entity, employee, day, tipo, par, parInt, night end, tolerance 'S'/'N', day
// total, registered tolerance[, configured tolerance]).
void FnHorasExtra(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    DiaPonto d;
    int data;
    PeriodoNoturno noturno;
    if (!Dia(ctx, argv, 0, &d, &data) || !LePeriodoNoturno(ctx, &noturno)) return;
    long fim = 0;
    const unsigned char *t = sqlite3_value_text(argv[6]);
    if (!t || !LeHoraTexto(reinterpret_cast<const char *>(t), &fim)) noturno.temInicio = false;
    Trechos noites = Noites(noturno, fim);
    double horas = Horas(Extra(d, sqlite3_value_int(argv[3]), sqlite3_value_int(argv[4]),
                               sqlite3_value_int(argv[5]), noites));
    if (!AplicaTolerancia(ctx, argc, argv, data, {7, 8, 9, 10}, kColunaExtra,
                          Extra(d, 0, 0, 0, noites), &horas))
        return;
    sqlite3_result_double(ctx, horas);
}

// DBF_HORASFALTA(entity, employee, day, tipo, par, parInt, tolerance 'S'/'N', day total,
// registered tolerance[, configured tolerance]).
void FnHorasFalta(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    DiaPonto d;
    int data;
    if (!Dia(ctx, argv, 0, &d, &data)) return;
    double horas = Horas(Falta(d, sqlite3_value_int(argv[3]), sqlite3_value_int(argv[4])));
    if (!AplicaTolerancia(ctx, argc, argv, data, {6, 7, 8, 9}, kColunaFalta, Falta(d, 0, 0),
                          &horas))
        return;
    sqlite3_result_double(ctx, horas);
}

// DBF_HORASTRAB(entity, employee, day, tipo, par, night end).
void FnHorasTrab(sqlite3_context *ctx, int, sqlite3_value **argv) {
    DiaPonto d;
    int data;
    PeriodoNoturno noturno;
    if (!Dia(ctx, argv, 0, &d, &data) || !LePeriodoNoturno(ctx, &noturno)) return;
    long fim = 0;
    const unsigned char *t = sqlite3_value_text(argv[5]);
    if (!t || !LeHoraTexto(reinterpret_cast<const char *>(t), &fim)) noturno.temInicio = false;
    Trechos trabalhado = Trabalhado(d, sqlite3_value_int(argv[4]));
    sqlite3_result_double(
        ctx,
        Horas(Duracao(DoPeriodo(trabalhado, sqlite3_value_int(argv[3]), Noites(noturno, fim)))));
}

// DBF_HORASFUNCAO(entity, employee, day, tipo, classification, function, par): the hours of
// the pairs whose entry mark has the classification ('0' any) and the clock function (0 any);
// the night period is the day's own.
void FnHorasFuncao(sqlite3_context *ctx, int, sqlite3_value **argv) {
    DiaPonto d;
    int data;
    PeriodoNoturno noturno;
    if (!Dia(ctx, argv, 0, &d, &data) || !LePeriodoNoturno(ctx, &noturno)) return;
    long fim = 0;
    if (!FimNoturnoDoDia(noturno, d.previstos, &fim)) noturno.temInicio = false;
    const unsigned char *c = sqlite3_value_text(argv[4]);
    char classificacao = c && *c ? static_cast<char>(*c) : kClassificacaoTodas;
    int funcao = sqlite3_value_int(argv[5]);
    Trechos trabalhado = Trabalhado(d, sqlite3_value_int(argv[6]), [&](const ParMarcas &p) {
        return (classificacao == kClassificacaoTodas || p.classificacao == classificacao) &&
               (funcao == 0 || p.funcao == funcao);
    });
    sqlite3_result_double(
        ctx,
        Horas(Duracao(DoPeriodo(trabalhado, sqlite3_value_int(argv[3]), Noites(noturno, fim)))));
}

// DBF_HORASAUSENCIA(kind, entity, employee, day, code, excuse): the day's journey when an
// absence of the code holds on the day (its type's class with kind 1, its type with any other;
// code 0 any); with the excuse 'S' only the journey not worked (the missing hours it excuses).
void FnHorasAusencia(sqlite3_context *ctx, int, sqlite3_value **argv) {
    DiaPonto d;
    int data;
    if (!Dia(ctx, argv, 1, &d, &data)) return;
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kSqlAfastado);
    if (!q.ok()) return ResultadoConsulta(ctx, q);
    char txt[11];
    TextoData(data, txt);
    sqlite3_bind_value(q.st(), 1, argv[1]);
    sqlite3_bind_value(q.st(), 2, argv[2]);
    sqlite3_bind_text(q.st(), 3, txt, 10, SQLITE_STATIC);
    sqlite3_bind_int(q.st(), 4, sqlite3_value_int(argv[0]) == kPorClassificacao ? 1 : 0);
    sqlite3_bind_int(q.st(), 5, sqlite3_value_int(argv[4]));
    if (sqlite3_step(q.st()) != SQLITE_ROW)
        return sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
    if (sqlite3_column_int(q.st(), 0) == 0) return sqlite3_result_double(ctx, 0.0);
    Trechos jornada = Unidos(d.previstos);
    if (Sim(argv[5])) jornada = Diferenca(jornada, Trabalhado(d, 0));
    sqlite3_result_double(ctx, Horas(Duracao(jornada)));
}

// DBF_HORASEXTRA_TOLERANCIA_DIARIA and DBF_HORASFALTA_TOLERANCIA_DIARIA(entity, employee, day,
// pair): the tolerance registered for the day's schedule, in minutes; NULL when it has none
// (the pair, 0 in every call, changes nothing).
void FnTolerancia(sqlite3_context *ctx, int, sqlite3_value **argv) {
    int data = ArgData(argv[2]);
    if (Nulo(argv[0]) || Nulo(argv[1]) || !data) return sqlite3_result_null(ctx);
    auto coluna = static_cast<Coluna>(reinterpret_cast<long>(sqlite3_user_data(ctx)));
    double tolerancia;
    if (!ToleranciaRegistrada(ctx, argv, data, coluna, &tolerancia)) return;
    if (tolerancia < 0.0) return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, tolerancia);
}

// DBF_HORAFINALPERIODONOTURNO(entity, employee, day[, schedule, work period]): the end of the
// day's night period (FimNoturnoDoDia) for the schedule given (the work period changes
// nothing), or the day's own; NULL when the parameters give no end.
void FnHoraFinalNoturno(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    int data = ArgData(argv[2]);
    if (Nulo(argv[0]) || Nulo(argv[1]) || !data) return sqlite3_result_null(ctx);
    int horario = 0;
    if (argc > 3) {
        horario = sqlite3_value_int(argv[3]);
    } else {
        ConsultaRotina q(sqlite3_context_db_handle(ctx), kSqlHorarioDoDia);
        if (!q.ok()) return ResultadoConsulta(ctx, q);
        char txt[11];
        TextoData(data, txt);
        sqlite3_bind_value(q.st(), 1, argv[0]);
        sqlite3_bind_value(q.st(), 2, argv[1]);
        sqlite3_bind_text(q.st(), 3, txt, 10, SQLITE_STATIC);
        int rc = sqlite3_step(q.st());
        if (rc == SQLITE_ROW) horario = sqlite3_column_int(q.st(), 0);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
    }
    PeriodoNoturno noturno;
    Trechos previstos;
    if (!LePeriodoNoturno(ctx, &noturno)) return;
    if (horario && !LePrevistos(ctx, argv[0], horario, &previstos)) return;
    long fim;
    if (!FimNoturnoDoDia(noturno, previstos, &fim)) return sqlite3_result_null(ctx);
    char txt[13];
    TextoHoraDia(fim, txt);
    sqlite3_result_text(ctx, txt, 12, SQLITE_TRANSIENT);
}

}  // namespace

void RegistraRotinasPonto(sqlite3 *db) {
    const int f = SQLITE_UTF8;
    struct Rotina {
        const char *nome;
        int args;
        void (*fn)(sqlite3_context *, int, sqlite3_value **);
        long dado;
    } rotinas[] = {
        {"DBF_HORASEXTRA", 10, FnHorasExtra, 0},
        {"DBF_HORASEXTRA", 11, FnHorasExtra, 0},
        {"DBF_HORASFALTA", 9, FnHorasFalta, 0},
        {"DBF_HORASFALTA", 10, FnHorasFalta, 0},
        {"DBF_HORASTRAB", 6, FnHorasTrab, 0},
        {"DBF_HORASFUNCAO", 7, FnHorasFuncao, 0},
        {"DBF_HORASAUSENCIA", 6, FnHorasAusencia, 0},
        {"DBF_HORASEXTRA_TOLERANCIA_DIARIA", 4, FnTolerancia, kColunaExtra},
        {"DBF_HORASFALTA_TOLERANCIA_DIARIA", 4, FnTolerancia, kColunaFalta},
        {"DBF_HORAFINALPERIODONOTURNO", 3, FnHoraFinalNoturno, 0},
        {"DBF_HORAFINALPERIODONOTURNO", 5, FnHoraFinalNoturno, 0},
    };
    for (const Rotina &r : rotinas)
        sqlite3_create_function(db, r.nome, r.args, f, reinterpret_cast<void *>(r.dado), r.fn,
                                nullptr, nullptr);
}
