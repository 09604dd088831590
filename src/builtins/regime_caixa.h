// The income-tax cash-regime test of an event or a base of the current run.
#ifndef TRIVENA_BUILTINS_REGIME_CAIXA_H
#define TRIVENA_BUILTINS_REGIME_CAIXA_H

struct ContextoCalculo;

// 1 when the item (tipo 'B' a base, 'E' an event) is composed by the cash regime at the
// month of data, else 0 (also on a failed read).
int VerificaIrrfRegimeCaixa(ContextoCalculo *ctx, char tipo, int codigo, int data);

#endif
