// Counts of the current employee's absences inside a window: the day counts ask the
// database's DBF_GETDIASAFAST once per code; the month count reads the employee's absences
// that touch the window once and weighs each month of it in memory.
#include "calculation/contagem_afastamentos.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The absence days of a classification or an absence type (the other NULL) in the window.
const char kSqlDiasCorridos[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, :b_dini, :b_dfin, 'N', "
    "'S', :b_classif, :b_tipoafast, 'N', 'S'), 0) FROM VIZIVARI.DUMMY";
const char kSqlDiasUteis[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETDIASAFAST(:b_entidade, :b_codfunc, :b_dini, :b_dfin, 'S', "
    ":b_SabDiaUt, :b_classif, :b_tipoafast, 'N', 'S'), 0) FROM VIZIVARI.DUMMY";

// The employee's absences that touch the window (open ones have an empty end).
const char kSqlAfastamentos[] =
    "SELECT AFASTAMENTOS.DT_AFASTAMENTO, IFNULL(AFASTAMENTOS.DT_ULTIMO_DIA, ''), "
    "TIPOS_AFAST.CLASSIF, AFASTAMENTOS.I_TIPOS_AFAST FROM VIZIVARI.AFASTAMENTOS JOIN "
    "VIZIVARI.TIPOS_AFAST ON TIPOS_AFAST.I_TIPOS_AFAST = AFASTAMENTOS.I_TIPOS_AFAST WHERE "
    "AFASTAMENTOS.I_ENTIDADES = :b_entidade AND AFASTAMENTOS.I_FUNCIONARIOS = :b_codfunc AND "
    "(AFASTAMENTOS.DT_ULTIMO_DIA IS NULL OR AFASTAMENTOS.DT_ULTIMO_DIA >= :b_dini) AND "
    "AFASTAMENTOS.DT_AFASTAMENTO <= :b_dfin";

// The days of the employee's terminations whose termination day was worked.
const char kSqlRescisoesTrabalhadas[] =
    "SELECT DT_RESCISAO FROM VIZIVARI.RESCISOES WHERE I_ENTIDADES = :b_entidade AND "
    "I_FUNCIONARIOS = :b_codfunc AND TRAB_DIA_RESC = 'S'";

constexpr int kMaxCodigosMeses = 20;
constexpr int kDiasRestantesMes = 15;  // a month with fewer days left counts as absent
constexpr int kDiasMinimosMes = 15;    // a month shorter than this never counts

enum TipoLista { LISTA_CLASSIFICACOES = 1, LISTA_TIPOS = 2 };

// The window clipped to the admission and to the termination of a termination run; false
// when it is not a pair of valid dates in order.
bool JanelaFuncionario(const ContextoCalculo *ctx, int *dataIni, int *dataFim) {
    if (*dataIni < ctx->stFun->dt_admissao) *dataIni = ctx->stFun->dt_admissao;
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    if (r.rescisao != 0 && *dataFim > r.dt_rescisao) *dataFim = r.dt_rescisao;
    return VerificaData(*dataIni) && VerificaData(*dataFim) && *dataFim >= *dataIni;
}

Entrada CodigoOuNulo(int codigo) {
    return codigo != 0 ? Entrada(codigo) : Entrada::Nulo();
}

// The sum over the listed codes of the days DBF_GETDIASAFAST counts; uteis 0 for calendar
// days, else working days with the Saturday flag.
int SomaDiasAfast(ContextoCalculo *ctx, int tipoLista, int dataIni, int dataFim, bool uteis,
                  char sabadoUtil, const int *lista) {
    if (!lista || !JanelaFuncionario(ctx, &dataIni, &dataFim)) return 0;
    const std::string dini = ConverteDataStr(dataIni), dfin = ConverteDataStr(dataFim);
    const int codFunc = ctx->stFun->i_funcionarios;
    int total = 0;
    for (const int *c = lista; *c != 0; ++c) {
        const int classif = tipoLista == LISTA_CLASSIFICACOES ? *c : 0;
        const int tipo = tipoLista == LISTA_CLASSIFICACOES ? 0 : *c;
        int dias = 0;
        int ok = uteis ? SqlSeleciona(kSqlDiasUteis,
                                      {ctx->entidade, codFunc, dini, dfin,
                                       Entrada::Caractere(sabadoUtil == 'S' ? 'S' : 'N'),
                                       CodigoOuNulo(classif), CodigoOuNulo(tipo)},
                                      {&dias})
                       : SqlSeleciona(kSqlDiasCorridos,
                                      {ctx->entidade, codFunc, dini, dfin, CodigoOuNulo(classif),
                                       CodigoOuNulo(tipo)},
                                      {&dias});
        if (ok) total += dias;
    }
    return total;
}

// The classifications a month count accepts.
bool ClassificacaoDeMeses(int c) {
    return (c >= AFAST_DIREITO_INTEGRAL && c <= AFAST_APOSENTADO) ||
           c == AFAST_ACIDENTE_TRABALHO_OUTRO || c == AFAST_AUXILIO_DOENCA_OUTRO ||
           (c >= AFAST_PRORROG_LICMAT && c <= AFAST_ADOCAO_4_A_8);
}

// The codes the month count matches: the first 20 accepted of the list, less the
// non-positive ones (which take a place but match nothing).
std::vector<int> CodigosDeMeses(int tipoLista, const int *lista) {
    std::vector<int> aceitos;
    if (!lista || (tipoLista != LISTA_CLASSIFICACOES && tipoLista != LISTA_TIPOS)) return aceitos;
    int lidos = 0;
    for (const int *c = lista; *c != 0 && lidos < kMaxCodigosMeses; ++c) {
        if (tipoLista == LISTA_CLASSIFICACOES && !ClassificacaoDeMeses(*c)) continue;
        ++lidos;
        if (*c > 0) aceitos.push_back(*c);
    }
    return aceitos;
}

struct Afastamento {
    int inicio = 0, fim = 0;  // fim 0: not yet ended
};

// The employee's absences of the codes that touch the window; false when the read failed.
bool LeAfastamentos(ContextoCalculo *ctx, int tipoLista, const std::vector<int> &codigos,
                    int dataIni, int dataFim, std::vector<Afastamento> *lidos) {
    char ini[11] = {}, fim[11] = {};
    int classif = 0, tipo = 0;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlAfastamentos,
                  {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(dataIni),
                   ConverteDataStr(dataFim)});
    while (cur.Proxima({Saida(ini), Saida(fim), &classif, &tipo})) {
        int codigo = tipoLista == LISTA_CLASSIFICACOES ? classif : tipo;
        if (std::find(codigos.begin(), codigos.end(), codigo) == codigos.end()) continue;
        lidos->push_back({ConverteStrData(ini), ConverteStrData(fim)});
    }
    return cur.aberto() && sqlca.sqlcode == SQLE_NOTFOUND;
}

std::vector<int> RescisoesTrabalhadas(ContextoCalculo *ctx) {
    std::vector<int> datas;
    char data[11] = {};
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlRescisoesTrabalhadas,
                  {ctx->entidade, ctx->stFun->i_funcionarios});
    while (cur.Proxima({Saida(data)})) datas.push_back(ConverteStrData(data));
    return datas;
}

// The absent days of [ini, fim]: each absence clipped to it, less the day of a worked
// termination on the clipped start.
int DiasAusentes(const std::vector<Afastamento> &afast, const std::vector<int> &rescisoes, int ini,
                 int fim) {
    int dias = 0;
    for (const Afastamento &a : afast) {
        int de = std::max(a.inicio, ini);
        int ate = a.fim == 0 ? fim : std::min(a.fim, fim);
        if (ate < de) continue;
        dias += ContaDias(de, ate) + 1;
        if (std::find(rescisoes.begin(), rescisoes.end(), de) != rescisoes.end()) --dias;
    }
    return dias;
}

}  // namespace

int RetornaDiasAfast(ContextoCalculo *ctx, int tipoLista, int dataIni, int dataFim,
                     const int *lista) {
    return SomaDiasAfast(ctx, tipoLista, dataIni, dataFim, false, 'N', lista);
}

int RetornaDiasUteisAfast(ContextoCalculo *ctx, int tipoLista, int dataIni, int dataFim,
                          char sabadoUtil, const int *lista) {
    return SomaDiasAfast(ctx, tipoLista, dataIni, dataFim, true, sabadoUtil, lista);
}

int RetornaMesesAfast(ContextoCalculo *ctx, int tipoLista, int dataIni, int dataFim,
                      const int *lista) {
    const std::vector<int> codigos = CodigosDeMeses(tipoLista, lista);
    if (codigos.empty() || !JanelaFuncionario(ctx, &dataIni, &dataFim)) return 0;
    std::vector<Afastamento> afast;
    if (!LeAfastamentos(ctx, tipoLista, codigos, dataIni, dataFim, &afast) || afast.empty())
        return 0;
    const std::vector<int> rescisoes = RescisoesTrabalhadas(ctx);
    const int admissao = ctx->stFun->dt_admissao;
    int meses = 0;
    for (int mes = dataIni / 100 * 100 + 1; mes <= dataFim; mes = SomaMeses(mes, 1)) {
        const int ano = mes / 10000, m = mes / 100 % 100;
        int tamanho = DiasDoMes(ano, m);
        const int ini = std::max(mes, dataIni);
        const int fim = std::min(MontaData(ano, m, tamanho), dataFim);
        if (admissao / 100 == mes / 100) tamanho += 1 - admissao % 100;
        if (tamanho >= kDiasMinimosMes &&
            tamanho - DiasAusentes(afast, rescisoes, ini, fim) < kDiasRestantesMes)
            ++meses;
    }
    return meses;
}
