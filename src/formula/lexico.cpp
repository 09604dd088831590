// The lexer of the formula language.
#include "formula/lexico.h"

#include "formula/codigos_formula.h"
#include "formula/erros_formula.h"
#include "formula/estado_formula.h"
#include "formula/identificadores.h"

#include <cstring>

namespace {

const char kSubstituto[] = "\xEF\xBF\xBD";  // U+FFFD, shown for a malformed UTF-8 sequence

// The characters valid outside text constants and comments (lower case is folded first).
struct Validos {
    bool tab[256] = {};
    Validos() {
        const char *v = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789()[];+-*/=<>,%^\r\n\t\"";
        for (const char *p = v; *p; ++p) tab[static_cast<unsigned char>(*p)] = true;
    }
};
const Validos kValidos;

bool EhLetra(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
bool EhDigito(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool EhBranco(unsigned char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}
bool EhContinuacao(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Takes the next character of the text into the look-ahead.
void Avanca(EstadoFormula &e) {
    if (e.pos_fonte >= e.texto_fonte.size()) {
        e.car_atual = 0;
        return;
    }
    unsigned char c = static_cast<unsigned char>(e.texto_fonte[e.pos_fonte++]);
    if (c == '\n') ++e.linha_fonte;
    if (!e.em_alfa && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    e.car_atual = c;
}

// Byte length of the well-formed UTF-8 character that starts with the look-ahead; 0 when
// the bytes do not form one.
size_t ComprimentoUtf8(const EstadoFormula &e) {
    unsigned char c = e.car_atual;
    if (c < 0x80) return 1;
    size_t n;
    unsigned char min = 0x80, max = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, min = c == 0xE0 ? 0xA0 : 0x80, max = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, min = c == 0xF0 ? 0x90 : 0x80, max = c == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    const std::string &t = e.texto_fonte;
    if (e.pos_fonte + (n - 1) > t.size()) return 0;
    for (size_t i = 0; i < n - 1; ++i) {
        unsigned char d = static_cast<unsigned char>(t[e.pos_fonte + i]);
        if (i == 0 ? (d < min || d > max) : !EhContinuacao(d)) return 0;
    }
    return n;
}

// Consumes the character at the look-ahead, whole (all its bytes), into *texto. A malformed
// sequence is consumed with the continuation bytes that follow it; returns false for it.
bool ConsomeCaracter(EstadoFormula &e, std::string *texto) {
    size_t n = ComprimentoUtf8(e);
    bool bom = n != 0;
    if (!bom) n = 1;
    for (size_t i = 0; i < n; ++i) {
        if (texto) *texto += static_cast<char>(e.car_atual);
        Avanca(e);
    }
    if (!bom)
        for (int i = 0; i < 3 && e.car_atual && EhContinuacao(e.car_atual); ++i) Avanca(e);
    return bom;
}

// An invalid character: error 0 with the character, reported once whatever its length.
void CaracterInvalido(EstadoFormula &e) {
    std::string c;
    bool bom = ConsomeCaracter(e, &c);
    GeraMsgErro(&e, ERRO_CARACTER_INVALIDO, bom ? c : std::string(kSubstituto));
}

// Appends the look-ahead to the token text unless the token is already at its limit, which
// is reported once per token.
void GuardaLimitado(EstadoFormula &e, bool *longo) {
    if (e.texto_token.size() < static_cast<size_t>(kMaxCaracteresToken)) {
        LeCaracter(&e);
        return;
    }
    if (!*longo) {
        *longo = true;
        GeraMsgErro(&e, ERRO_TOKEN_LONGO, e.texto_token.substr(0, 30) + "...");
    }
    Avanca(e);
}

void LeIdentificador(EstadoFormula &e) {
    bool longo = false;
    while (EhLetra(e.car_atual) || EhDigito(e.car_atual)) GuardaLimitado(e, &longo);
    e.token = e.declarando ? TK_IDENT : BuscaIdentificador(&e, e.texto_token);
}

void LeNumero(EstadoFormula &e) {
    bool longo = false;
    e.num_ponto = 0;
    while (EhDigito(e.car_atual) || e.car_atual == '.') {
        if (e.car_atual == '.') {
            if (e.num_ponto) GeraMsgErro(&e, ERRO_CARACTER_INVALIDO, ".");
            e.num_ponto = 1;
        }
        GuardaLimitado(e, &longo);
    }
    e.token = e.num_ponto ? TK_CONST_VALOR : TK_CONST_INTEIRO;
}

bool SoBrancos(const std::string &s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

// A text constant, from its opening quote: taken up to the next quote, nothing folded.
void LeAlfa(EstadoFormula &e) {
    e.em_alfa = 1;
    Avanca(e);  // past the opening quote
    int caracteres = 0;
    while (e.car_atual && e.car_atual != '"') {
        if (e.car_atual == '\t') {
            GeraMsgErro(&e, ERRO_TAB_ALFA, "");
            Avanca(e);
            continue;
        }
        std::string c;
        if (!ConsomeCaracter(e, &c)) {
            GeraMsgErro(&e, ERRO_CARACTER_INVALIDO, kSubstituto);
            continue;
        }
        if (++caracteres <= kMaxCaracteresAlfa)
            e.texto_token += c;
        else if (caracteres == kMaxCaracteresAlfa + 1)
            GeraMsgErro(&e, ERRO_ALFA_LONGA, "");
    }
    bool fechada = e.car_atual == '"';
    e.em_alfa = 0;
    if (fechada)
        Avanca(e);
    else
        GeraMsgErro(&e, ERRO_FIM_ALFA, "");
    if (SoBrancos(e.texto_token)) GeraMsgErro(&e, ERRO_ALFA_VAZIA, "");
    e.token = TK_CONST_ALFA;
}

// A block comment after its "/*": up to the next "*/".
void PulaComentarioBloco(EstadoFormula &e) {
    for (;;) {
        if (!e.car_atual) {
            GeraMsgErro(&e, ERRO_FIM_COMENTARIO, "");
            return;
        }
        if (e.car_atual == '*') {
            Avanca(e);
            if (e.car_atual == '/') {
                Avanca(e);
                return;
            }
        } else {
            Avanca(e);
        }
    }
}

void PulaComentarioLinha(EstadoFormula &e) {
    while (e.car_atual && e.car_atual != '\r' && e.car_atual != '\n') Avanca(e);
}

// Reads the second character of an operator when it is one of the alternatives; the token
// of the alternative taken, or sozinho.
int Operador(EstadoFormula &e, int sozinho, const char *segundos, const int *tokens) {
    LeCaracter(&e);
    const char *p = e.car_atual ? std::strchr(segundos, e.car_atual) : nullptr;
    if (!p) return sozinho;
    LeCaracter(&e);
    return tokens[p - segundos];
}

// An operator or delimiter at the look-ahead; 0 after a comment (read on).
int LeOperador(EstadoFormula &e) {
    static const int kMais[] = {TK_MAIS_ATRIB, TK_INCR};
    static const int kMenos[] = {TK_MENOS_ATRIB, TK_DECR};
    static const int kMult[] = {TK_MULT_ATRIB};
    static const int kPot[] = {TK_POT_ATRIB};
    static const int kResto[] = {TK_RESTO_ATRIB};
    static const int kIgual[] = {TK_IGUAL};
    static const int kMenor[] = {TK_MENOR_IGUAL, TK_DIFERENTE};
    static const int kMaior[] = {TK_MAIOR_IGUAL};
    switch (e.car_atual) {
        case ';': LeCaracter(&e); return TK_PONTO_VIRG;
        case '(': LeCaracter(&e); return TK_ABRE_PAR;
        case ')': LeCaracter(&e); return TK_FECHA_PAR;
        case '[': LeCaracter(&e); return TK_ABRE_COL;
        case ']': LeCaracter(&e); return TK_FECHA_COL;
        case ',': LeCaracter(&e); return TK_VIRGULA;
        case '+': return Operador(e, TK_MAIS, "=+", kMais);
        case '-': return Operador(e, TK_MENOS, "=-", kMenos);
        case '*': return Operador(e, TK_MULT, "=", kMult);
        case '^': return Operador(e, TK_POT, "=", kPot);
        case '%': return Operador(e, TK_RESTO, "=", kResto);
        case '=': return Operador(e, TK_ATRIB, "=", kIgual);
        case '<': return Operador(e, TK_MENOR, "=>", kMenor);
        case '>': return Operador(e, TK_MAIOR, "=", kMaior);
        case '/':
            LeCaracter(&e);
            if (e.car_atual == '=') {
                LeCaracter(&e);
                return TK_DIV_ATRIB;
            }
            if (e.car_atual == '*') {
                Avanca(e);
                PulaComentarioBloco(e);
                return 0;
            }
            if (e.car_atual == '/') {
                PulaComentarioLinha(e);
                return 0;
            }
            return TK_DIV;
    }
    CaracterInvalido(e);
    return 0;
}

}  // namespace

unsigned char LeCaracter(EstadoFormula *estado) {
    if (estado->car_atual) estado->texto_token += static_cast<char>(estado->car_atual);
    Avanca(*estado);
    return estado->car_atual;
}

void LeToken(EstadoFormula *estado) {
    EstadoFormula &e = *estado;
    for (;;) {
        e.texto_token.clear();
        unsigned char c = e.car_atual;
        if (!c) {
            e.token = TK_FIM;
            return;
        }
        if (!kValidos.tab[c]) {
            CaracterInvalido(e);
        } else if (EhBranco(c)) {
            while (EhBranco(e.car_atual)) Avanca(e);
        } else if (EhLetra(c)) {
            LeIdentificador(e);
            return;
        } else if (EhDigito(c)) {
            LeNumero(e);
            return;
        } else if (c == '"') {
            LeAlfa(e);
            return;
        } else if (int t = LeOperador(e)) {
            e.token = t;
            return;
        }
    }
}
