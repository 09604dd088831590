// The binding of the system variables and vectors to the calculation context, one case per
// symbol code, and the writable results.
#include "formula/interpretador/variaveis_sistema.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/horas.h"
#include "common/numeros.h"
#include "formula/interpretador/valores_formula.h"
#include "formula/simbolos.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The position being calculated, or -1 when it indexes nothing.
int Pos(const ContextoCalculo *ctx) {
    return ctx->posAtual >= 0 && ctx->posAtual < static_cast<int>(ctx->vlrCalc.size())
               ? ctx->posAtual
               : -1;
}

template <class T>
T NaPosicao(const ContextoCalculo *ctx, const std::vector<T> &v) {
    int p = Pos(ctx);
    return p >= 0 && p < static_cast<int>(v.size()) ? v[static_cast<size_t>(p)] : T();
}

const DadosEvento *Evento(const ContextoCalculo *ctx, int i) {
    return ExisteCodigo(ctx, i) && static_cast<size_t>(i) < ctx->stEve.size() ? ctx->stEve[i].get()
                                                                              : nullptr;
}

const DadosOcorrencia *Ocorrencia(const ContextoCalculo *ctx, int i) {
    return ExisteCodigo(ctx, i) && static_cast<size_t>(i) < ctx->stOcor.size()
               ? ctx->stOcor[i].get()
               : nullptr;
}

// Entry i (from 1) of an overdue-period array of the termination: 1 <= i <= feriasvenc.
template <class T>
T Vencido(const ContextoCalculo *ctx, const std::vector<T> &v, int i) {
    if (i < 1 || i > ctx->stResc->feriasvenc || static_cast<size_t>(i) > v.size()) return T();
    return v[static_cast<size_t>(i - 1)];
}

int Flag(char c, char *destino) {
    destino[0] = c;
    destino[1] = '\0';
    return c ? 1 : 0;
}

int SimNao(bool sim, char *destino) {
    return Flag(sim ? 'S' : 'N', destino);
}

int Texto(const char *t, char *destino) {
    return CopiaTextoAlfa(t, static_cast<int>(std::strlen(t)), destino);
}
int Texto(const std::string &t, char *destino) {
    return CopiaTextoAlfa(t.data(), static_cast<int>(t.size()), destino);
}

// "HH:MM:SS" of a packed time.
int Hora(int hora, char *destino) {
    return std::snprintf(destino, kBytesAlfa + 1, "%02d:%02d:%02d", HoraDe(hora), MinutoDe(hora),
                         SegundoDe(hora));
}

// First competence of the vacation as YYYYMM.
int CptIniFer(const CopiaEntradaFerias &f) {
    if (f.ferias == 0) return 0;
    if (f.dt_gozo_ini == 19000101) return f.comp_abono / 100;
    int b = f.dt_gozo_ini / 100 * 100 + 1;
    if (f.comp_abono > 19000101 && f.comp_abono < b) return f.comp_abono / 100;
    return b / 100;
}

}  // namespace

int LeSistemaInteiro(ContextoCalculo *ctx, int codigo, int i) {
    const DadosFuncionario &fun = *ctx->stFun;
    const DadosMesFuncionario &mes = *ctx->stDadosMes;
    const CopiaEntradaFerias &fer = *ctx->stFerias->dadfer;
    const DadosFerias &stFer = *ctx->stFerias;
    const CopiaEntradaRescisao &res = *ctx->stResc->dadres;
    const DadosRescisao &stRes = *ctx->stResc;
    const DadosEvento *ev = nullptr;
    switch (codigo) {
        case COD_DIASMES: return i >= 1 && i <= 12 ? DiasDoMes(ctx->anoProc, i) : 0;
        case COD_ENTIDADE: return ctx->entidade;
        case COD_CPTPROC: return ctx->competencia / 100;
        case COD_ANOPROC: return ctx->anoProc;
        case COD_MESPROC: return ctx->mesProc;
        case COD_DTPROC:
            return ctx->tipoFormula == TIPO_FORMULA_EVENTO ? ctx->competencia
                   : ctx->stAltSal                         ? ctx->stAltSal->dt_alteracao
                                                           : 0;
        case COD_TIPOPROC: return ctx->tipoProc;
        case COD_CODPROC: return ctx->codProc;
        case COD_CODEVE: return NaPosicao(ctx, ctx->eveCalc);
        case COD_PAGTO13FERIAS: return ctx->stParam->pagto_1_3_ferias;
        case COD_PAGTO13SALAD: return ctx->stParam->pagto_13salad;
        case COD_CODOCOR: return NaPosicao(ctx, ctx->ocorCalc);
        case COD_MOTIVOALTSAL: return ctx->stAltSal ? ctx->stAltSal->i_motivos_altsal : 0;
        case COD_MOTIVOALTSALPAR: return ctx->stParam->i_motivos_altsal;
        case COD_NOEVECALC: return ctx->qtdEveCalc;
        case COD_CODEVENTO:
            return i >= 1 && i < ctx->tamEve && static_cast<size_t>(i) <= ctx->eveCalc.size()
                       ? ctx->eveCalc[i - 1]
                       : 0;
        case COD_DIASTRAB: return mes.diastrab;
        case COD_AFASDIRINTEG: return mes.afasdirinteg;
        case COD_AFASACIDTRAB: return mes.afasacidtrab;
        case COD_AFASACIDTRABEMP: return mes.afasacidtrabemp;
        case COD_AFASSERVMIL: return mes.afasservmil;
        case COD_AFASLICMAT: return mes.afaslicmat;
        case COD_AFASAUXDOENC: return mes.afasauxdoenc;
        case COD_AFASLICSVENC: return mes.afaslicsvenc;
        case COD_DIASAPOSENT: return mes.diasaposent;
        case COD_DEPSALFAM: return i >= 1 && i <= 4 ? mes.depsalfam[i - 1] : 0;
        case COD_DEPIRRF: return mes.depirrf;
        case COD_DTPAGTO: return ctx->dtPagto;
        case COD_CEDIDOCOMONUS: return mes.cedidocomonus;
        case COD_CEDIDOSEMONUS: return mes.cedidosemonus;
        case COD_DIASATESTADO: return mes.diasatestado;
        case COD_PAGTOAUXMAT: return mes.pagtoauxmat;
        case COD_CPTCOMUNIC: return mes.cptcomunic;
        case COD_AFASAUXDOENCEMP: return mes.afasauxdoencemp;
        case COD_RECEBIDOSEMONUS: return mes.recebidosemonus;
        case COD_AFASPRORROGLICMAT: return mes.afasprorroglicmat;
        case COD_AFASABORTO: return mes.afasaborto;
        case COD_AFASADOCAOATE1: return mes.afasadocaoate1;
        case COD_AFASADOCAO1ATE4: return mes.afasadocao1ate4;
        case COD_AFASADOCAO4ATE8: return mes.afasadocao4ate8;
        case COD_AFASPRORROGLICMATLEI11770: return mes.afasprorroglicmatlei11770;
        case COD_DATAAPU: return ctx->dataApur;
        case COD_DTINIPERAPUR: return ctx->dtIniPerApur;
        case COD_DTFINPERAPUR: return ctx->dtFinPerApur;
        case COD_DTINIAPUR: return ctx->competencia;
        case COD_DTFINAPUR: return ctx->dataRef;
        case COD_NOOCORCALC: return ctx->qtdOcorCalc;
        case COD_DIASTRABPREVISTOS: return mes.diastrabprevistos;
        case COD_DIASFERIASPREVISTOS: return mes.diasferiasprevistos;
        case COD_AFASAUXDOENCAISENTOINSS: return mes.afasauxdoencaisentoinss;
        case COD_GOZOINICIAL: return fer.dt_gozo_ini;
        case COD_GOZOFINAL: return fer.dt_gozo_fin;
        case COD_DIASFERIAS: return mes.diasferias;
        case COD_AQUISINICIAL: return fer.dt_aquis_ini;
        case COD_AQUISFINAL: return fer.dt_aquis_fin;
        case COD_DIASABONO: return fer.num_dias_abono;
        case COD_CPTABONO: return fer.comp_abono / 100;
        case COD_FALTASFER: return fer.num_faltas;
        case COD_QTMESFER: return fer.meses_fer;
        case COD_MESFER: return stFer.mesfer + 1;
        case COD_DIASDIRFER: return stFer.diasdirfer;
        case COD_PAGTOFERIAS: return fer.pagto_ferias;
        case COD_DIASGOZO: return fer.num_dias_gozo;
        case COD_DIASGOZOMES:
            return fer.ferias != 0 && stFer.mesfer >= 0 && stFer.mesfer < 6
                       ? fer.diasGozoMes[stFer.mesfer]
                       : 0;
        case COD_DESCFERIAS: return fer.desc_ferias;
        case COD_MESESAQUIS: return stFer.mesesaquis;
        case COD_CPTINIFER: return CptIniFer(fer);
        case COD_DIASFERCOL: return mes.diasfercol;
        case COD_MESESCONCES: return stFer.mesesconces;
        case COD_MOTIVORESC: return res.motivoresc;
        case COD_DTAVISO: return res.dt_aviso;
        case COD_DTRESCISAO: return res.dt_rescisao;
        case COD_FERIASVENC: return stRes.feriasvenc;
        case COD_AQUISINIVENC: return Vencido(ctx, stRes.aquisinivenc, i);
        case COD_AQUISFINVENC: return Vencido(ctx, stRes.aquisfinvenc, i);
        case COD_DIASFVENC: return Vencido(ctx, stRes.diasfvenc, i);
        case COD_AQUISINIPROP: return stRes.aquisiniprop;
        case COD_MESESTRAB: return stRes.mesestrab;
        case COD_MOTIVOAPOS: return res.motivoapos;
        case COD_DESCFERPROP: return stRes.descferprop;
        case COD_DESCFERVENC: return Vencido(ctx, stRes.descfervenc, i);
        case COD_DIASFERHAVER: return stRes.diasferhaver;
        case COD_DIASAVISOINDEN: return res.dias_aviso_ind;
        case COD_DIASAVISODESCOTADO: return res.dias_aviso_desc;
        case COD_QTDDSRDIRAFAST: return res.qtd_dsr_dir_afast;
        case COD_MESESMOVFINANC: return res.meses_mov_financ;
        case COD_CODPERVENC: return Vencido(ctx, stRes.codpervenc, i);
        case COD_CODPERPROP: return stRes.codperprop;
        case COD_SUSPAQUISVENC: return Vencido(ctx, stRes.suspaquisvenc, i);
        case COD_AQUISFINPROP: return stRes.aquisfinprop;
        case COD_DTINIPROVISAO: return ctx->stParam->dt_inicial;
        case COD_CODPESSOA: return fun.i_pessoas;
        case COD_DTNASC: return fun.dt_nascimento;
        case COD_ESTCIVIL: return fun.estado_civil;
        case COD_GRAUINST: return fun.grau_instrucao;
        case COD_ANOCHEG: return fun.ano_chegada;
        case COD_CODFUNC: return fun.i_funcionarios;
        case COD_TIPOADM: return fun.tipo_admissao;
        case COD_DTOPCAO: return fun.dt_opcao_fgts;
        case COD_DTBASE: return fun.dt_base;
        case COD_DTADMISSAO: return fun.dt_admissao;
        case COD_BANCOPAG: return fun.i_bancos;
        case COD_AGENCPAG: return fun.i_agencias;
        case COD_CODVINCULO: return fun.i_vinculos;
        case COD_DTFINVINC: return fun.dt_fim_vinculo;
        case COD_CODCARGO: return fun.i_cargos;
        case COD_CODNIVEL: return fun.i_niveis;
        case COD_CODGRUPO: return fun.i_grupos;
        case COD_CODHORARIO: return fun.i_horarios;
        case COD_CONFIGORGAN: return fun.i_config_organ;
        case COD_ORGANOGRAMA: return i >= 1 && i <= 16 ? fun.organ[i - 1] : 0;
        case COD_OCORRENCIA: return fun.ocorrencia_sefip;
        case COD_FUNCPRINC: return fun.func_princ;
        case COD_CODSINDICATO: return fun.i_sindicatos;
        case COD_MESCONTRIB: return fun.mes_contrib;
        case COD_CODPLANO: return fun.i_planos_salariais;
        case COD_CODTURMA: return ctx->stDiaPonto->i_turmas;
        case COD_DTREINTEGRA: return fun.dtreintegra;
        case COD_CODPERIODO: return ctx->stDiaPonto->i_periodos_trab;
        case COD_CODHORARIOPONTO: return ctx->stDiaPonto->i_horarios_ponto;
        case COD_CODCARSAL: return fun.carefeaux;
        case COD_DTINICIOSERVICO: return fun.conselheiro_tutelar == 'S' ? fun.dt_admissao : 0;
        case COD_DTFINALSERVICO: return fun.conselheiro_tutelar == 'S' ? res.dt_rescisao : 0;
        case COD_CATEGVINC: return fun.categoria_sefip;
        case COD_TIPOVINC: return fun.tipo_vinculo;
        case COD_NUMFILDEP: return mes.numfildep;
        case COD_TIPOCAR: return fun.i_tipos_cargos;
        case COD_CLASSIFOCOR: {
            const DadosOcorrencia *o = Ocorrencia(ctx, i);
            return o ? static_cast<unsigned char>(o->classificacao) : 0;
        }
        case COD_MOTIVOFALTAOCOR: {
            const DadosOcorrencia *o = Ocorrencia(ctx, i);
            return o ? o->i_motivos_faltas : 0;
        }
        case COD_EVENTOOCOR: {
            const DadosOcorrencia *o = Ocorrencia(ctx, i);
            return o ? o->i_eventos : 0;
        }
        default: break;
    }
    // The vectors over the events, CLASSIFEVE to CODEVEPENSMOR13.
    if (codigo < COD_CLASSIFEVE || codigo > COD_CODEVEPENSMOR13 || !(ev = Evento(ctx, i))) return 0;
    switch (codigo) {
        case COD_CLASSIFEVE: return ev->classif_evento;
        case COD_MEDVANTEVE: return ev->medvant;
        case COD_CLASSIFPROV: return ev->classif_provisao;
        case COD_GRUPOPROV: return ev->grupo_provisao;
        case COD_CODEVEPROVISAO: return ev->prov;
        case COD_CODEVEAJUSTEPOS: return ev->ajupos;
        case COD_CODEVEAJUSTENEG: return ev->ajuneg;
        case COD_CODEVEESTORNO: return ev->estorno;
        case COD_CODEVEDISTORCAOPOS: return ev->distpos;
        case COD_CODEVEDISTORCAONEG: return ev->distneg;
        case COD_CODEVEBAIXAPROV: return ev->baixa;
        case COD_CODEVEABONO: return ev->abono;
        case COD_CODEVEFERPROP: return ev->ferprop;
        case COD_CODEVEFERVENC: return ev->fervenc;
        case COD_CODEVEFERCOL: return ev->fercol;
        case COD_CODEVEPENSMOR13: return ev->pmort13;
        default: return 0;
    }
}

double LeSistemaValor(ContextoCalculo *ctx, int codigo, int i) {
    const DadosFuncionario &fun = *ctx->stFun;
    const ValoresLegais &leg = *ctx->stValLegais;
    switch (codigo) {
        case COD_VLRREF: return NaPosicao(ctx, ctx->vlrRef);
        case COD_VLRCALC: return NaPosicao(ctx, ctx->vlrCalc);
        case COD_VLROCOR: return NaPosicao(ctx, ctx->vlrOcor);
        case COD_HORASDSR: return ConverteHoraDecimal(ctx->stDiaPonto->horas_dsr);
        case COD_JORNADADIARIA: return ctx->stDiaPonto->jornada_diaria;
        case COD_MEIAJORNADA: return ctx->stDiaPonto->meia_jornada;
        case COD_VALORCALC: return ctx->stAltSal ? ctx->stAltSal->valorCalc : 0.0;
        case COD_PROVENTO: return ctx->stDadosMes->totalProv;
        case COD_DESCONTO: return ctx->stDadosMes->totalDesc;
        case COD_COMPOEMES: return ctx->stDadosMes->compoemes;
        case COD_INTERJORNADA: return ConverteHoraDecimal(ctx->stParam->interjornada);
        case COD_SALDOFGTS: return ctx->stResc->dadres->vlr_saldo_fgts;
        case COD_FERIASPROP: return ctx->stResc->feriasprop;
        case COD_HRSMES: return fun.hrsmes;
        case COD_HRSSEM: return fun.horas_sem;
        case COD_SALCONTR: return fun.salc;
        case COD_SALCPTANT: return fun.salcptant;
        case COD_TOTALPENSAO: return fun.total_pensao;
        case COD_TOTALPENSAOFGTS: return fun.total_pensao_fgts;
        case COD_VLRCLASNIV: return fun.vlrclasniv;
        case COD_TAXAEVE: {
            const DadosEvento *ev = Evento(ctx, i);
            return ev ? ev->taxaEve : 0.0;
        }
        case COD_SALMINIMO: return leg.vlr_sal_min;
        case COD_VLRDESCDEP: return leg.vlr_dependente;
        case COD_MINIMOIRRF: return leg.vlr_min_irrf;
        case COD_PISOSAL: return leg.vlr_piso_sal;
        case COD_MINPREVEST: return leg.vlr_min_prev_est;
        case COD_MAXPREVEST: return leg.vlr_max_prev_est;
        case COD_SALFAMEST: return leg.vlr_sal_fam_est;
        case COD_SALFAMAPOS: return leg.vlr_sal_fam_apos;
        case COD_SALFAMESP: return leg.vlr_sal_fam_esp;
        case COD_TETOSAL: return leg.vlr_teto_salarial;
        case COD_PERCSESTAUTONOMO: return leg.perc_sest_autonomo;
        case COD_PERCSENATAUTONOMO: return leg.perc_senat_autonomo;
        default: return 0.0;
    }
}

int LeSistemaAlfa(ContextoCalculo *ctx, int codigo, int i, char *d) {
    const DadosFuncionario &fun = *ctx->stFun;
    const ParametrosFolha &par = *ctx->stParam;
    const CopiaEntradaFerias &fer = *ctx->stFerias->dadfer;
    const CopiaEntradaRescisao &res = *ctx->stResc->dadres;
    switch (codigo) {
        case COD_UNIDADE: return Flag(par.unidade, d);
        case COD_DESCEMPRRESC: return Flag(par.desc_emp_resc, d);
        case COD_DESCPMEDRESC: return Flag(par.desc_promed_resc, d);
        case COD_CONTRCARGNIV: return Flag(par.contr_carg_niv, d);
        case COD_DESCFALFERRESC: return Flag(par.descfal_ferresc, d);
        case COD_DESCFAL13RESC: return Flag(par.descfal_13resc, d);
        case COD_IRRFULTMESFER: return Flag(par.irrf_ultmes_fer, d);
        case COD_RECALCULO: return SimNao(ctx->modoExec != 0, d);
        case COD_CODFPAS: return Texto(ctx->codfpas, d);
        case COD_CALCMULTVINCESOCIAL: return SimNao(ctx->stOpcoes->multVinculos != 0, d);
        case COD_IRRFREGIMECAIXA: return SimNao(ctx->stOpcoes->irrfRegimeCaixa != 0, d);
        case COD_RECEBEPENSAO: return Flag(ctx->stDadosMes->recebepensao, d);
        case COD_INIPERNOTURNO: return Hora(par.hora_ini_per_noturno, d);
        case COD_FINPERNOTURNO: return Hora(par.hora_fin_per_noturno, d);
        case COD_TIPOHORARIO: return Flag(ctx->stDiaPonto->tipo, d);
        case COD_CLASSIFHORARIO: return Flag(ctx->stDiaPonto->classificacao, d);
        case COD_SUSPFERFIMCPT: return Flag(ctx->stDadosMes->suspferfimcpt, d);
        case COD_ADIANT13SAL: return Flag(fer.adiant_13sal, d);
        case COD_FORMAPAG13FERIAS: return Flag(fer.formapag13ferias, d);
        case COD_FORMAPAG13FERIASANT: return Flag(ctx->stFerias->formapag13feriasant, d);
        case COD_AVISOINDEN: return Flag(res.aviso_ind, d);
        case COD_FGTSMESANT: return Flag(res.fgts_mesant, d);
        case COD_MANTEMVINC: return Flag(ctx->stResc->mantemvinc, d);
        case COD_CALCPRINC: return Flag(res.calc_princ, d);
        case COD_TRABDIARESC: return Flag(res.trab_dia_resc, d);
        case COD_AVISODESCOTADO: return Flag(res.aviso_desc, d);
        case COD_NOVOEMPREGO: return Flag(res.novo_emprego, d);
        case COD_JORNADASEMINTEG: return Flag(res.jornada_sem_integ, d);
        case COD_JORNADATRABSABADO: return Flag(res.jornada_trab_sabado, d);
        case COD_CAUSAAFASTAMENTO: return Texto(res.causa_afastamento, d);
        case COD_PAGTO13FERIASVENC: return Flag(Vencido(ctx, ctx->stResc->pagto13feriasvenc, i), d);
        case COD_TIPORESCISAOFUNC: return Flag(res.tipoRescisaoFunc, d);
        case COD_EVEMENSALRESCADIC:
            return SimNao(NaPosicao(ctx, ctx->movResc) == 'N' && res.compl_mensal == 'S', d);
        case COD_PROVPENSMOR13: return Flag(par.prov_pensmor13, d);
        case COD_NOMPESSOA: return Texto(fun.nome, d);
        case COD_SEXO: return Flag(fun.sexo, d);
        case COD_NACIONAL: return Flag(fun.nacionalidade, d);
        case COD_MOLESTIA: return Flag(fun.tem_molestia, d);
        case COD_OPTFGTS: return Flag(fun.optante_fgts, d);
        case COD_CATEGFUN: return Flag(fun.categoria, d);
        case COD_SAINARAIS: return Flag(fun.sai_rais, d);
        case COD_TIPOFUNC: return Flag(fun.tipo_func, d);
        case COD_PREVFED: return Flag(fun.prev_federal, d);
        case COD_PREVEST: return Flag(fun.prev_estadual, d);
        case COD_FUNDOASS: return Flag(fun.fundo_ass, d);
        case COD_FUNDOPRV: return Flag(fun.fundo_prev, d);
        case COD_FORMAPAG: return Flag(fun.forma_pagto, d);
        case COD_CLASSENIV: return Texto(fun.i_clas_niveis, d);
        case COD_REFRNIV: return Texto(fun.i_referencias, d);
        case COD_CONTRSIND: return Flag(fun.contrib_sindical, d);
        case COD_CONTAVAGA: return Flag(fun.conta_vaga, d);
        case COD_FUNDOASSPRINC: return Flag(fun.fundoassprinc, d);
        case COD_FUNDOPREVPRINC: return Flag(fun.fundoprevprinc, d);
        case COD_PREVESTPRINC: return Flag(fun.prevestprinc, d);
        case COD_PREVFEDPRINC: return Flag(fun.prevfedprinc, d);
        case COD_ESTAGIARIO: return Flag(fun.estagiario, d);
        case COD_OPTFGTSMESANT: return Flag(fun.optfgtsmesant, d);
        case COD_TEMOUTROSFUN: return Flag(fun.temoutrosfun, d);
        case COD_FUNDOFINANC: return Flag(fun.fundo_financ, d);
        case COD_FUNDOFINANCPRINC: return Flag(fun.fundofinancprinc, d);
        case COD_TIPOPENS: return Flag(fun.tipo_pens, d);
        case COD_MEI: return Flag(fun.mei, d);
        case COD_COEFICNIVEL: return Flag(fun.coeficiente, d);
        case COD_ESTATUTARIO:
            return SimNao(fun.categoria_sefip == 12 || fun.categoria_sefip > 18, d);
        case COD_AUTONOMO: return SimNao(fun.categoria_sefip == 13 || fun.categoria_sefip == 15, d);
        case COD_TIPOTRANSPORTE: return Flag(fun.tipo_transporte, d);
        case COD_EXISTEADICFERIAS: return Flag(fun.existeadicferias, d);
        case COD_CONSELHEIROTUTELAR: return Flag(fun.conselheiro_tutelar, d);
        case COD_DECIMOTERC: return Flag(fun.decimo_terc, d);
        case COD_NOMEVENTO:
        case COD_TIPOEVE:
        case COD_COMPOELIQ: {
            const DadosEvento *ev = Evento(ctx, i);
            if (!ev) break;
            return codigo == COD_NOMEVENTO
                       ? Texto(ev->nome, d)
                       : Flag(codigo == COD_TIPOEVE ? ev->tipo_pd : ev->compoe_liq, d);
        }
        case COD_NIVELOCOR:
        case COD_NOMEOCOR: {
            const DadosOcorrencia *o = Ocorrencia(ctx, i);
            if (!o) break;
            return codigo == COD_NOMEOCOR ? Texto(o->nome, d) : Flag(o->nivel, d);
        }
        default: break;
    }
    d[0] = '\0';
    return 0;
}

void GravaSistemaValor(ContextoCalculo *ctx, int codigo, double valor) {
    if (!std::isfinite(valor) || valor < 0.0)
        valor = 0.0;
    else
        valor = ArredondaBanco(valor, ctx->tipoFormula == TIPO_FORMULA_OCORR ? 6 : 2);
    int p = Pos(ctx);
    switch (codigo) {
        case COD_VLRREF:
            if (p >= 0) ctx->vlrRef[p] = valor;
            break;
        case COD_VLRCALC:
            if (p >= 0) ctx->vlrCalc[p] = valor;
            break;
        case COD_VLROCOR:
            if (p >= 0 && p < static_cast<int>(ctx->vlrOcor.size())) ctx->vlrOcor[p] = valor;
            break;
        case COD_VALORCALC:
            if (ctx->stAltSal) ctx->stAltSal->valorCalc = valor;
            break;
        default: break;
    }
}
