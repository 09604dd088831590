// The binding of the system variables and vectors: a context whose fields all hold distinct
// values shows that every code reads a field and that no two codes read the same one by
// mistake; the vector bounds and the computed variables follow their rules.
#include "apoio_interpretador.h"
#include "apoio_testes.h"

#include "formula/interpretador/interpretador.h"
#include "formula/interpretador/variaveis_sistema.h"
#include "formula/simbolos.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

class Sentinela {
public:
    explicit Sentinela(FormulaTeste *f) : c_(*f->ctx()) { Preenche(); }

private:
    ContextoCalculo &c_;
    int proximo_ = 1001;
    int N() { return proximo_++; }
    double D() { return proximo_++ + 0.25; }

    void Preenche() {
        ContextoCalculo &c = c_;
        c.entidade = N();
        c.competencia = 20240301;
        c.anoProc = 2024;
        c.mesProc = 3;
        c.tipoProc = N();
        c.codProc = N();
        c.dtPagto = N();
        c.dataApur = N();
        c.dtIniPerApur = N();
        c.dtFinPerApur = N();
        c.dataRef = N();
        c.qtdEveCalc = N();
        c.qtdOcorCalc = N();
        c.modoExec = 1;
        c.eveCalc[0] = 5;
        c.ocorCalc[0] = 6;
        c.vlrRef[0] = D();
        c.vlrCalc[0] = D();
        c.vlrOcor[0] = D();
        c.movResc[0] = 'N';
        std::snprintf(c.codfpas, sizeof c.codfpas, "515");
        ParametrosFolha &p = *c.stParam;
        p.unidade = p.desc_emp_resc = p.desc_promed_resc = p.contr_carg_niv = p.descfal_ferresc =
            'S';
        p.descfal_13resc = p.irrf_ultmes_fer = p.prov_pensmor13 = 'S';
        p.pagto_1_3_ferias = N();
        p.pagto_13salad = N();
        p.i_motivos_altsal = N();
        p.dt_inicial = N();
        p.hora_ini_per_noturno = 22 << 8;
        p.hora_fin_per_noturno = 5 << 8;
        p.interjornada = 11 << 8;
        c.stOpcoes->multVinculos = c.stOpcoes->irrfRegimeCaixa = 1;
        DadosDiaPonto &dp = *c.stDiaPonto;
        dp.i_turmas = N();
        dp.i_periodos_trab = N();
        dp.i_horarios_ponto = N();
        dp.tipo = 'N';
        dp.classificacao = 'C';
        dp.horas_dsr = 7 << 8;
        dp.jornada_diaria = D();
        dp.meia_jornada = D();
        DadosMesFuncionario &m = *c.stDadosMes;
        for (int *v : {&m.diastrab,
                       &m.diastrabprevistos,
                       &m.afasdirinteg,
                       &m.afasacidtrab,
                       &m.afasacidtrabemp,
                       &m.afasservmil,
                       &m.afaslicmat,
                       &m.afasauxdoenc,
                       &m.afasauxdoencemp,
                       &m.afasauxdoencaisentoinss,
                       &m.afaslicsvenc,
                       &m.afasprorroglicmat,
                       &m.afasprorroglicmatlei11770,
                       &m.afasaborto,
                       &m.afasadocaoate1,
                       &m.afasadocao1ate4,
                       &m.afasadocao4ate8,
                       &m.diasaposent,
                       &m.diasferias,
                       &m.diasferiasprevistos,
                       &m.cedidocomonus,
                       &m.cedidosemonus,
                       &m.diasatestado,
                       &m.diasfercol,
                       &m.recebidosemonus,
                       &m.depirrf,
                       &m.numfildep,
                       &m.pagtoauxmat,
                       &m.cptcomunic})
            *v = N();
        for (int &v : m.depsalfam) v = N();
        m.suspferfimcpt = m.recebepensao = 'S';
        m.compoemes = D();
        m.totalProv = D();
        m.totalDesc = D();
        DadosFuncionario &f = *c.stFun;
        for (int *v :
             {&f.i_pessoas,   &f.dt_nascimento,      &f.estado_civil,   &f.grau_instrucao,
              &f.ano_chegada, &f.i_funcionarios,     &f.tipo_admissao,  &f.dt_opcao_fgts,
              &f.dt_base,     &f.dt_admissao,        &f.i_bancos,       &f.i_agencias,
              &f.i_vinculos,  &f.dt_fim_vinculo,     &f.i_cargos,       &f.i_niveis,
              &f.i_grupos,    &f.i_horarios,         &f.i_config_organ, &f.ocorrencia_sefip,
              &f.func_princ,  &f.i_sindicatos,       &f.mes_contrib,    &f.dtreintegra,
              &f.carefeaux,   &f.i_planos_salariais, &f.tipo_vinculo,   &f.i_tipos_cargos})
            *v = N();
        f.categoria_sefip = 13;
        for (int &v : f.organ) v = N();
        for (double *v : {&f.hrsmes, &f.horas_sem, &f.salc, &f.salcptant, &f.total_pensao,
                          &f.total_pensao_fgts, &f.vlrclasniv})
            *v = D();
        std::snprintf(f.nome, sizeof f.nome, "MARIA");
        std::snprintf(f.i_clas_niveis, sizeof f.i_clas_niveis, "A");
        std::snprintf(f.i_referencias, sizeof f.i_referencias, "B");
        for (char *v : {&f.sexo,
                        &f.nacionalidade,
                        &f.tem_molestia,
                        &f.optante_fgts,
                        &f.categoria,
                        &f.sai_rais,
                        &f.tipo_func,
                        &f.prev_federal,
                        &f.prev_estadual,
                        &f.fundo_ass,
                        &f.fundo_prev,
                        &f.fundo_financ,
                        &f.forma_pagto,
                        &f.contrib_sindical,
                        &f.conta_vaga,
                        &f.fundoassprinc,
                        &f.fundoprevprinc,
                        &f.prevestprinc,
                        &f.prevfedprinc,
                        &f.fundofinancprinc,
                        &f.estagiario,
                        &f.optfgtsmesant,
                        &f.temoutrosfun,
                        &f.tipo_pens,
                        &f.mei,
                        &f.conselheiro_tutelar,
                        &f.coeficiente,
                        &f.tipo_transporte,
                        &f.existeadicferias,
                        &f.decimo_terc})
            *v = 'S';
        CopiaEntradaFerias &fe = *c.stFerias->dadfer;
        fe.ferias = 1;
        for (int *v : {&fe.dt_gozo_ini, &fe.dt_gozo_fin, &fe.dt_aquis_ini, &fe.dt_aquis_fin,
                       &fe.num_dias_abono, &fe.num_faltas, &fe.meses_fer, &fe.pagto_ferias,
                       &fe.num_dias_gozo, &fe.desc_ferias})
            *v = N();
        fe.dt_gozo_ini = 20240310;
        fe.comp_abono = 20240201;
        fe.diasGozoMes[1] = N();
        fe.adiant_13sal = fe.formapag13ferias = 'S';
        DadosFerias &sf = *c.stFerias;
        sf.mesfer = 1;
        sf.diasdirfer = N();
        sf.mesesaquis = N();
        sf.mesesconces = N();
        sf.formapag13feriasant = 'S';
        CopiaEntradaRescisao &r = *c.stResc->dadres;
        for (int *v : {&r.motivoresc, &r.dt_aviso, &r.dt_rescisao, &r.motivoapos, &r.dias_aviso_ind,
                       &r.dias_aviso_desc, &r.qtd_dsr_dir_afast, &r.meses_mov_financ})
            *v = N();
        r.vlr_saldo_fgts = D();
        for (char *v : {&r.aviso_ind, &r.fgts_mesant, &r.calc_princ, &r.trab_dia_resc,
                        &r.aviso_desc, &r.novo_emprego, &r.jornada_sem_integ,
                        &r.jornada_trab_sabado, &r.tipoRescisaoFunc, &r.compl_mensal})
            *v = 'S';
        r.causa_afastamento = "DOENCA";
        DadosRescisao &sr = *c.stResc;
        sr.feriasvenc = 1;
        for (auto *v : {&sr.aquisinivenc, &sr.aquisfinvenc, &sr.codpervenc, &sr.diasfvenc,
                        &sr.descfervenc, &sr.suspaquisvenc})
            v->assign(1, N());
        sr.pagto13feriasvenc.assign(1, 'S');
        sr.mantemvinc = 'S';
        sr.feriasprop = D();
        for (int *v : {&sr.aquisiniprop, &sr.aquisfinprop, &sr.codperprop, &sr.descferprop,
                       &sr.mesestrab, &sr.diasferhaver})
            *v = N();
        ValoresLegais &l = *c.stValLegais;
        for (double *v : {&l.vlr_sal_min, &l.vlr_dependente, &l.vlr_min_irrf, &l.vlr_piso_sal,
                          &l.vlr_min_prev_est, &l.vlr_max_prev_est, &l.vlr_sal_fam_est,
                          &l.vlr_sal_fam_apos, &l.vlr_sal_fam_esp, &l.vlr_teto_salarial,
                          &l.perc_sest_autonomo, &l.perc_senat_autonomo})
            *v = D();
        auto ev = std::make_unique<DadosEvento>();
        ev->nome = "SALARIO";
        ev->tipo_pd = ev->compoe_liq = 'P';
        ev->taxaEve = D();
        for (int *v :
             {&ev->classif_evento, &ev->medvant, &ev->classif_provisao, &ev->grupo_provisao,
              &ev->prov, &ev->ajupos, &ev->ajuneg, &ev->estorno, &ev->distpos, &ev->distneg,
              &ev->baixa, &ev->abono, &ev->ferprop, &ev->fervenc, &ev->fercol, &ev->pmort13})
            *v = N();
        c.stEve[1] = std::move(ev);
        auto oc = std::make_unique<DadosOcorrencia>();
        oc->nome = "FALTA";
        oc->classificacao = 'F';
        oc->nivel = 'S';
        oc->i_motivos_faltas = N();
        oc->i_eventos = N();
        c.stOcor[1] = std::move(oc);
        c.stAltSal = std::make_unique<DadosAltSalarial>();
        c.stAltSal->valorCalc = D();
        c.stAltSal->i_motivos_altsal = N();
        c.stAltSal->dt_alteracao = N();
    }
};

std::string Alfa(ContextoCalculo *c, int codigo, int i) {
    char t[kBytesAlfa + 1];
    LeSistemaAlfa(c, codigo, i, t);
    return t;
}

TEST(VariaveisSistema, EveryVariableAndVectorReadsAFieldOfTheContext) {
    FormulaTeste f;
    Sentinela s(&f);
    int vinculados = 0;
    for (int c = 0; c < kQtdSimbolosSistema; ++c) {
        int tipo = SimboloSistema(c).tipo;
        if (EhFuncao(tipo)) continue;
        ++vinculados;
        int v = (tipo - 1) % 3 + 1;
        const char *nome = SimboloSistema(c).nome;
        if (v == 1)
            EXPECT_NE(0, RetornaVarInteiro(f.estado(), c, 1)) << nome;
        else if (v == 2)
            EXPECT_NE(0.0, RetornaVarValor(f.estado(), c, 1)) << nome;
        else
            EXPECT_NE("", Alfa(f.ctx(), c, 1)) << nome;
    }
    EXPECT_EQ(253, vinculados);
}

TEST(VariaveisSistema, NoTwoCodesReadTheSameNumberByMistake) {
    FormulaTeste f;
    Sentinela s(&f);
    // Codes that read the same field, or fixed values, by their rules.
    const std::set<int> compartilhados = {13,  22,  23,  24,  25,  227, 243, 246,
                                          254, 361, 362, 387, 404, 38,  191};
    std::map<double, int> lidos;
    for (int c = 0; c < kQtdSimbolosSistema; ++c) {
        int tipo = SimboloSistema(c).tipo;
        if (EhFuncao(tipo) || compartilhados.count(c)) continue;
        int v = (tipo - 1) % 3 + 1;
        if (v == 3) continue;
        double x = v == 1 ? RetornaVarInteiro(f.estado(), c, 1) : RetornaVarValor(f.estado(), c, 1);
        auto r = lidos.emplace(x, c);
        EXPECT_TRUE(r.second) << SimboloSistema(c).nome << " reads what "
                              << SimboloSistema(r.first->second).nome << " reads";
    }
}

TEST(VariaveisSistema, ComputedVariablesFollowTheirRules) {
    FormulaTeste f;
    Sentinela s(&f);
    ContextoCalculo *c = f.ctx();
    EXPECT_EQ(202403, LeSistemaInteiro(c, 22, 1));    // CPTPROC
    EXPECT_EQ(20240301, LeSistemaInteiro(c, 25, 1));  // DTPROC in an event run
    EXPECT_EQ(2, LeSistemaInteiro(c, 246, 1));        // MESFER
    EXPECT_EQ(202402, LeSistemaInteiro(c, 243, 1));   // CPTABONO
    // CPTINIFER: the abono competence lies before the enjoyment's month.
    EXPECT_EQ(202402, LeSistemaInteiro(c, 254, 1));
    c->stFerias->dadfer->comp_abono = 20240401;
    EXPECT_EQ(202403, LeSistemaInteiro(c, 254, 1));
    c->stFerias->dadfer->dt_gozo_ini = 19000101;
    EXPECT_EQ(202404, LeSistemaInteiro(c, 254, 1));
    c->stFerias->dadfer->ferias = 0;
    EXPECT_EQ(0, LeSistemaInteiro(c, 254, 1));
    EXPECT_EQ(0, LeSistemaInteiro(c, 251, 1));  // DIASGOZOMES without vacation
    EXPECT_EQ("S", Alfa(c, 38, 1));             // RECALCULO
    EXPECT_EQ("S", Alfa(c, 407, 1));            // AUTONOMO: category 13
    EXPECT_EQ("N", Alfa(c, 406, 1));
    c->stFun->categoria_sefip = 19;
    EXPECT_EQ("S", Alfa(c, 406, 1));  // ESTATUTARIO above 18
    EXPECT_EQ("S", Alfa(c, 294, 1));  // EVEMENSALRESCADIC
    c->movResc[0] = 'S';
    EXPECT_EQ("N", Alfa(c, 294, 1));
    EXPECT_EQ("22:00:00", Alfa(c, 222, 1));             // INIPERNOTURNO
    EXPECT_DOUBLE_EQ(11.0, LeSistemaValor(c, 224, 1));  // INTERJORNADA
    EXPECT_EQ("515", Alfa(c, 40, 1));
    EXPECT_EQ("MARIA", Alfa(c, 298, 1));
    EXPECT_EQ(static_cast<int>('F'), LeSistemaInteiro(c, 387, 1));  // CLASSIFOCOR
    c->stFun->conselheiro_tutelar = 'N';
    EXPECT_EQ(0, LeSistemaInteiro(c, 361, 1));
    EXPECT_EQ(0, LeSistemaInteiro(c, 362, 1));
    c->tipoFormula = TIPO_FORMULA_ALTSAL;
    EXPECT_EQ(c->stAltSal->dt_alteracao, LeSistemaInteiro(c, 25, 1));
    c->stAltSal.reset();
    EXPECT_EQ(0, LeSistemaInteiro(c, 25, 1));
    EXPECT_EQ(0.0, LeSistemaValor(c, 185, 1));
    EXPECT_EQ(0, LeSistemaInteiro(c, 187, 1));
}

struct CasoVetor {
    const char *vetor;
    int codigo, indice, esperado;
};

class Vetores : public ::testing::TestWithParam<CasoVetor> {};

TEST_P(Vetores, GiveZeroOutsideTheirBounds) {
    FormulaTeste f;
    Sentinela s(&f);
    const CasoVetor &v = GetParam();
    EXPECT_EQ(v.esperado, LeSistemaInteiro(f.ctx(), v.codigo, v.indice))
        << v.vetor << "[" << v.indice << "]";
}

INSTANTIATE_TEST_SUITE_P(
    VariaveisSistema, Vetores,
    ::testing::Values(CasoVetor{"DIASMES", 13, 2, 29}, CasoVetor{"DIASMES", 13, 13, 0},
                      CasoVetor{"DIASMES", 13, 0, 0}, CasoVetor{"DIASMES", 13, 4, 30},
                      CasoVetor{"CODEVENTO", 191, 0, 0}, CasoVetor{"CODEVENTO", 191, 1, 5},
                      CasoVetor{"CODEVENTO", 191, 64, 0}, CasoVetor{"ORGANOGRAMA", 333, 17, 0},
                      CasoVetor{"ORGANOGRAMA", 333, 0, 0}, CasoVetor{"DEPSALFAM", 204, 5, 0},
                      CasoVetor{"AQUISINIVENC", 266, 2, 0}, CasoVetor{"AQUISINIVENC", 266, 0, 0},
                      CasoVetor{"CLASSIFEVE", 371, 2, 0}, CasoVetor{"CLASSIFEVE", 371, 64, 0},
                      CasoVetor{"CLASSIFEVE", 371, -1, 0}, CasoVetor{"EVENTOOCOR", 390, 2, 0}),
    [](const ::testing::TestParamInfo<CasoVetor> &i) {
        return NomeDoCaso(i.index,
                          std::string(i.param.vetor) + " " + std::to_string(i.param.indice));
    });

TEST(VariaveisSistema, DiasMesFollowsTheYearOfTheRun) {
    FormulaTeste f;
    f.ctx()->anoProc = 2023;
    EXPECT_EQ(28, LeSistemaInteiro(f.ctx(), 13, 2));
    f.ctx()->anoProc = 2100;  // divisible by 4
    EXPECT_EQ(29, LeSistemaInteiro(f.ctx(), 13, 2));
}

TEST(VariaveisSistema, AbsentEventsAndOccurrencesReadEmpty) {
    FormulaTeste f;
    EXPECT_EQ("", Alfa(f.ctx(), 367, 3));  // NOMEVENTO
    EXPECT_EQ("", Alfa(f.ctx(), 391, 3));  // NOMEOCOR
    EXPECT_EQ(0.0, LeSistemaValor(f.ctx(), 369, 3));
    // A position outside the run's arrays reads nothing and writes nothing.
    f.ctx()->posAtual = 1000;
    EXPECT_EQ(0.0, LeSistemaValor(f.ctx(), 19, 1));
    GravaSistemaValor(f.ctx(), 19, 5.0);
    EXPECT_EQ(0, LeSistemaInteiro(f.ctx(), 28, 1));
}

}  // namespace
