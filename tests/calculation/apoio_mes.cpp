// Fixtures of the month-data tests.
#include "apoio_mes.h"

#include "calculation/preparacao/preparacao.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "common/estado_processo.h"
#include "db/comandos.h"

#include <gtest/gtest.h>
#include <string>

void InsereBaseMes(BancoTeste *banco) {
    InsereParametros(banco);
    InsereEvento(banco, 1);
    banco->Executa(
        "INSERT INTO TABELAS SELECT I_TABELAS + 1, '2000-01-01', '2023-12-31', VLR_SAL_MIN, "
        "VLR_DEPENDENTE,"
        " VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, VLR_MAX_PREV_EST, VLR_SAL_FAM_EST,"
        " VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL, PERC_SEST_AUTONOMO,"
        " PERC_SENAT_AUTONOMO FROM TABELAS WHERE DT_VIGENCIA_INI = '2024-01-01';"
        "INSERT INTO TABELAS SELECT I_TABELAS + 2, '2025-01-01', '2030-12-31', VLR_SAL_MIN, "
        "VLR_DEPENDENTE,"
        " VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, VLR_MAX_PREV_EST, VLR_SAL_FAM_EST,"
        " VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL, PERC_SEST_AUTONOMO,"
        " PERC_SENAT_AUTONOMO FROM TABELAS WHERE DT_VIGENCIA_INI = '2024-01-01'");
}

ContextoCalculo *PreparaRun(ContextoTeste &c, const RunMes &run) {
    ContextoCalculo *ctx = nullptr;
    int mes = run.competencia / 100 % 100, ano = run.competencia / 10000;
    int pagto = mes == 12 ? (ano + 1) * 10000 + 105 : run.competencia + 104;  // next month's 5th
    OpcoesContexto o;
    o.entidade = 1;
    o.competencia = run.competencia;
    o.tipoProc = run.tipoProc;
    o.codProc = 1;
    o.loteProc = 1;
    o.dtPagto = pagto;
    o.modoExec = run.modoExec;
    if (run.ferias) {
        ctx = CriaCalculoFerias(c.get(), o, run.mesFerias, run.ferias, nullptr, nullptr);
    } else if (run.rescisao) {
        ctx = CriaCalculoResc(c.get(), o, run.rescisao, nullptr, nullptr);
    } else {
        o.diasGozoMes = run.diasGozoMes;
        ctx = CriaCalculoFolha(c.get(), o, nullptr);
    }
    if (!ctx) return nullptr;
    ctx->modoProvisao = run.modoProvisao;
    return CarregaDadosCalculo(ctx) ? ctx : nullptr;
}

int LeFuncionario(ContextoCalculo *ctx, int codigo) {
    std::string filtro = "f.i_funcionarios = " + std::to_string(codigo);
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, MontaSqlFuncionarios(ctx, filtro.c_str()));
    return LeProximoFuncionario(ctx, &cur) == 1;
}

EntradaRescisao Rescisao(int dtRescisao, char trabDiaResc, int motivoApos) {
    static char vazio[] = "", zero[] = "0";
    EntradaRescisao r{};
    r.rescisao = 1;
    r.motivoresc = 1;
    r.motivoapos = motivoApos;
    r.dt_aviso = 19000101;
    r.dt_rescisao = r.dtRescisaoOrig = dtRescisao;
    for (char *f : {&r.aviso_ind, &r.fgts_mesant, &r.compl_mensal, &r.verba_resc, &r.deb_adm_pub,
                    &r.proc_adm, &r.mensal, &r.repor_vaga, &r.aviso_desc, &r.novo_emprego,
                    &r.jornada_sem_integ, &r.jornada_trab_sabado})
        *f = 'N';
    r.calc_princ = 'S';
    r.trab_dia_resc = trabDiaResc;
    r.incapaz_trab = r.tipoRescisaoFunc = '0';
    r.causa_afastamento = vazio;
    r.nexo_causal = r.observacao = zero;
    r.cumprimento = -1;
    return r;
}

EntradaFerias Ferias(int ini, int fin, int cpt, int aquisIni, int aquisFin) {
    EntradaFerias f{};
    f.ferias = 1;
    f.periodo = 1;
    f.dt_aquis_ini = aquisIni;
    f.dt_aquis_fin = aquisFin;
    f.dt_gozo_ini = ini;
    f.dt_gozo_fin = fin;
    f.desc_faltas = f.adiant_13sal = f.pag_nao_goza = 'N';
    f.irrf_ultmes_fer = 'N';
    f.pagto_ferias = 1;
    f.meses_fer = 1;
    f.comp_fer[0] = cpt;
    f.procFer[0] = 1;
    f.formapag13ferias = 'P';
    return f;
}
