// The employee selection statement and the fetch of its rows into the employee record.
//
// Every value written into the text is the library's own: integers and dates it formats.
// The host's filters are its own SQL conditions and go in as given (running them is their
// purpose); the table aliases (p, pf, pfc, pe, f, s, hc, c, cc, n, hs, cn, hf, v) are the
// ones those filters use.
#include "calculation/selecao/selecao_funcionarios.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/textos.h"
#include "db/comandos.h"

#include <cstdio>
#include <cstring>

namespace {

// The fixed part of the size the selection's parts allow, and what each filter adds.
constexpr size_t kTamanhoFixoSql = 13022;
constexpr size_t kFolgaFiltroFunc = 9;
constexpr size_t kFolgaFiltroVar = 300;
constexpr size_t kFolgaExtra = 9;

// The dates of the statement, as 'YYYY-MM-DD' texts and the timestamps built on them.
struct DatasSelecao {
    std::string cpt;           // the competence (its first day)
    std::string cptHora;       // its first instant
    std::string antesCpt;      // one second before the competence
    std::string diaAntesCpt;   // the day before the competence
    std::string fim;           // the end of the period
    std::string fimHora;       // its last instant: the history rows in force
    std::string fimMes;        // the last day of the competence's month
    std::string umMesAposFim;  // the day before one month after the end
    std::string diaAntesFim;   // the day before the end
};

DatasSelecao MontaDatas(const ContextoCalculo *ctx) {
    DatasSelecao d;
    d.cpt = ctx->cptProc;
    d.cptHora = d.cpt + " 00:00:00.000";
    d.diaAntesCpt = ConverteDataStr(SomaDias(ctx->competencia, -1));
    d.antesCpt = d.diaAntesCpt + " 23:59:59.000";
    int fimMes = MontaData(ctx->anoProc, ctx->mesProc, DiasDoMes(ctx->anoProc, ctx->mesProc));
    d.fimMes = ConverteDataStr(fimMes);
    bool datado = ctx->tipoFormula == TIPO_FORMULA_ALTSAL || ctx->tipoFormula == TIPO_FORMULA_OCORR;
    d.fim = datado ? std::string(ctx->dataRefStr) : d.fimMes;
    d.fimHora = d.fim + " 23:59:59.999";
    int fim = ConverteStrData(d.fim.c_str());
    d.umMesAposFim = ConverteDataStr(SomaDias(SomaMeses(fim, 1), -1));
    d.diaAntesFim = ConverteDataStr(SomaDias(fim, -1));
    return d;
}

std::string Q(const std::string &data) {
    return "'" + data + "'";
}

// The salary of the period: the salary history row's, except for autonomous workers, who
// are paid the services dated in the period.
std::string ExprSalario(const DatasSelecao &d) {
    return "CASE WHEN f.tipo_func = 'A' THEN CASE WHEN " + Q(d.cptHora) +
           " <= hs.dt_alteracoes THEN IFNULL((SELECT SUM(hx.salario) FROM"
           " vizivari.hist_salariais hx WHERE hx.i_entidades = f.i_entidades AND"
           " hx.i_funcionarios = f.i_funcionarios AND hx.dt_alteracoes >= " +
           Q(d.cptHora) + " AND hx.dt_alteracoes <= " + Q(d.fimHora) +
           "), 0) ELSE 0 END ELSE hs.salario END";
}

// The row of a history table in force at an instant (the latest change not after it) for an
// entity and an employee, found by its rowid: one reverse seek on the table's key
// (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, unique) in its subquery, whose alias is the
// row's with a v, and the row read by that rowid. It is the row whose DT_ALTERACOES equals
// DataEmVigor's answer, without seeking the key a second time; none when there is none or a
// key is NULL. RowidEmVigor is the subquery, LinhaEmVigor the condition on the row's rowid.
std::string RowidEmVigor(const char *alias, const char *tabela, const std::string &entidade,
                         const std::string &funcionario, const std::string &instante) {
    std::string v = std::string(alias) + "v";
    return "(SELECT " + v + ".rowid FROM vizivari." + tabela + " " + v + " WHERE " + v +
           ".i_entidades = " + entidade + " AND " + v + ".i_funcionarios = " + funcionario +
           " AND " + v + ".dt_alteracoes <= " + instante + " ORDER BY " + v +
           ".dt_alteracoes DESC LIMIT 1)";
}

std::string LinhaEmVigor(const char *alias, const char *tabela, const std::string &entidade,
                         const std::string &funcionario, const std::string &instante) {
    return std::string(alias) +
           ".rowid = " + RowidEmVigor(alias, tabela, entidade, funcionario, instante);
}

// The row of a history table in force at an instant, for the employee of the row.
std::string EmVigor(const char *alias, const char *tabela, const std::string &instante) {
    return LinhaEmVigor(alias, tabela, "f.i_entidades", "f.i_funcionarios", Q(instante));
}

// A column of the row of a history table in force one second before the competence (alias
// alias), beside the employee's row of that table in force at the end of the period (alias
// atual). When the end is not before that instant, the row in force at the end is also the
// one in force then if its change came by then (it is the latest change up to the end, and
// the changes up to that instant are among those): its column is read without the seek.
std::string ColunaAntesCpt(const char *atual, const char *alias, const char *tabela,
                           const char *coluna, const DatasSelecao &d) {
    std::string a = alias, c = std::string(".") + coluna;
    std::string busca = "(SELECT " + a + c + " FROM vizivari." + tabela + " " + a + " WHERE " +
                        EmVigor(alias, tabela, d.antesCpt) + ")";
    if (d.fimHora < d.antesCpt) return busca;
    return "CASE WHEN " + std::string(atual) + ".dt_alteracoes <= " + Q(d.antesCpt) + " THEN " +
           atual + c + " ELSE " + busca + " END";
}

// EXISTS over the rows of a table that a condition on the columns of one of its indexes
// selects: a seek on that index alone, one cursor. Put before a costlier test that needs such
// a row, it answers every row of the selection that has none without opening the costlier
// test's cursors.
std::string ExisteNoIndice(const char *tabela, const char *alias, const std::string &condicao) {
    return std::string("EXISTS (SELECT 1 FROM vizivari.") + tabela + " " + alias + " WHERE " +
           condicao + ")";
}

// Columns 1 to 37. A person without any illness row is answered by the table's key alone;
// the year of arrival of one who is no foreigner (YEAR of NULL is NULL) without the routine.
std::string ColunasPessoaContrato(const DatasSelecao &d) {
    return "SELECT p.i_pessoas, p.nome, IFNULL(pf.dt_nascimento, '1900-01-01'),"
           " IFNULL(pf.sexo, 'M'), IFNULL(pf.estado_civil, '1'), IFNULL(pf.grau_instrucao, 1),"
           " IFNULL(pf.nacionalidade, 'A'), IFNULL(CASE WHEN pe.data_chegada IS NOT NULL THEN"
           " YEAR(pe.data_chegada) END, 1900),"
           " CASE WHEN " +
           ExisteNoIndice("pessoas_fis_molestias", "m0", "m0.i_pessoas = p.i_pessoas") +
           " AND EXISTS (SELECT 1 FROM vizivari.pessoas_fis_molestias m"
           " WHERE m.i_pessoas = p.i_pessoas AND date(m.dt_inicial, 'start of month') <= " +
           Q(d.cpt) +
           " AND (m.dt_final IS NULL OR date(m.dt_final, 'start of month') >= " + Q(d.cpt) +
           ")) THEN 'S' ELSE 'N' END AS tem_molestia,"
           " f.i_funcionarios, IFNULL(hf.tipo_admissao, '0'), hf.optante_fgts,"
           " IFNULL(f.dt_opcao_fgts, '1900-01-01'), f.dt_base, hf.categoria, f.dt_admissao,"
           " f.sai_rais, f.tipo_func, hf.prev_federal, hf.prev_estadual, hf.fundo_ass,"
           " hf.fundo_prev, hf.forma_pagto, IFNULL(hf.i_bancos, 0), IFNULL(hf.i_agencias, 0),"
           " hf.i_vinculos, IFNULL((SELECT MAX(vt.dt_fim_vinculo) FROM"
           " vizivari.funcionarios_vinctemp vt WHERE vt.i_entidades = f.i_entidades AND"
           " vt.i_funcionarios = f.i_funcionarios), '1900-01-01') AS dt_fim_vinculo,"
           " IFNULL(hs.horas_mes, 220), IFNULL(hs.horas_sem, IFNULL(hs.horas_mes, 220) / 5.0),"
           " hc.i_cargos, IFNULL(hs.i_niveis, 0), IFNULL(hs.i_clas_niveis, '@'),"
           " IFNULL(hs.i_referencias, '@'), hf.i_grupos, IFNULL(hf.i_horarios, 0),"
           " hf.i_config_organ, hf.i_organogramas, ";
}

// The position paid: a commissioned position's holder who opted for the salary of his
// effective position is paid by that one (the position history row in force just before the
// commissioned row began), as long as he still holds it.
std::string ExprCargoFerias(const DatasSelecao &d) {
    // the option in force: that of the position history row in force, the latest one not
    // after the instant (what DBF_GETDATAHISOPCSAL answers)
    std::string opcao =
        "(SELECT MAX(ov.dt_opcsal) FROM vizivari.hist_cargos_opcsal ov WHERE ov.i_entidades ="
        " hc.i_entidades AND ov.i_funcionarios = hc.i_funcionarios AND ov.dt_opcsal <= " +
        Q(d.fimHora) + " AND ov.dt_alteracoes = " +
        DataEmVigor("hist_cargos", "hcv", "hc.i_entidades", "hc.i_funcionarios", Q(d.fimHora)) +
        ")";
    return "CASE WHEN (SELECT tc.classif FROM vizivari.tipos_cargos tc WHERE tc.i_tipos_cargos ="
           " c.i_tipos_cargos) = '2' AND EXISTS (SELECT 1 FROM vizivari.hist_cargos_opcsal o"
           " WHERE o.i_entidades = hc.i_entidades AND o.i_funcionarios = hc.i_funcionarios AND"
           " o.dt_alteracoes = hc.dt_alteracoes AND o.dt_opcsal = " +
           opcao +
           " AND o.salario_efetivo <> 'N')"
           " THEN IFNULL((SELECT ha.i_cargos FROM vizivari.hist_cargos ha JOIN vizivari.cargos ca"
           " ON ca.i_entidades = ha.i_entidades AND ca.i_cargos = ha.i_cargos JOIN"
           " vizivari.tipos_cargos ta ON ta.i_tipos_cargos = ca.i_tipos_cargos WHERE"
           " ha.i_entidades = hc.i_entidades AND ha.i_funcionarios = hc.i_funcionarios AND"
           " ha.dt_alteracoes = " +
           DataEmVigor("hist_cargos", "hav", "hc.i_entidades", "hc.i_funcionarios",
                       "strftime('%Y-%m-%d %H:%M:%f', hc.dt_alteracoes, '-1 second')") +
           " AND ha.dt_saida IS NULL AND ta.classif = '1'), hc.i_cargos) ELSE hc.i_cargos END AS"
           " carefeaux";
}

// Another contract of the person in the entity, as employee or beneficiary, that is not
// terminated on one of the two days. Most people hold one contract: the index by person holds
// each contract's rowid, and another contract of the entity is another row (the entity and
// the code are the table's key), so it answers them without reading the table.
std::string ExprOutrosContratos(const DatasSelecao &d) {
    return "CASE WHEN " +
           ExisteNoIndice("funcionarios", "fo0",
                          "fo0.i_pessoas = f.i_pessoas AND fo0.i_entidades = f.i_entidades AND"
                          " fo0.rowid <> f.rowid") +
           " AND EXISTS (SELECT 1 FROM vizivari.funcionarios fo WHERE fo.i_pessoas ="
           " f.i_pessoas AND fo.i_entidades = f.i_entidades AND fo.i_funcionarios <>"
           " f.i_funcionarios AND fo.tipo_func IN ('F', 'B') AND (vizivari.DBF_GETTIPOAFAST(1,"
           " fo.i_entidades, fo.i_funcionarios, " +
           Q(d.umMesAposFim) +
           ") <> 8 OR"
           " vizivari.DBF_GETTIPOAFAST(1, fo.i_entidades, fo.i_funcionarios, " +
           Q(d.diaAntesFim) + ") <> 8)) THEN 'S' ELSE 'N' END AS temoutrosfun";
}

// 1 when the employee institutes the pension of a current beneficiary. Most employees institute
// none: the beneficiaries' index by institutor answers them before the joins of the test.
std::string ExprPagaPensao(const DatasSelecao &d) {
    return "CASE WHEN " +
           ExisteNoIndice(
               "beneficiarios", "b0",
               "b0.i_entidades = f.i_entidades AND b0.i_instituidor = f.i_funcionarios") +
           " AND EXISTS (SELECT 1 FROM vizivari.beneficiarios b JOIN vizivari.funcionarios"
           " fb ON fb.i_entidades = b.i_entidades AND fb.i_funcionarios = b.i_funcionarios JOIN"
           " vizivari.pessoas pb ON pb.i_pessoas = fb.i_pessoas LEFT OUTER JOIN"
           " vizivari.pessoas_fis_obito ob ON ob.i_pessoas = pb.i_pessoas WHERE b.i_entidades ="
           " f.i_entidades AND b.i_instituidor = f.i_funcionarios AND IFNULL(ob.dt_obito, " +
           Q(d.fim) + ") > " + Q(d.cpt) + " AND fb.dt_admissao <= " + Q(d.fim) +
           " AND IFNULL(b.dt_vencto, " + Q(d.cpt) + ") >= " + Q(d.cpt) +
           " AND IFNULL(b.dt_cessacao, " + Q(d.cpt) + ") >= " + Q(d.cpt) +
           ") THEN 1 ELSE 0 END AS pagapensao";
}

// Columns 38 to 79.
std::string ColunasSalarioVinculo(const ContextoCalculo *ctx, const DatasSelecao &d) {
    std::string salc = ExprSalario(d);
    return salc +
           " AS salc, hf.ocorrencia_sefip, IFNULL(hf.func_princ, 0), f.contrib_sindical,"
           " IFNULL(f.i_sindicatos, 0), f.conta_vaga, IFNULL(s.mes_contrib, 0),"
           " IFNULL(n.coeficiente, 'N'), IFNULL(cn.valor, 0), v.categoria_sefip,"
           " IFNULL(v.tipo_transporte, 'N'), v.tipo_vinculo, c.i_tipos_cargos,"
           " IFNULL(cc.decimo_terc, 'S'), hs.dt_alteracoes AS data_his_sal,"
           " IFNULL(n.i_planos_salariais, 0), IFNULL(hfp.fundo_ass, '') AS fundoassprinc,"
           " IFNULL(hfp.fundo_prev, '') AS fundoprevprinc,"
           " IFNULL(hfp.prev_estadual, '') AS prevestprinc,"
           " IFNULL(hfp.prev_federal, '') AS prevfedprinc,"
           // the latest termination of either kind (the two tables of vw_rescisoes, each
           // searched by its key); its sort opens a temporary table on every row, so it runs
           // only for an employee who has a termination (without one it gave NULL)
           " IFNULL(CASE WHEN EXISTS (SELECT 1 FROM vizivari.rescisoes r0 WHERE r0.i_entidades ="
           " f.i_entidades AND r0.i_funcionarios = f.i_funcionarios) OR EXISTS (SELECT 1 FROM"
           " vizivari.rescisoes_autonomo ra0 WHERE ra0.i_entidades = f.i_entidades AND"
           " ra0.i_funcionarios = f.i_funcionarios) THEN (SELECT t.dt_canc_resc FROM (SELECT"
           " r.i_rescisoes, r.dt_canc_resc FROM vizivari.rescisoes r WHERE r.i_entidades ="
           " f.i_entidades AND r.i_funcionarios = f.i_funcionarios UNION ALL SELECT"
           " ra.i_rescisoes, ra.dt_canc_resc FROM vizivari.rescisoes_autonomo ra WHERE"
           " ra.i_entidades = f.i_entidades AND ra.i_funcionarios = f.i_funcionarios) t ORDER BY"
           " t.i_rescisoes DESC LIMIT 1) END, '1900-01-01') AS dtreintegra,"
           " IFNULL(" +
           ColunaAntesCpt("hs", "ha", "hist_salariais", "salario", d) + ", " + salc +
           ") AS salcptant,"
           // any internship of the employee, on the table's key, before the one that covers
           // the month (the text stays short: its size has a bound)
           " CASE WHEN " +
           ExisteNoIndice(
               "estagios", "e0",
               "e0.i_entidades = f.i_entidades AND e0.i_funcionarios = f.i_funcionarios") +
           " AND EXISTS (SELECT 1 FROM vizivari.estagios e WHERE e.i_entidades ="
           " f.i_entidades AND e.i_funcionarios = f.i_funcionarios AND e.dt_inicial <= " +
           Q(d.fim) + " AND IFNULL(e.dt_prorrog, e.dt_final) >= " + Q(d.cpt) +
           ") THEN 'S' ELSE 'N' END AS estagiario, " + ExprCargoFerias(d) +
           ", IFNULL(f.total_pensao, 0), IFNULL(f.total_pensao_fgts, 0),"
           " IFNULL(hs.controla_jornada_parc, ''),"
           " IFNULL(" +
           ColunaAntesCpt("hf", "ho", "hist_funcionarios", "optante_fgts", d) +
           ", hf.optante_fgts) AS optfgtsmesant, " + ExprOutrosContratos(d) +
           ", hf.fundo_financ, IFNULL(hfp.fundo_financ, '') AS fundofinancprinc,"
           " IFNULL(f.tipo_pens, ''), CASE WHEN f.i_pessoas_juridicas IS NOT NULL THEN 'S'"
           " ELSE 'N' END AS mei, v.adic_ferias_diferenciado, CASE WHEN"
           " v.adic_ferias_diferenciado <> 0 THEN 'S' ELSE 'N' END AS existeadicferias,"
           " f.conselheiro_tutelar, " +
           ExprPagaPensao(d) +
           ", 0 AS recebepensao, 0 AS ordcalc_grupos, '' AS ordcalc_inst_benef, 0 AS ordcalc_func,"
           // the routine counts the employee's absences: without one it is 0 without running
           // its statement
           " CASE WHEN EXISTS (SELECT 1 FROM vizivari.afastamentos ax WHERE ax.i_entidades ="
           " f.i_entidades AND ax.i_funcionarios = f.i_funcionarios) THEN"
           " dbf_GetDiasIsentoINSSAfastAuxDoenca(f.i_entidades, f.i_funcionarios, " +
           std::to_string(ctx->tipoProc) + ", DATE(" + Q(d.cpt) +
           ")) ELSE 0 END AS afasauxdoencaisentoinss";
}

std::string Origem(const DatasSelecao &d) {
    return " FROM vizivari.pessoas p"
           " JOIN vizivari.pessoas_fisicas pf ON pf.i_pessoas = p.i_pessoas"
           " LEFT OUTER JOIN vizivari.pessoas_fis_compl pfc ON pfc.i_pessoas = pf.i_pessoas"
           " LEFT OUTER JOIN vizivari.pessoas_estrangeiras pe ON pe.i_pessoas = pf.i_pessoas"
           " JOIN vizivari.funcionarios f ON f.i_pessoas = pf.i_pessoas"
           " LEFT OUTER JOIN vizivari.sindicatos s ON s.i_sindicatos = f.i_sindicatos,"
           " vizivari.hist_cargos hc"
           " JOIN vizivari.cargos c ON c.i_entidades = hc.i_entidades AND c.i_cargos = hc.i_cargos"
           " LEFT OUTER JOIN vizivari.cargos_compl cc ON cc.i_entidades = c.i_entidades AND"
           " cc.i_cargos = c.i_cargos,"
           " vizivari.hist_salariais hs"
           " LEFT OUTER JOIN vizivari.niveis n ON n.i_entidades = hs.i_entidades AND"
           " n.i_niveis = hs.i_niveis"
           " LEFT OUTER JOIN vizivari.clas_niveis cn ON cn.i_entidades = hs.i_entidades AND"
           " cn.i_niveis = hs.i_niveis AND cn.i_clas_niveis = hs.i_clas_niveis AND"
           " cn.i_referencias = hs.i_referencias,"
           " vizivari.hist_funcionarios hf"
           " JOIN vizivari.vinculos v ON v.i_vinculos = hf.i_vinculos"
           // the main contract's employment history row in force; none without a main
           // contract (the seek of a NULL code finds none), which the code alone tells
           " LEFT OUTER JOIN vizivari.hist_funcionarios hfp ON hfp.rowid = CASE WHEN"
           " hf.func_princ IS NOT NULL THEN " +
           RowidEmVigor("hfp", "hist_funcionarios", "hf.i_entidades", "hf.func_princ",
                        Q(d.fimHora)) +
           " END";
}

// WHERE 1: the history rows in force (the joins' conditions).
std::string CondicoesHistoricos(const DatasSelecao &d) {
    return " AND " + EmVigor("hc", "hist_cargos", d.fimHora) + " AND " +
           EmVigor("hs", "hist_salariais", d.fimHora) + " AND " +
           EmVigor("hf", "hist_funcionarios", d.fimHora);
}

// WHERE 2: no closed calculation of the processing. A processing of the entity (the only one
// selected) without any closed calculation has none for any of its employees: that
// uncorrelated test runs once per execution, and the employee's seek only when it fails.
std::string CondicaoCalculoFechado(const ContextoCalculo *ctx, const DatasSelecao &d) {
    if (ctx->modoExec != MODO_EXEC_NORMAL && ctx->modoExec != MODO_EXEC_VINC_TEMP) return "";
    const std::string proc = std::to_string(ctx->codProc), tipo = std::to_string(ctx->tipoProc);
    return " AND (NOT EXISTS (SELECT 1 FROM vizivari.dados_calc dz WHERE dz.i_entidades = " +
           std::to_string(ctx->entidade) + " AND dz.i_tipos_proc = " + tipo +
           " AND dz.i_competencias = " + Q(d.cpt) + " AND dz.i_processamentos = " + proc +
           " AND dz.dt_fechamento IS NOT NULL) OR NOT EXISTS (SELECT 1 FROM vizivari.dados_calc"
           " dc WHERE dc.i_entidades = f.i_entidades AND dc.i_funcionarios = f.i_funcionarios AND"
           " dc.i_processamentos = " +
           proc + " AND dc.i_competencias = " + Q(d.cpt) + " AND dc.i_tipos_proc = " + tipo +
           " AND dc.dt_fechamento IS NOT NULL))";
}

// The terminations of the employee with a condition of their own.
std::string Rescisoes(const char *alias, const std::string &condicao) {
    std::string a = alias;
    return "EXISTS (SELECT 1 FROM vizivari.vw_rescisoes " + a + " WHERE " + a +
           ".i_entidades = f.i_entidades AND " + a + ".i_funcionarios = f.i_funcionarios AND " +
           condicao + ")";
}

// WHERE 3, outside occurrence runs: the provision runs' rule, and the temporary contracts
// whose termination leaves them out of the period.
std::string CondicoesProvisaoTemporarios(const ContextoCalculo *ctx, const DatasSelecao &d) {
    if (ctx->tipoFormula == TIPO_FORMULA_OCORR) return "";
    std::string s;
    if (ctx->tipoProc == TIPO_PROC_PROVISAO)
        s += " AND NOT EXISTS (SELECT 1 FROM vizivari.dados_calc d90 WHERE d90.i_entidades ="
             " f.i_entidades AND d90.i_funcionarios = f.i_funcionarios AND d90.i_tipos_proc = 90"
             " AND d90.i_competencias > " +
             Q(d.cpt) +
             ") AND EXISTS (SELECT 1 FROM"
             " vizivari.config_provisao cp WHERE cp.i_entidades = f.i_entidades AND"
             " date(cp.dt_inicial, 'start of month') <= " +
             Q(d.cpt) + ")";
    s += " AND (NOT EXISTS (SELECT 1 FROM vizivari.funcionarios_vinctemp vt2 WHERE"
         " vt2.i_entidades = f.i_entidades AND vt2.i_funcionarios = f.i_funcionarios)"
         " OR NOT " +
         Rescisoes("r2", "r2.dt_canc_resc IS NULL");
    if (ctx->tipoProc == TIPO_PROC_COMPLEMENTAR || ctx->tipoProc == TIPO_PROC_PROVISAO ||
        ctx->emProvisao == 1)
        s += " OR " + Rescisoes("r3", "r3.dt_canc_resc IS NULL AND r3.dt_rescisao >= " + Q(d.cpt) +
                                          " AND r3.dt_rescisao <= " + Q(d.fimMes));
    s += " OR " + Rescisoes("r4", "r4.dt_rescisao > " + Q(d.fim)) + ")";
    return s;
}

// WHERE 6: an entity that replicates its payroll pays its employees except the retired; the
// entity that receives it pays the retired and the pensions of employees who died or
// retired; any other entity pays everyone.
std::string CondicaoReplicacao(const ContextoCalculo *ctx, const DatasSelecao &d) {
    std::string e = std::to_string(ctx->entidade);
    std::string t =
        "vizivari.DBF_GETTIPOAFAST(1, f.i_entidades, f.i_funcionarios, " + Q(d.diaAntesCpt) + ")";
    return " AND (NOT EXISTS (SELECT 1 FROM vizivari.entidades_folha_replicacao rn WHERE"
           " rn.i_entidades_origem = " +
           e + " OR rn.i_entidades_destino = " + e +
           ")"
           " OR (EXISTS (SELECT 1 FROM vizivari.entidades_folha_replicacao ro WHERE"
           " ro.i_entidades_origem = " +
           e + ") AND " + t +
           " <> 9)"
           " OR (EXISTS (SELECT 1 FROM vizivari.entidades_folha_replicacao rd WHERE"
           " rd.i_entidades_destino = " +
           e + ") AND (" + t + " = 9 OR (" + t +
           " = 1 AND f.tipo_func = 'B' AND ((f.tipo_pens = '1' AND EXISTS (SELECT 1 FROM"
           " vizivari.beneficiarios bi JOIN vizivari.vw_rescisoes ri ON ri.i_entidades ="
           " bi.i_entidades AND ri.i_funcionarios = bi.i_instituidor JOIN vizivari.motivos_resc"
           " mr ON mr.i_motivos_resc = ri.i_motivos_resc WHERE bi.i_entidades = f.i_entidades"
           " AND bi.i_funcionarios = f.i_funcionarios AND mr.dispensados = '4')) OR"
           " (f.tipo_pens = '2' AND EXISTS (SELECT 1 FROM vizivari.beneficiarios bj WHERE"
           " bj.i_entidades = f.i_entidades AND bj.i_funcionarios = f.i_funcionarios AND"
           " vizivari.DBF_GETTIPOAFAST(1, bj.i_entidades, bj.i_instituidor, " +
           Q(d.diaAntesCpt) + ") = 9)))))))";
}

// WHERE 4 to 7: admission, replication, the entity and the contracts of the run's kind.
std::string CondicoesContrato(const ContextoCalculo *ctx, const DatasSelecao &d) {
    std::string s;
    if (ctx->tipoFormula == TIPO_FORMULA_EVENTO && ctx->totalFunc > 1)
        s += " AND f.dt_admissao <= DATE('" + ConverteDataStr(ctx->dtPagto) + "') ";
    s += " AND f.dt_admissao <= " + Q(d.fim);
    s += CondicaoReplicacao(ctx, d);
    s += " AND f.i_entidades = " + std::to_string(ctx->entidade);
    if (ctx->tipoFormula == TIPO_FORMULA_ALTSAL) s += " AND f.tipo_func = 'F'";
    if (ctx->tipoFormula == TIPO_FORMULA_OCORR)
        s += " AND ((f.tipo_func = 'F') OR (f.tipo_func = 'A' AND f.conselheiro_tutelar = 'S'))";
    return s;
}

}  // namespace

std::string DataEmVigor(const char *tabela, const std::string &alias, const std::string &entidade,
                        const std::string &funcionario, const std::string &instante) {
    const std::string &a = alias;
    return "(SELECT MAX(" + a + ".dt_alteracoes) FROM vizivari." + tabela + " " + a + " WHERE " +
           a + ".i_entidades = " + entidade + " AND " + a + ".i_funcionarios = " + funcionario +
           " AND " + a + ".dt_alteracoes <= " + instante + ")";
}

std::string CondicaoVariaveis(const ContextoCalculo *ctx) {
    char inicio[16];
    std::snprintf(inicio, sizeof inicio, "%04d-%02d-01", ctx->anoProc, ctx->mesProc);
    int tipo = ctx->tipoProc == TIPO_PROC_COMPLEMENTAR ? TIPO_PROC_MENSAL : ctx->tipoProc;
    std::string s =
        " AND EXISTS ( SELECT 1 FROM vizivari.variaveis v WHERE v.i_entidades ="
        " f.i_entidades AND v.i_funcionarios = f.i_funcionarios AND (v.i_tipos_proc = " +
        std::to_string(tipo);
    if (ctx->tipoProc == TIPO_PROC_FERIAS &&
        (ctx->stParam->buscaprov_fer == FLAG_SIM || ctx->stParam->buscadesc_fer == FLAG_SIM))
        s += " OR v.i_tipos_proc = 11";
    int proc =
        ctx->tipoProc == TIPO_PROC_41 || ctx->tipoProc == TIPO_PROC_FERIAS ? ctx->codProc : 1;
    s += ") AND v.dt_inicial <= '" + std::string(inicio) + "' AND v.dt_final >= '" + inicio +
         "' AND (v.i_processamentos = " + std::to_string(proc) + ") AND " + ctx->filtroVar + " )";
    return s;
}

size_t TamanhoPrevistoSqlFuncionarios(const ContextoCalculo *ctx, const char *extra) {
    size_t tam = kTamanhoFixoSql;
    if (!ctx->filtroFunc.empty()) tam += ctx->filtroFunc.size() + kFolgaFiltroFunc;
    if (!ctx->filtroVar.empty()) tam += ctx->filtroVar.size() + kFolgaFiltroVar;
    if (extra && *extra) tam += std::strlen(extra) + kFolgaExtra;
    return tam;
}

namespace {

// The selection's order, and its second key alone: the employee code, unique in the entity
// (one row per employee), which the scan of FUNCIONARIOS on its key gives without a sort.
const char kOrdemSelecao[] = " ORDER BY pagapensao DESC, f.i_funcionarios ASC";
const char kOrdemCodigo[] = " ORDER BY f.i_funcionarios ASC";

// The WHERE clause (the host's filters and extra included; the joins' conditions only with
// juncoes) and an order. Every condition begins with " AND " and the contract's are never
// empty: the first AND becomes the WHERE.
std::string CondicoesEOrdem(const ContextoCalculo *ctx, const DatasSelecao &d, const char *extra,
                            const char *ordem, bool juncoes = true) {
    std::string sql = juncoes ? CondicoesHistoricos(d) : "";
    sql += CondicaoCalculoFechado(ctx, d);
    sql += CondicoesProvisaoTemporarios(ctx, d);
    sql += CondicoesContrato(ctx, d);
    if (!ctx->filtroFunc.empty()) sql += " AND ( " + ctx->filtroFunc + " )";
    if (!ctx->filtroVar.empty()) sql += CondicaoVariaveis(ctx);
    if (extra && *extra) sql += std::string(" AND ( ") + extra + " )";
    return " WHERE" + sql.substr(std::strlen(" AND")) + ordem;
}

}  // namespace

std::string MontaSqlFuncionarios(ContextoCalculo *ctx, const char *extra) {
    std::string sql =
        ColunasSqlFuncionarios(ctx) + CondicoesEOrdem(ctx, MontaDatas(ctx), extra, kOrdemSelecao);
    if (sql.size() > TamanhoPrevistoSqlFuncionarios(ctx, extra))
        AvisaErro("Problema na montagem do SQL!");
    return sql;
}

std::string ColunasSqlFuncionarios(const ContextoCalculo *ctx) {
    DatasSelecao d = MontaDatas(ctx);
    return ColunasPessoaContrato(d) + ColunasSalarioVinculo(ctx, d) + Origem(d);
}

std::string MontaSqlCodigosFuncionarios(const ContextoCalculo *ctx, const char *extra) {
    DatasSelecao d = MontaDatas(ctx);
    // A host filter may name any table of the selection: with one, the joins stay.
    if (!ctx->filtroFunc.empty() || !ctx->filtroVar.empty())
        return "SELECT f.i_funcionarios" + Origem(d) + CondicoesEOrdem(ctx, d, extra, kOrdemCodigo);
    return "SELECT f.i_funcionarios FROM vizivari.funcionarios f" +
           CondicoesEOrdem(ctx, d, extra, kOrdemCodigo, false);
}

std::string SqlFuncionariosPorCodigo(const std::string &sql) {
    const size_t n = sizeof kOrdemSelecao - 1;
    if (sql.size() < n || sql.compare(sql.size() - n, n, kOrdemSelecao) != 0) return "";
    return sql.substr(0, sql.size() - n) + kOrdemCodigo;
}

namespace {

int Digito(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// A date text of the selection: 0 for 1900-01-01.
int Data(const char *texto) {
    int d = ConverteStrData(texto);
    return d == kDataNula ? 0 : d;
}

}  // namespace

int LeProximoFuncionario(ContextoCalculo *ctx, CursorSql *cursor, int *pagaPensao) {
    if (!cursor->aberto()) return LEITURA_FALHA;
    DadosFuncionario *f = ctx->stFun.get();
    char nascimento[11], opcaoFgts[11], base[11], admissao[11], fimVinculo[11], reintegra[11];
    char civil = 0, admissaoTipo = 0, vinculoTipo = 0;
    int *nada = nullptr;  // a column the record does not keep
    int ok = cursor->Proxima({&f->i_pessoas,
                              f->nome,
                              nascimento,
                              Saida::Caractere(&f->sexo),
                              Saida::Caractere(&civil),
                              &f->grau_instrucao,
                              Saida::Caractere(&f->nacionalidade),
                              &f->ano_chegada,
                              Saida::Caractere(&f->tem_molestia),
                              &f->i_funcionarios,
                              Saida::Caractere(&admissaoTipo),
                              Saida::Caractere(&f->optante_fgts),
                              opcaoFgts,
                              base,
                              Saida::Caractere(&f->categoria),
                              admissao,
                              Saida::Caractere(&f->sai_rais),
                              Saida::Caractere(&f->tipo_func),
                              Saida::Caractere(&f->prev_federal),
                              Saida::Caractere(&f->prev_estadual),
                              Saida::Caractere(&f->fundo_ass),
                              Saida::Caractere(&f->fundo_prev),
                              Saida::Caractere(&f->forma_pagto),
                              &f->i_bancos,
                              &f->i_agencias,
                              &f->i_vinculos,
                              fimVinculo,
                              &f->hrsmes,
                              &f->horas_sem,
                              &f->i_cargos,
                              &f->i_niveis,
                              f->i_clas_niveis,
                              f->i_referencias,
                              &f->i_grupos,
                              &f->i_horarios,
                              &f->i_config_organ,
                              f->i_organogramas,
                              &f->salc,
                              &f->ocorrencia_sefip,
                              &f->func_princ,
                              Saida::Caractere(&f->contrib_sindical),
                              &f->i_sindicatos,
                              Saida::Caractere(&f->conta_vaga),
                              &f->mes_contrib,
                              Saida::Caractere(&f->coeficiente),
                              &f->vlrclasniv,
                              &f->categoria_sefip,
                              Saida::Caractere(&f->tipo_transporte),
                              Saida::Caractere(&vinculoTipo),
                              &f->i_tipos_cargos,
                              Saida::Caractere(&f->decimo_terc),
                              nada,
                              &f->i_planos_salariais,
                              Saida::Caractere(&f->fundoassprinc),
                              Saida::Caractere(&f->fundoprevprinc),
                              Saida::Caractere(&f->prevestprinc),
                              Saida::Caractere(&f->prevfedprinc),
                              reintegra,
                              &f->salcptant,
                              Saida::Caractere(&f->estagiario),
                              &f->carefeaux,
                              &f->total_pensao,
                              &f->total_pensao_fgts,
                              Saida::Caractere(&f->controla_jornada_parc),
                              Saida::Caractere(&f->optfgtsmesant),
                              Saida::Caractere(&f->temoutrosfun),
                              Saida::Caractere(&f->fundo_financ),
                              Saida::Caractere(&f->fundofinancprinc),
                              Saida::Caractere(&f->tipo_pens),
                              Saida::Caractere(&f->mei),
                              &f->adic_ferias_diferenciado,
                              Saida::Caractere(&f->existeadicferias),
                              Saida::Caractere(&f->conselheiro_tutelar),
                              pagaPensao,
                              nada,
                              nada,
                              nada,
                              &f->ordcalc_func,
                              &ctx->stDadosMes->afasauxdoencaisentoinss});
    if (!ok) return sqlca.sqlcode == SQLE_NOTFOUND ? LEITURA_FIM : LEITURA_FALHA;
    RetiraBrancosDireita(f->nome);
    RetiraBrancosDireita(f->i_clas_niveis);
    RetiraBrancosDireita(f->i_referencias);
    RetiraBrancosDireita(f->i_organogramas);
    f->dt_nascimento = Data(nascimento);
    f->dt_opcao_fgts = Data(opcaoFgts);
    f->dt_base = Data(base);
    f->dt_admissao = Data(admissao);
    f->dt_fim_vinculo = Data(fimVinculo);
    f->dtreintegra = Data(reintegra);
    f->estado_civil = Digito(civil);
    f->tipo_admissao = Digito(admissaoTipo);
    f->tipo_vinculo = Digito(vinculoTipo);
    f->baseFeriasMes = 0.0;
    return LEITURA_LIDO;
}
