// INTEIRO built-ins of the time clock's marks and schedules.
#include "apoio_ponto.h"
#include "common/horas.h"

namespace {

struct Caso {
    const char *expr;
    int esperado;
};

class MarcacoesPonto : public DiaPontoTeste {
protected:
    void Confere(std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) EXPECT_EQ(c.esperado, Inteiro(c.expr)) << c.expr;
    }
};

TEST_F(MarcacoesPonto, TheMarksOfADayByClassification) {
    Confere({
        {"NUMEROMARCACOES(0)", 4},  // every mark of the apuration day
        {"NUMEROMARCACOES(1)", 3},  // a mark without a classification counts as 1
        {"NUMEROMARCACOES(3)", 1},
        {"NUMEROMARCACOES(2)", 0},
        {"NUMEROMARCACOES(2, 20240305)", 1},
        {"NUMEROMARCACOES(0, 20240306)", 0},
    });
}

TEST_F(MarcacoesPonto, TheMarksOfAPeriodOfTheDayAcrossMidnight) {
    Confere({
        {"FREQUENCIAFUNCAO(2, 1, 20240305)", 2},  // 04:00 and 23:10, inside 22:00 to 05:00
        {"FREQUENCIAFUNCAO(1, 1, 20240305)", 1},  // 08:00
        {"FREQUENCIAFUNCAO(0, 1, 20240305)", 3},
        {"FREQUENCIAFUNCAO(2, 2, 20240305)", 1},
        {"FREQUENCIAFUNCAO(2, 1, 20240305, 5)", 1},  // the clock function of 23:10
        {"FREQUENCIAFUNCAO(1, 1, 20240305, 5)", 0},
        {"FREQUENCIAFUNCAO(3, 1, 20240305)", 0},
        {"FREQUENCIAFUNCAO(0, 1)", 3},  // the apuration day: 08:10, 12:00 and 17:30
    });
    // a night period that does not cross midnight holds its start to its end
    t.ctx()->stParam->hora_ini_per_noturno = EmpacotaHora(0, 0, 0);
    Confere({{"FREQUENCIAFUNCAO(2, 1, 20240305)", 1}, {"FREQUENCIAFUNCAO(1, 1, 20240305)", 2}});
}

TEST_F(MarcacoesPonto, AMarksClockFunctionAndExpectedMarks) {
    Confere({
        {"FUNCAOMARC(1)", 7},
        {"FUNCAOMARC(2)", 0},
        {"FUNCAOMARC(9)", 0},
        {"FUNCAOMARC(3, 20240304)", 7},
        {"FUNCAOMARC(3, 20240305)", 5},
        {"SEQHORAESPER(3)", 3},
        {"SEQHORAESPER(1, 20240305)", 0},
        // an entry pairs with the exit after it, an exit with the entry before it
        {"SEQHORAESPERPAR(1)", 2},
        {"SEQHORAESPERPAR(2)", 1},
        {"SEQHORAESPERPAR(3)", 4},
        {"SEQHORAESPERPAR(4)", 3},
        {"SEQHORAESPERPAR(1, 20240305)", 0},  // no expected mark matched
        {"SEQHORAESPERPAR(9)", 0},
    });
}

TEST_F(MarcacoesPonto, TheExpectedMarksOfASchedule) {
    Confere({
        {"NUMMARCHORARIO()", 4},  // the day's schedule
        {"NUMMARCHORARIO(0, 1)", 2},
        {"NUMMARCHORARIO(3)", 5},
        {"NUMMARCHORARIO(3, 1)", 2},
        {"NUMMARCHORARIO(2)", 0},
    });
}

}  // namespace
