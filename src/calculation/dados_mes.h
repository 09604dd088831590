// The current employee's month data: worked, vacation and leave days, dependants, the
// built-ins' per-employee caches and the totals of the employee's events.
#ifndef TRIVENA_CALCULATION_DADOS_MES_H
#define TRIVENA_CALCULATION_DADOS_MES_H

constexpr int kClassesAfast = 22;  // absence classes 0 to 21 of dtAfast

struct DadosMesFuncionario {
    int diastrab = 0;
    int diastrabprevistos = 0;
    int afasdirinteg = 0;
    int afasacidtrab = 0;
    int afasacidtrabemp = 0;
    int afasservmil = 0;
    int afaslicmat = 0;
    int afasauxdoenc = 0;
    int afasauxdoencemp = 0;
    int afasauxdoencaisentoinss = 0;
    int afaslicsvenc = 0;
    int afasprorroglicmat = 0;
    int afasprorroglicmatlei11770 = 0;
    int afasaborto = 0;
    int afasadocaoate1 = 0;
    int afasadocao1ate4 = 0;
    int afasadocao4ate8 = 0;
    int diasaposent = 0;
    int diasferias = 0;
    int diasferiasprevistos = 0;  // set by the vacation driver for its virtual payrolls
    int cedidocomonus = 0;
    int cedidosemonus = 0;
    int diasatestado = 0;
    char suspferfimcpt = 0;
    int diasfercol = 0;
    int dtAfast[kClassesAfast] = {};  // start of the first absence of each class (0 = none)
    int recebidosemonus = 0;
    int depsalfam[4] = {};
    int depirrf = 0;
    int numfildep = 0;            // dependants alive at the competence: entries of stDep
    char recebepensao = 0;
    int pagtoauxmat = 0;
    int cptcomunic = 0;
    double cacheHorasMes = -1.0;  // -1 = empty
    double cacheSalario = -1.0;
    int chaveSalario = -1;
    int avos13Mes = -1, avos13N = -1, avos13S = -1;
    char avos13Flag = 0, avos13Resc = 0;
    int mesesMat13 = -1;
    double cacheBaseMesAnt[2] = {};  // 0.0 = not loaded
    double compoemes = 0.0;
    double totalProv = 0.0;       // earnings total of the employee
    double totalDesc = 0.0;       // deductions total
};

#endif
