// What the month's tables hold for the current employee, read once before the steps: whether
// any vacation, termination, absence, transfer or medical certificate touches the
// competence month. A step whose table holds nothing for the month would find nothing, so it
// keeps its zero counts without reading. An employee without a row in any of them (the run's
// set) is not probed.
#include "calculation/contexto.h"
#include "calculation/dados_mes/chaves_tabelas.h"
#include "calculation/dias_mes/dias_mes.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <cstring>

namespace {

// :b_cptproc/:b_fimmes the competence month. Each condition is that of the step's own
// statement (or routine) with the month for the counted period or the day it asks about: a row
// that a step reads for a day or period inside the month satisfies it.
const char *const kOcorrenciasMes =
    "SELECT EXISTS (SELECT 1 FROM FERIAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_GOZO_INI <= :b_fimmes AND DT_GOZO_FIN >= :b_cptproc),"
    " EXISTS (SELECT 1 FROM VW_RESCISOES WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_RESCISAO <= :b_fimmes"
    " AND (DT_CANC_RESC IS NULL OR DT_CANC_RESC > :b_cptproc)),"
    " EXISTS (SELECT 1 FROM AFASTAMENTOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_AFASTAMENTO <= :b_fimmes"
    " AND (DT_ULTIMO_DIA IS NULL OR DT_ULTIMO_DIA >= :b_cptproc)),"
    " EXISTS (SELECT 1 FROM TRANSFERENCIAS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_TRANSF <= :b_fimmes"
    " AND (DT_DEVOLUCAO IS NULL OR DT_DEVOLUCAO >= :b_cptproc)),"
    " EXISTS (SELECT 1 FROM ATESTADOS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DATE(DT_ATESTADO) <= :b_fimmes"
    " AND (DT_RETORNO IS NULL OR DATE(DT_RETORNO, '-1 day') >= :b_cptproc))";

// The entity's employees with a row in any of the probe's tables (chaves_tabelas.h).
const char *const kSqlComOcorrencias =
    "SELECT I_FUNCIONARIOS FROM FERIAS WHERE I_ENTIDADES = :b_entidade"
    " UNION SELECT I_FUNCIONARIOS FROM RESCISOES WHERE I_ENTIDADES = :b_entidade"
    " UNION SELECT I_FUNCIONARIOS FROM RESCISOES_AUTONOMO WHERE I_ENTIDADES = :b_entidade"
    " UNION SELECT I_FUNCIONARIOS FROM AFASTAMENTOS WHERE I_ENTIDADES = :b_entidade"
    " UNION SELECT I_FUNCIONARIOS FROM TRANSFERENCIAS WHERE I_ENTIDADES = :b_entidade"
    " UNION SELECT I_FUNCIONARIOS FROM ATESTADOS WHERE I_ENTIDADES = :b_entidade"
    " ORDER BY 1 LIMIT :b_limite";

// True when the employee has no row in any of the probe's tables, as the run's set of them
// says. The run writes FERIAS and RESCISOES (and deletes terminations) only for the employee
// it is calculating, after his month was prepared, and the payroll's passes prepare each
// employee once; the provisions run prepares employees again after those writes, so it
// always reads.
bool SemOcorrencias(const ApuracaoMes &a) {
    return a.ctx->emProvisao == 0 &&
           SemLinhaNaTabela(a.ctx, &a.m->comOcorrencias, kSqlComOcorrencias, a.codFunc);
}

}  // namespace

void LeOcorrenciasMes(ApuracaoMes *a) {
    // A competence that is no date leaves every step to read (its texts bound no month).
    if (!VerificaData(a->competencia)) return;
    if (SemOcorrencias(*a)) {
        a->ocorre = OcorrenciasMes{false, false, false, false, false};
        return;
    }
    int ferias = 1, rescisao = 1, afastamento = 1, transferencia = 1, atestado = 1;
    if (!SqlSeleciona(kOcorrenciasMes,
                      {a->ctx->entidade, a->codFunc, a->txtFimMes, a->txtCompetencia},
                      {&ferias, &rescisao, &afastamento, &transferencia, &atestado}, kSilencioso))
        return;  // every step reads, and reports, as it always has
    a->ocorre.ferias = ferias != 0;
    a->ocorre.rescisao = rescisao != 0;
    a->ocorre.afastamento = afastamento != 0;
    a->ocorre.transferencia = transferencia != 0;
    a->ocorre.atestado = atestado != 0;
}

bool PeriodoNoMes(const ApuracaoMes &a) {
    return std::strcmp(a.txtInicio, a.txtCompetencia) >= 0 &&
           std::strcmp(a.txtFim, a.txtFimMes) <= 0;
}

bool TrabalhandoSemLer(const ApuracaoMes &a, const char *dia) {
    // The routines' calendar has no 29 February in 1900 or 2100, the library's has: that day
    // is left to them.
    return !a.ocorre.rescisao && !a.ocorre.afastamento && std::strlen(dia) == 10 &&
           std::strcmp(dia + 4, "-02-29") != 0 && std::strcmp(dia, a.txtCompetencia) >= 0 &&
           std::strcmp(dia, a.txtFimMes) <= 0;
}
