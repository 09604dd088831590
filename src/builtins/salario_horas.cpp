// VALOR built-ins of the salary history: the salary of a month (SALARIO), paid pro rata over
// the changes that fall inside it or the one in force at its end, also totalled over the
// contracts whose main contract the employee is; and the contractual monthly hours of a month
// (HORASMES) the same two ways.
//
// One statement reads what a month needs of one contract's history: the row in force at the
// last second before the month (the one DBF_GETDATAHISSAL answers: the latest not after it)
// and every row up to the month's last second. The run's own month of the employee is read
// once and kept for his calculation (stDadosMes->consultas), and its pro-rata values are
// cached as well (cacheSalario with its day count, cacheHorasMes).
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

enum ModoSalario { MODO_PRO_RATA = 1, MODO_FIM_DO_MES = 2 };
enum ContagemDias { DIAS_CORRIDOS = 1, MES_COMERCIAL = 2 };
constexpr int kDiasMesComercial = 30;
constexpr double kCacheVazio = -1.0;
constexpr double kHorasNaoInformadas = -1.0;  // a history row without HORAS_MES

// The rows up to the month's end, the latest first: read down to the one in force at the last
// second before the month.
const char kSqlHistoricoMes[] =
    "SELECT DT_ALTERACOES, SALARIO, IFNULL(HORAS_MES, -1) FROM VIZIVARI.HIST_SALARIAIS WHERE "
    "I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND DT_ALTERACOES <= :b_cptfin "
    "ORDER BY DT_ALTERACOES DESC";

// The contracts whose employment history at the end of the run's month names the employee as
// their main contract and that were not terminated at the start of the month.
const char kSqlContratosSalario[] =
    "SELECT I_FUNCIONARIOS FROM VIZIVARI.HIST_FUNCIONARIOS WHERE I_ENTIDADES = :b_entidade "
    "AND FUNC_PRINC = :b_codfunc AND DT_ALTERACOES = "
    "VIZIVARI.DBF_GETDATAHISFUN(:b_entidade, I_FUNCIONARIOS, :b_cptfin) AND "
    "VIZIVARI.DBF_GETTIPOAFAST(1, HIST_FUNCIONARIOS.I_ENTIDADES, "
    "HIST_FUNCIONARIOS.I_FUNCIONARIOS, :b_antes, 'S') <> 8";

// The instants that bound a month: its first and last second and the last second before it.
struct LimitesMes {
    int competencia = 0;  // the month's first day
    char ini[24] = {}, fim[24] = {}, antes[24] = {};
};

// 'YYYY-MM-DD HH:MM:SS.SSS' of a valid date at a time of day (12 characters), written digit
// by digit: the pro-rata values are asked for every employee.
void Instante(int data, const char *hora, char (&txt)[24]) {
    const int a = RetornaAno(data), m = RetornaMes(data), d = RetornaDia(data);
    const int digitos[] = {a / 1000 % 10, a / 100 % 10, a / 10 % 10, a % 10, -1,
                           m / 10,        m % 10,       -1,          d / 10, d % 10};
    for (int i = 0; i < 10; ++i)
        txt[i] = digitos[i] < 0 ? '-' : static_cast<char>('0' + digitos[i]);
    txt[10] = ' ';
    std::memcpy(txt + 11, hora, 12);
    txt[23] = '\0';
}

LimitesMes Limites(int competencia) {
    LimitesMes l;
    l.competencia = competencia;
    const int ano = RetornaAno(competencia), mes = RetornaMes(competencia);
    Instante(competencia, "00:00:00.000", l.ini);
    Instante(MontaData(ano, mes, DiasDoMes(ano, mes)), "23:59:59.000", l.fim);
    Instante(SomaDias(competencia, -1), "23:59:59.000", l.antes);
    return l;
}

// The history rows of the contract that the month needs, in time order; empty when none (or
// on a failed read).
std::vector<AlteracaoSalarial> LeHistoricoMes(ContextoCalculo *ctx, int codFunc,
                                              const LimitesMes &l) {
    std::vector<AlteracaoSalarial> linhas;
    AlteracaoSalarial a;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlHistoricoMes,
                  {ctx->entidade, codFunc, l.fim});
    while (cur.Proxima({Saida(a.dt), &a.salario, &a.horasMes})) {
        linhas.push_back(a);
        if (std::strcmp(a.dt, l.antes) <= 0) break;
    }
    std::reverse(linhas.begin(), linhas.end());
    return linhas;
}

// The month's rows of a contract: the employee's run month from his cache, read once.
const std::vector<AlteracaoSalarial> &HistoricoMes(ContextoCalculo *ctx, int codFunc,
                                                   const LimitesMes &l,
                                                   std::vector<AlteracaoSalarial> *outro) {
    ConsultasFuncionario &c = ctx->stDadosMes->consultas;
    if (codFunc != ctx->stFun->i_funcionarios || l.competencia != ctx->competencia) {
        *outro = LeHistoricoMes(ctx, codFunc, l);
        return *outro;
    }
    if (!c.histSalMesLido) {
        c.histSalMes = LeHistoricoMes(ctx, codFunc, l);
        c.histSalMesLido = 1;
    }
    return c.histSalMes;
}

int DataDe(const AlteracaoSalarial &a) {
    return ConverteStrData(a.dt);
}

// How a month is paid pro rata.
struct RegraProRata {
    bool salario = true;  // the salary (else the monthly hours)
    int contagem = DIAS_CORRIDOS;
    int admissao = 0;  // a change on this day counts from the month's first day (salary only)
};

// The row's value; for the hours, kHorasNaoInformadas when the row informs none.
double Campo(const AlteracaoSalarial &a, const RegraProRata &r) {
    return r.salario ? a.salario : a.horasMes;
}

// A value to start the month from: hours not informed count as none.
double Inicial(double valor) {
    return valor == kHorasNaoInformadas ? 0.0 : valor;
}

// The piece of a month's value that n of its len days earn.
double Parcela(int n, double valor, int len) {
    return n == len ? valor : ArredondaBanco(n * valor / len, 2);
}

// The value of the month paid pro rata over the changes inside it: the value in force before
// the month (or, when none or 0, the first change inside it) for the days up to each change,
// then the changed value; a change that informs no monthly hours leaves them as they were.
// 0.0 when the month has no value to start from.
double ProRata(const std::vector<AlteracaoSalarial> &linhas, const LimitesMes &l,
               const RegraProRata &r) {
    struct Mudanca {
        int data;
        double valor;
    };
    std::vector<Mudanca> mudancas;
    for (const AlteracaoSalarial &a : linhas) {
        if (std::strcmp(a.dt, l.ini) < 0) continue;
        int d = DataDe(a);
        if (r.salario && d == r.admissao) d = l.competencia;
        mudancas.push_back(Mudanca{d, Campo(a, r)});
    }
    std::stable_sort(mudancas.begin(), mudancas.end(),
                     [](const Mudanca &a, const Mudanca &b) { return a.data < b.data; });
    double valor = 0.0;
    int de = l.competencia;
    if (!linhas.empty() && std::strcmp(linhas[0].dt, l.antes) <= 0)
        valor = Inicial(Campo(linhas[0], r));
    if (valor == 0.0) {
        if (mudancas.empty() || Inicial(mudancas[0].valor) == 0.0) return 0.0;
        de = mudancas[0].data;
        valor = mudancas[0].valor;
    }
    const int diasMes = DiasDoMes(RetornaAno(l.competencia), RetornaMes(l.competencia));
    const int len = r.contagem == MES_COMERCIAL ? kDiasMesComercial : diasMes;
    double total = 0.0;
    for (const Mudanca &m : mudancas) {
        total += Parcela(RetornaDia(m.data) - RetornaDia(de), valor, len);
        de = m.data;
        if (m.valor != kHorasNaoInformadas) valor = m.valor;
    }
    const int resto = r.contagem == MES_COMERCIAL ? kDiasMesComercial + 1 - RetornaDia(de)
                                                  : diasMes - RetornaDia(de) + 1;
    return total + Parcela(resto, valor, len);
}

// The value in force at the month's last second; 0.0 with no row (or no hours informed).
double FimDoMes(const std::vector<AlteracaoSalarial> &linhas, bool salario) {
    if (linhas.empty()) return 0.0;
    return salario ? linhas.back().salario : Inicial(linhas.back().horasMes);
}

// A competence argument: 0 the run's, else widened to its month's first day; 0 when not a
// valid date.
int CompetenciaArgumento(const ContextoCalculo *ctx, int arg) {
    if (arg == 0) return ctx->competencia;
    int c = PrimeiroDiaCompetencia(arg);
    return VerificaData(c) ? c : 0;
}

bool EmRescisao(const ContextoCalculo *ctx) {
    return ctx->stResc && ctx->stResc->dadres && ctx->stResc->dadres->dt_rescisao != 0;
}

// The salary of one contract in the month, by the mode.
double SalarioContrato(ContextoCalculo *ctx, int codFunc, int modo, const LimitesMes &l,
                       const RegraProRata &r, bool contratos) {
    if (modo == MODO_FIM_DO_MES && !contratos && l.competencia == ctx->competencia)
        return ctx->stFun->salc;
    std::vector<AlteracaoSalarial> outro;
    const std::vector<AlteracaoSalarial> &linhas = HistoricoMes(ctx, codFunc, l, &outro);
    return modo == MODO_FIM_DO_MES ? FimDoMes(linhas, true) : ProRata(linhas, l, r);
}

// SALARIO(mode, competence, contracts, day count): the salary of the month, pro rata over its
// changes (mode 1 or 0; day count 1 or 0 calendar days, 2 a commercial month of 30) or the
// one in force at its end (mode 2; the selection's for the run's month); with contracts, the
// total over the contracts whose main contract is the employee (the run's month choosing
// them). 0.0 for another mode or day count, or a competence that is no valid date.
double Salario(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int modo = a.arg_inteiros[0] ? a.arg_inteiros[0] : MODO_PRO_RATA;
    const bool contratos = a.arg_inteiros[2] != 0;
    int contagem = a.arg_inteiros[3] ? a.arg_inteiros[3] : DIAS_CORRIDOS;
    if ((modo != MODO_PRO_RATA && modo != MODO_FIM_DO_MES) ||
        (contagem != DIAS_CORRIDOS && contagem != MES_COMERCIAL))
        return 0.0;
    const int cpt = CompetenciaArgumento(ctx, a.arg_inteiros[1]);
    if (!cpt) return 0.0;
    const DadosFuncionario &f = *ctx->stFun;
    if (f.dt_admissao >= cpt || EmRescisao(ctx)) contagem = DIAS_CORRIDOS;
    DadosMesFuncionario &m = *ctx->stDadosMes;
    const bool cacheavel = !contratos && modo == MODO_PRO_RATA && cpt == ctx->competencia;
    if (cacheavel && m.cacheSalario != kCacheVazio && m.chaveSalario == contagem)
        return m.cacheSalario;
    RegraProRata r;
    r.contagem = contagem;
    r.admissao = f.dt_admissao;
    const LimitesMes l = Limites(cpt);
    double total = 0.0;
    if (!contratos) {
        total = SalarioContrato(ctx, f.i_funcionarios, modo, l, r, false);
    } else {
        const LimitesMes run = Limites(ctx->competencia);
        int contrato = 0;
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlContratosSalario,
                      {ctx->entidade, f.i_funcionarios, run.fim, run.antes});
        while (cur.Proxima({&contrato})) total += SalarioContrato(ctx, contrato, modo, l, r, true);
    }
    if (cacheavel) {
        m.cacheSalario = total;
        m.chaveSalario = contagem;
    }
    return total;
}

// HORASMES(mode, competence): the employee's contractual monthly hours of the month, pro rata
// over its changes (mode 1, and with both arguments omitted) or in force at its end (mode 2;
// the selection's for the run's month). 0.0 for another mode or a competence that is no
// valid date.
double HorasMes(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    int modo = a.arg_inteiros[0];
    if (modo == 0 && a.arg_inteiros[1] == 0) modo = MODO_PRO_RATA;
    if (modo != MODO_PRO_RATA && modo != MODO_FIM_DO_MES) return 0.0;
    const int cpt = CompetenciaArgumento(ctx, a.arg_inteiros[1]);
    if (!cpt) return 0.0;
    DadosMesFuncionario &m = *ctx->stDadosMes;
    const bool proprio = cpt == ctx->competencia;
    if (modo == MODO_FIM_DO_MES && proprio) return ctx->stFun->hrsmes;
    if (modo == MODO_PRO_RATA && proprio && m.cacheHorasMes != kCacheVazio) return m.cacheHorasMes;
    const LimitesMes l = Limites(cpt);
    std::vector<AlteracaoSalarial> outro;
    const std::vector<AlteracaoSalarial> &linhas =
        HistoricoMes(ctx, ctx->stFun->i_funcionarios, l, &outro);
    if (modo == MODO_FIM_DO_MES) return FimDoMes(linhas, false);
    RegraProRata r;
    r.salario = false;
    const double horas = ProRata(linhas, l, r);
    if (proprio) m.cacheHorasMes = horas;
    return horas;
}

const EntradaFuncao kFuncoes[] = {
    {COD_SALARIO, Salario},
    {COD_HORASMES, HorasMes},
};

}  // namespace

TabelaFuncoes FuncoesSalarioHoras() {
    return Tabela(kFuncoes);
}
