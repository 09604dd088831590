// A time-clock occurrence a run loads: its classification, the event it feeds, its compiled
// formula and the occurrences its formula reads.
#ifndef TRIVENA_CALCULATION_OCORRENCIA_H
#define TRIVENA_CALCULATION_OCORRENCIA_H

#include "formula/forma_compilada.h"

#include <memory>
#include <string>
#include <vector>

struct ProgramaFormula;

struct DadosOcorrencia {
    std::string nome;  // without trailing blanks
    char classificacao = 0;
    char nivel = 0;
    int i_motivos_faltas = 0;
    int i_eventos = 0;   // payroll event fed by the occurrence (0 = none)
    FilasFormula filas;  // the five queues; qtd_* are the vectors' sizes
    std::shared_ptr<const ProgramaFormula> programa;  // the queues decoded for the interpreter
    std::vector<int> ocorUsadas;  // OCOR_USADAS, qtdOcorUsadas entries: 0 or 1..tamEve-1
    int formulaCarregada = 0;
};

#endif
