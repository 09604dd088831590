// Fixtures of the month-data tests: a payroll database ready for runs of any competence from
// 2000 to 2030, contexts of each kind built and set up as a run builds them, and the current
// employee read by the run's own employee selection.
#ifndef TRIVENA_TESTS_CALCULATION_APOIO_MES_H
#define TRIVENA_TESTS_CALCULATION_APOIO_MES_H

#include "apoio_calculo.h"

// Parameters, one event and legal values for every year from 2000 to 2030.
void InsereBaseMes(BancoTeste *banco);

// The kinds of run of the tests, and what each needs beyond the competence.
struct RunMes {
    int competencia = 20240301;
    int tipoProc = TIPO_PROC_MENSAL;
    int modoExec = MODO_EXEC_NORMAL;
    int modoProvisao = MODO_PROV_NORMAL;
    int diasGozoMes = 0;                        // expected vacation days of a virtual payroll
    const EntradaRescisao *rescisao = nullptr;  // a termination run
    const EntradaFerias *ferias = nullptr;      // a vacation run
    int mesFerias = 0;                          // the vacation month it calculates (0-based)
};

// Builds the context of the run and runs the set-up (CarregaDadosCalculo); NULL when either
// failed.
ContextoCalculo *PreparaRun(ContextoTeste &c, const RunMes &run);

// Reads the employee into the context's employee record through the run's employee
// selection; 1 when it was selected.
int LeFuncionario(ContextoCalculo *ctx, int codigo);

// A termination record of the host on the day, with the defaults of a plain dismissal.
EntradaRescisao Rescisao(int dtRescisao, char trabDiaResc = 'S', int motivoApos = 0);
// A vacation record of the host enjoyed from ini to fin, calculated in the competence cpt.
EntradaFerias Ferias(int ini, int fin, int cpt, int aquisIni = 20230101, int aquisFin = 20231231);

#endif
