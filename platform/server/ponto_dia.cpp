// A time-clock day read from its tables (DATAS_APURACOES, MARCACOES_HORARIOS, APURACOES_MARC)
// and the arithmetic of spans of seconds the hour routines measure it with.
#include "server/ponto_dia.h"

#include "server/calendario.h"
#include "server/horas_ponto.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <algorithm>

namespace {

const char *const kSqlDia =
    "SELECT IFNULL(I_HORARIOS_PONTO, 0) FROM DATAS_APURACOES"
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_APURACAO = ?3";
const char *const kSqlPrevistos =
    "SELECT HORA_MARCACAO FROM MARCACOES_HORARIOS WHERE I_ENTIDADES = ?1"
    " AND I_HORARIOS_PONTO = ?2 ORDER BY I_SEQUENCIAL";
const char *const kSqlMarcas =
    "SELECT DT_MARCACAO, HORA_APURACAO, IFNULL(CLASSIFICACAO, '1'), IFNULL(I_FUNCOES_RELOG, 0)"
    " FROM APURACOES_MARC WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_APURACAO = ?3"
    " ORDER BY I_SEQUENCIAL";
const char *const kSqlNoturno =
    "SELECT HORA_INI_PER_NOTURNO, HORA_FIN_PER_NOTURNO FROM PARAMETROS_FOLHA LIMIT 1";

bool Falha(sqlite3_context *ctx) {
    sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
    return false;
}

const char *Texto(sqlite3_stmt *st, int coluna) {
    return reinterpret_cast<const char *>(sqlite3_column_text(st, coluna));
}

long DiasDe(int data) {
    return DiasDesdeEpoca(data / 10000, data / 100 % 100, data % 100);
}

// The instant of a mark made on the date text at the time text, from the day's midnight; false
// when either is unreadable.
bool Instante(const char *data, const char *hora, long dia, long *instante) {
    int a, m, d;
    long segundos;
    if (!LeDataTexto(data, &a, &m, &d) || !LeHoraTexto(hora, &segundos)) return false;
    *instante = (DiasDesdeEpoca(a, m, d) - dia) * kSegundosDia + segundos;
    return true;
}

// Steps the statement to its end, handing each row to linha; false when it failed.
template <class F>
bool CadaLinha(sqlite3_context *ctx, sqlite3_stmt *st, F linha) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) linha(st);
    return rc == SQLITE_DONE || Falha(ctx);
}

}  // namespace

Trechos Unidos(Trechos t) {
    std::sort(t.begin(), t.end(), [](const Trecho &a, const Trecho &b) { return a.ini < b.ini; });
    Trechos r;
    for (const Trecho &x : t) {
        if (x.fim <= x.ini) continue;
        if (!r.empty() && x.ini <= r.back().fim)
            r.back().fim = std::max(r.back().fim, x.fim);
        else
            r.push_back(x);
    }
    return r;
}

Trechos Intersecao(const Trechos &a, const Trechos &b) {
    Trechos r;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        long ini = std::max(a[i].ini, b[j].ini), fim = std::min(a[i].fim, b[j].fim);
        if (ini < fim) r.push_back({ini, fim});
        if (a[i].fim < b[j].fim)
            ++i;
        else
            ++j;
    }
    return r;
}

Trechos Diferenca(const Trechos &a, const Trechos &b) {
    Trechos r;
    size_t j = 0;
    for (Trecho x : a) {
        while (j < b.size() && b[j].fim <= x.ini) ++j;
        for (size_t k = j; k < b.size() && b[k].ini < x.fim; ++k) {
            if (b[k].ini > x.ini) r.push_back({x.ini, b[k].ini});
            x.ini = std::max(x.ini, b[k].fim);
        }
        if (x.ini < x.fim) r.push_back(x);
    }
    return r;
}

long Duracao(const Trechos &t) {
    long total = 0;
    for (const Trecho &x : t) total += x.fim - x.ini;
    return total;
}

bool LePrevistos(sqlite3_context *ctx, sqlite3_value *entidade, int horario, Trechos *previstos) {
    previstos->clear();
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kSqlPrevistos);
    if (!q.ok()) return Falha(ctx);
    sqlite3_bind_value(q.st(), 1, entidade);
    sqlite3_bind_int(q.st(), 2, horario);
    // Each mark falls at or after the one before it: an earlier hour is on the next day.
    std::vector<long> marcas;
    bool ok = CadaLinha(ctx, q.st(), [&](sqlite3_stmt *st) {
        long s;
        if (!LeHoraTexto(Texto(st, 0), &s)) return;
        if (!marcas.empty())
            while (s < marcas.back()) s += kSegundosDia;
        marcas.push_back(s);
    });
    for (size_t i = 1; i < marcas.size(); i += 2) previstos->push_back({marcas[i - 1], marcas[i]});
    return ok;
}

bool LeDiaPonto(sqlite3_context *ctx, sqlite3_value *entidade, sqlite3_value *funcionario, int dia,
                DiaPonto *d) {
    *d = DiaPonto();
    char txt[11];
    TextoData(dia, txt);
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    {
        ConsultaRotina q(db, kSqlDia);
        if (!q.ok()) return Falha(ctx);
        sqlite3_bind_value(q.st(), 1, entidade);
        sqlite3_bind_value(q.st(), 2, funcionario);
        sqlite3_bind_text(q.st(), 3, txt, 10, SQLITE_STATIC);
        int rc = sqlite3_step(q.st());
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return Falha(ctx);
        d->temDia = true;
        d->horario = sqlite3_column_int(q.st(), 0);
    }
    if (d->horario && !LePrevistos(ctx, entidade, d->horario, &d->previstos)) return false;
    ConsultaRotina q(db, kSqlMarcas);
    if (!q.ok()) return Falha(ctx);
    sqlite3_bind_value(q.st(), 1, entidade);
    sqlite3_bind_value(q.st(), 2, funcionario);
    sqlite3_bind_text(q.st(), 3, txt, 10, SQLITE_STATIC);
    const long inicioDia = DiasDe(dia);
    bool temEntrada = false;
    ParMarcas par;
    return CadaLinha(ctx, q.st(), [&](sqlite3_stmt *st) {
        long instante;
        if (!Instante(Texto(st, 0), Texto(st, 1), inicioDia, &instante)) return;
        if (!temEntrada) {
            const char *c = Texto(st, 2);
            par.trecho.ini = instante;
            par.classificacao = c && *c ? *c : '1';
            par.funcao = sqlite3_column_int(st, 3);
        } else if (instante > par.trecho.ini) {
            par.trecho.fim = instante;
            d->pares.push_back(par);
        }
        temEntrada = !temEntrada;
    });
}

bool LePeriodoNoturno(sqlite3_context *ctx, PeriodoNoturno *p) {
    *p = PeriodoNoturno();
    ConsultaRotina q(sqlite3_context_db_handle(ctx), kSqlNoturno);
    if (!q.ok()) return Falha(ctx);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return Falha(ctx);
    p->temInicio = LeHoraTexto(Texto(q.st(), 0), &p->inicio);
    p->temFim = LeHoraTexto(Texto(q.st(), 1), &p->fim);
    return true;
}

bool FimNoturnoDoDia(const PeriodoNoturno &p, const Trechos &previstos, long *fim) {
    if (!p.temFim) return false;
    *fim = p.fim;
    if (!p.temInicio) return true;
    long fimNoite = p.fim > p.inicio ? p.fim : p.fim + kSegundosDia;
    if (!previstos.empty() && previstos.front().ini <= p.inicio && previstos.back().fim > fimNoite)
        *fim = previstos.back().fim % kSegundosDia;
    return true;
}

Trechos Noites(const PeriodoNoturno &p, long fim) {
    if (!p.temInicio) return {};
    long duracao = fim > p.inicio ? fim - p.inicio : fim + kSegundosDia - p.inicio;
    Trechos t;
    for (long dia = -1; dia <= 1; ++dia) {
        long ini = dia * kSegundosDia + p.inicio;
        t.push_back({ini, ini + duracao});
    }
    return Unidos(t);
}

Trechos Intervalos(const std::vector<Trecho> &previstos) {
    Trechos t;
    for (size_t i = 1; i < previstos.size(); ++i)
        t.push_back({previstos[i - 1].fim, previstos[i].ini});
    return Unidos(t);
}
