// Built-ins of salary changes and the salary scale.
#ifndef TRIVENA_BUILTINS_SALARIOS_H
#define TRIVENA_BUILTINS_SALARIOS_H

struct ContextoCalculo;

// NOVOSAL(new salary): the salary of an employee without level, rounded to the cent; the
// salary set, or 0.0 when the employee has a level or the salary is below a cent.
double FuncaoNovoSal(ContextoCalculo *ctx, double novo);

#endif
