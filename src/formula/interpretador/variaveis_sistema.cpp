// The binding of the system variables and vectors to the calculation context, one case per
// symbol code, and the writable results.
#include "formula/interpretador/variaveis_sistema.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/horas.h"
#include "common/numeros.h"
#include "formula/interpretador/valores_formula.h"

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
        case 13: return i >= 1 && i <= 12 ? DiasDoMes(ctx->anoProc, i) : 0;  // DIASMES
        case 21: return ctx->entidade;
        case 22: return ctx->competencia / 100;
        case 23: return ctx->anoProc;
        case 24: return ctx->mesProc;
        case 25:
            return ctx->tipoFormula == TIPO_FORMULA_EVENTO ? ctx->competencia
                   : ctx->stAltSal                         ? ctx->stAltSal->dt_alteracao
                                                           : 0;  // DTPROC
        case 26: return ctx->tipoProc;
        case 27: return ctx->codProc;
        case 28: return NaPosicao(ctx, ctx->eveCalc);  // CODEVE
        case 35: return ctx->stParam->pagto_1_3_ferias;
        case 36: return ctx->stParam->pagto_13salad;
        case 39: return NaPosicao(ctx, ctx->ocorCalc);  // CODOCOR
        case 187: return ctx->stAltSal ? ctx->stAltSal->i_motivos_altsal : 0;
        case 188: return ctx->stParam->i_motivos_altsal;
        case 190: return ctx->qtdEveCalc;
        case 191:  // CODEVENTO
            return i >= 1 && i < ctx->tamEve && static_cast<size_t>(i) <= ctx->eveCalc.size()
                       ? ctx->eveCalc[i - 1]
                       : 0;
        case 194: return mes.diastrab;
        case 195: return mes.afasdirinteg;
        case 196: return mes.afasacidtrab;
        case 197: return mes.afasacidtrabemp;
        case 198: return mes.afasservmil;
        case 199: return mes.afaslicmat;
        case 200: return mes.afasauxdoenc;
        case 201: return mes.afaslicsvenc;
        case 202: return mes.diasaposent;
        case 204: return i >= 1 && i <= 4 ? mes.depsalfam[i - 1] : 0;  // DEPSALFAM
        case 205: return mes.depirrf;
        case 207: return ctx->dtPagto;
        case 208: return mes.cedidocomonus;
        case 209: return mes.cedidosemonus;
        case 210: return mes.diasatestado;
        case 211: return mes.pagtoauxmat;
        case 212: return mes.cptcomunic;
        case 213: return mes.afasauxdoencemp;
        case 214: return mes.recebidosemonus;
        case 215: return mes.afasprorroglicmat;
        case 216: return mes.afasaborto;
        case 217: return mes.afasadocaoate1;
        case 218: return mes.afasadocao1ate4;
        case 219: return mes.afasadocao4ate8;
        case 220: return mes.afasprorroglicmatlei11770;
        case 221: return ctx->dataApur;
        case 225: return ctx->dtIniPerApur;
        case 226: return ctx->dtFinPerApur;
        case 227: return ctx->competencia;  // DTINIAPUR
        case 228: return ctx->dataRef;      // DTFINAPUR
        case 229: return ctx->qtdOcorCalc;
        case 234: return mes.diastrabprevistos;
        case 235: return mes.diasferiasprevistos;
        case 236: return mes.afasauxdoencaisentoinss;
        case 237: return fer.dt_gozo_ini;
        case 238: return fer.dt_gozo_fin;
        case 239: return mes.diasferias;
        case 240: return fer.dt_aquis_ini;
        case 241: return fer.dt_aquis_fin;
        case 242: return fer.num_dias_abono;
        case 243: return fer.comp_abono / 100;
        case 244: return fer.num_faltas;
        case 245: return fer.meses_fer;
        case 246: return stFer.mesfer + 1;
        case 247: return stFer.diasdirfer;
        case 248: return fer.pagto_ferias;
        case 250: return fer.num_dias_gozo;
        case 251:  // DIASGOZOMES
            return fer.ferias != 0 && stFer.mesfer >= 0 && stFer.mesfer < 6
                       ? fer.diasGozoMes[stFer.mesfer]
                       : 0;
        case 252: return fer.desc_ferias;
        case 253: return stFer.mesesaquis;
        case 254: return CptIniFer(fer);
        case 255: return mes.diasfercol;
        case 258: return stFer.mesesconces;
        case 259: return res.motivoresc;
        case 260: return res.dt_aviso;
        case 261: return res.dt_rescisao;
        case 265: return stRes.feriasvenc;
        case 266: return Vencido(ctx, stRes.aquisinivenc, i);
        case 267: return Vencido(ctx, stRes.aquisfinvenc, i);
        case 268: return Vencido(ctx, stRes.diasfvenc, i);
        case 270: return stRes.aquisiniprop;
        case 271: return stRes.mesestrab;
        case 272: return res.motivoapos;
        case 274: return stRes.descferprop;
        case 275: return Vencido(ctx, stRes.descfervenc, i);
        case 277: return stRes.diasferhaver;
        case 280: return res.dias_aviso_ind;
        case 281: return res.dias_aviso_desc;
        case 285: return res.qtd_dsr_dir_afast;
        case 286: return res.meses_mov_financ;
        case 289: return Vencido(ctx, stRes.codpervenc, i);
        case 290: return stRes.codperprop;
        case 291: return Vencido(ctx, stRes.suspaquisvenc, i);
        case 293: return stRes.aquisfinprop;
        case 295: return ctx->stParam->dt_inicial;
        case 297: return fun.i_pessoas;
        case 299: return fun.dt_nascimento;
        case 301: return fun.estado_civil;
        case 302: return fun.grau_instrucao;
        case 304: return fun.ano_chegada;
        case 306: return fun.i_funcionarios;
        case 307: return fun.tipo_admissao;
        case 309: return fun.dt_opcao_fgts;
        case 310: return fun.dt_base;
        case 312: return fun.dt_admissao;
        case 320: return fun.i_bancos;
        case 321: return fun.i_agencias;
        case 322: return fun.i_vinculos;
        case 323: return fun.dt_fim_vinculo;
        case 326: return fun.i_cargos;
        case 327: return fun.i_niveis;
        case 330: return fun.i_grupos;
        case 331: return fun.i_horarios;
        case 332: return fun.i_config_organ;
        case 333: return i >= 1 && i <= 16 ? fun.organ[i - 1] : 0;  // ORGANOGRAMA
        case 335: return fun.ocorrencia_sefip;
        case 336: return fun.func_princ;
        case 338: return fun.i_sindicatos;
        case 339: return fun.mes_contrib;
        case 341: return fun.i_planos_salariais;
        case 346: return ctx->stDiaPonto->i_turmas;
        case 347: return fun.dtreintegra;
        case 348: return ctx->stDiaPonto->i_periodos_trab;
        case 349: return ctx->stDiaPonto->i_horarios_ponto;
        case 352: return fun.carefeaux;
        case 361: return fun.conselheiro_tutelar == 'S' ? fun.dt_admissao : 0;
        case 362: return fun.conselheiro_tutelar == 'S' ? res.dt_rescisao : 0;
        case 404: return fun.categoria_sefip;
        case 405: return fun.tipo_vinculo;
        case 411: return mes.numfildep;
        case 421: return fun.i_tipos_cargos;
        case 387: {  // CLASSIFOCOR
            const DadosOcorrencia *o = Ocorrencia(ctx, i);
            return o ? static_cast<unsigned char>(o->classificacao) : 0;
        }
        case 389: {
            const DadosOcorrencia *o = Ocorrencia(ctx, i);
            return o ? o->i_motivos_faltas : 0;
        }
        case 390: {
            const DadosOcorrencia *o = Ocorrencia(ctx, i);
            return o ? o->i_eventos : 0;
        }
        default: break;
    }
    // Vectors over the events, 371 to 386.
    if (codigo < 371 || codigo > 386 || !(ev = Evento(ctx, i))) return 0;
    switch (codigo) {
        case 371: return ev->classif_evento;
        case 372: return ev->medvant;
        case 373: return ev->classif_provisao;
        case 374: return ev->grupo_provisao;
        case 375: return ev->prov;
        case 376: return ev->ajupos;
        case 377: return ev->ajuneg;
        case 378: return ev->estorno;
        case 379: return ev->distpos;
        case 380: return ev->distneg;
        case 381: return ev->baixa;
        case 382: return ev->abono;
        case 383: return ev->ferprop;
        case 384: return ev->fervenc;
        case 385: return ev->fercol;
        case 386: return ev->pmort13;
        default: return 0;
    }
}

double LeSistemaValor(ContextoCalculo *ctx, int codigo, int i) {
    const DadosFuncionario &fun = *ctx->stFun;
    const ValoresLegais &leg = *ctx->stValLegais;
    switch (codigo) {
        case 18: return NaPosicao(ctx, ctx->vlrRef);
        case 19: return NaPosicao(ctx, ctx->vlrCalc);
        case 20: return NaPosicao(ctx, ctx->vlrOcor);
        case 125: return ConverteHoraDecimal(ctx->stDiaPonto->horas_dsr);
        case 126: return ctx->stDiaPonto->jornada_diaria;
        case 127: return ctx->stDiaPonto->meia_jornada;
        case 185: return ctx->stAltSal ? ctx->stAltSal->valorCalc : 0.0;
        case 192: return ctx->stDadosMes->totalProv;
        case 193: return ctx->stDadosMes->totalDesc;
        case 203: return ctx->stDadosMes->compoemes;
        case 224: return ConverteHoraDecimal(ctx->stParam->interjornada);
        case 263: return ctx->stResc->dadres->vlr_saldo_fgts;
        case 269: return ctx->stResc->feriasprop;
        case 324: return fun.hrsmes;
        case 325: return fun.horas_sem;
        case 334: return fun.salc;
        case 350: return fun.salcptant;
        case 353: return fun.total_pensao;
        case 354: return fun.total_pensao_fgts;
        case 366: return fun.vlrclasniv;
        case 369: {  // TAXAEVE
            const DadosEvento *ev = Evento(ctx, i);
            return ev ? ev->taxaEve : 0.0;
        }
        case 392: return leg.vlr_sal_min;
        case 393: return leg.vlr_dependente;
        case 394: return leg.vlr_min_irrf;
        case 395: return leg.vlr_piso_sal;
        case 396: return leg.vlr_min_prev_est;
        case 397: return leg.vlr_max_prev_est;
        case 398: return leg.vlr_sal_fam_est;
        case 399: return leg.vlr_sal_fam_apos;
        case 400: return leg.vlr_sal_fam_esp;
        case 401: return leg.vlr_teto_salarial;
        case 402: return leg.perc_sest_autonomo;
        case 403: return leg.perc_senat_autonomo;
        default: return 0.0;
    }
}

int LeSistemaAlfa(ContextoCalculo *ctx, int codigo, int i, char *d) {
    const DadosFuncionario &fun = *ctx->stFun;
    const ParametrosFolha &par = *ctx->stParam;
    const CopiaEntradaFerias &fer = *ctx->stFerias->dadfer;
    const CopiaEntradaRescisao &res = *ctx->stResc->dadres;
    switch (codigo) {
        case 29: return Flag(par.unidade, d);
        case 30: return Flag(par.desc_emp_resc, d);
        case 31: return Flag(par.desc_promed_resc, d);
        case 32: return Flag(par.contr_carg_niv, d);
        case 33: return Flag(par.descfal_ferresc, d);
        case 34: return Flag(par.descfal_13resc, d);
        case 37: return Flag(par.irrf_ultmes_fer, d);
        case 38: return SimNao(ctx->modoExec != 0, d);  // RECALCULO
        case 40: return Texto(ctx->codfpas, d);
        case 41: return SimNao(ctx->stOpcoes->multVinculos != 0, d);
        case 42: return SimNao(ctx->stOpcoes->irrfRegimeCaixa != 0, d);
        case 206: return Flag(ctx->stDadosMes->recebepensao, d);
        case 222: return Hora(par.hora_ini_per_noturno, d);
        case 223: return Hora(par.hora_fin_per_noturno, d);
        case 230: return Flag(ctx->stDiaPonto->tipo, d);
        case 231: return Flag(ctx->stDiaPonto->classificacao, d);
        case 233: return Flag(ctx->stDadosMes->suspferfimcpt, d);
        case 249: return Flag(fer.adiant_13sal, d);
        case 256: return Flag(fer.formapag13ferias, d);
        case 257: return Flag(ctx->stFerias->formapag13feriasant, d);
        case 262: return Flag(res.aviso_ind, d);
        case 264: return Flag(res.fgts_mesant, d);
        case 273: return Flag(ctx->stResc->mantemvinc, d);
        case 276: return Flag(res.calc_princ, d);
        case 278: return Flag(res.trab_dia_resc, d);
        case 279: return Flag(res.aviso_desc, d);
        case 282: return Flag(res.novo_emprego, d);
        case 283: return Flag(res.jornada_sem_integ, d);
        case 284: return Flag(res.jornada_trab_sabado, d);
        case 287: return Texto(res.causa_afastamento, d);
        case 288: return Flag(Vencido(ctx, ctx->stResc->pagto13feriasvenc, i), d);
        case 292: return Flag(res.tipoRescisaoFunc, d);
        case 294:  // EVEMENSALRESCADIC
            return SimNao(NaPosicao(ctx, ctx->movResc) == 'N' && res.compl_mensal == 'S', d);
        case 296: return Flag(par.prov_pensmor13, d);
        case 298: return Texto(fun.nome, d);
        case 300: return Flag(fun.sexo, d);
        case 303: return Flag(fun.nacionalidade, d);
        case 305: return Flag(fun.tem_molestia, d);
        case 308: return Flag(fun.optante_fgts, d);
        case 311: return Flag(fun.categoria, d);
        case 313: return Flag(fun.sai_rais, d);
        case 314: return Flag(fun.tipo_func, d);
        case 315: return Flag(fun.prev_federal, d);
        case 316: return Flag(fun.prev_estadual, d);
        case 317: return Flag(fun.fundo_ass, d);
        case 318: return Flag(fun.fundo_prev, d);
        case 319: return Flag(fun.forma_pagto, d);
        case 328: return Texto(fun.i_clas_niveis, d);
        case 329: return Texto(fun.i_referencias, d);
        case 337: return Flag(fun.contrib_sindical, d);
        case 340: return Flag(fun.conta_vaga, d);
        case 342: return Flag(fun.fundoassprinc, d);
        case 343: return Flag(fun.fundoprevprinc, d);
        case 344: return Flag(fun.prevestprinc, d);
        case 345: return Flag(fun.prevfedprinc, d);
        case 351: return Flag(fun.estagiario, d);
        case 355: return Flag(fun.optfgtsmesant, d);
        case 356: return Flag(fun.temoutrosfun, d);
        case 357: return Flag(fun.fundo_financ, d);
        case 358: return Flag(fun.fundofinancprinc, d);
        case 359: return Flag(fun.tipo_pens, d);
        case 360: return Flag(fun.mei, d);
        case 365: return Flag(fun.coeficiente, d);
        case 406:
            return SimNao(fun.categoria_sefip == 12 || fun.categoria_sefip > 18, d);  // ESTATUTARIO
        case 407:
            return SimNao(fun.categoria_sefip == 13 || fun.categoria_sefip == 15, d);  // AUTONOMO
        case 408: return Flag(fun.tipo_transporte, d);
        case 409: return Flag(fun.existeadicferias, d);
        case 410: return Flag(fun.conselheiro_tutelar, d);
        case 422: return Flag(fun.decimo_terc, d);
        case 367:
        case 368:
        case 370: {  // NOMEVENTO, TIPOEVE, COMPOELIQ
            const DadosEvento *ev = Evento(ctx, i);
            if (!ev) break;
            return codigo == 367 ? Texto(ev->nome, d)
                                 : Flag(codigo == 368 ? ev->tipo_pd : ev->compoe_liq, d);
        }
        case 388:
        case 391: {  // NIVELOCOR, NOMEOCOR
            const DadosOcorrencia *o = Ocorrencia(ctx, i);
            if (!o) break;
            return codigo == 391 ? Texto(o->nome, d) : Flag(o->nivel, d);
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
        case 18:
            if (p >= 0) ctx->vlrRef[p] = valor;
            break;
        case 19:
            if (p >= 0) ctx->vlrCalc[p] = valor;
            break;
        case 20:
            if (p >= 0 && p < static_cast<int>(ctx->vlrOcor.size())) ctx->vlrOcor[p] = valor;
            break;
        case 185:
            if (ctx->stAltSal) ctx->stAltSal->valorCalc = valor;
            break;
        default: break;
    }
}
