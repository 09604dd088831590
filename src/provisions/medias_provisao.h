// The averages part of the provisions: the provision events' averages summed through the
// provisions' averages engine, and the result rows of the provisions averages list read by
// the parts and the charges that they enter.
#ifndef TRIVENA_PROVISIONS_MEDIAS_PROVISAO_H
#define TRIVENA_PROVISIONS_MEDIAS_PROVISAO_H

struct ContextoCalculo;

// The sum of the averages of the provision events of the averages group ('1' the 13th
// salary, '2' vacation), each computed at its position of eveProv for the acquisition period
// codPeriodo (0: none); their result rows are appended to the provisions averages list.
double SomaMediasProvisao(ContextoCalculo *ctx, char grupo, int codPeriodo);
// The values of the list's rows whose averages event is a provision event of the kind's
// group: all of them, and those whose averages event's formula composes the base.
double SomaMediasDoTipo(const ContextoCalculo *ctx, int tipoCalculo);
double SomaMediasCompoemBase(const ContextoCalculo *ctx, int tipoCalculo, int base);
// Every row already in the list is neutralised (no averages event, composing event or value),
// so that the next period's detail and charges do not take it again.
void NeutralizaMediasProvisao(ContextoCalculo *ctx);

#endif
