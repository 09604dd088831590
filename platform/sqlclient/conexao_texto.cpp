// Parsing of the connection string.
#include "sqlclient/conexao_texto.h"

#include <cctype>

namespace {

std::string Apara(const std::string &s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// The value that starts at t[i] (blanks skipped), up to the ';' that ends it or the end of the
// text; *i is left on that ';'. A value between quotes (' or ") is taken as written, ';' and
// blanks included, with its quote doubled inside it (*entreAspas is then true); false when its
// closing quote is missing.
bool LeValor(const std::string &t, size_t *i, std::string *valor, bool *entreAspas) {
    size_t p = *i;
    while (p < t.size() && std::isspace(static_cast<unsigned char>(t[p]))) ++p;
    *entreAspas = p < t.size() && (t[p] == '"' || t[p] == '\'');
    if (!*entreAspas) {
        size_t fim = t.find(';', p);
        if (fim == std::string::npos) fim = t.size();
        *valor = Apara(t.substr(p, fim - p));
        *i = fim;
        return true;
    }
    const char aspa = t[p++];
    valor->clear();
    for (;; ++p) {
        if (p == t.size()) return false;
        if (t[p] != aspa) {
            *valor += t[p];
        } else if (p + 1 < t.size() && t[p + 1] == aspa) {
            *valor += aspa;
            ++p;
        } else {
            break;
        }
    }
    size_t fim = t.find(';', p + 1);
    *i = fim == std::string::npos ? t.size() : fim;
    return true;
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
    while (i < t.size()) {
        size_t igual = t.find('=', i), fim = t.find(';', i);
        if (igual == std::string::npos || (fim != std::string::npos && fim < igual)) {
            if (fim == std::string::npos) break;
            i = fim + 1;  // a piece without '=' is skipped
            continue;
        }
        std::string chave = Maiusculas(Apara(t.substr(i, igual - i)));
        std::string valor;
        bool entreAspas = false;
        i = igual + 1;
        if (!LeValor(t, &i, &valor, &entreAspas)) {
            *erro = "O texto de conexão tem um valor entre aspas sem a aspa que o fecha.";
            return 0;
        }
        if (chave == "DBF") {
            p->arquivo = valor;
            p->arquivoEntreAspas = entreAspas;
        } else if (chave == "UID")
            p->usuario = valor;
        else if (chave == "USUARIO_SESSAO")
            p->usuarioSessao = valor;
        ++i;
    }
    if (p->arquivo.empty()) {
        *erro = "O texto de conexão não informa o arquivo do banco de dados (DBF=).";
        return 0;
    }
    return 1;
}

std::string ArquivoNaMensagem(const ParametrosConexao &p) {
    if (p.arquivoEntreAspas || p.arquivo.find('=') == std::string::npos) return p.arquivo;
    return "(o valor de DBF= não é um caminho simples: separe os pares do texto de conexão "
           "com ';')";
}
