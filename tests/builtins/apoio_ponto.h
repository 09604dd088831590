// The fixture of the time-clock built-in tests: employee 10 of entity 1 with a week and a half
// of apuration days, their marks, schedules, occurrences' hours, an absence, a vacation, a
// transfer and extraordinary events, and an occurrence formula run in a context of that
// employee (dataApur the Monday 2024-03-04 unless a test moves it).
#ifndef TRIVENA_TESTS_BUILTINS_APOIO_PONTO_H
#define TRIVENA_TESTS_BUILTINS_APOIO_PONTO_H

#include "apoio_interpretador.h"
#include "apoio_testes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Schedules: 1 (a working day, 'N') 08:00-12:00 and 13:00-17:00, a journey of 8 hours;
// 2 a weekly rest ('D') without marks; 3 five marks 08:00, 10:00, 10:15, 12:00, 13:00. Work
// period 1 pays 07:20 of weekly rest, work period 2 08:00. The parameters' night period is
// 22:00 to 05:00.
//
// Days (all of team 1):
// - Thu 02-29, schedule 1, period 1: no marks;
// - Fri 03-01, schedule 1, period 1: 08:00, 17:00;
// - Sat 03-02, schedule 1, period 1: 08:00, 18:00;
// - Sun 03-03, schedule 2, period 1: none;
// - Mon 03-04, schedule 1, period 2: 1 08:10 (no classification nor functionality, function
//   7, origin 'R', expected mark 1 at 08:00), 2 12:00 (functionality '2', expected 2),
//   3 13:00 (classification '3', function 7, origin 'M', expected 3), 4 17:30
//   (classification '1', expected 4 at 17:00);
// - Tue 03-05, schedule 1, period 1: 04:00, 08:00, 23:10 (function 5), 23:30
//   (classification '2'), the others of classification '1';
// - Wed 03-06, schedule 3; Mon 03-11, schedule 1: no marks.
// Occurrence 1 has 90 minutes on 03-04, 30 on 03-05 and 60 on 03-11; occurrence 2 600 on
// 03-01. A leave of type 10 (class 6) covers 03-04 and 03-05, a vacation 03-05 and 03-06, a
// transfer out with burden for the lender (TIPO 'C', ONUS_ESOCIAL 2) begins on 03-05. The
// employee took part in extraordinary event 3 on 03-04 and in event 4 on 03-05.
class DiaPontoTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs "<tipo> R = <expr>;" as an occurrence formula and reads R.
    int Inteiro(const std::string &expr);
    double Valor(const std::string &expr);
    std::string Alfa(const std::string &expr);
    void Marcas(const std::string &dia, std::initializer_list<const char *> horas);
    // A statement on the library's session, whose open transaction would not see the
    // fixture's own writes once it has read.
    void NaSessao(const char *sql);

    BancoTeste banco;
    FormulaTeste t{TIPO_FORMULA_OCORR};
};

#endif
