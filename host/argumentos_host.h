// What the host's calculation commands share: reading their arguments (numbers, dates,
// competences) and reading the run's results straight from the database file.
#ifndef TRIVENA_HOST_ARGUMENTOS_HOST_H
#define TRIVENA_HOST_ARGUMENTOS_HOST_H

#include <string>

struct sqlite3;
struct sqlite3_stmt;

// A whole int; false for NULL, empty, trailing text or out of range.
bool LeInteiro(const char *texto, int *valor);
bool LeNumeroDecimal(const char *texto, double *valor);
// 'YYYY-MM' into YYYYMM01; 'YYYY-MM-DD' into YYYYMMDD (a calendar date).
bool LeCompetencia(const char *texto, int *data);
bool LeData(const char *texto, int *data);
int UltimoDiaDoMes(int data);
// 'YYYY-MM-DD' of YYYYMMDD.
void FormataDataHost(int data, char (&txt)[11]);

// One statement on the database file, opened read-only for the summary of a run.
class ConsultaHost {
public:
    ConsultaHost(const char *arquivo, const char *sql);
    ~ConsultaHost();
    ConsultaHost(const ConsultaHost &) = delete;
    ConsultaHost &operator=(const ConsultaHost &) = delete;
    bool ok() const { return st_ != nullptr; }
    sqlite3_stmt *st() const { return st_; }
    std::string erro() const;

private:
    sqlite3 *db_ = nullptr;
    sqlite3_stmt *st_ = nullptr;
};

#endif
