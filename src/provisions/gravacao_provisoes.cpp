// The provisions tables' writers and the closing of acquisition periods for provisions.
#include "provisions/gravacao_provisoes.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "provisions/chaves_provisao.h"
#include "provisions/codigos_provisao.h"
#include "provisions/provisoes_funcionario.h"

#include <algorithm>

namespace {

// The conflict clause keeps the header already stored for the same key, with its flags and rates,
// so writing it again does not refresh them. GravaProvisao therefore accepts the not-found code as
// success.
const char kSqlProvisao[] =
    "INSERT INTO VIZIVARI.PROVISOES (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, TIPO_CALCULO, "
    "I_TIPOS_PROC, I_PROCESSAMENTOS, OPTANTE_FGTS, PREV_FEDERAL, PREV_ESTADUAL, FUNDO_ASS, "
    "FUNDO_PREV, FUNDO_FINANC, DECIMO_TERCEIRO, SALARIO, PERC_PREVFED, PERC_ASSIST, PERC_PMUN, "
    "PERC_PREVEST, PERC_FGTS, PERC_FFINANC, PERC_1_3_FERIAS) VALUES (:b_entidade, :b_codfunc, "
    ":b_cptproc, :b_tipocalculo, :b_tipoproc, :b_codproc, :b_fgts, :b_prevfed, :b_prevest, "
    ":b_assist, :b_pmun, :b_ffinanc, :b_decimo, :b_salario, :b_percprevfed, :b_percassist, "
    ":b_percpmun, :b_percprevest, :b_percfgts, :b_percffinanc, :b_perc13ferias) "
    "ON CONFLICT DO NOTHING";

// No conflict clause here, unlike the header: a row the table refuses is an error that
// GravaProvisaoValor returns as 0. The placeholders end with value, base, period, and the argument
// list must keep that order.
const char kSqlValor[] =
    "INSERT INTO VIZIVARI.PROVISOES_VALORES (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
    "TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, SUBTIPO_CALCULO, TIPO_PROVISAO, I_SEQUENCIAIS, "
    "VLR_PROVISAO, VLR_BASEPROV, I_PERIODOS) VALUES (:b_entidade, :b_codfunc, :b_cptproc, "
    ":b_tipocalculo, :b_tipoproc, :b_codproc, :b_subtipo, :b_tipoprov, :b_seq, :b_valor, "
    ":b_baseprov, :b_peraquis)";

// The order differs from kSqlValor: the sequence comes after the base type, and the period comes
// before the value and the base. An argument list copied from one writer to the other would put
// amounts in the wrong columns.
const char kSqlEncargo[] =
    "INSERT INTO VIZIVARI.PROVISOES_ENCARGOS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
    "TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, TIPO_BASE, I_SEQUENCIAIS, "
    "I_PERIODOS, VLR_ENCARGO, VLR_BASE_CALCULO) VALUES (:b_entidade, :b_codfunc, :b_cptproc, "
    ":b_tipocalculo, :b_tipoproc, :b_codproc, :b_tipoprov, :b_tipobase, :b_seq, :b_peraquis, "
    ":b_valor, :b_baseprov)";

// Serves two kinds of row: salary events, whose last four columns stay NULL, and events that
// compose an average, which name that average in I_EVENTOS_MEDIAS.
const char kSqlValorEvento[] =
    "INSERT INTO VIZIVARI.PROVISOES_VALORES_EVENTOS (I_ENTIDADES, I_FUNCIONARIOS, I_COMPETENCIAS, "
    "TIPO_CALCULO, SUBTIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, I_SEQUENCIAIS, "
    "I_EVENTOS, VLR_EVENTO, I_EVENTOS_MEDIAS, ATUALIZAR_VALOR, I_NIVEIS, VLRREF_ATUALIZACAO) "
    "VALUES (:b_entidade, :b_codfunc, :b_cptproc, :b_tipocalculo, :b_subtipo, :b_tipoproc, "
    ":b_codproc, :b_tipoprov, :b_seq, :b_evento, :b_vlreve, :b_eventomedia, :b_atualizar, "
    ":b_nivel, :b_vlrref)";

// A charge's event met twice (a salary event that also composes an average) adds up.
const char kSqlEncargoEvento[] =
    "INSERT INTO VIZIVARI.PROVISOES_ENCARGOS_EVENTOS (I_ENTIDADES, I_FUNCIONARIOS, "
    "I_COMPETENCIAS, TIPO_CALCULO, I_TIPOS_PROC, I_PROCESSAMENTOS, TIPO_PROVISAO, I_SEQUENCIAIS, "
    "TIPO_BASE, I_EVENTOS, VLR_EVENTO) VALUES (:b_entidade, :b_codfunc, :b_cptproc, "
    ":b_tipocalculo, :b_tipoproc, :b_codproc, :b_tipoprov, :b_seq, :b_tipobase, :b_evento, "
    ":b_vlreve) ON CONFLICT DO UPDATE SET VLR_EVENTO = VLR_EVENTO + excluded.VLR_EVENTO";

// The period closes in the competence (:b_fim its last day) when its right is paid by then
// and no vacation of it was processed in the competence (or the employee left in it), or
// when its ledger nets to nothing and its vacation is in its last processing.
const char kSqlFechaPeriodo[] =
    "SELECT 1 FROM VIZIVARI.PERIODOS P WHERE P.I_ENTIDADES = :b_entidade AND "
    "P.I_FUNCIONARIOS = :b_codfunc AND P.I_PERIODOS = :b_periodo AND P.CPT_FECHAPROV IS NULL AND "
    "((DBF_GETSALDOFERIAS(P.I_ENTIDADES, P.I_FUNCIONARIOS, P.I_PERIODOS, 'P', :b_fim) = 0 AND "
    "(NOT EXISTS (SELECT 1 FROM VIZIVARI.FERIAS F JOIN VIZIVARI.FERIAS_PROC FP ON "
    "FP.I_ENTIDADES = F.I_ENTIDADES AND FP.I_FUNCIONARIOS = F.I_FUNCIONARIOS AND "
    "FP.I_FERIAS = F.I_FERIAS WHERE F.I_ENTIDADES = P.I_ENTIDADES AND "
    "F.I_FUNCIONARIOS = P.I_FUNCIONARIOS AND F.I_PERIODOS = P.I_PERIODOS AND "
    "FP.I_COMPETENCIAS = :b_cptproc) OR EXISTS (SELECT 1 FROM VIZIVARI.VW_RESCISOES R WHERE "
    "R.I_ENTIDADES = P.I_ENTIDADES AND R.I_FUNCIONARIOS = P.I_FUNCIONARIOS AND "
    "R.DT_CANC_RESC IS NULL AND R.DT_RESCISAO >= :b_cptproc AND R.DT_RESCISAO <= :b_fim))) OR "
    "((SELECT IFNULL(SUM(CASE WHEN PF.TIPO = 1 THEN PF.NUM_DIAS WHEN PF.TIPO BETWEEN 2 AND 5 "
    "THEN -PF.NUM_DIAS ELSE 0 END), 0) FROM VIZIVARI.PERIODOS_FERIAS PF WHERE "
    "PF.I_ENTIDADES = P.I_ENTIDADES AND PF.I_FUNCIONARIOS = P.I_FUNCIONARIOS AND "
    "PF.I_PERIODOS = P.I_PERIODOS AND PF.DT_PERIODO <= :b_fim) = 0 AND :b_mesferias > 0 AND "
    ":b_mesferias = :b_qtdproc)) LIMIT 1";

// Records which calculation closed the period. A row already there is left as it is, and the
// caller does not take that for a failure.
const char kSqlPeriodoCalculoFecha[] =
    "INSERT INTO VIZIVARI.PERIODOS_CALCULO_FECHA (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, "
    "I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS) VALUES (:b_entidade, :b_codfunc, "
    ":b_periodo, :b_tipoproc, :b_cptproc, :b_codproc) ON CONFLICT DO NOTHING";

// The IS NULL test keeps the first closing competence: a period already closed is never moved to a
// later one.
const char kSqlFechaProv[] =
    "UPDATE VIZIVARI.PERIODOS SET CPT_FECHAPROV = :b_cptproc WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND I_PERIODOS = :b_periodo AND CPT_FECHAPROV IS NULL";

Entrada Nulo() {
    return Entrada::Nulo();
}

// An amount or a base as its currency column keeps it: to the cent.
double Centavos(double v) {
    return ArredondaBanco(v, 2);
}
// The marker for "no base" is compared before any rounding, so a caller must pass kSemBaseProv
// itself and not a computed value close to it.
Entrada Base(double base) {
    return base == kSemBaseProv ? Entrada::Nulo() : Entrada(Centavos(base));
}

// I_SEQUENCIAIS of a row: 1 for the 13th salary, the period for vacation.
int Sequencia(int tipoCalculo, int periodo) {
    // For example, a 13th-salary row written with period 0 gets sequence 1, while a vacation row
    // of period 7 gets sequence 7. The detail writers receive the sequence ready-made, so their
    // callers must pass the same number for the rows to match.
    return tipoCalculo == CALC_PROV_13 ? 1 : periodo;
}

// Writes the event's amount as it comes, without the rounding to the cent that the total rows get
// through Centavos.
int InsereDetalheEvento(ContextoCalculo *ctx, int tipoCalculo, int subtipo, int tipoProvisao,
                        int sequencia, int evento, double valor) {
    ChavesProvisao k(ctx);
    return SqlExecuta(kSqlValorEvento, {k.entidade, k.funcionario, k.competencia, tipoCalculo,
                                        subtipo, k.tipoProc, k.codProc, tipoProvisao, sequencia,
                                        evento, valor, Nulo(), Nulo(), Nulo(), Nulo()});
}

// Can be called more than once for the same event: amounts of 100.00 and 25.00 under one key leave
// a single row of 125.00. Running the same detail twice without deleting its rows would thus
// double it.
int InsereEncargoEvento(ContextoCalculo *ctx, int tipoCalculo, int tipoProvisao, int tipoBase,
                        int sequencia, int evento, double valor) {
    ChavesProvisao k(ctx);
    return SqlExecuta(kSqlEncargoEvento,
                      {k.entidade, k.funcionario, k.competencia, tipoCalculo, k.tipoProc, k.codProc,
                       tipoProvisao, sequencia, tipoBase, evento, valor});
}

// The event composes the base in the processing (a row of it names the event).
bool TemBaseNoProcessamento(ContextoCalculo *ctx, int base, int evento) {
    const std::vector<BaseProv> &bases = BasesProvisao(ctx);
    // Rows that name no event carry -1 and so match no real event code.
    return std::any_of(bases.begin(), bases.end(),
                       [&](const BaseProv &b) { return b.base == base && b.evento == evento; });
}

}  // namespace

// Answers from the event's own list of bases, whether or not the processing has a row for it;
// TemBaseNoProcessamento asks the opposite question. The code is checked before it indexes
// stEveProv, and the entry before it is dereferenced.
bool EventoProvCompoeBase(const ContextoCalculo *ctx, int evento, int base) {
    if (!ExisteCodigo(ctx, evento) || !ctx->stEveProv[evento]) return false;
    const std::vector<int> &l = ctx->stEveProv[evento]->basesCompoe;
    return std::find(l.begin(), l.end(), base) != l.end();
}

// Group '1' belongs to the 13th salary and group '2' to any other kind asked for. A true answer
// also guarantees that stEveProv has an entry for the event, which GravaProvisaoValorMedias relies
// on when it dereferences it.
bool MediaDoTipo(const ContextoCalculo *ctx, int eventoMedia, int tipoCalculo) {
    if (!ExisteCodigo(ctx, eventoMedia) || !ctx->stEveProv[eventoMedia]) return false;
    char grupo = ctx->stEveProv[eventoMedia]->grupoMdv;
    return tipoCalculo == CALC_PROV_13 ? grupo == '1' : grupo == '2';
}

// Writes the header of a kind once per employee: provisaoGravada remembers it, and
// ReiniciaEstadoFuncionario clears the mark before the next employee.
int GravaProvisao(ContextoCalculo *ctx, int tipoCalculo) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    // The range test protects the three-entry array, whose index 0 is unused. A kind outside 1 and
    // 2 goes to the database on each call.
    if (tipoCalculo >= 1 && tipoCalculo <= 2 && e.provisaoGravada[tipoCalculo]) return 1;
    const DadosFuncionario &f = *ctx->stFun;
    const TaxasEncargosProv &t = *ctx->stTaxasProv;
    ChavesProvisao k(ctx);
    // A guardianship councillor is charged the INSS rate alone. With INSS 20, third parties 5,
    // accident 2 and factor 1.5, LeTaxas gives 20 + 5 + 2 * 1.5 = 28 for the others, and he gets
    // 20.
    double prevfed = f.conselheiro_tutelar == FLAG_NAO ? t.perc_prevfed : t.perc_inss;
    double fgts = tipoCalculo == CALC_PROV_FERIAS ? t.perc_fgts : t.perc_fgts13;
    if (!SqlExecuta(kSqlProvisao, {k.entidade,
                                   k.funcionario,
                                   k.competencia,
                                   tipoCalculo,
                                   k.tipoProc,
                                   k.codProc,
                                   Entrada::Caractere(f.optante_fgts),
                                   Entrada::Caractere(f.prev_federal),
                                   Entrada::Caractere(f.prev_estadual),
                                   Entrada::Caractere(f.fundo_ass),
                                   Entrada::Caractere(f.fundo_prev),
                                   Entrada::Caractere(f.fundo_financ),
                                   Entrada::Caractere(f.decimo_terc),
                                   f.salc,
                                   prevfed,
                                   t.perc_assist,
                                   t.perc_pmun,
                                   t.perc_prevest,
                                   fgts,
                                   t.perc_ffinanc,
                                   t.perc_1_3_ferias}) &&
        sqlca.sqlcode != SQLE_NOTFOUND)
        return 0;
    // Set only after the statement went through, including when the row already existed, so a
    // failed insert is not remembered as written.
    if (tipoCalculo >= 1 && tipoCalculo <= 2) e.provisaoGravada[tipoCalculo] = true;
    return 1;
}

// Inserts one total and then brings the employee's cached answers up to date. An insert into
// PROVISOES_VALORES made elsewhere would have to set the same flags, or later steps would still
// believe that the table has no such row. Period 0 means none and is stored as NULL.
int GravaProvisaoValor(ContextoCalculo *ctx, int tipoCalculo, int subtipo, int tipoProvisao,
                       double valor, double base, int periodo) {
    ChavesProvisao k(ctx);
    if (!SqlExecuta(kSqlValor,
                    {k.entidade, k.funcionario, k.competencia, tipoCalculo, k.tipoProc, k.codProc,
                     subtipo, tipoProvisao, Sequencia(tipoCalculo, periodo), Centavos(valor),
                     Base(base), periodo == 0 ? Nulo() : Entrada(periodo)}))
        return 0;
    EstadoProvisoes &e = *ctx->stEstadoProv;
    // Payment rows, from PROV_PAGTO_FERIAS up, leave the flag alone because it speaks only of rows
    // below the payments. The bounds on the kind keep the index inside the array.
    if (tipoProvisao < PROV_PAGTO_FERIAS && tipoCalculo >= CALC_PROV_FERIAS &&
        tipoCalculo <= CALC_PROV_13)
        e.semValoresNoProc[tipoCalculo] = false;
    // the competence lies in its year: the part now has a 13th-salary row of the year
    Ano13Prov &a = e.ano13;
    if (tipoCalculo == CALC_PROV_13 && subtipo == SUBTIPO_13_SALARIO) a.valoresSalario = true;
    if (tipoCalculo == CALC_PROV_13 && subtipo == SUBTIPO_13_MEDIAS) a.valoresMedias = true;
    return 1;
}

// Leaves semValoresNoProc untouched, since that flag describes PROVISOES_VALORES only. The 13th
// salary's charges have one flag for the year, not one for each part.
int GravaProvisaoEncargo(ContextoCalculo *ctx, int tipoCalculo, int tipoProvisao, int tipoBase,
                         double valor, double base, int periodo) {
    ChavesProvisao k(ctx);
    if (!SqlExecuta(kSqlEncargo,
                    {k.entidade, k.funcionario, k.competencia, tipoCalculo, k.tipoProc, k.codProc,
                     tipoProvisao, tipoBase, Sequencia(tipoCalculo, periodo),
                     periodo == 0 ? Nulo() : Entrada(periodo), Centavos(valor), Base(base)}))
        return 0;
    if (tipoCalculo == CALC_PROV_13) ctx->stEstadoProv->ano13.encargos = true;
    return 1;
}

// Details a total by the employee's configured movements, each with its full calculated amount and
// not a share of the accrual. A subtype other than the vacation salary, its one-third or the 13th
// salary writes nothing and still succeeds.
int GravaProvisaoValorEventos(ContextoCalculo *ctx, int tipoCalculo, int subtipo, int tipoProvisao,
                              int sequencia) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    const bool ferias = subtipo == SUBTIPO_FER_SALARIO || subtipo == SUBTIPO_FER_TERCO;
    const bool decimo = subtipo == SUBTIPO_13_SALARIO;
    for (const MovimentoProv &m : e.movimentos) {
        if (!(ferias && m.configFerias) && !(decimo && m.config13)) continue;
        if (!InsereDetalheEvento(ctx, tipoCalculo, subtipo, tipoProvisao, sequencia, m.evento,
                                 m.vlrCalc))
            return 0;
        // Only the monthly accrual is kept in memory. GravaProvisaoEncargoEventos reads this list,
        // so it must run after this method for the same kind and sequence, or the charge loses its
        // salary events without any error.
        if (tipoProvisao == PROV_MENSAL)
            e.detalhesSalario.push_back({tipoCalculo, subtipo, sequencia, m.evento, m.vlrCalc});
    }
    return 1;
}

// Takes the results gathered in stMedVantProv, which the run empties before each employee's
// computation; with an empty list nothing is written and the call succeeds.
int GravaProvisaoValorMedias(ContextoCalculo *ctx, int tipoCalculo, int subtipo, int tipoProvisao,
                             int sequencia) {
    ChavesProvisao k(ctx);
    for (const ResultadoMedVant &r : ctx->stMedVantProv) {
        if (!MediaDoTipo(ctx, r.eventoMedia, tipoCalculo)) continue;
        // Only class '2' averages carry their own update data. With mark '0', level 4 and
        // reference 150.00 all three are stored; with mark '1' the level stays and the reference
        // becomes NULL. Any other class stores '1' and two NULLs.
        const bool valores = ctx->stEveProv[r.eventoMedia]->classifMdv == '2';
        const char atualizar = valores ? r.atualizarValor : '1';
        const int nivel = valores ? r.nivel : 0;
        const bool semReferencia = !valores || r.atualizarValor == '1';
        if (!SqlExecuta(kSqlValorEvento,
                        {k.entidade, k.funcionario, k.competencia, tipoCalculo, subtipo, k.tipoProc,
                         k.codProc, tipoProvisao, sequencia, r.evento, r.vlrCalc, r.eventoMedia,
                         Entrada::Caractere(atualizar), nivel == 0 ? Nulo() : Entrada(nivel),
                         semReferencia ? Nulo() : Entrada(r.vlrRefAtualizar)}))
            return 0;
    }
    return 1;
}

// Builds the charge's detail in two passes, salary events and then averages. An event found in
// both ends as one summed row through the upsert.
int GravaProvisaoEncargoEventos(ContextoCalculo *ctx, int tipoCalculo, int tipoProvisao,
                                int tipoBase, int sequencia) {
    const EstadoProvisoes &e = *ctx->stEstadoProv;
    // The one-third detail may also be in the list, under the same events; choosing the salary
    // subtype keeps it out of the sum.
    const int subtipo = tipoCalculo == CALC_PROV_FERIAS ? SUBTIPO_FER_SALARIO : SUBTIPO_13_SALARIO;
    // The salary pass uses baseFerias for the 13th salary too, because the amounts are the
    // processing's ordinary movements; only the averages' base depends on the kind.
    const int baseSalario = BasesDoEncargo(tipoBase).baseFerias;
    for (const DetalheSalarioProv &d : e.detalhesSalario) {
        // The cheap tests come first, so the base rows are consulted only for a detail of this
        // kind and sequence with a nonzero amount.
        if (d.tipoCalculo != tipoCalculo || d.subtipo != subtipo || d.sequencia != sequencia ||
            d.valor == 0.0 || !TemBaseNoProcessamento(ctx, baseSalario, d.evento))
            continue;
        if (!InsereEncargoEvento(ctx, tipoCalculo, tipoProvisao, tipoBase, sequencia, d.evento,
                                 d.valor))
            return 0;
    }
    const int baseMedias = BaseDoEncargo(tipoBase, tipoCalculo);
    for (const ResultadoMedVant &r : ctx->stMedVantProv) {
        // The average's event decides whether the amount enters the base, but the row is written
        // under the event that composes it. Several averages fed by one event therefore add up in
        // its row.
        if (!MediaDoTipo(ctx, r.eventoMedia, tipoCalculo) ||
            !EventoProvCompoeBase(ctx, r.eventoMedia, baseMedias))
            continue;
        if (!InsereEncargoEvento(ctx, tipoCalculo, tipoProvisao, tipoBase, sequencia, r.evento,
                                 r.vlrCalc))
            return 0;
    }
    return 1;
}

// Closes each of the employee's periods that meets kSqlFechaPeriodo. By the ledger route, 30 days
// of right less 20 and 10 taken gives 0, and the period closes if mes_ferias and qtdProc are both
// 2, for example; with mes_ferias 0 that route never closes it.
int FechaPeriodosProvisao(ContextoCalculo *ctx) {
    ChavesProvisao k(ctx);
    const std::string fim = ConverteDataStr(UltimoDiaCompetencia(ctx));
    for (int i = 0; i < ctx->qtdPeriodos; ++i) {
        const PeriodoAquisitivo *p = ctx->stPeriodos[i].get();
        if (!p) continue;
        int fecha = 0;
        // Names repeated in the query are bound once, in order of first appearance, which is why
        // the month's last day comes before the competence. No row returned means that the period
        // stays open.
        if (!SqlSeleciona(kSqlFechaPeriodo,
                          {k.entidade, k.funcionario, p->i_periodos, fim, k.competencia,
                           p->mes_ferias, p->qtdProc},
                          {&fecha}) ||
            fecha != 1)
            continue;
        if (!SqlExecuta(kSqlPeriodoCalculoFecha, {k.entidade, k.funcionario, p->i_periodos,
                                                  k.tipoProc, k.competencia, k.codProc}) &&
            sqlca.sqlcode != SQLE_NOTFOUND)
            return 0;
        // The competence goes first here because the SET clause precedes the key in the statement.
        if (!SqlExecuta(kSqlFechaProv, {k.competencia, k.entidade, k.funcionario, p->i_periodos}) &&
            sqlca.sqlcode != SQLE_NOTFOUND)
            return 0;
    }
    return 1;
}
