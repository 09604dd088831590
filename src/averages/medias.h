// The averages and advantages of the event being calculated: its period and reference month,
// the salary correction of a past value, the averages of its composing events with their
// result nodes and accumulators, the percentage averages, and the rescaling of the nodes when
// a formula changes the event's value. The calculation side reads the run list (eveCalc,
// stEve); the provisions side (the ...Prov twins) the provision events (eveProv, stEveProv).
#ifndef TRIVENA_AVERAGES_MEDIAS_H
#define TRIVENA_AVERAGES_MEDIAS_H

struct ContextoCalculo;

// The months of the averages period of the event at posAtual. On entry *dini and *dfin hold
// the caller's period (taken by the acquisition-period codes when the run has no vacation);
// on return the first and last month. 0 months leaves both 0, except for an event without an
// averages configuration, which leaves them untouched.
int CalcPeriodoMedVant(ContextoCalculo *ctx, int *dini, int *dfin);
int CalcPeriodoMedVantProv(ContextoCalculo *ctx, int *dini, int *dfin);

// The reference month of an advantage for the composing event (0 when none); 1 when found.
// leVariavel goes to the absence-days routine.
int BuscaCptRefVantagem(ContextoCalculo *ctx, int evento, int *cpt, char leVariavel);
int BuscaCptRefVantagemProv(ContextoCalculo *ctx, int evento, int *cpt, char leVariavel);

// A past value of the competence (YYYYMMDD, first of its month) brought to today's terms by
// the correction code: '2' the employee's salary (written into *referencia), '3' the minimum
// wage, '4' the level's value (*referencia holds the reference of '3' and '4'). The value
// unchanged for '1', an unknown code, a missing divisor or a missing reference.
double AtualizaValorMedia(ContextoCalculo *ctx, char atualizar_valor, double *referencia,
                          double valor, int competencia, int cod_nivel);

// The averages total of the event at posAtual over its composition; records a result node
// per composing event, the accumulators of its group and key, and with agrupa 'N' the
// composing events' values in the run list. dini and dfin are YYYYMMDD; chave 0 is no key.
double CalcMedVant(ContextoCalculo *ctx, int dini, int dfin, char leVariavel, int chave);
// The same for the provision event at posAtual of eveProv, its nodes in the provisions list
// (stMedVantProv), slot 0 of the accumulator and nothing appended to the run list; its fifth
// argument the acquisition period code (0 or less: none) whose dates a period code '7' takes.
// The provisions clear the accumulator before (LimpaAcumuladorMedVant).
double CalcMedVantProv(ContextoCalculo *ctx, int dini, int dfin, char leVariavel,
                       int codPeriodoProv);

// The average percentage of the composing event over dini..dfin, rounded to the cent, or 0;
// the out-values as the result node keeps them (the unrounded average, the rounded one and
// the months that divided it).
double CalcPerMedPerc(ContextoCalculo *ctx, int evento, int dini, int dfin, double *vlrRef,
                      double *vlrParcial, int *numMeses);
double CalcPerMedPercProv(ContextoCalculo *ctx, int evento, int dini, int dfin, double *vlrRef,
                          double *vlrParcial, int *numMeses);

// SETMEDVANT: the result nodes of the event at posAtual brought in line with its new value
// (rescaled, or dropped when either value is 0).
void AjustaMediasVantEvento(ContextoCalculo *ctx, double valorAnt, double valorNovo);

#endif
