// The checks of the calculation exports' arguments, before a run touches the session: each
// refuses an argument out of range with a clear last-error text (shown unless the export is
// silent) and answers false.
#ifndef TRIVENA_INTERFACE_ARGUMENTOS_CALCULO_H
#define TRIVENA_INTERFACE_ARGUMENTOS_CALCULO_H

#include "Trivena9.h"

// The processing of a run: entity (1 or above), competence (the first day of a month),
// process type (a known one), processing number (1 or above) and batch (0 = the lowest of the
// competence, or above).
bool ValidaProcessamento(int entidade, int competencia, int tipoProc, int codProc, int loteProc);
// A date of the run (payment, change, apuration): a calendar date YYYYMMDD; 0 only when
// zeroPermitido.
bool ValidaData(const char *nome, int data, bool zeroPermitido = false);
// A code that names a row when positive: at least minimo.
bool ValidaCodigo(const char *nome, int codigo, int minimo);
// A text the export needs (filters may be empty, never NULL).
bool ValidaTexto(const char *nome, const char *texto);
// A host record the export needs.
bool ValidaRegistro(const char *nome, const void *registro);
// The provisions mode of Calculo: 1, 2 or 3.
bool ValidaModoProvisao(int modo);
// A decimal given by the host: finite.
bool ValidaValor(const char *nome, double valor);

// The host's vacation record of CalcFerias: its numbers (vacation, acquisition period,
// employee), the months (1 to 6, each the first day of a month with its processing number,
// batch and days of leave) and the leave (both days valid, the last not before the first, or
// both 1900-01-01 for a vacation paid and not enjoyed).
bool ValidaEntradaFerias(const EntradaFerias &f);

// The host's termination record of CalcResc: its number and reason (1 or above), the
// termination date (a calendar date) and the notice date (a calendar date, or 0 or
// 1900-01-01 for none).
bool ValidaEntradaRescisao(const EntradaRescisao &r);

#endif
