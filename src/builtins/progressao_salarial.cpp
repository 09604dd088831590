// Built-ins of salary progression, the new salary and the salary levels: the salary of the
// employee's level or his progression along its classes and references (salary-change
// formulas: the new values go to the employee record, which the salary-change run compares
// with its snapshot; nothing is written here), a new salary, an amount progressive over the
// brackets of a legal table, and a level's value and workload.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/tabelas_legais.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "common/textos.h"
#include "db/comandos.h"

#include <cstring>
#include <string>

namespace {

const char kSqlValorNivel[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETVALORNIVEL(:b_entidade, :b_auxsql, :b_cptfin),"
    " CAST(0 AS NUMERIC(12,2))) FROM VIZIVARI.DUMMY";
const char kSqlValorClasRef[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETVALORCLASREF(:b_entidade, :b_auxsql, :b_clas_niveis,"
    " :b_referencias, :b_cptfin), CAST(0 AS NUMERIC(12,2))) FROM VIZIVARI.DUMMY";
const char kSqlCoeficiente[] =
    "SELECT VIZIVARI.DBF_GETCOEFICIENTENIVEL(:b_entidade, :b_codnivel, :b_cptfin)"
    " FROM VIZIVARI.DUMMY";
// The workload of the level's version in force, and of the level: by their keys, one row at
// most.
const char kSqlCargaHorVersao[] =
    "SELECT IFNULL(CARGA_HOR, 0) FROM VIZIVARI.HIST_NIVEIS WHERE I_ENTIDADES = :b_entidade"
    " AND I_NIVEIS = :b_auxsql AND DT_ALTERACOES = VIZIVARI.DBF_GETDATAHISNIV(:b_entidade,"
    " :b_auxsql, :b_cptfin)";
const char kSqlCargaHorNivel[] =
    "SELECT IFNULL(CARGA_HOR, 0) FROM VIZIVARI.NIVEIS WHERE I_ENTIDADES = :b_entidade"
    " AND I_NIVEIS = :b_auxsql";
// The progression of the employee on the day of the salary change: one row. Every argument
// is bound, the employee's name included.
const char kSqlProgressao[] =
    "SELECT * FROM VIZIVARI.DBP_PROGRESSAO_SALARIAL(:b_entidade, '', :b_dtalteracao, 'U',"
    " :b_codfunc, :b_pessoa, :b_nome, :b_dtadmissao, :b_dtbase, :b_carefeaux, :b_hrsmes, 'S',"
    " :b_flag1, :b_flag2)";

enum ModoAtualizaFunc { ATUALIZA_SALARIO_NIVEL = 1, ATUALIZA_PROGRESSAO = 2 };
constexpr double kCargaHorariaMinima = 0.01;  // a smaller workload counts as 1 hour

// The end of the competence month, the instant the level lookups take.
std::string FimDaCompetencia(const ContextoCalculo *ctx) {
    return ConverteDataStr(FimCompetencia(ctx)) + " 23:59:59.999";
}

// A class or reference the employee holds: not empty and not "@" (none).
bool TemCodigo(const char *codigo) {
    return codigo[0] != '\0' && std::strcmp(codigo, "@") != 0;
}

double Numero(const char *sql, std::initializer_list<Entrada> ent) {
    double v = 0.0;
    return SqlSeleciona(sql, ent, {&v}) ? v : 0.0;
}

// The workload of the level: of its version in force, else (none, a failure or 0) of the
// level; below 0.01 it is 1 hour.
double CargaHoraria(const ContextoCalculo *ctx, int nivel, const std::string &fim) {
    double carga = Numero(kSqlCargaHorVersao, {ctx->entidade, nivel, fim});
    if (carga == 0.0) carga = Numero(kSqlCargaHorNivel, {ctx->entidade, nivel});
    return carga < kCargaHorariaMinima ? 1.0 : carga;
}

// ATUALIZAFUNC(1): the salary of the employee's level (of his class and reference: their
// coefficient of the level's value, or their value), per the level's workload when the payroll
// controls it; the employee's salary takes it. 0.0 without a level.
double SalarioDoNivel(ContextoCalculo *ctx) {
    DadosFuncionario &f = *ctx->stFun;
    if (f.i_niveis <= 0) return 0.0;
    const std::string fim = FimDaCompetencia(ctx);
    double v = Numero(kSqlValorNivel, {ctx->entidade, f.i_niveis, fim});
    if (TemCodigo(f.i_clas_niveis))
        v = f.coeficiente == 'S' ? ArredondaBanco(v * f.vlrclasniv, 4) : f.vlrclasniv;
    if (ctx->stParam->contr_carg_niv == 'S')
        v = ArredondaBanco(v, 2) * f.hrsmes / CargaHoraria(ctx, f.i_niveis, fim);
    v = ArredondaBanco(v, 2);
    f.salc = v;
    return v;
}

// Copies a code read from the database into an employee record's code, trailing blanks off.
template <size_t N>
void CopiaCodigo(char (&destino)[N], char (&lido)[N]) {
    RetiraBrancosDireita(lido);
    std::memcpy(destino, lido, N);
}

// ATUALIZAFUNC(2, flag1, flag2): the progression along the level's classes and references on
// the day of the salary change; when it moved the employee, his level, class, reference,
// salary, coefficient and class value take the new ones, and his salary snapshot the day of
// the progression. 0.0.
double Progressao(ContextoCalculo *ctx, const ArgumentosChamada &a) {
    DadosFuncionario &f = *ctx->stFun;
    const char flag1 = FlagArgumento(a.arg_alfanums[1], 'N');
    const char flag2 = FlagArgumento(a.arg_alfanums[2], 'N');
    const std::string nome = f.nome;
    int entidade = 0, funcionario = 0, nivel = 0, nivelAnt = 0;
    char nomeLido[61], admissao[11], base[11], data[11], descricao[51], nomeNivel[51];
    char classe[10], referencia[10], nomeNivelAnt[51], classeAnt[10], referenciaAnt[10];
    double salarioAnt = 0.0, salario = 0.0, valor = 0.0;
    {
        CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlProgressao,
                      {ctx->entidade, ConverteDataStr(ctx->stAltSal->dt_alteracao),
                       f.i_funcionarios, f.i_pessoas, nome, ConverteDataStr(f.dt_admissao),
                       ConverteDataStr(f.dt_base), f.carefeaux, ArredondaBanco(f.hrsmes, 2),
                       Entrada::Caractere(flag1), Entrada::Caractere(flag2)});
        if (!cur.Proxima({&entidade, &funcionario, nomeLido, admissao, base, data, descricao,
                          &nivel, nomeNivel, classe, referencia, &salarioAnt, &salario, &nivelAnt,
                          nomeNivelAnt, classeAnt, referenciaAnt, &valor}) ||
            nivel <= 0)
            return 0.0;
    }
    if (!ctx->stHistSal.empty() && ctx->stHistSal.back().i_funcionarios == f.i_funcionarios)
        ctx->stHistSal.back().dt_alteracao = ConverteStrData(data);
    f.i_niveis = nivel;
    CopiaCodigo(f.i_clas_niveis, classe);
    CopiaCodigo(f.i_referencias, referencia);
    f.salc = salario;
    const std::string fim = FimDaCompetencia(ctx);
    char coeficiente = 'N';
    if (!SqlSeleciona(kSqlCoeficiente, {ctx->entidade, nivel, fim},
                      {Saida::Caractere(&coeficiente)}))
        coeficiente = 'N';
    f.coeficiente = coeficiente;
    f.vlrclasniv = Numero(kSqlValorClasRef, {ctx->entidade, nivel, std::string(f.i_clas_niveis),
                                             std::string(f.i_referencias), fim});
    return 0.0;
}

// ATUALIZAFUNC(mode [, flag1 [, flag2]]): mode 1 the salary of the level, mode 2 the salary
// progression; any other mode changes nothing. Only in a salary-change run.
double AtualizaFunc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    if (ctx->tipoFormula != TIPO_FORMULA_ALTSAL || !ctx->stAltSal || !ctx->stFun) return 0.0;
    switch (a.arg_inteiros[0]) {
        case ATUALIZA_SALARIO_NIVEL: return SalarioDoNivel(ctx);
        case ATUALIZA_PROGRESSAO: return Progressao(ctx, a);
        default: return 0.0;
    }
}

// NOVOSAL(new salary): the salary of an employee without level, rounded to the cent; the
// salary set, or 0.0 when the employee has a level or the salary is below a cent.
double NovoSal(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    DadosFuncionario *f = ctx ? ctx->stFun.get() : nullptr;
    if (!f) return 0.0;
    double s = ArredondaBanco(a.arg_decimais[0], 2);
    if (f->i_niveis != 0 || !(s >= 0.01)) return 0.0;
    f->salc = s;
    return s;
}

// CALCPROGTAB(kind, amount): the amount taxed progressively over the brackets (upper limit,
// rate) of the legal table of the kind in force: each bracket up to the one that holds the
// amount taxes its part of the amount at its rate, each part cut to the cent. 0.0 above every
// bracket, for a kind below 1 and without a table in force.
double CalcProgTab(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const int tipo = a.arg_inteiros[0];
    if (tipo < 1) return 0.0;
    const double valor = a.arg_decimais[1];
    const std::vector<FaixaTabela> *faixas = FaixasVigentes(ctx, tipo);
    if (!faixas) return 0.0;
    // The limit of the bracket that holds the amount, compared at 4 decimals.
    const double comparado = ArredondaBanco(valor, 4);
    bool achou = false;
    double teto = 0.0;
    for (const FaixaTabela &f : *faixas)
        if (f.vlr_campo[0] >= comparado && (!achou || f.vlr_campo[0] < teto)) {
            teto = f.vlr_campo[0];
            achou = true;
        }
    if (!achou) return 0.0;
    // From that bracket down, in reverse bracket order, and a last bracket of limit 0.
    double soma = 0.0, limite = 0.0, taxa = 0.0;
    bool primeira = true;
    auto passo = [&](double proximoLimite, double proximaTaxa) {
        if (!primeira) {
            if (limite > valor) limite = valor;
            soma += TruncaDecimais((limite - proximoLimite) * taxa / 100.0, 2);
        }
        limite = proximoLimite;
        taxa = proximaTaxa;
        primeira = false;
    };
    for (auto it = faixas->rbegin(); it != faixas->rend(); ++it)
        if (it->vlr_campo[0] <= teto) passo(it->vlr_campo[0], it->vlr_campo[1]);
    passo(0.0, 0.0);
    return soma;
}

// VLRNIVEL(level [, class [, reference]]): the value of the level at the end of the
// competence month, or with a class that of its class and reference. The codes are bound as
// given: one longer than a level's codes names none.
double VlrNivel(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const std::string fim = FimDaCompetencia(ctx);
    const int nivel = a.arg_inteiros[0];
    if (a.arg_alfanums[1][0] == '\0') return Numero(kSqlValorNivel, {ctx->entidade, nivel, fim});
    return Numero(kSqlValorClasRef,
                  {ctx->entidade, nivel, a.arg_alfanums[1], a.arg_alfanums[2], fim});
}

// CARGHRNIVEL(level): the level's workload; 0.0 for a level that does not exist.
double CargHrNivel(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    return Numero(kSqlCargaHorNivel, {ctx->entidade, a.arg_inteiros[0]});
}

const EntradaFuncao kFuncoes[] = {
    {COD_NOVOSAL, NovoSal},   {COD_ATUALIZAFUNC, AtualizaFunc}, {COD_CALCPROGTAB, CalcProgTab},
    {COD_VLRNIVEL, VlrNivel}, {COD_CARGHRNIVEL, CargHrNivel},
};

}  // namespace

TabelaFuncoes FuncoesProgressaoSalarial() {
    return Tabela(kFuncoes);
}
