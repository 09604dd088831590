// Bringing the averages rows of the averages event being calculated (eveCalc[posAtual]) in
// line with a value its formula changed after the averages were computed.
#ifndef TRIVENA_AVERAGES_AJUSTE_MEDVANT_H
#define TRIVENA_AVERAGES_AJUSTE_MEDVANT_H

struct ContextoCalculo;

// Rescales the event's averages result nodes from valorAnt to valorNovo (the rounded parts
// adding up to valorNovo), or clears the event and, when it does not group, its composing
// events in the run list when one of the two values is zero. Nothing when both are equal or
// the event has no averages composition.
void AjustaMediasVantEvento(ContextoCalculo *ctx, double valorAnt, double valorNovo);

#endif
