// Rows of the provisions tables for the tests.
#include "linhas_provisoes.h"

std::string LinhaValorProvisao(int tipoCalculo, const char *cpt, int tipoProc, int parte, int tipo,
                               double valor, int periodo) {
    const std::string per = periodo ? std::to_string(periodo) : "NULL";
    const std::string seq = tipoCalculo == 2 ? "1" : std::to_string(periodo);
    return "INSERT INTO PROVISOES_VALORES (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
           "TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, SUBTIPO_CALCULO, TIPO_PROVISAO, "
           "I_SEQUENCIAIS, VLR_PROVISAO, I_PERIODOS) VALUES (1, 10, '" +
           std::string(cpt) + "', " + std::to_string(tipoCalculo) + ", " +
           std::to_string(tipoProc) + ", 1, " + std::to_string(parte) + ", " +
           std::to_string(tipo) + ", " + seq + ", " + std::to_string(valor) + ", " + per + ");";
}
std::string LinhaEncargoProvisao(int tipoCalculo, const char *cpt, int tipoProc, int base, int tipo,
                                 double valor, int periodo) {
    const std::string per = periodo ? std::to_string(periodo) : "NULL";
    const std::string seq = tipoCalculo == 2 ? "1" : std::to_string(periodo);
    return "INSERT INTO PROVISOES_ENCARGOS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
           "TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, TIPO_BASE, I_SEQUENCIAIS, "
           "I_PERIODOS, VLR_ENCARGO) VALUES (1, 10, '" +
           std::string(cpt) + "', " + std::to_string(tipoCalculo) + ", " +
           std::to_string(tipoProc) + ", 1, " + std::to_string(tipo) + ", " + std::to_string(base) +
           ", " + seq + ", " + per + ", " + std::to_string(valor) + ");";
}
