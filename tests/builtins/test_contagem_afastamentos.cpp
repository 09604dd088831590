// Counts of the employee's absences inside a window: calendar and working days by
// classification or absence type, and months of absence.
#include "apoio_interpretador.h"
#include "apoio_testes.h"
#include "calculation/contagem_afastamentos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Absence types 10 (classification 6), 20 (classification 10) and 30 (classification 5).
// Employee 1: type 10 from 5 to 14 March 2024 and 1 to 16 April, type 20 from 20 to 22
// March and the whole of June. Employee 2: type 10 from 1 to 15 April. Employee 3: type 10
// open since 10 May. Employee 4: type 10 from 15 to 30 April and a termination on the 15th
// whose day was worked.
class ContagemAfastamentos : public FuncoesBanco {
protected:
    void SetUp() override {
        FuncoesBanco::SetUp();
        for (int c = 1; c <= 4; ++c) {
            FuncionarioTeste f;
            f.codigo = c;
            InsereFuncionario(banco, f);
        }
        // No absence uses type 30, so a list of classification 5 names a known code and still
        // counts 0.
        banco.Executa(
            "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (10, 6), (20, 10), (30, 5);"
            "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
            " I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES"
            " (1, 1, '2024-03-05', 10, '2024-03-14'), (1, 1, '2024-04-01', 10, '2024-04-16'),"
            " (1, 1, '2024-03-20', 20, '2024-03-22'), (1, 1, '2024-06-01', 20, '2024-06-30'),"
            " (1, 2, '2024-04-01', 10, '2024-04-15'), (1, 3, '2024-05-10', 10, NULL),"
            " (1, 4, '2024-04-15', 10, '2024-04-30');"
            "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC) VALUES (1);"
            "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
            " DT_RESCISAO, TRAB_DIA_RESC) VALUES (1, 4, 1, 1, '2024-04-15', 'S')");
        ASSERT_TRUE(banco.Conecta());
        t.ctx()->entidade = 1;
    }
    // The employee, admitted on admissao, terminated on rescisao in the run (0: none).
    ContextoCalculo *Funcionario(int codigo, int admissao = 20200102, int rescisao = 0) {
        // Each call rewrites the one context of t, so the pointer of an earlier call sees the new
        // employee too. The default admission precedes all the absences and so cuts none.
        ContextoCalculo *c = t.ctx();
        c->stFun->i_funcionarios = codigo;
        c->stFun->dt_admissao = admissao;
        // Flag and date are written together, also for 0, so a termination set by one case does
        // not last into the next.
        c->stResc->dadres->rescisao = rescisao ? 1 : 0;
        c->stResc->dadres->dt_rescisao = rescisao;
        return c;
    }
};

// An absence is cut to the window, the admission and the termination, both ends counted. Type 10
// from 5 to 14 March gives 10 days; without Saturday 9 and Sunday 10 there are 8 working days, or
// 9 with the Saturday. List kind 1 holds classifications, the other kinds here absence types: {10}
// of kind 2 finds type 10, not classification 10, hence 10 days and not 3.
TEST_F(ContagemAfastamentos, DaysOfTheListedCodesInsideTheWindow) {
    struct Caso {
        int func, admissao, rescisao, tipoLista, ini, fim;
        std::vector<int> lista;  // without its ending 0
        int corridos, uteis, uteisComSabado;
    } casos[] = {
        {1, 20200102, 0, 1, 20240301, 20240331, {6}, 10, 8, 9},
        {1, 20200102, 0, 2, 20240301, 20240331, {10}, 10, 8, 9},
        {1, 20200102, 0, 1, 20240301, 20240331, {6, 10}, 13, 11, 12},
        {1, 20200102, 0, 3, 20240301, 20240331, {20}, 3, 3, 3},  // any kind but 1: types
        {1, 20200102, 0, 1, 20240310, 20240312, {6}, 3, 2, 2},
        {1, 20240308, 0, 1, 20240301, 20240331, {6}, 7, 5, 6},         // from the admission on
        {1, 20200102, 20240310, 1, 20240301, 20240331, {6}, 6, 4, 5},  // up to the termination
        {1, 20200102, 0, 1, 20240301, 20240331, {5}, 0, 0, 0},
        {1, 20200102, 0, 1, 20240301, 20240331, {}, 0, 0, 0},
        {1, 20200102, 0, 1, 20240331, 20240301, {6}, 0, 0, 0},  // the end before the start
        {1, 20200102, 0, 1, 20240301, 20240231, {6}, 0, 0, 0},  // 31 February
        {1, 20200102, 0, 1, 20241301, 20241331, {6}, 0, 0, 0},
        {3, 20200102, 0, 1, 20240501, 20240531, {6}, 22, 16, 19},  // open: up to the end
    };
    for (const Caso &c : casos) {
        ContextoCalculo *ctx = Funcionario(c.func, c.admissao, c.rescisao);
        // c is const, so the ending 0 goes on a copy; an empty list becomes a lone 0, which
        // matches nothing.
        std::vector<int> lista = c.lista;
        lista.push_back(0);
        EXPECT_EQ(c.corridos, RetornaDiasAfast(ctx, c.tipoLista, c.ini, c.fim, lista.data()))
            << c.func << " " << c.ini << " " << c.fim << " " << lista.size();
        EXPECT_EQ(c.uteis, RetornaDiasUteisAfast(ctx, c.tipoLista, c.ini, c.fim, 'N', lista.data()))
            << c.func << " " << c.ini << " " << c.fim << " " << lista.size();
        // 'S' adds Saturdays but still no Sundays: employee 3 has 22 days from 10 May, 16 weekdays
        // and 3 Saturdays, so 19.
        EXPECT_EQ(c.uteisComSabado,
                  RetornaDiasUteisAfast(ctx, c.tipoLista, c.ini, c.fim, 'S', lista.data()))
            << c.func << " " << c.ini << " " << c.fim << " " << lista.size();
    }
    EXPECT_EQ(0, RetornaDiasAfast(Funcionario(1), 1, 20240301, 20240331, nullptr));
}

// A month counts when its whole length less the absent days is below 15: in April 16 days absent
// leave 14 and count, 15 leave 15 and do not. Days before the admission stay in the length, so an
// admission on 20 May gives 31 - 12 = 19 and no month. Unlike in the day counts, classification 10
// and list kind 3 yield 0. Employee 4's worked 15th takes one day off 16, which leaves 15 present.
TEST_F(ContagemAfastamentos, MonthsWithFewerThanFifteenDaysLeft) {
    // Type 99 has no absences, and type 10 in 21st place would alone give 1 for April, so the 0
    // expected shows that the reading stops after 20 codes.
    std::vector<int> vinteTipos(20, 99);
    vinteTipos.push_back(10);
    struct Caso {
        const char *nome;
        int func, admissao, rescisao, tipoLista, ini, fim;
        std::vector<int> lista;
        int esperado;
    } casos[] = {
        {"30-day month, 16 absent", 1, 20200102, 0, 1, 20240401, 20240430, {6}, 1},
        {"30-day month, 15 absent", 2, 20200102, 0, 1, 20240401, 20240430, {6}, 0},
        {"by type", 1, 20200102, 0, 2, 20240401, 20240430, {10}, 1},
        {"the month whole though the window starts later",
         1,
         20200102,
         0,
         1,
         20240410,
         20240430,
         {6},
         0},
        {"a whole year", 1, 20200102, 0, 1, 20240101, 20241231, {6}, 1},
        {"classification 10 is not counted", 1, 20200102, 0, 1, 20240601, 20240630, {10}, 0},
        {"type 20 is", 1, 20200102, 0, 2, 20240601, 20240630, {20}, 1},
        {"another kind of list", 1, 20200102, 0, 3, 20240601, 20240630, {20}, 0},
        {"open absence", 3, 20200102, 0, 1, 20240501, 20240731, {6}, 3},
        {"admitted on the 20th", 3, 20240520, 0, 1, 20240501, 20240531, {6}, 0},
        {"admitted on the 10th", 3, 20240510, 0, 1, 20240501, 20240531, {6}, 1},
        {"worked termination day on the clipped start",
         4,
         20200102,
         0,
         1,
         20240401,
         20240430,
         {6},
         0},
        {"non-positive codes match nothing", 1, 20200102, 0, 2, 20240401, 20240430, {-1, 10}, 1},
        {"only the first 20 codes", 1, 20200102, 0, 2, 20240401, 20240430, vinteTipos, 0},
        {"empty list", 1, 20200102, 0, 1, 20240401, 20240430, {}, 0},
        {"invalid end", 1, 20200102, 0, 1, 20240401, 20240431, {6}, 0},
        {"up to the termination", 3, 20200102, 20240620, 1, 20240501, 20241231, {6}, 2},
    };
    for (const Caso &c : casos) {
        std::vector<int> lista = c.lista;
        lista.push_back(0);
        EXPECT_EQ(c.esperado, RetornaMesesAfast(Funcionario(c.func, c.admissao, c.rescisao),
                                                c.tipoLista, c.ini, c.fim, lista.data()))
            << c.nome;
    }
    EXPECT_EQ(0, RetornaMesesAfast(Funcionario(1), 1, 20240401, 20240430, nullptr));
    // Checked after all the cases, so a call that leaves qtdCursores raised on an early way out,
    // such as the invalid end, fails here.
    EXPECT_EQ(0, t.ctx()->qtdCursores);
}

}  // namespace
