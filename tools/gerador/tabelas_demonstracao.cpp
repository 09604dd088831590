// The legal values and brackets of 2024 and 2026: social security (INSS), income tax (IRRF:
// in 2024 the table of May 2023 in January and that of February 2024 from February on, in 2026
// the table of May 2025), the 2026 monthly reduction of the income tax and the family
// allowance. Each year's validity spans with their brackets, written once per year.
#include "tabelas_demonstracao.h"

#include "apoio_gerador.h"

#include <sqlite3.h>
#include <vector>

using namespace gerador;

namespace {

struct Faixa {
    int tipo;
    double campo1, campo2, campo3;
};

// One validity span of a year: its months and legal values, and its brackets in order within
// each kind.
struct Vigencia {
    int mesIni, mesFim;
    double salarioMinimo, dependente, minimoIrrf, pisoSalarial, maxPrevEst, salFamilia,
        tetoSalarial;
    std::vector<Faixa> faixas;
};

struct AnoLegal {
    int ano;
    std::vector<Vigencia> vigencias;
};

constexpr double kSemLimite = 99999999.99;

const std::vector<Faixa> kInss2024 = {{TAB_INSS, 1412.00, 7.5, 0.00},
                                      {TAB_INSS, 2666.68, 9, 21.18},
                                      {TAB_INSS, 4000.03, 12, 101.18},
                                      {TAB_INSS, 7786.02, 14, 181.18},
                                      {TAB_SALARIO_FAMILIA, 1819.26, 62.04, 0}};

std::vector<Faixa> Junta(std::vector<Faixa> a, const std::vector<Faixa> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<AnoLegal> &Anos() {
    static const std::vector<AnoLegal> anos = {
        {2024,
         {{1, 1, 1412.00, 189.59, 2112.00, 1518.00, 7786.02, 62.04, 44008.52,
           Junta(kInss2024, {{TAB_IRRF, 2112.00, 0, 0.00},
                             {TAB_IRRF, 2826.65, 7.5, 158.40},
                             {TAB_IRRF, 3751.05, 15, 370.40},
                             {TAB_IRRF, 4664.68, 22.5, 651.73},
                             {TAB_IRRF, kSemLimite, 27.5, 884.96}})},
          {2, 12, 1412.00, 189.59, 2259.20, 1518.00, 7786.02, 62.04, 44008.52,
           Junta(kInss2024, {{TAB_IRRF, 2259.20, 0, 0.00},
                             {TAB_IRRF, 2826.65, 7.5, 169.44},
                             {TAB_IRRF, 3751.05, 15, 381.44},
                             {TAB_IRRF, 4664.68, 22.5, 662.77},
                             {TAB_IRRF, kSemLimite, 27.5, 896.00}})}}},
        {2026,
         {{1,
           12,
           1621.00,
           189.59,
           2428.80,
           1700.00,
           8475.55,
           67.54,
           46366.19,
           {{TAB_INSS, 1621.00, 7.5, 0.00},
            {TAB_INSS, 2902.84, 9, 24.32},
            {TAB_INSS, 4354.27, 12, 111.40},
            {TAB_INSS, 8475.55, 14, 198.49},
            {TAB_IRRF, 2428.80, 0, 0.00},
            {TAB_IRRF, 2826.65, 7.5, 182.16},
            {TAB_IRRF, 3751.05, 15, 394.16},
            {TAB_IRRF, 4664.68, 22.5, 675.49},
            {TAB_IRRF, kSemLimite, 27.5, 908.73},
            {TAB_REDUCAO_IRRF, 5000.00, 0, 0},
            {TAB_REDUCAO_IRRF, 7350.00, 978.62, 0.133145},
            {TAB_SALARIO_FAMILIA, 1980.38, 67.54, 0}}}}},
    };
    return anos;
}

// The year's values: its own, else those of the latest year before it, else 2024's.
const AnoLegal &DoAno(int ano) {
    const AnoLegal *escolhido = &Anos().front();
    for (const AnoLegal &a : Anos())
        if (a.ano <= ano) escolhido = &a;
    return *escolhido;
}

const char kTipos[] =
    "INSERT OR IGNORE INTO TIPOS_TABS (I_TIPOS_TABS, CLASSIF_TIPOS_TABS) VALUES (1, 1), (2, 2),"
    " (3, 3), (4, 4)";

// A span of the year, unless one overlapping it exists; its key is the next one.
const char kSpan[] =
    "INSERT INTO TABELAS (I_TABELAS, DT_VIGENCIA_INI, DT_VIGENCIA_FIN, VLR_SAL_MIN,"
    " VLR_DEPENDENTE, VLR_MIN_IRRF, VLR_PISO_SAL, VLR_MIN_PREV_EST, VLR_MAX_PREV_EST,"
    " VLR_SAL_FAM_EST, VLR_SAL_FAM_APOS, VLR_SAL_FAM_ESP, VLR_TETO_SALARIAL,"
    " PERC_SEST_AUTONOMO, PERC_SENAT_AUTONOMO) SELECT (SELECT IFNULL(MAX(I_TABELAS), 0) + 1"
    " FROM TABELAS), ?1, ?2, ?3, ?4, ?5, ?6, ?3, ?7, ?8, ?8, ?8, ?9, 1.5, 1.0 WHERE NOT EXISTS"
    " (SELECT 1 FROM TABELAS WHERE DT_VIGENCIA_INI <= ?2 AND DT_VIGENCIA_FIN >= ?1)";

const char kFaixa[] =
    "INSERT INTO CLASSES_TABS (I_TIPOS_TABS, I_TABELAS, I_CLASSES_TABS, VLR_CAMPO1, VLR_CAMPO2,"
    " VLR_CAMPO3) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";

}  // namespace

bool GravaTabelasLegais(sqlite3 *db, int competencia, std::string *erro) {
    const int ano = competencia / 10000;
    Insercao tipos(db, kTipos), span(db, kSpan), faixa(db, kFaixa);
    if (!tipos.Executa({})) {
        *erro = tipos.erro();
        return false;
    }
    for (const Vigencia &v : DoAno(ano).vigencias) {
        std::string ini = TextoData(ano * 10000 + v.mesIni * 100 + 1);
        std::string fim = TextoData(ano * 10000 + v.mesFim * 100 + DiasNoMes(ano, v.mesFim));
        if (!span.Executa({ini, fim, v.salarioMinimo, v.dependente, v.minimoIrrf, v.pisoSalarial,
                           v.maxPrevEst, v.salFamilia, v.tetoSalarial})) {
            *erro = span.erro();
            return false;
        }
        if (sqlite3_changes(db) == 0) continue;  // the year had this span: its brackets stand
        const int tabela = static_cast<int>(sqlite3_last_insert_rowid(db));
        int ordem = 0, tipoAnterior = 0;
        for (const Faixa &f : v.faixas) {
            ordem = f.tipo == tipoAnterior ? ordem + 1 : 1;
            tipoAnterior = f.tipo;
            if (!faixa.Executa({f.tipo, tabela, ordem, f.campo1, f.campo2, f.campo3})) {
                *erro = faixa.erro();
                return false;
            }
        }
    }
    return true;
}
