// The salary progression of an employee along his level's classes and references
// (DBP_PROGRESSAO_SALARIAL, a procedure with a result row, read as a table-valued function:
// SELECT * FROM DBP_PROGRESSAO_SALARIAL(...)), and whether a level's class values are
// coefficients of its value (DBF_GETCOEFICIENTENIVEL).
//
// The progression reads and writes nothing else: the salary-change run that asks for it
// writes the salary history. It takes the employee from the salary history row in force before
// the day of the change to the next class and reference of his level in promotion order
// (ORDEM), in the level's version in force at the end of that day (its HIST_CLAS_NIVEIS rows,
// or the current CLAS_NIVEIS when the version has none).
#include "server/arredondamento.h"
#include "server/rotinas.h"

#include <sqlite3.h>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// ?1 entity, ?2 level.
const char *const kCoeficiente =
    "SELECT IFNULL(COEFICIENTE, 'N') FROM NIVEIS WHERE I_ENTIDADES = ?1 AND I_NIVEIS = ?2";
// ?1 entity, ?2 employee, ?3 the first instant of the day of the change.
const char *const kSalarioAnterior =
    "SELECT IFNULL(I_NIVEIS, 0), IFNULL(I_CLAS_NIVEIS, ''), IFNULL(I_REFERENCIAS, ''), SALARIO"
    " FROM HIST_SALARIAIS WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND DT_ALTERACOES < ?3"
    " ORDER BY DT_ALTERACOES DESC LIMIT 1";
// The level's classes and references in promotion order: of its version in force at ?3, or
// the current ones. ?1 entity, ?2 level.
const char *const kClassesVersao =
    "SELECT I_CLAS_NIVEIS, I_REFERENCIAS, ORDEM, IFNULL(VALOR, 0) FROM HIST_CLAS_NIVEIS"
    " WHERE I_ENTIDADES = ?1 AND I_NIVEIS = ?2 AND DT_ALTERACOES = (SELECT MAX(DT_ALTERACOES)"
    " FROM HIST_NIVEIS WHERE I_ENTIDADES = ?1 AND I_NIVEIS = ?2 AND DT_ALTERACOES <= ?3)"
    " ORDER BY ORDEM, I_CLAS_NIVEIS, I_REFERENCIAS";
const char *const kClassesAtuais =
    "SELECT I_CLAS_NIVEIS, I_REFERENCIAS, ORDEM, IFNULL(VALOR, 0) FROM CLAS_NIVEIS"
    " WHERE I_ENTIDADES = ?1 AND I_NIVEIS = ?2 ORDER BY ORDEM, I_CLAS_NIVEIS, I_REFERENCIAS";
// The level's value in force at ?3. ?1 entity, ?2 level.
const char *const kValorNivel =
    "SELECT VALOR FROM HIST_NIVEIS WHERE I_ENTIDADES = ?1 AND I_NIVEIS = ?2"
    " AND DT_ALTERACOES <= ?3 ORDER BY DT_ALTERACOES DESC LIMIT 1";

// The result row; the input arguments follow as hidden columns.
const char *const kDeclaracao =
    "CREATE TABLE x(I_ENTIDADES INTEGER, I_FUNCIONARIOS INTEGER, NOME TEXT, DT_ADMISSAO TEXT,"
    " DT_BASE TEXT, DT_PROGRESSAO TEXT, DESCRICAO TEXT, I_NIVEIS INTEGER, NOME_NIVEL TEXT,"
    " I_CLAS_NIVEIS TEXT, I_REFERENCIAS TEXT, SALARIO_ANT REAL, SALARIO REAL,"
    " I_NIVEIS_ANT INTEGER, NOME_NIVEL_ANT TEXT, I_CLAS_NIVEIS_ANT TEXT,"
    " I_REFERENCIAS_ANT TEXT, VALOR_CLAS_REF REAL, ENTIDADE HIDDEN, FILTRO HIDDEN, DATA HIDDEN,"
    " MODO HIDDEN, FUNCIONARIO HIDDEN, PESSOA HIDDEN, NOME_FUNCIONARIO HIDDEN, ADMISSAO HIDDEN,"
    " BASE HIDDEN, CARGO HIDDEN, HORAS_MES HIDDEN, GRAVA HIDDEN, POR_CLASSE HIDDEN,"
    " PASSA_CLASSE HIDDEN)";
constexpr int kColunasResultado = 18;
constexpr int kArgumentos = 14;
// The arguments the progression reads, by position.
enum Argumento {
    ARG_ENTIDADE = 0,
    ARG_DATA = 2,
    ARG_FUNCIONARIO = 4,
    ARG_NOME = 6,
    ARG_ADMISSAO = 7,
    ARG_BASE = 8,
    ARG_POR_CLASSE = 12,    // 'S': to the next class; otherwise to the next reference
    ARG_PASSA_CLASSE = 13,  // 'S': to the next class when the class has no further reference
};

// One class and reference of the level.
struct ClasseReferencia {
    std::string classe, referencia;
    int ordem = 0;
    double valor = 0.0;
};

// What the row answers.
struct Linha {
    int entidade = 0, funcionario = 0;
    std::string nome, admissao, base, data, descricao;
    int nivel = 0;  // 0: no progression
    std::string classe, referencia;
    double salarioAnt = 0.0, salario = 0.0;
    int nivelAnt = 0;
    std::string classeAnt, referenciaAnt;
    double valor = 0.0;
};

struct Tabela {
    sqlite3_vtab base;
    sqlite3 *db;
};

struct Cursor {
    sqlite3_vtab_cursor base;
    bool fim;
    Linha linha;
};

std::string Texto(sqlite3_stmt *st, int col) {
    const unsigned char *t = sqlite3_column_text(st, col);
    return t ? reinterpret_cast<const char *>(t) : "";
}

std::string TextoArg(sqlite3_value *v) {
    return v ? ArgTexto(v) : std::string();
}

// The level's classes and references in force at the instant; empty when it has none.
std::vector<ClasseReferencia> Classes(sqlite3 *db, sqlite3_value *entidade, int nivel,
                                      const char *instante) {
    std::vector<ClasseReferencia> linhas;
    for (const char *sql : {kClassesVersao, kClassesAtuais}) {
        ConsultaRotina q(db, sql);
        if (!q.ok()) return {};
        sqlite3_bind_value(q.st(), 1, entidade);
        sqlite3_bind_int(q.st(), 2, nivel);
        if (sql == kClassesVersao) sqlite3_bind_text(q.st(), 3, instante, -1, SQLITE_TRANSIENT);
        while (sqlite3_step(q.st()) == SQLITE_ROW)
            linhas.push_back({Texto(q.st(), 0), Texto(q.st(), 1), sqlite3_column_int(q.st(), 2),
                              sqlite3_column_double(q.st(), 3)});
        if (!linhas.empty()) break;
    }
    return linhas;
}

// The first class and reference of the lowest order above ordem, of the class (mesma) or of
// another class; null when there is none.
const ClasseReferencia *Proxima(const std::vector<ClasseReferencia> &linhas,
                                const std::string &classe, int ordem, bool mesma) {
    for (const ClasseReferencia &l : linhas)  // in promotion order
        if (l.ordem > ordem && (l.classe == classe) == mesma) return &l;
    return nullptr;
}

// The value of a level at the instant; 0 when it has none.
double ValorNivel(sqlite3 *db, sqlite3_value *entidade, int nivel, const char *instante) {
    ConsultaRotina q(db, kValorNivel);
    if (!q.ok()) return 0.0;
    sqlite3_bind_value(q.st(), 1, entidade);
    sqlite3_bind_int(q.st(), 2, nivel);
    sqlite3_bind_text(q.st(), 3, instante, -1, SQLITE_TRANSIENT);
    return sqlite3_step(q.st()) == SQLITE_ROW ? sqlite3_column_double(q.st(), 0) : 0.0;
}

bool Coeficiente(sqlite3 *db, sqlite3_value *entidade, int nivel) {
    ConsultaRotina q(db, kCoeficiente);
    if (!q.ok()) return false;
    sqlite3_bind_value(q.st(), 1, entidade);
    sqlite3_bind_int(q.st(), 2, nivel);
    return sqlite3_step(q.st()) == SQLITE_ROW && Texto(q.st(), 0) == "S";
}

// The progression of the employee on the day of the change; false when the arguments name no
// employee or no valid day (no row).
bool Progride(sqlite3 *db, sqlite3_value *const *args, Linha *l) {
    const int data = args[ARG_DATA] ? ArgData(args[ARG_DATA]) : 0;
    if (!data || !args[ARG_ENTIDADE] || !args[ARG_FUNCIONARIO]) return false;
    char dia[11];
    TextoData(data, dia);
    const std::string inicio = std::string(dia) + " 00:00:00.000";
    const std::string fim = std::string(dia) + " 23:59:59.999";
    l->entidade = sqlite3_value_int(args[ARG_ENTIDADE]);
    l->funcionario = sqlite3_value_int(args[ARG_FUNCIONARIO]);
    l->nome = TextoArg(args[ARG_NOME]);
    l->admissao = TextoArg(args[ARG_ADMISSAO]);
    l->base = TextoArg(args[ARG_BASE]);
    l->data = dia;
    l->descricao = "Sem progressão";
    {
        ConsultaRotina q(db, kSalarioAnterior);
        if (!q.ok()) return false;
        sqlite3_bind_value(q.st(), 1, args[ARG_ENTIDADE]);
        sqlite3_bind_value(q.st(), 2, args[ARG_FUNCIONARIO]);
        sqlite3_bind_text(q.st(), 3, inicio.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(q.st()) != SQLITE_ROW) return true;
        l->nivelAnt = sqlite3_column_int(q.st(), 0);
        l->classeAnt = Texto(q.st(), 1);
        l->referenciaAnt = Texto(q.st(), 2);
        l->salarioAnt = l->salario = sqlite3_column_double(q.st(), 3);
    }
    if (l->nivelAnt <= 0) return true;
    const std::vector<ClasseReferencia> linhas =
        Classes(db, args[ARG_ENTIDADE], l->nivelAnt, fim.c_str());
    const ClasseReferencia *atual = nullptr;
    for (const ClasseReferencia &c : linhas)
        if (c.classe == l->classeAnt && c.referencia == l->referenciaAnt) atual = &c;
    if (!atual) return true;
    const bool porClasse = TextoArg(args[ARG_POR_CLASSE]) == "S";
    const bool passaClasse = TextoArg(args[ARG_PASSA_CLASSE]) == "S";
    const ClasseReferencia *nova = Proxima(linhas, atual->classe, atual->ordem, !porClasse);
    if (!nova && !porClasse && passaClasse)
        nova = Proxima(linhas, atual->classe, atual->ordem, false);
    if (!nova) return true;
    l->nivel = l->nivelAnt;
    l->classe = nova->classe;
    l->referencia = nova->referencia;
    l->valor = nova->valor;
    l->descricao =
        nova->classe != atual->classe ? "Progressão de classe" : "Progressão de referência";
    l->salario = Coeficiente(db, args[ARG_ENTIDADE], l->nivel)
                     ? ArredondaDecimal(
                           ValorNivel(db, args[ARG_ENTIDADE], l->nivel, fim.c_str()) * l->valor, 2)
                     : l->valor;
    return true;
}

int Conecta(sqlite3 *db, void *, int, const char *const *, sqlite3_vtab **vtab, char **) {
    int rc = sqlite3_declare_vtab(db, kDeclaracao);
    if (rc != SQLITE_OK) return rc;
    Tabela *t = new (std::nothrow) Tabela();
    if (!t) return SQLITE_NOMEM;
    t->db = db;
    *vtab = &t->base;
    return SQLITE_OK;
}

int Desconecta(sqlite3_vtab *vtab) {
    delete reinterpret_cast<Tabela *>(vtab);
    return SQLITE_OK;
}

// Every argument given by equality goes to the filter, in the order of the arguments; idxNum
// holds which were given.
int MelhorIndice(sqlite3_vtab *, sqlite3_index_info *info) {
    int restricao[kArgumentos];
    for (int &r : restricao) r = -1;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto &c = info->aConstraint[i];
        const int arg = c.iColumn - kColunasResultado;
        if (arg < 0 || arg >= kArgumentos) continue;
        if (!c.usable) return SQLITE_CONSTRAINT;
        if (c.op == SQLITE_INDEX_CONSTRAINT_EQ) restricao[arg] = i;
    }
    int n = 0, dados = 0;
    for (int arg = 0; arg < kArgumentos; ++arg) {
        if (restricao[arg] < 0) continue;
        info->aConstraintUsage[restricao[arg]].argvIndex = ++n;
        info->aConstraintUsage[restricao[arg]].omit = 1;
        dados |= 1 << arg;
    }
    info->idxNum = dados;
    info->estimatedCost = 1.0;
    info->estimatedRows = 1;
    return SQLITE_OK;
}

int Abre(sqlite3_vtab *, sqlite3_vtab_cursor **cur) {
    Cursor *c = new (std::nothrow) Cursor();
    if (!c) return SQLITE_NOMEM;
    c->fim = true;
    *cur = &c->base;
    return SQLITE_OK;
}

int Fecha(sqlite3_vtab_cursor *cur) {
    delete reinterpret_cast<Cursor *>(cur);
    return SQLITE_OK;
}

int Filtra(sqlite3_vtab_cursor *cur, int dados, const char *, int argc, sqlite3_value **argv) {
    Cursor *c = reinterpret_cast<Cursor *>(cur);
    sqlite3_value *args[kArgumentos] = {};
    for (int arg = 0, i = 0; arg < kArgumentos && i < argc; ++arg)
        if (dados & (1 << arg)) args[arg] = argv[i++];
    for (sqlite3_value *&v : args)
        if (v && sqlite3_value_type(v) == SQLITE_NULL) v = nullptr;
    c->linha = Linha{};
    c->fim = !Progride(reinterpret_cast<Tabela *>(cur->pVtab)->db, args, &c->linha);
    return SQLITE_OK;
}

int Proximo(sqlite3_vtab_cursor *cur) {
    reinterpret_cast<Cursor *>(cur)->fim = true;
    return SQLITE_OK;
}

int Fim(sqlite3_vtab_cursor *cur) {
    return reinterpret_cast<Cursor *>(cur)->fim;
}

void ResultadoTexto(sqlite3_context *ctx, const std::string &t) {
    sqlite3_result_text(ctx, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

int Coluna(sqlite3_vtab_cursor *cur, sqlite3_context *ctx, int col) {
    const Linha &l = reinterpret_cast<Cursor *>(cur)->linha;
    switch (col) {
        case 0: sqlite3_result_int(ctx, l.entidade); break;
        case 1: sqlite3_result_int(ctx, l.funcionario); break;
        case 2: ResultadoTexto(ctx, l.nome); break;
        case 3: ResultadoTexto(ctx, l.admissao); break;
        case 4: ResultadoTexto(ctx, l.base); break;
        case 5: ResultadoTexto(ctx, l.data); break;
        case 6: ResultadoTexto(ctx, l.descricao); break;
        case 7: sqlite3_result_int(ctx, l.nivel); break;
        case 9: ResultadoTexto(ctx, l.classe); break;
        case 10: ResultadoTexto(ctx, l.referencia); break;
        case 11: sqlite3_result_double(ctx, l.salarioAnt); break;
        case 12: sqlite3_result_double(ctx, l.salario); break;
        case 13: sqlite3_result_int(ctx, l.nivelAnt); break;
        case 15: ResultadoTexto(ctx, l.classeAnt); break;
        case 16: ResultadoTexto(ctx, l.referenciaAnt); break;
        case 17: sqlite3_result_double(ctx, l.valor); break;
        case 8:
        case 14: ResultadoTexto(ctx, std::string()); break;  // the levels have no names
        default: sqlite3_result_null(ctx); break;            // the arguments
    }
    return SQLITE_OK;
}

int IdLinha(sqlite3_vtab_cursor *, sqlite3_int64 *id) {
    *id = 1;
    return SQLITE_OK;
}

sqlite3_module ModuloProgressao() {
    sqlite3_module m;
    std::memset(&m, 0, sizeof m);
    m.xConnect = Conecta;  // no xCreate: a table-valued function only
    m.xBestIndex = MelhorIndice;
    m.xDisconnect = Desconecta;
    m.xOpen = Abre;
    m.xClose = Fecha;
    m.xFilter = Filtra;
    m.xNext = Proximo;
    m.xEof = Fim;
    m.xColumn = Coluna;
    m.xRowid = IdLinha;
    return m;
}

// DBF_GETCOEFICIENTENIVEL(entity, level, instant): 'S' when the level's class values are
// coefficients of its value, else 'N' (also for a level that does not exist). The flag is the
// level's own; the instant is accepted, the answer does not depend on it.
void FnCoeficiente(sqlite3_context *ctx, int, sqlite3_value **argv) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    ConsultaRotina q(db, kCoeficiente);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    sqlite3_bind_value(q.st(), 1, argv[0]);
    sqlite3_bind_value(q.st(), 2, argv[1]);
    const int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(q.st(), 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_text(ctx, "N", 1, SQLITE_STATIC);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
}

}  // namespace

void RegistraProgressaoSalarial(sqlite3 *db) {
    static const sqlite3_module kModulo = ModuloProgressao();
    sqlite3_create_module_v2(db, "DBP_PROGRESSAO_SALARIAL", &kModulo, nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETCOEFICIENTENIVEL", 3, SQLITE_UTF8, nullptr, FnCoeficiente,
                            nullptr, nullptr);
}
