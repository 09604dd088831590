// The calculation context's initialiser, its constructors by kind of run, its destructor, the
// sizing of its per-code arrays and the per-employee reset.
#include "calculation/contexto.h"

#include "calculation/selecao/selecao_antecipada.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "formula/estado_formula.h"
#include "formula/interpretador/interpretador.h"

#include <cstdio>
#include <cstring>

namespace {

// Releases a vector's memory, not only its items.
template <class T>
void Libera(std::vector<T> &v) {
    std::vector<T>().swap(v);
}

void CopiaData(char (&destino)[11], int data) {
    std::snprintf(destino, sizeof destino, "%s", ConverteDataStr(data).c_str());
}

// A fresh vector of q entries at v: the old entries and their memory are released.
template <class T>
void Dimensiona(std::vector<T> &v, int q, const T &inicial) {
    std::vector<T>(q, inicial).swap(v);
}
template <class T>
void Dimensiona(std::vector<std::unique_ptr<T>> &v, int q) {
    std::vector<std::unique_ptr<T>>(q).swap(v);
}

void AlocaRegistros(ContextoCalculo *ctx, int diasGozoMes) {
    ctx->stParam = std::make_unique<ParametrosFolha>();
    ctx->stOpcoes = std::make_unique<OpcoesCalculo>();
    ctx->stTaxasProv = std::make_unique<TaxasEncargosProv>();
    ctx->stValLegais = std::make_unique<ValoresLegais>();
    ctx->stFun = std::make_unique<DadosFuncionario>();
    ctx->stDadosMes = std::make_unique<DadosMesFuncionario>();
    ctx->stDadosMes->diasferiasprevistos = diasGozoMes;
    ctx->stDiaPonto = std::make_unique<DadosDiaPonto>();
    ctx->stFerias = std::make_unique<DadosFerias>();
    ctx->stFerias->dadfer = std::make_unique<CopiaEntradaFerias>();
    ctx->stResc = std::make_unique<DadosRescisao>();
    ctx->stResc->dadres = std::make_unique<CopiaEntradaRescisao>();
    ctx->basesCalc = std::make_unique<double[][kColunasBases]>(kLinhasBases);
    ctx->acumMedVant = std::make_unique<double[][kColunasBases][kChavesMedVant]>(kGruposMedVant);
    std::strcpy(ctx->codfpas, "000");
}

std::string TextoOuVazio(const char *texto) {
    return texto ? texto : "";
}

}  // namespace

ContextoCalculo::ContextoCalculo() = default;
ContextoCalculo::~ContextoCalculo() = default;

ContextoCalculo *InicializaCalculo(ContextoCalculo *ctx, const OpcoesContexto &o) {
    const int tipoFormula = o.tipoFormula;
    ctx->tipoFormula = tipoFormula;
    ctx->modoExec = o.modoExec;
    ctx->filtroFunc = TextoOuVazio(o.filtroFunc);
    ctx->filtroVar = TextoOuVazio(o.filtroVar);
    // A failed lookup stops the run: no context is built without its per-code entries.
    int q = tipoFormula == TIPO_FORMULA_OCORR ? BuscaMaiorOcorrencia(ctx) : BuscaMaiorEvento(ctx);
    if (q <= 0) return nullptr;
    DimensionaPorCodigo(ctx, q);
    AlocaRegistros(ctx, o.diasGozoMes);
    for (auto &p : ctx->stPeriodos) p.reset();
    ctx->stTipoAfast.clear();
    ctx->stEveComposicaoMedVant.clear();
    ctx->stBaseConfigComposicaoMedVant.clear();
    ctx->stDep.reset();
    LiberaListasFunc(ctx);
    ctx->stAltSal.reset();
    ctx->stHistSal.clear();
    ctx->stPagtoAnt = nullptr;
    ctx->stParam->mostraMsg = o.debug ? FLAG_SIM : FLAG_NAO;

    ctx->entidade = o.entidade;
    ctx->competencia = o.competencia;
    CopiaData(ctx->cptProc, o.competencia);
    ctx->dataRef = o.dtPagto;
    CopiaData(ctx->dataRefStr, o.dtPagto);
    ctx->anoProc = RetornaAno(o.competencia);
    ctx->mesProc = RetornaMes(o.competencia);
    ctx->tipoProc = o.tipoProc;
    ctx->codProc = o.codProc;
    ctx->loteProc = o.loteProc;
    ctx->dtPagto = o.dtPagto;
    ctx->commitFunc = o.commitFunc;
    ctx->simulado = o.simulado;

    ctx->qtdCursores = ctx->emProvisao = ctx->homolognet = ctx->procGravado = 0;
    ctx->totalFunc = ctx->segPausa = ctx->qtdEveCalc = ctx->qtdEveProv = ctx->emPorUltimo = 0;
    ctx->qtdPorUltimo = ctx->qtdOcorCalc = ctx->ordemAuto = ctx->qtdEveLista = 0;
    ctx->qtdEveFormula = ctx->qtdOcorFormula = ctx->baseRecalc = 0;
    ctx->modoProvisao = MODO_PROV_NORMAL;
    ctx->porUltimo.assign(kCapacidadePorUltimo, 0);
    ctx->falhaFormula = 0;
    ctx->stFormula = std::make_unique<EstadoFormula>();
    CriaInterpretador(ctx->stFormula.get(), ctx, tipoFormula);
    DiasDoMes(ctx->anoProc, kFevereiro);
    return ctx;
}

ContextoCalculo *CriaCalculoFolha(ContextoCalculo *ctx, const OpcoesContexto &opcoes,
                                  const PagtoAnterior *pagtoAnterior) {
    if (!InicializaCalculo(ctx, opcoes)) return nullptr;
    ctx->stPagtoAnt = pagtoAnterior;
    return ctx;
}

namespace {

void CopiaFerias(CopiaEntradaFerias *c, const EntradaFerias &e) {
    c->ferias = e.ferias;
    c->periodo = e.periodo;
    c->ferias_progr = e.ferias_progr;
    c->ato = e.ato;
    c->dt_aquis_ini = e.dt_aquis_ini;
    c->dt_aquis_fin = e.dt_aquis_fin;
    c->num_dias_gozo = e.num_dias_gozo;
    c->dt_gozo_ini = e.dt_gozo_ini;
    c->dt_gozo_fin = e.dt_gozo_fin;
    c->num_dias_abono = e.num_dias_abono;
    c->comp_abono = e.comp_abono;
    c->avos_ferias = e.avos_ferias;
    c->saldo_dias = e.saldo_dias;
    c->desc_faltas = e.desc_faltas;
    c->num_faltas = e.num_faltas;
    c->num_dias_desc = e.num_dias_desc;
    c->num_dias_dir = e.num_dias_dir;
    c->desc_ferias = e.desc_ferias;
    c->pagto_ferias = e.pagto_ferias;
    c->adiant_13sal = e.adiant_13sal;
    c->pag_nao_goza = e.pag_nao_goza;
    c->coletiva = e.coletiva;
    c->irrf_ultmes_fer = e.irrf_ultmes_fer;
    c->meses_fer = e.meses_fer;
    // The month arrays up to meses_fer (never past their 6 entries), the rest zero; loteFer
    // is not copied.
    int n = e.meses_fer < 0 ? 0 : e.meses_fer > kMesesFerias ? kMesesFerias : e.meses_fer;
    for (int i = 0; i < kMesesFerias; ++i) {
        c->comp_fer[i] = i < n ? e.comp_fer[i] : 0;
        c->procFer[i] = i < n ? e.procFer[i] : 0;
        c->diasGozoMes[i] = i < n ? e.diasGozoMes[i] : 0;
        c->loteFer[i] = 0;
    }
    c->formapag13ferias = e.formapag13ferias;
    c->num_dias_ferias_config = e.num_dias_ferias_config;
    c->num_faltas_apu = e.num_faltas_apu;
    c->filtroFerias = TextoOuVazio(e.filtroFerias);
    c->codfunc = e.codfunc;
}

void CopiaRescisao(CopiaEntradaRescisao *c, const EntradaRescisao &e) {
    c->rescisao = e.rescisao;
    c->motivoresc = e.motivoresc;
    c->motivoapos = e.motivoapos;
    c->ato = e.ato;
    c->dt_aviso = e.dt_aviso == kDataNula ? 0 : e.dt_aviso;
    c->dt_rescisao = e.dt_rescisao;
    c->aviso_ind = e.aviso_ind;
    c->vlr_saldo_fgts = e.vlr_saldo_fgts;
    c->fgts_mesant = e.fgts_mesant;
    c->compl_mensal = e.compl_mensal;
    c->calc_princ = e.calc_princ;
    c->verba_resc = e.verba_resc;
    c->trab_dia_resc = e.trab_dia_resc;
    c->deb_adm_pub = e.deb_adm_pub;
    c->proc_adm = e.proc_adm;
    c->mensal = e.mensal;
    c->repor_vaga = e.repor_vaga;
    c->incapaz_trab = e.incapaz_trab;
    c->aviso_desc = e.aviso_desc;
    c->novo_emprego = e.novo_emprego;
    c->jornada_sem_integ = e.jornada_sem_integ;
    c->jornada_trab_sabado = e.jornada_trab_sabado;
    c->dias_aviso_ind = e.dias_aviso_ind;
    c->dias_aviso_desc = e.dias_aviso_desc;
    c->qtd_dsr_dir_afast = e.qtd_dsr_dir_afast;
    c->meses_mov_financ = e.meses_mov_financ;
    c->dtRescisaoOrig = e.dtRescisaoOrig;
    c->tipoRescisaoFunc = e.tipoRescisaoFunc;
    c->causa_afastamento = TextoOuVazio(e.causa_afastamento);
    c->nexo_causal = TextoOuVazio(e.nexo_causal);
    c->cumprimento = e.cumprimento;
    c->tipo_aviso = e.tipo_aviso;
    c->i_pessoas_empregador = e.i_pessoas_empregador;
    c->observacao = TextoOuVazio(e.observacao);
}

}  // namespace

ContextoCalculo *CriaCalculoFerias(ContextoCalculo *ctx, const OpcoesContexto &opcoes, int mes,
                                   const EntradaFerias *dadfer,
                                   std::vector<ValorEventoVirtual> *eveVirtual,
                                   std::vector<ValorBaseVirtual> *baseVirtual) {
    if (!dadfer || mes < 0 || mes >= kMesesFerias) {
        AvisaErro("ERRO: Dados de férias inválidos para o cálculo!");
        return nullptr;
    }
    OpcoesContexto o = opcoes;
    o.filtroVar = "";
    o.competencia = dadfer->comp_fer[mes];
    o.tipoProc = TIPO_PROC_FERIAS;
    o.codProc = dadfer->procFer[mes];
    o.loteProc = 0;
    o.tipoFormula = TIPO_FORMULA_EVENTO;
    o.diasGozoMes = 0;
    if (!InicializaCalculo(ctx, o)) return nullptr;
    ctx->stFerias->mesfer = mes;
    CopiaFerias(ctx->stFerias->dadfer.get(), *dadfer);
    ctx->stEveVirtual = eveVirtual;
    ctx->stBaseVirtual = baseVirtual;
    return ctx;
}

ContextoCalculo *CriaCalculoProvisao(ContextoCalculo *ctx, const OpcoesContexto &opcoes) {
    OpcoesContexto o = opcoes;
    o.tipoFormula = TIPO_FORMULA_EVENTO;
    o.diasGozoMes = 0;
    return InicializaCalculo(ctx, o);
}

ContextoCalculo *CriaCalculoResc(ContextoCalculo *ctx, const OpcoesContexto &opcoes,
                                 const EntradaRescisao *dadres, const VerbaRescisao *verbas,
                                 const PagtoAnterior *pagtoAnterior) {
    if (!dadres) {
        AvisaErro("ERRO: Dados da rescisão inválidos para o cálculo!");
        return nullptr;
    }
    OpcoesContexto o = opcoes;
    o.filtroVar = "";
    o.tipoFormula = TIPO_FORMULA_EVENTO;
    o.diasGozoMes = 0;
    if (!InicializaCalculo(ctx, o)) return nullptr;
    ctx->stPagtoAnt = pagtoAnterior;
    CopiaRescisao(ctx->stResc->dadres.get(), *dadres);
    std::vector<VerbaRescisao> &copia = ctx->stResc->verbas;
    copia.clear();
    for (const VerbaRescisao *v = verbas; v && v->evento != 0; ++v) copia.push_back(*v);
    copia.push_back(VerbaRescisao{});  // the ending item
    return ctx;
}

ContextoCalculo *CriaCalculoAltSal(ContextoCalculo *ctx, const char *filtroFunc, int entidade,
                                   int dtAlteracao, int formaAlt, int motivoAltSal, int ato,
                                   double valorCalc) {
    OpcoesContexto o;
    o.filtroFunc = filtroFunc;
    o.entidade = entidade;
    o.competencia = MontaData(RetornaAno(dtAlteracao), RetornaMes(dtAlteracao), 1);
    o.tipoProc = TIPO_PROC_MENSAL;
    o.codProc = kProcPrincipal;
    o.dtPagto = dtAlteracao;
    o.tipoFormula = TIPO_FORMULA_ALTSAL;
    o.simulado = SIMULADO_NAO_SE_APLICA;
    if (!InicializaCalculo(ctx, o)) return nullptr;
    ctx->stAltSal = std::make_unique<DadosAltSalarial>();
    ctx->stAltSal->dt_alteracao = dtAlteracao;
    ctx->stAltSal->i_formas_alt = formaAlt;
    ctx->stAltSal->i_motivos_altsal = motivoAltSal;
    ctx->stAltSal->i_atos = ato;
    ctx->stAltSal->valorCalc = valorCalc;
    ctx->stAltSal->valorCalcInicial = valorCalc;
    return ctx;
}

ContextoCalculo *CriaCalculoOcorr(ContextoCalculo *ctx, int entidade, int codFunc, int dtIniApur,
                                  int dtFimApur) {
    char filtro[48];
    std::snprintf(filtro, sizeof filtro, "f.i_funcionarios = %d", codFunc);
    OpcoesContexto o;
    o.filtroFunc = filtro;
    o.entidade = entidade;
    o.competencia = dtIniApur;
    o.dtPagto = dtFimApur;
    o.tipoFormula = TIPO_FORMULA_OCORR;
    o.simulado = SIMULADO_NAO_SE_APLICA;
    return InicializaCalculo(ctx, o);
}

void DimensionaPorCodigo(ContextoCalculo *ctx, int q) {
    ctx->tamEve = q;
    Dimensiona(ctx->stEve, q);
    Dimensiona(ctx->stEveProv, q);
    Dimensiona(ctx->stOcor, q);
    for (auto *v : {&ctx->eveFormula, &ctx->ocorFormula, &ctx->ordemCalc, &ctx->eveProv,
                    &ctx->ocorCalc, &ctx->eveNaLista, &ctx->posEve, &ctx->ocorNaLista,
                    &ctx->posOcor, &ctx->eveComValor, &ctx->ocorComValor, &ctx->eveCalc})
        Dimensiona(*v, q, 0);
    for (auto *v : {&ctx->vlrRef, &ctx->vlrCalc, &ctx->vlrVarS, &ctx->vlrVarN, &ctx->vlrOcor})
        Dimensiona(*v, q, 0.0);
    Dimensiona<char>(ctx->movResc, q, FLAG_NAO);
}

ContextoCalculo *DestroiCalculo(ContextoCalculo *ctx) {
    DimensionaPorCodigo(ctx, 0);
    for (auto &p : ctx->stPeriodos) p.reset();
    Libera(ctx->stTipoAfast);
    Libera(ctx->stEveComposicaoMedVant);
    Libera(ctx->stBaseConfigComposicaoMedVant);
    ctx->stParam.reset();
    ctx->stOpcoes.reset();
    ctx->stTaxasProv.reset();
    ctx->stEstadoProv.reset();
    ctx->stSelecaoFolha.reset();
    ctx->stValLegais.reset();
    ctx->stFun.reset();
    ctx->stDadosMes.reset();
    ctx->stDep.reset();
    ctx->stFerias.reset();
    ctx->stResc.reset();
    ctx->stDiaPonto.reset();
    ctx->stAltSal.reset();
    Libera(ctx->stHistSal);
    LiberaListasFunc(ctx);
    for (auto *v : {&ctx->stComposicaoBase, &ctx->stBaseResc}) Libera(*v);
    for (auto *v : {&ctx->stMedVant, &ctx->stMedVantProv}) Libera(*v);
    Libera(ctx->stEmprestimo);
    Libera(ctx->stMovPerFer);
    Libera(ctx->stAutorizacao);
    Libera(ctx->stPlanoSaude);
    Libera(ctx->stComposicaoIrrf);
    std::string().swap(ctx->filtroFunc);
    std::string().swap(ctx->filtroVar);
    Libera(ctx->porUltimo);
    ctx->basesCalc.reset();
    ctx->acumMedVant.reset();
    if (ctx->stFormula) LiberaInterpretador(ctx->stFormula.get());
    ctx->stFormula.reset();
    return ctx;
}

double *CelulaAcumulador(ContextoCalculo *ctx, int grupo, int base, int slot) {
    if (grupo < 0 || grupo >= kGruposMedVant || base < 0 || base > kMaxBase || slot < 0 ||
        slot >= kChavesMedVant || !ctx->acumMedVant)
        return nullptr;
    ctx->celulasMedVant.push_back((grupo * kColunasBases + base) * kChavesMedVant + slot);
    return &ctx->acumMedVant[grupo][base][slot];
}

void LimpaAcumuladorMedVant(ContextoCalculo *ctx) {
    if (ctx->acumMedVant)
        for (int c : ctx->celulasMedVant) (&ctx->acumMedVant[0][0][0])[c] = 0.0;
    ctx->celulasMedVant.clear();
}

void LimpaDadosFuncionario(ContextoCalculo *ctx) {
    std::memset(ctx->baseUsadaFunc, 0, sizeof ctx->baseUsadaFunc);
    // The large accumulators are cleared only where they can hold anything (contexto.h).
    LimpaAcumuladorMedVant(ctx);
    int linhas =
        ctx->ultimaLinhaBases + 1 < kLinhasBases ? ctx->ultimaLinhaBases + 1 : kLinhasBases;
    std::memset(ctx->basesCalc.get(), 0, sizeof(double) * kColunasBases * linhas);
    ctx->ultimaLinhaBases = 0;
    std::memset(ctx->chaveMedVant, 0, sizeof ctx->chaveMedVant);
    ctx->qtdChavesMedVant = 0;
    ctx->stComposicaoBase.clear();
    ctx->stMedVant.clear();
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    m->totalProv = m->totalDesc = 0.0;
    m->cacheHorasMes = m->cacheSalario = -1.0;
    m->chaveSalario = m->avos13Mes = m->avos13N = m->avos13S = m->mesesMat13 = -1;
    m->compoemes = 0.0;
    m->permiteCalc13Integral = 0;
    m->afastamentoNoMes = true;
    m->cacheBaseMesAnt[0] = m->cacheBaseMesAnt[1] = 0.0;
    LimpaConsultasFuncionario(&m->consultas);
    ctx->stDep.reset();  // reloaded on demand for this employee
}

void ReiniciaListaFuncionario(ContextoCalculo *ctx) {
    for (int i = 0; i < ctx->qtdEveFormula; ++i) ctx->eveNaLista[ctx->eveFormula[i]] = 0;
    for (int i = 0; i < ctx->qtdEveLista; ++i) {
        int e = ctx->eveCalc[i];
        const DadosEvento *ev = ExisteCodigo(ctx, e) ? ctx->stEve[e].get() : nullptr;
        if (!ev) continue;
        ctx->eveNaLista[e] = ev->formulaCarregada ? 1 : 0;
        ctx->posEve[e] = i;
        ctx->vlrRef[i] = ctx->vlrCalc[i] = 0.0;
        ctx->eveComValor[e] = 0;
        ctx->vlrVarS[i] = ctx->vlrVarN[i] = -1.0;
    }
    ctx->qtdEveCalc = ctx->qtdEveLista;
    DiasDoMes(ctx->anoProc, kFevereiro);
}

void ReiniciaEventosFuncionario(ContextoCalculo *ctx) {
    ctx->emPorUltimo = 0;
    ctx->qtdPorUltimo = 0;
    ctx->stDadosMes->totalProv = 0.0;
    ctx->stDadosMes->totalDesc = 0.0;
    ctx->gravaBase11 = 0;
    ctx->gravaBase6 = 0;
}

void LiberaListasFunc(ContextoCalculo *ctx) {
    // Emptied, their capacity kept for the next employee.
    ctx->stComposicaoBase.clear();
    ctx->stBaseResc.clear();
    ctx->stMedVant.clear();
    ctx->stMedVantProv.clear();
    ctx->stEmprestimo.clear();
    ctx->stMovPerFer.clear();
    ctx->stAutorizacao.clear();
    ctx->stPlanoSaude.clear();
    ctx->stComposicaoIrrf.clear();
    ctx->qtdPeriodos = 0;
}
