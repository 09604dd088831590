// Decimal rounding shared by the database function DBF_ROUND and the library.
#ifndef TRIVENA_SERVER_ARREDONDAMENTO_H
#define TRIVENA_SERVER_ARREDONDAMENTO_H

// Rounds half away from zero at casas decimals of valor's decimal form with 15 significant
// digits (10.005 gives 10.01). A value that is not finite gives 0.0.
double ArredondaDecimal(double valor, int casas);

#endif
