// The host's own connections to the database file, apart from the library's session: the
// summaries and payslips it reads back, the rows of a query, the formulas it stores, and the
// checks it makes before a run (the entity exists, no other connection holds the write lock).
// Each waits for a lock held by another connection, and says once that it waits.
#ifndef TRIVENA_HOST_BANCO_HOST_H
#define TRIVENA_HOST_BANCO_HOST_H

#include <string>

struct sqlite3;
struct sqlite3_stmt;

enum ModoConexao {
    CONEXAO_LEITURA,  // read-only; the file is also attached as vizivari, so owner-qualified
                      // names work as in the library's statements
    CONEXAO_ESCRITA,
};

class ConexaoHost {
public:
    ConexaoHost(const std::string &arquivo, ModoConexao modo);
    ~ConexaoHost();
    ConexaoHost(const ConexaoHost &) = delete;
    ConexaoHost &operator=(const ConexaoHost &) = delete;
    bool ok() const { return db_ != nullptr && erro_.empty(); }
    sqlite3 *db() const { return db_; }
    // Why it failed: the open, or the last statement.
    std::string erro() const;

private:
    sqlite3 *db_ = nullptr;
    std::string erro_;
};

// One statement on a connection of its own, prepared when made.
class ConsultaHost {
public:
    ConsultaHost(const std::string &arquivo, const char *sql);
    ~ConsultaHost();
    ConsultaHost(const ConsultaHost &) = delete;
    ConsultaHost &operator=(const ConsultaHost &) = delete;
    bool ok() const { return st_ != nullptr; }
    sqlite3_stmt *st() const { return st_; }
    std::string erro() const;

private:
    ConexaoHost conexao_;
    sqlite3_stmt *st_ = nullptr;
};

// The text of a column of the statement's row; empty for NULL.
std::string TextoColuna(sqlite3_stmt *st, int coluna);

// Whether the entity has its row in ENTIDADES: 1 yes, 0 no, -1 the file cannot be read (the
// library then says why).
int EntidadeExiste(const std::string &arquivo, int entidade);
// False, saying so under the command's name, when the entity does not exist in the file.
bool ConfereEntidade(const char *comando, const std::string &arquivo, int entidade);

// Waits, saying so once, while another connection holds the file's write lock; false (with
// *erro) when it still holds it after the wait. A file that cannot be opened is left to the
// library to report.
bool AguardaBancoLivre(const std::string &arquivo, std::string *erro);

#endif
