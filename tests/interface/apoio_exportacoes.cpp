// Fixtures of the calculation exports' tests.
#include "apoio_exportacoes.h"

#include "fixture_funcionarios.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <algorithm>
#include <vector>

namespace {

std::string Literal(const std::string &texto) {
    std::string s = "'";
    for (char c : texto) {
        if (c == '\'') s += '\'';
        s += c;
    }
    return s + "'";
}

// The five queue texts of the formula just compiled, as a list of SQL literals.
std::string Filas() {
    std::string s;
    for (int f = 1; f <= 5; ++f) s += ", " + Literal(RetornaFila(f));
    return s;
}

bool Compila(const std::string &fonte, int tipo) {
    std::string r = Compilar(fonte.c_str(), tipo);
    EXPECT_EQ("Fórmula OK!", r) << fonte;
    return r == "Fórmula OK!";
}

}  // namespace

void InsereFolhaBasica(BancoTeste &banco, int funcionarios) {
    banco.Executa(
        "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, CONTR_CARG_NIV, "
        "DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, DESCFAL_FERRESC, DESCFAL_13RESC, "
        "PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, LANCAR_FOLGA, RESCISAO_VINC_TEMP) "
        "VALUES ('M', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '2', '1', 'N', 'N', 'N');"
        "INSERT INTO ENTIDADES VALUES (1, 1);"
        "INSERT INTO TABELAS VALUES (1, '2024-01-01', '2024-12-31', 1412.0, 189.59, 2259.20, "
        "1500.0,"
        " 10.0, 7786.02, 62.04, 62.04, 62.04, 44008.52, NULL, 1.5);");
    for (int c = 1; c <= funcionarios; ++c) {
        FuncionarioTeste f;
        f.codigo = c;
        f.nome = "FUNCIONARIO " + std::to_string(c);
        f.salario = 1000.0 + 100.0 * c;
        InsereFuncionario(banco, f);
    }
}

void InsereEventoComFormula(BancoTeste &banco, int codigo, char tipoPd, const std::string &fonte,
                            int tipoProc) {
    std::string c = std::to_string(codigo);
    if (!Compila(fonte, 1)) return;
    std::string sql =
        "INSERT INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ, "
        "COMPOE_HMES, CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO) "
        "VALUES (" +
        c + ", 'EVENTO " + c + "', '" + std::string(1, tipoPd) + "', 0, 'S', 'N', 1, 0, 0, 'N');" +
        (tipoProc
             ? "INSERT INTO EVENTOS_CALC VALUES (1, " + std::to_string(tipoProc) + ", " + c + ");"
             : std::string()) +
        "INSERT INTO FORMULAS_CALC VALUES (" + c + Filas();
    for (int l = 1; l <= 3; ++l) sql += ", " + Literal(TokenOccurs(l));
    Finalizar();
    banco.Executa(sql + ")");
}

void InsereOcorrenciaComFormula(BancoTeste &banco, int codigo, const std::string &nome,
                                const std::string &fonte) {
    std::string c = std::to_string(codigo);
    if (!Compila(fonte, 4)) return;
    std::string sql = "INSERT INTO OCORRENCIAS_PONTO (I_OCORRENCIAS_PONTO, NOME) VALUES (" + c +
                      ", " + Literal(nome) + "); INSERT INTO OCORRENCIAS_PONTO_CALC VALUES (1, " +
                      c + "); INSERT INTO FORMULAS_OCORR VALUES (" + c + Filas() + ", " +
                      Literal(TokenOccurs(4)) + ")";
    Finalizar();
    banco.Executa(sql);
}

void InsereFormaAlt(BancoTeste &banco, int forma, const std::string &fonte) {
    if (!Compila(fonte, 2)) return;
    std::string sql = "INSERT INTO FORMAS_ALT VALUES (" + std::to_string(forma) + Filas() + ")";
    Finalizar();
    banco.Executa(sql);
}

void MontaFerias(BancoTeste &banco) {
    InsereFolhaBasica(banco, 0);
    FuncionarioTeste f;
    f.salario = 3000.0;
    InsereFuncionario(banco, f);
    banco.Executa(
        "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
        " DT_AQUIS_FIN) VALUES (1, 1, 1, '2023-01-02', '2024-01-01')");
    InsereEventoComFormula(banco, 1, 'P',
                           "VLRREF = DIASTRAB; VLRCALC = CALCPROP(SALCONTR, DIASTRAB);");
    InsereEventoComFormula(banco, 50, 'P',
                           "SE (DIASFERIAS > 0); VLRREF = DIASFERIAS;"
                           " VLRCALC = SALCONTR / 30 * DIASFERIAS; FIMSE;",
                           80);
    InsereEventoComFormula(banco, 51, 'P', "VLRREF = 33.33; VLRCALC = VALORCAL(50) / 3;", 80);
}

EntradaFerias FeriasDeMarco() {
    EntradaFerias f{};
    f.ferias = 1;
    f.periodo = 1;
    f.dt_aquis_ini = 20230102;
    f.dt_aquis_fin = 20240101;
    f.num_dias_gozo = 30;
    f.dt_gozo_ini = 20240320;
    f.dt_gozo_fin = 20240418;
    f.comp_abono = 19000101;
    f.desc_faltas = 'N';
    f.num_dias_dir = 30;
    f.pagto_ferias = 1;
    f.adiant_13sal = 'N';
    f.pag_nao_goza = 'N';
    f.irrf_ultmes_fer = 'N';
    f.meses_fer = 2;
    f.comp_fer[0] = 20240301;
    f.comp_fer[1] = 20240401;
    f.procFer[0] = f.procFer[1] = 1;
    f.diasGozoMes[0] = 12;
    f.diasGozoMes[1] = 18;
    f.formapag13ferias = 'P';
    f.codfunc = 1;
    return f;
}

std::string RetratoTabelas(const std::string &arquivo,
                           std::initializer_list<const char *> tabelas) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string s;
    for (const char *t : tabelas) {
        sqlite3_stmt *st = nullptr;
        std::string sql = std::string("SELECT * FROM ") + t;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
            continue;
        }
        std::vector<std::string> linhas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string l;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char *v = sqlite3_column_text(st, i);
                l += v ? reinterpret_cast<const char *>(v) : "NULL";
                l += '|';
            }
            linhas.push_back(l);
        }
        sqlite3_finalize(st);
        std::sort(linhas.begin(), linhas.end());
        s += std::string(t) + ":\n";
        for (const std::string &l : linhas) s += l + "\n";
    }
    sqlite3_close_v2(db);
    return s;
}

int ChamaCalculo(const ArgsCalculo &a) {
    return Calculo(a.conexao.c_str(), a.debug, a.filtroFunc, a.filtroVar, a.entidade, a.competencia,
                   a.tipoProc, a.codProc, a.loteProc, a.dtPagto, a.simulado, a.hwndMostra,
                   a.hwndProgresso, a.rescVincTemp, a.modo, a.pagtoAnterior);
}

int ChamaCalcProvisao(const ArgsCalculo &a) {
    return CalcProvisao(a.conexao.c_str(), a.debug, a.filtroFunc, a.filtroVar, a.entidade,
                        a.competencia, a.tipoProc, a.codProc, a.loteProc, a.dtPagto, a.simulado,
                        a.somenteBases, a.hwndMostra, a.hwndProgresso);
}

int ChamaCalcFerias(const ArgsCalculo &a) {
    return CalcFerias(a.conexao.c_str(), a.debug, a.filtroFunc, a.filtroFunc2, a.entidade,
                      a.dtPagto, a.conectar, a.dadfer, a.silencioso, a.simulado, a.modoFerias);
}

int ChamaCalcResc(const ArgsCalculo &a) {
    return CalcResc(a.conexao.c_str(), a.debug, a.filtroFunc, a.entidade, a.competencia, a.tipoProc,
                    a.codProc, a.loteProc, a.dtPagto, a.conectar, a.dadres, a.verbas, a.silencioso,
                    a.simulado, a.homolognet, a.pagtoAnterior);
}

int ChamaAltSalarial(const ArgsCalculo &a) {
    return AltSalarial(a.conexao.c_str(), a.filtroFunc, a.entidade, a.dtAlteracao, a.formaAlt,
                       a.motivoAltSal, a.ato, a.valorCalc, a.hwndMostra, a.hwndProgresso);
}

int ChamaCalcOcorr(const ArgsCalculo &a) {
    return CalcOcorr(0, a.entidade, a.codFunc, a.dtIniApur, a.dtFimApur, 0, a.hwndProgresso);
}
