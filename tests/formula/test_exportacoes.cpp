// The compile exports: lifetime of the texts they hand back, no compile state, what they
// leave alone, and hostile formula texts.
#include "Trivena9.h"
#include "apoio_formula.h"
#include "common/estado_processo.h"
#include "formula/simbolos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// A report: entries joined by CR LF, each ending with its line (an entry may quote a text
// constant that holds line breaks itself).
void ConfereRelatorio(const std::string &r) {
    if (r == kOk) return;
    const std::string sufixo = " - Linha núm.: ";
    ASSERT_GT(r.size(), sufixo.size() + 6);
    size_t fim = r.size() - 6;
    EXPECT_EQ(r.compare(fim - sufixo.size(), sufixo.size(), sufixo), 0) << r.substr(0, 200);
    for (size_t i = fim; i < r.size(); ++i)
        EXPECT_TRUE(r[i] >= '0' && r[i] <= '9') << r.substr(0, 200);
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool Utf8Valido(const std::string &s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80                 ? 1
                   : c >= 0xC2 && c <= 0xDF ? 2
                   : c >= 0xE0 && c <= 0xEF ? 3
                   : c >= 0xF0 && c <= 0xF4 ? 4
                                            : 0;
        if (!n || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        unsigned char d = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0x80;
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) ||
            (c == 0xF4 && d > 0x8F))
            return false;
        i += n;
    }
    return true;
}

TEST(ExportacoesCompilacao, WithoutACompileState) {
    Finalizar();
    Finalizar();
    EXPECT_STREQ(RetornaFila(1), "");
    EXPECT_STREQ(TokenOccurs(1), "");
    EXPECT_EQ(gStCompilacao, nullptr);
}

TEST(ExportacoesCompilacao, TextsHoldUntilTheNextCall) {
    const char *r = Compilar("VALOR X; X = VALORBASE(5) + 1;", 1);
    EXPECT_STREQ(RetornaFila(6), "");
    EXPECT_STREQ(TokenOccurs(0), "");
    const char *tokens = RetornaFila(1);
    EXPECT_STREQ(tokens, "11 84 78 84 77 84 63 85 64 65 85 78");
    const char *lista = TokenOccurs(2);
    EXPECT_STREQ(lista, "5");
    const char *inteiros = RetornaFila(2);  // the same export replaces its own text
    EXPECT_STREQ(inteiros, "5 1");
    EXPECT_STREQ(lista, "5");  // another export's text is untouched
    EXPECT_STREQ(r, kOk);
    // A new compile replaces the state; the texts of the other exports stay until their
    // own next call.
    EXPECT_STREQ(Compilar(nullptr, 1), kOk);
    EXPECT_STREQ(inteiros, "5 1");
    EXPECT_STREQ(lista, "5");
    EXPECT_STREQ(RetornaFila(1), "");
    EXPECT_STREQ(TokenOccurs(2), "");
    const char *relatorio = Compilar("X = 1;", 1);
    std::string copia = relatorio;
    RetornaFila(1);
    TokenOccurs(1);
    EXPECT_EQ(relatorio, copia);
    Finalizar();
    EXPECT_EQ(gStCompilacao, nullptr);
    EXPECT_STREQ(RetornaFila(1), "");
}

TEST(ExportacoesCompilacao, LeaveTheProcessStateAlone) {
    DefineMsgUltErro("falha anterior");
    gSilencioso = 1;
    int conectado = gConectado;
    Compilar("X = ;", 1);
    RetornaFila(1);
    TokenOccurs(1);
    Finalizar();
    EXPECT_STREQ(gMsgUltErro, "falha anterior");
    EXPECT_EQ(gSilencioso, 1);
    EXPECT_EQ(gConectado, conectado);
    ResetaUltErro(0);
}

std::string Repete(const std::string &s, size_t n) {
    std::string r;
    r.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) r += s;
    return r;
}

TEST(EntradaHostil, BrokenTexts) {
    const std::string casos[] = {
        "\"",
        "/*",
        "SE (",
        "PARA",
        "INTEIRO",
        "INTEIRO A = (((",
        "ALFA S = \"",
        "EXIBE(",
        "DIASMES[DIASMES[",
        "VALOR X; X = " + Repete("(", 10000) + "1;",
        "VLRCALC = " + Repete("ABSOLUTO(", 100000) + "1" + Repete(")", 100000) + ";",
        "VLRCALC = " + Repete("DIASMES[", 100000) + "1" + Repete("]", 100000) + ";",
        Repete("INTEIRO ", 100000),
        Repete("INTEIRO A = (", 50000),
        Repete("SE (1 == 1);\n", 20000),
        Repete("FIMSE;\nFIMPARA;\nSENAO;\n", 10000),
        std::string(1 << 20, 'A'),
        Repete("\"", 100001),
    };
    for (const std::string &t : casos) {
        Compilado r = Compila(t);
        ConfereRelatorio(r.resultado);
        EXPECT_TRUE(r.resultado != kOk) << t.substr(0, 40);
    }
}

TEST(EntradaHostil, TenThousandParentheses) {
    // Deeper than a run may recurse: refused once, with the limit's message.
    Compilado r = Compila("VALOR X; X = " + Repete("(", 10000) + "1" + Repete(")", 10000) + ";");
    EXPECT_EQ(r.resultado, Entrada("Foi excedido o limite de 255 níveis de parênteses, potências e "
                                   "índices dentro de uma expressão.",
                                   1));
}

TEST(EntradaHostil, AMegabyteFormula) {
    const std::string bloco =
        "SE (VALORBASE(5) > 1000.5) E (DTADMISSAO < 20200101);\n"
        "  TOTAL += VALORBASE(5) * 0.11 - ARREDONDA(SALCONTR, 2) / 30;\n"
        "SENAO;\n"
        "  TOTAL = TOTAL + 1; // comentário\n"
        "FIMSE;\n";
    std::string t = "VALOR TOTAL = 0;\n";
    while (t.size() < (1u << 20)) t += bloco;
    Compilado r = Compila(t);
    EXPECT_TRUE(r.resultado == kOk) << r.resultado.substr(0, 200);
    EXPECT_EQ(r.listas[1].substr(0, 4), "5 5 ");
}

TEST(EntradaHostil, RandomBytes) {
    std::mt19937 gerador(12345);
    for (int n = 0; n < 300; ++n) {
        std::string t(static_cast<size_t>(gerador() % 2000), ' ');
        bool texto = n % 2 == 0;  // half of them from the language's own characters
        const char alfabeto[] = "ABCSEVALOR0123456789()[];+-*/=<>,%^\" \n\t.";
        for (char &c : t) {
            c = texto ? alfabeto[gerador() % (sizeof alfabeto - 1)]
                      : static_cast<char>(gerador() % 255 + 1);
        }
        Compilado r = Compila(t, static_cast<int>(gerador() % 5));
        ConfereRelatorio(r.resultado);
        // Whatever the bytes, the report and the text queue are UTF-8.
        EXPECT_TRUE(Utf8Valido(r.resultado));
        EXPECT_TRUE(Utf8Valido(r.filas[3]));
    }
}

// Every built-in used with arguments of the wrong kind, or where it cannot stand.
TEST(EntradaHostil, EverySymbolWithWrongArguments) {
    for (int c = 0; c < kQtdSimbolosSistema; ++c) {
        const Simbolo &s = SimboloSistema(c);
        std::string nome = s.nome, t;
        if (EhFuncao(s.tipo))
            t = "VLRCALC = " + nome + "(\"x\", 1.5, \"y\");\n" + nome + "();\n" + nome + "[1] = 2;";
        else if (EhVetor(s.tipo))
            t = "VLRCALC = " + nome + "[\"x\"] + " + nome + "(1);\n" + nome + "[1.5] = 2;";
        else
            t = nome + " = " + nome + "(1);\n" + nome + "[2] = \"a\";\nPARA " + nome +
                " DE 1 ATE 2;\nFIMPARA;";
        for (int tipo : {1, 2, 4}) {
            Compilado r = Compila(t, tipo);
            ConfereRelatorio(r.resultado);
            EXPECT_NE(r.resultado, kOk) << nome;
        }
    }
}

}  // namespace
