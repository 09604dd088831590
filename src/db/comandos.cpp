// Statement helpers over the client layer, with the success test and the error report.
#include "db/comandos.h"

#include "common/estado_processo.h"
#include "db/erro_sql.h"
#include "db/sessao.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

template <class T>
std::vector<VarSql> Vars(std::initializer_list<T> lista) {
    std::vector<VarSql> v;
    v.reserve(lista.size());
    for (const T &x : lista) v.push_back(x.var());
    return v;
}

// Failed statements counted since the process began, and the text of the latest one.
unsigned long gFalhasSql = 0;
std::string gCausaFalhaSql;

int Conclui(int codigo, ModoRelato relato) {
    if (codigo < 0 && relato != kSilencioso) {
        MostraErroSql();
        if (relato == kRelataErro) {
            ++gFalhasSql;
            gCausaFalhaSql = gMsgUltErro;
        }
    }
    return VerificaSqlOk(sqlca.sqlcode);
}

}  // namespace

MarcaFalhaSql::MarcaFalhaSql() : inicio_(gFalhasSql) {}

bool MarcaFalhaSql::Falhou() const {
    return gFalhasSql != inicio_;
}

const std::string &MarcaFalhaSql::UltimaCausa() {
    return gCausaFalhaSql;
}

int SqlSeleciona(const char *sql, std::initializer_list<Entrada> ent,
                 std::initializer_list<Saida> sai, ModoRelato relato) {
    VarSql vent[16], vsai[96];
    if (ent.size() > 16 || sai.size() > 96) {
        auto e = Vars(ent);
        auto s = Vars(sai);
        return Conclui(db_select_into(&sqlca, sql, e.data(), static_cast<int>(e.size()), s.data(),
                                      static_cast<int>(s.size())),
                       relato);
    }
    int ne = 0, ns = 0;
    for (const Entrada &x : ent) vent[ne++] = x.var();
    for (const Saida &x : sai) vsai[ns++] = x.var();
    return Conclui(db_select_into(&sqlca, sql, vent, ne, vsai, ns), relato);
}

double SqlNumero(const char *sql, std::initializer_list<Entrada> ent, double padrao) {
    double v = 0.0;
    return SqlSeleciona(sql, ent, {&v}) ? v : padrao;
}

int SqlInteiro(const char *sql, std::initializer_list<Entrada> ent, int padrao) {
    int v = 0;
    return SqlSeleciona(sql, ent, {&v}) ? v : padrao;
}

int SqlExecuta(const char *sql, std::initializer_list<Entrada> ent, ModoRelato relato) {
    VarSql vent[64];
    if (ent.size() > 64) {
        auto e = Vars(ent);
        return Conclui(db_execute(&sqlca, sql, e.data(), static_cast<int>(e.size())), relato);
    }
    int ne = 0;
    for (const Entrada &x : ent) vent[ne++] = x.var();
    // A statement without inputs passes no array (the places above are left unset).
    return Conclui(db_execute(&sqlca, sql, ne ? vent : nullptr, ne), relato);
}

int SqlExecuta(const char *sql, const std::vector<VarSql> &ent, ModoRelato relato) {
    return Conclui(db_execute(&sqlca, sql, ent.data(), static_cast<int>(ent.size())), relato);
}

std::string GeraNomeCursor(int modoExec, int *qtdCursores) {
    ++*qtdCursores;
    static constexpr char kPrefixo[] = "table_cursor";
    char nome[sizeof kPrefixo + 24];
    std::memcpy(nome, kPrefixo, sizeof kPrefixo - 1);
    char *fim = nome + sizeof nome;
    char *p = std::to_chars(nome + sizeof kPrefixo - 1, fim, modoExec).ptr;
    p = std::to_chars(p, fim, *qtdCursores).ptr;
    return std::string(nome, p);
}

CursorSql::CursorSql(int modoExec, int *qtdCursores, const std::string &sql,
                     std::initializer_list<Entrada> ent, ModoRelato relato)
    : nome_(GeraNomeCursor(modoExec, qtdCursores)), qtdCursores_(qtdCursores), relato_(relato) {
    Abre(sql, ent);
}

CursorSql::CursorSql(const char *nome, const std::string &sql, std::initializer_list<Entrada> ent,
                     ModoRelato relato)
    : nome_(nome), relato_(relato) {
    Abre(sql, ent);
}

void CursorSql::Abre(const std::string &sql, std::initializer_list<Entrada> ent) {
    int codigo = db_declare(&sqlca, nome_.c_str(), sql.c_str());
    if (codigo < 0) {
        Conclui(codigo, relato_);
        return;
    }
    declarado_ = true;
    auto e = Vars(ent);
    codigo = db_open(&sqlca, nome_.c_str(), e.data(), static_cast<int>(e.size()));
    if (codigo < 0) {
        Conclui(codigo, relato_);
        return;
    }
    aberto_ = true;
}

int CursorSql::Proxima(std::initializer_list<Saida> sai) {
    if (!aberto_) return 0;
    VarSql vsai[96];
    int ns = 0;
    if (sai.size() > 96) {
        auto s = Vars(sai);
        return Conclui(db_fetch(&sqlca, nome_.c_str(), s.data(), static_cast<int>(s.size())),
                       relato_);
    }
    for (const Saida &x : sai) vsai[ns++] = x.var();
    return Conclui(db_fetch(&sqlca, nome_.c_str(), vsai, ns), relato_);
}

int CursorSql::Proxima(const std::vector<Saida> &sai) {
    if (!aberto_) return 0;
    std::vector<VarSql> vsai;
    vsai.reserve(sai.size());
    for (const Saida &x : sai) vsai.push_back(x.var());
    return Conclui(db_fetch(&sqlca, nome_.c_str(), vsai.data(), static_cast<int>(vsai.size())),
                   relato_);
}

CursorSql::~CursorSql() {
    // Closing and dropping keep the code of the scan's last call, which callers may test.
    SQLCA salvo = sqlca;
    if (aberto_) db_close(&sqlca, nome_.c_str());
    if (qtdCursores_ && *qtdCursores_ > 0) --*qtdCursores_;
    if (declarado_) db_drop(&sqlca, nome_.c_str());
    sqlca = salvo;
}

// The savepoint of one employee's work.
PontoSalvamento::PontoSalvamento() {
    aberto_ = SqlExecuta("SAVEPOINT funcionario") == 1;
}

PontoSalvamento::~PontoSalvamento() {
    Desfaz();
}

int PontoSalvamento::Confirma() {
    if (!aberto_) return 0;
    if (SqlExecuta("RELEASE funcionario") == 1) {
        aberto_ = false;
        return 1;
    }
    Desfaz();
    return 0;
}

void PontoSalvamento::Desfaz() {
    if (!aberto_) return;
    aberto_ = false;
    // Silent: the failure that led here is the one to report. The code of that failure is
    // kept for the caller.
    SQLCA salvo = sqlca;
    SqlExecuta("ROLLBACK TO funcionario", {}, kSilencioso);
    SqlExecuta("RELEASE funcionario", {}, kSilencioso);
    sqlca = salvo;
}
