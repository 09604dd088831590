// The largest event and occurrence codes, which size a run's per-code arrays.
#include "calculation/contexto.h"
#include "calculation/preparacao/parametros.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <cstdio>

namespace {

// Largest code + 1 of the statement; 0 with the message when it fails or the code is above
// what a run can hold.
int MaiorCodigo(const char *sql, const char *msgFalha, const char *tipo) {
    double q = 0.0;  // read as a double: a code near the int range cannot wrap
    if (!SqlSeleciona(sql, {}, {Saida(&q)})) {
        AvisaErro(msgFalha);
        return 0;
    }
    if (!(q >= 1.0 && q <= kMaiorCodigoAceito + 1.0)) {
        char msg[160];
        std::snprintf(msg, sizeof msg,
                      "ERRO: O maior código de %s (%.0f) ultrapassa o limite de %d!", tipo, q - 1.0,
                      kMaiorCodigoAceito);
        AvisaErro(msg);
        return 0;
    }
    return static_cast<int>(q);
}

}  // namespace

int BuscaMaiorEvento(ContextoCalculo *) {
    return MaiorCodigo("SELECT IFNULL(MAX(I_EVENTOS), 0) + 1 FROM VIZIVARI.EVENTOS",
                       "ERRO: Não foi encontrado o maior código de evento!", "evento");
}

int BuscaMaiorOcorrencia(ContextoCalculo *) {
    return MaiorCodigo(
        "SELECT IFNULL(MAX(I_OCORRENCIAS_PONTO), 0) + 1 FROM VIZIVARI.OCORRENCIAS_PONTO",
        "ERRO: Não foi encontrado o maior código de ocorrência!", "ocorrência");
}
