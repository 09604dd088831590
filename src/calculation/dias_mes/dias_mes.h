// The month-days computation of the current employee, step by step: the working quantities
// of one call of CalcDiasMes and the steps that fill them, each in the file of its topic
// (vacation days, transfers and certificates, absences). Used by the month-data files only.
#ifndef TRIVENA_CALCULATION_DIAS_MES_H
#define TRIVENA_CALCULATION_DIAS_MES_H

#include "common/datas.h"  // kDiasMesComercial

struct ContextoCalculo;
struct DadosMesFuncionario;

// The last day of the competence month as "YYYY-MM-DD" and, with " 23:59:59.999", as the
// end-of-month instant the statements bind.
void TextoFimMes(const ContextoCalculo *ctx, char (&txt)[11]);
void TextoFimCompetencia(const ContextoCalculo *ctx, char (&txt)[24]);

// Transfers whose coverage of the counted start and end is recorded.
enum TipoCessao {
    CEDIDO_COM_ONUS = 0,    // lent to another body with burden
    CEDIDO_SEM_ONUS = 1,    // lent without burden
    RECEBIDO_SEM_ONUS = 2,  // received from another body without burden
};

// Whether the month's tables hold a row for the employee in the competence month (see
// LeOcorrenciasMes): false says the steps that read that table would find nothing. True until
// read, and when the read failed.
struct OcorrenciasMes {
    bool ferias = true, rescisao = true, afastamento = true, transferencia = true, atestado = true;
};

struct ApuracaoMes {
    ContextoCalculo *ctx = nullptr;
    DadosMesFuncionario *m = nullptr;
    int codFunc = 0;
    // The month.
    int competencia = 0, fimMes = 0;
    int diasCalendario = 0;  // the month's length (February by the competence year)
    char txtCompetencia[11] = {}, txtFimMes[11] = {};
    bool diaria = false;  // paid by the day or hour: calendar days count
    bool temFerias = false, temResc = false;
    // The counted period: from the later of the competence and the admission to the last
    // worked day of a termination, or the month's end.
    int inicio = 0, fim = 0;
    char txtInicio[11] = {}, txtFim[11] = {};
    int diasPeriodo = 0;        // with the 30-day rule
    int ajuste30 = 0;           // 30 minus the day of the counted end under the rule
    bool feriasAntes = false;   // a vacation covering the first day began before it
    bool feriasFimMes = false;  // a vacation covers the month's last day
    int excluidos = 0;          // days of a termination or retirement left out
    bool pula = false;          // the employee must not be calculated
    int classeInicio = 0;       // absence class on the counted start (1 working)
    bool cobreInicio[3] = {}, cobreFim[3] = {};  // by TipoCessao
    bool recebido = false;        // a transfer received without burden, in a monthly run
    char beneficio = ' ';         // REQ_BENEF of the maternity-type absence
    bool leuAfastamento = false;  // the absence scan read a row of the period
    OcorrenciasMes ocorre;
};

// Days from ini to fim, both included; 0 when fim is before ini.
int DiasEntre(int ini, int fim);
// The absence class on a day (DBF_GETTIPOAFAST); 0 in *classe and a 0 result when the lookup
// failed.
int ClasseNoDia(const ApuracaoMes &a, const char *dia, int *classe);

// Reads OcorrenciasMes for the competence month (the month's texts set).
void LeOcorrenciasMes(ApuracaoMes *a);
// The counted period lies inside the competence month (as the texts compare).
bool PeriodoNoMes(const ApuracaoMes &a);
// The day (one of the month's texts) is inside the month, and neither a termination nor an
// absence touches the month: the employee is working on it (DBF_GETTIPOAFAST would say 1).
bool TrabalhandoSemLer(const ApuracaoMes &a, const char *dia);

// Vacation days of the month, the vacation flags and the collective-vacation excess.
void ContaDiasFerias(ApuracaoMes *a);
// Days lent to and received from other bodies; 0 when the employee must not be calculated
// (a transfer received without burden outside a monthly run).
int ContaTransferencias(ApuracaoMes *a);
// Medical-certificate days.
void ContaAtestados(ApuracaoMes *a);
// A termination on the counted start: 1 when it applies (the days are then final).
int ContaRescisaoNoInicio(ApuracaoMes *a);
// The class on the counted start and where the absence scan begins (returned as a date).
int ClasseInicio(ApuracaoMes *a);
// The absence scan from that date: leave counters by class, retirement, excluded days.
void VarreAfastamentos(ApuracaoMes *a, int inicioVarredura);

#endif
