// INTEIRO built-ins of the employee's salary history, the functions he exercised and the
// promotion to the next class or reference of his salary level (salary-change formulas: the
// new class, reference and value go to the employee record for the rest of his calculation;
// nothing is written).
//
// Every statement is a constant text with host variables; a date goes in as 'YYYY-MM-DD', an
// instant as 'YYYY-MM-DD HH:MM:SS.SSS'.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/textos.h"
#include "db/comandos.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// A date argument of 0 or less: no limit.
constexpr int kSemLimite = 29991231;
// No salary change: the date ULTALTSAL answers.
constexpr int kSemAlteracao = 18000101;
// The days of a commercial month.
constexpr int kDiasMes30 = 30;
constexpr char kFimDoDia[] = " 23:59:59.999";

const char kSqlUltAltSal[] =
    "SELECT IFNULL(MAX(DATE(DT_ALTERACOES)), DATE('1800-01-01')) FROM VIZIVARI.HIST_SALARIAIS"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND DT_ALTERACOES <= :b_data";
const char kSqlMotUltAltSal[] =
    "SELECT IFNULL(I_MOTIVOS_ALTSAL, 0) FROM VIZIVARI.HIST_SALARIAIS WHERE I_ENTIDADES ="
    " :b_entidade AND I_FUNCIONARIOS = :b_codfunc AND DT_ALTERACOES = (SELECT MAX(DT_ALTERACOES)"
    " FROM VIZIVARI.HIST_SALARIAIS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND DT_ALTERACOES <= :b_data)";

// The periods of the function that overlap the month, an open end read as the day after it.
const char kSqlPeriodosFuncao[] =
    "SELECT DT_INICIAL, IFNULL(DT_FINAL, :b_diaseguinte) FROM VIZIVARI.FUNCOES_FUNC"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND I_FUNCOES_EXERC = :b_funcao AND DT_INICIAL <= :b_fimmes"
    " AND IFNULL(DT_FINAL, :b_fimmes) >= :b_cptproc ORDER BY 1, 2";
// The latest begun of those periods: the last day of the month it covers.
const char kSqlUltDiaFuncao[] =
    "SELECT CASE WHEN DT_FINAL IS NULL OR DT_FINAL >= :b_fimmes THEN DAY(:b_fimmes)"
    " ELSE DAY(DT_FINAL) END FROM VIZIVARI.FUNCOES_FUNC WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND I_FUNCOES_EXERC = :b_funcao"
    " AND DT_INICIAL <= :b_fimmes AND IFNULL(DT_FINAL, :b_fimmes) >= :b_cptproc"
    " ORDER BY DT_INICIAL DESC LIMIT 1";

// The level's classes and references: in its version in force at :b_instante (the rows of
// HIST_CLAS_NIVEIS of that version) or in the current classes (CLAS_NIVEIS).
#define T9_VERSAO_EM_VIGOR                                                            \
    " FROM VIZIVARI.HIST_CLAS_NIVEIS WHERE I_ENTIDADES = :b_entidade AND I_NIVEIS = " \
    ":b_nivel AND DT_ALTERACOES = VIZIVARI.DBF_GETDATAHISNIV(:b_entidade, :b_nivel, " \
    ":b_instante)"
#define T9_CLASSES_ATUAIS \
    " FROM VIZIVARI.CLAS_NIVEIS WHERE I_ENTIDADES = :b_entidade AND I_NIVEIS = :b_nivel"
struct ConsultaClasses {
    const char *versao, *atuais;
};
// The order of the class: its highest.
const ConsultaClasses kOrdemClasse = {
    "SELECT IFNULL(MAX(ORDEM), 0)" T9_VERSAO_EM_VIGOR " AND I_CLAS_NIVEIS = :b_classe",
    "SELECT IFNULL(MAX(ORDEM), 0)" T9_CLASSES_ATUAIS " AND I_CLAS_NIVEIS = :b_classe"};
// The next order: of another class (SOBECLASSE), of the same class (SOBEREFR).
const ConsultaClasses kProximaOutraClasse = {
    "SELECT IFNULL(MIN(ORDEM), 0)" T9_VERSAO_EM_VIGOR
    " AND I_CLAS_NIVEIS <> :b_classe AND ORDEM > :b_ordem",
    "SELECT IFNULL(MIN(ORDEM), 0)" T9_CLASSES_ATUAIS
    " AND I_CLAS_NIVEIS <> :b_classe AND ORDEM > :b_ordem"};
const ConsultaClasses kProximaMesmaClasse = {"SELECT IFNULL(MIN(ORDEM), 0)" T9_VERSAO_EM_VIGOR
                                             " AND I_CLAS_NIVEIS = :b_classe AND ORDEM > :b_ordem",
                                             "SELECT IFNULL(MIN(ORDEM), 0)" T9_CLASSES_ATUAIS
                                             " AND I_CLAS_NIVEIS = :b_classe AND ORDEM > :b_ordem"};
// The row of an order with its value; two rows could share an order, so the first class and
// reference is taken.
const ConsultaClasses kLinhaOutraClasse = {
    "SELECT I_CLAS_NIVEIS, I_REFERENCIAS, IFNULL(VIZIVARI.DBF_GETVALORCLASREF(:b_entidade,"
    " :b_nivel, I_CLAS_NIVEIS, I_REFERENCIAS, :b_instante), 0)" T9_VERSAO_EM_VIGOR
    " AND I_CLAS_NIVEIS <> :b_classe AND ORDEM = :b_ordem ORDER BY 1, 2 LIMIT 1",
    "SELECT I_CLAS_NIVEIS, I_REFERENCIAS, IFNULL(VIZIVARI.DBF_GETVALORCLASREF(:b_entidade,"
    " :b_nivel, I_CLAS_NIVEIS, I_REFERENCIAS, :b_instante), 0)" T9_CLASSES_ATUAIS
    " AND I_CLAS_NIVEIS <> :b_classe AND ORDEM = :b_ordem ORDER BY 1, 2 LIMIT 1"};
const ConsultaClasses kLinhaMesmaClasse = {
    "SELECT I_CLAS_NIVEIS, I_REFERENCIAS, IFNULL(VIZIVARI.DBF_GETVALORCLASREF(:b_entidade,"
    " :b_nivel, I_CLAS_NIVEIS, I_REFERENCIAS, :b_instante), 0)" T9_VERSAO_EM_VIGOR
    " AND I_CLAS_NIVEIS = :b_classe AND ORDEM = :b_ordem ORDER BY 1, 2 LIMIT 1",
    "SELECT I_CLAS_NIVEIS, I_REFERENCIAS, IFNULL(VIZIVARI.DBF_GETVALORCLASREF(:b_entidade,"
    " :b_nivel, I_CLAS_NIVEIS, I_REFERENCIAS, :b_instante), 0)" T9_CLASSES_ATUAIS
    " AND I_CLAS_NIVEIS = :b_classe AND ORDEM = :b_ordem ORDER BY 1, 2 LIMIT 1"};
#undef T9_VERSAO_EM_VIGOR
#undef T9_CLASSES_ATUAIS
const char kSqlOrdemReferencia[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETORDEMCLASREF(:b_entidade, :b_nivel, :b_classe, :b_referencia,"
    " :b_instante), 0)";

// The date argument of the salary history: 0 or less no limit; as the day's last instant.
// Empty for an invalid date.
std::string LimiteHistorico(int data) {
    if (data <= 0) data = kSemLimite;
    if (!VerificaData(data)) return std::string();
    return ConverteDataStr(data) + kFimDoDia;
}

// ULTALTSAL(date): the day of the employee's last salary change up to the date; 18000101 when
// there is none.
int UltAltSal(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    std::string limite = LimiteHistorico(a.arg_inteiros[0]);
    if (limite.empty()) return 0;
    ChavesExecucao k = ChavesDe(ctx);
    char dia[11] = {};
    if (!SqlSeleciona(kSqlUltAltSal, {k.entidade, k.codFunc, limite}, {dia})) return kSemAlteracao;
    return ConverteStrData(dia);
}

// MOTULTALTSAL(date): the reason of that salary change; 0 when there is none.
int MotUltAltSal(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    std::string limite = LimiteHistorico(a.arg_inteiros[0]);
    if (limite.empty()) return 0;
    ChavesExecucao k = ChavesDe(ctx);
    int motivo = 0;
    if (!SqlSeleciona(kSqlMotUltAltSal, {k.entidade, k.codFunc, limite}, {&motivo})) return 0;
    return motivo;
}

// FUNCOESFUNC(function): the days of the competence month in which the employee exercised
// the function: the union of its periods clipped to the month (each day once, however many
// stretches). Paid by the day or hour, those days; otherwise at most 30, and a union that ends
// on February's last day makes a month of 30 days.
int FuncoesFunc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    ChavesExecucao k = ChavesDe(ctx);
    const int inicio = ctx->competencia, fim = FimCompetencia(ctx);
    if (!VerificaData(inicio)) return 0;
    std::string txtFim = ConverteDataStr(fim);
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlPeriodosFuncao,
                  {ConverteDataStr(SomaDias(fim, 1)), k.entidade, k.codFunc, a.arg_inteiros[0],
                   txtFim, k.cptProc});
    int dias = 0, cobertoAte = 0;  // the union so far ends on cobertoAte
    char de[11] = {}, ate[11] = {};
    while (cur.Proxima({de, ate})) {
        int ini = std::max(ConverteStrData(de), inicio);
        int fin = std::min(ConverteStrData(ate), fim);
        if (cobertoAte && ini <= cobertoAte) ini = SomaDias(cobertoAte, 1);
        if (fin < ini) continue;
        dias += ContaDias(ini, fin) + 1;
        cobertoAte = fin;
    }
    char categoria = ctx->stFun->categoria;
    if (categoria == 'D' || categoria == 'H') return dias;
    if (dias > kDiasMes30) dias = kDiasMes30;
    int ano = inicio / 10000, mes = inicio / 100 % 100;
    if (mes == 2 && cobertoAte == fim) dias += kDiasMes30 - DiasDoMes(ano, mes);
    return dias;
}

// ULTDIASFUNCOESFUNC(function): of the function's latest period begun that overlaps the
// month, the last day of the month it covers.
int UltDiasFuncoesFunc(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    ChavesExecucao k = ChavesDe(ctx);
    int dia = 0;
    if (!SqlSeleciona(kSqlUltDiaFuncao,
                      {ConverteDataStr(FimCompetencia(ctx)), k.entidade, k.codFunc,
                       a.arg_inteiros[0], k.cptProc},
                      {&dia}))
        return 0;
    return dia;
}

// The level being promoted and the instant of its version: the competence month's end.
struct Promocao {
    int entidade = 0, nivel = 0;
    std::string instante;
    std::string classe, referencia;
};

Promocao PromocaoDe(const ContextoCalculo *ctx) {
    Promocao p;
    p.entidade = ctx->entidade;
    p.nivel = ctx->stFun->i_niveis;
    p.instante = ConverteDataStr(FimCompetencia(ctx)) + kFimDoDia;
    p.classe = ctx->stFun->i_clas_niveis;
    p.referencia = ctx->stFun->i_referencias;
    return p;
}

// An order of the version in force, else (a failure or 0) of the current classes; 0 when that
// fails too. ordem is the order the statements compare with (-1: none).
int Ordem(const Promocao &p, const ConsultaClasses &c, int ordem) {
    int v = 0;
    bool ok = ordem < 0 ? SqlSeleciona(c.versao, {p.entidade, p.nivel, p.instante, p.classe}, {&v})
                        : SqlSeleciona(c.versao, {p.entidade, p.nivel, p.instante, p.classe, ordem},
                                       {&v});
    if (ok && v != 0) return v;
    v = 0;
    ok = ordem < 0 ? SqlSeleciona(c.atuais, {p.entidade, p.nivel, p.classe}, {&v})
                   : SqlSeleciona(c.atuais, {p.entidade, p.nivel, p.classe, ordem}, {&v});
    return ok ? v : 0;
}

// The row of the order, from the version in force, else (a failure or an empty class) from
// the current classes: its class, reference and value. false when neither gives it.
bool LinhaDaOrdem(const Promocao &p, const ConsultaClasses &c, int ordem, char (&classe)[10],
                  char (&referencia)[10], double *valor) {
    for (const char *sql : {c.versao, c.atuais}) {
        classe[0] = referencia[0] = '\0';
        *valor = 0.0;
        if (SqlSeleciona(sql, {p.entidade, p.nivel, p.instante, p.classe, ordem},
                         {classe, referencia, valor}) &&
            classe[0] != '\0')
            return true;
    }
    return false;
}

// Writes the promotion into the employee record.
void Promove(DadosFuncionario *f, char (&classe)[10], char (&referencia)[10], double valor,
             bool novaClasse) {
    RetiraBrancosDireita(classe);
    RetiraBrancosDireita(referencia);
    if (novaClasse) std::memcpy(f->i_clas_niveis, classe, sizeof f->i_clas_niveis);
    std::memcpy(f->i_referencias, referencia, sizeof f->i_referencias);
    f->vlrclasniv = valor;
}

// SOBECLASSE(): the employee moves up to the next class of his level (its first reference
// of the next order), with its value; 1 when he did, 0 in the last class.
int SobeClasse(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &) {
    Promocao p = PromocaoDe(ctx);
    int atual = Ordem(p, kOrdemClasse, -1);
    int proxima = Ordem(p, kProximaOutraClasse, atual);
    if (proxima == 0) return 0;
    char classe[10], referencia[10];
    double valor = 0.0;
    if (!LinhaDaOrdem(p, kLinhaOutraClasse, proxima, classe, referencia, &valor)) return 0;
    Promove(ctx->stFun.get(), classe, referencia, valor, true);
    return 1;
}

// SOBEREFR(): the employee moves up to the next reference of his class, with its value; 1
// when he did, 0 in the class's last reference.
int SobeRefr(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &) {
    Promocao p = PromocaoDe(ctx);
    int atual = 0;
    if (!SqlSeleciona(kSqlOrdemReferencia,
                      {p.entidade, p.nivel, p.classe, p.referencia, p.instante}, {&atual}))
        atual = 0;
    int proxima = Ordem(p, kProximaMesmaClasse, atual);
    if (proxima == 0) return 0;
    char classe[10], referencia[10];
    double valor = 0.0;
    if (!LinhaDaOrdem(p, kLinhaMesmaClasse, proxima, classe, referencia, &valor)) return 0;
    Promove(ctx->stFun.get(), classe, referencia, valor, false);
    return 1;
}

const EntradaFuncao kFuncoes[] = {
    {COD_ULTALTSAL, UltAltSal},     {COD_MOTULTALTSAL, MotUltAltSal},
    {COD_FUNCOESFUNC, FuncoesFunc}, {COD_ULTDIASFUNCOESFUNC, UltDiasFuncoesFunc},
    {COD_SOBECLASSE, SobeClasse},   {COD_SOBEREFR, SobeRefr},
};

}  // namespace

TabelaFuncoes FuncoesHistoricoSalarial() {
    return Tabela(kFuncoes);
}
