// ALFA built-ins of the time clock's marks and of the calendar, each answering one character:
// a mark's classification, functionality and origin (a blank when the day has no such mark),
// and whether a day is a holiday, an optional day off, or a day the employee took part in an
// extraordinary event ('S' or 'N'). A date argument of 0 is the day being calculated.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "builtins/convencoes_ponto.h"
#include "calculation/contexto.h"
#include "db/comandos.h"
#include "formula/estado_formula.h"

#include <string>

namespace {

constexpr char kContaFacultativosPadrao = 'S';

#define T9_MARCA                                                                         \
    " FROM VIZIVARI.APURACOES_MARC WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS =" \
    " :b_codfunc AND DT_APURACAO = :b_dtMarc AND I_SEQUENCIAL = :b_sequencial"
// A mark without a classification is '1', or '6' when its functionality is '2'.
const char kSqlClassifMarc[] =
    "SELECT IFNULL(CLASSIFICACAO, (CASE WHEN IFNULL(FUNCIONALIDADE, '1') = '2' THEN '6'"
    " ELSE '1' END))" T9_MARCA;
const char kSqlFuncionalMarc[] = "SELECT IFNULL(FUNCIONALIDADE, '1')" T9_MARCA;
const char kSqlOrigemMarc[] = "SELECT IFNULL(ORIGEM_MARC, '')" T9_MARCA;
#undef T9_MARCA

// A fixed holiday ('F') falls on its month and day of any year, any other on its date.
#define T9_FERIADO_NO_DIA                                                                  \
    "SELECT DISTINCT 'S' FROM VIZIVARI.FERIADOS WHERE YMD(YEAR(CASE WHEN I_TIPO_FERIADO =" \
    " 'F' THEN :b_dApurF ELSE I_FERIADOS END), MONTH(I_FERIADOS), DAY(I_FERIADOS)) ="      \
    " :b_dApurF"
// Optional holidays ('N') only when asked for.
const char kSqlFeriado[] =
    T9_FERIADO_NO_DIA " AND (:b_contapontofac = 'S' OR I_TIPO_FERIADO <> 'N')";
const char kSqlPontoFacultativo[] = T9_FERIADO_NO_DIA " AND PONTO_FACULTATIVO = 'S'";
#undef T9_FERIADO_NO_DIA

// Event 0 is any extraordinary event.
const char kSqlParticipouEventoExtra[] =
    "SELECT DISTINCT 'S' FROM VIZIVARI.PARTICIPACOES_EVENTOS_EXTRAORDINARIOS"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND :b_codEveExt IN (0, I_EVENTOS_EXTRAORDINARIOS) AND DT_PARTICIPACAO = :b_dApurF";

// The character a mark's statement reads, in the formula's result text; empty (a blank) when
// the day has no such mark.
const char *CaractereDaMarca(ContextoCalculo *ctx, EstadoFormula *estado, const char *sql,
                             const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    char c = '\0';
    if (!SqlSeleciona(
            sql,
            {k.entidade, k.codFunc, TextoDiaDoArgumento(ctx, a.arg_inteiros[1]), a.arg_inteiros[0]},
            {Saida::Caractere(&c)}))
        c = '\0';
    char *texto = estado->interp->texto_funcao;
    texto[0] = c;
    texto[1] = '\0';
    return texto;
}

// CLASSIFMARC(sequence, date), FUNCIONALMARC(sequence, date), ORIGEMMARC(sequence, date)
const char *ClassifMarc(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    return CaractereDaMarca(ctx, estado, kSqlClassifMarc, a);
}
const char *FuncionalMarc(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    return CaractereDaMarca(ctx, estado, kSqlFuncionalMarc, a);
}
const char *OrigemMarc(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    return CaractereDaMarca(ctx, estado, kSqlOrigemMarc, a);
}

// 'S' when the statement finds its row, else 'N'.
const char *Sim(const char *sql, std::initializer_list<Entrada> ent) {
    std::string s;
    return SqlSeleciona(sql, ent, {&s}) ? "S" : "N";
}

// FERIADO(date, count optional holidays: 'S' when empty)
const char *Feriado(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    char conta = a.arg_alfanums[1][0] ? a.arg_alfanums[1][0] : kContaFacultativosPadrao;
    return Sim(kSqlFeriado,
               {TextoDiaDoArgumento(ctx, a.arg_inteiros[0]), Entrada::Caractere(conta)});
}

// PONTOFACULTATIVO(date)
const char *PontoFacultativo(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return Sim(kSqlPontoFacultativo, {TextoDiaDoArgumento(ctx, a.arg_inteiros[0])});
}

// PARTICIPOUEVENTOEXTRA(date, extraordinary event)
const char *ParticipouEventoExtra(ContextoCalculo *ctx, EstadoFormula *,
                                  const ArgumentosChamada &a) {
    const ChavesExecucao k = ChavesDe(ctx);
    return Sim(kSqlParticipouEventoExtra, {k.entidade, k.codFunc, a.arg_inteiros[1],
                                           TextoDiaDoArgumento(ctx, a.arg_inteiros[0])});
}

const EntradaFuncao kFuncoes[] = {
    {COD_CLASSIFMARC, ClassifMarc},
    {COD_FUNCIONALMARC, FuncionalMarc},
    {COD_ORIGEMMARC, OrigemMarc},
    {COD_FERIADO, Feriado},
    {COD_PONTOFACULTATIVO, PontoFacultativo},
    {COD_PARTICIPOUEVENTOEXTRA, ParticipouEventoExtra},
};

}  // namespace

TabelaFuncoes FuncoesFlagsPonto() {
    return Tabela(kFuncoes);
}
