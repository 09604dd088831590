// The nested recalculation of the current employee: nested contexts run for him alone by the
// set-up and the employee loop of an ordinary run. Any process type but the vacation is one
// nested payroll context; the vacation is every vacation processing of the competence
// (FERIAS_PROC), each with its record rebuilt from the database, the virtual monthly payrolls
// of its months (whose values its averages read) and its vacation run, as the vacation driver
// runs them.
#include "calculation/drivers/recalculo.h"

#include "calculation/contexto.h"
#include "calculation/drivers/calculo_ferias.h"
#include "calculation/drivers/entrada_ferias.h"
#include "calculation/drivers/laco_funcionarios.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What every nested context of the call shares: the calling run, the employee filter and the
// base filter of the totals.
struct Recalculo {
    ContextoCalculo *ctx;
    char filtro[40];
    int baseRecalc;
};

// A nested context's options: the calling run's switches, the employee alone.
OpcoesContexto OpcoesAninhado(const Recalculo &r) {
    OpcoesContexto o;
    o.debug = r.ctx->stParam->mostraMsg == FLAG_SIM;
    o.filtroFunc = r.filtro;
    o.filtroVar = "";
    o.entidade = r.ctx->entidade;
    o.dtPagto = r.ctx->dtPagto;
    o.modoExec = MODO_EXEC_RECALC;
    o.commitFunc = r.ctx->commitFunc;
    o.tipoFormula = r.ctx->tipoFormula;
    o.simulado = r.ctx->simulado;
    return o;
}

TotaisRecalculo TotaisDe(const ContextoCalculo *n) {
    return {n->stDadosMes->totalProv, n->stDadosMes->totalDesc};
}

// Reports a nested run that failed: the text, then the cause the run left.
void AvisaComCausa(const char *texto) {
    AvisaErro((texto + std::string(" ") + gMsgUltErro).c_str());
}

void RelataFalha(const char *oque, int competencia) {
    char texto[300];
    std::snprintf(texto, sizeof texto, "ERRO: %s de %02d/%04d falhou e não entra no RECALC!", oque,
                  RetornaMes(competencia), RetornaAno(competencia));
    AvisaComCausa(texto);
}

// Any process type but the vacation: one nested payroll context, processing 1.
TotaisRecalculo RecalculaFolha(const Recalculo &r, int tipoProc, int competencia) {
    OpcoesContexto o = OpcoesAninhado(r);
    o.competencia = competencia;
    o.tipoProc = tipoProc;
    o.codProc = kProcPrincipal;
    o.loteProc = 0;
    ContextoAlocado aninhado;
    ContextoCalculo *n = aninhado.get();
    if (CriaCalculoFolha(n, o, nullptr)) {
        n->baseRecalc = r.baseRecalc;
        if (CalculaContexto(n)) return TotaisDe(n);
    }
    char oque[80];
    std::snprintf(oque, sizeof oque, "O recálculo do tipo de processamento %d", tipoProc);
    RelataFalha(oque, competencia);
    return {};
}

// One row of the employee's vacation processings of the competence.
struct FeriasProcessada {
    int ferias = 0, processamento = 0, mes = 0;  // mes: MES_FERIAS, 1 to 6
};

const char kSqlFeriasProc[] =
    "SELECT I_FERIAS, I_PROCESSAMENTOS, MES_FERIAS FROM VIZIVARI.FERIAS_PROC WHERE I_ENTIDADES ="
    " :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC = 80 AND I_COMPETENCIAS ="
    " :b_cpt ORDER BY I_FERIAS, I_PROCESSAMENTOS";
const char kSqlPagtoFerias[] =
    "SELECT IFNULL(DT_PAGTO, '') FROM VIZIVARI.DADOS_CALC WHERE I_ENTIDADES = :b_entidade AND"
    " I_FUNCIONARIOS = :b_codfunc AND I_TIPOS_PROC = 80 AND I_COMPETENCIAS = :b_cpt AND"
    " I_PROCESSAMENTOS = :b_proc";

int CodFunc(const Recalculo &r) {
    return r.ctx->stFun->i_funcionarios;
}

// The rows, read ahead: the cursor is closed before the first nested run.
std::vector<FeriasProcessada> LeFeriasProcessadas(const Recalculo &r, int competencia) {
    std::vector<FeriasProcessada> linhas;
    CursorSql cursor(r.ctx->modoExec, &r.ctx->qtdCursores, kSqlFeriasProc,
                     {r.ctx->entidade, CodFunc(r), ConverteDataStr(competencia)});
    FeriasProcessada l;
    while (cursor.aberto() && cursor.Proxima({&l.ferias, &l.processamento, &l.mes}))
        linhas.push_back(l);
    return linhas;
}

// The payment date of the vacation processing (its calculation header); 0 when it has none.
int PagtoFerias(const Recalculo &r, int competencia, const FeriasProcessada &l) {
    std::string data;
    if (!SqlSeleciona(kSqlPagtoFerias,
                      {r.ctx->entidade, CodFunc(r), ConverteDataStr(competencia), l.processamento},
                      {&data}) ||
        data.empty())
        return 0;
    return ConverteStrData(data.c_str());
}

// The record of a vacation: the database's, its twelfths at the competence, the calling run's
// collective flag when it calculates a vacation, and its months. 1 ready; 0 the vacation was
// not found (its rows are skipped); -1 the twelfths could not be read (the walk ends).
int MontaFerias(const Recalculo &r, int ferias, int competencia, int dtPagto, EntradaFerias *f) {
    *f = EntradaFerias{};
    if (!LeEntradaFerias(r.ctx->entidade, CodFunc(r), ferias, f)) return 0;
    if (!LeAvosFerias(r.ctx->entidade, *f, competencia, &f->avos_ferias)) return -1;
    const CopiaEntradaFerias &chamador = *r.ctx->stFerias->dadfer;
    f->coletiva = chamador.ferias != 0 ? chamador.coletiva : 0;
    DivideMesesFerias(f, dtPagto, r.ctx->stFun->categoria);
    return 1;
}

// The virtual lists of one vacation processing, from its virtual payrolls to its vacation
// run.
struct ListasVirtuais {
    std::vector<ValorEventoVirtual> eventos;
    std::vector<ValorBaseVirtual> bases;
};

// The virtual monthly payroll of month m of the vacation, appending to the lists.
int RodaFolhaVirtual(const Recalculo &r, const EntradaFerias &f, int m, int dtPagto,
                     ListasVirtuais *listas) {
    OpcoesContexto o = OpcoesAninhado(r);
    o.competencia = f.comp_fer[m];
    o.tipoProc = TIPO_PROC_MENSAL;
    o.codProc = kProcPrincipal;
    o.loteProc = f.loteFer[m];
    o.dtPagto = dtPagto;
    o.modoExec = MODO_EXEC_FOLHA_VIRTUAL;
    o.commitFunc = 0;
    o.tipoFormula = TIPO_FORMULA_EVENTO;
    o.diasGozoMes = f.diasGozoMes[m];
    ContextoAlocado aninhado;
    ContextoCalculo *n = aninhado.get();
    if (!CriaCalculoFolha(n, o, nullptr)) return 0;
    n->stEveVirtual = &listas->eventos;
    n->stBaseVirtual = &listas->bases;
    return CalculaContexto(n);
}

// The virtual monthly payrolls of every month of the vacation, in its processing order,
// while *seguir: the first one that fails stops them here and in every later processing.
void RodaFolhasVirtuais(const Recalculo &r, const EntradaFerias &f, int dtPagto,
                        ListasVirtuais *listas, bool *seguir) {
    int ordem[kMesesFerias] = {};
    OrdemMesesFerias(f, ordem);
    for (int i = 0; i < f.meses_fer && *seguir; ++i) {
        const int m = ordem[i];
        if (RodaFolhaVirtual(r, f, m, dtPagto, listas)) continue;
        *seguir = false;
        char texto[300];
        std::snprintf(texto, sizeof texto,
                      "ERRO: A folha mensal virtual de %02d/%04d do recálculo das férias %d falhou;"
                      " essas férias e as dos processamentos seguintes não entram no RECALC!",
                      RetornaMes(f.comp_fer[m]), RetornaAno(f.comp_fer[m]), f.ferias);
        AvisaComCausa(texto);
    }
}

// The vacation run of the processing's month.
TotaisRecalculo RodaFeriasMes(const Recalculo &r, const EntradaFerias &f, int mes, int dtPagto,
                              ListasVirtuais *listas, const FeriasProcessada &l) {
    OpcoesContexto o = OpcoesAninhado(r);
    o.dtPagto = dtPagto;
    ContextoAlocado aninhado;
    ContextoCalculo *n = aninhado.get();
    if (CriaCalculoFerias(n, o, mes, &f, &listas->eventos, &listas->bases)) {
        n->baseRecalc = r.baseRecalc;
        if (CalculaContexto(n)) return TotaisDe(n);
    }
    char oque[120];
    std::snprintf(oque, sizeof oque, "O recálculo das férias %d (processamento %d)", l.ferias,
                  l.processamento);
    RelataFalha(oque, f.comp_fer[mes]);
    return {};
}

// Says why the walk over the vacation processings ends, or skips a vacation, here.
void RelataFeriasIncompletas(const char *texto, const FeriasProcessada &l, int competencia) {
    char msg[300];
    std::snprintf(msg, sizeof msg, texto, l.ferias, RetornaMes(competencia),
                  RetornaAno(competencia), l.processamento);
    AvisaErro(msg);
}

// The vacation type: every vacation processing of the competence, added up. A processing
// without a payment date or whose twelfths cannot be read ends the walk with the sum so far;
// a vacation that is not found skips its processings; one whose virtual payrolls did not all
// run adds nothing (its averages would lack their values).
TotaisRecalculo RecalculaFerias(const Recalculo &r, int competencia) {
    TotaisRecalculo total;
    EntradaFerias f{};
    int feriasAtual = 0, situacao = 0;
    bool seguir = true;
    for (const FeriasProcessada &l : LeFeriasProcessadas(r, competencia)) {
        const int dtPagto = PagtoFerias(r, competencia, l);
        if (dtPagto == 0) {
            RelataFeriasIncompletas(
                "ERRO: As férias %d de %02d/%04d (processamento %d) não têm cálculo gravado; o"
                " RECALC soma só as anteriores!",
                l, competencia);
            break;
        }
        if (l.ferias != feriasAtual) {
            feriasAtual = l.ferias;
            situacao = MontaFerias(r, l.ferias, competencia, dtPagto, &f);
            if (situacao < 0) break;
            if (situacao == 0)
                RelataFeriasIncompletas(
                    "ERRO: As férias %d de %02d/%04d (processamento %d) não foram encontradas e"
                    " não entram no RECALC!",
                    l, competencia);
        }
        if (situacao == 0) continue;
        const int mes = l.mes - 1;
        if (mes < 0 || mes >= f.meses_fer) {
            RelataFeriasIncompletas(
                "ERRO: O mês das férias %d de %02d/%04d (processamento %d) não está entre os"
                " meses do seu gozo; elas não entram no RECALC!",
                l, competencia);
            continue;
        }
        ProcessamentoMesesFerias(&f, competencia, l.processamento);
        ListasVirtuais listas;
        RodaFolhasVirtuais(r, f, dtPagto, &listas, &seguir);
        if (!seguir) continue;
        const TotaisRecalculo t = RodaFeriasMes(r, f, mes, dtPagto, &listas, l);
        total.proventos += t.proventos;
        total.descontos += t.descontos;
    }
    return total;
}

}  // namespace

TotaisRecalculo RecalculaFuncionario(ContextoCalculo *ctx, int tipoProc, int competencia,
                                     int baseRecalc) {
    ProgressoSuspenso progresso;
    Recalculo r{ctx, {}, baseRecalc};
    std::snprintf(r.filtro, sizeof r.filtro, "F.I_FUNCIONARIOS = %d", ctx->stFun->i_funcionarios);
    if (tipoProc == TIPO_PROC_FERIAS) return RecalculaFerias(r, competencia);
    return RecalculaFolha(r, tipoProc, competencia);
}
