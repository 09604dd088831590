// ALFA built-ins of the time clock's marks and of the calendar.
#include "apoio_ponto.h"

namespace {

struct Caso {
    const char *expr, *esperado;
};

class FlagsPonto : public DiaPontoTeste {
protected:
    void Confere(std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) EXPECT_EQ(c.esperado, Alfa(c.expr)) << c.expr;
    }
};

TEST_F(FlagsPonto, AMarksClassificationFunctionalityAndOrigin) {
    Confere({
        {"CLASSIFMARC(1)", "1"},  // no classification, no functionality
        {"CLASSIFMARC(2)", "6"},  // no classification, functionality 2
        {"CLASSIFMARC(3)", "3"},
        {"CLASSIFMARC(4, 20240304)", "1"},
        {"CLASSIFMARC(4, 20240305)", "2"},
        {"CLASSIFMARC(9)", " "},  // no such mark
        {"FUNCIONALMARC(1)", "1"},
        {"FUNCIONALMARC(2)", "2"},
        {"FUNCIONALMARC(9)", " "},
        {"ORIGEMMARC(1)", "R"},
        {"ORIGEMMARC(3)", "M"},
        {"ORIGEMMARC(2)", " "},  // no origin
        {"ORIGEMMARC(9)", " "},
    });
}

TEST_F(FlagsPonto, HolidaysOptionalDaysOffAndExtraordinaryEvents) {
    NaSessao(
        "INSERT INTO FERIADOS (I_FERIADOS, I_TIPO_FERIADO, PONTO_FACULTATIVO) VALUES"
        " ('2000-04-21', 'F', 'N'), ('2024-03-29', 'M', 'N'), ('2024-03-28', 'N', 'S'),"
        " ('1990-10-28', 'F', 'S')");
    Confere({
        {"FERIADO(20240421)", "S"},  // a fixed holiday stored with a past year
        {"FERIADO(20240329)", "S"},
        {"FERIADO(20250329)", "N"},  // a movable one only on its date
        {"FERIADO(20240328)", "S"},  // optional holidays count unless told not to
        {"FERIADO(20240328, \"N\")", "N"},
        {"FERIADO(20240329, \"N\")", "S"},
        {"FERIADO()", "N"},
        {"PONTOFACULTATIVO(20240328)", "S"},
        {"PONTOFACULTATIVO(20241028)", "S"},
        {"PONTOFACULTATIVO(20240329)", "N"},
        {"PONTOFACULTATIVO()", "N"},
        {"PARTICIPOUEVENTOEXTRA()", "S"},  // any event on the apuration day
        {"PARTICIPOUEVENTOEXTRA(0, 3)", "S"},
        {"PARTICIPOUEVENTOEXTRA(0, 4)", "N"},
        {"PARTICIPOUEVENTOEXTRA(20240305, 4)", "S"},
        {"PARTICIPOUEVENTOEXTRA(20240306)", "N"},
    });
    t.ctx()->dataApur = 20240328;
    Confere({{"FERIADO()", "S"}, {"PONTOFACULTATIVO()", "S"}});
}

}  // namespace
