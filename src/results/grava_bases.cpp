// The calculation bases writer: which of the 300 bases are written, one row per base and
// contributing event (the termination bases the employee already had first), the
// complementary payroll's deduction of earlier processings, the vacation-period rows, the GFIP
// markers the bases ask for and, in the homolognet mode, the copy of the month's vacation
// bases.
#include "results/gravacao.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"
#include "results/cabecalhos.h"
#include "results/insercao_lotes.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Sum of the employee's base 11 in the vacation processings of the competence.
constexpr const char *kSqlBase11Ferias =
    "SELECT IFNULL(SUM(CASE WHEN BASES_CALC.I_TIPOS_PROC = 80 THEN BASES_CALC.VLR_BASE "
    "ELSE 0 END), 0) FROM VIZIVARI.BASES_CALC "
    "WHERE BASES_CALC.I_ENTIDADES = :b_entidade AND BASES_CALC.I_TIPOS_PROC = 80 "
    "AND BASES_CALC.I_COMPETENCIAS = :b_cptproc AND BASES_CALC.I_FUNCIONARIOS = :b_codfunc "
    "AND BASES_CALC.I_TIPOS_BASES = 11";

// A 13th-salary calculation of the employee in the competence: one search per process type
// (a list of them on the key makes SQLite build a temporary table on every call).
#define T9_CALCULO_13(tipo)                                                                  \
    "SELECT 1 FROM VIZIVARI.DADOS_CALC WHERE DADOS_CALC.I_ENTIDADES = :b_entidade "          \
    "AND DADOS_CALC.I_FUNCIONARIOS = :b_codfunc AND DADOS_CALC.I_COMPETENCIAS = :b_cptproc " \
    "AND DADOS_CALC.I_TIPOS_PROC = " tipo " AND DADOS_CALC.I_PROCESSAMENTOS = 1"
constexpr const char *kSqlTem13Salario =
    "SELECT 'S' WHERE EXISTS (" T9_CALCULO_13("51") ") OR EXISTS (" T9_CALCULO_13("52") ")";
#undef T9_CALCULO_13

// The employee's monthly calculation of the competence, not marked for the GFIP.
constexpr const char *kSqlMensalSemGfip =
    "SELECT 'S' FROM VIZIVARI.DADOS_CALC "
    "WHERE DADOS_CALC.I_ENTIDADES = :b_entidade AND DADOS_CALC.I_TIPOS_PROC = 11 "
    "AND DADOS_CALC.I_COMPETENCIAS = :b_cptproc AND DADOS_CALC.I_PROCESSAMENTOS = 1 "
    "AND DADOS_CALC.I_FUNCIONARIOS = :b_codfunc "
    "AND NOT EXISTS (SELECT 1 FROM VIZIVARI.MODALIDADES_GFIP "
    "WHERE MODALIDADES_GFIP.I_ENTIDADES = DADOS_CALC.I_ENTIDADES "
    "AND MODALIDADES_GFIP.I_TIPOS_PROC = 11 "
    "AND MODALIDADES_GFIP.I_COMPETENCIAS = DADOS_CALC.I_COMPETENCIAS "
    "AND MODALIDADES_GFIP.I_PROCESSAMENTOS = 1 "
    "AND MODALIDADES_GFIP.I_FUNCIONARIOS = DADOS_CALC.I_FUNCIONARIOS) LIMIT 1";

// What the monthly payroll and the earlier complementary processings hold of a base and
// event: the type-11 sum and the type-42 sum.
constexpr const char *kSqlPagoBase =
    "SELECT IFNULL(SUM(CASE WHEN BASES_CALC.I_TIPOS_PROC = 11 THEN BASES_CALC.VLR_BASE "
    "ELSE 0 END), 0), "
    "IFNULL(SUM(CASE WHEN BASES_CALC.I_TIPOS_PROC = 42 THEN BASES_CALC.VLR_BASE "
    "ELSE 0 END), 0) FROM VIZIVARI.BASES_CALC "
    "WHERE BASES_CALC.I_ENTIDADES = :b_entidade AND BASES_CALC.I_COMPETENCIAS = :b_cptproc "
    "AND BASES_CALC.I_FUNCIONARIOS = :b_codfunc AND BASES_CALC.I_TIPOS_BASES = :b_tipobase "
    "AND BASES_CALC.I_EVENTOS = :b_evento "
    "AND ((BASES_CALC.I_TIPOS_PROC = 11 AND BASES_CALC.I_PROCESSAMENTOS = 1) "
    "OR (BASES_CALC.I_TIPOS_PROC = 42 AND BASES_CALC.I_PROCESSAMENTOS < :b_codproc))";

// The same for one vacation period of the base rows.
constexpr const char *kSqlPagoPeriodo =
    "SELECT IFNULL(SUM(CASE WHEN BASES_CALC.I_TIPOS_PROC = 11 "
    "THEN BASES_CALC_PERIODOS_FERIAS.VLR_BASE ELSE 0 END), 0), "
    "IFNULL(SUM(CASE WHEN BASES_CALC.I_TIPOS_PROC = 42 "
    "THEN BASES_CALC_PERIODOS_FERIAS.VLR_BASE ELSE 0 END), 0) "
    "FROM VIZIVARI.BASES_CALC_PERIODOS_FERIAS JOIN VIZIVARI.BASES_CALC "
    "ON BASES_CALC.I_ENTIDADES = BASES_CALC_PERIODOS_FERIAS.I_ENTIDADES "
    "AND BASES_CALC.I_TIPOS_PROC = BASES_CALC_PERIODOS_FERIAS.I_TIPOS_PROC "
    "AND BASES_CALC.I_COMPETENCIAS = BASES_CALC_PERIODOS_FERIAS.I_COMPETENCIAS "
    "AND BASES_CALC.I_PROCESSAMENTOS = BASES_CALC_PERIODOS_FERIAS.I_PROCESSAMENTOS "
    "AND BASES_CALC.I_FUNCIONARIOS = BASES_CALC_PERIODOS_FERIAS.I_FUNCIONARIOS "
    "AND BASES_CALC.I_TIPOS_BASES = BASES_CALC_PERIODOS_FERIAS.I_TIPOS_BASES "
    "AND BASES_CALC.I_SEQUENCIAIS = BASES_CALC_PERIODOS_FERIAS.I_SEQUENCIAIS "
    "WHERE BASES_CALC.I_ENTIDADES = :b_entidade AND BASES_CALC.I_COMPETENCIAS = :b_cptproc "
    "AND BASES_CALC.I_FUNCIONARIOS = :b_codfunc AND BASES_CALC.I_TIPOS_BASES = :b_tipobase "
    "AND BASES_CALC.I_EVENTOS = :b_evento "
    "AND BASES_CALC_PERIODOS_FERIAS.I_PERIODOS = :b_codper "
    "AND ((BASES_CALC.I_TIPOS_PROC = 11 AND BASES_CALC.I_PROCESSAMENTOS = 1) "
    "OR (BASES_CALC.I_TIPOS_PROC = 42 AND BASES_CALC.I_PROCESSAMENTOS < :b_codproc))";

#define T9_COLUNAS_BASE                                                              \
    "(I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, " \
    "I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, VLR_BASE, PROVISAO)"
#define T9_VALORES_BASE                                                                    \
    " VALUES (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, :b_codfunc, :b_tipobase, " \
    ":b_sequencial, :b_evento, :b_vlrbase, :b_provisao)"

constexpr const char *kSqlInsereBase =
    "INSERT INTO VIZIVARI.BASES_CALC " T9_COLUNAS_BASE T9_VALORES_BASE;
constexpr const char *kSqlInsereBaseHn =
    "INSERT INTO VIZIVARI.BASES_CALC_RESC_HOMOLOGNET " T9_COLUNAS_BASE T9_VALORES_BASE;

constexpr const char *kSqlInserePeriodo =
    "INSERT INTO VIZIVARI.BASES_CALC_PERIODOS_FERIAS (I_ENTIDADES, I_TIPOS_PROC, "
    "I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, I_TIPOS_BASES, I_SEQUENCIAIS, "
    "I_PERIODOS, VLR_BASE) VALUES (:b_entidade, :b_tipoproc, :b_cptproc, :b_codproc, "
    ":b_codfunc, :b_tipobase, :b_sequencial, :b_codper, :b_vlrbase)";

// The month's vacation bases (every vacation processing) copied beside the homolognet rows.
constexpr const char *kSqlCopiaFeriasHn =
    "INSERT INTO VIZIVARI.BASES_CALC_RESC_HOMOLOGNET " T9_COLUNAS_BASE
    " SELECT I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS, I_PROCESSAMENTOS, I_FUNCIONARIOS, "
    "I_TIPOS_BASES, I_SEQUENCIAIS, I_EVENTOS, VLR_BASE, PROVISAO FROM VIZIVARI.BASES_CALC "
    "WHERE BASES_CALC.I_TIPOS_PROC = 80 AND BASES_CALC.I_FUNCIONARIOS = :b_codfunc "
    "AND BASES_CALC.I_COMPETENCIAS = :b_cptproc AND BASES_CALC.I_ENTIDADES = :b_entidade";

// The start of the monthly payroll's INSERTs of several base rows.
constexpr const char *kInicioLoteBases =
    "INSERT INTO VIZIVARI.BASES_CALC " T9_COLUNAS_BASE " VALUES ";

#undef T9_COLUNAS_BASE
#undef T9_VALORES_BASE

// The base types' provision flags, NULL marked apart (a flag may be any text).
constexpr const char *kSqlProvisaoBases =
    "SELECT TIPOS_BASES.I_TIPOS_BASES, TIPOS_BASES.PROVISAO IS NULL, "
    "IFNULL(TIPOS_BASES.PROVISAO, '') FROM VIZIVARI.TIPOS_BASES";

// A contribution strictly between -0.01 and 0.01 is not written.
bool Desprezivel(double v) {
    return v > -0.01 && v < 0.01;
}

// The flags of the events of classes 62 and 93: 1 when set.
bool Marcado(char flag) {
    return flag == 1;
}

// One row to write for the current base: a node of the termination bases or of the
// composition, with the period it is written for.
struct Linha {
    int evento;
    double valor;
    int periodo;
    bool rescisao;
};

// What earlier processings hold of one event in the current base (periodo 0) or in one of its
// vacation periods, still to be deducted from the rows left of that event and period.
struct Resto {
    int evento;
    int periodo;
    double valor;
    int linhas;
};

// A base row of the monthly payroll, kept until the employee's rows are written.
struct LinhaBase {
    int base, sequencial, evento;
    double valor;
};

// The walk over the bases of one employee.
struct GravacaoBases {
    ContextoCalculo *ctx;
    bool homolognet;
    bool gravouHn;
    bool gfipDaExecucao;  // the run's processing has been marked (or found) for the GFIP
    int base;
    int sequencial;
    std::vector<Linha> linhas;
    std::vector<Resto> restos;
    // In the monthly payroll (not HOMOLOGNET, not a vacation run) the base rows are kept and
    // written together by statements of several rows: nothing the walk reads is a base row of
    // the run's own processing. The rows of the bases before the current one are written before
    // any other statement of the walk, and when the walk ends, so that its statements run in
    // the order a write per base gave them.
    bool emLotes;
    std::vector<LinhaBase> lote;
};

int EscreveBasesAnteriores(GravacaoBases &g);

// Positions of a list's nodes in ascending base order, list order kept within each base.
std::vector<int> OrdemPorBase(const std::vector<ComposicaoBase> &lista) {
    std::vector<int> ordem(lista.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&lista](int a, int b) {
        return lista[a].i_tipos_bases < lista[b].i_tipos_bases;
    });
    return ordem;
}

constexpr int kPeriodoDoNo = -1;

// Appends the nodes of the current base (from the cursor *pos of ordem on) that are not
// negligible, each with its own period, or with periodo unless it is kPeriodoDoNo.
void ColetaLinhas(GravacaoBases &g, const std::vector<ComposicaoBase> &lista,
                  const std::vector<int> &ordem, size_t *pos, bool rescisao, int periodo) {
    while (*pos < ordem.size() && lista[ordem[*pos]].i_tipos_bases < g.base) ++*pos;
    for (; *pos < ordem.size() && lista[ordem[*pos]].i_tipos_bases == g.base; ++*pos) {
        const ComposicaoBase &n = lista[ordem[*pos]];
        if (Desprezivel(n.vlr_base)) continue;
        g.linhas.push_back(Linha{n.i_eventos, n.vlr_base,
                                 periodo == kPeriodoDoNo ? n.i_periodos : periodo, rescisao});
    }
}

// Base 1 of a day-based payroll, from days into hours.
void ConverteBase1EmHoras(ContextoCalculo *ctx) {
    const DadosFuncionario *f = ctx->stFun.get();
    const int dias =
        f->categoria == 'H' || f->categoria == 'D' ? DiasDoMes(ctx->anoProc, ctx->mesProc) : 30;
    if (dias <= 0) return;
    double &base1 = ctx->basesCalc[0][BS_PAGPROP];
    base1 = ArredondaBanco(base1 * f->hrsmes / dias, 2);
}

// The installation's bases that the writing rules name, known by number only: written always,
// or when the sum of the run's bases named reaches 0.01.
struct RegraBaseNumerada {
    int base;
    int somadas[2];  // the run's bases summed (0: none); none at all: always written
};
constexpr RegraBaseNumerada kRegrasNumeradas[] = {
    // Written always.
    {8, {}},
    {9, {}},
    {10, {}},
    {37, {}},
    // Written when the run's bases named reach 0.01.
    {21, {8, BS_IRRF}},
    {23, {8, BS_IRRF}},
    {22, {9}},
    {24, {9}},
    {25, {10}},
    {26, {BS_INSS}},
    {28, {BS_INSS}},  // base 11, as for 26, whatever base 12 holds
    {27, {BS_INSS13}},
};
constexpr int kPrimeiraBaseSempre = 29, kUltimaBaseSempre = 40;  // the others of 29..40: always

bool GravadaPorRegraNumerada(const double *bs, int b) {
    for (const RegraBaseNumerada &r : kRegrasNumeradas) {
        if (r.base != b) continue;
        if (r.somadas[0] == 0) return true;
        double soma = 0.0;
        for (int s : r.somadas)
            if (s != 0) soma += bs[s];
        return soma >= 0.01;
    }
    return b >= kPrimeiraBaseSempre && b <= kUltimaBaseSempre;
}

// Whether base b is written by the employee's flags and the run's bases alone.
bool GravadaPorRegra(const ContextoCalculo *ctx, int b) {
    const DadosFuncionario *f = ctx->stFun.get();
    switch (b) {
        case BS_PAGPROP: return f->tipo_func != 'B';
        case BS_IRRF: return true;
        case BS_INSS:
        case BS_INSS13: return f->prev_federal != FLAG_NAO;
        case BS_PREVEST:
        case BS_PREVEST13: return f->prev_estadual != FLAG_NAO;
        case BS_ASSIST:
        case BS_ASSIST13: return f->fundo_ass != FLAG_NAO;
        case BS_PREVMUN:
        case BS_PREVMUN13: return f->fundo_prev != FLAG_NAO;
        case BS_FFINANC:
        case BS_FFINANC13: return f->fundo_financ != FLAG_NAO;
        default: return GravadaPorRegraNumerada(ctx->basesCalc[0], b);
    }
}

bool Encontra(const char *sql, std::initializer_list<Entrada> ent) {
    char achou = FLAG_NAO;
    return SqlSeleciona(sql, ent, {Saida::Caractere(&achou)}) && achou == FLAG_SIM;
}

// The GFIP marker of the run's processing, asked for once per employee however many rows ask
// for it (its answer does not change within the save). 0 when it failed.
int MarcaGfipDaExecucao(GravacaoBases &g) {
    if (g.gfipDaExecucao) return 1;
    if (!EscreveBasesAnteriores(g) || !GravaModalidadeGfip(g.ctx, g.ctx->tipoProc, g.ctx->codProc))
        return 0;
    g.gfipDaExecucao = true;
    return 1;
}

// Base 300 without a value: the GFIP markers that the 13th salary and the monthly payroll of
// an FGTS optant ask for. 0 when a marker failed. In the monthly payroll the 13th salary asks
// for the run's own marker: once a row of the bases has set it, the look-up is left out.
int MarcaGfipBase300(GravacaoBases &g) {
    ContextoCalculo *ctx = g.ctx;
    if (ctx->stFun->optante_fgts != FLAG_SIM) return 1;
    const int func = ctx->stFun->i_funcionarios;
    if (ctx->tipoProc == TIPO_PROC_MENSAL) {
        if (g.gfipDaExecucao) return 1;
        if (!EscreveBasesAnteriores(g)) return 0;
        if (Encontra(kSqlTem13Salario, {ctx->entidade, func, ctx->cptProc}))
            return MarcaGfipDaExecucao(g);
    } else if (ctx->tipoProc == TIPO_PROC_ADIANT_13 || ctx->tipoProc == TIPO_PROC_13_SALARIO) {
        if (!EscreveBasesAnteriores(g)) return 0;
        if (Encontra(kSqlMensalSemGfip, {ctx->entidade, ctx->cptProc, func}))
            return GravaModalidadeGfip(ctx, TIPO_PROC_MENSAL, kProcPrincipal);
    }
    return 1;
}

// Base 11 forced by an event of class 62: with the month's vacation base 11 it is above 0.
// *ok is 0 when the base rows kept before it failed.
bool Base11Forcada(GravacaoBases &g, int *ok) {
    ContextoCalculo *ctx = g.ctx;
    if (ctx->tipoProc != TIPO_PROC_MENSAL || !Marcado(ctx->gravaBase11)) return false;
    if (!EscreveBasesAnteriores(g)) {
        *ok = 0;
        return false;
    }
    double ferias = 0.0;
    if (!SqlSeleciona(kSqlBase11Ferias, {ctx->entidade, ctx->cptProc, ctx->stFun->i_funcionarios},
                      {&ferias}))
        ferias = 0.0;
    return ctx->basesCalc[0][BS_INSS] + ferias > 0.0;
}

// Whether the composition of the current base is written; 0 when a GFIP marker failed.
int DecideBase(GravacaoBases &g, const bool *usadaMedias, bool *grava) {
    ContextoCalculo *ctx = g.ctx;
    const int b = g.base;
    const double valor = ctx->basesCalc[0][b];
    const bool tipo90 = ctx->tipoProc == TIPO_PROC_PROVISAO;
    *grava = false;
    int ok = 1;
    const bool forcada = b == BS_INSS && Base11Forcada(g, &ok);
    if (!ok) return 0;
    if (!(valor >= 0.01 || b == BS_GFIP || tipo90 || forcada ||
          (b == BS_FGTS && Marcado(ctx->gravaBase6))))
        return 1;
    if (b == BS_GFIP && valor < 0.01 && !MarcaGfipBase300(g)) return 0;
    *grava = ctx->baseUsadaFunc[b] || tipo90 || usadaMedias[b] || GravadaPorRegra(ctx, b);
    return 1;
}

Resto *AchaResto(GravacaoBases &g, int evento, int periodo) {
    for (Resto &r : g.restos)
        if (r.evento == evento && r.periodo == periodo) return &r;
    return nullptr;
}

void ContaResto(GravacaoBases &g, int evento, int periodo) {
    if (Resto *r = AchaResto(g, evento, periodo))
        ++r->linhas;
    else
        g.restos.push_back(Resto{evento, periodo, 0.0, 1});
}

// Complementary payroll: what earlier processings hold of each event of the base, and of each
// of its vacation periods, read once for all the rows of that event (and period).
void PreparaDeducoes(GravacaoBases &g) {
    ContextoCalculo *ctx = g.ctx;
    g.restos.clear();
    for (const Linha &l : g.linhas) {
        ContaResto(g, l.evento, 0);
        if (l.periodo > 0) ContaResto(g, l.evento, l.periodo);
    }
    const int func = ctx->stFun->i_funcionarios;
    for (Resto &r : g.restos) {
        double mensal = 0.0, anteriores = 0.0;
        bool ok =
            r.periodo == 0
                ? SqlSeleciona(kSqlPagoBase,
                               {ctx->entidade, ctx->cptProc, func, g.base, r.evento, ctx->codProc},
                               {&mensal, &anteriores})
                : SqlSeleciona(kSqlPagoPeriodo,
                               {ctx->entidade, ctx->cptProc, func, g.base, r.evento, r.periodo,
                                ctx->codProc},
                               {&mensal, &anteriores});
        r.valor = ok ? mensal + anteriores : 0.0;
    }
}

// The part of what is left to deduct that this row takes: as much as the row holds (never
// past zero), and all that is left at the last row of its event and period, so that the rows
// of one event lose the earlier processings' amount exactly once.
double Consome(Resto *r, double valor) {
    double d = 0.0;
    if (--r->linhas <= 0)
        d = r->valor;
    else if (valor > 0.0 && r->valor > 0.0)
        d = std::min(valor, r->valor);
    else if (valor < 0.0 && r->valor < 0.0)
        d = std::max(valor, r->valor);
    r->valor -= d;
    return d;
}

// Reads the base types' provision flags for the run, once; 0 when the read failed (it is
// tried again at the next row).
int LeProvisaoBases(ContextoCalculo *ctx) {
    ProvisaoBases &p = ctx->stProvisaoBases;
    if (p.lida) return 1;
    p.valor.assign(kColunasBases, std::string());
    p.nula.assign(kColunasBases, 1);
    int base = 0, nula = 1;
    std::string valor;
    CursorSql cursor(ctx->modoExec, &ctx->qtdCursores, kSqlProvisaoBases);
    if (!cursor.aberto()) return 0;
    while (cursor.Proxima({&base, &nula, &valor})) {
        if (!ExisteBase(base)) continue;
        p.valor[base] = valor;
        p.nula[base] = nula != 0;
    }
    if (sqlca.sqlcode != SQLE_NOTFOUND) return 0;
    p.lida = true;
    return 1;
}

int InsereLinha(GravacaoBases &g, const char *sql, int evento, double valor) {
    ContextoCalculo *ctx = g.ctx;
    if (!LeProvisaoBases(ctx)) return 0;
    const ProvisaoBases &p = ctx->stProvisaoBases;
    if (g.emLotes && sql == kSqlInsereBase) {
        g.lote.push_back({g.base, g.sequencial, evento, valor});
        return 1;
    }
    return SqlExecuta(
        sql, {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc, ctx->stFun->i_funcionarios,
              g.base, g.sequencial, evento ? Entrada(evento) : Entrada::Nulo(), valor,
              TextoOuNulo(p.valor[g.base], p.nula[g.base])});
}

// The row procedure: the row's sequence number, its deduction, the base row, the GFIP marker
// of bases 6, 7, 11 and 12 and the vacation-period row. 0 when an insert or marker failed.
int GravaLinha(GravacaoBases &g, const Linha &l) {
    ContextoCalculo *ctx = g.ctx;
    ++g.sequencial;
    double valor = l.valor;
    double parte = l.periodo > 0 ? valor : 0.0;
    if (ctx->tipoProc == TIPO_PROC_COMPLEMENTAR) {
        valor -= Consome(AchaResto(g, l.evento, 0), l.valor);
        if (l.periodo > 0) parte -= Consome(AchaResto(g, l.evento, l.periodo), parte);
    }
    if (Desprezivel(valor)) return 1;
    if (!InsereLinha(g, g.homolognet ? kSqlInsereBaseHn : kSqlInsereBase, l.evento, valor))
        return 0;
    if (g.homolognet) g.gravouHn = true;
    const int b = g.base;
    const bool baseGfip = b == BS_FGTS || b == BS_FGTS13 || b == BS_INSS || b == BS_INSS13;
    if (baseGfip && !g.homolognet && (l.rescisao || ctx->tipoProc != TIPO_PROC_PROVISAO) &&
        !MarcaGfipDaExecucao(g))
        return 0;
    if (l.periodo <= 0 || Desprezivel(parte) || g.homolognet) return 1;
    if (!EscreveBasesAnteriores(g)) return 0;
    return SqlExecuta(kSqlInserePeriodo,
                      {ctx->entidade, ctx->tipoProc, ctx->cptProc, ctx->codProc,
                       ctx->stFun->i_funcionarios, b, g.sequencial, l.periodo, parte});
}

const std::string &SqlLoteBases(int n) {
    static const TextosLote kTextos =
        MontaTextosLote(kInicioLoteBases, kChaveLote,
                        {":b_tipobase", ":b_sequencial", ":b_evento", ":b_vlrbase", ":b_provisao"});
    return kTextos[n];
}

// The kept rows [inicio, fim) by statements of several rows, in their order; 0 at the first
// statement that fails, with *escritas the rows written before it.
int GravaLinhasBase(GravacaoBases &g, size_t inicio, size_t fim, ModoRelato relato,
                    size_t *escritas) {
    ContextoCalculo *ctx = g.ctx;
    ProvisaoBases &p = ctx->stProvisaoBases;
    *escritas = inicio;
    return GravaPorLotes(fim - inicio, [&](size_t primeira, int n) {
        std::vector<VarSql> ent;
        ent.reserve(5 + 5 * n);
        VinculaChaveLote(ctx, &ent);
        for (size_t i = inicio + primeira; i < inicio + primeira + n; ++i) {
            LinhaBase &l = g.lote[i];
            ent.push_back({DT_INT, &l.base, 0});
            ent.push_back({DT_INT, &l.sequencial, 0});
            ent.push_back({DT_INT, l.evento ? &l.evento : nullptr, 0});
            ent.push_back({DT_DOUBLE, &l.valor, 0});
            ent.push_back({DT_TEXTO, p.nula[l.base] ? nullptr : &p.valor[l.base], 0});
        }
        if (!SqlExecuta(SqlLoteBases(n).c_str(), ent, relato)) return 0;
        *escritas = inicio + primeira + n;
        return 1;
    });
}

// The kept rows of the bases before base ate, in their order, taken off the list. They go
// in together; when that fails (silently, undone by SQLite), the rows not written go in base
// by base, as a write per base did, and the first base that fails is reported and stops them.
int GravaLoteBases(GravacaoBases &g, int ate) {
    size_t fim = 0;
    while (fim < g.lote.size() && g.lote[fim].base < ate) ++fim;
    size_t escritas = 0;
    int ok = GravaLinhasBase(g, 0, fim, kSilencioso, &escritas);
    for (size_t i = escritas; !ok && i < fim;) {
        size_t j = i;
        while (j < fim && g.lote[j].base == g.lote[i].base) ++j;
        size_t feitas = 0;
        if (!GravaLinhasBase(g, i, j, kRelataErro, &feitas)) {
            g.lote.clear();
            return 0;
        }
        i = j;
        if (i == fim) ok = 1;
    }
    g.lote.erase(g.lote.begin(), g.lote.begin() + static_cast<std::ptrdiff_t>(fim));
    return 1;
}

int EscreveBasesAnteriores(GravacaoBases &g) {
    return g.lote.empty() ? 1 : GravaLoteBases(g, g.base);
}

// Copies the month's vacation bases beside the homolognet rows; none to copy is no failure.
int CopiaFeriasHomolognet(ContextoCalculo *ctx) {
    if (SqlExecuta(kSqlCopiaFeriasHn, {ctx->stFun->i_funcionarios, ctx->cptProc, ctx->entidade}))
        return 1;
    return sqlca.sqlcode == SQLE_NOTFOUND ? 1 : 0;
}

// The walk's sources: the termination bases (when the run complements the monthly payroll)
// and the composition, each in base order, with the bases the averages use.
struct Fontes {
    bool parteRescisao;
    int periodoComposicao;  // the vacation's period in a vacation run, else kPeriodoDoNo
    std::vector<int> ordemResc, ordemComp;
    size_t posResc = 0, posComp = 0;
    bool usadaMedias[kColunasBases] = {};
};

// The first base of the list's nodes, from the cursor pos of ordem on, above base depois;
// kMaxBase + 1 when none is left.
int ProximaDaLista(const std::vector<ComposicaoBase> &lista, const std::vector<int> &ordem,
                   size_t pos, int depois) {
    while (pos < ordem.size() && lista[ordem[pos]].i_tipos_bases <= depois) ++pos;
    return pos < ordem.size() ? std::min(lista[ordem[pos]].i_tipos_bases, kMaxBase + 1)
                              : kMaxBase + 1;
}

// The next base above depois that the walk has anything to do for: one with a node in either
// source, and bases 11 and 300, whose look-ups and markers run without a row. Any other base
// writes nothing and runs no statement, so it is left out.
int ProximaBase(const ContextoCalculo *ctx, const Fontes &f, int depois) {
    int b = ProximaDaLista(ctx->stComposicaoBase, f.ordemComp, f.posComp, depois);
    if (f.parteRescisao)
        b = std::min(b, ProximaDaLista(ctx->stBaseResc, f.ordemResc, f.posResc, depois));
    for (int sempre : {BS_INSS, BS_GFIP})
        if (sempre > depois) b = std::min(b, sempre);
    return std::max(b, depois + 1);
}

// One base: its termination rows, then, when the base is written, its composition rows.
int GravaBase(GravacaoBases &g, Fontes &f) {
    ContextoCalculo *ctx = g.ctx;
    g.sequencial = 0;
    g.linhas.clear();
    if (f.parteRescisao)
        ColetaLinhas(g, ctx->stBaseResc, f.ordemResc, &f.posResc, true, kPeriodoDoNo);
    bool grava = false;
    if (!DecideBase(g, f.usadaMedias, &grava)) return 0;
    if (grava)
        ColetaLinhas(g, ctx->stComposicaoBase, f.ordemComp, &f.posComp, false, f.periodoComposicao);
    if (g.linhas.empty()) return 1;
    if (ctx->tipoProc == TIPO_PROC_COMPLEMENTAR) PreparaDeducoes(g);
    for (const Linha &l : g.linhas)
        if (!GravaLinha(g, l)) return 0;
    return 1;
}

}  // namespace

int GravaBasesCalc(ContextoCalculo *ctx) {
    if (ctx->stParam->unidade == 'D') ConverteBase1EmHoras(ctx);
    const CopiaEntradaRescisao *resc = ctx->stResc->dadres.get();
    const CopiaEntradaFerias *ferias = ctx->stFerias->dadfer.get();
    Fontes f;
    f.parteRescisao = resc->rescisao != 0 && resc->compl_mensal == FLAG_SIM;
    f.periodoComposicao = ferias->ferias ? ferias->periodo : kPeriodoDoNo;
    if (f.parteRescisao) f.ordemResc = OrdemPorBase(ctx->stBaseResc);
    f.ordemComp = OrdemPorBase(ctx->stComposicaoBase);
    for (const BaseConfigComposicaoMedVant &m : ctx->stBaseConfigComposicaoMedVant)
        if (ExisteBase(m.base)) f.usadaMedias[m.base] = true;

    const bool homolognet = ctx->homolognet == 1;
    const bool emLotes = !homolognet && ctx->tipoProc == TIPO_PROC_MENSAL && !ferias->ferias;
    GravacaoBases g{ctx, homolognet, false, false, 0, 0, {}, {}, emLotes, {}};
    int ok = 1;
    for (g.base = ProximaBase(ctx, f, 0); g.base <= kMaxBase && ok;
         g.base = ProximaBase(ctx, f, g.base))
        ok = GravaBase(g, f);
    if (ok && !g.lote.empty()) ok = GravaLoteBases(g, kMaxBase + 1);
    // The copy runs also after a failure, but never turns it into a success.
    if (g.gravouHn && !CopiaFeriasHomolognet(ctx)) ok = 0;
    return ok;
}
