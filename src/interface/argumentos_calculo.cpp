// Checks of the calculation exports' arguments.
#include "interface/argumentos_calculo.h"

#include "calculation/contexto.h"
#include "calculation/drivers/calculo_ferias.h"
#include "common/datas.h"
#include "common/estado_processo.h"

#include <cmath>
#include <cstdio>

namespace {

// The formats take the argument's name and its value.
bool Recusa(const char *formato, const char *nome, long long valor) {
    char msg[300];
    std::snprintf(msg, sizeof msg, formato, nome, valor);
    AvisaErro(msg);
    return false;
}

bool RecusaNome(const char *formato, const char *nome) {
    char msg[300];
    std::snprintf(msg, sizeof msg, formato, nome);
    AvisaErro(msg);
    return false;
}

bool TipoConhecido(int tipo) {
    switch (tipo) {
        case TIPO_PROC_MENSAL:
        case TIPO_PROC_41:
        case TIPO_PROC_COMPLEMENTAR:
        case TIPO_PROC_ADIANT_13:
        case TIPO_PROC_13_SALARIO:
        case TIPO_PROC_FERIAS:
        case TIPO_PROC_PROVISAO: return true;
        default: return false;
    }
}

}  // namespace

bool ValidaData(const char *nome, int data, bool zeroPermitido) {
    if ((data == 0 && zeroPermitido) || VerificaData(data)) return true;
    return Recusa("ERRO: %s inválida para o cálculo: %lld (informe uma data AAAAMMDD)!", nome,
                  data);
}

bool ValidaCodigo(const char *nome, int codigo, int minimo) {
    if (codigo >= minimo) return true;
    return Recusa("ERRO: Código de %s inválido para o cálculo: %lld!", nome, codigo);
}

bool ValidaProcessamento(int entidade, int competencia, int tipoProc, int codProc, int loteProc) {
    if (!ValidaCodigo("entidade", entidade, 1)) return false;
    if (!VerificaData(competencia) || RetornaDia(competencia) != 1)
        return Recusa(
            "ERRO: %s inválida para o cálculo: %lld (informe o primeiro dia do mês, "
            "AAAAMMDD)!",
            "Competência", competencia);
    if (!TipoConhecido(tipoProc))
        return Recusa("ERRO: %s desconhecido para o cálculo: %lld!", "Tipo de processamento",
                      tipoProc);
    return ValidaCodigo("processamento", codProc, 1) &&
           ValidaCodigo("lote de processamento", loteProc, 0);
}

bool ValidaTexto(const char *nome, const char *texto) {
    if (texto) return true;
    return RecusaNome("ERRO: %s não informado (nulo) para o cálculo!", nome);
}

bool ValidaRegistro(const char *nome, const void *registro) {
    if (registro) return true;
    return RecusaNome("ERRO: %s não informados (nulo) para o cálculo!", nome);
}

bool ValidaModoProvisao(int modo) {
    if (modo >= MODO_PROV_NORMAL && modo <= MODO_PROV_SOMENTE) return true;
    return Recusa("ERRO: %s inválido para o cálculo: %lld (1, 2 ou 3)!", "Modo de provisão", modo);
}

bool ValidaValor(const char *nome, double valor) {
    if (std::isfinite(valor)) return true;
    return RecusaNome("ERRO: %s inválido para o cálculo!", nome);
}

namespace {

bool ValidaMesFerias(const EntradaFerias &f, int m) {
    char nome[80];
    std::snprintf(nome, sizeof nome, "Competência do mês %d das férias", m + 1);
    if (!VerificaData(f.comp_fer[m]) || RetornaDia(f.comp_fer[m]) != 1)
        return Recusa(
            "ERRO: %s inválida para o cálculo: %lld (informe o primeiro dia do mês, "
            "AAAAMMDD)!",
            nome, f.comp_fer[m]);
    std::snprintf(nome, sizeof nome, "processamento do mês %d das férias", m + 1);
    if (!ValidaCodigo(nome, f.procFer[m], 1)) return false;
    std::snprintf(nome, sizeof nome, "lote do mês %d das férias", m + 1);
    if (!ValidaCodigo(nome, f.loteFer[m], 0)) return false;
    if (f.diasGozoMes[m] < 0) {
        std::snprintf(nome, sizeof nome, "Dias de gozo do mês %d das férias", m + 1);
        return Recusa("ERRO: %s inválidos para o cálculo: %lld!", nome, f.diasGozoMes[m]);
    }
    return true;
}

bool ValidaGozo(const EntradaFerias &f) {
    if (f.dt_gozo_ini == kDataNula && f.dt_gozo_fin == kDataNula) return true;
    if (!ValidaData("Data inicial do gozo das férias", f.dt_gozo_ini) ||
        !ValidaData("Data final do gozo das férias", f.dt_gozo_fin))
        return false;
    if (f.dt_gozo_fin >= f.dt_gozo_ini) return true;
    return Recusa("ERRO: %s inválido para o cálculo: o gozo termina (%lld) antes de começar!",
                  "Período de gozo das férias", f.dt_gozo_fin);
}

}  // namespace

bool ValidaEntradaFerias(const EntradaFerias &f) {
    if (!ValidaCodigo("férias", f.ferias, 1) || !ValidaCodigo("período aquisitivo", f.periodo, 1) ||
        !ValidaCodigo("funcionário", f.codfunc, 1))
        return false;
    if (!MesesFeriasValidos(f.meses_fer))
        return Recusa("ERRO: %s inválido para o cálculo: %lld (de 1 a 6)!",
                      "Número de meses das férias", f.meses_fer);
    for (int m = 0; m < f.meses_fer; ++m)
        if (!ValidaMesFerias(f, m)) return false;
    if (f.pagto_ferias < 0 || f.pagto_ferias > 9)  // stored as one digit
        return Recusa("ERRO: %s inválida para o cálculo: %lld (de 0 a 9)!",
                      "Forma de pagamento das férias", f.pagto_ferias);
    return ValidaGozo(f);
}

bool ValidaEntradaRescisao(const EntradaRescisao &r) {
    if (!ValidaCodigo("rescisão", r.rescisao, 1) ||
        !ValidaCodigo("motivo de rescisão", r.motivoresc, 1) ||
        !ValidaData("Data da rescisão", r.dt_rescisao))
        return false;
    return r.dt_aviso == kDataNula || ValidaData("Data do aviso prévio", r.dt_aviso, true);
}
