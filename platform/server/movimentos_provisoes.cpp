// The provisions module's movements by provision class, as the formula keywords read them:
// DBF_GETVALORMENSALMOV13 (the 13th salary's accruals, adjustments, settlements and yearly
// difference), DBF_GETVALORBAIXALMOV13 (its write-offs, payments and opening balance) and
// DBF_GETVALORMENSALMOVPERFERIAS (the vacation provision's movements of every kind).
//
// Each takes (kind, class or event, entity, employee, end date, start date, exercise or
// period, kind of event, process type, processing). Kind 2 names an event whose
// CLASSIF_PROVISAO gives the class (0.0 for an event unknown to EVENTOS); any other kind names
// the class itself. The class says which part (the salary, the averages, the one-third bonus,
// every part of the provision together, or its charges) and which kinds of movement
// (TIPO_PROVISAO) are summed: a negative adjustment or settlement (3, 6), stored positive, is
// subtracted, the yearly difference (8, 9) is summed as stored. The amounts are the employee's
// rows of the kind whose competence lies between the start and the end date (both included);
// the exercise narrows the 13th salary to the competences of its year and the period the
// vacation to one acquisition period; a NULL exercise or period, process type or processing
// narrows nothing. The kind of event is taken and has no bearing: the provisions tables keep
// none. A class of no movement the provisions write gives 0.0; a NULL key or a date that is
// none gives NULL.
#include "server/rotinas.h"

#include <sqlite3.h>

#include <iterator>

namespace {

enum { TIPO_CALCULO_FERIAS = 1, TIPO_CALCULO_13 = 2 };

// What a class sums: the parts (SUBTIPO_CALCULO from parteIni to parteFim) of the values, or
// with encargos the charges of every base; the kinds of movement added (soma1, soma2) and
// subtracted (subtrai), 0 for none.
struct ClasseProvisao {
    int classif;
    int parteIni, parteFim;
    bool encargos;
    int soma1, soma2, subtrai;
};

// The parts of the values (SUBTIPO_CALCULO) and the kinds of movement (TIPO_PROVISAO).
enum {
    SUB_FER_SALARIO = 1,
    SUB_FER_MEDIAS = 2,
    SUB_FER_TERCO = 3,
    SUB_13_SALARIO = 4,
    SUB_13_MEDIAS = 5,
};
enum {
    MOV_MENSAL = 1,
    MOV_AJUSTE_POS = 2,
    MOV_AJUSTE_NEG = 3,
    MOV_BAIXA = 4,
    MOV_QUITACAO_POS = 5,
    MOV_QUITACAO_NEG = 6,
    MOV_DIF13_POS = 8,
    MOV_DIF13_NEG = 9,
    MOV_PAGTO_FERIAS = 100,
    MOV_PAGTO_13 = 101,
    MOV_PAGTO_13_ADIANT = 102,
    MOV_PAGTO_FERIAS_103 = 103,
    MOV_PAGTO_FERIAS_104 = 104,
    MOV_SALDO_INICIAL_13 = 105,
};

#define T9_SALARIO_13(c, s1, s2, sub) \
    { c, SUB_13_SALARIO, SUB_13_SALARIO, false, s1, s2, sub }
#define T9_MEDIAS_13(c, s1, s2, sub) \
    { c, SUB_13_MEDIAS, SUB_13_MEDIAS, false, s1, s2, sub }
#define T9_ENCARGOS(c, s1, s2, sub) \
    { c, 0, 0, true, s1, s2, sub }
// The salary, the averages and the charges of the 13th salary by a kind of movement.
#define T9_TRES_13(c, s1, s2, sub) \
    T9_SALARIO_13(c, s1, s2, sub), T9_MEDIAS_13(c + 1, s1, s2, sub), T9_ENCARGOS(c + 2, s1, s2, sub)

const ClasseProvisao kClassesMensal13[] = {
    T9_TRES_13(1, MOV_MENSAL, 0, 0),
    T9_TRES_13(4, MOV_AJUSTE_POS, 0, MOV_AJUSTE_NEG),
    T9_TRES_13(7, MOV_QUITACAO_POS, 0, MOV_QUITACAO_NEG),
    T9_SALARIO_13(41, MOV_DIF13_POS, MOV_DIF13_NEG, 0),
    T9_MEDIAS_13(42, MOV_DIF13_POS, MOV_DIF13_NEG, 0),
    T9_ENCARGOS(52, MOV_DIF13_POS, MOV_DIF13_NEG, 0),
};

const ClasseProvisao kClassesBaixa13[] = {
    T9_TRES_13(25, MOV_BAIXA, 0, 0),
    {28, SUB_13_SALARIO, SUB_13_MEDIAS, false, MOV_PAGTO_13, 0, 0},
    {42, SUB_13_SALARIO, SUB_13_MEDIAS, false, MOV_PAGTO_13_ADIANT, 0, 0},
    {49, SUB_13_SALARIO, SUB_13_MEDIAS, false, MOV_SALDO_INICIAL_13, 0, 0},
};

// The salary, the averages, the one-third bonus, the three parts together and the charges of
// vacation by a kind of movement.
#define T9_CINCO_FERIAS(c, s1, sub)                                 \
    {c, SUB_FER_SALARIO, SUB_FER_SALARIO, false, s1, 0, sub},       \
        {c + 1, SUB_FER_MEDIAS, SUB_FER_MEDIAS, false, s1, 0, sub}, \
        {c + 2, SUB_FER_TERCO, SUB_FER_TERCO, false, s1, 0, sub},   \
        {c + 3, SUB_FER_SALARIO, SUB_FER_TERCO, false, s1, 0, sub}, T9_ENCARGOS(c + 4, s1, 0, sub)

const ClasseProvisao kClassesFerias[] = {
    T9_CINCO_FERIAS(10, MOV_MENSAL, 0),
    T9_CINCO_FERIAS(15, MOV_AJUSTE_POS, MOV_AJUSTE_NEG),
    T9_CINCO_FERIAS(20, MOV_QUITACAO_POS, MOV_QUITACAO_NEG),
    T9_CINCO_FERIAS(29, MOV_BAIXA, 0),
    {34, SUB_FER_SALARIO, SUB_FER_TERCO, false, MOV_PAGTO_FERIAS, 0, 0},
    {35, SUB_FER_SALARIO, SUB_FER_TERCO, false, MOV_PAGTO_FERIAS_103, 0, 0},
    {36, SUB_FER_SALARIO, SUB_FER_TERCO, false, MOV_PAGTO_FERIAS_104, 0, 0},
};

#undef T9_CINCO_FERIAS
#undef T9_TRES_13
#undef T9_ENCARGOS
#undef T9_MEDIAS_13
#undef T9_SALARIO_13

// ?1 entity, ?2 employee, ?3 kind, ?4 and ?5 the parts, ?6 and ?7 the kinds added, ?8 the kind
// subtracted, ?9 first and ?10 last competence, ?11 exercise or period (NULL: any), ?12
// process type and ?13 processing (NULL: any).
#define T9_MOVIMENTOS(tabela, valor, parte, filtro)                              \
    "SELECT IFNULL(SUM(CASE WHEN TIPO_PROVISAO = ?8 THEN -" valor " ELSE " valor \
    " END), 0)"                                                                  \
    " FROM " tabela                                                              \
    " WHERE I_ENTIDADES = ?1 AND I_FUNCIONARIOS = ?2 AND TIPO_CALCULO = ?3"      \
    " AND " parte                                                                \
    " AND TIPO_PROVISAO IN (?6, ?7, ?8) AND I_COMPETENCIAS >= ?9"                \
    " AND I_COMPETENCIAS <= ?10 AND (?11 IS NULL OR " filtro                     \
    ")"                                                                          \
    " AND (?12 IS NULL OR I_TIPOS_PROC = ?12) AND (?13 IS NULL OR I_PROCESSAMENTOS = ?13)"
#define T9_PARTES "SUBTIPO_CALCULO BETWEEN ?4 AND ?5"
#define T9_BASES "TIPO_BASE > 0"
#define T9_EXERCICIO "CAST(substr(I_COMPETENCIAS, 1, 4) AS INTEGER) = ?11"
#define T9_PERIODO "I_PERIODOS = ?11"
const char *const kValores13 =
    T9_MOVIMENTOS("PROVISOES_VALORES", "VLR_PROVISAO", T9_PARTES, T9_EXERCICIO);
const char *const kEncargos13 =
    T9_MOVIMENTOS("PROVISOES_ENCARGOS", "VLR_ENCARGO", T9_BASES, T9_EXERCICIO);
const char *const kValoresFerias =
    T9_MOVIMENTOS("PROVISOES_VALORES", "VLR_PROVISAO", T9_PARTES, T9_PERIODO);
const char *const kEncargosFerias =
    T9_MOVIMENTOS("PROVISOES_ENCARGOS", "VLR_ENCARGO", T9_BASES, T9_PERIODO);
#undef T9_PERIODO
#undef T9_EXERCICIO
#undef T9_BASES
#undef T9_PARTES
#undef T9_MOVIMENTOS

const char *const kClassifEvento = "SELECT CLASSIF_PROVISAO FROM EVENTOS WHERE I_EVENTOS = ?1";

constexpr int kTipoEvento = 2;  // the second argument is an event

bool Nulo(sqlite3_value *v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

// The class the call asks for; false when an event's could not be read (*erro set on a
// failed read, not on a missing event).
bool ClasseDaChamada(sqlite3 *db, sqlite3_value **argv, int *classif, bool *erro) {
    *erro = false;
    if (sqlite3_value_int(argv[0]) != kTipoEvento) {
        *classif = sqlite3_value_int(argv[1]);
        return true;
    }
    ConsultaRotina q(db, kClassifEvento);
    if (!q.ok()) return !(*erro = true);
    sqlite3_bind_value(q.st(), 1, argv[1]);
    int rc = sqlite3_step(q.st());
    if (rc == SQLITE_ROW) {
        *classif = sqlite3_column_int(q.st(), 0);
        return true;
    }
    *erro = rc != SQLITE_DONE;
    return false;
}

template <size_t N>
const ClasseProvisao *Procura(const ClasseProvisao (&classes)[N], int classif) {
    for (const ClasseProvisao &c : classes)
        if (c.classif == classif) return &c;
    return nullptr;
}

void VinculaData(sqlite3_stmt *st, int indice, int data) {
    char txt[11];
    TextoData(data, txt);
    sqlite3_bind_text(st, indice, txt, 10, SQLITE_TRANSIENT);
}

// Sums the class's movements of the kind: sqlValores and sqlEncargos its two statements.
template <size_t N>
void Movimentos(sqlite3_context *ctx, sqlite3_value **argv, int tipoCalculo,
                const ClasseProvisao (&classes)[N], const char *sqlValores,
                const char *sqlEncargos) {
    const int fim = ArgData(argv[4]), inicio = ArgData(argv[5]);
    if (Nulo(argv[1]) || Nulo(argv[2]) || Nulo(argv[3]) || !fim || !inicio) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    int classif = 0;
    bool erro = false;
    const ClasseProvisao *c =
        ClasseDaChamada(db, argv, &classif, &erro) ? Procura(classes, classif) : nullptr;
    if (erro) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    if (!c || fim < inicio) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    ConsultaRotina q(db, c->encargos ? sqlEncargos : sqlValores);
    if (!q.ok()) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    sqlite3_stmt *st = q.st();
    sqlite3_bind_value(st, 1, argv[2]);
    sqlite3_bind_value(st, 2, argv[3]);
    sqlite3_bind_int(st, 3, tipoCalculo);
    sqlite3_bind_int(st, 4, c->parteIni);
    sqlite3_bind_int(st, 5, c->parteFim);
    sqlite3_bind_int(st, 6, c->soma1);
    sqlite3_bind_int(st, 7, c->soma2);
    sqlite3_bind_int(st, 8, c->subtrai);
    VinculaData(st, 9, inicio);
    VinculaData(st, 10, fim);
    sqlite3_bind_value(st, 11, argv[6]);
    sqlite3_bind_value(st, 12, argv[8]);
    sqlite3_bind_value(st, 13, argv[9]);
    if (sqlite3_step(st) == SQLITE_ROW)
        sqlite3_result_double(ctx, sqlite3_column_double(st, 0));
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
}

void FnMensalMov13(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Movimentos(ctx, argv, TIPO_CALCULO_13, kClassesMensal13, kValores13, kEncargos13);
}

void FnBaixaMov13(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Movimentos(ctx, argv, TIPO_CALCULO_13, kClassesBaixa13, kValores13, kEncargos13);
}

void FnMensalMovFerias(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Movimentos(ctx, argv, TIPO_CALCULO_FERIAS, kClassesFerias, kValoresFerias, kEncargosFerias);
}

}  // namespace

void RegistraMovimentosProvisoes(sqlite3 *db) {
    sqlite3_create_function(db, "DBF_GETVALORMENSALMOV13", 10, SQLITE_UTF8, nullptr, FnMensalMov13,
                            nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETVALORBAIXALMOV13", 10, SQLITE_UTF8, nullptr, FnBaixaMov13,
                            nullptr, nullptr);
    sqlite3_create_function(db, "DBF_GETVALORMENSALMOVPERFERIAS", 10, SQLITE_UTF8, nullptr,
                            FnMensalMovFerias, nullptr, nullptr);
}
