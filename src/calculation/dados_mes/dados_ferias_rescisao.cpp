// The vacation and termination holders of the current employee's month: completed from the
// database when the run carries a vacation or a termination, reset to their empty values
// when it does not.
#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "calculation/dias_mes/dias_mes.h"
#include "db/comandos.h"

namespace {

// One figure of the employee's vacation configuration at the end of the competence month.
int FiguraFerias(const char *sql, ContextoCalculo *ctx, const char *cptfin, int padrao) {
    int valor = 0;
    if (!SqlSeleciona(sql, {ctx->entidade, ctx->stFun->i_funcionarios, cptfin}, {&valor}))
        return padrao;
    return valor;
}

// 0 when this context writes the FERIAS record: the first processed month of the vacation
// (the last month when the income tax goes with the last month, else the first).
int FeriasGravada(const ContextoCalculo *ctx) {
    if (ctx->modoExec == MODO_EXEC_RECALC || ctx->modoExec == MODO_EXEC_FOLHA_VIRTUAL) return 1;
    const DadosFerias *h = ctx->stFerias.get();
    const CopiaEntradaFerias *c = h->dadfer.get();
    if (c->meses_fer == h->mesfer + 1 && c->irrf_ultmes_fer == FLAG_NAO) return 0;
    if (h->mesfer == 0 && c->irrf_ultmes_fer == FLAG_SIM) return 0;
    return 1;
}

void ReiniciaFerias(DadosFerias *h) {
    h->mesfer = h->diasSusp = h->diasdirfer = h->mesesaquis = h->feriasGravada = 0;
    h->mesesconces = 0;
    h->formapag13feriasant = FLAG_NAO;
    CopiaEntradaFerias *c = h->dadfer.get();
    *c = CopiaEntradaFerias{};
    c->desc_faltas = c->adiant_13sal = c->pag_nao_goza = c->irrf_ultmes_fer = FLAG_NAO;
    c->pagto_ferias = 1;
    c->formapag13ferias = 'P';
}

void ReiniciaRescisao(DadosRescisao *h) {
    CopiaEntradaRescisao *c = h->dadres.get();
    *c = CopiaEntradaRescisao{};
    c->cumprimento = -1;
    for (char *flag : {&c->aviso_ind, &c->aviso_desc, &c->novo_emprego, &c->jornada_sem_integ,
                       &c->jornada_trab_sabado, &c->fgts_mesant, &c->compl_mensal, &c->verba_resc,
                       &c->deb_adm_pub, &c->proc_adm, &c->mensal, &c->repor_vaga})
        *flag = FLAG_NAO;
    c->calc_princ = c->trab_dia_resc = FLAG_SIM;
    c->incapaz_trab = c->tipoRescisaoFunc = '0';
    c->nexo_causal = "0";
    c->observacao = "0";
    h->mantemvinc = FLAG_NAO;
    h->feriasvenc = h->aquisiniprop = h->codperprop = h->descferprop = h->mesestrab = 0;
    h->diasferhaver = 0;
    h->feriasprop = 0.0;
}

}  // namespace

void CompletaDadosFerias(ContextoCalculo *ctx) {
    DadosFerias *h = ctx->stFerias.get();
    CopiaEntradaFerias *c = h->dadfer.get();
    if (c->ferias == 0) {
        ReiniciaFerias(h);
        c->fimAntesGozo = FLAG_NAO;
        return;
    }
    int codFunc = ctx->stFun->i_funcionarios;
    if (!SqlSeleciona("SELECT CAST(IFNULL(SUM(julianday(DT_FINAL) - julianday(DT_INICIAL) + 1),"
                      " 0) AS INTEGER) FROM SUSP_PERIODOS WHERE I_ENTIDADES = :b_entidade"
                      " AND I_FUNCIONARIOS = :b_codfunc AND I_PERIODOS = :b_periodo",
                      {ctx->entidade, codFunc, c->periodo}, {&h->diasSusp}))
        h->diasSusp = 0;
    char cptfin[24];
    TextoFimCompetencia(ctx, cptfin);
    h->diasdirfer = FiguraFerias("SELECT DBF_GETDIREITOFERIAS(:b_entidade, :b_codfunc, :b_cptfin)",
                                 ctx, cptfin, kDiasDireitoFeriasPadrao);
    h->mesesaquis = FiguraFerias("SELECT DBF_GETMESESAQUIS(:b_entidade, :b_codfunc, :b_cptfin)",
                                 ctx, cptfin, kMesesFeriasPadrao);
    h->mesesconces =
        FiguraFerias("SELECT DBF_GETMESESCONCESSAO(:b_entidade, :b_codfunc, :b_cptfin)", ctx,
                     cptfin, kMesesFeriasPadrao);
    char forma = FLAG_NAO;
    if (!SqlSeleciona("SELECT PAGTO1_3FERIAS FROM FERIAS WHERE I_ENTIDADES = :b_entidade"
                      " AND I_FUNCIONARIOS = :b_codfunc AND I_PERIODOS = :b_periodo"
                      " AND I_FERIAS = (SELECT MAX(I_FERIAS) FROM FERIAS"
                      " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
                      " AND I_PERIODOS = :b_periodo AND I_FERIAS <> :b_codferias)",
                      {ctx->entidade, codFunc, c->periodo, c->ferias}, {Saida::Caractere(&forma)}))
        forma = FLAG_NAO;
    h->formapag13feriasant = forma;
    h->feriasGravada = FeriasGravada(ctx);
    c->fimAntesGozo = FLAG_NAO;
}

void CompletaDadosRescisao(ContextoCalculo *ctx) {
    DadosRescisao *h = ctx->stResc.get();
    CopiaEntradaRescisao *c = h->dadres.get();
    if (c->rescisao == 0) {
        ReiniciaRescisao(h);
        return;
    }
    if (c->motivoapos > 0) {
        char mantem = FLAG_NAO;
        if (!SqlSeleciona("SELECT MANTEM_VINC FROM MOTIVOS_APOS WHERE I_MOTIVOS_APOS = :b_auxsql",
                          {c->motivoapos}, {Saida::Caractere(&mantem)}))
            mantem = FLAG_NAO;
        h->mantemvinc = mantem;
    }
    CarregaFeriasRescisao(ctx);
    CalcMesesRescisao(ctx);
    CarregaBasesRescisao(ctx);
}
