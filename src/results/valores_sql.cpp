// Values of the result writers' statements.
#include "results/valores_sql.h"

#include "calculation/contexto.h"
#include "common/datas.h"

#include <cstdio>
#include <cstring>

std::string TextoHost(const char *texto, size_t maxCaracteres) {
    if (!texto) return std::string();
    size_t n = std::strlen(texto), caracteres = 0, i = 0;
    for (; i < n; ++i) {
        // a byte that does not continue a UTF-8 character starts one
        bool inicio = (static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80;
        if (inicio && caracteres++ == maxCaracteres) break;
    }
    return std::string(texto, i);
}

bool EmBranco(const std::string &texto) {
    return texto.find_first_not_of(' ') == std::string::npos;
}

bool DataAusente(int data) {
    return data == kDataNula || !VerificaData(data);
}

std::string FimCompetencia(const ContextoCalculo *ctx) {
    char txt[24];
    std::snprintf(txt, sizeof txt, "%04d-%02d-%02d 23:59:59.000", ctx->anoProc, ctx->mesProc,
                  DiasDoMes(ctx->anoProc, ctx->mesProc));
    return txt;
}
