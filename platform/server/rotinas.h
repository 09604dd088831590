// The database's side: the server routines (DBF_ functions, DBP_ procedures, FG_ and PG_
// routines, the original dialect's date functions) registered on every connection, and the
// small toolkit they share.
#ifndef TRIVENA_SERVER_ROTINAS_H
#define TRIVENA_SERVER_ROTINAS_H

#include <initializer_list>
#include <string>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

// What the session routines record about the connection.
struct EstadoServidor {
    int entidade = 0;
    int ano = 0;
    int sistema = 0;
    int esperaBloqueioMs = 0;  // busy timeout set by PG_SETOPTION('Blocking', ...)
    std::string usuario;       // current user of the session
};

// Installs every routine on the connection; estado lives as long as the connection.
void RegistraRotinasServidor(sqlite3 *db, EstadoServidor *estado);
// Releases what the routines prepared on the connection; call before closing it.
void LiberaRotinasServidor(sqlite3 *db);

// Raises the application error of a routine: number 19000, the message "RAISERROR executed: "
// followed by the TAB-separated fields object, code and parameters.
void LevantaErroRotina(sqlite3_context *ctx, const char *objeto, int codigo,
                       std::initializer_list<std::string> parametros = {});

// A statement a routine runs on its own connection, prepared once per connection and reset
// when the scope ends.
class ConsultaRotina {
public:
    ConsultaRotina(sqlite3 *db, const char *sql);
    ~ConsultaRotina();
    ConsultaRotina(const ConsultaRotina &) = delete;
    ConsultaRotina &operator=(const ConsultaRotina &) = delete;
    sqlite3_stmt *st() const { return st_; }
    bool ok() const { return st_ != nullptr; }

private:
    sqlite3_stmt *st_ = nullptr;
    bool propria_ = false;
};

// Steps q once and makes its first column the routine's result: NULL when no row came (the
// text semLinha when one is given); the database's error when q could not be prepared or
// failed.
void ResultadoConsulta(sqlite3_context *ctx, const ConsultaRotina &q,
                       const char *semLinha = nullptr);

// Argument readers. A date argument is a 'YYYY-MM-DD' text (a timestamp's date part counts)
// or an integer YYYYMMDD; 0 when NULL or unreadable.
int ArgData(sqlite3_value *v);
std::string ArgTexto(sqlite3_value *v);
// An instant argument as the stored timestamps are written, 'YYYY-MM-DD HH:MM:SS.SSS': a date
// alone (or an integer YYYYMMDD) is its midnight, missing time parts are zero. 0 when the
// argument holds no date.
int ArgInstante(sqlite3_value *v, char (&txt)[24]);
// The prologue of a routine of (entity, employee, instant) over one query: binds the two keys
// as ?1 and ?2 and the instant as ?3. False when there is nothing to look up, with the
// routine's result already set: NULL for a NULL key or an instant that holds no date, the
// error when the query cannot be prepared.
bool VinculaChaveInstante(sqlite3_context *ctx, sqlite3_value **argv, ConsultaRotina &q);
// Binds the (entity, employee) arguments at chaves[0] and chaves[1] as ?1 and ?2 and the day
// (YYYYMMDD) as the 'YYYY-MM-DD' text ?3 of a prepared q.
void VinculaChaveDia(ConsultaRotina &q, sqlite3_value **chaves, int dia);
// The same with the routine's first two arguments, and the day fim as ?4 after the day ini.
void VinculaChavePeriodo(ConsultaRotina &q, sqlite3_value **argv, int ini, int fim);
// Writes YYYYMMDD as 'YYYY-MM-DD' into the result; NULL for 0.
void ResultadoData(sqlite3_context *ctx, int data);
// 'YYYY-MM-DD' of YYYYMMDD (years 0 to 9999).
void TextoData(int data, char (&txt)[11]);

// Registration of each group of routines.
void RegistraFuncoesDialeto(sqlite3 *db);
void RegistraRotinasSessao(sqlite3 *db, EstadoServidor *estado);
void RegistraArredondamento(sqlite3 *db);
void RegistraRotinasHistorico(sqlite3 *db);
void RegistraRotinasHistoricoFuncionario(sqlite3 *db);
void RegistraRotinasAfastamento(sqlite3 *db);
void RegistraDiasAfastamento(sqlite3 *db);
void RegistraRotinasConfigFerias(sqlite3 *db);
void RegistraRotinasPeriodosFerias(sqlite3 *db);
void RegistraRotinasGozoFerias(sqlite3 *db);
void RegistraRotinasDependentes(sqlite3 *db);
void RegistraRotinasRegimeCaixa(sqlite3 *db);
void RegistraRotinasAvos13(sqlite3 *db);
// The averages' values, the eSocial dependants, vouchers and absences.
void RegistraRotinasValoresMedias(sqlite3 *db);
void RegistraRotinasDependentesEsocial(sqlite3 *db);
void RegistraRotinasValesFaltas(sqlite3 *db);
// The per-employee loaders' routines: vacation periods at a termination, the absence
// situation, the dependants' ages.
void RegistraRotinasPeriodosRescisao(sqlite3 *db);
void RegistraSituacaoAfastamento(sqlite3 *db);
void RegistraIdadesDependentes(sqlite3 *db);
// Working days and the holiday calendar.
void RegistraDiasUteis(sqlite3 *db);
// The versions of a salary level's classes and references.
void RegistraClassesNiveis(sqlite3 *db);
// The vacation twelfths a provision has accrued.
void RegistraAvosProvisao(sqlite3 *db);
// The time clock: the forms of time and the hours of an apuration day.
void RegistraConversaoHoras(sqlite3 *db);
void RegistraRotinasPonto(sqlite3 *db);
// What the application's other modules keep: the bases of a person's other employers and the
// hour-compensation bank.
void RegistraBasesOutrasEmpresas(sqlite3 *db);
void RegistraBancoHoras(sqlite3 *db);
// The salary progression along a level's classes and references, and the level's coefficients.
void RegistraProgressaoSalarial(sqlite3 *db);
// The provisions' balances and the latest absence's class.
void RegistraRotinasProvisoes(sqlite3 *db);
// The provisions' movements by provision class, as the formula keywords read them.
void RegistraMovimentosProvisoes(sqlite3 *db);

#endif
