// Whether an event's stored formula composes a base.
#include "apoio_testes.h"
#include "common/estado_processo.h"
#include "results/base_compoe.h"

#include <gtest/gtest.h>

namespace {

TEST(BaseCompoe, OnlyWholeCodesOfTheListMatch) {
    ReiniciaEstadoProcesso();
    BancoTeste banco;
    banco.Executa(
        "INSERT INTO FORMULAS_CALC (I_EVENTOS, BASES_COMPOE) VALUES (1, '11 21'),"
        " (2, '1 11'), (3, NULL), (4, '300'), (5, ' 7  8 ')");
    ASSERT_TRUE(banco.Conecta());
    struct Caso {
        int evento, base, esperado;
    };
    const Caso casos[] = {{1, 1, 0},  {1, 11, 1}, {1, 21, 1}, {1, 2, 0},   {2, 1, 1},
                          {2, 11, 1}, {3, 1, 0},  {4, 30, 0}, {4, 300, 1}, {5, 8, 1},
                          {6, 1, 0},  {6, 0, 1},  {1, 0, 1}};
    for (const Caso &k : casos)
        EXPECT_EQ(k.esperado, VerificaBaseCompoe(nullptr, k.evento, k.base))
            << k.evento << " " << k.base;
    ReiniciaEstadoProcesso();
}

}  // namespace
