// What the generator's parts share: the seeded random numbers, the links of the contracts,
// civil-calendar dates as
// YYYYMMDD and their texts, and prepared inserts with their bound values.
#ifndef TRIVENA_GERADOR_APOIO_GERADOR_H
#define TRIVENA_GERADOR_APOIO_GERADOR_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// In a namespace of their own: the library's date helpers, which share some of these names,
// are linked into the same programs.
namespace gerador {

// splitmix64: the same numbers for the same seed on every platform.
class Aleatorio {
public:
    explicit Aleatorio(unsigned long long semente) : s_(semente) {}
    uint64_t Proximo() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // a .. b, both included
    int Entre(int a, int b) { return b <= a ? a : a + static_cast<int>(Proximo() % (b - a + 1u)); }
    bool Chance(int porMil) { return static_cast<int>(Proximo() % 1000) < porMil; }
    double Fator(double de, double ate) {
        return de + (ate - de) * static_cast<double>(Proximo() >> 11) / 9007199254740992.0;
    }

private:
    uint64_t s_;
};

// The links (I_VINCULOS) of the generated contracts.
enum Vinculo {
    kClt = 1,
    kEstatutario = 2,
    kTemporario = 3,
    kEstagio = 4,
    kAutonomo = 5,
    kPensionista = 6,
    kMagisterio = 7
};

// Dates as YYYYMMDD in the civil calendar.
long DiasDe(int data);
int DataDe(long dias);
int SomaDias(int data, long dias);
int DiasNoMes(int ano, int mes);
// The same day months later (or the month's last day).
int SomaMeses(int data, int meses);
// A day from de to ate, both included.
int DiaEntre(Aleatorio &r, int de, int ate);
// 'YYYY-MM-DD', and the instant 'YYYY-MM-DD HH:MM:SS.SSS' of a day at a time.
std::string TextoData(int data);
std::string Instante(int data, const char *hora = "00:00:00.000");
// An amount rounded to the cent.
double Centavos(double valor);

// Runs grava on the database file arquivo (which must exist) in a transaction of its own,
// foreign keys on, and commits when it answers true. false when the file cannot be opened,
// grava fails (it leaves its reason in *erro) or the commit fails; nothing is then left.
bool NaTransacao(const char *arquivo, std::string *erro,
                 const std::function<bool(sqlite3 *db)> &grava);

// A value bound to an insert; a text points into a string the caller keeps alive for the
// call (a temporary of the same expression will do).
struct Valor {
    enum Tipo { kNulo, kInteiro, kReal, kTexto } tipo;
    long long i = 0;
    double d = 0.0;
    const std::string *t = nullptr;
    Valor(int v) : tipo(kInteiro), i(v) {}
    Valor(double v) : tipo(kReal), d(v) {}
    Valor(const std::string &v) : tipo(kTexto), t(&v) {}
    Valor(std::nullptr_t) : tipo(kNulo) {}
    static Valor Opcional(int v) { return v ? Valor(v) : Valor(nullptr); }
};

// One statement prepared once and run with each set of values.
class Insercao {
public:
    Insercao(sqlite3 *db, const char *sql);
    ~Insercao();
    Insercao(const Insercao &) = delete;
    Insercao &operator=(const Insercao &) = delete;

    bool Executa(std::initializer_list<Valor> valores);
    const std::string &erro() const { return erro_; }

private:
    sqlite3 *db_;
    sqlite3_stmt *st_ = nullptr;
    std::string erro_;
};

}  // namespace gerador

#endif
