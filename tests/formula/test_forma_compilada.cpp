// The compiled form: the five stored texts of formulas covering every statement, operator
// and argument kind (checked by hand), the reader of stored texts, the read cursor, and the
// texts written and read whatever the process locale.
#include "apoio_formula.h"
#include "formula/codigos_formula.h"
#include "formula/compilador.h"
#include "formula/dependencias.h"
#include "formula/estado_formula.h"
#include "formula/forma_compilada.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One formula and what compiling it must yield. The expected queues follow the order tokens,
// integers, decimals, texts, variables, and the expected dependency lists 1 to 4 sit at indexes 0
// to 3.
struct CasoForma {
    // Becomes the test's name suffix through the lambda that closes the instantiation, so gtest
    // needs it unique and made of letters, digits and underscores.
    const char *nome;
    int tipo;
    std::string texto;
    std::string filas[5];
    std::string listas[4];
};

class FormaCompilada : public ::testing::TestWithParam<CasoForma> {};

TEST_P(FormaCompilada, StoredTexts) {
    const CasoForma &c = GetParam();
    Compilado r = Compila(c.texto, c.tipo);
    // Fatal on purpose: a formula that fails to compile still returns queues, and comparing those
    // would bury the error report under mismatches.
    ASSERT_EQ(r.resultado, kOk);
    const char *filas[5] = {"tokens", "inteiros", "decimais", "alfanums", "variaveis"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.filas[i], c.filas[i]) << filas[i];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.listas[i], c.listas[i]) << "lista " << i + 1;
}

// The token queue gives the shape, and the other queues hold the operands in order of appearance.
// In the first case 84 is an identifier, 77 the assignment, 86 a decimal constant and 78 the
// semicolon, so "X = 1.5;" becomes "84 77 86 78" and takes 423 from the variables and 1.5 from the
// decimals. Declared names are numbered from 423 in the order they are declared, built-ins have
// lower numbers, and a name is queued again at each use: X appears twice, hence "423 423".
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormaCompilada,
    ::testing::Values(
        CasoForma{"decimal",
                  1,
                  "VALOR X; X = 1.5;",
                  {"11 84 78 84 77 86 78", "", "000000001.50000000", "", "423 423"},
                  {"", "", "", ""}},
        // Declarations with initialisers, PARA, SE with E/OU, every assignment operator,
        // ++ and --, the arithmetic operators, a vector, calls and MONTABASE.
        CasoForma{"comandos_e_operadores",
                  1,
                  "INTEIRO I, N = 3;\n"
                  "VALOR T = 0.25;\n"
                  "ALFA S = \"ab\" + \"c\";\n"
                  "PARA I DE 1 ATE N;\n"
                  "  SE (I == 1) E (T < 2) OU (S <> \"x\");\n"
                  "    T += I * 2 - (N / 3) ^ 2 % 4;\n"
                  "  SENAO;\n"
                  "    T -= 1; T *= 2; T /= 3; T ^= 2; T %= 5;\n"
                  "  FIMSE;\n"
                  "FIMPARA;\n"
                  "I++; N--;\n"
                  "VLRCALC = ARREDONDA(T, 2) + DIASMES[2] + VALORBASE(7);\n"
                  "MONTABASE(T, 5, 6);\n",
                  {"10 84 79 84 77 85 78 "
                   "11 84 77 86 78 "
                   "12 84 77 87 65 87 78 "
                   "6 84 7 85 8 84 78 "
                   "1 63 84 69 85 64 4 63 84 70 85 64 5 63 84 72 87 64 78 "
                   "84 88 84 67 85 66 63 84 68 85 64 80 85 81 85 78 "
                   "2 78 "
                   "84 89 85 78 84 90 85 78 84 91 85 78 84 92 85 78 84 93 85 78 "
                   "3 78 "
                   "9 78 "
                   "84 94 78 84 95 78 "
                   "84 77 84 63 84 79 85 64 65 84 75 85 76 65 84 63 85 64 78 "
                   "84 63 84 79 85 79 85 64 78",
                   "3 1 1 2 2 3 2 4 1 2 3 2 5 2 2 7 5 6", "000000000.25000000", "ab\tc\tx\t#",
                   "423 424 425 426 423 424 423 425 426 425 423 424 425 425 425 425 425 423 424 19 "
                   "11 425 13 45 44 425"},
                  {"5 6", "7", "", ""}},
        // Every argument kind: integer operands (variable, vector element, function), VALOR,
        // constants only, ALFA, optional and repeating positions, nested calls.
        CasoForma{
            "tipos_de_argumento",
            1,
            "INTEIRO D = TRAZDIA(DTADMISSAO);\n"
            "VALOR V = ABSOLUTO(SALCONTR) + SEZERO(1, 2.5, V);\n"
            "ALFA S = DADOSADIC(7) + NOMPESSOA;\n"
            "D = TRAZANO(DATA(2024, 1, 31)) + ADDMES(DTADMISSAO) + ADDMES(D, DIASMES[1]);\n"
            "V = DIASTRANSF(\"A\", 1, 2.5);\n"
            "EXIBE(S, D, V, \"fim\");\n",
            {"10 84 77 84 63 84 64 78 "
             "11 84 77 84 63 84 64 65 84 63 85 79 86 79 84 64 78 "
             "12 84 77 84 63 85 64 65 84 78 "
             "84 77 84 63 84 63 85 79 85 79 85 64 64 65 84 63 84 64 65 84 63 84 79 84 75 85 76 64 "
             "78 "
             "84 77 84 63 87 79 85 79 86 64 78 "
             "84 63 84 79 84 79 84 79 87 64 78",
             "1 7 2024 1 31 1 1", "000000002.50000000 000000002.50000000", "A\tfim\t#",
             "423 3 312 424 14 334 15 424 425 62 298 423 5 2 9 312 9 423 13 424 175 0 425 423 424"},
            {"", "", "", ""}},
        // Signs at the start of an expression and after "(", the other comparisons, a
        // vector whose subscript must be a constant.
        CasoForma{"sinais_e_comparacoes",
                  1,
                  "VALOR X = -1;\n"
                  "X = +X * (-2);\n"
                  "SE (X <= 1) E (X > 0) OU (X >= ORGANOGRAMA[3]);\n"
                  "  X++;\n"
                  "FIMSE;\n",
                  {"11 84 77 66 85 78 "
                   "84 77 65 84 67 63 66 85 64 78 "
                   "1 63 84 71 85 64 4 63 84 73 85 64 5 63 84 74 84 75 85 76 64 78 "
                   "84 94 78 "
                   "3 78",
                   "1 2 1 0 3", "", "", "423 423 423 423 423 423 333 423"},
                  {"", "", "", ""}},
        CasoForma{"ocorrencia",
                  4,
                  "VALOR H = HORASTRAB(1);\n"
                  "SE (H >= 8.5) OU (FERIADO() == \"S\");\n"
                  "  VLROCOR = VALOROCOR(3) + VALOROCOR(3, 20240131);\n"
                  "FIMSE;\n",
                  {"11 84 77 84 63 85 64 78 "
                   "1 63 84 74 86 64 5 63 84 63 64 69 87 64 78 "
                   "84 77 84 63 85 64 65 84 63 85 79 85 64 78 "
                   "3 78",
                   "1 3 3 20240131", "000000008.50000000", "S\t#", "423 114 423 129 20 119 119"},
                  {"", "", "", "3"}},
        CasoForma{"alteracao_salarial",
                  2,
                  "VALOR N = SALCONTR * 1.1;\n"
                  "SE (ULTALTSAL(20240101) > 0);\n"
                  "  NOVOSAL(N);\n"
                  "SENAO;\n"
                  "  CANCELA();\n"
                  "FIMSE;\n"
                  "VALORCALC = N;\n",
                  {"11 84 77 84 67 86 78 "
                   "1 63 84 63 85 64 73 85 64 78 "
                   "84 63 84 64 78 "
                   "2 78 "
                   "84 63 64 78 "
                   "3 78 "
                   "84 77 84 78",
                   "20240101 0", "000000001.10000000", "", "423 334 182 184 423 1 185 423"},
                  {"", "", "", ""}}),
    [](const ::testing::TestParamInfo<CasoForma> &i) { return std::string(i.param.nome); });

// The queues of a compile with errors are still handed back: unknown identifiers as -1.
TEST(FormaCompiladaErros, QueuesOfACompilationWithErrors) {
    // X is never declared. Its token becomes -1, yet the assignment, the constant and the
    // semicolon after it are still queued.
    Compilado r = Compila("X = 1;");
    EXPECT_NE(r.resultado, kOk);
    EXPECT_EQ(r.filas[0], "-1 77 85 78");
    EXPECT_EQ(r.filas[1], "1");
    // The unknown name adds no entry here, so a -1 token has no operand in this queue.
    EXPECT_EQ(r.filas[4], "");
}

// Dependency lists: shapes that add a code and shapes that add nothing.
struct CasoLista {
    const char *nome;
    int tipo;
    // Holds only the statements under test. The test puts the declarations of D and V in front, so
    // a case can use both names without declaring them.
    std::string texto;
    // By position: bases that the MONTABASE calls build, bases read by the VALORBASE calls, codes
    // given to VALORCAL and VALORREF, and codes given to VALOROCOR.
    std::string listas[4];
};

class Dependencias : public ::testing::TestWithParam<CasoLista> {};

TEST_P(Dependencias, Lists) {
    const CasoLista &c = GetParam();
    Compilado r = Compila("INTEIRO D; VALOR V;\n" + c.texto, c.tipo);
    ASSERT_EQ(r.resultado, kOk);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.listas[i], c.listas[i]) << "lista " << i + 1;
}

// Only constant codes are listed; VALORCAL(D) adds nothing because its code is a variable. The
// base lists hold a code once, so 10, 12, 10 gives "10 12", while the third list keeps repeats and
// gives "3 3 4". For MONTABASE a zero ends the scan (5, 0, 7 gives "5"), but a code above the
// range is merely skipped (301, 5, 300 gives "5 300"). The PERFER forms carry extra arguments
// before the code, so its position depends on the function.
INSTANTIATE_TEST_SUITE_P(
    Formas, Dependencias,
    ::testing::Values(
        CasoLista{
            "montabase_cada_base_uma_vez", 1, "MONTABASE(V, 10, 12, 10);", {"10 12", "", "", ""}},
        CasoLista{"montabaseperfer", 1, "MONTABASEPERFER(D, V, 7);", {"7", "", "", ""}},
        CasoLista{"montabase_para_no_zero", 1, "MONTABASE(V, 5, 0, 7);", {"5", "", "", ""}},
        CasoLista{
            "montabase_so_bases_validas", 1, "MONTABASE(V, 301, 5, 300);", {"5 300", "", "", ""}},
        CasoLista{"montabase_valor_de_uma_chamada",
                  1,
                  "MONTABASE(SEZERO(V, 1, 2), 5);",
                  {"5", "", "", ""}},
        CasoLista{"bases_de_varias_chamadas",
                  1,
                  "MONTABASE(V, 3);\nMONTABASEPERFER(D, V, 4, 3);",
                  {"3 4", "", "", ""}},
        CasoLista{"valorbase", 1, "V = VALORBASE(5) + VALORBASE(5, 202401);", {"", "5", "", ""}},
        CasoLista{"valorbaseperfer",
                  1,
                  "V = VALORBASEPERFER(D, 8) + VALORBASEPERFER(D, 8, 1);",
                  {"", "8", "", ""}},
        CasoLista{"valorbaseperfer_com_chamada",
                  1,
                  "V = VALORBASEPERFER(DATA(2024, 1, 31), 9);",
                  {"", "9", "", ""}},
        CasoLista{"eventos_repetidos_ficam",
                  1,
                  "V = VALORCAL(3) + VALORCAL(3) + VALORREF(4) + VALORCAL(D);",
                  {"", "", "3 3 4", ""}},
        CasoLista{"valorcalperfer",
                  1,
                  "V = VALORCALPERFER(D, 11) + VALORCALPERFER(D, D);",
                  {"", "", "11", ""}},
        CasoLista{"valorocor",
                  4,
                  "V = VALOROCOR(2) + VALOROCOR(2, D) + VALOROCOR(D);",
                  {"", "", "", "2"}}),
    [](const ::testing::TestParamInfo<CasoLista> &i) { return std::string(i.param.nome); });

TEST(DependenciasLimites, NoTokensOrAnUnknownList) {
    FilasFormula f;
    // With empty queues both the valid lists, 1 to 4, and the numbers on either side of them must
    // give an empty text.
    for (int l = 0; l <= 5; ++l) EXPECT_EQ(ListaDependencias(f, l), "");
    // The tokens are identifier, "(", integer constant and ")". The name comes from the variable
    // queue, where 45 is VALORBASE, and the 5 from the integer queue.
    CarregaFilas(&f, "84 63 85 64", "5", "", "", "45");  // VALORBASE(5)
    EXPECT_EQ(ListaDependencias(f, 2), "5");
    EXPECT_EQ(ListaDependencias(f, 0), "");
    EXPECT_EQ(ListaDependencias(f, 5), "");
    CarregaFilas(&f, "84 63 85 85 85", "", "", "", "");  // damaged: operands missing, no ")"
    // The token queue promises three integers and a function name that the other queues lack, so
    // the scan has to stop at their ends. The empty result also shows that the earlier "5" did not
    // survive the second load.
    EXPECT_EQ(ListaDependencias(f, 2), "");
}

TEST(TextosDasFilas, Formats) {
    FilasFormula f;
    // The values probe the fixed layout of eight decimals, zero-filled to 18 characters. The minus
    // sign takes one of those places, 1e10 needs 11 integer digits and widens the text instead of
    // being cut, and 0.000000005 is rounded up at the eighth decimal.
    f.decimais = {1.5, 0.0, 123456789.125, 1e10, -2.25, 0.000000005};
    EXPECT_EQ(EscreveFilaTexto(f, FILA_DECIMAIS),
              "000000001.50000000 000000000.00000000 123456789.12500000 10000000000.00000000 "
              "-00000002.25000000 000000000.00000001");
    f.alfanums = {"A", "B"};
    // A tab follows each text and "#" closes the list. An empty queue gives an empty text, without
    // the "#".
    EXPECT_EQ(EscreveFilaTexto(f, FILA_ALFANUMS), "A\tB\t#");
    f.inteiros = {-5, 2147483647};
    EXPECT_EQ(EscreveFilaTexto(f, FILA_INTEIROS), "-5 2147483647");
    // Queue numbers run from 1 to 5. The queues are filled at this point, so the empty result
    // comes from the number alone.
    EXPECT_EQ(EscreveFilaTexto(f, 0), "");
    EXPECT_EQ(EscreveFilaTexto(f, 6), "");
    EXPECT_EQ(EscreveFilaTexto(FilasFormula(), FILA_ALFANUMS), "");
}

TEST(LeituraDasFilas, ItemSeparators) {
    FilasFormula f;
    // Each single separator ends an item, so two in a row enclose an empty one: "84  78" reads as
    // 84, 0, 78, and the trailing space in "1 2 " adds a final 0. The closing "#" is read as an
    // ordinary text.
    CarregaFilas(&f, "11 84  78", "1 2 ", "000000001.50000000  2", "ab\t\tc d\t#", "423");
    EXPECT_EQ(f.tokens, (std::vector<int>{11, 84, 0, 78}));
    EXPECT_EQ(f.inteiros, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(f.decimais, (std::vector<double>{1.5, 0.0, 2.0}));
    EXPECT_EQ(f.alfanums, (std::vector<std::string>{"ab", "", "c d", "#"}));
    EXPECT_EQ(f.variaveis, (std::vector<int>{423}));

    // Texts cut by the loaders (the closing "#" removed) and NULL or empty texts.
    CarregaFilas(&f, "87 87", nullptr, "", "abc\tde", nullptr);
    EXPECT_EQ(f.tokens, (std::vector<int>{87, 87}));
    // NULL and empty texts both leave a queue empty, clearing what the previous load had put
    // there.
    EXPECT_TRUE(f.inteiros.empty() && f.decimais.empty() && f.variaveis.empty());
    // The last text needs no tab or "#" after it to be kept.
    EXPECT_EQ(f.alfanums, (std::vector<std::string>{"abc", "de"}));

    // Not numbers, out of range, not finite: 0. Nothing is cut, however long the text.
    CarregaFilas(&f, "x 12y -7 99999999999", "2147483648 -2147483648", "nan inf 1e999 abc -1.25",
                 "", "");
    // Leading digits count, so "12y" gives 12. A value too large for an int becomes 0 and is not
    // clamped to the limit.
    EXPECT_EQ(f.tokens, (std::vector<int>{0, 12, -7, 0}));
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    EXPECT_EQ(f.inteiros, (std::vector<int>{0, -2147483647 - 1}));
    EXPECT_EQ(f.decimais, (std::vector<double>{0.0, 0.0, 0.0, 0.0, -1.25}));
    std::string longo;
    // The space goes before every number but the first, since a trailing one would add an extra 0
    // item.
    for (int i = 0; i < 20000; ++i) longo += (i ? " " : "") + std::to_string(i);
    CarregaFilas(&f, longo.c_str(), "", "", "", "");
    // Fatal because back() on an empty vector is undefined.
    ASSERT_EQ(f.tokens.size(), 20000u);
    EXPECT_EQ(f.tokens.back(), 19999);
}

// What the host stores reads back as the very queues the compile made.
TEST(LeituraDasFilas, RoundTrip) {
    // The text constants try the storage format itself: outer spaces, non-ASCII letters, and a
    // text that is just "#", the same as the closing mark.
    const char *texto =
        "INTEIRO I; VALOR V = 0.1 + 12345.6789; ALFA S = \" com brancos \" + \"#\";\n"
        "PARA I DE 1 ATE 3; V += VALORCAL(I) * 1.25; FIMPARA; S = \"ção\"; EXIBE(S, V);";
    EstadoFormula e;
    InicializaFormula(&e, texto, 1);
    ASSERT_STREQ(CompilaFormula(&e), kOk);
    std::string t[5];
    for (int i = 0; i < 5; ++i) t[i] = RetornaFilaTexto(&e, i + 1);
    FilasFormula f;
    CarregaFilas(&f, t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str());
    EXPECT_EQ(f.tokens, e.filas.tokens);
    EXPECT_EQ(f.inteiros, e.filas.inteiros);
    // Exact equality holds because no constant here has more than eight decimals, so the stored
    // text loses nothing.
    EXPECT_EQ(f.decimais, e.filas.decimais);
    EXPECT_EQ(f.variaveis, e.filas.variaveis);
    std::vector<std::string> textos = e.filas.alfanums;
    // The reader returns the closing mark as one more item, so the compiled queue needs it added
    // before the two can match.
    textos.push_back("#");
    EXPECT_EQ(f.alfanums, textos);
}

TEST(LeituraDasFilas, ReadingCursor) {
    EstadoFormula e;
    InicializaFormula(&e, "", 1);
    CarregaFilas(&e, "84 77 85 65 86 65 87 78 85", "7", "2.5", "abc\t#", "423");
    // The value -9 occurs in none of the queues, so an output that was not written would show.
    int i = -9, s = -9;
    double d = -9;
    std::string t;
    // An identifier token takes its number from the variable queue; each kind of constant likewise
    // advances its own queue.
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_IDENT);
    EXPECT_EQ(s, 423);
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_ATRIB);
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_CONST_INTEIRO);
    EXPECT_EQ(i, 7);
    ProximoToken(&e, &i, &d, &t, &s);
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_CONST_VALOR);
    EXPECT_EQ(d, 2.5);
    // The outputs may be null here: the token is 65, an operator with no operand to hand back.
    ProximoToken(&e, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_CONST_ALFA);
    EXPECT_EQ(t, "abc");
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_PONTO_VIRG);
    // A damaged form: the integer queue is exhausted.
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_CONST_INTEIRO);
    // The variable still held 7 from the earlier read, so 0 proves that an exhausted queue
    // overwrites the output.
    EXPECT_EQ(i, 0);
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_FIM_FILA);
    EXPECT_EQ(e.token, TK_FIM_FILA);
    // Reading past the end is repeatable and keeps giving the end token until the cursor is reset.
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_FIM_FILA);
    ReiniciaLeitura(&e);
    EXPECT_EQ(ProximoToken(&e, &i, &d, &t, &s), TK_IDENT);
}

void RemovePasta(const std::string &pasta) {
    if (std::system(("rm -rf '" + pasta + "'").c_str()) != 0)
        ADD_FAILURE() << "cannot remove " << pasta;
}

// A locale whose decimal separator is a comma, made for the test when the machine can.
bool UsaLocaleComVirgula(std::string *pasta) {
    // A writable array, because mkdtemp replaces the six X characters in place.
    char modelo[] = "/tmp/trivena_locale_XXXXXX";
    // The folder name is still empty on this return, which tells the caller there is nothing to
    // remove. Later failures return with it set.
    if (!mkdtemp(modelo)) return false;
    *pasta = modelo;
    std::string cmd = "localedef -i pt_BR -f UTF-8 " + *pasta + "/pt_BR.UTF-8 >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return false;
    // Must come before setlocale, which searches this folder for the compiled locale.
    setenv("LOCPATH", pasta->c_str(), 1);
    return std::setlocale(LC_ALL, "pt_BR.UTF-8") != nullptr;
}

TEST(TextosDasFilas, IndependentOfTheLocale) {
    std::string pasta;
    bool ok = UsaLocaleComVirgula(&pasta);
    if (!ok) {
        // Clean-up comes before the skip because GTEST_SKIP returns from the test at once.
        std::setlocale(LC_ALL, "C");
        if (!pasta.empty()) RemovePasta(pasta);
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    }
    char buf[32];
    // Without this check the comparisons below could pass under a point locale and prove nothing.
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1,5");  // the locale is in force
    Compilado r = Compila("VALOR X; X = 1.5 + 0.25;");
    EXPECT_EQ(r.resultado, kOk);
    // Covers both directions in the compile: the source constant 1.5 is parsed with a point, and
    // the stored text is written with one.
    EXPECT_EQ(r.filas[2], "000000001.50000000 000000000.25000000");
    FilasFormula f;
    CarregaFilas(&f, "", "", "000000001.50000000 2.75", "", "");
    // A reader that followed the locale would stop at the point and give 1 and 2.
    EXPECT_EQ(f.decimais, (std::vector<double>{1.5, 2.75}));
    // The locale and the environment belong to the whole process, so tests that run later would
    // inherit them.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    RemovePasta(pasta);
}

}  // namespace
