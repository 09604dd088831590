// The death-pension quota of a beneficiary: the institutor's amount, the active beneficiaries
// of the competence and the walk that gives each his share, up to the current employee.
#include "calculation/pensao_beneficiario.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <cstdio>
#include <string>

namespace {

// The institutor of the beneficiary (a row without one has none).
const char kSqlInstituidor[] =
    "SELECT I_ENTIDADES_INST, I_INSTITUIDOR FROM VIZIVARI.BENEFICIARIOS WHERE I_ENTIDADES = "
    ":b_entidade AND I_FUNCIONARIOS = :b_codfunc AND I_INSTITUIDOR IS NOT NULL";

// The institutor's latest death-pension process (of the key: one row at most).
#define T9_ULTIMO_PROCESSO                                                               \
    "(SELECT MAX(I_PROCESSOS) FROM VIZIVARI.APOSENT_PENSOES WHERE I_ENTIDADES = "        \
    ":b_entidade_inst AND I_FUNCIONARIOS = :b_instituidor AND TIPO_PROCESSOS = 'P' AND " \
    "SUB_TIPO = '7')"
const char kSqlProcesso[] =
    "SELECT INTEG_PROPORC, IFNULL(PERC_PROP, 0) FROM VIZIVARI.APOSENT_PENSOES WHERE "
    "I_ENTIDADES = :b_entidade_inst AND I_FUNCIONARIOS = :b_instituidor AND TIPO_PROCESSOS = "
    "'P' AND I_PROCESSOS = " T9_ULTIMO_PROCESSO;
// Its pension total at the latest competence of the process not after the run's.
const char kSqlTotalPensao[] =
    "SELECT IFNULL(SUM(CASE WHEN E.TIPO_PD = 'P' THEN C.VALOR ELSE -C.VALOR END), 0) FROM "
    "VIZIVARI.EVENTOS E JOIN VIZIVARI.CALC_APOS_PENS C ON C.I_EVENTOS = E.I_EVENTOS WHERE "
    "C.I_ENTIDADES = :b_entidade_inst AND C.I_FUNCIONARIOS = :b_instituidor AND "
    "C.TIPO_PROCESSOS = 'P' AND C.I_PROCESSOS = " T9_ULTIMO_PROCESSO
    " AND C.I_COMPETENCIAS = (SELECT MAX(C2.I_COMPETENCIAS) FROM VIZIVARI.CALC_APOS_PENS C2 "
    "WHERE C2.I_ENTIDADES = C.I_ENTIDADES AND C2.I_FUNCIONARIOS = C.I_FUNCIONARIOS AND "
    "C2.TIPO_PROCESSOS = C.TIPO_PROCESSOS AND C2.I_PROCESSOS = C.I_PROCESSOS AND "
    "C2.I_COMPETENCIAS <= :b_cptproc)";
#undef T9_ULTIMO_PROCESSO
// The institutor's salary in force at the last instant of the competence month.
const char kSqlSalario[] =
    "SELECT IFNULL(SALARIO, 0) FROM VIZIVARI.HIST_SALARIAIS WHERE I_ENTIDADES = "
    ":b_entidade_inst AND I_FUNCIONARIOS = :b_instituidor AND DT_ALTERACOES = "
    "VIZIVARI.DBF_GETDATAHISSAL(:b_entidade_inst, :b_instituidor, :b_fimcpt)";

// The institutor's death-pension beneficiaries active in the competence: alive after its
// start, admitted by its end, neither expired nor ceased before it.
#define T9_BENEFICIARIOS_ATIVOS                                                              \
    " FROM VIZIVARI.BENEFICIARIOS B JOIN VIZIVARI.FUNCIONARIOS F ON F.I_ENTIDADES = "        \
    "B.I_ENTIDADES AND F.I_FUNCIONARIOS = B.I_FUNCIONARIOS JOIN VIZIVARI.PESSOAS_FISICAS P " \
    "ON P.I_PESSOAS = F.I_PESSOAS LEFT JOIN VIZIVARI.PESSOAS_FIS_OBITO O ON O.I_PESSOAS = "  \
    "P.I_PESSOAS WHERE B.I_ENTIDADES_INST = :b_entidade_inst AND B.I_INSTITUIDOR = "         \
    ":b_instituidor AND IFNULL(O.DT_OBITO, :b_aamm_fin) > :b_cptproc AND F.DT_ADMISSAO <= "  \
    ":b_aamm_fin AND IFNULL(B.DT_VENCTO, :b_cptproc) >= :b_cptproc AND "                     \
    "IFNULL(B.DT_CESSACAO, :b_cptproc) >= :b_cptproc AND F.TIPO_PENS = '1'"
const char kSqlContagens[] =
    "SELECT IFNULL(SUM(B.PERC_RECEBTO > 0), 0), IFNULL(SUM(B.DURACAO_BEN = 'V'), 0), "
    "IFNULL(SUM(B.DURACAO_BEN = 'T'), 0)" T9_BENEFICIARIOS_ATIVOS;
const char kSqlBeneficiarios[] =
    "SELECT B.I_ENTIDADES, B.I_FUNCIONARIOS, B.DURACAO_BEN, B.PERC_RECEBTO" T9_BENEFICIARIOS_ATIVOS
    " ORDER BY B.I_ENTIDADES, B.I_FUNCIONARIOS";
#undef T9_BENEFICIARIOS_ATIVOS

enum DuracaoBeneficio { DURACAO_VITALICIA = 'V', DURACAO_TEMPORARIA = 'T' };
enum IntegralProporcional { PENSAO_PROPORCIONAL = 'P' };

double Centavos(double v) {
    return ArredondaBanco(v, 2);
}

struct Instituidor {
    int entidade = 0, codigo = 0;
};

// The amount the institutor leaves: his pension total, or his salary when it has none; made
// proportional. 0.0 when neither is found.
double TotalInstituidor(ContextoCalculo *ctx, const Instituidor &i) {
    char integral = 'I';
    double perc = 0.0, total = 0.0;
    if (!SqlSeleciona(kSqlProcesso, {i.entidade, i.codigo}, {Saida::Caractere(&integral), &perc})) {
        integral = 'I';
        perc = 0.0;
    }
    if (!SqlSeleciona(kSqlTotalPensao, {i.entidade, i.codigo, ctx->cptProc}, {&total})) total = 0.0;
    if (total == 0.0) {
        char fim[32];
        int ultimo = DiasDoMes(ctx->anoProc, ctx->mesProc);
        std::snprintf(fim, sizeof fim, "%04d-%02d-%02d 23:59:59.000", ctx->anoProc, ctx->mesProc,
                      ultimo);
        if (!SqlSeleciona(kSqlSalario, {i.entidade, i.codigo, fim}, {&total}) || total <= 0.0)
            return 0.0;
    }
    if (integral == PENSAO_PROPORCIONAL && perc > 0.0) total = Centavos(total * perc / 100.0);
    return total;
}

}  // namespace

double CalcValorPensaoBenef(ContextoCalculo *ctx) {
    if (ctx->stDadosMes->recebepensao == 'N') return 0.0;
    const int codFunc = ctx->stFun->i_funcionarios;
    Instituidor inst;
    if (!SqlSeleciona(kSqlInstituidor, {ctx->entidade, codFunc}, {&inst.entidade, &inst.codigo}))
        return 0.0;
    RateioPensao r;
    r.total = TotalInstituidor(ctx, inst);
    if (r.total == 0.0) return 0.0;
    const std::string fimMes = ConverteDataStr(
        MontaData(ctx->anoProc, ctx->mesProc, DiasDoMes(ctx->anoProc, ctx->mesProc)));
    if (!SqlSeleciona(kSqlContagens, {inst.entidade, inst.codigo, fimMes, ctx->cptProc},
                      {&r.nP, &r.nV, &r.nT}))
        r.nP = r.nV = r.nT = 0;
    if (r.nV + r.nT < 1) return 0.0;
    r.Divide();
    int entidade = 0, codigo = 0;
    char duracao = 0;
    double perc = 0.0;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlBeneficiarios,
                  {inst.entidade, inst.codigo, fimMes, ctx->cptProc});
    while (cur.Proxima({&entidade, &codigo, Saida::Caractere(&duracao), &perc})) {
        const double cota = r.Cota(duracao, perc);
        if (entidade == ctx->entidade && codigo == codFunc) return cota;
    }
    return 0.0;
}

void RateioPensao::Divide() {
    partV = nT == 0 ? total : Centavos(total * 0.5);
    partT = total - partV;
}

double RateioPensao::Cota(char duracao, double perc) {
    // A beneficiary of neither duration is outside the groups: no share, no place in them.
    if (duracao != DURACAO_VITALICIA && duracao != DURACAO_TEMPORARIA) return 0.0;
    if (nP > 0) {
        double cota = Centavos(total * perc / 100.0);
        acumulado += cota;
        if (++k == nV + nT) cota += Centavos(total - acumulado);
        return cota;
    }
    auto igual = [](double parte, int n, int i) {  // the i-th of n shares; the last evens out
        double cota = Centavos(parte / n);
        if (i == n && !MesmosCentavos(n * cota, parte)) cota = Centavos(parte - (n - 1) * cota);
        return cota;
    };
    if (duracao == DURACAO_VITALICIA) return igual(partV, nV, ++iV);
    return igual(partT, nT, ++iT);
}
