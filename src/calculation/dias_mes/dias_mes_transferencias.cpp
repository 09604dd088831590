// Transfers and medical certificates of the current employee's month: the days lent to or
// received from other bodies, with what their windows cover, and the certificate days.
#include "calculation/contexto.h"
#include "calculation/dias_mes/dias_mes.h"
#include "common/datas.h"
#include "db/comandos.h"

namespace {

// ?:b_dini/:b_dfin the counted period. Per transfer: its kind, its day, its burden, the
// employee's vacation days and (lent without burden of eSocial codes 1, 3 and 4) absence
// days inside its window, and the window's end and start within the period.
const char *const kTransferencias =
    "WITH T AS (SELECT TIPO, DT_TRANSF, ONUS_ESOCIAL, MAX(DT_TRANSF, :b_dini) AS INI,"
    " CASE WHEN DT_DEVOLUCAO IS NOT NULL AND DT_DEVOLUCAO <= :b_dfin THEN DT_DEVOLUCAO"
    " ELSE :b_dfin END AS FIN FROM TRANSFERENCIAS"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND DT_TRANSF <= :b_dfin AND (DT_DEVOLUCAO IS NULL OR DT_DEVOLUCAO >= :b_dini))"
    " SELECT T.TIPO, T.DT_TRANSF,"
    " CASE WHEN T.ONUS_ESOCIAL = 2 OR (T.TIPO = 'R' AND T.ONUS_ESOCIAL = 3) THEN 'S'"
    " ELSE 'N' END AS ONUS,"
    " (SELECT CAST(IFNULL(SUM(MAX(0, julianday(MIN(F.DT_GOZO_FIN, T.FIN))"
    " - julianday(MAX(F.DT_GOZO_INI, T.INI)) + 1)), 0) AS INTEGER) FROM FERIAS F"
    " WHERE F.I_ENTIDADES = :b_entidade AND F.I_FUNCIONARIOS = :b_codfunc"
    " AND F.DT_GOZO_INI <= T.FIN AND F.DT_GOZO_FIN >= T.INI) AS FERIAS,"
    " CASE WHEN T.TIPO = 'C' AND (T.ONUS_ESOCIAL = 1 OR T.ONUS_ESOCIAL = 3 OR T.ONUS_ESOCIAL = 4)"
    " THEN"
    " (SELECT CAST(IFNULL(SUM(MAX(0, julianday(MIN(IFNULL(A.DT_ULTIMO_DIA, T.FIN), T.FIN))"
    " - julianday(MAX(A.DT_AFASTAMENTO, T.INI)) + 1)), 0) AS INTEGER) FROM AFASTAMENTOS A"
    " WHERE A.I_ENTIDADES = :b_entidade AND A.I_FUNCIONARIOS = :b_codfunc"
    " AND A.DT_AFASTAMENTO <= T.FIN AND IFNULL(A.DT_ULTIMO_DIA, T.FIN) >= T.INI)"
    " ELSE 0 END AS DT_AFAST,"
    " T.FIN AS DT_FIN, T.INI AS DT_INIFER FROM T ORDER BY T.DT_TRANSF";

// The certificates of the counted period: their first day and the day before the return
// (the counted end while the employee is not back).
const char *const kAtestados =
    "SELECT DATE(DT_ATESTADO), CASE WHEN DT_RETORNO IS NULL THEN :b_dfin"
    " ELSE DATE(DT_RETORNO, '-1 day') END FROM ATESTADOS"
    " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
    " AND DATE(DT_ATESTADO) <= :b_dfin"
    " AND (DT_RETORNO IS NULL OR DATE(DT_RETORNO, '-1 day') >= :b_dini)"
    " ORDER BY DT_ATESTADO";

// Days of a window clipped to the counted period.
int DiasNoPeriodo(const ApuracaoMes &a, int ini, int fim) {
    if (ini < a.inicio) ini = a.inicio;
    if (fim > a.fim) fim = a.fim;
    return DiasEntre(ini, fim);
}

void Cobertura(ApuracaoMes *a, TipoCessao tipo, int ini, int fim) {
    if (ini <= a->inicio) a->cobreInicio[tipo] = true;
    if (fim >= a->fim) a->cobreFim[tipo] = true;
}

// A lent-without-burden total over what the period leaves besides the vacation is cut to
// it, unless that transfer covers the counted start while a vacation runs at month end, or
// the counted end while none does.
void LimitaCedidoSemOnus(ApuracaoMes *a) {
    DadosMesFuncionario *m = a->m;
    if (m->cedidosemonus < 0) m->cedidosemonus = 0;
    if (m->cedidosemonus <= 0 || m->cedidosemonus + m->diasferias <= a->diasPeriodo) return;
    bool mantem = (a->cobreInicio[CEDIDO_SEM_ONUS] && a->feriasFimMes) ||
                  (a->cobreFim[CEDIDO_SEM_ONUS] && !a->feriasFimMes);
    if (!mantem) m->cedidosemonus = a->diasPeriodo - m->diasferias;
}

}  // namespace

int ContaTransferencias(ApuracaoMes *a) {
    ContextoCalculo *ctx = a->ctx;
    DadosMesFuncionario *m = a->m;
    if (!a->ocorre.transferencia && PeriodoNoMes(*a)) {  // the cursor would find no row
        LimitaCedidoSemOnus(a);
        return 1;
    }
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kTransferencias,
                  {a->txtInicio, a->txtFim, ctx->entidade, a->codFunc});
    char tipo = 0, onus = 0;
    char dtTransf[11], dtFin[11], dtIni[11];
    int diasFerias = 0, diasAfast = 0;
    while (cur.Proxima({Saida::Caractere(&tipo), dtTransf, Saida::Caractere(&onus), &diasFerias,
                        &diasAfast, dtFin, dtIni})) {
        int ini = ConverteStrData(dtIni), fim = ConverteStrData(dtFin);
        int dias = DiasNoPeriodo(*a, ini, fim);
        if (tipo == 'C' && onus == FLAG_SIM) {
            m->cedidocomonus += dias;
            Cobertura(a, CEDIDO_COM_ONUS, ini, fim);
        } else if (tipo == 'C') {
            m->cedidosemonus += dias - (diasFerias + diasAfast);
            Cobertura(a, CEDIDO_SEM_ONUS, ini, fim);
        } else if (tipo == 'R' && onus == FLAG_NAO) {
            if (ctx->tipoProc != TIPO_PROC_MENSAL) return 0;  // not calculated in this run
            a->recebido = true;
            m->recebidosemonus += dias;
            Cobertura(a, RECEBIDO_SEM_ONUS, ini, fim);
        }
    }
    LimitaCedidoSemOnus(a);
    return 1;
}

void ContaAtestados(ApuracaoMes *a) {
    if (!a->ocorre.atestado && PeriodoNoMes(*a)) return;  // the cursor would find no row
    ContextoCalculo *ctx = a->ctx;
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kAtestados,
                  {a->txtFim, ctx->entidade, a->codFunc, a->txtInicio});
    char ini[11], fim[11];
    while (cur.Proxima({ini, fim}))
        a->m->diasatestado += DiasNoPeriodo(*a, ConverteStrData(ini), ConverteStrData(fim));
}
