// Loaders of the time-clock occurrences with their compiled formulas, of the occurrences an
// entity calculates, and of the compiled formula of a salary-change method.
#include "calculation/preparacao/ocorrencias.h"

#include "calculation/contexto.h"
#include "calculation/preparacao/formas_armazenadas.h"
#include "common/estado_processo.h"
#include "common/textos.h"
#include "db/comandos.h"

#include <cstdio>
#include <string>

namespace {

const char kSqlOrdem[] = "SELECT IFNULL(TRIM(ORDEM_CALC_OCORR), '') FROM VIZIVARI.PARAMETROS_FOLHA";

const char kSqlOcorrencias[] =
    "SELECT I_OCORRENCIAS_PONTO, NOME, CLASSIFICACAO, NIVEL, IFNULL(I_MOTIVOS_FALTAS, 0), "
    "IFNULL(I_EVENTOS, 0) FROM VIZIVARI.OCORRENCIAS_PONTO ORDER BY I_OCORRENCIAS_PONTO ASC";

// The text constants are not trimmed: a blank at either end of a constant is part of it.
const char kSqlFormulaOcorr[] =
    "SELECT IFNULL(TRIM(FILA_TOKENS), ''), IFNULL(TRIM(FILA_INTEIROS), ''), "
    "IFNULL(TRIM(FILA_DECIMAIS), ''), IFNULL(FILA_ALFANUMS, ''), IFNULL(TRIM(FILA_VARIAVEIS), ''), "
    "IFNULL(TRIM(OCOR_USADAS), '') FROM VIZIVARI.FORMULAS_OCORR "
    "WHERE I_OCORRENCIAS_PONTO = :b_ocorrencia";

const char kSqlOcorrenciasCalc[] =
    "SELECT OPCALC.I_OCORRENCIAS_PONTO FROM VIZIVARI.OCORRENCIAS_PONTO_CALC OPCALC "
    "WHERE OPCALC.I_ENTIDADES = :b_entidade ORDER BY OPCALC.I_OCORRENCIAS_PONTO";

const char kSqlFormaAlt[] =
    "SELECT IFNULL(TRIM(FILA_TOKENS), ''), IFNULL(TRIM(FILA_INTEIROS), ''), "
    "IFNULL(TRIM(FILA_DECIMAIS), ''), IFNULL(FILA_ALFANUMS, ''), IFNULL(TRIM(FILA_VARIAVEIS), '') "
    "FROM VIZIVARI.FORMAS_ALT WHERE I_FORMAS_ALT = :b_forma";

DadosOcorrencia *Ocorrencia(ContextoCalculo *ctx, int codigo) {
    return ExisteCodigo(ctx, codigo) ? ctx->stOcor[codigo].get() : nullptr;
}

void LimpaFormulaOcorrencia(DadosOcorrencia *oc) {
    LimpaFilas(&oc->filas);
    oc->ocorUsadas.clear();
    oc->formulaCarregada = 0;
}

void AvisaOcorrenciaForaDoCalculo(int codigo) {
    char msg[200];
    std::snprintf(msg, sizeof msg,
                  "ERRO: A ocorrência %d está fora dos códigos deste cálculo e foi ignorada!",
                  codigo);
    AvisaErro(msg);
}

// The salary-change run stops without the method's formula: the user is told which method.
void AvisaFormaAltSemFormula(int forma) {
    char msg[300];
    std::snprintf(msg, sizeof msg,
                  "ERRO: A forma de alteração salarial %d não tem fórmula compilada! Acesse o "
                  "menu Utilitários >> Fórmulas >> Compilar Fórmulas e execute a rotina de "
                  "compilação.",
                  forma);
    AvisaErro(msg);
}

}  // namespace

void CarregaOrdemCalcOcorr(ContextoCalculo *ctx) {
    CarregaOrdemArmazenada(ctx, kSqlOrdem, "ORDEM_CALC_OCORR");
}

void CarregaOcorrencias(ContextoCalculo *ctx) {
    ctx->qtdOcorFormula = 0;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlOcorrencias);
    int codigo = 0;
    auto oc = std::make_unique<DadosOcorrencia>();
    for (;;) {
        DadosOcorrencia &o = *oc;
        if (!cur.Proxima({&codigo, &o.nome, Saida::Caractere(&o.classificacao),
                          Saida::Caractere(&o.nivel), &o.i_motivos_faltas, &o.i_eventos}))
            break;
        if (!ExisteCodigo(ctx, codigo)) {
            AvisaOcorrenciaForaDoCalculo(codigo);
            *oc = DadosOcorrencia();
            continue;
        }
        RetiraBrancosDireita(&o.nome);
        ctx->stOcor[codigo] = std::move(oc);
        oc = std::make_unique<DadosOcorrencia>();
        if (ctx->ordemAuto == 1 && !CarregaFormulaOcorrencia(ctx, codigo)) {
            LimpaFormulaOcorrencia(ctx->stOcor[codigo].get());
            continue;
        }
        ctx->ocorFormula[ctx->qtdOcorFormula++] = codigo;
    }
}

int CarregaFormulaOcorrencia(ContextoCalculo *ctx, int ocorrencia) {
    DadosOcorrencia *oc = Ocorrencia(ctx, ocorrencia);
    if (!oc) return 0;
    LimpaFormulaOcorrencia(oc);
    std::string t[5], usadas;
    if (!SqlSeleciona(kSqlFormulaOcorr, {ocorrencia}, {&t[0], &t[1], &t[2], &t[3], &t[4], &usadas}))
        return 0;
    std::string origem = "da ocorrência " + std::to_string(ocorrencia);
    if (!CarregaFilasArmazenadas(&oc->filas, t, origem.c_str())) return 0;
    CarregaListaArmazenada(ctx, usadas, ctx->tamEve, "OCOR_USADAS", origem.c_str(),
                           &oc->ocorUsadas);
    oc->formulaCarregada = 1;
    return 1;
}

void CarregaOcorrenciasCalc(ContextoCalculo *ctx) {
    ctx->qtdOcorCalc = 0;
    std::vector<char> naLista(static_cast<size_t>(ctx->tamEve), 0);
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlOcorrenciasCalc, {ctx->entidade});
    int codigo = 0;
    while (cur.Proxima({&codigo})) {
        if (!Ocorrencia(ctx, codigo) || naLista[codigo]) continue;
        if (ctx->ordemAuto == 0 && !CarregaFormulaOcorrencia(ctx, codigo)) continue;
        naLista[codigo] = 1;
        ctx->ocorCalc[ctx->qtdOcorCalc++] = codigo;
    }
}

int CarregaFormaAlt(ContextoCalculo *ctx) {
    if (!ctx->stAltSal) return 0;
    DadosAltSalarial *alt = ctx->stAltSal.get();
    LimpaFilas(&alt->filas);
    std::string t[5];
    if (!SqlSeleciona(kSqlFormaAlt, {alt->i_formas_alt}, {&t[0], &t[1], &t[2], &t[3], &t[4]})) {
        // A failed statement is reported already; a missing row is said here, since the run
        // stops for it.
        if (sqlca.sqlcode == 100) AvisaFormaAltSemFormula(alt->i_formas_alt);
        return 0;
    }
    if (CortaDuploBranco(t[0]).empty()) {
        AvisaFormaAltSemFormula(alt->i_formas_alt);
        return 0;
    }
    std::string origem = "da forma de alteração salarial " + std::to_string(alt->i_formas_alt);
    return CarregaFilasArmazenadas(&alt->filas, t, origem.c_str());
}
