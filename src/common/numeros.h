// Rounding and truncation of decimals, and the day of the week as the database gives them.
#ifndef TRIVENA_COMMON_NUMEROS_H
#define TRIVENA_COMMON_NUMEROS_H

// Truncation toward zero at casas (0 to 12) decimals of the value's 12-decimal form.
double TruncaDecimais(double valor, int casas);
// Rounding half away from zero at casas decimals, as DBF_ROUND does; 0.0 stays 0.0.
double ArredondaBanco(double valor, int casas);
// An amount rounded to the cent.
inline double ArredondaCentavos(double valor) {
    return ArredondaBanco(valor, 2);
}
// 1 = Sunday to 7 = Saturday; an invalid date counts as 1800-01-01; 0 when the database's
// calendar has no such date.
int RetornaDiaSemana(int data);

// 1 when the two amounts are the same to the cent (both rounded as ArredondaBanco does).
int MesmosCentavos(double a, double b);

// A double as an int: 0 when not finite or out of the int range.
int DoubleParaInt(double valor);

#endif
