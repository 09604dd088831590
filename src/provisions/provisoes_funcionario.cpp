// One employee of the provisions run: the locks and the clearing of the kinds to compute,
// his movements and charge bases of the processing, his situation and bases, and the
// dispatch of the 13th-salary and vacation computations.
#include "provisions/provisoes_funcionario.h"

#include "calculation/contexto.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/pensao_beneficiario.h"
#include "db/comandos.h"
#include "provisions/ano_13_sql.h"
#include "provisions/chaves_provisao.h"
#include "provisions/codigos_provisao.h"
#include "provisions/gravacao_provisoes.h"
#include "provisions/provisao_13.h"
#include "provisions/provisao_ferias.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// A termination (alias R of VW_RESCISOES) that ends the employment link: its reason does not
// dismiss by retirement ('3'), or the retirement's reason does not keep the link.
#define T9_ENCERRA_VINCULO(R)                                                                 \
    "EXISTS (SELECT 1 FROM VIZIVARI.MOTIVOS_RESC MR WHERE MR.I_MOTIVOS_RESC = " R             \
    ".I_MOTIVOS_RESC AND (MR.DISPENSADOS <> '3' OR (MR.DISPENSADOS = '3' AND IFNULL((SELECT " \
    "MA.MANTEM_VINC FROM VIZIVARI.RESCISOES RR JOIN VIZIVARI.MOTIVOS_APOS MA ON "             \
    "MA.I_MOTIVOS_APOS = RR.I_MOTIVOS_APOS WHERE RR.I_ENTIDADES = " R                         \
    ".I_ENTIDADES AND RR.I_FUNCIONARIOS = " R ".I_FUNCIONARIOS AND RR.I_RESCISOES = " R       \
    ".I_RESCISOES), 'N') = 'N')))"

// Every read of the employee's terminations (VW_RESCISOES) is asked only when he has one
// (:b_temresc = 1, TemRescisao): without one each finds no row, and the constant term keeps
// SQLite from opening the view's union at all.
#define T9_TEM_RESCISAO ":b_temresc = 1"

// The processing of a movement (alias M) is a termination's.
#define T9_PROCESSAMENTO_RESCISAO(M, condicao)                                                \
    "EXISTS (SELECT 1 FROM VIZIVARI.VW_RESCISOES_PROC RP JOIN VIZIVARI.VW_RESCISOES R ON "    \
    "R.I_ENTIDADES = RP.I_ENTIDADES AND R.I_FUNCIONARIOS = RP.I_FUNCIONARIOS AND "            \
    "R.I_RESCISOES = RP.I_RESCISOES WHERE " T9_TEM_RESCISAO " AND RP.I_ENTIDADES = " M        \
    ".I_ENTIDADES AND RP.I_FUNCIONARIOS = " M ".I_FUNCIONARIOS AND RP.I_TIPOS_PROC = " M      \
    ".I_TIPOS_PROC AND RP.I_COMPETENCIAS = " M ".I_COMPETENCIAS AND RP.I_PROCESSAMENTOS = " M \
    ".I_PROCESSAMENTOS" condicao ")"

// Rows of a kind in the run's processing (:b_entidade, :b_codfunc, :b_cptproc, :b_tipoproc,
// :b_codproc).
#define T9_DO_PROCESSAMENTO(A)                                                   \
    A ".I_ENTIDADES = :b_entidade AND " A ".I_FUNCIONARIOS = :b_codfunc AND " A  \
      ".I_COMPETENCIAS = :b_cptproc AND " A ".I_TIPOS_PROC = :b_tipoproc AND " A \
      ".I_PROCESSAMENTOS = :b_codproc"

// An OR of EXISTS terms in a result column runs every term; as the condition of a CASE it stops
// at the first true one (the terms are never NULL, so the answer is the same 1 or 0).
//
// Vacation is locked by a closed header, or by a row of the processing that belongs to a
// closed acquisition period (closed for provisions, or closed by this processing). The 13th
// salary is locked by a closed header or, when the processing has rows of it, by a 13th-salary
// payment of the year in another processing (not of a vacation or advance, nor of a
// termination that ended the link), or by a termination that ended the link attached to the
// same process type and processing of another month of the year.
#define T9_PERIODO_FECHADO(A) \
    "EXISTS (SELECT 1 FROM VIZIVARI." A " V JOIN VIZIVARI.PERIODOS P ON P.I_ENTIDADES = "       \
    "V.I_ENTIDADES AND P.I_FUNCIONARIOS = V.I_FUNCIONARIOS AND P.I_PERIODOS = V.I_PERIODOS "    \
    "WHERE " T9_DO_PROCESSAMENTO("V") " AND V.TIPO_CALCULO = 1 AND (P.CPT_FECHAPROV IS NOT NULL " \
    "OR EXISTS (SELECT 1 FROM VIZIVARI.PERIODOS_CALCULO_FECHA C WHERE C.I_ENTIDADES = "          \
    "V.I_ENTIDADES AND C.I_FUNCIONARIOS = V.I_FUNCIONARIOS AND C.I_PERIODOS = V.I_PERIODOS AND " \
    "C.I_TIPOS_PROC = V.I_TIPOS_PROC AND C.I_COMPETENCIAS = V.I_COMPETENCIAS AND "              \
    "C.I_PROCESSAMENTOS = V.I_PROCESSAMENTOS)))"
// The employee's header of the kind in the processing (alias H), joined to the one row of U.
#define T9_CABECALHO(H, tipo)                                                  \
    " LEFT JOIN VIZIVARI.PROVISOES " H " ON " T9_DO_PROCESSAMENTO(H) " AND " H \
                                                                     ".TIPO_CALCULO = " tipo
#define T9_TEM_13(A)                    \
    "EXISTS (SELECT 1 FROM VIZIVARI." A \
    " X WHERE " T9_DO_PROCESSAMENTO("X") " AND X.TIPO_CALCULO = 2)"
// Any row of the employee's provisions in the processing (a header, an amount or a charge of
// either kind): without one nothing is locked and nothing is to be deleted. Each kind is its
// own key seek (an IN list on the key would build a table at every run of the statement).
#define T9_TEM_LINHA(A, tipo)                                  \
    "EXISTS (SELECT 1 FROM VIZIVARI." A                        \
    " X WHERE X.I_ENTIDADES = :b_entidade AND "                \
    "X.I_FUNCIONARIOS = :b_codfunc AND X.TIPO_CALCULO = " tipo \
    " AND X.I_COMPETENCIAS = "                                 \
    ":b_cptproc AND X.I_TIPOS_PROC = :b_tipoproc AND X.I_PROCESSAMENTOS = :b_codproc)"
#define T9_TEM_LINHAS(A) T9_TEM_LINHA(A, "1") " OR " T9_TEM_LINHA(A, "2")

// The two headers (H1, H2) joined to one row, which is there only when the processing has a
// provisions row of the employee.
#define T9_LINHAS_DO_PROCESSAMENTO \
    " FROM (SELECT 1) U" T9_CABECALHO("H1", "1") T9_CABECALHO("H2", "2") " WHERE " \
    "H1.I_ENTIDADES IS NOT NULL OR H2.I_ENTIDADES IS NOT NULL OR " T9_TEM_LINHAS(    \
        "PROVISOES_VALORES") " OR " T9_TEM_LINHAS("PROVISOES_ENCARGOS")

// The header's rowid, 0 without one.
#define T9_LINHA(H) "IFNULL(" H ".ROWID, 0)"

// The locks of the two kinds, whether each has its header (H1 vacation, H2 13th salary, each
// read once: unique by the key) and the header's rowid, in one row; no row when the processing
// has none of the employee's provisions rows. The WHERE is jump-coded, so the first run stops
// after its seeks and computes nothing else. The 13th salary's lock is 1 or 0, or 2 when it
// is the year's payment that decides: kSqlMovimentosDoAno's first column (BloqueioDoAno).
const char kSqlBloqueios[] =
    "SELECT CASE WHEN H1.DT_FECHAMENTO IS NOT NULL OR " T9_PERIODO_FECHADO(
        "PROVISOES_VALORES") " OR " T9_PERIODO_FECHADO("PROVISOES_ENCARGOS") " THEN 1 ELSE 0 END, "
    "CASE WHEN H2.DT_FECHAMENTO IS NOT NULL THEN 1 WHEN " T9_TEM_13(
        "PROVISOES_VALORES") " OR " T9_TEM_13("PROVISOES_ENCARGOS") " THEN CASE WHEN "
    "EXISTS (SELECT 1 FROM VIZIVARI.VW_RESCISOES_PROC RP JOIN VIZIVARI.VW_RESCISOES R ON "
    "R.I_ENTIDADES = RP.I_ENTIDADES AND R.I_FUNCIONARIOS = RP.I_FUNCIONARIOS AND "
    "R.I_RESCISOES = RP.I_RESCISOES WHERE " T9_TEM_RESCISAO " AND RP.I_ENTIDADES = :b_entidade AND "
    "RP.I_FUNCIONARIOS = :b_codfunc AND RP.I_TIPOS_PROC = :b_tipoproc AND "
    "RP.I_PROCESSAMENTOS = :b_codproc AND RP.I_COMPETENCIAS >= :b_inicioano AND "
    "RP.I_COMPETENCIAS <= :b_fimano AND RP.I_COMPETENCIAS <> :b_cptproc AND "
    "R.DT_CANC_RESC IS NULL AND " T9_ENCERRA_VINCULO("R") ") THEN 1 ELSE 2 END ELSE 0 END, "
    "H1.I_ENTIDADES IS NOT NULL, H2.I_ENTIDADES IS NOT NULL, " T9_LINHA("H1") ", " T9_LINHA(
        "H2") T9_LINHAS_DO_PROCESSAMENTO;
// Only whether the processing has a provisions row of the employee: the same seeks in a
// statement much smaller to run (kSqlBloqueios' columns make each run of it dearer).
const char kSqlTemLinhas[] = "SELECT 1" T9_LINHAS_DO_PROCESSAMENTO;
#undef T9_LINHAS_DO_PROCESSAMENTO
#undef T9_TEM_LINHAS
#undef T9_TEM_LINHA
#undef T9_LINHA

const char kSqlExcluiProvisao[] =
    "DELETE FROM VIZIVARI.PROVISOES WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = "
    ":b_codfunc AND I_COMPETENCIAS = :b_cptproc AND I_TIPOS_PROC = :b_tipoproc AND "
    "I_PROCESSAMENTOS = :b_codproc AND TIPO_CALCULO = :b_tipocalculo";
// The employee's two headers by their rowids, when they are next to each other: one statement
// for both (the range is the two rows).
const char kSqlExcluiCabecalhos[] =
    "DELETE FROM VIZIVARI.PROVISOES WHERE ROWID BETWEEN :b_primeira AND :b_ultima";

// The employee's movements of the processing, by event; their event's provision class and
// configuration are the run's lists' (read once).
const char kSqlMovimentos[] =
    "SELECT M.I_EVENTOS, M.VLR_CALC, M.TIPO_PD, M.CLASSIF_EVENTO FROM VIZIVARI.MOVIMENTOS M "
    "WHERE " T9_DO_PROCESSAMENTO("M") " ORDER BY M.I_EVENTOS";
// The employee's rows of the charges' bases (of vacation and of the 13th salary) in the
// processing.
const char kSqlBases[] =
    "SELECT B.I_TIPOS_BASES, IFNULL(B.I_EVENTOS, -1), B.VLR_BASE FROM VIZIVARI.BASES_CALC B WHERE "
    T9_DO_PROCESSAMENTO("B") " AND B.I_TIPOS_BASES IN (6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 201, "
    "202) ORDER BY B.I_TIPOS_BASES, B.I_EVENTOS, B.I_SEQUENCIAIS";

// A payment of the 13th salary by a movement (alias M) of the employee outside the
// termination processings: the 13th-salary processing, or a 13th-salary event (with the
// condition extra) outside a vacation or an advance.
#define T9_PAGAMENTO_13(M, extra)                                    \
    "((" M ".I_TIPOS_PROC = 52 OR (" M ".CLASSIF_EVENTO = 21 AND " M \
    ".I_TIPOS_PROC NOT IN (51, 80)" extra ")) AND NOT " T9_PROCESSAMENTO_RESCISAO(M, "") ")"
#define T9_OUTRO_PROCESSAMENTO(tipo)                                                           \
    "EXISTS (SELECT 1 FROM VIZIVARI.PROVISOES P JOIN VIZIVARI.PROVISOES_VALORES V ON "         \
    "V.I_ENTIDADES = P.I_ENTIDADES AND V.I_FUNCIONARIOS = P.I_FUNCIONARIOS AND "               \
    "V.TIPO_CALCULO = P.TIPO_CALCULO AND V.I_COMPETENCIAS = P.I_COMPETENCIAS AND "             \
    "V.I_TIPOS_PROC = P.I_TIPOS_PROC AND V.I_PROCESSAMENTOS = P.I_PROCESSAMENTOS WHERE "       \
    "P.I_ENTIDADES = :b_entidade AND P.I_FUNCIONARIOS = :b_codfunc AND P.TIPO_CALCULO = " tipo \
    " AND P.I_COMPETENCIAS = :b_cptproc AND NOT (P.I_TIPOS_PROC = :b_tipoproc AND "            \
    "P.I_PROCESSAMENTOS = :b_codproc) AND V.TIPO_PROVISAO < 100)"
// Asked only when the kind is not known empty (:b_vazio<tipo> = 0, SemValoresNoProcessamento).
#define T9_NO_PROCESSAMENTO(tipo)                                        \
    "CASE WHEN :b_vazio" tipo                                            \
    " = 1 THEN 0 ELSE EXISTS (SELECT 1 FROM VIZIVARI.PROVISOES_VALORES " \
    "V WHERE " T9_DO_PROCESSAMENTO("V") " AND V.TIPO_CALCULO = " tipo    \
                                        " AND V.TIPO_PROVISAO < 100) END"
// The employee's termination of the competence month not cancelled by its first day: 2 when
// one is for just cause (RAIS reason 10), 1 when there is one, 0 when none.
#define T9_RESCISAO_MES                                                                        \
    "IFNULL((SELECT MAX(CASE WHEN IFNULL(MR.MOTIVO_RAIS, '0') = '10' THEN 2 ELSE 1 END) FROM " \
    "VIZIVARI.VW_RESCISOES R LEFT JOIN VIZIVARI.MOTIVOS_RESC MR ON MR.I_MOTIVOS_RESC = "       \
    "R.I_MOTIVOS_RESC WHERE " T9_TEM_RESCISAO                                                  \
    " AND R.I_ENTIDADES = :b_entidade AND "                                                    \
    "R.I_FUNCIONARIOS = :b_codfunc AND "                                                       \
    "IFNULL(R.DT_CANC_RESC, date(:b_cptproc, '+1 day')) > :b_cptproc AND "                     \
    "date(R.DT_RESCISAO, 'start of month') = :b_cptproc), 0)"

// The employee's movements of the year that a 13th-salary payment or an advance can be
// (process type 52, classes 21 to 23), read once in kSqlSituacao's FROM (alias A): PAGO_ANO, a
// 13th-salary payment of the year outside this processing (of an event of provision class 1
// or 2 unless by the 13th-salary processing); PAGO_MES, one in the competence's processings,
// this one included; ADIANT_PAGO and ADIANT_DESCONTADO, the year's advances paid (class 22,
// earnings) and deducted (class 23). The competence is in the year of :b_inicioano..:b_fimano
// (both are made from it). Each flag is the MAX of its condition over the rows, i.e. whether a
// row meets it (the conditions are never NULL); each sum adds the rows in the key's order as a
// read of its class alone would, the other rows adding an integer 0, which leaves a double
// unchanged.
#define T9_MOVIMENTOS_DO_ANO(colunas) \
    "SELECT " colunas                                                                           \
    "IFNULL(MAX(CASE WHEN (M.I_TIPOS_PROC = 52 OR M.CLASSIF_EVENTO = 21) AND NOT "              \
    "(M.I_COMPETENCIAS = :b_cptproc AND M.I_TIPOS_PROC = :b_tipoproc AND M.I_PROCESSAMENTOS = " \
    ":b_codproc) AND EXISTS (SELECT 1 FROM VIZIVARI.EVENTOS E WHERE E.I_EVENTOS = M.I_EVENTOS " \
    "AND " T9_PAGAMENTO_13("M", " AND E.CLASSIF_PROVISAO IN (1, 2)")                            \
    ") THEN 1 ELSE 0 END), 0) AS PAGO_ANO, "                                                    \
    "IFNULL(MAX(CASE WHEN M.I_COMPETENCIAS = :b_cptproc AND " T9_PAGAMENTO_13(                  \
        "M", "") " THEN 1 ELSE 0 END), 0) AS PAGO_MES, "                                        \
    "IFNULL(SUM(CASE WHEN M.CLASSIF_EVENTO = 22 AND M.TIPO_PD = 'P' THEN M.VLR_CALC ELSE 0 "    \
    "END), 0.00) AS ADIANT_PAGO, IFNULL(SUM(CASE WHEN M.CLASSIF_EVENTO = 23 THEN M.VLR_CALC "   \
    "ELSE 0 END), 0.00) AS ADIANT_DESCONTADO FROM VIZIVARI.MOVIMENTOS M WHERE M.I_ENTIDADES = " \
    ":b_entidade AND M.I_FUNCIONARIOS = :b_codfunc AND M.I_COMPETENCIAS >= :b_inicioano AND "   \
    "M.I_COMPETENCIAS <= :b_fimano AND (M.I_TIPOS_PROC = 52 OR M.CLASSIF_EVENTO BETWEEN 21 AND "\
    "23)"

// The same pass asked on its own by the locks of a recalculation (VerificaProvAbertas) when
// the 13th salary's lock is the year's payment's: first, that lock (a 13th-salary event of the
// year in another processing, not of a vacation or an advance, nor of a termination that ended
// the link); the rest is kept for the employee's situation (MovimentosAnoProv).
const char kSqlMovimentosDoAno[] = T9_MOVIMENTOS_DO_ANO(
    "IFNULL(MAX(CASE WHEN M.CLASSIF_EVENTO = 21 AND M.I_TIPOS_PROC NOT IN (80, 51) AND NOT "
    "(M.I_COMPETENCIAS = :b_cptproc AND M.I_TIPOS_PROC = :b_tipoproc AND M.I_PROCESSAMENTOS = "
    ":b_codproc) AND NOT " T9_PROCESSAMENTO_RESCISAO(
        "M", " AND " T9_ENCERRA_VINCULO("R")) " THEN 1 ELSE 0 END), 0), ");

// The employee's situation in one statement: vacation and 13th-salary accruals in another
// processing of the competence and in this one, a 13th-salary payment of the year outside
// this processing, the 13th salary paid in the competence (or by a termination of this
// processing that ends the link), a termination in the month and its just cause, and the
// year's advances. One pass over the year's movements answers the payments and the advances
// (T9_MOVIMENTOS_DO_ANO): each row of the year is read once instead of by three scans. When
// the 13th salary is to be computed (:b_ano13 = 1) the same row answers what it asks of the
// year (Ano13Prov): whether each 13th-salary table has a row of the employee in the year; none
// of it is computed otherwise.
#define T9_SITUACAO \
    "SELECT " T9_OUTRO_PROCESSAMENTO("1") ", " T9_NO_PROCESSAMENTO( \
        "1") ", " T9_OUTRO_PROCESSAMENTO("2") ", " T9_NO_PROCESSAMENTO("2") ", A.PAGO_ANO, " \
    "A.PAGO_MES OR EXISTS (SELECT 1 FROM VIZIVARI.VW_RESCISOES_PROC RP JOIN " \
    "VIZIVARI.VW_RESCISOES R ON " \
    "R.I_ENTIDADES = RP.I_ENTIDADES AND R.I_FUNCIONARIOS = RP.I_FUNCIONARIOS AND " \
    "R.I_RESCISOES = RP.I_RESCISOES WHERE " T9_TEM_RESCISAO \
    " AND RP.I_ENTIDADES = :b_entidade AND " \
    "RP.I_FUNCIONARIOS = :b_codfunc AND RP.I_TIPOS_PROC = :b_tipoproc AND " \
    "RP.I_PROCESSAMENTOS = :b_codproc AND RP.I_COMPETENCIAS = :b_cptproc AND " \
    "R.DT_CANC_RESC IS NULL AND IFNULL((SELECT MA.MANTEM_VINC FROM VIZIVARI.RESCISOES RR JOIN " \
    "VIZIVARI.MOTIVOS_APOS MA ON MA.I_MOTIVOS_APOS = RR.I_MOTIVOS_APOS WHERE RR.I_ENTIDADES = " \
    "R.I_ENTIDADES AND RR.I_FUNCIONARIOS = R.I_FUNCIONARIOS AND RR.I_RESCISOES = " \
    "R.I_RESCISOES), 'N') <> 'S'), " T9_RESCISAO_MES ", " \
    "CASE WHEN :b_ano13 = 1 THEN " T9_LINHAS_13_DO_ANO("PROVISOES_VALORES", \
                                                       " AND SUBTIPO_CALCULO = 4") " ELSE 0 END, " \
    "CASE WHEN :b_ano13 = 1 THEN " T9_LINHAS_13_DO_ANO("PROVISOES_VALORES", \
                                                       " AND SUBTIPO_CALCULO = 5") " ELSE 0 END, " \
    "CASE WHEN :b_ano13 = 1 THEN " T9_LINHAS_13_DO_ANO("PROVISOES_ENCARGOS", "") " ELSE 0 END, " \
    "A.ADIANT_PAGO, A.ADIANT_DESCONTADO FROM "
const char kSqlSituacao[] = T9_SITUACAO "(" T9_MOVIMENTOS_DO_ANO("") ") A";
// The situation with the pass's answers the locks' read kept (MovimentosAnoProv), bound last.
const char kSqlSituacaoLida[] = T9_SITUACAO
    "(SELECT :b_pagoano AS PAGO_ANO, :b_pagomes AS PAGO_MES, :b_adiantpago AS ADIANT_PAGO, "
    ":b_adiantdesc AS ADIANT_DESCONTADO) A";
#undef T9_SITUACAO

#undef T9_ENCERRA_VINCULO
#undef T9_TEM_RESCISAO
#undef T9_PROCESSAMENTO_RESCISAO
#undef T9_DO_PROCESSAMENTO
#undef T9_PERIODO_FECHADO
#undef T9_TEM_13
#undef T9_CABECALHO
#undef T9_PAGAMENTO_13
#undef T9_OUTRO_PROCESSAMENTO
#undef T9_NO_PROCESSAMENTO
#undef T9_RESCISAO_MES
#undef T9_MOVIMENTOS_DO_ANO

const char kSqlTemRescisao[] =
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES WHERE I_ENTIDADES = :b_entidade "
    "AND I_FUNCIONARIOS = :b_codfunc) OR EXISTS (SELECT 1 FROM VIZIVARI.RESCISOES_AUTONOMO WHERE "
    "I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc) THEN 1 ELSE 0 END";

// The entity's employees with a termination row (EstadoProvisoes::comRescisao).
const char kSqlComRescisao[] =
    "SELECT I_FUNCIONARIOS FROM VIZIVARI.RESCISOES WHERE I_ENTIDADES = :b_entidade UNION SELECT "
    "I_FUNCIONARIOS FROM VIZIVARI.RESCISOES_AUTONOMO WHERE I_ENTIDADES = :b_entidade ORDER BY 1 "
    "LIMIT :b_limite";

// Whether the employee has a termination row (VW_RESCISOES reads both tables), asked once for
// him, and not at all when the run's set says he has none; a failed ask reads as one.
int TemRescisao(ContextoCalculo *ctx) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    int &tem = e.temRescisao;
    if (tem < 0) {
        const int codFunc = ctx->stFun->i_funcionarios;
        int v = 1;
        if (SemLinhaNaTabela(ctx, &e.comRescisao, kSqlComRescisao, codFunc))
            v = 0;
        else if (!SqlSeleciona(kSqlTemRescisao, {ctx->entidade, codFunc}, {&v}))
            v = 1;
        tem = v ? 1 : 0;
    }
    return tem;
}

bool Configurado(const std::vector<int> &eventos, int evento) {
    return std::binary_search(eventos.begin(), eventos.end(), evento);
}

// The event's provision class; -1 without an EVENTOS row.
int ClasseProvisao(const EstadoProvisoes &e, int evento) {
    auto it = std::lower_bound(e.classesProvisao.begin(), e.classesProvisao.end(),
                               std::make_pair(evento, INT_MIN));
    return it != e.classesProvisao.end() && it->first == evento ? it->second : -1;
}

char Flag(int v) {
    return v ? FLAG_SIM : FLAG_NAO;
}

// Deletes the employee's PROVISOES row of the kind (its amounts and events go with it).
int ExcluiProvisao(ContextoCalculo *ctx, int tipoCalculo) {
    ChavesProvisao k(ctx);
    return SqlExecuta(kSqlExcluiProvisao, {k.entidade, k.funcionario, k.competencia, k.tipoProc,
                                           k.codProc, tipoCalculo}) ||
           sqlca.sqlcode == SQLE_NOTFOUND;
}

// A header's rowid as the locks' read gave it (a double holds any), when an int holds it; 0
// otherwise.
int LinhaCabecalho(double linha) {
    return linha >= 1.0 && linha <= static_cast<double>(INT_MAX) ? static_cast<int>(linha) : 0;
}

// Deletes both kinds' headers (their amounts and events go with them). Headers whose rowids
// are next to each other go in one statement: the range holds those two rows only, and each
// deletion's trigger removes rows of its own kind, so their order is of no effect.
int ExcluiCabecalhos(ContextoCalculo *ctx, double linhaFerias, double linha13) {
    const int f = LinhaCabecalho(linhaFerias), d = LinhaCabecalho(linha13);
    if (f > 0 && d > 0 && (f - d == 1 || d - f == 1))
        return SqlExecuta(kSqlExcluiCabecalhos, {std::min(f, d), std::max(f, d)}) ||
               sqlca.sqlcode == SQLE_NOTFOUND;
    return ExcluiProvisao(ctx, CALC_PROV_FERIAS) && ExcluiProvisao(ctx, CALC_PROV_13);
}

// The kinds the processing is now known to have no amount of (below the payments) for the
// employee.
void MarcaSemValores(ContextoCalculo *ctx, bool ferias, bool decimo) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    if (ferias) e.semValoresNoProc[CALC_PROV_FERIAS] = true;
    if (decimo) e.semValoresNoProc[CALC_PROV_13] = true;
}

// The employee's situation of CalcProvisoesFunc.
struct Situacao {
    char outroProcFer = FLAG_NAO, provFerProc = FLAG_NAO, outroProc13 = FLAG_NAO,
         prov13Proc = FLAG_NAO, temPagto13 = FLAG_NAO, pago13Mes = FLAG_NAO, rescMes = FLAG_NAO,
         justaCausa = FLAG_NAO;
};

// The situation; with ano13 also what the 13th salary asks of the year (kept in ano13).
Situacao LeSituacao(ContextoCalculo *ctx, bool ano13) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    e.ano13 = Ano13Prov{};
    ChavesProvisao k(ctx);
    const DatasAnoProv &d = DatasDoAnoProv(ctx);
    int v[10] = {};
    double adiantPago = 0.0, adiantDescontado = 0.0;
    Situacao s;
    const MovimentosAnoProv &m = e.movimentosAno;
    const bool lido = m.lido && m.tipoProc == k.tipoProc && m.codProc == k.codProc;
    // The values in the order their names first appear in the text.
    const int vazioFerias = e.semValoresNoProc[CALC_PROV_FERIAS] ? 1 : 0,
              vazio13 = e.semValoresNoProc[CALC_PROV_13] ? 1 : 0, temResc = TemRescisao(ctx);
    const std::initializer_list<Saida> saidas = {&v[0], &v[1], &v[2],       &v[3],
                                                 &v[4], &v[5], &v[6],       &v[7],
                                                 &v[8], &v[9], &adiantPago, &adiantDescontado};
    const bool ok =
        lido ? SqlSeleciona(kSqlSituacaoLida,
                            {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc,
                             vazioFerias, vazio13, temResc, ano13 ? 1 : 0, d.janeiro, d.fimAno,
                             m.pagoAno, m.pagoMes, m.adiantPago, m.adiantDescontado},
                            saidas)
             : SqlSeleciona(kSqlSituacao,
                            {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc,
                             vazioFerias, vazio13, temResc, ano13 ? 1 : 0, d.janeiro, d.fimAno},
                            saidas);
    if (!ok) return s;
    if (ano13)
        e.ano13 = Ano13Prov{true, v[7] != 0, v[8] != 0, v[9] != 0, adiantPago, adiantDescontado};
    s.outroProcFer = Flag(v[0]);
    s.provFerProc = Flag(v[1]);
    s.outroProc13 = Flag(v[2]);
    s.prov13Proc = Flag(v[3]);
    s.temPagto13 = Flag(v[4]);
    s.pago13Mes = Flag(v[5]);
    s.rescMes = Flag(v[6] > 0);
    s.justaCausa = Flag(v[6] == 2);
    return s;
}

// The configured events' movements of the processing, signed by their earning or deduction
// type, added to the kind's base.
void SomaEventosConfigurados(const EstadoProvisoes &e, double *baseFer, double *base13) {
    for (const MovimentoProv &m : e.movimentos) {
        double v = m.tipoPd == PD_PROVENTO ? m.vlrCalc : -m.vlrCalc;
        if (m.configFerias) *baseFer += v;
        if (m.config13) *base13 += v;
    }
}

// The employee's 13th salary may be provisioned, his situation aside: an employee, a pension
// beneficiary where the entity provisions them, or a guardianship counsellor.
bool PodeQualificar13(const ContextoCalculo *ctx) {
    const DadosFuncionario &f = *ctx->stFun;
    switch (f.tipo_func) {
        case 'F': return true;
        case 'B': return ctx->stParam->prov_pensmor13 == FLAG_SIM;
        case 'A': return f.conselheiro_tutelar == FLAG_SIM;
        default: return false;
    }
}
// It is: the counsellor only without accruals here.
bool Qualifica13(const ContextoCalculo *ctx, const Situacao &s) {
    return PodeQualificar13(ctx) && (ctx->stFun->tipo_func != 'A' || s.prov13Proc == FLAG_NAO);
}

// The employee's month data, prepared for him when the run has not (the pension quota reads
// whether he receives a pension, the vacation gate his suspensions and the days lent or
// received): it would otherwise be the last payroll employee's. Whether he is to be calculated
// this month does not matter to his provisions.
void PreparaMesFuncionario(ContextoCalculo *ctx) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    if (e.mesCarregado) return;
    e.mesCarregado = true;
    CarregaDadosFuncionario(ctx);
}

}  // namespace

const DatasAnoProv &DatasDoAnoProv(ContextoCalculo *ctx) {
    DatasAnoProv &d = ctx->stEstadoProv->datas;
    if (d.competencia == ctx->competencia && d.ano == ctx->anoProc && d.mes == ctx->mesProc)
        return d;
    d.competencia = ctx->competencia;
    d.ano = ctx->anoProc;
    d.mes = ctx->mesProc;
    d.anterior = ConverteDataStr(PrimeiroDiaMesAnterior(ctx->competencia));
    d.janeiro = ConverteDataStr(MontaData(d.ano, 1, 1));
    d.dezembro = ConverteDataStr(MontaData(d.ano, 12, 1));
    d.fimAno = ConverteDataStr(MontaData(d.ano, 12, 31));
    d.fimMes = ConverteDataStr(UltimoDiaCompetencia(ctx));
    return d;
}

namespace {

// What a locks' read that gave no row answers: a failure, or no row of either kind in the
// processing (nothing locked or deleted, both kinds computed).
int SemLinhasOuFalha(ContextoCalculo *ctx) {
    if (sqlca.sqlcode != SQLE_NOTFOUND) return PROV_RECALC_FALHA;
    MarcaSemValores(ctx, true, true);
    return PROV_RECALC_AMBOS;
}

// The 13th salary's lock when the year's payment decides it (the locks' read gave 2): the pass
// over the year's movements, its other answers kept for the situation. -1 on a failed read.
int BloqueioDoAno(ContextoCalculo *ctx, const ChavesProvisao &k, const DatasAnoProv &d) {
    MovimentosAnoProv &m = ctx->stEstadoProv->movimentosAno;
    int bloqueio = 0;
    // The values in the order their names first appear in the text.
    if (!SqlSeleciona(kSqlMovimentosDoAno,
                      {k.competencia, k.tipoProc, k.codProc, TemRescisao(ctx), k.entidade,
                       k.funcionario, d.janeiro, d.fimAno},
                      {&bloqueio, &m.pagoAno, &m.pagoMes, &m.adiantPago, &m.adiantDescontado}))
        return -1;
    m.lido = true;
    m.tipoProc = k.tipoProc;
    m.codProc = k.codProc;
    return bloqueio ? 1 : 0;
}

}  // namespace

int VerificaProvAbertas(ContextoCalculo *ctx, int tipoProc, int codProc) {
    ChavesProvisao k(ctx);
    k.tipoProc = tipoProc;
    k.codProc = codProc;
    const DatasAnoProv &d = DatasDoAnoProv(ctx);
    EstadoProvisoes &e = *ctx->stEstadoProv;
    e.semValoresNoProc[CALC_PROV_FERIAS] = e.semValoresNoProc[CALC_PROV_13] = false;
    e.movimentosAno = MovimentosAnoProv{};
    int bloqueioFerias = 0, bloqueio13 = 0, temFerias = 0, tem13 = 0;
    double linhaFerias = 0.0, linha13 = 0.0;
    // Unless the last employee had rows (a recalculation), the small read asks first whether
    // there is any: without one nothing is locked or deleted and both kinds are computed.
    int tem = 0;
    if (!e.ultimoComLinhas &&
        !SqlSeleciona(kSqlTemLinhas,
                      {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc}, {&tem}))
        return SemLinhasOuFalha(ctx);
    e.ultimoComLinhas = false;
    // The values in the order their names first appear in the text.
    if (!SqlSeleciona(kSqlBloqueios,
                      {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc,
                       TemRescisao(ctx), d.janeiro, d.fimAno},
                      {&bloqueioFerias, &bloqueio13, &temFerias, &tem13, &linhaFerias, &linha13}))
        return SemLinhasOuFalha(ctx);
    if (bloqueio13 == 2 && (bloqueio13 = BloqueioDoAno(ctx, k, d)) < 0) return PROV_RECALC_FALHA;
    e.ultimoComLinhas = true;
    // Deleting a header removes its amounts and events; a kind without one has nothing to
    // delete.
    const bool excluiFerias = !bloqueioFerias && temFerias, exclui13 = !bloqueio13 && tem13;
    if (excluiFerias && exclui13) {
        if (!ExcluiCabecalhos(ctx, linhaFerias, linha13)) return PROV_RECALC_FALHA;
    } else if ((excluiFerias && !ExcluiProvisao(ctx, CALC_PROV_FERIAS)) ||
               (exclui13 && !ExcluiProvisao(ctx, CALC_PROV_13))) {
        return PROV_RECALC_FALHA;
    }
    MarcaSemValores(ctx, excluiFerias, exclui13);  // a deleted header takes its kind's rows along
    if (!bloqueioFerias && !bloqueio13) return PROV_RECALC_AMBOS;
    if (!bloqueioFerias) return PROV_RECALC_FERIAS;
    return !bloqueio13 ? PROV_RECALC_13 : PROV_RECALC_NENHUM;
}

int CarregaMovimentosProvisao(ContextoCalculo *ctx) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    ChavesProvisao k(ctx);
    e.movimentos.clear();
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlMovimentos,
                  {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc});
    MovimentoProv m;
    while (cur.Proxima({&m.evento, &m.vlrCalc, Saida::Caractere(&m.tipoPd), &m.classifEvento})) {
        m.classifProvisao = ClasseProvisao(e, m.evento);
        m.configFerias = Configurado(e.configFerias, m.evento);
        m.config13 = Configurado(e.config13, m.evento);
        e.movimentos.push_back(m);
    }
    return cur.aberto() && sqlca.sqlcode == SQLE_NOTFOUND;
}

const std::vector<BaseProv> &BasesProvisao(ContextoCalculo *ctx) {
    EstadoProvisoes &e = *ctx->stEstadoProv;
    if (e.basesLidas) return e.bases;
    e.basesLidas = true;
    ChavesProvisao k(ctx);
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlBases,
                  {k.entidade, k.funcionario, k.competencia, k.tipoProc, k.codProc});
    BaseProv b;
    while (cur.Proxima({&b.base, &b.evento, &b.valor})) e.bases.push_back(b);
    return e.bases;
}

int CalcProvisoesFunc(ContextoCalculo *ctx, double perc_prevfed, double perc_prevest,
                      double perc_pmun, double perc_assist, double perc_fgts, double perc_fgts13,
                      double perc_ffinanc, double perc_1_3_ferias, char naoProv13,
                      char naoProvFerias, int tipos, double perc_inss) {
    const DadosFuncionario &f = *ctx->stFun;
    const bool calcula13 = Recalcula13(tipos) && PodeQualificar13(ctx);
    Situacao s = LeSituacao(ctx, calcula13);
    double baseFer = s.outroProcFer == FLAG_SIM ? 0.0 : f.salc;
    double base13 = 0.0;
    if (s.outroProc13 == FLAG_NAO && f.tipo_func == 'B') {
        PreparaMesFuncionario(ctx);
        base13 = CalcValorPensaoBenef(ctx);
    } else if (s.outroProc13 == FLAG_NAO) {
        base13 = f.salc;
    }
    SomaEventosConfigurados(*ctx->stEstadoProv, &baseFer, &base13);

    if (calcula13 && Qualifica13(ctx, s)) {
        if (!CalcProv13Sal(ctx, s.outroProc13, s.rescMes, s.justaCausa, s.temPagto13, s.pago13Mes,
                           base13, naoProv13) ||
            !CalcProv13Med(ctx, s.outroProc13, s.rescMes, s.justaCausa, s.temPagto13,
                           s.pago13Mes) ||
            !CalcEncargosProv13(ctx, s.outroProc13, s.rescMes, s.justaCausa, s.temPagto13,
                                s.pago13Mes, base13, perc_prevfed, perc_prevest, perc_pmun,
                                perc_assist, perc_fgts13, perc_ffinanc, naoProv13, perc_inss))
            return 0;
    }
    if (!RecalculaFerias(tipos)) return 1;
    CarregaPeriodosAquis(ctx);
    if (s.provFerProc == FLAG_SIM || ctx->qtdPeriodos == 0) return 1;
    PreparaMesFuncionario(ctx);
    for (int i = 0; i < ctx->qtdPeriodos; ++i) {
        // A period without days of right has nothing to provision (and no per-day share).
        if (ctx->stPeriodos[i]->diasDir <= 0) continue;
        const double basePeriodo = ctx->stPeriodos[i]->diasDir * baseFer / 30.0;
        if (!CalcProvFeriasSal(ctx, i, s.outroProcFer, s.rescMes, s.justaCausa, basePeriodo,
                               naoProvFerias) ||
            !CalcProvFeriasMed(ctx, i, s.outroProcFer, s.rescMes, s.justaCausa) ||
            !CalcProvTercoFerias(ctx, i, s.outroProcFer, s.rescMes, s.justaCausa, basePeriodo,
                                 perc_1_3_ferias, naoProvFerias) ||
            !CalcEncargosProvFerias(ctx, i, s.outroProcFer, s.rescMes, s.justaCausa, basePeriodo,
                                    perc_prevfed, perc_prevest, perc_pmun, perc_assist, perc_fgts,
                                    perc_ffinanc, perc_1_3_ferias, naoProvFerias, perc_inss))
            return 0;
    }
    return FechaPeriodosProvisao(ctx);
}
