// The compile driver: the result text of formulas with and without errors, every message
// with its line, the throttle of the report, and the limits that keep a compiled form within
// what the interpreter's frames hold.
#include "apoio_formula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CasoCompila {
    const char *nome;
    std::string texto;
    int tipo;
    std::vector<std::string> relatorio;  // entries; empty = "Fórmula OK!"
};

std::string Junta(const std::vector<std::string> &entradas) {
    if (entradas.empty()) return kOk;
    std::string s;
    for (const std::string &e : entradas) s += (s.empty() ? "" : "\r\n") + e;
    return s;
}

class Compilacao : public ::testing::TestWithParam<CasoCompila> {};

TEST_P(Compilacao, Result) {
    const CasoCompila &c = GetParam();
    EXPECT_EQ(Compila(c.texto, c.tipo).resultado, Junta(c.relatorio));
}

std::string E(const std::string &m, int linha) {
    return Entrada(m, linha);
}

// n calls of f nested around the argument a.
std::string Aninha(const std::string &f, int n, const std::string &a) {
    std::string s;
    for (int i = 0; i < n; ++i) s += f + "(";
    s += a;
    return s + std::string(static_cast<size_t>(n), ')');
}

std::string Repete(const std::string &s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

std::string ParaAninhados(int n) {
    return "INTEIRO I;\n" + Repete("PARA I DE 1 ATE 2;\n", n) + Repete("FIMPARA;\n", n);
}

std::string SeAninhados(int n) {
    return Repete("SE (1 == 1);\n", n) + Repete("FIMSE;\n", n);
}

const char kMsgNivelExpressao[] =
    "Foi excedido o limite de 255 níveis de parênteses, potências e índices dentro de uma "
    "expressão.";

const std::string kAlfa101 = "\"" + std::string(101, 'x') + "\"";

INSTANTIATE_TEST_SUITE_P(
    Sintaxe, Compilacao,
    ::testing::Values(
        CasoCompila{"vazia", "", 1, {}}, CasoCompila{"so_comentario", "// nada\n/* nada */", 1, {}},
        CasoCompila{"nao_declarada", "X = 1;", 1, {E("Variável 'X' não declarada.", 1)}},
        CasoCompila{"sem_ponto_e_virgula_final",
                    "VALOR X;\nX = 1",
                    1,
                    {E("Comando 'FIMSE' não esperado.", 2)}},
        CasoCompila{"parentese_aberto",
                    "VALOR X;\nX = (1;",
                    1,
                    {E("Final de expressão e/ou função ')' esperado.", 2)}},
        CasoCompila{"parentese_fechado_demais",
                    "VALOR X;\nX = 1);",
                    1,
                    {E("Início de expressão e/ou função '(' esperado.", 2)}},
        CasoCompila{"aritmetica_na_condicao",
                    "VALOR X;\nSE (X + 1 > 2);\nFIMSE;",
                    1,
                    {E("Símbolo '+' não esperado.", 2)}},
        CasoCompila{"se_sem_fimse",
                    "SE (1 == 1);\nSE (1 == 1);\nSE (1 == 2);\nFIMSE;\nFIMSE;",
                    1,
                    {E("Comando 'FIMSE' esperado.", 5)}},
        CasoCompila{"fimse_sozinho", "FIMSE;", 1, {E("Comando 'FIMSE' não esperado.", 1)}},
        CasoCompila{"senao_sozinho", "SENAO;", 1, {E("Comando 'SENAO' não esperado.", 1)}},
        CasoCompila{"dois_senao",
                    "SE (1 == 1);\nSENAO;\nSENAO;\nFIMSE;",
                    1,
                    {E("Comando 'SENAO' não esperado.", 3)}},
        CasoCompila{"para_ate_antes_de_de",
                    "INTEIRO I;\nPARA I ATE 1 DE 3;\nFIMPARA;",
                    1,
                    {E("Erro na estrutura do PARA.", 2)}},
        // The ";" is reported on the next line: its line feed is already the look-ahead.
        CasoCompila{"para_sem_ate",
                    "INTEIRO I;\nPARA I DE 1;\nFIMPARA;",
                    1,
                    {E("Erro na estrutura do PARA.", 3)}},
        CasoCompila{"para_sem_fimpara",
                    "INTEIRO I;\nPARA I DE 1 ATE 2;",
                    1,
                    {E("Erro na estrutura do PARA.", 2)}},
        CasoCompila{"para_controle_valor",
                    "VALOR V;\nPARA V DE 1 ATE 3;\nFIMPARA;",
                    1,
                    {E("A variável 'V', de controle do 'PARA', deve ser do tipo 'INTEIRO'.", 2)}},
        CasoCompila{"para_controle_do_sistema",
                    "PARA VLRREF DE 1 ATE 3;\nFIMPARA;",
                    1,
                    {E("Atribuição à variável 'VLRREF' não é permitida.", 1)}},
        CasoCompila{
            "declaracoes_repetidas",
            "INTEIRO VLRREF;\nINTEIRO A;\nINTEIRO A;",
            1,
            {E("Variável reservada do sistema: 'VLRREF'.", 1), E("Variável 'A' já declarada.", 3)}},
        CasoCompila{"declara_palavra_reservada",
                    "INTEIRO SE;",
                    1,
                    {E("Nome de variável inválido: 'SE'.", 1)}},
        CasoCompila{"declara_palavra_de_declaracao",
                    "INTEIRO ALFA;",
                    1,
                    {E("Nome de variável inválido: 'ALFA'.", 1)}},
        CasoCompila{"declara_valor_como_nome",
                    "VALOR INTEIRO;",
                    1,
                    {E("Nome de variável inválido: 'INTEIRO'.", 1)}},
        CasoCompila{"declara_segundo_nome_palavra_de_declaracao",
                    "INTEIRO A, VALOR;",
                    1,
                    {E("Nome de variável inválido: 'VALOR'.", 1)}},
        // The token after a call or a subscript must be one that may follow an operand.
        CasoCompila{"operando_depois_de_chamada",
                    "VALOR X;\nX = ABSOLUTO(1) 2;",
                    1,
                    {E("Símbolo '2' não esperado.", 2)}},
        CasoCompila{"parentese_depois_de_chamada_no_argumento",
                    "VALOR X;\nX = SEZERO(ABSOLUTO(1)(2));",
                    1,
                    {E("Símbolo '(' não esperado.", 2)}},
        CasoCompila{"texto_depois_de_vetor",
                    "ALFA S;\nS = NOMEVENTO[1] \"a\";",
                    1,
                    {E("Símbolo 'a' não esperado.", 2)}},
        CasoCompila{"operando_depois_de_vetor_na_condicao",
                    "SE (CODEVENTO[1] 2);\nFIMSE;",
                    1,
                    {E("Símbolo '2' não esperado.", 1), E("Símbolo ';' não esperado.", 2)}},
        CasoCompila{"colchetes_depois_de_chamada_no_argumento",
                    "VALOR X;\nX = SEZERO(ABSOLUTO(1)[2], 3) + DIASMES[1];",
                    1,
                    {}},
        CasoCompila{"atribui_variavel_do_sistema",
                    "DTADMISSAO = 1;",
                    1,
                    {E("Atribuição à variável 'DTADMISSAO' não é permitida.", 1)}},
        CasoCompila{"colchete_aberto",
                    "VALOR X;\nX = SEZERO(X[1);",
                    1,
                    {E("Delimitador de vetor ']' esperado.", 2)}},
        CasoCompila{"colchete_fechado_demais",
                    "VALOR X;\nX = ABSOLUTO(X]);",
                    1,
                    {E("Delimitador de vetor '[' esperado.", 2)}},
        CasoCompila{"argumento_incompativel",
                    "VLRCALC = TRAZDIA(1.5);",
                    1,
                    {E("Argumento '1' incompatível, na chamada da função 'TRAZDIA'.", 1)}},
        CasoCompila{"argumentos_de_menos",
                    "VLRCALC = TRAZDIA();",
                    1,
                    {E("Número de argumentos inválidos para a função 'TRAZDIA'.", 1)}},
        CasoCompila{"argumentos_de_mais",
                    "VLRCALC = TRAZDIA(1, 2);",
                    1,
                    {E("Número de argumentos inválidos para a função 'TRAZDIA'.", 1)}},
        CasoCompila{"argumento_a_funcao_sem_lista",
                    "CANCELA(1);",
                    1,
                    {E("Número de argumentos inválidos para a função 'CANCELA'.", 1)}},
        CasoCompila{"indice_constante",
                    "VLRCALC = ORGANOGRAMA[CODFUNC];",
                    1,
                    {E("Indíce incompatível no vetor: 'ORGANOGRAMA'.", 1)}},
        CasoCompila{"indice_inteiro",
                    "VLRCALC = DIASMES[SALCONTR];",
                    1,
                    {E("Indíce incompatível no vetor: 'DIASMES'.", 1)}},
        CasoCompila{"comentario_aberto",
                    "VALOR X;\n/* X = 1;",
                    1,
                    {E("Final de comentário '*/' esperado.", 2)}},
        CasoCompila{"alfa_aberta", "ALFA S;\nS = \"abc", 1, {E("Final de alfa '\"' esperado.", 2)}},
        CasoCompila{"alfa_vazia",
                    "ALFA S;\nS = \"  \";",
                    1,
                    {E("A constante alfanumérica não atingiu o limite mínimo de 1 caractér.", 2)}},
        CasoCompila{"alfa_longa_uma_vez",
                    "ALFA A = " + kAlfa101 + ";\nALFA B = " + kAlfa101 + ";",
                    1,
                    {E("A constante alfanumérica ultrapassou o limite de 100 caracteres.", 1)}},
        CasoCompila{
            "vinte_chamadas_aninhadas", "VLRCALC = " + Aninha("ABSOLUTO", 20, "1") + ";", 1, {}},
        CasoCompila{"vinte_e_uma_chamadas",
                    "VLRCALC = " + Aninha("ABSOLUTO", 21, "1") + ";",
                    1,
                    {E("Foi excedido o limite de 20 chamadas de funções dentro de funções.", 1)}},
        CasoCompila{"vinte_e_um_argumentos",
                    "EXIBE(\"a\"" + Repete(", 1", 20) + ");",
                    1,
                    {E("Foi excedido o limite de 20 parâmetros na função: 'EXIBE'.", 1)}},
        CasoCompila{"vinte_e_um_argumentos_o_ultimo_uma_chamada",
                    "EXIBE(\"a\"" + Repete(", 1", 19) + ", ABSOLUTO(1));\nEXIBE(\"a\"" +
                        Repete(", 1", 19) + ", CODEVENTO[1]);\nEXIBE(\"a\"" + Repete(", 1", 18) +
                        ", CODEVENTO[1]);",
                    1,
                    {E("Foi excedido o limite de 20 parâmetros na função: 'EXIBE'.", 1),
                     E("Foi excedido o limite de 20 parâmetros na função: 'EXIBE'.", 2)}},
        CasoCompila{"vinte_argumentos", "EXIBE(\"a\"" + Repete(", 1", 19) + ");", 1, {}},
        CasoCompila{"cancela_depois_de_montabase",
                    "MONTABASE(1, 10);\nCANCELA();",
                    1,
                    {E("Não é permitido chamar a função CANCELA neste local da fórmula.", 2)}},
        CasoCompila{"cancela_antes_de_montabase", "CANCELA();\nMONTABASE(1, 10);", 1, {}},
        CasoCompila{"vlrref_em_alteracao_salarial",
                    "VLRREF = 1;",
                    2,
                    {E("A variável 'VLRREF', não é compatível com esta fórmula.", 1)}},
        CasoCompila{"novosal_em_evento",
                    "NOVOSAL(1);",
                    1,
                    {E("A variável 'NOVOSAL', não é compatível com esta fórmula.", 1)}},
        CasoCompila{"qualquer_uso_em_outro_tipo", "NOVOSAL(1);\nVLRREF = VLROCOR;", 3, {}},
        CasoCompila{"provento_antes_de_porultimo",
                    "VLRCALC = PROVENTO;",
                    1,
                    {E("Não é permitido utilizar as variáveis PROVENTO e/ou DESCONTO antes da "
                       "função PORULTIMO.",
                       1)}},
        CasoCompila{
            "provento_depois_de_porultimo", "PORULTIMO();\nVLRCALC = PROVENTO - DESCONTO;", 1, {}},
        CasoCompila{"funcao_como_comando_sem_ponto_e_virgula",
                    "CANCELA() CANCELA();",
                    1,
                    {E("Símbolo 'CANCELA' não esperado.", 1)}}),
    [](const ::testing::TestParamInfo<CasoCompila> &i) { return std::string(i.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Relatorio, Compilacao,
    ::testing::Values(
        // On one line only the first error, but errors 16 to 18 with another number or text.
        CasoCompila{"um_erro_por_linha",
                    "DTADMISSAO = X;",
                    1,
                    {E("Atribuição à variável 'DTADMISSAO' não é permitida.", 1)}},
        CasoCompila{"argumentos_de_funcoes_diferentes",
                    "VLRCALC = TRAZDIA(1.5) + TRAZMES(1.5) + DIFDIA(1);",
                    1,
                    {E("Argumento '1' incompatível, na chamada da função 'TRAZDIA'.", 1),
                     E("Argumento '1' incompatível, na chamada da função 'TRAZMES'.", 1),
                     E("Número de argumentos inválidos para a função 'DIFDIA'.", 1)}},
        CasoCompila{"mesmo_erro_mesma_funcao",
                    "VLRCALC = DIFDIA(1.5, 2.5) + DIFDIA(1.5, 1);",
                    1,
                    {E("Argumento '1' incompatível, na chamada da função 'DIFDIA'.", 1)}},
        CasoCompila{"linhas_diferentes",
                    "X = 1;\r\nY = 2;",
                    1,
                    {E("Variável 'X' não declarada.", 1), E("Variável 'Y' não declarada.", 2)}},
        // With line feeds alone, the unexpected ";" of line 1 is raised on line 2.
        CasoCompila{"linhas_so_com_lf",
                    "X = 1;\nY = 2;",
                    1,
                    {E("Variável 'X' não declarada.", 1), E("Símbolo ';' não esperado.", 2)}},
        CasoCompila{"linhas_crlf",
                    "VALOR X;\r\nX = (1;\r\nY = 1;\r\n",
                    1,
                    {E("Final de expressão e/ou função ')' esperado.", 2),
                     E("Variável 'Y' não declarada.", 3)}}),
    [](const ::testing::TestParamInfo<CasoCompila> &i) { return std::string(i.param.nome); });

// A closing word must close the innermost open block, and no more blocks may be open at once
// than the interpreter's frames hold; constants must keep their value in the stored form.
INSTANTIATE_TEST_SUITE_P(
    Limites, Compilacao,
    ::testing::Values(
        CasoCompila{"fimpara_fecha_se",
                    "INTEIRO I;\nPARA I DE 1 ATE 2;\nSE (I == 1);\nFIMPARA;\nFIMSE;",
                    1,
                    {E("Erro na estrutura do PARA.", 4), E("Erro na estrutura do PARA.", 5)}},
        CasoCompila{"fimse_fecha_para",
                    "INTEIRO I;\nSE (1 == 1);\nPARA I DE 1 ATE 2;\nFIMSE;\nFIMPARA;",
                    1,
                    {E("Comando 'FIMSE' não esperado.", 4), E("Comando 'FIMSE' esperado.", 5)}},
        CasoCompila{"senao_dentro_de_para",
                    "INTEIRO I;\nSE (1 == 1);\nPARA I DE 1 ATE 2;\nSENAO;\nFIMPARA;\nFIMSE;",
                    1,
                    {E("Comando 'SENAO' não esperado.", 4)}},
        CasoCompila{"fimpara_antes_de_para",
                    "INTEIRO I;\nFIMPARA;\nPARA I DE 1 ATE 2;\n",
                    1,
                    {E("Erro na estrutura do PARA.", 2), E("Erro na estrutura do PARA.", 4)}},
        CasoCompila{"aninhamento_correto",
                    "INTEIRO I, J;\nPARA I DE 1 ATE 2;\nSE (I == 1);\nPARA J DE 1 ATE I;\n"
                    "FIMPARA;\nSENAO;\nFIMSE;\nFIMPARA;",
                    1,
                    {}},
        CasoCompila{"vinte_para", ParaAninhados(20), 1, {}},
        CasoCompila{
            "vinte_e_um_para",
            ParaAninhados(21),
            1,
            {E("Foi excedido o limite de 20 comandos 'PARA' dentro de comandos 'PARA'.", 22)}},
        CasoCompila{"255_se", SeAninhados(255), 1, {}},
        CasoCompila{
            "256_se",
            SeAninhados(256),
            1,
            {E("Foi excedido o limite de 255 comandos 'SE' dentro de comandos 'SE'.", 256)}},
        CasoCompila{"255_parenteses", "VALOR X;\nX = " + Aninha("", 255, "1") + ";", 1, {}},
        CasoCompila{"256_parenteses",
                    "VALOR X;\nX = " + Aninha("", 256, "1") + ";",
                    1,
                    {E(kMsgNivelExpressao, 2)}},
        CasoCompila{"indice_no_parentese_255",
                    "VALOR X;\nX = " + Aninha("", 255, "CODEVENTO[1]") + ";",
                    1,
                    {E(kMsgNivelExpressao, 2)}},
        CasoCompila{
            "255_potencias_encadeadas", "VALOR X;\nX = 1" + Repete(" ^ 1", 255) + ";", 1, {}},
        CasoCompila{"256_potencias_encadeadas",
                    "VALOR X;\nX = 1" + Repete(" ^ 1", 256) + ";\nX = 1;\nX = 1" +
                        Repete(" ^ (1)", 256) + ";",
                    1,
                    {E(kMsgNivelExpressao, 2), E(kMsgNivelExpressao, 4)}},
        CasoCompila{"potencias_separadas_por_soma",
                    "VALOR X;\nX = 1" + Repete(" ^ 1 + 1", 300) + Repete(" * 1 ^ 1", 300) + ";",
                    1,
                    {}},
        CasoCompila{"soma_de_um_milhao_de_termos",
                    "VALOR X;\nX = 1" + Repete(" + 1", 1000000) + ";",
                    1,
                    {}},
        CasoCompila{"inteiro_limite", "VALOR X;\nX = 2147483647;", 1, {}},
        CasoCompila{"inteiro_fora_do_limite",
                    "VALOR X;\nX = 2147483648;",
                    1,
                    {E("A constante inteira '2147483648' ultrapassou o limite de 2147483647.", 2)}},
        CasoCompila{"decimal_com_8_casas", "VALOR X;\nX = 0.12345678 + 1.50000000000;", 1, {}},
        CasoCompila{"decimal_com_9_casas",
                    "VALOR X;\nX = 0.123456789;",
                    1,
                    {E("A constante decimal '0.123456789' não pode ser armazenada com até 8 casas "
                       "decimais.",
                       2)}},
        CasoCompila{"tab_em_alfa",
                    "ALFA S;\nS = \"a\tb\";",
                    1,
                    {E("Caractér de tabulação não permitido na constante alfanumérica.", 2)}}),
    [](const ::testing::TestParamInfo<CasoCompila> &i) { return std::string(i.param.nome); });

TEST(CompilacaoLimites, DeclaredVariables) {
    std::string texto;
    for (int i = 0; i < 1625; ++i) texto += "INTEIRO V" + std::to_string(i) + ";\n";
    EXPECT_EQ(Compila(texto).resultado, kOk);
    texto += "INTEIRO W;\nW = 1;\n";
    EXPECT_EQ(Compila(texto).resultado,
              Junta({E("Foi excedido o limite de 1625 variáveis declaradas na fórmula.", 1626),
                     E("Símbolo ';' não esperado.", 1627), E("Símbolo ';' não esperado.", 1628)}));
}

}  // namespace
