// Preparation of the current employee's month: the sequence of its steps (the clearing of the
// per-employee areas is the context's, contexto.h), the organogram levels and the dependants'
// counts (an employee outside the run's sets of employees with dependants or a pension reads
// neither table).
#include "calculation/dados_mes/dados_funcionario.h"

#include "calculation/contexto.h"
#include "calculation/dias_mes/dias_mes.h"
#include "db/comandos.h"
#include "server/dependentes.h"

#include <climits>
#include <cstring>

int CarregaDadosFuncionario(ContextoCalculo *ctx) {
    if (!ctx || !ctx->stFun || !ctx->stDadosMes || !ctx->stFerias || !ctx->stResc) return 0;
    LimpaDadosFuncionario(ctx);
    CarregaOrganograma(ctx);
    CompletaDadosFerias(ctx);
    CompletaDadosRescisao(ctx);
    ContaDependentes(ctx);
    return CalcDiasMes(ctx);
}

namespace {

// The integer value of a part of an organogram code as atoi reads it (leading blanks, then
// digits); 0 when it does not fit an int.
int ValorNivel(const char *texto, int tam) {
    int i = 0;
    while (i < tam && texto[i] == ' ') ++i;
    long long v = 0;
    for (; i < tam && texto[i] >= '0' && texto[i] <= '9'; ++i) {
        v = v * 10 + (texto[i] - '0');
        if (v > INT_MAX) return 0;
    }
    return static_cast<int>(v);
}

}  // namespace

namespace {

// Reads an organogram configuration as the run has always read it: its level count (0 when
// it could not be read), then the digits of each level up to 16 (kNivelSemLinha when its row
// is missing or could not be read). False when a read failed.
bool LeNiveisOrganograma(int config, NiveisOrganograma *n) {
    *n = NiveisOrganograma();
    n->config = config;
    if (!SqlSeleciona("SELECT IFNULL(COUNT(*), 0) FROM NIVEIS_ORGAN"
                      " WHERE I_CONFIG_ORGAN = :b_configorgan",
                      {config}, {&n->niveis})) {
        n->niveis = 0;
        return false;
    }
    bool lidos = true;
    int ultimo = n->niveis < kNiveisOrganograma ? n->niveis : kNiveisOrganograma;
    for (int z = 1; z <= ultimo; ++z) {
        int &digitos = n->digitos[z - 1];
        if (SqlSeleciona("SELECT IFNULL(NUM_DIGITOS, 0) FROM NIVEIS_ORGAN"
                         " WHERE I_CONFIG_ORGAN = :b_configorgan AND I_NIVEIS_ORGAN = :b_auxsql",
                         {config, z}, {&digitos})) {
            if (digitos < 0) digitos = 0;
            continue;
        }
        if (sqlca.sqlcode != SQLE_NOTFOUND) lidos = false;
        digitos = NiveisOrganograma::kNivelSemLinha;
    }
    return lidos;
}

// The configuration's levels, read the first time the run needs them and kept: within the
// run's transaction they cannot change. A read that failed is used for this employee only
// (in *lidos), so the next one reads again.
const NiveisOrganograma *NiveisDaConfig(DadosMesFuncionario *m, int config,
                                        NiveisOrganograma *lidos) {
    for (const NiveisOrganograma &n : m->configsOrgan)
        if (n.config == config) return &n;
    if (!LeNiveisOrganograma(config, lidos)) return lidos;
    m->configsOrgan.push_back(*lidos);
    return &m->configsOrgan.back();
}

}  // namespace

void CarregaOrganograma(ContextoCalculo *ctx) {
    DadosFuncionario *f = ctx->stFun.get();
    // Every employee starts without levels: none is left over from the previous one.
    std::memset(f->organ, 0, sizeof f->organ);
    NiveisOrganograma lidos;
    const NiveisOrganograma *config =
        NiveisDaConfig(ctx->stDadosMes.get(), f->i_config_organ, &lidos);
    const char *codigo = f->i_organogramas;
    int tam = static_cast<int>(strnlen(codigo, sizeof f->i_organogramas));
    if (tam == 0 || config->niveis <= 0) return;
    int pos = 0;
    int ultimo = config->niveis < kNiveisOrganograma ? config->niveis : kNiveisOrganograma;
    for (int z = 1; z <= ultimo; ++z) {
        int digitos = config->digitos[z - 1];
        if (digitos == NiveisOrganograma::kNivelSemLinha)
            continue;  // the level stays 0 and the position does not move
        int tomados = pos >= tam ? 0 : (digitos < tam - pos ? digitos : tam - pos);
        f->organ[z - 1] = ValorNivel(codigo + pos, tomados);  // past the end: blanks, 0
        pos += tomados;
    }
}

namespace {

// The entity's employees with a dependant row, and with a beneficiary row (chaves_tabelas.h).
const char *const kSqlComDependentes =
    "SELECT DISTINCT I_FUNCIONARIOS FROM DEPENDENTES_FUNC WHERE I_ENTIDADES = :b_entidade"
    " ORDER BY I_FUNCIONARIOS LIMIT :b_limite";
const char *const kSqlBeneficiarios =
    "SELECT I_FUNCIONARIOS FROM BENEFICIARIOS WHERE I_ENTIDADES = :b_entidade"
    " ORDER BY I_FUNCIONARIOS LIMIT :b_limite";

// The employee's dependant rows for the contract, read once: how many, and how many in each
// family-allowance group and marked for income tax. A count below only counts rows of its
// group (of the mark), so it is 0 without asking where there is none. When the read failed
// every count is asked (lida false).
struct DependentesDoContrato {
    bool lida = false;
    int total = 0;
    int porGrupo[4] = {};
    int irrf = 0;
};

DependentesDoContrato LeDependentesDoContrato(const ContextoCalculo *ctx, int codFunc) {
    DependentesDoContrato d;
    d.lida = SqlSeleciona(
        "SELECT COUNT(*), IFNULL(SUM(I_TIPOS_SALFAM = '1'), 0), IFNULL(SUM(I_TIPOS_SALFAM = '2'),"
        " 0), IFNULL(SUM(I_TIPOS_SALFAM = '3'), 0), IFNULL(SUM(I_TIPOS_SALFAM = '4'), 0),"
        " IFNULL(SUM(DEP_IRRF = 'S'), 0) FROM DEPENDENTES_FUNC WHERE I_ENTIDADES = :b_entidade"
        " AND I_FUNCIONARIOS = :b_codfunc",
        {ctx->entidade, codFunc},
        {&d.total, &d.porGrupo[0], &d.porGrupo[1], &d.porGrupo[2], &d.porGrupo[3], &d.irrf});
    return d;
}

// The employee's dependants of the contract counted in one read the way the statements of
// ContaCadaDependente count them: the family-allowance groups '1' to '4' on the competence's
// first day (DBF_GETDEPSALFAM's conditions), the income-tax dependants on the month's last day
// (DBF_GETDEPIRRF's) and the dependants alive after the competence's first day. The tables'
// keys make each dependant row one row of the joins.
#define T9_DEPENDENTES_DO_GRUPO(G)                                                     \
    "IFNULL(SUM(CASE WHEN df.I_TIPOS_SALFAM = '" G                                     \
    "' AND " T9_DEPENDENTE_NO_DIA(":b_cptproc") " AND " T9_DEPENDENTE_NA_IDADE_SALFAM( \
        ":b_cptproc") " THEN 1 ELSE 0 END), 0)"
const char kSqlDependentesDoMes[] =
    "SELECT " T9_DEPENDENTES_DO_GRUPO("1") ", " T9_DEPENDENTES_DO_GRUPO(
        "2") ", " T9_DEPENDENTES_DO_GRUPO("3") ", " T9_DEPENDENTES_DO_GRUPO("4") ","
    " IFNULL(SUM(CASE WHEN df.DEP_IRRF = 'S' AND " T9_DEPENDENTE_NO_DIA(
        ":b_fimCptDepIrrf") " THEN 1 ELSE 0 END), 0),"
    " IFNULL(SUM(CASE WHEN IFNULL(o.DT_OBITO, DATE(:b_cptfin)) > :b_cptproc THEN 1 ELSE 0 END),"
    " 0) FROM DEPENDENTES_FUNC df JOIN PESSOAS_FISICAS p ON p.I_PESSOAS = df.I_DEPENDENTES"
    " LEFT JOIN PESSOAS_FIS_OBITO o ON o.I_PESSOAS = p.I_PESSOAS"
    " LEFT JOIN TIPOS_SALFAM t ON t.I_TIPOS_SALFAM = df.I_TIPOS_SALFAM"
    " WHERE df.I_ENTIDADES = :b_entidade AND df.I_FUNCIONARIOS = :b_codfunc";
#undef T9_DEPENDENTES_DO_GRUPO

// Every count of the month in one read, silent; false when it failed (nothing is then kept,
// and the counts are asked one by one, which report the failure as they always have).
bool ContaNumaLeitura(ContextoCalculo *ctx, DadosMesFuncionario *m, int codFunc) {
    char cptfin[24], fimMes[11];
    TextoFimCompetencia(ctx, cptfin);
    TextoFimMes(ctx, fimMes);
    int grupos[4] = {}, irrf = 0, vivos = 0;
    if (!SqlSeleciona(kSqlDependentesDoMes, {ctx->cptProc, fimMes, cptfin, ctx->entidade, codFunc},
                      {&grupos[0], &grupos[1], &grupos[2], &grupos[3], &irrf, &vivos}, kSilencioso))
        return false;
    for (int g = 0; g < 4; ++g) m->depsalfam[g] = grupos[g];
    m->depirrf = irrf;
    m->numfildep = vivos;
    return true;
}

// The family-allowance groups, the income-tax dependants and the living dependants.
void ContaCadaDependente(ContextoCalculo *ctx, DadosMesFuncionario *m, int codFunc,
                         const DependentesDoContrato &d) {
    char cptfin[24];
    TextoFimCompetencia(ctx, cptfin);
    for (int g = 0; g < 4; ++g) {
        if (d.lida && d.porGrupo[g] == 0) {
            m->depsalfam[g] = 0;
            continue;
        }
        if (!SqlSeleciona("SELECT DBF_GETDEPSALFAM(:b_entidade, :b_codfunc, DATE(:b_cptproc),"
                          " :b_tipo)",
                          {ctx->entidade, codFunc, ctx->cptProc,
                           Entrada::Caractere(static_cast<char>('1' + g))},
                          {&m->depsalfam[g]}))
            m->depsalfam[g] = 0;
    }
    char fimMes[11];
    TextoFimMes(ctx, fimMes);  // the last day of the competence month
    if (d.lida && d.irrf == 0)
        m->depirrf = 0;
    else if (!SqlSeleciona("SELECT DBF_GETDEPIRRF(:b_entidade, :b_codfunc, :b_fimCptDepIrrf)",
                           {ctx->entidade, codFunc, fimMes}, {&m->depirrf}))
        m->depirrf = 0;
    if (!SqlSeleciona("SELECT IFNULL(COUNT(*), 0) FROM DEPENDENTES_FUNC"
                      " JOIN PESSOAS_FISICAS ON PESSOAS_FISICAS.I_PESSOAS ="
                      " DEPENDENTES_FUNC.I_DEPENDENTES"
                      " LEFT OUTER JOIN PESSOAS_FIS_OBITO ON PESSOAS_FIS_OBITO.I_PESSOAS ="
                      " PESSOAS_FISICAS.I_PESSOAS"
                      " WHERE DEPENDENTES_FUNC.I_ENTIDADES = :b_entidade"
                      " AND DEPENDENTES_FUNC.I_FUNCIONARIOS = :b_codfunc"
                      " AND IFNULL(PESSOAS_FIS_OBITO.DT_OBITO, DATE(:b_cptfin)) > :b_cptproc",
                      {ctx->entidade, codFunc, cptfin, ctx->cptProc}, {&m->numfildep}))
        m->numfildep = 0;
}

// The dependants' counts: none without a row in the run's set, else one read, else (when it
// failed) each count asked.
void ContaDependentesDoContrato(ContextoCalculo *ctx, DadosMesFuncionario *m, int codFunc) {
    DependentesDoContrato d;
    d.lida = SemLinhaNaTabela(ctx, &m->comDependentes, kSqlComDependentes, codFunc);
    if (!d.lida) {
        if (ContaNumaLeitura(ctx, m, codFunc)) return;
        d = LeDependentesDoContrato(ctx, codFunc);
    }
    if (d.lida && d.total == 0) {  // no row
        for (int &g : m->depsalfam) g = 0;
        m->depirrf = m->numfildep = 0;
    } else {
        ContaCadaDependente(ctx, m, codFunc, d);
    }
}

}  // namespace

void ContaDependentes(ContextoCalculo *ctx) {
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    int codFunc = ctx->stFun->i_funcionarios;
    ContaDependentesDoContrato(ctx, m, codFunc);
    int instituidor = 0;
    if (SemLinhaNaTabela(ctx, &m->beneficiarios, kSqlBeneficiarios, codFunc) ||
        !SqlSeleciona("SELECT IFNULL(I_INSTITUIDOR, 0) FROM BENEFICIARIOS"
                      " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc",
                      {ctx->entidade, codFunc}, {&instituidor}))
        instituidor = 0;
    m->recebepensao = instituidor != 0 ? FLAG_SIM : FLAG_NAO;
}
