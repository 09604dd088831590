// The month's days of the current employee: the counted period with the 30-day rule of
// monthly-paid employees, the order of the steps, the maternity-pay indicator, the worked
// days and the final adjustments and clamps.
#include "calculation/dias_mes/dias_mes.h"
#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <cstdio>
#include <cstring>

namespace {

// Maternity leaves begun in this window are paid by the employer when the benefit was
// requested or communicated after the competence.
constexpr int kInicioAuxMatEmpregador = 19991130;
constexpr int kFimAuxMatEmpregador = 20030901;

void CopiaData(char (&txt)[11], int data) {
    const std::string s = ConverteDataStr(data);  // ten characters
    const size_t n = s.size() < sizeof txt ? s.size() : sizeof txt - 1;
    std::memcpy(txt, s.data(), n);
    txt[n] = '\0';
}

// Step 1: the counters this computation fills start at zero.
void ZeraContadores(DadosMesFuncionario *m) {
    ParaCadaContadorAfast(m, [](int &dias) { dias = 0; });
    m->diastrab = m->diasaposent = m->diasferias = m->cedidocomonus = m->cedidosemonus = 0;
    m->diasatestado = m->diasfercol = m->recebidosemonus = m->pagtoauxmat = m->cptcomunic = 0;
    std::memset(m->dtAfast, 0, sizeof m->dtAfast);
    m->suspferfimcpt = FLAG_NAO;
}

void DefineMes(ApuracaoMes *a) {
    ContextoCalculo *ctx = a->ctx;
    a->m = ctx->stDadosMes.get();
    a->codFunc = ctx->stFun->i_funcionarios;
    a->competencia = ctx->competencia;
    int ano = ctx->competencia / 10000, mes = ctx->competencia / 100 % 100;
    a->diasCalendario = DiasDoMes(ano, mes);  // February set for the competence year
    a->fimMes = MontaData(ano, mes, a->diasCalendario);
    CopiaData(a->txtCompetencia, a->competencia);
    CopiaData(a->txtFimMes, a->fimMes);
    a->diaria = ctx->stFun->categoria == 'D' || ctx->stFun->categoria == 'H';
    a->temFerias = ctx->stFerias->dadfer->ferias != 0;
    a->temResc = ctx->stResc->dadres->rescisao != 0;
}

// Step 3: the counted period and the 30-day rule.
void DefinePeriodoContado(ApuracaoMes *a) {
    const DadosFuncionario *f = a->ctx->stFun.get();
    a->inicio = f->dt_admissao > a->competencia ? f->dt_admissao : a->competencia;
    a->fim = a->fimMes;
    if (a->temResc) {
        // A termination after the month (the run's competence is not its month) leaves the
        // whole month counted.
        int ultimoTrab = UltimoDiaTrabalhado(a->ctx);
        if (ultimoTrab < a->fimMes) a->fim = ultimoTrab;
    }
    CopiaData(a->txtInicio, a->inicio);
    CopiaData(a->txtFim, a->fim);
    int diaFim = a->fim % 100;
    if (!a->diaria && diaFim != kDiasMesComercial && f->dt_admissao <= a->competencia &&
        a->fim == a->fimMes) {
        a->ajuste30 = kDiasMesComercial - diaFim;
        diaFim = kDiasMesComercial;
    }
    a->diasPeriodo = diaFim - a->inicio % 100 + 1;
    a->m->diastrab = a->ajuste30 != 0 ? a->diasCalendario : a->diasPeriodo;
}

int SomaCessoes(const DadosMesFuncionario *m) {
    return m->cedidocomonus + m->cedidosemonus + m->recebidosemonus;
}

// Step 10: the maternity-pay indicator.
void DefinePagtoAuxMat(ApuracaoMes *a) {
    DadosMesFuncionario *m = a->m;
    bool algum = false, naJanela = false;
    for (int c = 0; c < kClassesAfast; ++c) {
        if (!ClasseMaternidade(c) || m->dtAfast[c] == 0) continue;
        algum = true;
        if (c != AFAST_PRORROG_LICMAT_LEI11770 && m->dtAfast[c] > kInicioAuxMatEmpregador &&
            m->dtAfast[c] < kFimAuxMatEmpregador)
            naJanela = true;
    }
    if (!algum) return;
    m->pagtoauxmat = PAGTO_AUXMAT_LICENCA;
    if (naJanela && (a->beneficio == FLAG_SIM || a->competencia / 100 < m->cptcomunic))
        m->pagtoauxmat = PAGTO_AUXMAT_JANELA;
}

// Step 11: without an absence of the period, the start class takes the period's days.
void ContaSemAfastamento(ApuracaoMes *a) {
    int dias = (a->ajuste30 != 0 ? a->diasCalendario : a->diasPeriodo) - a->excluidos;
    if (int *contador = ContadorAfast(a->m, a->classeInicio)) *contador = dias;
}

// Step 12c: the 30-day adjustment goes to what holds the employee at the counted start
// (vacation at month end) or end.
void AplicaAjuste30(ApuracaoMes *a) {
    DadosMesFuncionario *m = a->m;
    int ajuste = a->ajuste30;
    if (a->feriasAntes && a->feriasFimMes) {
        m->diastrab += ajuste;
        return;
    }
    int classe = 0;
    ClasseNoDia(*a, a->feriasFimMes ? a->txtInicio : a->txtFim, &classe);
    const bool *cobre = a->feriasFimMes ? a->cobreInicio : a->cobreFim;
    if (int *contador = ContadorAfast(m, classe)) {
        *contador += ajuste;
    } else if (cobre[CEDIDO_COM_ONUS]) {
        m->cedidocomonus += ajuste;
    } else if (cobre[CEDIDO_SEM_ONUS]) {
        m->cedidosemonus += ajuste;
    } else if (cobre[RECEBIDO_SEM_ONUS]) {
        m->recebidosemonus += ajuste;
    } else if (m->diastrab > 0) {
        m->diastrab += ajuste;
    }
    if (classe != AFAST_TRABALHANDO) return;
    int total = SomaContadoresAfast(m) + SomaCessoes(m) + m->diasaposent + a->excluidos;
    int limite = a->diaria ? a->diasCalendario : kDiasMesComercial;
    int semOutros = total == 0 ? ajuste : 0;
    bool completo = m->diastrab + m->diasferias >= limite;
    if (!a->feriasAntes && !a->feriasFimMes) {
        bool cessoes = SomaCessoes(m) >= kDiasMesComercial ||
                       (a->diaria && SomaCessoes(m) >= a->diasCalendario);
        if (cessoes || completo) return;
        if (m->diastrab == 0 && total > 0 && a->ctx->tipoProc == TIPO_PROC_MENSAL)
            m->diastrab += ajuste;
        else
            m->diastrab += semOutros;
    } else if (!a->feriasAntes && a->feriasFimMes) {
        if (!completo) m->diastrab += semOutros;
    } else if (a->feriasAntes && !a->feriasFimMes && m->diastrab == 0) {
        m->diastrab += semOutros;
    }
}

// Step 12d: a retirement that keeps the bond takes the days the others leave.
void ContaAposentadoriaComVinculo(ApuracaoMes *a) {
    DadosMesFuncionario *m = a->m;
    int dias = kDiasMesComercial;
    const DadosFuncionario *f = a->ctx->stFun.get();
    if (a->diaria)
        dias = a->diasCalendario;
    else if (a->ctx->stResc->dadres->dt_rescisao / 100 == f->dt_admissao / 100)
        dias = a->fimMes - a->inicio + 1;
    m->diasaposent = dias - (m->diastrab + SomaContadoresAfast(m) + m->cedidocomonus +
                             m->cedidosemonus + m->diasferias + m->recebidosemonus);
}

// Step 12g: nothing negative, and nothing but vacation in a month of vacation.
void AplicaLimites(ApuracaoMes *a) {
    DadosMesFuncionario *m = a->m;
    int periodo = a->diaria ? a->diasPeriodo : kDiasMesComercial;
    bool soFerias = m->diasferias == periodo;
    auto limita = [soFerias](int &dias) {
        if (dias < 0 || soFerias) dias = 0;
    };
    ParaCadaContadorAfast(m, limita);
    for (int *c : {&m->diastrab, &m->diasaposent, &m->cedidocomonus, &m->cedidosemonus,
                   &m->diasatestado, &m->diasfercol, &m->recebidosemonus})
        limita(*c);
    if (m->diasferias < 0) m->diasferias = 0;
}

// Step 12.
void FinalizaDias(ApuracaoMes *a) {
    ContextoCalculo *ctx = a->ctx;
    DadosMesFuncionario *m = a->m;
    m->diastrab -=
        SomaContadoresAfast(m) + SomaCessoes(m) + m->diasferias + m->diasaposent + a->excluidos;
    bool virtual_ = ctx->modoExec == MODO_EXEC_FOLHA_VIRTUAL;
    if (virtual_ && m->diastrab == 0 &&
        !(!a->feriasAntes && a->feriasFimMes && !a->leuAfastamento &&
          a->classeInicio == AFAST_TRABALHANDO))
        m->diastrab += m->diasferias;
    if (a->ajuste30 != 0) AplicaAjuste30(a);
    const CopiaEntradaRescisao *r = ctx->stResc->dadres.get();
    if (a->temResc && r->motivoapos > 0 && ctx->stResc->mantemvinc == FLAG_SIM)
        ContaAposentadoriaComVinculo(a);
    if (a->temFerias && m->diasfercol != 0) {
        if (m->diasfercol > m->diasferias) {
            m->diasfercol = m->diasferias;
            m->diasferias = 0;
        } else {
            m->diasferias -= m->diasfercol;
        }
    }
    if (a->recebido) {
        ParaCadaContadorAfast(m, [m](int &dias) {
            if (&dias == &m->afaslicsvenc) return;
            m->recebidosemonus += dias;
            dias = 0;
        });
    }
    AplicaLimites(a);
    if (virtual_) {
        m->diastrabprevistos = m->diastrab - m->diasferiasprevistos;
    } else {
        m->diastrabprevistos = 0;
        m->diasferiasprevistos = 0;
    }
}

}  // namespace

void TextoFimMes(const ContextoCalculo *ctx, char (&txt)[11]) {
    int ano = ctx->competencia / 10000, mes = ctx->competencia / 100 % 100;
    CopiaData(txt, MontaData(ano, mes, DiasDoMes(ano, mes)));
}

void TextoFimCompetencia(const ContextoCalculo *ctx, char (&txt)[24]) {
    char fim[11];
    TextoFimMes(ctx, fim);
    std::snprintf(txt, sizeof txt, "%s 23:59:59.999", fim);
}

int DiasEntre(int ini, int fim) {
    return fim < ini ? 0 : ContaDias(ini, fim) + 1;
}

int ClasseNoDia(const ApuracaoMes &a, const char *dia, int *classe) {
    if (TrabalhandoSemLer(a, dia)) {
        *classe = AFAST_TRABALHANDO;
        return 1;
    }
    *classe = 0;
    if (SqlSeleciona("SELECT IFNULL(DBF_GETTIPOAFAST(1, :b_entidade, :b_codfunc, :b_dini, 'S'), 0)",
                     {a.ctx->entidade, a.codFunc, dia}, {classe}))
        return 1;
    *classe = 0;
    return 0;
}

int CalcDiasMes(ContextoCalculo *ctx) {
    ApuracaoMes a;
    a.ctx = ctx;
    DefineMes(&a);
    LeOcorrenciasMes(&a);
    a.m->afastamentoNoMes = a.ocorre.afastamento;  // kept for the run list's absence check
    ZeraContadores(a.m);
    ContaDiasFerias(&a);
    DefinePeriodoContado(&a);
    if (!ContaTransferencias(&a)) return 0;
    ContaAtestados(&a);
    if (ContaRescisaoNoInicio(&a)) return 1;
    int inicioVarredura = ClasseInicio(&a);
    // Without an absence in the month no row of the scan has a day of the period.
    if (a.ocorre.afastamento || !PeriodoNoMes(a)) VarreAfastamentos(&a, inicioVarredura);
    if (a.pula) return 0;
    DefinePagtoAuxMat(&a);
    if (!a.leuAfastamento) ContaSemAfastamento(&a);
    FinalizaDias(&a);
    return 1;
}
