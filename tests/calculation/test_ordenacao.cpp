// The dependency sort of the calculation order, over compiled formulas held in memory.
#include "apoio_calculo.h"
#include "calculation/preparacao/formas_armazenadas.h"
#include "calculation/preparacao/ordenacao.h"
#include "formula/compilador.h"
#include "formula/dependencias.h"
#include "formula/estado_formula.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

std::vector<int> Lista(const std::string &texto) {
    std::vector<int> v(texto.empty() ? 0 : std::count(texto.begin(), texto.end(), ' ') + 1);
    ConverteListaInteiros(nullptr, v.data(), static_cast<int>(v.size()), texto.c_str());
    return v;
}

class Ordem : public ::testing::Test {
protected:
    void SetUp() override {
        c->tamEve = 50;
        for (auto *v : {&c->eveFormula, &c->ordemCalc, &c->ocorFormula}) v->assign(50, 0);
        c->stEve.resize(50);
        c->stOcor.resize(50);
    }
    // An event with the compiled formula of fonte and its dependency lists, appended to
    // eveFormula.
    DadosEvento *Evento(int codigo, const std::string &fonte) {
        EstadoFormula estado;
        InicializaFormula(&estado, fonte.c_str(), 1);
        EXPECT_EQ(std::string(kFormulaOk), CompilaFormula(&estado)) << fonte;
        auto ev = std::make_unique<DadosEvento>();
        ev->filas = estado.filas;
        ev->basesCompoe = Lista(ListaDependencias(estado.filas, LISTA_BASES_COMPOE));
        ev->basesUsadas = Lista(ListaDependencias(estado.filas, LISTA_BASES_USADAS));
        ev->eveUsados = Lista(ListaDependencias(estado.filas, LISTA_EVE_USADOS));
        FinalizaFormula(&estado);
        c->stEve[codigo] = std::move(ev);
        c->eveFormula[c->qtdEveFormula++] = codigo;
        return c->stEve[codigo].get();
    }
    void Ocorrencia(int codigo, std::vector<int> usadas) {
        c->stOcor[codigo] = std::make_unique<DadosOcorrencia>();
        c->stOcor[codigo]->ocorUsadas = std::move(usadas);
        c->ocorFormula[c->qtdOcorFormula++] = codigo;
    }
    std::vector<int> Ordena() {
        OrdenaEventos(c.get());
        return Resultado();
    }
    std::vector<int> Resultado() {
        std::vector<int> r;
        for (int x : c->ordemCalc)
            if (x) r.push_back(x);
        return r;
    }
    ContextoTeste c;
};

TEST_F(Ordem, BaseReadersWaitForEveryEventThatFeedsTheBase) {
    Evento(2, "VLRCALC = VALORBASE(5); MONTABASE(VLRCALC, 6);");  // reads base 5
    Evento(3, "VLRCALC = VALORCAL(1); MONTABASE(VLRCALC, 7);");   // reads event 1
    Evento(5, "VLRCALC = VALORCAL(3); MONTABASE(VLRCALC, 5);");   // reads 3, feeds base 5
    Evento(1, "MONTABASE(VLRCALC, 5);");                          // reads nothing, feeds 5
    EXPECT_EQ((std::vector<int>{1, 3, 5, 2}), Ordena());
    EXPECT_EQ(2, c->qtdEveCompoeBase[5]);
    EXPECT_EQ(2, c->baseOrdenada[5]);
    EXPECT_EQ(1, c->qtdEveCompoeBase[6]);
}

TEST_F(Ordem, EventsThatReadEachOtherArePlacedOneAtATime) {
    Evento(1, "VLRCALC = VALORCAL(2); MONTABASE(VLRCALC, 5);");
    Evento(2, "VLRCALC = VALORCAL(1); MONTABASE(VLRCALC, 6);");
    EXPECT_EQ((std::vector<int>{1, 2}), Ordena());
}

TEST_F(Ordem, AnEventNobodyReadsThatFeedsNoBaseRunsLast) {
    Evento(1, "VLRCALC = VALORBASE(5);");
    Evento(2, "MONTABASE(VLRCALC, 5);");
    EXPECT_EQ((std::vector<int>{2, 1}), Ordena());
}

TEST_F(Ordem, KeptEventsDoNotEndTheRoundsEarly) {
    // Counting the kept event among the placed ones as well would end the rounds before 2.
    Evento(1, "VLRCALC = VALORBASE(9);");                        // kept for the end
    Evento(2, "VLRCALC = VALORCAL(4); MONTABASE(VLRCALC, 3);");  // a round after 4
    Evento(4, "VLRCALC = VALORCAL(6); MONTABASE(VLRCALC, 4);");  // a round after 6
    Evento(6, "MONTABASE(VLRCALC, 8);");
    EXPECT_EQ((std::vector<int>{6, 4, 2, 1}), Ordena());
}

TEST_F(Ordem, BasesCountedAreTheConstantsOfTheBasePositionsOnly) {
    Evento(1, "MONTABASE(VALORBASE(3), 5, 6); VLRCALC = 7;");
    Evento(2, "MONTABASEPERFER(1, VLRCALC, 6);");
    Evento(3, "MONTABASE(VLRCALC, 5); MONTABASE(VLRCALC, 5);");  // each base once per event
    ContaReferenciasBases(c.get());
    EXPECT_EQ(2, c->qtdEveCompoeBase[5]);
    EXPECT_EQ(2, c->qtdEveCompoeBase[6]);
    EXPECT_EQ(0, c->qtdEveCompoeBase[3]);  // inside the value argument
    EXPECT_EQ(0, c->qtdEveCompoeBase[7]);  // after the call
    EXPECT_EQ(0, c->qtdEveCompoeBase[1]);  // MONTABASEPERFER's period
}

TEST_F(Ordem, ABaseGivenByAVariableAddsNothing) {
    // MONTABASE(VLRCALC, X): a stored form the compiler would refuse today.
    auto ev = std::make_unique<DadosEvento>();
    ev->filas.tokens = {TK_IDENT, TK_ABRE_PAR,  TK_IDENT,     TK_VIRGULA,
                        TK_IDENT, TK_FECHA_PAR, TK_PONTO_VIRG};
    ev->filas.variaveis = {44, 19, 423};
    c->stEve[1] = std::move(ev);
    c->eveFormula[c->qtdEveFormula++] = 1;
    ContaReferenciasBases(c.get());
    for (int b = 0; b <= kMaxBase; ++b) EXPECT_EQ(0, c->qtdEveCompoeBase[b]) << b;
}

TEST_F(Ordem, UnknownCodesAndRepeatedEntriesNeitherCrashNorRepeat) {
    DadosEvento *a = Evento(1, "MONTABASE(VLRCALC, 5);");
    a->basesUsadas = {-3, 0, 500};  // bases no event can feed
    DadosEvento *b = Evento(2, "VLRCALC = VALORCAL(1); MONTABASE(VLRCALC, 7);");
    b->eveUsados = {9999, 1};  // an event this run does not have: never placed
    Evento(3, "VLRCALC = VALORCAL(2); MONTABASE(VLRCALC, 8);");
    c->eveFormula[c->qtdEveFormula++] = 1;   // a code twice
    c->eveFormula[c->qtdEveFormula++] = 49;  // a code without a record
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Ordena());
}

TEST_F(Ordem, OccurrencesOrderedByWhatTheyRead) {
    Ocorrencia(7, {4});
    Ocorrencia(4, {5});
    Ocorrencia(5, {6});
    Ocorrencia(6, {});
    Ocorrencia(8, {6});  // read by nobody: last
    OrdenaOcorrencias(c.get());
    EXPECT_EQ((std::vector<int>{6, 5, 4, 7, 8}), Resultado());
}

TEST_F(Ordem, OccurrencesReadingEachOther) {
    Ocorrencia(1, {2});
    Ocorrencia(2, {1});
    Ocorrencia(3, {1});
    OrdenaOcorrencias(c.get());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Resultado());
}

}  // namespace
