// The vacation days of the current employee's month: the run's own vacation (with the other
// vacations of a 31-day month and the excess of a collective vacation over the proportional
// right), or the vacations the database holds for the month.
#include "calculation/contexto.h"
#include "calculation/dias_mes/dias_mes.h"
#include "common/datas.h"
#include "common/numeros.h"
#include "db/comandos.h"

#include <string>

namespace {

constexpr int kSemGozo = kDataNula;  // a vacation that is not enjoyed
constexpr const char *kTextoSemGozo = "1900-01-01";
constexpr int kLancamentoGozo = 2;  // ledger entries of days enjoyed

int PrimeiroDoMes(int data) {
    return data / 100 * 100 + 1;
}

// Days of the employee's vacations numbered below the run's that fall in the month.
int DiasOutrasFerias(const ApuracaoMes &a) {
    int dias = 0;
    if (!SqlSeleciona("SELECT CAST(IFNULL(SUM(MAX(0, julianday(MIN(DT_GOZO_FIN, :b_fimmes))"
                      " - julianday(MAX(DT_GOZO_INI, :b_cptproc)) + 1)), 0) AS INTEGER) FROM FERIAS"
                      " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
                      " AND DT_GOZO_INI <= :b_fimmes AND DT_GOZO_FIN >= :b_cptproc"
                      " AND I_FERIAS < :b_codferias",
                      {a.txtFimMes, a.txtCompetencia, a.ctx->entidade, a.codFunc,
                       a.ctx->stFerias->dadfer->ferias},
                      {&dias}))
        return 0;
    return dias;
}

// Days of this vacation already counted: those of its other months that were processed in
// their own month, and the days enjoyed from its period before it began.
int DiasJaGozados(const ApuracaoMes &a) {
    const CopiaEntradaFerias *c = a.ctx->stFerias->dadfer.get();
    std::string ini = ConverteDataStr(c->dt_gozo_ini), fin = ConverteDataStr(c->dt_gozo_fin);
    std::string cptIni = ConverteDataStr(PrimeiroDoMes(c->dt_gozo_ini));
    std::string cptFin = ConverteDataStr(PrimeiroDoMes(c->dt_gozo_fin));
    int processados = 0;
    if (!SqlSeleciona(
            "SELECT CAST(IFNULL(SUM(MAX(0, julianday(MIN(:b_gozofin, date(I_COMPETENCIAS,"
            " '+1 month', '-1 day'))) - julianday(MAX(:b_gozoini, I_COMPETENCIAS)) + 1)), 0)"
            " AS INTEGER) FROM (SELECT DISTINCT I_COMPETENCIAS FROM FERIAS_PROC"
            " WHERE I_ENTIDADES = :b_entidade AND I_FUNCIONARIOS = :b_codfunc"
            " AND I_FERIAS = :b_codferias AND I_COMPETENCIAS IN (:b_cptgozoini, :b_cptgozofin)"
            " AND I_COMPETENCIAS <> :b_cptproc)",
            {fin, ini, a.ctx->entidade, a.codFunc, c->ferias, cptIni, cptFin, a.txtCompetencia},
            {&processados}))
        processados = 0;
    double saldo = 0.0;
    std::string vespera = ConverteDataStr(SomaDias(c->dt_gozo_ini, -1));
    if (!SqlSeleciona("SELECT DBF_GETSALDOFERIAS(:b_entidade, :b_codfunc, :b_codperiodo, 'P',"
                      " :b_dia, :b_tipolanc)",
                      {a.ctx->entidade, a.codFunc, c->periodo, vespera, kLancamentoGozo}, {&saldo}))
        saldo = 0.0;
    return processados - DoubleParaInt(saldo);
}

// A collective vacation pays, under a configuration that says so, only the right earned up
// to its start: the days beyond it are diasfercol.
void ContaFeriasColetivas(ApuracaoMes *a) {
    ContextoCalculo *ctx = a->ctx;
    CopiaEntradaFerias *c = ctx->stFerias->dadfer.get();
    const DadosFuncionario *f = ctx->stFun.get();
    int config = 0;
    if (!SqlSeleciona("SELECT IFNULL(CASE WHEN :b_contavaga = 'S' THEN I_CONFIG_FERIAS"
                      " ELSE I_CONFIG_FERIAS_SUBST END, 0) FROM CARGOS_COMPL"
                      " WHERE I_ENTIDADES = :b_entidade AND I_CARGOS = :b_cargo",
                      {Entrada::Caractere(f->conta_vaga), ctx->entidade, f->i_cargos}, {&config}))
        config = 0;
    char pagtoProp = 'I', feriasProp = FLAG_NAO;
    if (!SqlSeleciona("SELECT PAGTO_FERIAS_PROP, FERIAS_PROP FROM CONFIG_FERIAS"
                      " WHERE I_CONFIG_FERIAS = :b_configferias",
                      {config}, {Saida::Caractere(&pagtoProp), Saida::Caractere(&feriasProp)})) {
        pagtoProp = 'I';
        feriasProp = FLAG_NAO;
    }
    c->fimAntesGozo = c->dt_aquis_fin < c->dt_gozo_ini ? static_cast<char>(FLAG_NAO) : feriasProp;
    if (pagtoProp != 'P' || c->dt_gozo_ini >= c->dt_aquis_fin) return;
    int meses = 0;
    if (!SqlSeleciona("SELECT DBF_GETAVOSFER(:b_entidade, :b_codfunc, :b_aquisini, :b_aquisfin,"
                      " :b_gozoini)",
                      {ctx->entidade, a->codFunc, ConverteDataStr(c->dt_aquis_ini),
                       ConverteDataStr(c->dt_aquis_fin), ConverteDataStr(c->dt_gozo_ini)},
                      {&meses}))
        return;  // the twelfths are not known: no reduction
    int mesesAquis = ctx->stFerias->mesesaquis;
    if (mesesAquis <= 0 || meses >= mesesAquis) return;
    int direito = ctx->stFerias->diasdirfer * meses / mesesAquis - DiasJaGozados(*a);
    if (direito < 0) direito = 0;
    int excesso = a->m->diasferias - direito;
    a->m->diasfercol = excesso > 0 ? excesso : 0;
}

// The run's own vacation.
void ContaFeriasDoCalculo(ApuracaoMes *a) {
    const CopiaEntradaFerias *c = a->ctx->stFerias->dadfer.get();
    int ini = c->dt_gozo_ini, fin = c->dt_gozo_fin;
    // Dates that are no days, or an end before the start, enjoy nothing in the month.
    bool coerente = VerificaData(ini) && VerificaData(fin) && fin >= ini;
    if (coerente && ini <= a->fimMes && fin >= a->competencia) {
        a->feriasAntes = ini < a->competencia;
        a->feriasFimMes = fin > a->fimMes;
        int de = ini > a->competencia ? ini : a->competencia;
        int ate = fin < a->fimMes ? fin : a->fimMes;
        DadosMesFuncionario *m = a->m;
        m->diasferias = DiasEntre(de, ate);
        if (a->diasCalendario == 31 && !a->diaria) {
            int outras = DiasOutrasFerias(*a);
            if (m->diasferias + outras > kDiasMesComercial)
                m->diasferias = kDiasMesComercial - outras;
        }
    }
    if (c->coletiva != 0 && coerente) ContaFeriasColetivas(a);
}

// The month's vacations of the database, in runs without a vacation of their own.
void ContaFeriasDoMes(ApuracaoMes *a) {
    if (!a->ocorre.ferias) {  // no vacation touches the month: no day, neither flag
        a->m->diasferias = 0;
        a->feriasAntes = a->feriasFimMes = false;
        return;
    }
    ContextoCalculo *ctx = a->ctx;
    if (!SqlSeleciona("SELECT DBF_GETDIASFERIAS(:b_entidade, :b_codfunc, :b_dsit)",
                      {ctx->entidade, a->codFunc, a->txtCompetencia}, {&a->m->diasferias}))
        a->m->diasferias = 0;
    int antes = 0, fimMes = 0;
    if (!SqlSeleciona("SELECT EXISTS (SELECT 1 FROM FERIAS WHERE I_ENTIDADES = :b_entidade"
                      " AND I_FUNCIONARIOS = :b_codfunc AND DT_GOZO_INI <> :b_semgozo"
                      " AND DT_GOZO_INI < :b_cptproc AND DT_GOZO_FIN >= :b_cptproc),"
                      " EXISTS (SELECT 1 FROM FERIAS WHERE I_ENTIDADES = :b_entidade"
                      " AND I_FUNCIONARIOS = :b_codfunc AND DT_GOZO_INI <= :b_fimmes"
                      " AND DT_GOZO_FIN >= :b_fimmes)",
                      {ctx->entidade, a->codFunc, kTextoSemGozo, a->txtCompetencia, a->txtFimMes},
                      {&antes, &fimMes}))
        antes = fimMes = 0;
    a->feriasAntes = antes != 0;
    a->feriasFimMes = fimMes != 0;
}

}  // namespace

void ContaDiasFerias(ApuracaoMes *a) {
    if (a->temFerias) {
        if (a->ctx->stFerias->dadfer->dt_gozo_ini != kSemGozo) ContaFeriasDoCalculo(a);
    } else if (a->ctx->modoExec != MODO_EXEC_FOLHA_VIRTUAL) {
        ContaFeriasDoMes(a);
    }
}
