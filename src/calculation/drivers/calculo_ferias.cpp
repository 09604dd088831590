// The vacation calculation driver: the checks of the vacation against the employee's data and
// the chain of month contexts (purge, recomputation, virtual payrolls, vacation runs,
// recomputation, provisions), with its one commit or rollback.
#include "calculation/drivers/calculo_ferias.h"

#include "calculation/contexto.h"
#include "calculation/drivers/laco_funcionarios.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "db/erro_sql.h"
#include "db/sessao.h"
#include "provisions/provisoes.h"
#include "results/exclusao_resultados.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char kSqlAdmissao[] =
    "SELECT DT_ADMISSAO FROM VIZIVARI.FUNCIONARIOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc";

const char kSqlPeriodo[] =
    "SELECT COUNT(*) FROM VIZIVARI.PERIODOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_PERIODOS = :b_periodo";

// The earliest termination in force on the first day of leave that falls before it (a
// cancelled one holds until the day before its cancellation); an aggregate, so one row.
const char kSqlRescisaoAntes[] =
    "SELECT IFNULL(MIN(DT_RESCISAO), '') FROM VIZIVARI.VW_RESCISOES"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND DT_RESCISAO < :b_gozoini AND (DT_CANC_RESC IS NULL OR DT_CANC_RESC > :b_gozoini)";

// The lowest other vacation of the employee whose leave overlaps this one (0: none); an
// aggregate, so one row.
const char kSqlFeriasSobrepostas[] =
    "SELECT IFNULL(MIN(I_FERIAS), 0) FROM VIZIVARI.FERIAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_FERIAS <> :b_ferias"
    " AND DT_GOZO_INI <> '1900-01-01' AND DT_GOZO_INI <= :b_gozofin"
    " AND DT_GOZO_FIN >= :b_gozoini";

int PrimeiroDiaDoMes(int data) {
    return MontaData(RetornaAno(data), RetornaMes(data), 1);
}

bool TemGozo(const EntradaFerias &f) {
    return VerificaData(f.dt_gozo_ini) && VerificaData(f.dt_gozo_fin);
}

void Recusa(const char *texto) {
    AvisaErro(texto);
}

// The checks against the database that a host record cannot show by itself. 1 when the
// vacation may be calculated.
int VerificaFeriasFuncionario(const OpcoesFerias &o, const EntradaFerias &f) {
    char msg[300];
    char admissao[11] = "";
    if (!SqlSeleciona(kSqlAdmissao, {o.entidade, f.codfunc}, {admissao})) {
        if (sqlca.sqlcode != SQLE_NOTFOUND) return 0;
        std::snprintf(msg, sizeof msg,
                      "ERRO: Funcionário %d não encontrado na entidade %d para o cálculo de "
                      "férias!",
                      f.codfunc, o.entidade);
        Recusa(msg);
        return 0;
    }
    int periodos = 0;
    if (!SqlSeleciona(kSqlPeriodo, {o.entidade, f.codfunc, f.periodo}, {&periodos})) return 0;
    if (periodos == 0) {
        std::snprintf(msg, sizeof msg,
                      "ERRO: Período aquisitivo %d do funcionário %d não encontrado para o "
                      "cálculo de férias!",
                      f.periodo, f.codfunc);
        Recusa(msg);
        return 0;
    }
    if (!TemGozo(f)) return 1;  // paid and not enjoyed: no leave to check
    const std::string ini = ConverteDataStr(f.dt_gozo_ini), fin = ConverteDataStr(f.dt_gozo_fin);
    if (ConverteStrData(admissao) > f.dt_gozo_ini) {
        std::snprintf(msg, sizeof msg,
                      "ERRO: As férias %d do funcionário %d começam em %s, antes da admissão "
                      "(%s)!",
                      f.ferias, f.codfunc, ini.c_str(), admissao);
        Recusa(msg);
        return 0;
    }
    std::string rescisao;
    if (!SqlSeleciona(kSqlRescisaoAntes, {o.entidade, f.codfunc, ini}, {&rescisao})) return 0;
    if (!rescisao.empty()) {
        std::snprintf(msg, sizeof msg,
                      "ERRO: As férias %d do funcionário %d começam em %s, depois da rescisão de "
                      "%s!",
                      f.ferias, f.codfunc, ini.c_str(), rescisao.c_str());
        Recusa(msg);
        return 0;
    }
    int outra = 0;
    if (!SqlSeleciona(kSqlFeriasSobrepostas, {o.entidade, f.codfunc, f.ferias, fin, ini}, {&outra}))
        return 0;
    if (outra != 0) {
        std::snprintf(msg, sizeof msg,
                      "ERRO: As férias %d do funcionário %d (%s a %s) se sobrepõem às férias %d!",
                      f.ferias, f.codfunc, ini.c_str(), fin.c_str(), outra);
        Recusa(msg);
        return 0;
    }
    return 1;
}

// The chain of one call: the host's record, its processing order and the virtual lists,
// which live from the virtual payrolls to the end of the vacation runs.
struct CadeiaFerias {
    const OpcoesFerias &o;
    const EntradaFerias &f;
    int ordem[kMesesFerias];
    std::vector<ValorEventoVirtual> eveVirtual;
    std::vector<ValorBaseVirtual> baseVirtual;
};

// A monthly context of month m (process type 11, processing 1, the month's batch).
OpcoesContexto OpcoesMensal(const CadeiaFerias &c, int m, const char *filtro, int modo,
                            int diasGozo) {
    OpcoesContexto o;
    o.debug = c.o.debug;
    o.filtroFunc = filtro;
    o.filtroVar = "";
    o.entidade = c.o.entidade;
    o.competencia = c.f.comp_fer[m];
    o.tipoProc = TIPO_PROC_MENSAL;
    o.codProc = kProcPrincipal;
    o.loteProc = c.f.loteFer[m];
    o.dtPagto = c.o.dtPagto;
    o.modoExec = modo;
    o.commitFunc = 0;
    o.tipoFormula = TIPO_FORMULA_EVENTO;
    o.simulado = c.o.simulado;
    o.diasGozoMes = diasGozo;
    return o;
}

// A vacation context of month m: the run's switches, the competence and processing of the
// month.
OpcoesContexto OpcoesFeriasMes(const CadeiaFerias &c) {
    OpcoesContexto o;
    o.debug = c.o.debug;
    o.filtroFunc = c.o.filtroFunc;
    o.entidade = c.o.entidade;
    o.dtPagto = c.o.dtPagto;
    o.modoExec = MODO_EXEC_NORMAL;
    o.commitFunc = 0;
    o.simulado = c.o.simulado;
    return o;
}

// Prefixes the last-error text (the cause) with what failed.
void ExplicaFalha(const char *oque, int competencia) {
    char prefixo[200];
    std::snprintf(prefixo, sizeof prefixo,
                  "ERRO: %s de %02d/%04d falhou; as férias não foram calculadas! ", oque,
                  RetornaMes(competencia), RetornaAno(competencia));
    DefineMsgUltErro((prefixo + std::string(gMsgUltErro)).c_str());
}

int RodaMensal(CadeiaFerias &c, int m, const char *filtro, int modo, int diasGozo) {
    ContextoAlocado p;
    ContextoCalculo *ctx = p.get();
    if (!CriaCalculoFolha(ctx, OpcoesMensal(c, m, filtro, modo, diasGozo), nullptr)) return 0;
    if (modo == MODO_EXEC_FOLHA_VIRTUAL) {
        ctx->stEveVirtual = &c.eveVirtual;
        ctx->stBaseVirtual = &c.baseVirtual;
    }
    if (CalculaContexto(ctx)) return 1;
    ExplicaFalha(modo == MODO_EXEC_FOLHA_VIRTUAL ? "A folha mensal virtual" : "A folha mensal",
                 c.f.comp_fer[m]);
    return 0;
}

// Step 2: the monthly payrolls of the months in the leave are deleted (recompute mode) or the
// person's payrolls purged (purge mode). A failed delete fails the call.
int Purga(CadeiaFerias &c, bool modoPurga) {
    for (int m = 0; m < c.f.meses_fer; ++m) {
        if (!MesNaLicenca(c.f, m)) continue;
        ContextoAlocado p;
        ContextoCalculo *ctx = p.get();
        if (!CriaCalculoFolha(ctx, OpcoesMensal(c, m, c.o.filtroFunc, MODO_EXEC_NORMAL, 0),
                              nullptr))
            return 0;
        int r = modoPurga ? ExcluiFolhasPessoaFerias(ctx, c.f.codfunc)
                          : ExcluiFolhaMensalFerias(ctx, c.f.codfunc);
        if (!r) return 0;
    }
    return 1;
}

// Step 3 (recompute mode): the monthly payrolls of the months in the leave, with filtroFunc2.
int RecalculaAntes(CadeiaFerias &c) {
    if (!c.o.filtroFunc2 || !*c.o.filtroFunc2) return 1;
    for (int i = 0; i < c.f.meses_fer; ++i) {
        int m = c.ordem[i];
        if (MesNaLicenca(c.f, m) && !RodaMensal(c, m, c.o.filtroFunc2, MODO_EXEC_NORMAL, 0))
            return 0;
    }
    return 1;
}

// Step 4: the virtual monthly payrolls of the months in the leave, each appending its values
// to the lists the vacation runs read.
int FolhasVirtuais(CadeiaFerias &c) {
    for (int i = 0; i < c.f.meses_fer; ++i) {
        int m = c.ordem[i];
        if (MesNaLicenca(c.f, m) &&
            !RodaMensal(c, m, c.o.filtroFunc, MODO_EXEC_FOLHA_VIRTUAL, c.f.diasGozoMes[m]))
            return 0;
    }
    return 1;
}

// Step 5: the vacation run of every month, with the virtual lists; then the lists go.
int CalculaMeses(CadeiaFerias &c) {
    int r = 1;
    for (int i = 0; i < c.f.meses_fer && r; ++i) {
        int m = c.ordem[i];
        ContextoAlocado p;
        ContextoCalculo *ctx = p.get();
        r = CriaCalculoFerias(ctx, OpcoesFeriasMes(c), m, &c.f, &c.eveVirtual, &c.baseVirtual) &&
            CalculaContexto(ctx);
        if (!r) ExplicaFalha("O cálculo das férias", c.f.comp_fer[m]);
    }
    std::vector<ValorEventoVirtual>().swap(c.eveVirtual);
    std::vector<ValorBaseVirtual>().swap(c.baseVirtual);
    return r;
}

// Step 6 (recompute mode): the monthly payroll of each month in the leave, then the one of
// every month with the record's filtroFerias.
int RecalculaDepois(CadeiaFerias &c, const std::string &filtroFerias) {
    for (int i = 0; i < c.f.meses_fer; ++i) {
        int m = c.ordem[i];
        if (MesNaLicenca(c.f, m) && !RodaMensal(c, m, c.o.filtroFunc, MODO_EXEC_NORMAL, 0))
            return 0;
        if (!filtroFerias.empty() && !RodaMensal(c, m, filtroFerias.c_str(), MODO_EXEC_NORMAL, 0))
            return 0;
    }
    return 1;
}

// Step 7: the provisions of every month, in index order, from one context of the last month
// processed.
int Provisoes(CadeiaFerias &c) {
    ContextoAlocado p;
    ContextoCalculo *ctx = p.get();
    int ultimo = c.ordem[c.f.meses_fer - 1];
    if (!CriaCalculoFerias(ctx, OpcoesFeriasMes(c), ultimo, &c.f, nullptr, nullptr)) return 0;
    for (int j = 0; j < c.f.meses_fer; ++j)
        if (!ExecutaProvisoes(ctx, c.f.comp_fer[j], TIPO_PROC_FERIAS, c.f.procFer[j],
                              MODO_PROV_NORMAL))
            return 0;
    return 1;
}

int Cadeia(CadeiaFerias &c) {
    const bool modoPurga = (c.o.modoFerias & 0xFF) != 0;
    const std::string filtroFerias = c.f.filtroFerias ? c.f.filtroFerias : "";
    if (!VerificaFeriasFuncionario(c.o, c.f) || !Purga(c, modoPurga)) return 0;
    if (!modoPurga && !RecalculaAntes(c)) return 0;
    if (!FolhasVirtuais(c) || !CalculaMeses(c)) return 0;
    if (!modoPurga && !RecalculaDepois(c, filtroFerias)) return 0;
    if (c.o.simulado != SIMULADO_SIM && !Provisoes(c)) return 0;
    return 1;
}

}  // namespace

bool MesesFeriasValidos(int mesesFer) {
    return mesesFer >= 1 && mesesFer <= kMesesFerias;
}

void OrdemMesesFerias(const EntradaFerias &dadfer, int *ordem) {
    int n = MesesFeriasValidos(dadfer.meses_fer) ? dadfer.meses_fer : 0;
    bool crescente = dadfer.irrf_ultmes_fer == FLAG_SIM;
    for (int i = 0; i < n; ++i) ordem[i] = crescente ? i : n - 1 - i;
}

bool MesNaLicenca(const EntradaFerias &f, int m) {
    if (!TemGozo(f)) return false;
    int cpt = f.comp_fer[m];
    return cpt >= PrimeiroDiaDoMes(f.dt_gozo_ini) && cpt <= PrimeiroDiaDoMes(f.dt_gozo_fin);
}

int CalculaFerias(const OpcoesFerias &o, const EntradaFerias &dadfer) {
    if (!MesesFeriasValidos(dadfer.meses_fer)) return 0;
    gHwndProgresso = nullptr;
    gRescVincTemp = 0;
    CadeiaFerias c{o, dadfer, {}, {}, {}};
    OrdemMesesFerias(dadfer, c.ordem);
    int r;
    {
        // Whoever owns the transaction, a failed call leaves nothing of its own behind.
        PontoSalvamento ponto;
        r = ponto.ok() && Cadeia(c) && ponto.Confirma();
    }
    if (o.conectar) {
        if (r == 1 && ExecutaCommit() < 0) {
            MostraErroSql();
            r = 0;
        }
        if (r == 0) ExecutaRollback();
    }
    return r;
}
