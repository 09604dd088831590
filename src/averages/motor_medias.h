// What the files of the averages engine share: the side it runs for (the calculation's run
// list or the provisions' events), the averages event being calculated, month arithmetic on
// YYYYMMDD dates, the vacation enjoyment window, the run-list lookups and the accumulator.
#ifndef TRIVENA_AVERAGES_MOTOR_MEDIAS_H
#define TRIVENA_AVERAGES_MOTOR_MEDIAS_H

#include "calculation/contexto.h"

#include <map>
#include <string>

// The side an averages computation runs for; each difference between the two is a test of
// this switch where it applies.
enum LadoMedias {
    LADO_CALCULO = 0,   // the event at posAtual of eveCalc, its record in stEve
    LADO_PROVISAO = 1,  // the event at posAtual of eveProv, its record in stEveProv
};

// Classifications of an averages event (classifMdv).
enum ClassifMedVant {
    MDV_VANTAGEM = '1',
    MDV_MEDIA_VALOR = '2',
    MDV_MEDIA_HORAS = '3',
    MDV_PERCENTUAL = '4',
};

// The SQL test that a movement's process type (the column named) is one an average reads: the
// monthly payroll (11), the complementary (42) or the vacation (80). Compared one by one: a
// list of three constants after IN builds a table at every run of the statement.
#define T9_PROC_DAS_MEDIAS(coluna) "(" coluna " = 11 OR " coluna " = 42 OR " coluna " = 80)"

// The competence texts that exclude nothing when there is no enjoyment window.
constexpr const char *kSemJanelaIni = "2999-12-01";
constexpr const char *kSemJanelaFim = "1900-01-01";
constexpr const char *kSemCompetencia = "1900-01-01";  // a MAX over no row

// The averages event being calculated: its code and record (null when there is none), and the
// side it is calculated for.
struct MediaAtual {
    int codigo = 0;
    DadosEvento *ev = nullptr;
    LadoMedias lado = LADO_CALCULO;
};
MediaAtual MediaEmCalculo(ContextoCalculo *ctx, LadoMedias lado);
// The record of an event on the side (stEve or stEveProv); null when it has none.
const DadosEvento *RegistroDoLado(const ContextoCalculo *ctx, LadoMedias lado, int evento);
// The event's averages configuration applies and it has a composition.
bool TemComposicao(const MediaAtual &a);
// The composition entry of the composing event, or null.
const ComposicaoMedVant *EntradaDaComposicao(const MediaAtual &a, int evento);

// The minimum wage of the legal table in force at the competence (YYYYMMDD), read once per
// run; 0.0 when there is none.
double SalarioMinimoDaCompetencia(ContextoCalculo *ctx, int competencia);

// Month arithmetic: the first of the date's month, of the next and of the previous month;
// the months from dini's to dfin's, both counted (0 when dfin comes first); the days from d
// to the end of its month, both ends counted (the last day of a month is in common/datas.h).
int PrimeiroDoMes(int d);
int MesSeguinte(int d);
int MesAnterior(int d);
int ContaMeses(int dini, int dfin);
int DiasAteFimDoMes(int d);

bool RunTemFerias(const ContextoCalculo *ctx);
bool RunTemRescisao(const ContextoCalculo *ctx);
bool TipoMensalOuComplementar(int tipoProc);  // 11 or 42

// The months of a vacation's enjoyment that the vacation averages (groups '2' and '3' of a
// vacation run) leave out of their sources. existe: there is such a window (Wi and Wf are
// then the first of the enjoyment's first and last months, else 0); ativa: it also meets the
// period, and its texts are those of Wi and Wf instead of the ones that exclude nothing.
struct JanelaGozo {
    bool existe = false;
    bool ativa = false;
    int ini = 0, fim = 0;
    std::string textoIni = kSemJanelaIni, textoFim = kSemJanelaFim;
    bool Contem(int m) const { return existe && ini <= m && m <= fim; }
};
// The window of an average over dini..dfin.
JanelaGozo JanelaDaMedia(const ContextoCalculo *ctx, const DadosEvento &a, int dini, int dfin);
// The window of a percentage average: met by the vacation's acquisition period.
JanelaGozo JanelaDoPercentual(const ContextoCalculo *ctx, const DadosEvento &a);

// The event's position in the run list, -1 when it is not in it (also for the events the
// averages appended, whose eveNaLista is 0).
int PosicaoNaListaCalc(const ContextoCalculo *ctx, int evento);

// The accumulator cell of a group, base and key slot; null (with a message) out of bounds.
double *CelulaAcumMedVant(ContextoCalculo *ctx, int grupo, int base, int slot);

// The reference month of code '2' does not depend on the composing event: one averages call
// walks back once per start month and reading flag.
struct MemoReferencia {
    int inicio = -1;
    char leVariavel = 0;
    int cpt = 0;
};
// BuscaCptRefVantagem on a side, with the call's memo (or null).
int ReferenciaVantagem(ContextoCalculo *ctx, LadoMedias lado, int evento, int *cpt, char leVariavel,
                       MemoReferencia *memo);

// The period an average reads (YYYYMMDD, dfin the first of its month) and its months.
struct PeriodoMedia {
    int dini = 0, dfin = 0;
    int meses = 0;
};

// What one composing event contributes: its value V, its informed value I and, for a
// percentage average, the rounded percentage, its months and the bases it was applied to.
struct ValorComposicao {
    double valor = 0.0;
    double informado = 0.0;
    double vlrParcial = 0.0;
    int numMeses = 0;
    std::vector<BaseMedVant> bases;
};

// A value of the reference month scaled to a whole month by its base 1 (from 0.01): by the
// days of the competence month (30 for a monthly-paid employee) or, in an hours payroll, by
// the monthly hours; rounded to the cent when scaled.
double Proporcionaliza(const ContextoCalculo *ctx, double valor, double base1);

// The contribution of the composition entry by the averages event's classification: an
// advantage (the value of its reference month), an average of values or of hours (from the
// rows of the period, the current run and the virtual months), a percentage applied to a base.
void ValorVantagem(ContextoCalculo *ctx, const MediaAtual &a, const ComposicaoMedVant &c,
                   const JanelaGozo &janela, char leVariavel, MemoReferencia *memo,
                   ValorComposicao *v);
// One month of an average of values or hours: its sum and whether a stored movement itself
// has a value in it.
struct MesMedia {
    double soma = 0.0;
    bool prova = false;
};
using MesesMedia = std::map<int, MesMedia>;        // by month, YYYYMMDD
using MesesPorEvento = std::map<int, MesesMedia>;  // by composing event
// The stored months of the period of every composing event of the average, in one read.
MesesPorEvento LeMesesDaMedia(ContextoCalculo *ctx, const MediaAtual &a, const PeriodoMedia &p,
                              const JanelaGozo &janela);
void ValorMedia(ContextoCalculo *ctx, const MediaAtual &a, ComposicaoMedVant *c,
                const PeriodoMedia &p, const JanelaGozo &janela, int grupo, int slot,
                const MesesMedia &gravados, ValorComposicao *v);
void ValorPercentual(ContextoCalculo *ctx, const MediaAtual &a, const ComposicaoMedVant &c,
                     const PeriodoMedia &p, const JanelaGozo &janela, int referencia,
                     int *folhaGravada, ValorComposicao *v);

// CalcPerMedPerc on a side. folhaGravada: whether the competence's monthly payroll is stored,
// when the caller already knows it (null: read here).
double PercentualMedio(ContextoCalculo *ctx, LadoMedias lado, int evento, int dini, int dfin,
                       double *vlrRef, double *vlrParcial, int *numMeses, const int *folhaGravada);

#endif
