// The keyword catalogue: every built-in symbol at its stored code, the reserved words, the
// uses each kind of formula accepts, and the symbol table of a formula state.
#include "apoio_testes.h"
#include "formula/estado_formula.h"
#include "formula/simbolos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ListaTexto(const int *args) {
    std::string s;
    for (int i = 0; args[i]; ++i) s += (i ? "," : "") + std::to_string(args[i]);
    return s.empty() ? "-" : s;
}

TEST(Catalogo, EverySymbolSitsAtItsStoredCode) {
    std::ifstream f(PastaFontes() + "/tests/formula/catalogo_esperado.txt");
    ASSERT_TRUE(f.good());
    std::string linha;
    int esperado = 0;
    while (std::getline(f, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        std::istringstream in(linha);
        int codigo, tipo, uso;
        std::string nome, args;
        in >> codigo >> nome >> tipo >> uso >> args;
        ASSERT_EQ(codigo, esperado);
        const Simbolo &s = SimboloSistema(codigo);
        EXPECT_EQ(nome, s.nome) << codigo;
        EXPECT_EQ(tipo, s.tipo) << nome;
        EXPECT_EQ(uso, s.uso) << nome;
        EXPECT_EQ(args, ListaTexto(s.args)) << nome;
        EXPECT_EQ(BuscaSimboloSistema(nome), codigo) << nome;
        ++esperado;
    }
    EXPECT_EQ(esperado, kQtdSimbolosSistema);
}

TEST(Catalogo, ShapeOfTheArgumentLists) {
    int funcoes = 0, vetores = 0, variaveis = 0, maior = 0;
    std::set<std::string> nomes;
    for (int c = 0; c < kQtdSimbolosSistema; ++c) {
        const Simbolo &s = SimboloSistema(c);
        EXPECT_TRUE(nomes.insert(s.nome).second) << s.nome;
        EXPECT_EQ(BuscaPalavraReservada(s.nome), 0) << s.nome;
        if (EhFuncao(s.tipo)) {
            ++funcoes;
            int n = 0, fase = 0;  // required, then optional, then one repeating code last
            for (; s.args[n]; ++n) {
                int f = s.args[n] <= 6 ? 0 : s.args[n] <= 12 ? 1 : 2;
                EXPECT_GE(f, fase) << s.nome;
                EXPECT_TRUE(fase < 2) << s.nome << ": code after a repeating one";
                fase = f;
            }
            maior = std::max(maior, n + 1);
        } else if (EhVetor(s.tipo)) {
            ++vetores;
            EXPECT_TRUE(s.args[0] == 1 || s.args[0] == 2) << s.nome;
            EXPECT_EQ(s.args[1], 0) << s.nome;
        } else {
            ++variaveis;
            EXPECT_TRUE(EhVariavel(s.tipo)) << s.nome;
            EXPECT_EQ(s.args[0], 0) << s.nome;
        }
    }
    EXPECT_EQ(funcoes, 170);
    EXPECT_EQ(vetores, 36);
    EXPECT_EQ(variaveis, 217);
    EXPECT_EQ(MaiorListaArgs(), maior);
    EXPECT_EQ(maior, 9);  // FALTAS: 8 codes and the terminator
}

TEST(Catalogo, ReservedWords) {
    const char *palavras[] = {"SE", "SENAO", "FIMSE",   "E",       "OU",    "PARA",
                              "DE", "ATE",   "FIMPARA", "INTEIRO", "VALOR", "ALFA"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(BuscaPalavraReservada(palavras[i]), i + 1);
        EXPECT_STREQ(PalavraReservada(i + 1), palavras[i]);
    }
    EXPECT_EQ(BuscaPalavraReservada("se"), 0);  // the lexer folds case before the lookup
    EXPECT_EQ(BuscaPalavraReservada("SEN"), 0);
    EXPECT_EQ(BuscaSimboloSistema("VLRREF"), 18);
    EXPECT_EQ(BuscaSimboloSistema("VLRRE"), -1);
    EXPECT_EQ(BuscaSimboloSistema(""), -1);
}

TEST(Catalogo, UsesAcceptedByKindOfFormula) {
    // For kinds 1, 2, 4 and any other: the usos 1..6 accepted.
    struct Caso {
        int tipo;
        const char *aceitos;
    } casos[] = {{1, "1356"}, {2, "236"}, {4, "456"}, {0, "123456"}, {3, "123456"}};
    for (const Caso &c : casos)
        for (int uso = 1; uso <= 6; ++uso)
            EXPECT_EQ(UsoAceito(uso, c.tipo),
                      std::string(c.aceitos).find(char('0' + uso)) != std::string::npos)
                << "tipo " << c.tipo << " uso " << uso;
}

TEST(EstadoFormula, TheStatesSymbolTable) {
    EstadoFormula e;
    InicializaFormula(&e, "", 4);
    EXPECT_EQ(e.qtd_simbolos, 423);
    EXPECT_EQ(TipoSimb(&e, 423), SIMB_LIVRE);
    EXPECT_EQ(TipoSimb(&e, 2047), SIMB_LIVRE);
    EXPECT_EQ(TipoSimb(&e, -1), SIMB_LIVRE);
    EXPECT_EQ(ArgsSimb(&e, 423), nullptr);
    EXPECT_EQ(ListaTexto(ArgsSimb(&e, 1)), "-");    // CANCELA: {0}
    EXPECT_EQ(ListaTexto(ArgsSimb(&e, 13)), "2");   // DIASMES
    EXPECT_EQ(ListaTexto(ArgsSimb(&e, 333)), "1");  // ORGANOGRAMA
    EXPECT_EQ(ArgsSimb(&e, 18), nullptr);           // VLRREF, a variable

    EXPECT_EQ(RegistraVariavel(&e, 4, "TOTAL", -1, SIMB_VAR_VALOR), 423);
    EXPECT_EQ(RegistraVariavel(&e, 4, "TOTAL", -1, SIMB_VAR_INTEIRO), 424);
    EXPECT_EQ(BuscaSimbolo(&e, "TOTAL"), 423);  // the first row of a name wins
    EXPECT_EQ(TipoSimb(&e, 424), SIMB_VAR_INTEIRO);
    EXPECT_EQ(UsoSimb(&e, 423), 4);
    EXPECT_STREQ(NomeSimb(&e, 423), "TOTAL");
    EXPECT_EQ(BuscaSimbolo(&e, "VLRREF"), 18);
    EXPECT_EQ(RegistraVariavel(&e, 1, "X", 422, SIMB_VAR_VALOR), -1);  // the catalogue is fixed
    EXPECT_EQ(RegistraVariavel(&e, 1, "X", 2047, SIMB_VAR_VALOR), 2047);
    EXPECT_EQ(TipoSimb(&e, 2000), SIMB_LIVRE);  // rows between stay free
    EXPECT_EQ(e.qtd_simbolos, 2048);
    EXPECT_EQ(RegistraVariavel(&e, 1, "Y", -1, SIMB_VAR_VALOR), -1);  // the table is full

    InicializaFormula(&e, "", 1);  // a new compile starts with the built-in rows only
    EXPECT_EQ(e.qtd_simbolos, 423);
    EXPECT_EQ(BuscaSimbolo(&e, "TOTAL"), -1);
}

TEST(Catalogo, EveryCodeNameIsTheCatalogueKeywordAtItsCode) {
    struct Nome {
        const char *nome;
        int codigo;
    } nomes[] = {
#define T9_NOME_CODIGO(nome, codigo) {#nome, COD_##nome},
        T9_CODIGOS_SIMBOLOS(T9_NOME_CODIGO)
#undef T9_NOME_CODIGO
    };
    ASSERT_EQ(kQtdSimbolosSistema, static_cast<int>(std::size(nomes)));
    for (int c = 0; c < kQtdSimbolosSistema; ++c) {
        EXPECT_EQ(c, nomes[c].codigo);
        EXPECT_STREQ(SimboloSistema(c).nome, nomes[c].nome) << c;
    }
}

}  // namespace
