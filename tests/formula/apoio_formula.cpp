#include "apoio_formula.h"

#include "Trivena9.h"
#include "formula/codigos_formula.h"
#include "formula/estado_formula.h"
#include "formula/lexico.h"

#include <cstdio>

const char kOk[] = "Fórmula OK!";

Compilado Compila(const std::string &texto, int tipo) {
    Compilado c;
    c.resultado = Compilar(texto.c_str(), tipo);
    for (int i = 0; i < 5; ++i) c.filas[i] = RetornaFila(i + 1);
    for (int i = 0; i < 4; ++i) c.listas[i] = TokenOccurs(i + 1);
    Finalizar();
    return c;
}

std::string Entrada(const std::string &mensagem, int linha) {
    char num[16];
    std::snprintf(num, sizeof num, "%06d", linha);
    return mensagem + " - Linha núm.: " + num;
}

std::vector<TokenLido> LeTokens(const std::string &texto, std::string *relatorio, int tipo) {
    EstadoFormula e;
    InicializaFormula(&e, texto.c_str(), tipo);
    std::vector<TokenLido> r;
    for (;;) {
        LeToken(&e);
        if (e.token == TK_FIM) break;
        r.push_back({e.token, e.texto_token});
    }
    if (relatorio) *relatorio = e.msg_erros;
    return r;
}
