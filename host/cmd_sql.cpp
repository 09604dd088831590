// trivena sql BANCO "TEXTO" [--numero]: a statement of the host's own.
//
// A query (a statement that reads and returns columns) prints its rows, tab-separated under a
// line of the column names; it is read on a read-only connection of the host, in SQLite's SQL
// with the owner-qualified names (vizivari.TABELA) but without the database's routines. Any
// other statement runs through the library (ExecutaSqlDB) and is committed. With --numero the
// text runs through the library as a query (ExecutaSqlRetNumberDB) and its last row's first
// column is printed, 0 when it gives no row; a text that fails there says why and fails.
#include "Trivena9.h"
#include "banco_host.h"
#include "comandos.h"
#include "sessao_host.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Opcoes {
    std::string banco, texto;
    bool numero = false;
};

// A value of a row as the output shows it: NULL empty, tabs, line breaks and backslashes
// escaped so that each row stays on one line.
std::string Valor(sqlite3_stmt *st, int coluna) {
    if (sqlite3_column_type(st, coluna) == SQLITE_NULL) return "";
    const unsigned char *t = sqlite3_column_text(st, coluna);
    std::string s;
    for (const unsigned char *p = t; p && *p; ++p) {
        switch (*p) {
            case '\t': s += "\\t"; break;
            case '\n': s += "\\n"; break;
            case '\r': s += "\\r"; break;
            case '\\': s += "\\\\"; break;
            default: s += static_cast<char>(*p);
        }
    }
    return s;
}

void MostraLinha(sqlite3_stmt *st, bool cabecalho) {
    int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        if (i) std::fputc('\t', stdout);
        std::fputs(cabecalho ? sqlite3_column_name(st, i) : Valor(st, i).c_str(), stdout);
    }
    std::fputc('\n', stdout);
}

// The first word of the text, upper-cased (comments and blanks before it skipped).
std::string PrimeiraPalavra(const std::string &t) {
    size_t i = 0;
    for (;;) {
        while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
        if (t.compare(i, 2, "--") == 0) {
            i = t.find('\n', i);
            if (i == std::string::npos) return "";
        } else if (t.compare(i, 2, "/*") == 0) {
            i = t.find("*/", i);
            if (i == std::string::npos) return "";
            i += 2;
        } else {
            break;
        }
    }
    std::string p;
    while (i < t.size() && std::isalpha(static_cast<unsigned char>(t[i])))
        p += static_cast<char>(std::toupper(static_cast<unsigned char>(t[i++])));
    return p;
}

// The rows of a query; -1 when the text is no query (the library runs it then).
int Consulta(const Opcoes &o) {
    ConexaoHost c(o.banco, CONEXAO_LEITURA);
    if (!c.ok()) {
        ErroHost("sql", c.erro());
        return 1;
    }
    sqlite3_stmt *st = nullptr;
    const char *resto = nullptr;
    int rc = sqlite3_prepare_v2(c.db(), o.texto.c_str(), -1, &st, &resto);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> guarda(st, sqlite3_finalize);
    std::string palavra = PrimeiraPalavra(o.texto);
    bool consulta = palavra == "SELECT" || palavra == "WITH" || palavra == "VALUES";
    if (rc != SQLITE_OK) {
        if (!consulta) return -1;
        ErroHost("sql", std::string(sqlite3_errmsg(c.db())) +
                            " (as linhas de uma consulta são lidas pelo host, sem as rotinas "
                            "do banco; --numero lê pela biblioteca)");
        return 1;
    }
    if (!st || sqlite3_column_count(st) == 0 || !sqlite3_stmt_readonly(st)) return -1;
    if (resto && !PrimeiraPalavra(resto).empty()) {
        ErroHost("sql", "uma consulta por vez: o texto tem mais de um comando");
        return 1;
    }
    MostraLinha(st, true);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) MostraLinha(st, false);
    if (rc != SQLITE_DONE) {
        ErroHost("sql", sqlite3_errmsg(c.db()));
        return 1;
    }
    return 0;
}

// Through the library: the last row's first column. ExecutaSqlRetNumberDB says nothing of a
// failure and gives 0.0 then; a 0.0 is checked by running the text with ExecutaSqlDB, which
// says why it fails. Nothing is committed.
int Numero(const Opcoes &o) {
    std::string copia = o.texto;
    double v = ExecutaSqlRetNumberDB(&copia[0]);
    int status = 0;
    if (v == 0.0 && !ExecutaSqlDB(o.texto.c_str()) && *GetMsgUltErro()) {
        MostraUltimoErro("sql");
        status = 1;
    } else {
        std::printf("%.15g\n", v);
    }
    RollbackDB();
    return status;
}

// Any other statement, through the library, committed.
int ExecutaComando(const Opcoes &o) {
    if (!ExecutaSqlDB(o.texto.c_str())) {
        int status = 0;
        if (*GetMsgUltErro()) {
            MostraUltimoErro("sql");
            status = 1;
        } else {
            std::printf("nenhuma linha\n");
        }
        RollbackDB();
        return status;
    }
    int codigo = CommitDB();  // the client's code: 0 is success
    if (codigo != 0) {
        ErroHost("sql", "o commit falhou com o código " + std::to_string(codigo));
        return 1;
    }
    std::printf("ok\n");
    return 0;
}

int Executa(const Opcoes &o) {
    InstalaMensagensTerminal();
    if (!o.numero) {
        int status = Consulta(o);
        if (status >= 0) return status;
    }
    std::string erro;
    if (!AguardaBancoLivre(o.banco, &erro)) {
        ErroHost("sql", erro);
        return 1;
    }
    if (!AbreSessao("sql", o.banco)) return 1;
    int status = o.numero ? Numero(o) : ExecutaComando(o);
    FechaSessao();
    return status;
}

}  // namespace

Comando DefineSql(CLI::App *raiz) {
    auto o = std::make_shared<Opcoes>();
    CLI::App *app = AdicionaComando(raiz, "sql", "executa um comando SQL do host");
    OpcaoTexto(app, "BANCO", "BANCO", &o->banco, "o arquivo do banco de dados")->required();
    OpcaoTexto(app, "TEXTO", "TEXTO", &o->texto,
               "o comando: uma consulta mostra as suas linhas; outro comando é executado pela "
               "biblioteca e gravado (commit)")
        ->required();
    OpcaoSinalizador(app, "--numero", &o->numero,
                     "executa o texto pela biblioteca como consulta e mostra a primeira coluna "
                     "da última linha (0 sem linhas)");
    return {app, [o]() { return Executa(*o); }};
}
