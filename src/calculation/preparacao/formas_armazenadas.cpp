// Cut rules, the integer-list parser and the checked loaders of stored compiled forms and
// dependency lists.
#include "calculation/preparacao/formas_armazenadas.h"

#include "calculation/contexto.h"
#include "common/estado_processo.h"
#include "common/textos.h"
#include "db/comandos.h"
#include "formula/codigos_formula.h"

#include <algorithm>
#include <climits>
#include <cstdio>

std::string CortaDuploBranco(const std::string &texto) {
    size_t pos = texto.find("  ");
    return pos == std::string::npos ? texto : texto.substr(0, pos);
}

std::string CortaUltimaTab(const std::string &texto) {
    size_t pos = texto.rfind('\t');
    return pos == std::string::npos ? std::string() : texto.substr(0, pos);
}

namespace {

// The item [a, b): its leading digits as an int (0 when none or beyond the int range);
// *limpo is false when the item holds anything but a number that fits.
int LePedaco(const char *a, const char *b, bool *limpo) {
    long long v = 0;
    const char *p = a;
    for (; p < b && *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        if (v > INT_MAX) {
            *limpo = false;
            return 0;
        }
    }
    *limpo = p == b;
    return static_cast<int>(v);
}

int ContaCaracteres(const std::string &texto) {
    int n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

size_t ContaTokens(const std::vector<int> &tokens, int tipo) {
    size_t n = 0;
    for (int t : tokens)
        if (t == tipo) ++n;
    return n;
}

bool FilasConferem(const FilasFormula &f) {
    if (ContaTokens(f.tokens, TK_CONST_INTEIRO) != f.inteiros.size() ||
        ContaTokens(f.tokens, TK_CONST_VALOR) != f.decimais.size() ||
        ContaTokens(f.tokens, TK_CONST_ALFA) != f.alfanums.size() ||
        ContaTokens(f.tokens, TK_IDENT) != f.variaveis.size())
        return false;
    for (const std::string &s : f.alfanums)
        if (ContaCaracteres(s) > kMaxCaracteresAlfa) return false;
    return true;
}

}  // namespace

LeituraLista ConverteListaInteiros(ContextoCalculo *, int *destino, int capacidade,
                                   const char *texto) {
    LeituraLista r;
    if (!texto || !*texto) return r;
    const char *a = texto;
    for (;;) {
        const char *b = a;
        while (*b && *b != ' ') ++b;
        bool limpo = true;
        int v = LePedaco(a, b, &limpo);
        if (!limpo) ++r.invalidos;
        if (r.pedacos < capacidade) destino[r.pedacos] = v;
        ++r.pedacos;
        if (!*b) break;
        a = b + 1;
    }
    return r;
}

int ZeraCodigosInvalidos(std::vector<int> *lista, int limite) {
    int n = 0;
    for (int &c : *lista)
        if (c != 0 && (c < 1 || c >= limite)) {
            c = 0;
            ++n;
        }
    return n;
}

int CarregaFilasArmazenadas(FilasFormula *filas, const std::string (&textos)[5],
                            const char *origem) {
    LimpaFilas(filas);
    std::string tokens = CortaDuploBranco(textos[0]);
    if (tokens.empty()) return 0;
    std::string inteiros = CortaDuploBranco(textos[1]);
    std::string decimais = CortaDuploBranco(textos[2]);
    std::string alfanums = CortaUltimaTab(textos[3]);
    std::string variaveis = CortaDuploBranco(textos[4]);
    CarregaFilas(filas, tokens.c_str(), inteiros.c_str(), decimais.c_str(), alfanums.c_str(),
                 variaveis.c_str());
    if (FilasConferem(*filas)) return 1;
    LimpaFilas(filas);
    char msg[300];
    std::snprintf(msg, sizeof msg,
                  "ERRO: A fórmula compilada %s está inconsistente e não será calculada! "
                  "Acesse o menu Utilitários >> Fórmulas >> Compilar Fórmulas e execute a "
                  "rotina de compilação dos eventos!",
                  origem);
    AvisaErro(msg);
    return 0;
}

void CarregaListaArmazenada(ContextoCalculo *ctx, const std::string &texto, int limite,
                            const char *nomeLista, const char *origem, std::vector<int> *lista) {
    lista->clear();
    std::string cortado = CortaDuploBranco(texto);
    if (cortado.empty()) return;
    size_t n = 1;
    for (char c : cortado)
        if (c == ' ') ++n;
    lista->assign(n, 0);
    LeituraLista r =
        ConverteListaInteiros(ctx, lista->data(), static_cast<int>(n), cortado.c_str());
    int fora = ZeraCodigosInvalidos(lista, limite);
    if (r.invalidos == 0 && fora == 0) return;
    char msg[300];
    std::snprintf(msg, sizeof msg,
                  "ERRO: A lista %s da fórmula %s tem %d código(s) inválido(s), que foram "
                  "ignorados!",
                  nomeLista, origem, r.invalidos + fora);
    AvisaErro(msg);
}

void CarregaOrdemArmazenada(ContextoCalculo *ctx, const char *sql, const char *coluna) {
    std::fill(ctx->ordemCalc.begin(), ctx->ordemCalc.end(), 0);
    std::string texto;
    if (!SqlSeleciona(sql, {}, {&texto})) {
        ctx->ordemAuto = 1;
        return;
    }
    RetiraBrancosDireita(&texto);
    size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) {
        ctx->ordemAuto = 1;
        return;
    }
    ctx->ordemAuto = 0;
    LeituraLista r =
        ConverteListaInteiros(ctx, ctx->ordemCalc.data(), ctx->tamEve, texto.c_str() + inicio);
    int fora = ZeraCodigosInvalidos(&ctx->ordemCalc, ctx->tamEve);
    int excedentes = r.pedacos > ctx->tamEve ? r.pedacos - ctx->tamEve : 0;
    if (r.invalidos == 0 && fora == 0 && excedentes == 0) return;
    char msg[300];
    std::snprintf(msg, sizeof msg,
                  "ERRO: A ordem de cálculo armazenada (%s) tem %d código(s) inválido(s) e %d "
                  "código(s) além do maior código, que foram ignorados!",
                  coluna, r.invalidos + fora, excedentes);
    AvisaErro(msg);
}
