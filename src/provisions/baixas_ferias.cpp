// The write-offs of the vacation provision by what the processing paid: per acquisition
// period, part and kind of payment, with their events; and, in a vacation processing, the
// charges on the vacation bases of the periods its vacations belong to.
#include "calculation/contexto.h"
#include "common/flag_sn.h"
#include "db/comandos.h"
#include "provisions/baixas_provisao.h"
#include "provisions/chaves_provisao.h"
#include "provisions/codigos_provisao.h"
#include "provisions/gravacao_provisoes.h"
#include "provisions/provisoes_funcionario.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// A period takes part unless its provisions were closed outside the system (CPT_FECHAPROV
// 1900-12-01).
#define T9_PERIODO_PARTICIPA "IFNULL(P.CPT_FECHAPROV, '2999-12-31') <> '1900-12-01'"

// The processing's vacation movements of the provision classes of vacation, split by period.
const char kSqlPagamentos[] =
    "SELECT SUBM.I_EVENTOS, SUBMPF.I_PERIODOS, SUBMPF.VLR_CALC, SUBE.CLASSIF_PROVISAO, "
    "SUBM.TIPO_PD FROM VIZIVARI.PERIODOS P JOIN VIZIVARI.MOVIMENTOS_PERIODOS_FERIAS SUBMPF ON "
    "SUBMPF.I_ENTIDADES = P.I_ENTIDADES AND SUBMPF.I_FUNCIONARIOS = P.I_FUNCIONARIOS AND "
    "SUBMPF.I_PERIODOS = P.I_PERIODOS JOIN VIZIVARI.MOVIMENTOS SUBM ON SUBM.I_ENTIDADES = "
    "SUBMPF.I_ENTIDADES AND SUBM.I_FUNCIONARIOS = SUBMPF.I_FUNCIONARIOS AND SUBM.I_COMPETENCIAS = "
    "SUBMPF.I_COMPETENCIAS AND SUBM.I_TIPOS_PROC = SUBMPF.I_TIPOS_PROC AND SUBM.I_PROCESSAMENTOS = "
    "SUBMPF.I_PROCESSAMENTOS AND SUBM.I_EVENTOS = SUBMPF.I_EVENTOS JOIN VIZIVARI.EVENTOS SUBE ON "
    "SUBE.I_EVENTOS = SUBM.I_EVENTOS WHERE SUBM.I_ENTIDADES = :b_entidade AND SUBM.I_FUNCIONARIOS "
    "= :b_codfunc AND SUBM.I_COMPETENCIAS = :b_cptproc AND SUBM.I_TIPOS_PROC = :b_tipoproc AND "
    "SUBM.I_PROCESSAMENTOS = :b_codproc AND SUBE.CLASSIF_PROVISAO IN (3, 4, 5, 8, 9, 10, 11, 12) "
    "AND " T9_PERIODO_PARTICIPA
    " ORDER BY SUBM.I_EVENTOS, SUBMPF.I_PERIODOS, SUBE.CLASSIF_PROVISAO";

// The periods of the vacations the processing pays.
const char kSqlPeriodosFerias[] =
    "SELECT DISTINCT F.I_PERIODOS FROM VIZIVARI.FERIAS_PROC FP JOIN VIZIVARI.FERIAS F ON "
    "F.I_ENTIDADES = FP.I_ENTIDADES AND F.I_FUNCIONARIOS = FP.I_FUNCIONARIOS AND F.I_FERIAS = "
    "FP.I_FERIAS JOIN VIZIVARI.PERIODOS P ON P.I_ENTIDADES = F.I_ENTIDADES AND P.I_FUNCIONARIOS = "
    "F.I_FUNCIONARIOS AND P.I_PERIODOS = F.I_PERIODOS WHERE FP.I_ENTIDADES = :b_entidade AND "
    "FP.I_FUNCIONARIOS = :b_codfunc AND FP.I_TIPOS_PROC = :b_tipoproc AND FP.I_COMPETENCIAS = "
    ":b_cptproc AND FP.I_PROCESSAMENTOS = :b_codproc AND " T9_PERIODO_PARTICIPA
    " ORDER BY F.I_PERIODOS";
#undef T9_PERIODO_PARTICIPA

// Each base row's share by period, when the processing pays vacations of several periods.
const char kSqlPartesPeriodo[] =
    "SELECT B.I_TIPOS_BASES, IFNULL(B.I_EVENTOS, -1), S.I_PERIODOS, S.VLR_BASE FROM "
    "VIZIVARI.BASES_CALC_PERIODOS_FERIAS S JOIN VIZIVARI.BASES_CALC B ON B.I_ENTIDADES = "
    "S.I_ENTIDADES AND B.I_FUNCIONARIOS = S.I_FUNCIONARIOS AND B.I_COMPETENCIAS = "
    "S.I_COMPETENCIAS AND B.I_TIPOS_PROC = S.I_TIPOS_PROC AND B.I_PROCESSAMENTOS = "
    "S.I_PROCESSAMENTOS AND B.I_TIPOS_BASES = S.I_TIPOS_BASES AND B.I_SEQUENCIAIS = "
    "S.I_SEQUENCIAIS WHERE S.I_ENTIDADES = :b_entidade AND S.I_FUNCIONARIOS = :b_codfunc AND "
    "S.I_COMPETENCIAS = :b_cptproc AND S.I_TIPOS_PROC = :b_tipoproc AND S.I_PROCESSAMENTOS = "
    ":b_codproc AND S.I_TIPOS_BASES IN (6, 11, 13, 15, 17, 201) ORDER BY B.I_TIPOS_BASES, "
    "B.I_EVENTOS, B.I_SEQUENCIAIS";

// The caller binds four values for this, in the order of the names; the process type is not among
// them. IFNULL turns a missing result into 0, so the split between periods starts from a number.
const char kSqlFgtsPago[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETVALORMOV(2, 2, :b_entidade, :b_codfunc, :b_cptproc, 80, "
    ":b_codproc), 0)";

const char kSqlDetalhe[] =
    "INSERT INTO VIZIVARI.PROVISOES_VALORES_EVENTOS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
    "TIPO_CALCULO, SUBTIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, I_SEQUENCIAIS, "
    "I_EVENTOS, VLR_EVENTO) VALUES (:b_entidade, :b_codfunc, :b_cptproc, 1, :b_subtipo, "
    ":b_tipoproc, :b_codproc, :b_tipoprov, :b_seq, :b_evento, :b_vlreve)";

// The literals 1 and 100 are CALC_PROV_FERIAS and PROV_PAGTO_FERIAS and must stay equal to the
// codes GravaEncargosPeriodo passes for the total row. One event can have several base rows of the
// same base in a period, and the conflict clause adds them up: 300.00 and then 200.00 leave
// 500.00. Rows left from an earlier run would be added to in the same way.
const char kSqlDetalheEncargo[] =
    "INSERT INTO VIZIVARI.PROVISOES_ENCARGOS_EVENTOS (I_ENTIDADES, I_FUNCIONARIOS, "
    "I_COMPETENCIAS, TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, I_SEQUENCIAIS, "
    "TIPO_BASE, I_EVENTOS, VLR_EVENTO) VALUES (:b_entidade, :b_codfunc, :b_cptproc, 1, "
    ":b_tipoproc, :b_codproc, 100, :b_seq, :b_tipobase, :b_evento, :b_vlreve) "
    "ON CONFLICT DO UPDATE SET VLR_EVENTO = VLR_EVENTO + excluded.VLR_EVENTO";

// Tests the size and not the sign, so a negative total counts as well: -0.01 passes, 0.004 does
// not. Sums that cancel out except for floating-point residue are dropped by it.
bool NaoNulo(double v) {
    return std::fabs(v) >= kLimiarProvisao;
}

// A vacation payment movement's share of a period.
struct Pagamento {
    int evento = 0, periodo = 0, classe = 0;
    double valor = 0.0;
    char tipoPd = 0;
};

// Where a provision class of payment is written: its part and kind of payment; the salary
// classes (3 and 8) go to the averages part when the salary is not provisioned on its own.
struct Destino {
    // A tipo of 0 marks a class with no destination; the real codes start at 100, so callers can
    // test it as a flag.
    int subtipo = 0, tipo = 0;
};
// The pair returned is the key the amounts are summed under, so classes that map to the same pair
// merge. With naoProvFerias set, class 3 gives {2, 100}, the same as class 4; otherwise it gives
// {1, 100} and stays apart.
Destino DestinoDaClasse(int classe, char naoProvFerias) {
    const int salario = EhSim(naoProvFerias) ? SUBTIPO_FER_MEDIAS : SUBTIPO_FER_SALARIO;
    switch (classe) {
        case CLASSIF_PROV_FER_SALARIO: return {salario, PROV_PAGTO_FERIAS};
        case CLASSIF_PROV_FER_MEDIAS: return {SUBTIPO_FER_MEDIAS, PROV_PAGTO_FERIAS};
        case CLASSIF_PROV_FER_TERCO: return {SUBTIPO_FER_TERCO, PROV_PAGTO_FERIAS};
        case CLASSIF_PROV_FER_SALARIO_104: return {salario, PROV_PAGTO_FERIAS_104};
        case CLASSIF_PROV_FER_MEDIAS_104: return {SUBTIPO_FER_MEDIAS, PROV_PAGTO_FERIAS_104};
        case CLASSIF_PROV_FER_TERCO_104: return {SUBTIPO_FER_TERCO, PROV_PAGTO_FERIAS_104};
        case CLASSIF_PROV_FER_103:
        case CLASSIF_PROV_FER_103_OUTRO: return {salario, PROV_PAGTO_FERIAS_103};
        default: return {};
    }
}

bool ClasseSalario(int classe) {
    return classe == CLASSIF_PROV_FER_SALARIO || classe == CLASSIF_PROV_FER_SALARIO_104;
}

// Looks only at the movements in memory, which spares the query when nothing was paid. Its ranges,
// 3 to 5 and 8 to 12, are the classes listed in kSqlPagamentos; a class added to one has to be
// added to the other, or its payments can be missed.
bool TemPagamentoFerias(const EstadoProvisoes &e) {
    for (const MovimentoProv &m : e.movimentos) {
        const int c = m.classifProvisao;
        if ((c >= CLASSIF_PROV_FER_SALARIO && c <= CLASSIF_PROV_FER_TERCO) ||
            (c >= CLASSIF_PROV_FER_SALARIO_104 && c <= CLASSIF_PROV_FER_103_OUTRO))
            return true;
    }
    return false;
}

// The vacation charges.
const EncargoBaixa kEncargosFerias[] = {
    {BS_FGTS, CLASSIF_EVE_FGTS, ENC_PROV_FGTS},
    {BS_INSS, CLASSIF_EVE_INSS, ENC_PROV_INSS},
    {BS_PREVEST, CLASSIF_EVE_PREVEST, ENC_PROV_PREVEST},
    {BS_ASSIST, CLASSIF_EVE_ASSIST, ENC_PROV_ASSIST},
    {BS_PREVMUN, CLASSIF_EVE_PREVMUN, ENC_PROV_PREVMUN},
    {BS_FFINANC, CLASSIF_EVE_FFINANC, ENC_PROV_FFINANC},
};

// The charge of a base row that counts: its charge event is in the processing and its event
// has a movement there.
const EncargoBaixa *EncargoDaLinha(const EstadoProvisoes &e, int base, int evento) {
    // Each base appears once in the table, so the first match decides. The two conditions may be
    // met by different movements: one carrying the charge's class, another the row's event.
    for (const EncargoBaixa &enc : kEncargosFerias) {
        if (enc.base != base) continue;
        bool classe = false, movimento = false;
        for (const MovimentoProv &m : e.movimentos) {
            classe = classe || m.classifEvento == enc.classeEncargo;
            movimento = movimento || m.evento == evento;
        }
        return classe && movimento ? &enc : nullptr;
    }
    return nullptr;
}

// A base row of a period: its base, event and value.
struct LinhaBase {
    int base = 0, evento = -1;
    double valor = 0.0;
};

// The charges of one period over its base rows; fgts the FGTS the processing paid for it.
int GravaEncargosPeriodo(ContextoCalculo *ctx, int periodo, const std::vector<LinhaBase> &linhas,
                         double fgts, const double (&taxa)[kEncargosProv + 1]) {
    const EstadoProvisoes &e = *ctx->stEstadoProv;
    double total[kEncargosProv + 1] = {};
    for (const LinhaBase &l : linhas)
        if (const EncargoBaixa *enc = EncargoDaLinha(e, l.base, l.evento))
            total[enc->tipoBase] += l.valor;
    for (int k = 1; k <= kEncargosProv; ++k) {
        // FGTS takes the amount paid; the other charges are worked out from the base, so 2000.00
        // at 20 gives 400.00. No rounding happens here.
        const double encargo = k == ENC_PROV_FGTS ? fgts : total[k] * taxa[k] / 100;
        // Assistance and FGTS rows depend on the base: they are written even with a charge of 0
        // when the base counts. For the others a rate of 0 leaves no total row, however large the
        // base.
        const bool porBase = k == ENC_PROV_ASSIST || k == ENC_PROV_FGTS;
        if (!NaoNulo(porBase ? total[k] : encargo)) continue;
        if (!GravaProvisaoEncargo(ctx, CALC_PROV_FERIAS, PROV_PAGTO_FERIAS, k, encargo, total[k],
                                  periodo))
            return 0;
    }
    ChavesProvisao chaves(ctx);
    // Same filter as the totals, so the events of a base add up to its total. What is stored per
    // event is the base value, not the charge.
    for (const LinhaBase &l : linhas) {
        const EncargoBaixa *enc = EncargoDaLinha(e, l.base, l.evento);
        if (!enc) continue;
        if (!SqlExecuta(kSqlDetalheEncargo,
                        {chaves.entidade, chaves.funcionario, chaves.competencia, chaves.tipoProc,
                         chaves.codProc, periodo, enc->tipoBase, l.evento, l.valor}))
            return 0;
    }
    return 1;
}

}  // namespace

// Writes the totals first, by period, part and kind, then the events behind them. A failed write
// ends it at once with 0; nothing here undoes the rows already written.
int GravaBaixasProvFerias(ContextoCalculo *ctx, char naoProvFerias) {
    if (!GravaProvisao(ctx, CALC_PROV_FERIAS)) return 0;
    if (!TemPagamentoFerias(*ctx->stEstadoProv)) return 1;
    ChavesProvisao k(ctx);
    // Held in memory because the rows are walked twice, for the totals and for the events; the
    // block around the cursor ends its life before the first of those writes.
    std::vector<Pagamento> pagamentos;
    {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlPagamentos,
                      {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc});
        Pagamento p;
        while (
            cur.Proxima({&p.evento, &p.periodo, &p.valor, &p.classe, Saida::Caractere(&p.tipoPd)}))
            pagamentos.push_back(p);
    }
    // Totals by period and destination, in period order: the salary classes carried into the
    // averages part of their own period, the classes 11 and 12 of a period in one amount.
    std::map<int, std::map<std::pair<int, int>, double>> totais;
    // Earnings add and everything else subtracts: 1000.00 of class 3 less a deduction of 100.00 in
    // the same class and period gives 900.00. With the salary carried into the averages, 200.00 of
    // class 4 joins them under the same key and makes 1100.00.
    for (const Pagamento &p : pagamentos) {
        Destino d = DestinoDaClasse(p.classe, naoProvFerias);
        if (d.tipo)
            totais[p.periodo][{d.subtipo, d.tipo}] += p.tipoPd == PD_PROVENTO ? p.valor : -p.valor;
    }
    for (const auto &porPeriodo : totais)
        for (const auto &t : porPeriodo.second)
            if (NaoNulo(t.second) &&
                !GravaProvisaoValor(ctx, CALC_PROV_FERIAS, t.first.first, t.first.second, t.second,
                                    kSemBaseProv, porPeriodo.first))
                return 0;
    for (const Pagamento &p : pagamentos) {
        // The carried salary is in the averages total but gets no event row, so that total can
        // exceed its events: 1000.00 of salary and 200.00 of averages give a total of 1200.00 and
        // one detail of 200.00.
        if (EhSim(naoProvFerias) && ClasseSalario(p.classe)) continue;
        Destino d = DestinoDaClasse(p.classe, naoProvFerias);
        if (!d.tipo) continue;
        if (!SqlExecuta(kSqlDetalhe, {k.entidade, k.funcionario, k.competencia, d.subtipo,
                                      k.tipoProc, k.codProc, d.tipo, p.periodo, p.evento, p.valor}))
            return 0;
    }
    return 1;
}

// Finds the periods of the vacations paid, then hands each period's base rows and its FGTS to
// GravaEncargosPeriodo. One period takes the processing's bases whole; several take the shares
// stored by period.
int GravaBaixasEncargosFerias(ContextoCalculo *ctx, double perc_prevfed, double perc_prevest,
                              double perc_pmun, double perc_assist, double perc_ffinanc,
                              double perc_inss) {
    if (ctx->tipoProc != TIPO_PROC_FERIAS) return 1;
    ChavesProvisao k(ctx);
    std::vector<int> periodos;
    {
        // The process type comes before the competence in this statement, unlike the others here,
        // and the value list follows that order.
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlPeriodosFerias,
                      {k.entidade, k.funcionario, k.tipoProc, k.competencia, k.codProc});
        int p = 0;
        while (cur.Proxima({&p}))
            if (p != 0) periodos.push_back(p);
    }
    if (periodos.empty()) return 1;
    const DadosFuncionario &f = *ctx->stFun;
    // Positions follow TIPO_BASE, not the order of the parameters: perc_pmun is at 3 and
    // perc_assist at 4. FGTS, at 5, has 0.0 because its charge is the paid amount and no rate is
    // applied.
    const double taxa[kEncargosProv + 1] = {
        0.0,          f.conselheiro_tutelar != FLAG_NAO ? perc_inss : perc_prevfed,
        perc_prevest, perc_pmun,
        perc_assist,  0.0,
        perc_ffinanc};
    double fgts = 0.0;
    SqlSeleciona(kSqlFgtsPago, {k.entidade, k.funcionario, k.competencia, k.codProc}, {&fgts});
    const EstadoProvisoes &e = *ctx->stEstadoProv;
    // With a single period no split is needed: the shares table is not read and the whole FGTS
    // goes to that period.
    if (periodos.size() == 1) {
        std::vector<LinhaBase> linhas;
        for (const BaseProv &b : BasesProvisao(ctx)) linhas.push_back({b.base, b.evento, b.valor});
        return GravaEncargosPeriodo(ctx, periodos[0], linhas, fgts, taxa);
    }
    // Vacations of several periods: each period's charges over its shares of the bases, the
    // FGTS split as its FGTS base.
    std::map<int, std::vector<LinhaBase>> porPeriodo;
    {
        // Shares of a period outside the list are dropped, which keeps out the periods
        // kSqlPeriodosFerias excluded. A listed period without shares gets no charge rows.
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlPartesPeriodo,
                      {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc});
        LinhaBase l;
        int periodo = 0;
        while (cur.Proxima({&l.base, &l.evento, &periodo, &l.valor}))
            if (std::find(periodos.begin(), periodos.end(), periodo) != periodos.end())
                porPeriodo[periodo].push_back(l);
    }
    double baseFgts = 0.0;
    std::map<int, double> fgtsPeriodo;
    for (const auto &p : porPeriodo)
        for (const LinhaBase &l : p.second)
            if (l.base == BS_FGTS && EncargoDaLinha(e, l.base, l.evento)) {
                fgtsPeriodo[p.first] += l.valor;
                baseFgts += l.valor;
            }
    for (const auto &p : porPeriodo) {
        // With 240.00 of FGTS and FGTS bases of 2000.00 and 1000.00, the periods get 160.00 and
        // 80.00. A period without such a base reads 0 from the map and gets nothing; a total base
        // of 0 gives 0 instead of a division by zero.
        const double parte = baseFgts != 0.0 ? fgts * fgtsPeriodo[p.first] / baseFgts : 0.0;
        if (!GravaEncargosPeriodo(ctx, p.first, p.second, parte, taxa)) return 0;
    }
    return 1;
}
