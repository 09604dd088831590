// The lexer: tokens and their texts, folding, numbers, text constants, comments, line
// counting and the lexical errors.
#include "apoio_formula.h"
#include "formula/codigos_formula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<TokenLido>;

std::string Msg0(const std::string &c, int linha) {
    return Entrada("Caractér '" + c + "' inválido.", linha);
}

struct CasoLexico {
    const char *nome;
    std::string texto;
    Tokens tokens;
    std::string relatorio;
};

class Lexico : public ::testing::TestWithParam<CasoLexico> {};

TEST_P(Lexico, TokensAndErrors) {
    const CasoLexico &c = GetParam();
    std::string relatorio;
    EXPECT_EQ(LeTokens(c.texto, &relatorio), c.tokens);
    EXPECT_EQ(relatorio, c.relatorio);
}

const std::string k100(100, 'a');
const std::string kAlfa23 =
    Entrada("A constante alfanumérica ultrapassou o limite de 100 caracteres.", 1);

INSTANTIATE_TEST_SUITE_P(
    Casos, Lexico,
    ::testing::Values(
        CasoLexico{"vazio", "", {}, ""}, CasoLexico{"so_brancos", " \t\r\n ", {}, ""},
        CasoLexico{"minusculas_dobradas",
                   "se (vlrref == 1);",
                   {{TK_SE, "SE"},
                    {TK_ABRE_PAR, "("},
                    {TK_IDENT, "VLRREF"},
                    {TK_IGUAL, "=="},
                    {TK_CONST_INTEIRO, "1"},
                    {TK_FECHA_PAR, ")"},
                    {TK_PONTO_VIRG, ";"}},
                   ""},
        CasoLexico{"palavras_reservadas",
                   "SE SENAO FIMSE E OU PARA DE ATE FIMPARA",
                   {{1, "SE"},
                    {2, "SENAO"},
                    {3, "FIMSE"},
                    {4, "E"},
                    {5, "OU"},
                    {6, "PARA"},
                    {7, "DE"},
                    {8, "ATE"},
                    {9, "FIMPARA"}},
                   ""},
        CasoLexico{
            "operadores",
            "+ += ++ - -= -- * *= / /= ^ ^= % %= = == < <= <> > >= ( ) [ ] ; ,",
            {{65, "+"},  {88, "+="}, {94, "++"}, {66, "-"},  {89, "-="}, {95, "--"}, {67, "*"},
             {90, "*="}, {68, "/"},  {91, "/="}, {80, "^"},  {92, "^="}, {81, "%"},  {93, "%="},
             {77, "="},  {69, "=="}, {70, "<"},  {71, "<="}, {72, "<>"}, {73, ">"},  {74, ">="},
             {63, "("},  {64, ")"},  {75, "["},  {76, "]"},  {78, ";"},  {79, ","}},
            ""},
        CasoLexico{"maior_casamento", "=<+++", {{77, "="}, {70, "<"}, {94, "++"}, {65, "+"}}, ""},
        CasoLexico{"numeros",
                   "1.5 1. 12AB 007",
                   {{TK_CONST_VALOR, "1.5"},
                    {TK_CONST_VALOR, "1."},
                    {TK_CONST_INTEIRO, "12"},
                    {TK_DESCONHECIDO, "AB"},
                    {TK_CONST_INTEIRO, "007"}},
                   Entrada("Variável 'AB' não declarada.", 1)},
        CasoLexico{"ponto_antes_do_numero", ".5", {{TK_CONST_INTEIRO, "5"}}, Msg0(".", 1)},
        CasoLexico{"dois_pontos", "1.2.3", {{TK_CONST_VALOR, "1.2.3"}}, Msg0(".", 1)},
        CasoLexico{"alfa_guarda_caixa_e_brancos", "\" Ab c \"", {{TK_CONST_ALFA, " Ab c "}}, ""},
        CasoLexico{"alfa_barra_invertida_e_linha", "\"a\\b\nc\"", {{TK_CONST_ALFA, "a\\b\nc"}}, ""},
        CasoLexico{"alfa_de_100", "\"" + k100 + "\"", {{TK_CONST_ALFA, k100}}, ""},
        CasoLexico{
            "alfa_de_101_fica_com_100", "\"" + k100 + "xyz\"", {{TK_CONST_ALFA, k100}}, kAlfa23},
        CasoLexico{"alfa_conta_caracteres_utf8",
                   "\"" + std::string(100, 'a').replace(0, 1, "\xC3\xA7") + "\"",
                   {{TK_CONST_ALFA, std::string(100, 'a').replace(0, 1, "\xC3\xA7")}},
                   ""},
        CasoLexico{"alfa_aberta",
                   "\"abc",
                   {{TK_CONST_ALFA, "abc"}},
                   Entrada("Final de alfa '\"' esperado.", 1)},
        CasoLexico{"aspa_sozinha",
                   "\"",
                   {{TK_CONST_ALFA, ""}},
                   Entrada("Final de alfa '\"' esperado.", 1)},
        CasoLexico{
            "alfa_vazia",
            "\"\" \"  \"",
            {{TK_CONST_ALFA, ""}, {TK_CONST_ALFA, "  "}},
            Entrada("A constante alfanumérica não atingiu o limite mínimo de 1 caractér.", 1)},
        CasoLexico{"alfa_com_tab_recusada",
                   "\"a\tb\"",
                   {{TK_CONST_ALFA, "ab"}},
                   Entrada("Caractér de tabulação não permitido na constante alfanumérica.", 1)},
        CasoLexico{"comentarios",
                   "1 /* x\n */ 2 // 3\n4 //fim",
                   {{TK_CONST_INTEIRO, "1"}, {TK_CONST_INTEIRO, "2"}, {TK_CONST_INTEIRO, "4"}},
                   ""},
        CasoLexico{"comentario_aberto",
                   "1 /* x\n",
                   {{TK_CONST_INTEIRO, "1"}},
                   Entrada("Final de comentário '*/' esperado.", 2)},
        CasoLexico{"comentario_barra_asterisco_barra",
                   "/*/ 1",
                   {},
                   Entrada("Final de comentário '*/' esperado.", 1)},
        CasoLexico{"invalido_no_fim", "1 $", {{TK_CONST_INTEIRO, "1"}}, Msg0("$", 1)},
        CasoLexico{"invalidos_comuns", "_\\", {}, Msg0("_", 1)},
        CasoLexico{"acento_uma_vez", "\xC3\xA7", {}, Msg0("\xC3\xA7", 1)},
        CasoLexico{"utf8_mal_formado", "\xC3(", {{TK_ABRE_PAR, "("}}, Msg0("\xEF\xBF\xBD", 1)},
        CasoLexico{"byte_alto_solto",
                   "\xFF\x80\x80 1",
                   {{TK_CONST_INTEIRO, "1"}},
                   Msg0("\xEF\xBF\xBD", 1)},
        CasoLexico{"desconhecido",
                   "ABC",
                   {{TK_DESCONHECIDO, "ABC"}},
                   Entrada("Variável 'ABC' não declarada.", 1)}),
    [](const ::testing::TestParamInfo<CasoLexico> &i) { return std::string(i.param.nome); });

// An error is reported with the line current when it is raised; a line feed read as the
// look-ahead already counts.
TEST(LexicoLinhas, LineOfTheError) {
    std::string r;
    LeTokens("1\n$", &r);
    EXPECT_EQ(r, Msg0("$", 2));
    LeTokens("$\r\n", &r);
    EXPECT_EQ(r, Msg0("$", 1));
    LeTokens("$\n", &r);
    EXPECT_EQ(r, Msg0("$", 2));  // the line feed after it is already the look-ahead
    LeTokens("\n\n\"ab\ncd", &r);
    EXPECT_EQ(r, Entrada("Final de alfa '\"' esperado.", 4));
}

// Identifiers and numbers are limited to 255 characters: a longer one is an error, never a
// silent cut.
TEST(LexicoLimites, LongNamesAndNumbers) {
    std::string r;
    std::string nome(300, 'A');
    Tokens t = LeTokens(nome + " 1", &r);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].texto.size(), 255u);
    EXPECT_EQ(t[1].token, TK_CONST_INTEIRO);
    EXPECT_EQ(r, Entrada("O nome ou número '" + std::string(30, 'A') +
                             "...' ultrapassou o limite de 255 caracteres.",
                         1));

    t = LeTokens(std::string(255, '9'), &r);
    EXPECT_EQ(r, "");
    ASSERT_EQ(t.size(), 1u);
    t = LeTokens(std::string(256, '9'), &r);
    EXPECT_NE(r.find("ultrapassou o limite de 255"), std::string::npos);

    // A comment or a text constant over many lines is no token text.
    t = LeTokens("/*" + std::string(100000, 'x') + "*/ 7", &r);
    EXPECT_EQ(t, (Tokens{{TK_CONST_INTEIRO, "7"}}));
    t = LeTokens("\"" + std::string(100000, 'y') + "\"", &r);
    EXPECT_EQ(t, (Tokens{{TK_CONST_ALFA, std::string(100, 'y')}}));
    EXPECT_EQ(r, kAlfa23);
}

}  // namespace
