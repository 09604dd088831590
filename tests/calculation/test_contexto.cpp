// The calculation context: sizing from the largest code, what each constructor sets, the
// copies of the host's records, the stop when the largest code cannot be found, and the
// release of everything the context owns.
#include "apoio_calculo.h"
#include "common/datas.h"
#include "common/estado_processo.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

// Each test starts from one event, code 500, and one occurrence, code 40, which is where the sizes
// 501 and 41 expected below come from. A test first changes the rows it needs, then calls Conecta,
// then builds a context in c and reads its fields directly. ReiniciaEstadoProcesso runs on both
// sides of a test because the calculation keeps process-wide state, such as gMsgUltErro and
// gDiasMes, that would carry over to the next one.
class Contexto : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        InsereEvento(&banco, 500);
        banco.Executa("INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO) VALUES (40)");
    }
    // Fixture rows are written before the library's session opens.
    void Conecta() { ASSERT_TRUE(banco.Conecta()); }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    // The order matters at the end of a test: members are destroyed in reverse, after TearDown, so
    // the context goes first, then the message box capture, and the database last.
    BancoTeste banco;
    CapturaCaixas caixas;
    ContextoTeste c;
};

TEST_F(Contexto, ArraysHoldEveryCodeUpToTheLargest) {
    Conecta();
    ASSERT_EQ(c.get(), CriaFolha(c));
    EXPECT_EQ(501, c->tamEve);
    // These arrays are indexed directly by code, so the largest code, 500, needs 500 + 1 entries.
    // The occurrence arrays take the same size here although the largest occurrence is 40, because
    // a payroll context is sized by its events.
    for (size_t n : {c->eveCalc.size(), c->ordemCalc.size(), c->eveFormula.size(),
                     c->posOcor.size(), c->vlrCalc.size(), c->vlrVarN.size(), c->movResc.size(),
                     c->stEve.size(), c->stEveProv.size(), c->stOcor.size()})
        EXPECT_EQ(501u, n);
    EXPECT_TRUE(ExisteCodigo(c.get(), 500));
    // Entry 0 exists in the arrays but is not a valid code, and 501 is the first index past the
    // end. ExisteCodigo has to refuse both before a caller indexes with them.
    EXPECT_FALSE(ExisteCodigo(c.get(), 0));
    EXPECT_FALSE(ExisteCodigo(c.get(), 501));
    EXPECT_EQ('N', c->movResc[500]);
    EXPECT_EQ(0.0, c->vlrVarS[500]);
    EXPECT_EQ(kCapacidadePorUltimo, static_cast<int>(c->porUltimo.size()));
    EXPECT_EQ(0.0, c->basesCalc[100][300]);
    EXPECT_EQ(0.0, c->acumMedVant[7][300][29]);
    EXPECT_STREQ("000", c->codfpas);
    EXPECT_EQ(MODO_PROV_NORMAL, c->modoProvisao);
    // The vacation and termination holders exist even in a plain payroll run, with zeroed records,
    // so they can be read without a null check. The salary change, dependants and previous payment
    // pointers below stay null instead and do need one.
    EXPECT_EQ(0, c->stFerias->dadfer->ferias);
    EXPECT_EQ(0, c->stResc->dadres->rescisao);
    EXPECT_TRUE(c->stResc->verbas.empty());
    EXPECT_EQ(nullptr, c->stAltSal);
    EXPECT_EQ(nullptr, c->stDep);
    EXPECT_EQ(nullptr, c->stPagtoAnt);
    // The month table is a global rather than a field of the context, and its index is the month
    // number counted from 1.
    EXPECT_EQ(29, gDiasMes[2]);  // February of 2024
}

TEST_F(Contexto, PayrollRunBlock) {
    Conecta();
    PagtoAnterior pagto{};
    OpcoesContexto o;
    o.debug = 1;
    o.filtroFunc = "f.i_funcionarios > 3";
    o.filtroVar = "v.i_eventos = 9";
    o.entidade = 1;
    o.competencia = 20240301;
    o.tipoProc = TIPO_PROC_COMPLEMENTAR;
    o.codProc = 2;
    o.loteProc = 3;
    // The payment falls in April while the competence is March, so the expectations can tell the
    // two dates apart: cptProc, anoProc and mesProc follow the competence, dataRef and dataRefStr
    // follow the payment.
    o.dtPagto = 20240405;
    o.diasGozoMes = 7;
    ASSERT_TRUE(CriaCalculoFolha(c.get(), o, &pagto));
    // The address is compared, not the content: the context points at the caller's record, which
    // therefore has to outlive its use.
    EXPECT_EQ(&pagto, c->stPagtoAnt);
    EXPECT_EQ('S', c->stParam->mostraMsg);
    EXPECT_EQ("f.i_funcionarios > 3", c->filtroFunc);
    EXPECT_EQ("v.i_eventos = 9", c->filtroVar);
    EXPECT_STREQ("2024-03-01", c->cptProc);
    EXPECT_STREQ("2024-04-05", c->dataRefStr);
    EXPECT_EQ(20240405, c->dataRef);
    EXPECT_EQ(2024, c->anoProc);
    EXPECT_EQ(3, c->mesProc);
    // Written as a number on purpose to pin the value: TIPO_PROC_COMPLEMENTAR must reach the
    // context as 42.
    EXPECT_EQ(42, c->tipoProc);
    EXPECT_EQ(2, c->codProc);
    EXPECT_EQ(3, c->loteProc);
    EXPECT_EQ(7, c->stDadosMes->diasferiasprevistos);
}

TEST_F(Contexto, VacationContextTakesItsMonthAndCopiesTheRecord) {
    Conecta();
    EntradaFerias f{};
    f.ferias = 9;
    // Two months are declared but three slots are filled. That separates what is read from the
    // host's record, where slot 2 gives competence 20240401 and processing 3, from what the copy
    // keeps, which is slots 0 and 1.
    f.meses_fer = 2;
    f.adiant_13sal = 'S';
    f.comp_fer[0] = 20240201, f.comp_fer[1] = 20240301, f.comp_fer[2] = 20240401;
    f.procFer[0] = 1, f.procFer[1] = 2, f.procFer[2] = 3;
    f.diasGozoMes[0] = 10, f.diasGozoMes[1] = 20, f.diasGozoMes[2] = 5;
    f.loteFer[0] = 4;
    char filtro[] = "f.i_funcionarios = 8";
    f.filtroFerias = filtro;
    f.codfunc = 8;
    std::vector<ValorEventoVirtual> eventos;
    std::vector<ValorBaseVirtual> bases;
    // Month index 2 of a two-month record still takes that month's competence and processing.
    OpcoesContexto o;
    o.entidade = 1;
    o.dtPagto = 20240228;
    ASSERT_TRUE(CriaCalculoFerias(c.get(), o, 2, &f, &eventos, &bases));
    EXPECT_EQ(20240401, c->competencia);
    EXPECT_EQ(3, c->codProc);
    // The options leave the processing type, its code and the competence unset; the constructor
    // supplies them from the vacation and its month.
    EXPECT_EQ(TIPO_PROC_FERIAS, c->tipoProc);
    EXPECT_EQ(0, c->loteProc);
    EXPECT_EQ(2, c->stFerias->mesfer);
    const CopiaEntradaFerias &d = *c->stFerias->dadfer;
    EXPECT_EQ(9, d.ferias);
    EXPECT_EQ('S', d.adiant_13sal);
    EXPECT_EQ(20240301, d.comp_fer[1]);
    EXPECT_EQ(0, d.comp_fer[2]);  // beyond meses_fer: zero
    EXPECT_EQ(20, d.diasGozoMes[1]);
    EXPECT_EQ(0, d.diasGozoMes[2]);
    EXPECT_EQ(0, d.loteFer[0]);  // never copied
    EXPECT_EQ("f.i_funcionarios = 8", d.filtroFerias);
    EXPECT_EQ(8, d.codfunc);
    // Both lists are held by address, so entries added through the context would land in the
    // caller's vectors.
    EXPECT_EQ(&eventos, c->stEveVirtual);
    EXPECT_EQ(&bases, c->stBaseVirtual);

    // A month the record's arrays do not have is refused, as is no record.
    ContextoTeste outro, nenhum;
    o.dtPagto = 0;
    // Months count from 0, so a record with slots 0 to 5 has no month 6. Each refusal uses a
    // context of its own, so neither attempt starts from what the other left.
    EXPECT_EQ(nullptr, CriaCalculoFerias(outro.get(), o, 6, &f, nullptr, nullptr));
    EXPECT_EQ(nullptr, CriaCalculoFerias(nenhum.get(), o, 0, nullptr, nullptr, nullptr));
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "férias"));
}

TEST_F(Contexto, TerminationContextCopiesTheRecordAndItsItems) {
    Conecta();
    EntradaRescisao r{};
    r.rescisao = 5;
    r.motivoresc = 2;
    r.dt_aviso = 19000101;
    char causa[] = "causa";
    r.causa_afastamento = causa;
    // The array travels without a length: an item whose evento is 0 ends it. The zeroed third
    // element is that end, and it is copied too, which gives 3 entries for 2 real items.
    VerbaRescisao itens[3] = {};
    itens[0].evento = 10, itens[0].vlr_inf = 100.0;
    itens[1].evento = 20, itens[1].vlr_calc = 7.5, itens[1].complemento = 3;
    PagtoAnterior pagto{};
    const OpcoesContexto o = OpcoesMarco2024(TIPO_PROC_MENSAL, 1, 20240320);
    ASSERT_TRUE(CriaCalculoResc(c.get(), o, &r, itens, &pagto));
    EXPECT_EQ(&pagto, c->stPagtoAnt);
    EXPECT_EQ(5, c->stResc->dadres->rescisao);
    EXPECT_EQ(0, c->stResc->dadres->dt_aviso);  // 19000101 means no notice
    EXPECT_EQ("causa", c->stResc->dadres->causa_afastamento);
    // The text was left unset in the host's record and reads as empty in the copy.
    EXPECT_EQ("", c->stResc->dadres->observacao);
    ASSERT_EQ(3u, c->stResc->verbas.size());
    // Packed fields are read by value (a reference to one would be misaligned).
    EXPECT_EQ(20, static_cast<int>(c->stResc->verbas[1].evento));
    EXPECT_EQ(3, static_cast<int>(c->stResc->verbas[1].complemento));
    EXPECT_EQ(0, static_cast<int>(c->stResc->verbas[2].evento));

    ContextoTeste semItens;
    ASSERT_TRUE(CriaCalculoResc(semItens.get(), o, &r, nullptr, nullptr));
    ASSERT_EQ(1u, semItens->stResc->verbas.size());  // only the ending item
    EXPECT_EQ(0, static_cast<int>(semItens->stResc->verbas[0].evento));
}

TEST_F(Contexto, SalaryChangeAndOccurrenceContexts) {
    Conecta();
    // Both dates of the context come from the single argument 20240315: the competence is taken
    // back to the first of the month, the payment date is kept as given.
    ASSERT_TRUE(CriaCalculoAltSal(c.get(), "", 1, 20240315, 4, 6, 8, 1234.5));
    EXPECT_EQ(20240301, c->competencia);  // the first day of the change's month
    EXPECT_EQ(20240315, c->dtPagto);      // the change date itself
    EXPECT_EQ(TIPO_FORMULA_ALTSAL, c->tipoFormula);
    EXPECT_EQ(-1, c->simulado);
    EXPECT_EQ(11, c->tipoProc);
    ASSERT_NE(nullptr, c->stAltSal);
    EXPECT_EQ(20240315, c->stAltSal->dt_alteracao);
    EXPECT_EQ(4, c->stAltSal->i_formas_alt);
    EXPECT_EQ(6, c->stAltSal->i_motivos_altsal);
    EXPECT_EQ(8, c->stAltSal->i_atos);
    EXPECT_EQ(1234.5, c->stAltSal->valorCalc);

    ContextoTeste o;
    // The employee code 123 is turned into the selection text. Unlike the salary change, the
    // competence stays as passed, 20240310, and is not moved to the first of the month.
    ASSERT_TRUE(CriaCalculoOcorr(o.get(), 1, 123, 20240310, 20240409));
    EXPECT_EQ("f.i_funcionarios = 123", o->filtroFunc);
    EXPECT_EQ(20240310, o->competencia);
    EXPECT_EQ(20240409, o->dtPagto);
    EXPECT_EQ(41, o->tamEve);  // sized by the occurrences
    EXPECT_EQ(TIPO_PROC_NENHUM, o->tipoProc);

    ContextoTeste p;
    OpcoesContexto op;
    op.entidade = 1;
    op.competencia = 20240301;
    op.tipoProc = TIPO_PROC_PROVISAO;
    op.codProc = 1;
    op.loteProc = 1;
    op.dtPagto = 20240331;
    ASSERT_TRUE(CriaCalculoProvisao(p.get(), op));
    EXPECT_EQ(TIPO_FORMULA_EVENTO, p->tipoFormula);
    EXPECT_EQ(501, p->tamEve);
}

TEST_F(Contexto, EmptyTableGivesOneEntry) {
    // With no rows the largest code counts as 0, so the size is 0 + 1: just the entry that no
    // valid code uses.
    banco.Executa("DELETE FROM EVENTOS");
    Conecta();
    ASSERT_TRUE(CriaFolha(c));
    EXPECT_EQ(1, c->tamEve);
}

TEST_F(Contexto, NoContextWithoutItsLargestCode) {
    // A missing table makes the lookup itself fail, which is a different case from an empty one:
    // no context is returned, the arrays stay unallocated, and the reason goes both to gMsgUltErro
    // and to a message box.
    banco.Executa("ALTER TABLE OCORRENCIAS_PONTO RENAME TO OUTRA");
    Conecta();
    EXPECT_EQ(nullptr, CriaCalculoOcorr(c.get(), 1, 1, 20240301, 20240331));
    EXPECT_STREQ("ERRO: Não foi encontrado o maior código de ocorrência!", gMsgUltErro);
    EXPECT_EQ(0, c->tamEve);
    EXPECT_TRUE(c->stEve.empty());
    ASSERT_FALSE(caixas.caixas.empty());
    EXPECT_EQ("Advertência", caixas.caixas.back().titulo);
}

TEST_F(Contexto, NoContextForACodeTheArraysCannotHold) {
    // 2147483647 is the largest 32-bit int, so the size, code + 1, would overflow. The context is
    // refused and the message names the code.
    banco.Executa(
        "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, COMPOE_HMES, "
        "CLASSIF_EVENTO, CLASSIF_PROVISAO, DESATIVADO) VALUES (2147483647, 'X', 'P', 0, "
        "'S', 'N', 1, 0, 'N')");
    Conecta();
    EXPECT_EQ(nullptr, CriaFolha(c));
    EXPECT_NE(nullptr, std::strstr(gMsgUltErro, "2147483647")) << gMsgUltErro;
}

TEST_F(Contexto, DestroyReleasesWhatTheContextOwnsButNotTheHostsRecords) {
    Conecta();
    PagtoAnterior pagto{};
    std::vector<ValorEventoVirtual> eventos(3);
    EntradaFerias f{};
    f.meses_fer = 1;
    OpcoesContexto o;
    o.entidade = 1;
    ASSERT_TRUE(CriaCalculoFerias(c.get(), o, 0, &f, &eventos, nullptr));
    // These records live on the test's stack or in its vectors. If DestroiCalculo tried to free
    // them, it would release memory the context never allocated.
    c->stPagtoAnt = &pagto;
    // One sample of each kind of ownership follows: a pointer inside a vector with a list nested
    // in it, a pointer in a fixed array, lists within lists, and an allocated array.
    c->stEve[500] = std::make_unique<DadosEvento>();
    c->stEve[500]->composicao.resize(2);
    c->stPeriodos[3] = std::make_unique<PeriodoAquisitivo>();
    c->stMedVant.resize(2);
    c->stMedVant[1].bases.resize(4);
    c->stHistSal.resize(1);
    c->stDep = std::make_unique<DadosDependente[]>(2);
    // The context structure itself stays valid after the call, so its emptied fields can still be
    // read.
    DestroiCalculo(c.get());
    EXPECT_TRUE(c->stEve.empty());
    EXPECT_EQ(nullptr, c->stPeriodos[3]);
    EXPECT_EQ(nullptr, c->stParam);
    EXPECT_EQ(nullptr, c->basesCalc);
    EXPECT_TRUE(c->stMedVant.empty());
    EXPECT_TRUE(c->stHistSal.empty());
    EXPECT_EQ(3u, eventos.size());  // the vacation driver's list is left alone
}

TEST_F(Contexto, ReleaseOfTheEmployeesLists) {
    Conecta();
    ASSERT_TRUE(CriaFolha(c));
    c->stComposicaoBase.resize(3);
    c->stBaseResc.resize(1);
    c->stMedVant.resize(1);
    c->stMedVantProv.resize(1);
    c->stEmprestimo.resize(1);
    c->stMovPerFer.resize(1);
    c->stAutorizacao.resize(1);
    c->stPlanoSaude.resize(1);
    c->stComposicaoIrrf.resize(1);
    c->stHistSal.resize(2);
    // The count has to return to 0 together with the lists, or the next employee would appear to
    // have four periods.
    c->qtdPeriodos = 4;
    // This is the release between employees, narrower than DestroiCalculo: it empties the
    // per-employee lists but leaves the salary history, which DestroiCalculo does release.
    LiberaListasFunc(c.get());
    EXPECT_TRUE(c->stComposicaoBase.empty() && c->stBaseResc.empty() && c->stMedVant.empty() &&
                c->stMedVantProv.empty() && c->stEmprestimo.empty() && c->stMovPerFer.empty() &&
                c->stAutorizacao.empty() && c->stPlanoSaude.empty() && c->stComposicaoIrrf.empty());
    EXPECT_EQ(0, c->qtdPeriodos);
    EXPECT_EQ(2u, c->stHistSal.size());  // kept for the whole run
}

}  // namespace
