// Absences of the current employee's month: a termination on the counted start, the class
// that holds the employee on it, and the scan of the absences from there, with the rules
// that leave out the days of a termination or retirement or skip the employee.
#include "calculation/contexto.h"
#include "calculation/dias_mes/dias_mes.h"
#include "common/datas.h"
#include "db/comandos.h"

#include <string>

namespace {

// :b_dfin the counted end, :b_inicio where the scan begins. The suspension flag is 'S' for an
// absence without a last day whose type suspends, under the employee's vacation
// configuration (that of his position at the end of the period's first day), an
// acquisition period of the system that holds the absence's start.
const char *const kAfastamentos =
    "SELECT T.CLASSIF, A.DT_AFASTAMENTO, IFNULL(A.DT_ULTIMO_DIA, :b_dfin),"
    " IFNULL(A.REQ_BENEF, ' '), IFNULL(A.COMP_COMUNIC, ''),"
    " CASE WHEN A.DT_ULTIMO_DIA IS NULL AND EXISTS (SELECT 1 FROM PERIODOS P"
    " JOIN FUNCIONARIOS F ON F.I_ENTIDADES = P.I_ENTIDADES AND F.I_FUNCIONARIOS = P.I_FUNCIONARIOS"
    " JOIN HIST_CARGOS HC ON HC.I_ENTIDADES = P.I_ENTIDADES AND HC.I_FUNCIONARIOS = "
    "P.I_FUNCIONARIOS"
    " AND HC.DT_ALTERACOES = DBF_GETDATAHISCAR(P.I_ENTIDADES, P.I_FUNCIONARIOS,"
    " P.DT_AQUIS_INI || ' 23:59:59.999')"
    " JOIN CARGOS_COMPL CC ON CC.I_ENTIDADES = HC.I_ENTIDADES AND CC.I_CARGOS = HC.I_CARGOS"
    " JOIN CONFIG_FERIAS_SUSP CFS ON CFS.I_CONFIG_FERIAS = CASE WHEN F.CONTA_VAGA = 'S'"
    " THEN CC.I_CONFIG_FERIAS ELSE CC.I_CONFIG_FERIAS_SUBST END"
    " JOIN SUSP_FERIAS SF ON SF.I_SUSP_FERIAS = CFS.I_SUSP_FERIAS"
    " WHERE P.I_ENTIDADES = A.I_ENTIDADES AND P.I_FUNCIONARIOS = A.I_FUNCIONARIOS"
    " AND P.PERIODOS_ANT = 'N' AND P.DT_AQUIS_INI <= A.DT_AFASTAMENTO"
    " AND IFNULL(DBF_GETCANCPER(P.I_ENTIDADES, P.I_FUNCIONARIOS, P.I_PERIODOS), P.DT_AQUIS_FIN)"
    " >= A.DT_AFASTAMENTO AND SF.I_TIPOS_AFAST = A.I_TIPOS_AFAST) THEN 'S' ELSE 'N' END"
    " FROM AFASTAMENTOS A JOIN TIPOS_AFAST T ON T.I_TIPOS_AFAST = A.I_TIPOS_AFAST"
    " WHERE A.I_ENTIDADES = :b_entidade AND A.I_FUNCIONARIOS = :b_codfunc"
    " AND A.DT_AFASTAMENTO >= :b_inicio AND A.DT_AFASTAMENTO <= :b_dfin AND T.CLASSIF > 1"
    " ORDER BY A.DT_AFASTAMENTO, T.CLASSIF";

// The employee's previous termination (number :b_rescant) was calculated in the monthly
// payroll of the competence (process type 11, processing 1) with a retirement reason that
// keeps the bond.
const char *const kAposentadoriaAnterior =
    "SELECT EXISTS (SELECT 1 FROM RESCISOES R"
    " JOIN RESCISOES_PROC RP ON RP.I_ENTIDADES = R.I_ENTIDADES"
    " AND RP.I_FUNCIONARIOS = R.I_FUNCIONARIOS AND RP.I_RESCISOES = R.I_RESCISOES"
    " JOIN DADOS_CALC D ON D.I_ENTIDADES = RP.I_ENTIDADES AND D.I_FUNCIONARIOS = RP.I_FUNCIONARIOS"
    " AND D.I_TIPOS_PROC = RP.I_TIPOS_PROC AND D.I_COMPETENCIAS = RP.I_COMPETENCIAS"
    " AND D.I_PROCESSAMENTOS = RP.I_PROCESSAMENTOS"
    " JOIN MOTIVOS_APOS M ON M.I_MOTIVOS_APOS = R.I_MOTIVOS_APOS"
    " WHERE R.I_ENTIDADES = :b_entidade AND R.I_FUNCIONARIOS = :b_codfunc"
    " AND R.I_RESCISOES = :b_rescant AND RP.I_TIPOS_PROC = 11 AND RP.I_PROCESSAMENTOS = 1"
    " AND RP.I_COMPETENCIAS = :b_cptproc AND M.MANTEM_VINC = 'S')";

// Classes whose start on the counted start is recorded in dtAfast.
bool ClasseRegistrada(int classe) {
    return (classe >= AFAST_DIREITO_INTEGRAL && classe <= AFAST_LICENCA_SEM_VENC) ||
           classe == AFAST_APOSENTADO || classe == AFAST_ACIDENTE_TRABALHO_OUTRO ||
           classe == AFAST_AUXILIO_DOENCA_OUTRO ||
           (classe >= AFAST_PRORROG_LICMAT && classe <= AFAST_PRORROG_LICMAT_LEI11770);
}

// The maternity benefit flag and the communication month of an absence row.
void RegistraBeneficio(ApuracaoMes *a, char reqBenef, const char *comunic) {
    a->beneficio = reqBenef;
    if (reqBenef == FLAG_NAO) {
        int data = comunic[0] ? ConverteStrData(comunic) : kDataNula;
        a->m->cptcomunic = data / 100;
    }
}

bool AposentadoComVinculo(const ApuracaoMes &a) {
    return a.ctx->stResc->dadres->motivoapos > 0 && a.ctx->stResc->mantemvinc == FLAG_SIM;
}

// Step 6b: the termination day without a class of its own.
void ContaDiaRescisao(ApuracaoMes *a, bool trabalhou) {
    DadosMesFuncionario *m = a->m;
    const CopiaEntradaRescisao *r = a->ctx->stResc->dadres.get();
    const DadosFuncionario *f = a->ctx->stFun.get();
    if (AposentadoComVinculo(*a)) {
        if (a->diaria) {
            m->diasaposent = a->diasCalendario;
        } else if (r->dt_rescisao / 100 == f->dt_admissao / 100) {
            m->diasaposent = a->fimMes - a->inicio;
            if (r->dt_rescisao % 100 == f->dt_admissao % 100) {
                if (trabalhou)
                    m->diastrab = 1;
                else
                    m->diasaposent += 1;
            }
            if (a->diasCalendario != kDiasMesComercial)
                m->diasaposent += kDiasMesComercial - a->diasCalendario;
        } else {
            m->diasaposent = kDiasMesComercial;
            if (trabalhou) {
                m->diasaposent -= 1;
                m->diastrab = 1;
            }
        }
    } else if (a->cobreInicio[CEDIDO_COM_ONUS]) {
        m->cedidocomonus = 1;
    } else if (a->cobreInicio[CEDIDO_SEM_ONUS]) {
        m->cedidosemonus = 1;
    } else if (a->cobreInicio[RECEBIDO_SEM_ONUS]) {
        m->recebidosemonus = 1;
    } else {
        m->diastrab = trabalhou ? 1 : 0;
    }
}

// Step 7, class 8: a termination holds on the counted start. Skipped while it is not
// cancelled within the period; otherwise its days up to the cancellation are left out.
void ContaRescindido(ApuracaoMes *a, const char *dataAfast) {
    ContextoCalculo *ctx = a->ctx;
    char canc[11] = "";
    if (!SqlSeleciona("SELECT IFNULL(DT_CANC_RESC, '') FROM VW_RESCISOES"
                      " WHERE I_FUNCIONARIOS = :b_codfunc AND I_ENTIDADES = :b_entidade"
                      " AND DT_RESCISAO = :b_dtafast",
                      {a->codFunc, ctx->entidade, dataAfast}, {canc}))
        canc[0] = '\0';
    int cancelamento = canc[0] ? ConverteStrData(canc) : kDataSemFim;  // not cancelled
    int inicioAfast = ConverteStrData(dataAfast);
    if (cancelamento > a->fim) {
        if (!(ctx->modoProvisao == MODO_PROV_SOMENTE && inicioAfast == a->competencia))
            a->pula = true;
    } else if (cancelamento >= a->inicio) {
        a->excluidos = ContaDias(inicioAfast > a->inicio ? inicioAfast : a->inicio, cancelamento);
    }
}

// Step 8c(4): a retirement in the month of a later termination of the same retirement.
bool AposentadoriaAnteriorMantemVinculo(const ApuracaoMes &a) {
    int anterior = 0;
    if (!SqlSeleciona(
            kAposentadoriaAnterior,
            {a.ctx->entidade, a.codFunc, a.ctx->stResc->dadres->rescisao - 1, a.txtCompetencia},
            {&anterior}))
        return false;
    return anterior != 0;
}

// Step 8c: the days of one absence row by its class.
void ContaClasse(ApuracaoMes *a, int classe, int ini, int fim, int dias) {
    ContextoCalculo *ctx = a->ctx;
    DadosMesFuncionario *m = a->m;
    const CopiaEntradaRescisao *r = ctx->stResc->dadres.get();
    bool rescisao42 = a->temResc && ctx->tipoProc == TIPO_PROC_COMPLEMENTAR &&
                      ctx->modoProvisao != MODO_PROV_SOMENTE;
    bool eventos = ctx->tipoFormula == TIPO_FORMULA_EVENTO;
    bool excluiveis = (ctx->tipoProc == TIPO_PROC_COMPLEMENTAR && fim < a->fim) ||
                      ctx->modoProvisao == MODO_PROV_SOMENTE;
    if (classe == AFAST_RESCINDIDO) {
        if (rescisao42 || !eventos) return;
        if (excluiveis)
            a->excluidos = dias;
        else
            a->pula = true;
    } else if (classe == AFAST_APOSENTADO) {
        if (rescisao42 || ini < a->inicio || !eventos) {
            m->diasaposent += dias;
        } else if (excluiveis) {
            a->excluidos = dias;
        } else if (ctx->tipoProc == TIPO_PROC_ADIANT_13 || ctx->tipoProc == TIPO_PROC_13_SALARIO) {
            m->diasaposent += dias;
        } else if (a->temResc && r->rescisao > 1 && r->tipoRescisaoFunc == '4') {
            if (AposentadoriaAnteriorMantemVinculo(*a))
                a->pula = true;
            else
                m->diasaposent += dias;
        } else {
            a->pula = true;
        }
    } else if (int *contador = ContadorAfast(m, classe)) {
        *contador += dias;
    }
}

}  // namespace

int ContaRescisaoNoInicio(ApuracaoMes *a) {
    const CopiaEntradaRescisao *r = a->ctx->stResc->dadres.get();
    if (!a->temResc || a->inicio != r->dt_rescisao) return 0;
    DadosMesFuncionario *m = a->m;
    int classe = 0;
    if (!ClasseNoDia(*a, a->txtInicio, &classe))
        classe = AposentadoComVinculo(*a) ? AFAST_APOSENTADO : AFAST_RESCINDIDO;
    bool trabalhou = r->trab_dia_resc == FLAG_SIM;
    int *contador = classe != AFAST_RESCINDIDO ? ContadorAfast(m, classe) : nullptr;
    m->diastrab = trabalhou ? 1 : 0;
    if (trabalhou && contador)
        *contador = 1;
    else
        ContaDiaRescisao(a, trabalhou);
    m->diastrab -= SomaContadoresAfast(m) + m->cedidocomonus + m->cedidosemonus + m->diasferias +
                   a->excluidos + m->recebidosemonus;
    if (m->diastrab < 0) m->diastrab = 0;
    return 1;
}

int ClasseInicio(ApuracaoMes *a) {
    ContextoCalculo *ctx = a->ctx;
    // The class first: the day it began only matters for another class than none or working
    // (the two routines answer from the same lookup, which a working employee then runs once).
    int classe = 0;
    char data[11] = "";
    ClasseNoDia(*a, a->txtInicio, &classe);
    if (classe != AFAST_NENHUM && classe != AFAST_TRABALHANDO &&
        !SqlSeleciona("SELECT IFNULL(DBF_GETDATAAFAST(1, :b_entidade, :b_codfunc, :b_dini, 'S'),"
                      " DATE(:b_dini))",
                      {ctx->entidade, a->codFunc, a->txtInicio}, {data}))
        classe = 0;
    int dataAfast = ConverteStrData(data);
    if (classe == AFAST_NENHUM || classe == AFAST_TRABALHANDO || !VerificaData(dataAfast)) {
        a->classeInicio = AFAST_TRABALHANDO;
        return a->inicio;
    }
    a->classeInicio = classe;
    if (classe == AFAST_RESCINDIDO) {
        ContaRescindido(a, data);
        return a->inicio;
    }
    if (ClasseRegistrada(classe)) a->m->dtAfast[classe] = dataAfast;
    if (ClasseMaternidade(classe)) {
        char req = ' ', comunic[11] = "";
        if (SqlSeleciona("SELECT IFNULL(REQ_BENEF, ' '), IFNULL(COMP_COMUNIC, '') FROM AFASTAMENTOS"
                         " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
                         " AND DT_AFASTAMENTO = :b_dtafast",
                         {ctx->entidade, a->codFunc, data}, {Saida::Caractere(&req), comunic}))
            RegistraBeneficio(a, req, comunic);
    }
    return dataAfast;
}

void VarreAfastamentos(ApuracaoMes *a, int inicioVarredura) {
    ContextoCalculo *ctx = a->ctx;
    DadosMesFuncionario *m = a->m;
    std::string inicio = ConverteDataStr(inicioVarredura);
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kAfastamentos,
                  {a->txtFim, ctx->entidade, a->codFunc, inicio});
    bool vista[kClassesAfast] = {};
    int classe = 0;
    char txtIni[11], txtFim[11], comunic[11];
    char req = ' ', susp = FLAG_NAO;
    while (cur.Proxima(
        {&classe, txtIni, txtFim, Saida::Caractere(&req), comunic, Saida::Caractere(&susp)})) {
        int ini = ConverteStrData(txtIni), fim = ConverteStrData(txtFim);
        if (ini > a->fim) break;
        int de = ini > a->inicio ? ini : a->inicio;
        int ate = fim < a->fim ? fim : a->fim;
        int dias = DiasEntre(de, ate);
        // An absence that ended before the period (one inside an earlier absence the scan
        // began with) has no day in it: it counts nothing and records nothing.
        if (dias == 0) continue;
        a->leuAfastamento = true;
        if (susp == FLAG_SIM) m->suspferfimcpt = FLAG_SIM;
        ContaClasse(a, classe, ini, fim, dias);
        if (classe >= 0 && classe < kClassesAfast && !vista[classe]) {
            vista[classe] = true;
            m->dtAfast[classe] = de;
            if (ClasseMaternidade(classe)) RegistraBeneficio(a, req, comunic);
        }
    }
}
