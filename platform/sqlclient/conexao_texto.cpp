// Parsing of the connection string.
#include "sqlclient/conexao_texto.h"

#include <cctype>

namespace {

std::string Apara(const std::string &s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    std::string r = s.substr(a, b - a);
    if (r.size() >= 2 && (r.front() == '"' || r.front() == '\'') && r.back() == r.front())
        r = r.substr(1, r.size() - 2);
    return r;
}

std::string Maiusculas(std::string s) {
    for (char &c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int LeTextoConexao(const char *texto, ParametrosConexao *p, std::string *erro) {
    *p = ParametrosConexao{};
    if (!texto || !*texto) {
        *erro = "Texto de conexão vazio: informe o arquivo do banco de dados em DBF=.";
        return 0;
    }
    std::string t = texto;
    size_t i = 0;
    while (i <= t.size()) {
        size_t fim = t.find(';', i);
        if (fim == std::string::npos) fim = t.size();
        std::string par = t.substr(i, fim - i);
        size_t igual = par.find('=');
        if (igual != std::string::npos) {
            std::string chave = Maiusculas(Apara(par.substr(0, igual)));
            std::string valor = Apara(par.substr(igual + 1));
            if (chave == "DBF")
                p->arquivo = valor;
            else if (chave == "UID")
                p->usuario = valor;
            else if (chave == "USUARIO_SESSAO")
                p->usuarioSessao = valor;
        }
        i = fim + 1;
    }
    if (p->arquivo.empty()) {
        *erro = "O texto de conexão não informa o arquivo do banco de dados (DBF=).";
        return 0;
    }
    return 1;
}

std::string ArquivoNaMensagem(const ParametrosConexao &p) {
    if (p.arquivo.find('=') == std::string::npos) return p.arquivo;
    return "(o valor de DBF= não é um caminho simples: separe os pares do texto de conexão "
           "com ';')";
}
