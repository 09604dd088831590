// One employee of the provisions run: which kinds of provision are locked for the processing
// and which are cleared to be computed again, the employee's movements and charge bases of
// the processing, and the dispatch of the computations with the employee's situation and
// bases.
#ifndef TRIVENA_PROVISIONS_PROVISOES_FUNCIONARIO_H
#define TRIVENA_PROVISIONS_PROVISOES_FUNCIONARIO_H

#include "provisions/estado_provisoes.h"

#include <vector>

struct ContextoCalculo;

// Deletes the employee's provisions of the processing of every kind that is not locked (a
// vacation row of a closed acquisition period; a 13th salary paid in another processing of
// the year or by a termination that ended the link; a header closed by its DT_FECHAMENTO)
// and answers a ProvARecalcular: the kinds to compute, or 0 when a statement failed.
int VerificaProvAbertas(ContextoCalculo *ctx, int tipoProc, int codProc);

// The dates of the year of the competence (ctx->competencia, ctx->anoProc), made on the
// first ask for that competence and kept in the provisions state.
const DatasAnoProv &DatasDoAnoProv(ContextoCalculo *ctx);

// Reads the employee's movements of the processing with their events' provision settings
// into the provisions state. 1 or 0.
int CarregaMovimentosProvisao(ContextoCalculo *ctx);
// The employee's rows of the charges' bases in the processing, read on their first use.
const std::vector<BaseProv> &BasesProvisao(ContextoCalculo *ctx);

// The employee's situation (provisions of other processings, payments, termination), his
// vacation and 13th-salary bases, and the computations of the kinds asked (ProvARecalcular 1
// to 3), each acquisition period in turn, then the closing of the periods. 1, or 0 when a
// computation or the closing failed.
int CalcProvisoesFunc(ContextoCalculo *ctx, double perc_prevfed, double perc_prevest,
                      double perc_pmun, double perc_assist, double perc_fgts, double perc_fgts13,
                      double perc_ffinanc, double perc_1_3_ferias, char naoProv13,
                      char naoProvFerias, int tipos, double perc_inss);

#endif
