// Helpers of the interpreter tests.
#include "apoio_interpretador.h"

#include "common/datas.h"
#include "formula/compilador.h"
#include "formula/interpretador/interpretador.h"

#include <gtest/gtest.h>

FilasFormula CompilaFilas(const std::string &fonte, int tipo) {
    EstadoFormula e;
    InicializaFormula(&e, fonte.c_str(), tipo);
    std::string r = CompilaFormula(&e);
    EXPECT_EQ(kFormulaOk, r) << fonte;
    return e.filas;
}

FormulaTeste::FormulaTeste(int tipoFormula, int tamEve) {
    ContextoCalculo &c = ctx_;
    c.tipoFormula = tipoFormula;
    DimensionaPorCodigo(&c, tamEve);
    c.stParam = std::make_unique<ParametrosFolha>();
    c.stOpcoes = std::make_unique<OpcoesCalculo>();
    c.stValLegais = std::make_unique<ValoresLegais>();
    c.stFun = std::make_unique<DadosFuncionario>();
    c.stDadosMes = std::make_unique<DadosMesFuncionario>();
    c.stDiaPonto = std::make_unique<DadosDiaPonto>();
    c.stFerias = std::make_unique<DadosFerias>();
    c.stFerias->dadfer = std::make_unique<CopiaEntradaFerias>();
    c.stResc = std::make_unique<DadosRescisao>();
    c.stResc->dadres = std::make_unique<CopiaEntradaRescisao>();
    c.porUltimo.assign(kCapacidadePorUltimo, 0);
    c.anoProc = 2024;
    c.mesProc = 3;
    c.competencia = 20240301;
    c.eveCalc[0] = 1;
    c.ocorCalc[0] = 1;
    c.posAtual = 0;
    c.stFormula = std::make_unique<EstadoFormula>();
    CriaInterpretador(c.stFormula.get(), &c, tipoFormula);
}

FormulaTeste::~FormulaTeste() {
    DestroiCalculo(&ctx_);
}

int FormulaTeste::Roda(const std::string &fonte) {
    InicializaFormula(&compilacao_, fonte.c_str(), ctx_.tipoFormula);
    std::string r = CompilaFormula(&compilacao_);
    EXPECT_EQ(kFormulaOk, r) << fonte;
    return RodaFilas(compilacao_.filas);
}

int FormulaTeste::RodaFilas(const FilasFormula &filas) {
    programa_ = DecodificaFormula(filas, "do evento 1");
    return RodaDeNovo();
}

int FormulaTeste::RodaDeNovo() {
    CarregaPrograma(estado(), programa_.get());
    return ExecutaFormula(estado());
}

int FormulaTeste::Codigo(const std::string &nome) {
    int c = BuscaSimbolo(&compilacao_, nome);
    EXPECT_GE(c, kPrimeiroDeclarado) << nome;
    return c;
}

void FormulaTeste::Competencia(int cpt) {
    ctx_.competencia = cpt;
    ctx_.anoProc = cpt / 10000;
    ctx_.mesProc = cpt / 100 % 100;
    std::string txt = ConverteDataStr(cpt);
    txt.copy(ctx_.cptProc, sizeof ctx_.cptProc - 1);
    ctx_.cptProc[sizeof ctx_.cptProc - 1] = '\0';
}

int FormulaTeste::Inteiro(const std::string &nome) {
    return RetornaVarInteiro(estado(), Codigo(nome), 1);
}
double FormulaTeste::Valor(const std::string &nome) {
    return RetornaVarValor(estado(), Codigo(nome), 1);
}
std::string FormulaTeste::Alfa(const std::string &nome) {
    char t[kBytesAlfa + 1];
    RetornaVarAlfa(estado(), Codigo(nome), 1, t);
    return t;
}
