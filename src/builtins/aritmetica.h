// Arithmetic and proportion built-ins of result type VALOR: rounding, truncation and the
// proportion of a value by the payroll's month divisor (ARREDONDA, TRUNCA, CALCPROP).
#ifndef TRIVENA_BUILTINS_ARITMETICA_H
#define TRIVENA_BUILTINS_ARITMETICA_H

struct ContextoCalculo;

// ARREDONDA(value, decimals): rounded half away from zero as DBF_ROUND does; decimals below 0
// or above 12 become 2, an omitted one is 0; a zero value gives 0.0.
double FuncaoArredonda(double valor, int casas);
// TRUNCA(value, decimals): cut toward zero at the decimals (as ARREDONDA takes them) of the
// value's 12-decimal form; a zero value gives 0.0.
double FuncaoTrunca(double valor, int casas);
// CALCPROP(a, b): a x b / the payroll's divisor (the monthly hours in an hours payroll, else
// the month's length in the employee's pay kind), February's own days for a monthly employee
// who enters or leaves in February when the parameters ask for it. 0.0 for a zero divisor.
double FuncaoCalcProp(const ContextoCalculo *ctx, double a, double b);

#endif
