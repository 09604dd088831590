// Decimal rounding shared by the database function DBF_ROUND and the library.
#ifndef TRIVENA_SERVER_ARREDONDAMENTO_H
#define TRIVENA_SERVER_ARREDONDAMENTO_H

// Rounds half away from zero at casas decimals of valor's decimal form with 15 significant
// digits and at most 10 decimals, whichever is coarser: 10.005 gives 10.01, and 46.6049999999999
// (978.62 - 0.133145 * 7000 in binary) gives 46.61. casas is taken between -15 and 15; a value
// that is not finite gives 0.0.
double ArredondaDecimal(double valor, int casas);

#endif
