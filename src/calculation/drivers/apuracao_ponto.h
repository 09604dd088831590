// The steps of the time-clock day driver (CalcOcorrFuncionario, drivers.h): the days an
// employee's apuration walks, the schedule and totals of one day, and the daily tolerance the
// employee's link configures.
#ifndef TRIVENA_CALCULATION_APURACAO_PONTO_H
#define TRIVENA_CALCULATION_APURACAO_PONTO_H

struct ContextoCalculo;

// The days walked (dtIniApur: the later of the admission and the host's first day; dtFinApur:
// the earlier of the host's last day and the last termination not cancelled by then), the
// entity's apuration period that holds the host's days (dtIniPerApur, dtFinPerApur; the
// host's days themselves when there is none) and the employee's organogram levels. Always 1.
int BuscaPeriodoApurPonto(ContextoCalculo *ctx);
// The schedule and totals of the day dataApur into stDiaPonto (the defaults when the day has
// no row); 1 when the day has a team, a work period and a schedule.
int CarregaDadosDiaPonto(ContextoCalculo *ctx);
// The daily tolerance configured for the employee's link, in minutes: the parameters'
// tolerancia_clt for a link under the labour code (tipo_vinculo 1), tolerancia_nao_clt for any
// other; -1 when there is none.
int ToleranciaDiariaConfig(const ContextoCalculo *ctx);

#endif
