// A vacation's input record rebuilt from FERIAS and PERIODOS, its twelfths, and its month
// split.
#include "calculation/drivers/entrada_ferias.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/flag_sn.h"
#include "db/comandos.h"

#include <string>

namespace {

constexpr int kPagtoAntecipado = 3;       // pagto_ferias: paid ahead of the leave
constexpr int kMesesAntesAbonoFinal = 5;  // the allowance's month after the leave fits below
constexpr int kTetoDiasMes = 30;          // days of leave in a month, but by the hour or day

const char kSqlFerias[] =
    "SELECT F.I_PERIODOS, IFNULL(F.I_FERIAS_PROGR, 0), IFNULL(F.I_ATOS, 0), P.DT_AQUIS_INI,"
    " P.DT_AQUIS_FIN, F.DT_GOZO_INI, F.DT_GOZO_FIN, F.NUM_DIAS_ABONO,"
    " IFNULL(F.COMP_ABONO, '1900-01-01'), F.SALDO_DIAS, F.DESC_FALTAS, F.NUM_FALTAS,"
    " F.NUM_DIAS_DESC, F.NUM_DIAS_DIR, F.DESC_FERIAS, F.PAGTO_FERIAS, F.ADIANT_13SAL,"
    " F.IRRF_ULTMES_FER, F.PAGTO1_3FERIAS, IFNULL(F.NUM_DIAS_FERIAS_CONFIG, 0),"
    " IFNULL(F.NUM_FALTAS_APU, 0) FROM VIZIVARI.FERIAS F JOIN VIZIVARI.PERIODOS P ON"
    " P.I_ENTIDADES = F.I_ENTIDADES AND P.I_FUNCIONARIOS = F.I_FUNCIONARIOS AND P.I_PERIODOS ="
    " F.I_PERIODOS WHERE F.I_ENTIDADES = :b_entidade AND F.I_FUNCIONARIOS = :b_codfunc AND"
    " F.I_FERIAS = :b_ferias";

const char kSqlAvos[] =
    "SELECT VIZIVARI.DBF_GETAVOSFER(:b_entidade, :b_codfunc, :b_aquisini, :b_aquisfin,"
    " :b_cpt)";

int PrimeiroDia(int data) {
    return MontaData(RetornaAno(data), RetornaMes(data), 1);
}

// The next month of the split, unless six are filled.
void AcrescentaMes(EntradaFerias *f, int competencia, int dias) {
    if (f->meses_fer >= kMesesFerias) return;
    f->comp_fer[f->meses_fer] = competencia;
    f->diasGozoMes[f->meses_fer] = dias;
    ++f->meses_fer;
}

// The allowance's month, when the vacation has one.
void AcrescentaAbono(EntradaFerias *f) {
    if (f->comp_abono > kDataNula) AcrescentaMes(f, PrimeiroDia(f->comp_abono), 0);
}

// The days of leave in the month starting on mes.
int DiasGozoNoMes(const EntradaFerias &f, int mes, char categoria) {
    const int primeiro = PrimeiroDia(f.dt_gozo_ini), ultimo = PrimeiroDia(f.dt_gozo_fin);
    int dias;
    if (primeiro == ultimo)
        dias = ContaDias(f.dt_gozo_ini, f.dt_gozo_fin) + 1;
    else if (mes == primeiro)
        dias = DiasDoMes(RetornaAno(mes), RetornaMes(mes)) - RetornaDia(f.dt_gozo_ini) + 1;
    else if (mes == ultimo)
        dias = RetornaDia(f.dt_gozo_fin);
    else
        dias = DiasDoMes(RetornaAno(mes), RetornaMes(mes));
    if (categoria != 'H' && categoria != 'D' && dias > kTetoDiasMes) dias = kTetoDiasMes;
    return dias;
}

}  // namespace

int LeEntradaFerias(int entidade, int codFunc, int ferias, EntradaFerias *f) {
    std::string aquisIni, aquisFin, gozoIni, gozoFin, compAbono;
    char pagtoFerias = '0';
    if (!SqlSeleciona(kSqlFerias, {entidade, codFunc, ferias},
                      {&f->periodo,
                       &f->ferias_progr,
                       &f->ato,
                       &aquisIni,
                       &aquisFin,
                       &gozoIni,
                       &gozoFin,
                       &f->num_dias_abono,
                       &compAbono,
                       &f->saldo_dias,
                       Saida::Caractere(&f->desc_faltas),
                       &f->num_faltas,
                       &f->num_dias_desc,
                       &f->num_dias_dir,
                       &f->desc_ferias,
                       Saida::Caractere(&pagtoFerias),
                       Saida::Caractere(&f->adiant_13sal),
                       Saida::Caractere(&f->irrf_ultmes_fer),
                       Saida::Caractere(&f->formapag13ferias),
                       &f->num_dias_ferias_config,
                       &f->num_faltas_apu}))
        return 0;
    f->ferias = ferias;
    f->codfunc = codFunc;
    f->dt_aquis_ini = ConverteStrData(aquisIni.c_str());
    f->dt_aquis_fin = ConverteStrData(aquisFin.c_str());
    f->dt_gozo_ini = ConverteStrData(gozoIni.c_str());
    f->dt_gozo_fin = ConverteStrData(gozoFin.c_str());
    f->comp_abono = ConverteStrData(compAbono.c_str());
    f->num_dias_gozo = f->dt_gozo_ini == kDataNula && f->dt_gozo_fin == kDataNula
                           ? 0
                           : ContaDias(f->dt_gozo_ini, f->dt_gozo_fin) + 1;
    f->pagto_ferias = pagtoFerias >= '0' && pagtoFerias <= '9' ? pagtoFerias - '0' : 0;
    f->pag_nao_goza = FLAG_NAO;
    return 1;
}

int LeAvosFerias(int entidade, const EntradaFerias &f, int competencia, int *avos) {
    return SqlSeleciona(kSqlAvos,
                        {entidade, f.codfunc, ConverteDataStr(f.dt_aquis_ini),
                         ConverteDataStr(f.dt_aquis_fin), ConverteDataStr(competencia)},
                        {avos});
}

void DivideMesesFerias(EntradaFerias *f, int dtPagto, char categoria) {
    for (int i = 0; i < kMesesFerias; ++i) f->comp_fer[i] = f->procFer[i] = f->diasGozoMes[i] = 0;
    f->meses_fer = 0;
    const bool semGozo = f->dt_gozo_ini == kDataNula;
    if (f->pagto_ferias == kPagtoAntecipado) {
        int limite = semGozo ? f->comp_abono : PrimeiroDia(f->dt_gozo_ini);
        if (!semGozo && f->comp_abono > kDataNula && f->comp_abono < limite) limite = f->comp_abono;
        if (dtPagto < limite) AcrescentaMes(f, PrimeiroDia(dtPagto), 0);
    }
    if (semGozo) {
        AcrescentaAbono(f);
        return;
    }
    const int primeiro = PrimeiroDia(f->dt_gozo_ini), ultimo = PrimeiroDia(f->dt_gozo_fin);
    if (f->num_dias_abono > 0 && f->comp_abono < primeiro) AcrescentaAbono(f);
    for (int mes = primeiro; mes <= ultimo && f->meses_fer < kMesesFerias; mes = SomaMeses(mes, 1))
        AcrescentaMes(f, mes, DiasGozoNoMes(*f, mes, categoria));
    if (f->num_dias_abono > 0 && f->comp_abono > ultimo && f->meses_fer < kMesesAntesAbonoFinal)
        AcrescentaAbono(f);
}

void ProcessamentoMesesFerias(EntradaFerias *f, int competencia, int processamento) {
    for (int i = 0; i < kMesesFerias; ++i)
        f->procFer[i] = i < f->meses_fer && f->comp_fer[i] == competencia ? processamento : 0;
}
