// INTEIRO built-ins of the time clock's marks and schedules: the marks of an apuration day
// (how many, by classification, clock function and period of the day), a mark's clock
// function and the expected marks it was matched to and pairs with, and the expected marks of
// a schedule. A date argument of 0 is the day being calculated; a failed statement or a
// missing row gives 0.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "builtins/convencoes_ponto.h"
#include "calculation/contexto.h"
#include "db/comandos.h"

namespace {

constexpr int kSoPares = 1;  // NUMMARCHORARIO: the schedule's pairs of marks

#define T9_MARCAS_DO_DIA                                                               \
    " FROM VIZIVARI.APURACOES_MARC WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS" \
    " = :b_codfunc AND DT_APURACAO = :b_dtMarc"

// Classification 0 counts every mark; a mark without one counts as '1'.
const char kSqlNumeroMarcacoes[] =
    "SELECT COUNT(*)" T9_MARCAS_DO_DIA
    " AND CAST(:b_classificacao AS TEXT) IN ('0', IFNULL(CLASSIFICACAO, '1'))";

// A night period that crosses midnight holds the hours from its start on and up to its end.
const char kSqlFrequenciaFuncao[] =
    "SELECT COUNT(*)" T9_MARCAS_DO_DIA
    " AND IFNULL(CLASSIFICACAO, '1') = CAST(:b_classificacao AS TEXT)"
    " AND (:b_funcao = 0 OR :b_funcao = IFNULL(I_FUNCOES_RELOG, 0))"
    " AND (:b_periodo = 0 OR (CASE WHEN :b_horaIni > :b_horaFin"
    " THEN HORA_APURACAO >= :b_horaIni OR HORA_APURACAO <= :b_horaFin"
    " ELSE HORA_APURACAO BETWEEN :b_horaIni AND :b_horaFin END) = (:b_periodo = 2))"
    " AND (:b_periodo = 0 OR :b_periodo = 1 OR :b_periodo = 2)";

const char kSqlFuncaoMarc[] =
    "SELECT IFNULL(I_FUNCOES_RELOG, 0)" T9_MARCAS_DO_DIA " AND I_SEQUENCIAL = :b_sequencial";
const char kSqlSeqHoraEsper[] =
    "SELECT IFNULL(I_SEQUENCIAL_MARC, 0)" T9_MARCAS_DO_DIA " AND I_SEQUENCIAL = :b_sequencial";
#undef T9_MARCAS_DO_DIA

const char kSqlMarcaEsperada[] =
    "SELECT IFNULL(M.I_SEQUENCIAL_MARC, 0), IFNULL(D.I_HORARIOS_PONTO, 0)"
    " FROM VIZIVARI.APURACOES_MARC M JOIN VIZIVARI.DATAS_APURACOES D"
    " ON D.I_ENTIDADES = M.I_ENTIDADES AND D.I_FUNCIONARIOS = M.I_FUNCIONARIOS"
    " AND D.DT_APURACAO = M.DT_APURACAO WHERE M.I_ENTIDADES = :b_entidade"
    " AND M.I_FUNCIONARIOS = :b_codfunc AND M.DT_APURACAO = :b_dtMarc"
    " AND M.I_SEQUENCIAL = :b_sequencial";

// An even number of the schedule's marks up to e makes e an exit, paired with the entry before
// it; an odd number an entry, paired with the exit after it.
#define T9_MARCAS_HORARIO                                                                    \
    " FROM VIZIVARI.MARCACOES_HORARIOS WHERE I_ENTIDADES = :b_entidade AND I_HORARIOS_PONTO" \
    " = :b_horario"
const char kSqlParEsperado[] =
    "SELECT IFNULL(CASE WHEN (SELECT COUNT(*)" T9_MARCAS_HORARIO
    " AND I_SEQUENCIAL <= :b_seqEsper) % 2 = 0 THEN (SELECT MAX(I_SEQUENCIAL)" T9_MARCAS_HORARIO
    " AND I_SEQUENCIAL < :b_seqEsper) ELSE (SELECT MIN(I_SEQUENCIAL)" T9_MARCAS_HORARIO
    " AND I_SEQUENCIAL > :b_seqEsper) END, 0)";
const char kSqlNumMarcHorario[] = "SELECT COUNT(*)" T9_MARCAS_HORARIO;
#undef T9_MARCAS_HORARIO

// The integer a statement of the employee's apuration day gives for a call (code, date): its
// keys, the day of the date argument and the code (a classification or a mark's sequence).
int DoDia(ContextoCalculo *ctx, const char *sql, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    return SqlInteiro(sql, {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[1]),
                            a.arg_inteiros[0]});
}

// NUMEROMARCACOES(classification, date)
int NumeroMarcacoes(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return DoDia(ctx, kSqlNumeroMarcacoes, a);
}

// FREQUENCIAFUNCAO(kind of period, classification, date, clock function)
int FrequenciaFuncao(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    return SqlInteiro(
        kSqlFrequenciaFuncao,
        {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[2]), a.arg_inteiros[1],
         a.arg_inteiros[3], a.arg_inteiros[0], TextoHoraPonto(ctx->stParam->hora_ini_per_noturno),
         TextoHoraPonto(ctx->stParam->hora_fin_per_noturno)});
}

// FUNCAOMARC(sequence, date)
int FuncaoMarc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return DoDia(ctx, kSqlFuncaoMarc, a);
}

// SEQHORAESPER(sequence, date)
int SeqHoraEsper(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return DoDia(ctx, kSqlSeqHoraEsper, a);
}

// SEQHORAESPERPAR(sequence, date): the schedule's mark that pairs with the mark's expected
// one; the expected one itself when it is not above 0.
int SeqHoraEsperPar(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    int esperada = 0, horario = 0;
    if (!SqlSeleciona(
            kSqlMarcaEsperada,
            {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[1]), a.arg_inteiros[0]},
            {&esperada, &horario}))
        return 0;
    if (esperada <= 0) return esperada;
    return SqlInteiro(kSqlParEsperado, {k.entidade, horario, esperada});
}

// NUMMARCHORARIO(schedule, pairs): the expected marks of the schedule (0: the day's), or its
// pairs of marks.
int NumMarcHorario(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int horario = a.arg_inteiros[0] != 0 ? a.arg_inteiros[0] : ctx->stDiaPonto->i_horarios_ponto;
    int n = SqlInteiro(kSqlNumMarcHorario, {ctx->entidade, horario});
    return a.arg_inteiros[1] == kSoPares ? n / 2 : n;
}

const EntradaFuncao kFuncoes[] = {
    {COD_NUMEROMARCACOES, NumeroMarcacoes}, {COD_FREQUENCIAFUNCAO, FrequenciaFuncao},
    {COD_FUNCAOMARC, FuncaoMarc},           {COD_SEQHORAESPER, SeqHoraEsper},
    {COD_SEQHORAESPERPAR, SeqHoraEsperPar}, {COD_NUMMARCHORARIO, NumMarcHorario},
};

}  // namespace

TabelaFuncoes FuncoesMarcacoesPonto() {
    return Tabela(kFuncoes);
}
