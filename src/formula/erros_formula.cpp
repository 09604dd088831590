// Message texts of the compile report and the throttle that adds entries to it.
#include "formula/erros_formula.h"

#include "formula/estado_formula.h"

#include <cstdio>
#include <string>

namespace {

const char *const kMensagens[kQtdMensagensErro] = {
    "Caractér '%s' inválido.",
    "Final de expressão e/ou função ')' esperado.",
    "Início de expressão e/ou função '(' esperado.",
    "Símbolo '%s' não esperado.",
    "Comando 'FIMSE' esperado.",
    "Comando 'FIMSE' não esperado.",
    "Comando 'SENAO' não esperado.",
    "Variável '%s' não declarada.",
    "Função '%s' não permitida aqui.",
    "Erro na estrutura do PARA.",
    "Variável '%s' já declarada.",
    "Nome de variável inválido: '%s'.",
    "Variável reservada do sistema: '%s'.",
    "Atribuição à variável '%s' não é permitida.",
    "Delimitador de vetor ']' esperado.",
    "Delimitador de vetor '[' esperado.",
    "Argumento '%d' incompatível, na chamada da função '%s'.",
    "Número de argumentos inválidos para a função '%s'.",
    "Indíce incompatível no vetor: '%s'.",
    "Final de comentário '*/' esperado.",
    "A variável '%s', de controle do 'PARA', deve ser do tipo 'INTEIRO'.",
    "Final de alfa '\"' esperado.",
    "A constante alfanumérica não atingiu o limite mínimo de 1 caractér.",
    "A constante alfanumérica ultrapassou o limite de 100 caracteres.",
    "Foi excedido o limite de 20 chamadas de funções dentro de funções.",
    "Foi excedido o limite de 20 parâmetros na função: '%s'.",
    "Não é permitido chamar a função CANCELA neste local da fórmula.",
    "A variável '%s', não é compatível com esta fórmula.",
    "Não é permitido utilizar as variáveis PROVENTO e/ou DESCONTO antes da função PORULTIMO.",
    "O nome ou número '%s' ultrapassou o limite de 255 caracteres.",
    "A constante inteira '%s' ultrapassou o limite de 2147483647.",
    "A constante decimal '%s' não pode ser armazenada com até 8 casas decimais.",
    "Foi excedido o limite de 1625 variáveis declaradas na fórmula.",
    "Foi excedido o limite de 20 comandos 'PARA' dentro de comandos 'PARA'.",
    "Foi excedido o limite de 255 comandos 'SE' dentro de comandos 'SE'.",
    "Caractér de tabulação não permitido na constante alfanumérica.",
    "Foi excedido o limite de 255 níveis de parênteses, potências e índices dentro de uma "
    "expressão.",
};

// The message with "%s" replaced by texto and "%d" by argumento.
std::string Formata(int numero, std::string_view texto, int argumento) {
    std::string r;
    for (const char *p = kMensagens[numero]; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            r.append(texto.data(), texto.size());
            ++p;
        } else if (p[0] == '%' && p[1] == 'd') {
            r += std::to_string(argumento);
            ++p;
        } else {
            r += *p;
        }
    }
    return r;
}

bool Suprimida(const EstadoFormula &e, int numero, std::string_view texto) {
    if (e.linha_fonte == e.linha_ult_erro) {
        if (numero != ERRO_ARGUMENTO && numero != ERRO_QTD_ARGUMENTOS && numero != ERRO_INDICE)
            return true;
        return numero == e.ult_erro && texto == e.texto_ult_erro;
    }
    return numero == ERRO_ALFA_LONGA && e.ult_erro == ERRO_ALFA_LONGA;
}

}  // namespace

const char *MensagemErro(int numero) {
    return numero >= 0 && numero < kQtdMensagensErro ? kMensagens[numero] : "";
}

void GeraMsgErro(EstadoFormula *estado, int numero, std::string_view texto, int argumento) {
    EstadoFormula &e = *estado;
    if (numero < 0 || numero >= kQtdMensagensErro || Suprimida(e, numero, texto)) return;
    char linha[48];
    std::snprintf(linha, sizeof linha, " - Linha núm.: %06d", e.linha_fonte);
    if (!e.msg_erros.empty()) e.msg_erros += "\r\n";
    e.msg_erros += Formata(numero, texto, argumento);
    e.msg_erros += linha;
    e.tem_erro = 1;
    e.linha_ult_erro = e.linha_fonte;
    e.ult_erro = numero;
    e.texto_ult_erro.assign(texto.data(), texto.size());
}
