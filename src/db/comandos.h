// Statements of the library: fixed texts with :b_ host variables run as one-row selects or
// executes, and built texts run through named cursors. Every negative code is reported
// through MostraErroSql at once (unless the call asks for silence); the result is the
// success test of VerificaSqlOk, and sqlca.sqlcode tells "no row" (100) from a failure.
#ifndef TRIVENA_DB_COMANDOS_H
#define TRIVENA_DB_COMANDOS_H

#include "sqlclient/sqlclient.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// An input value, copied: int, double, text (NULL pointer = SQL NULL), one character.
class Entrada {
public:
    Entrada(int v) : var_{DT_INT, &i_, 0}, i_(v) {}
    Entrada(double v) : var_{DT_DOUBLE, &d_, 0}, d_(v) {}
    Entrada(const char *v) : var_{DT_STRING, const_cast<char *>(v), 0} {}
    Entrada(const std::string &v) : var_{DT_TEXTO, const_cast<std::string *>(&v), 0} {}
    Entrada(char) = delete;  // a flag goes in as Caractere(c), never as its code
    static Entrada Caractere(char c) {
        Entrada e(0);
        e.c_[0] = c;
        e.var_ = VarSql{DT_FIXCHAR, e.c_, 1};
        return e;
    }
    static Entrada Nulo() { return Entrada(static_cast<const char *>(nullptr)); }
    Entrada(const Entrada &o) : var_(o.var_), i_(o.i_), d_(o.d_) {
        c_[0] = o.c_[0];
        Reaponta(o);
    }
    Entrada &operator=(const Entrada &) = delete;
    const VarSql &var() const { return var_; }

private:
    void Reaponta(const Entrada &o) {
        if (o.var_.dado == &o.i_)
            var_.dado = &i_;
        else if (o.var_.dado == &o.d_)
            var_.dado = &d_;
        else if (o.var_.dado == o.c_)
            var_.dado = c_;
    }
    VarSql var_;
    int i_ = 0;
    double d_ = 0.0;
    char c_[2] = {0, 0};
};

// Nullable inputs. The text as an input, or NULL when nulo. The text must outlive the statement's
// call.
inline Entrada TextoOuNulo(const std::string &texto, bool nulo) {
    return nulo ? Entrada::Nulo() : Entrada(texto);
}
// A flag as an input, NULL when it is blank or the zero character.
inline Entrada CaractereOuNulo(char c) {
    return c == ' ' || c == '\0' ? Entrada::Nulo() : Entrada::Caractere(c);
}
// A code as an input, NULL when it is 0 (no code).
inline Entrada CodigoOuNulo(int codigo) {
    return codigo == 0 ? Entrada::Nulo() : Entrada(codigo);
}
// A flag of a host's record as an input; a zero byte (a field the host left zeroed) is the
// column's default.
inline Entrada FlagOuPadrao(char c, char padrao) {
    return Entrada::Caractere(c ? c : padrao);
}
// An output: int, double, text buffer of a capacity (cut with warning 101 when longer),
// whole std::string (never cut), one character.
class Saida {
public:
    Saida(int *p) : var_{DT_INT, p, 0} {}
    Saida(double *p) : var_{DT_DOUBLE, p, 0} {}
    Saida(char *buf, int capacidade) : var_{DT_STRING, buf, capacidade} {}
    template <size_t N>
    Saida(char (&buf)[N]) : var_{DT_STRING, buf, static_cast<int>(N)} {}
    Saida(std::string *p) : var_{DT_TEXTO, p, 0} {}
    static Saida Caractere(char *c) {
        Saida s(static_cast<int *>(nullptr));
        s.var_ = VarSql{DT_FIXCHAR, c, 1};
        return s;
    }
    const VarSql &var() const { return var_; }

private:
    VarSql var_;
};

// How a statement's failure (a negative code) is handled: reported and counted as a failure of
// the run's work (see MarcaFalhaSql); reported only, where the caller goes on by a rule of its
// own (the store of a computed calculation order); or silent, where the failure is a fallback
// of its own (the error report's lookups, the host's number, a savepoint's undo).
enum ModoRelato { kRelataErro = 1, kRelataSemFalhar = 2, kSilencioso = 0 };

// One-row SELECT into the outputs. 1 when VerificaSqlOk.
int SqlSeleciona(const char *sql, std::initializer_list<Entrada> ent,
                 std::initializer_list<Saida> sai, ModoRelato relato = kRelataErro);
// The one number of a one-row SELECT; padrao when it finds no row or fails (reported as
// SqlSeleciona reports it).
double SqlNumero(const char *sql, std::initializer_list<Entrada> ent, double padrao = 0.0);
int SqlInteiro(const char *sql, std::initializer_list<Entrada> ent, int padrao = 0);
// INSERT, UPDATE, DELETE, CALL or any other statement. 1 when VerificaSqlOk (an UPDATE or
// DELETE that touched no row gives 0 with sqlca.sqlcode 100).
int SqlExecuta(const char *sql, std::initializer_list<Entrada> ent = {},
               ModoRelato relato = kRelataErro);
// The same with inputs built at run time, read where they lie during the call.
int SqlExecuta(const char *sql, const std::vector<VarSql> &ent, ModoRelato relato = kRelataErro);

// The failed statements of a part of a run's work: a statement that ends with a negative
// code (a missing table, a damaged database) is never taken for one that found no row. The
// set-up and each employee take a mark before their work and fail when a statement of it
// failed; the loaders keep their defaults for code 100. Marks nest (a nested run inside an
// employee fails that employee as well).
class MarcaFalhaSql {
public:
    MarcaFalhaSql();
    // 1 when a statement reported as kRelataErro failed since the mark.
    bool Falhou() const;
    // The last-error text of the latest failed statement, as its report left it.
    static const std::string &UltimaCausa();

private:
    unsigned long inicio_;
};

// "table_cursor%d%d" of the run mode and the run's open-cursor count, counted up first.
std::string GeraNomeCursor(int modoExec, int *qtdCursores);

// A built statement run through a named cursor: declared and opened on construction,
// fetched row by row, closed, uncounted and dropped on destruction.
class CursorSql {
public:
    // A cursor of a calculation run, named by GeraNomeCursor.
    CursorSql(int modoExec, int *qtdCursores, const std::string &sql,
              std::initializer_list<Entrada> ent = {}, ModoRelato relato = kRelataErro);
    // A cursor with a name of its own and no run (the pass-through statements).
    CursorSql(const char *nome, const std::string &sql, std::initializer_list<Entrada> ent = {},
              ModoRelato relato = kRelataErro);
    ~CursorSql();
    CursorSql(const CursorSql &) = delete;
    CursorSql &operator=(const CursorSql &) = delete;

    bool aberto() const { return aberto_; }
    // FETCH RELATIVE 1 into the outputs: 1 when a row came (VerificaSqlOk).
    int Proxima(std::initializer_list<Saida> sai);
    int Proxima(const std::vector<Saida> &sai);

private:
    void Abre(const std::string &sql, std::initializer_list<Entrada> ent);
    std::string nome_;
    int *qtdCursores_ = nullptr;
    ModoRelato relato_;
    bool declarado_ = false;
    bool aberto_ = false;
};

// A savepoint of the session's transaction around one employee's work: undone unless
// confirmed, so an employee whose work fails leaves nothing of its own behind, whoever owns
// the transaction. Savepoints nest (a nested run inside an employee opens its own).
class PontoSalvamento {
public:
    // Opens the savepoint; a failure is reported and ok() is false.
    PontoSalvamento();
    // Undoes everything since the savepoint unless Confirma succeeded.
    ~PontoSalvamento();
    PontoSalvamento(const PontoSalvamento &) = delete;
    PontoSalvamento &operator=(const PontoSalvamento &) = delete;

    bool ok() const { return aberto_; }
    // Keeps the work in the enclosing transaction; a failure is reported and gives 0 (the
    // work is then undone).
    int Confirma();
    // Undoes the work since the savepoint.
    void Desfaz();

private:
    bool aberto_ = false;
};

#endif
