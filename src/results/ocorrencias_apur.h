// The writers of a time-clock run: the purge of the occurrences an earlier run generated in
// the apuration period, the hours of the current day's occurrences, and the day's status.
// Each returns 1 or 0 (a failed statement, reported).
#ifndef TRIVENA_RESULTS_OCORRENCIAS_APUR_H
#define TRIVENA_RESULTS_OCORRENCIAS_APUR_H

struct ContextoCalculo;

// Deletes the employee's automatic occurrences ('A') from the first to the last day the host
// gave the run (cptProc to dataRefStr), except those of closed days ('F').
int ExcluiOcorrenciasApur(ContextoCalculo *ctx);
// Writes, for the day dataApur, each occurrence of the run list that got hours (ocorComValor
// and vlrOcor above 0) as minutes with origin 'A', unless the day already has a row of it
// (of any origin); then its hours and mark are cleared. Hours whose minutes come to 0 write
// nothing; minutes beyond what QTD_HORAS holds fail the writer with a message.
int GravaOcorrenciasApur(ContextoCalculo *ctx);
// Marks the day dataApur as apurated ('A'); 0 when the day has no DATAS_APURACOES row. The
// time-clock driver passes apurado 1, the only status this library writes.
int AtualizaStatusApuracao(ContextoCalculo *ctx, int apurado);

#endif
