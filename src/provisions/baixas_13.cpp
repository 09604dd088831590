// The write-offs of the 13th-salary provision by what the processing paid: the salary part,
// the averages part and the advance with their events, the charges on the 13th-salary bases,
// and the opening balance of the advances paid before the provisions started.
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "provisions/baixas_provisao.h"
#include "provisions/chaves_provisao.h"
#include "provisions/codigos_provisao.h"
#include "provisions/gravacao_provisoes.h"
#include "provisions/provisoes_funcionario.h"

#include <cmath>
#include <string>

namespace {

const char kSqlDetalhe[] =
    "INSERT INTO VIZIVARI.PROVISOES_VALORES_EVENTOS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
    "TIPO_CALCULO, SUBTIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, I_SEQUENCIAIS, "
    "I_EVENTOS, VLR_EVENTO) VALUES (:b_entidade, :b_codfunc, :b_cptproc, 2, :b_subtipo, "
    ":b_tipoproc, :b_codproc, :b_tipoprov, 1, :b_evento, :b_vlreve)";

// The charge's events of a write-off add up by event.
const char kSqlDetalheEncargo[] =
    "INSERT INTO VIZIVARI.PROVISOES_ENCARGOS_EVENTOS (I_ENTIDADES, I_FUNCIONARIOS, "
    "I_COMPETENCIAS, TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, I_SEQUENCIAIS, "
    "TIPO_BASE, I_EVENTOS, VLR_EVENTO) VALUES (:b_entidade, :b_codfunc, :b_cptproc, 2, "
    ":b_tipoproc, :b_codproc, :b_tipoprov, 1, :b_tipobase, :b_evento, :b_vlreve) "
    "ON CONFLICT DO UPDATE SET VLR_EVENTO = VLR_EVENTO + excluded.VLR_EVENTO";

const char kSqlEncargo[] =
    "INSERT INTO VIZIVARI.PROVISOES_ENCARGOS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
    "TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, I_SEQUENCIAIS, TIPO_BASE, "
    "VLR_BASE_CALCULO, VLR_ENCARGO) VALUES (:b_entidade, :b_codfunc, :b_cptproc, 2, :b_tipoproc, "
    ":b_codproc, :b_tipoprov, 1, :b_tipobase, :b_base, :b_encargo)";

const char kSqlFgtsPago[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETVALORMOV(3, 2, :b_entidade, :b_codfunc, :b_cptproc, "
    ":b_tipoproc, :b_codproc), 0)";

// The advances of the 13th salary (and their FGTS) paid in the start's year before the start
// month, unless the opening balance was written before or the advance was deducted before
// the start. The classes 21 to 23, tested on the movement alone, keep the event's join and the
// later deduction's subquery off the other movements.
#define T9_ANTES_DO_INICIO(M)                                                   \
    M ".I_ENTIDADES = :b_entidade AND " M ".I_FUNCIONARIOS = :b_codfunc AND " M \
      ".I_COMPETENCIAS < :b_inicio AND " M ".I_COMPETENCIAS >= :b_inicioano"
const char kSqlSaldoInicial[] =
    "SELECT (SELECT IFNULL(SUM(CASE WHEN M.TIPO_PD = 'P' THEN M.VLR_CALC ELSE -M.VLR_CALC END), "
    "0.00) FROM VIZIVARI.MOVIMENTOS M JOIN VIZIVARI.EVENTOS E ON E.I_EVENTOS = M.I_EVENTOS WHERE "
    T9_ANTES_DO_INICIO("M") " AND M.CLASSIF_EVENTO BETWEEN 21 AND 23 AND ((M.I_TIPOS_PROC IN (51, 80) AND M.CLASSIF_EVENTO IN (21, 22) "
    "AND E.CLASSIF_PROVISAO IN (1, 2)) OR M.CLASSIF_EVENTO = 23) AND NOT EXISTS (SELECT 1 FROM "
    "VIZIVARI.PROVISOES_VALORES V WHERE V.I_ENTIDADES = :b_entidade AND V.I_FUNCIONARIOS = "
    ":b_codfunc AND V.TIPO_CALCULO = 2 AND V.TIPO_PROVISAO = 105) AND NOT EXISTS (SELECT 1 FROM "
    "VIZIVARI.MOVIMENTOS SUBM WHERE SUBM.I_ENTIDADES = M.I_ENTIDADES AND SUBM.I_FUNCIONARIOS = "
    "M.I_FUNCIONARIOS AND SUBM.CLASSIF_EVENTO = 23 AND SUBM.I_COMPETENCIAS >= M.I_COMPETENCIAS "
    "AND SUBM.I_COMPETENCIAS < :b_inicio)), "
    "(SELECT IFNULL(SUM(CASE WHEN M.TIPO_PD = 'P' THEN M.VLR_CALC ELSE -M.VLR_CALC END), 0.00) "
    "FROM VIZIVARI.MOVIMENTOS M WHERE " T9_ANTES_DO_INICIO("M")
    " AND M.I_TIPOS_PROC IN (51, 80) AND M.CLASSIF_EVENTO = 3 AND NOT EXISTS (SELECT 1 FROM "
    "VIZIVARI.PROVISOES_ENCARGOS X WHERE X.I_ENTIDADES = :b_entidade AND X.I_FUNCIONARIOS = "
    ":b_codfunc AND X.TIPO_CALCULO = 2 AND X.TIPO_BASE = 5 AND X.TIPO_PROVISAO = 105))";
#undef T9_ANTES_DO_INICIO

// A total counts when it lies outside (-0.005, 0.005).
bool NaoNulo(double v) {
    return std::fabs(v) >= kLimiarProvisao;
}

bool ProcessamentoAdiantamento(int tipoProc) {
    return tipoProc == TIPO_PROC_ADIANT_13 || tipoProc == TIPO_PROC_FERIAS;
}

// The movement pays the 13th-salary advance.
bool Adiantamento(int tipoProc, const MovimentoProv &m) {
    return (ProcessamentoAdiantamento(tipoProc) &&
            (m.classifEvento == 21 || m.classifEvento == 22) &&
            (m.classifProvisao == CLASSIF_PROV_13_SALARIO ||
             m.classifProvisao == CLASSIF_PROV_13_MEDIAS)) ||
           m.classifEvento == 23;
}

// The movement pays the 13th salary (its class of payment).
bool Pagamento13(const MovimentoProv &m) {
    switch (m.classifEvento) {
        case 21:
        case 74:
        case 43:
        case 64:
        case 76: return true;
        default: return false;
    }
}

bool ParteSalario(const MovimentoProv &m) {
    return m.classifProvisao == CLASSIF_PROV_13_SALARIO || m.classifEvento == 74;
}

double Sinal(const MovimentoProv &m) {
    return m.tipoPd == PD_PROVENTO ? m.vlrCalc : -m.vlrCalc;
}

int InsereDetalhe(ContextoCalculo *ctx, int subtipo, int tipo, const MovimentoProv &m) {
    ChavesProvisao k(ctx);
    return SqlExecuta(kSqlDetalhe, {k.entidade, k.funcionario, k.competencia, subtipo, k.tipoProc,
                                    k.codProc, tipo, m.evento, m.vlrCalc});
}

// The 13th-salary charges.
const EncargoBaixa kEncargos13[] = {
    {BS_FGTS13, CLASSIF_EVE_FGTS13, ENC_PROV_FGTS},
    {BS_INSS13, CLASSIF_EVE_INSS13, ENC_PROV_INSS},
    {BS_PREVEST13, CLASSIF_EVE_PREVEST13, ENC_PROV_PREVEST},
    {BS_ASSIST13, CLASSIF_EVE_ASSIST13, ENC_PROV_ASSIST},
    {BS_PREVMUN13, CLASSIF_EVE_PREVMUN13, ENC_PROV_PREVMUN},
    {BS_FFINANC13, CLASSIF_EVE_FFINANC13, ENC_PROV_FFINANC},
};

const EncargoBaixa *EncargoDaBase(int base) {
    for (const EncargoBaixa &e : kEncargos13)
        if (e.base == base) return &e;
    return nullptr;
}

bool TemClasse(const EstadoProvisoes &e, int classe) {
    for (const MovimentoProv &m : e.movimentos)
        if (m.classifEvento == classe) return true;
    return false;
}

bool TemMovimento(const EstadoProvisoes &e, int evento) {
    for (const MovimentoProv &m : e.movimentos)
        if (m.evento == evento) return true;
    return false;
}

// The base row counts: a base of a charge whose charge event the processing has, and (but
// in a bases-only run) an event with a movement in the processing.
const EncargoBaixa *BaseConta(const ContextoCalculo *ctx, const BaseProv &b) {
    const EncargoBaixa *enc = EncargoDaBase(b.base);
    const EstadoProvisoes &e = *ctx->stEstadoProv;
    if (!enc || !TemClasse(e, enc->classeEncargo)) return nullptr;
    if (ctx->homolognet == 0 && !TemMovimento(e, b.evento)) return nullptr;
    return enc;
}

int InsereEncargo(ContextoCalculo *ctx, int tipo, int tipoBase, double base, double encargo) {
    ChavesProvisao k(ctx);
    if (!SqlExecuta(kSqlEncargo,
                    {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc, tipo,
                     tipoBase, ArredondaBanco(base, 2), ArredondaBanco(encargo, 2)}))
        return 0;
    ctx->stEstadoProv->ano13.encargos = true;  // a 13th-salary charge of the year (Ano13Prov)
    return 1;
}

}  // namespace

int GravaBaixasProv13(ContextoCalculo *ctx, char naoProv13) {
    if (!GravaProvisao(ctx, CALC_PROV_13)) return 0;
    const EstadoProvisoes &e = *ctx->stEstadoProv;
    double adiant = 0.0, salario = 0.0, medias = 0.0;
    for (const MovimentoProv &m : e.movimentos) {
        if (m.classifProvisao < 0) continue;  // no event record: not a movement of the join
        if (Adiantamento(ctx->tipoProc, m))
            adiant += Sinal(m);
        else if (Pagamento13(m) && ParteSalario(m))
            salario += Sinal(m);
        else if (Pagamento13(m) && m.classifProvisao == CLASSIF_PROV_13_MEDIAS)
            medias += Sinal(m);
    }
    if (NaoNulo(salario)) {
        if (EhSim(naoProv13))
            medias += salario;
        else if (!GravaProvisaoValor(ctx, CALC_PROV_13, SUBTIPO_13_SALARIO, PROV_PAGTO_13, salario,
                                     kSemBaseProv, 0))
            return 0;
    }
    if (NaoNulo(medias) && !GravaProvisaoValor(ctx, CALC_PROV_13, SUBTIPO_13_MEDIAS, PROV_PAGTO_13,
                                               medias, kSemBaseProv, 0))
        return 0;
    const int subtipoSalario = EhSim(naoProv13) ? SUBTIPO_13_MEDIAS : SUBTIPO_13_SALARIO;
    if (NaoNulo(adiant) && !GravaProvisaoValor(ctx, CALC_PROV_13, subtipoSalario,
                                               PROV_PAGTO_13_ADIANT, adiant, kSemBaseProv, 0))
        return 0;
    // The events of each total written.
    const bool parteSalario =
        (NaoNulo(salario) && !EhSim(naoProv13)) || (NaoNulo(medias) && EhSim(naoProv13));
    for (const MovimentoProv &m : e.movimentos) {
        if (m.classifProvisao < 0) continue;
        int r = 1;
        if (Adiantamento(ctx->tipoProc, m) && NaoNulo(adiant))
            r = InsereDetalhe(ctx, subtipoSalario, PROV_PAGTO_13_ADIANT, m);
        else if (Pagamento13(m) && ParteSalario(m) && parteSalario)
            r = InsereDetalhe(ctx, subtipoSalario, PROV_PAGTO_13, m);
        else if (Pagamento13(m) && m.classifProvisao == CLASSIF_PROV_13_MEDIAS && NaoNulo(medias))
            r = InsereDetalhe(ctx, SUBTIPO_13_MEDIAS, PROV_PAGTO_13, m);
        if (!r) return 0;
    }
    return 1;
}

int GravaBaixasEncargos13(ContextoCalculo *ctx, double perc_prevfed, double perc_prevest,
                          double perc_pmun, double perc_assist, double perc_ffinanc,
                          double perc_inss) {
    const EstadoProvisoes &e = *ctx->stEstadoProv;
    // A base counts only with its charge's event in the processing.
    bool temEncargo = false;
    for (const EncargoBaixa &enc : kEncargos13)
        temEncargo = temEncargo || TemClasse(e, enc.classeEncargo);
    if (!temEncargo) return 1;
    const bool adiantamento = ProcessamentoAdiantamento(ctx->tipoProc);
    double total[kEncargosProv + 1] = {};
    double baseAdiant = 0.0;
    bool temLinha = false;
    for (const BaseProv &b : BasesProvisao(ctx)) {
        const EncargoBaixa *enc = BaseConta(ctx, b);
        if (!enc) continue;
        temLinha = true;
        if (adiantamento) {
            if (enc->base == BS_FGTS13) baseAdiant += b.valor;
        } else {
            total[enc->tipoBase] += b.valor;
        }
    }
    if (!temLinha) return 1;
    const DadosFuncionario &f = *ctx->stFun;
    const double taxa[kEncargosProv + 1] = {
        0.0,          f.conselheiro_tutelar != FLAG_NAO ? perc_inss : perc_prevfed,
        perc_prevest, perc_pmun,
        perc_assist,  0.0,
        perc_ffinanc};
    double encargo[kEncargosProv + 1] = {};
    for (int k = 1; k <= kEncargosProv; ++k) encargo[k] = total[k] * taxa[k] / 100;
    double fgts = 0.0;
    if (NaoNulo(total[ENC_PROV_FGTS]) || NaoNulo(baseAdiant)) {
        ChavesProvisao k(ctx);
        SqlSeleciona(kSqlFgtsPago,
                     {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc}, {&fgts});
    }
    encargo[ENC_PROV_FGTS] = adiantamento ? 0.0 : fgts;
    const double fgtsAdiant = adiantamento ? fgts : 0.0;

    for (int k : {ENC_PROV_INSS, ENC_PROV_PREVEST, ENC_PROV_PREVMUN, ENC_PROV_FFINANC})
        if (NaoNulo(encargo[k]) && !InsereEncargo(ctx, PROV_PAGTO_13, k, total[k], encargo[k]))
            return 0;
    for (int k : {ENC_PROV_ASSIST, ENC_PROV_FGTS})
        if (NaoNulo(total[k]) && !InsereEncargo(ctx, PROV_PAGTO_13, k, total[k], encargo[k]))
            return 0;
    if (NaoNulo(baseAdiant) &&
        !InsereEncargo(ctx, PROV_PAGTO_13_ADIANT, ENC_PROV_FGTS, baseAdiant, fgtsAdiant))
        return 0;
    if (ctx->homolognet != 0) return 1;

    ChavesProvisao k(ctx);
    for (const BaseProv &b : BasesProvisao(ctx)) {
        const EncargoBaixa *enc = BaseConta(ctx, b);
        if (!enc || (adiantamento && enc->base != BS_FGTS13)) continue;
        const int tipo = adiantamento ? PROV_PAGTO_13_ADIANT : PROV_PAGTO_13;
        if (!SqlExecuta(kSqlDetalheEncargo, {k.entidade, k.funcionario, k.competencia, k.tipoProc,
                                             k.codProc, tipo, enc->tipoBase, b.evento, b.valor}))
            return 0;
    }
    return 1;
}

int GravaSaldoIniProv13(ContextoCalculo *ctx) {
    const int inicial = ctx->stParam->dt_inicial;
    if (!VerificaData(inicial)) return 1;
    // A start in January leaves no month of its year before it: nothing to carry, nothing read.
    if (RetornaMes(inicial) == 1) return 1;
    ChavesProvisao k(ctx);
    const std::string inicio = ConverteDataStr(PrimeiroDiaMes(inicial));
    const std::string inicioAno = ConverteDataStr(MontaData(RetornaAno(inicial), 1, 1));
    double saldo = 0.0, fgts = 0.0;
    if (!SqlSeleciona(kSqlSaldoInicial, {k.entidade, k.funcionario, inicio, inicioAno},
                      {&saldo, &fgts}))
        return 1;
    if (!NaoNulo(saldo) && !NaoNulo(fgts)) return 1;
    if (!GravaProvisao(ctx, CALC_PROV_13)) return 0;
    if (NaoNulo(saldo) && !GravaProvisaoValor(ctx, CALC_PROV_13, SUBTIPO_13_SALARIO,
                                              PROV_SALDO_INICIAL_13, saldo, kSemBaseProv, 0))
        return 0;
    return !NaoNulo(fgts) || GravaProvisaoEncargo(ctx, CALC_PROV_13, PROV_SALDO_INICIAL_13,
                                                  ENC_PROV_FGTS, fgts, kSemBaseProv, 0);
}
