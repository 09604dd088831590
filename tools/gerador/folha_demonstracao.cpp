// The demonstration payroll over a generated entity: reference rows (the holiday calendar
// among them), events and formulas,
// then each employee's month (dependants, a vacation, informed variables), drawn from a
// random stream of its own so that the employees' rows stay those of the seed.
#include "folha_demonstracao.h"

#include "apoio_gerador.h"
#include "beneficios_demonstracao.h"
#include "eventos_demonstracao.h"
#include "feriados_demonstracao.h"
#include "formulas_host.h"
#include "gerador.h"
#include "tabelas_demonstracao.h"

#include <sqlite3.h>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using namespace gerador;

// The payroll parameters (one row for the database), the organogram levels of the
// configuration the generator uses, the family-allowance group of children under 14 and the
// entity's FPAS.
const char kParametros[] =
    "INSERT INTO PARAMETROS_FOLHA (UNIDADE, BUSCAPROV_FER, BUSCADESC_FER, CONTR_CARG_NIV,"
    " DESC_EMP_RESC, DESC_PROMED_RESC, SALARIO_REAL, DESCFAL_FERRESC, DESCFAL_13RESC,"
    " PAGTO_1_3_FERIAS, PAGTO_13SALAD, IRRF_ULTMES_FER, LANCAR_FOLGA, RESCISAO_VINC_TEMP,"
    " HORA_INI_PER_NOTURNO, HORA_FIN_PER_NOTURNO, INTERJORNADA, CALCULA_PROPORCIONAL_FEVEREIRO)"
    " SELECT 'M', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '2', '1', 'N', 'N', 'N',"
    " '22:00:00.000', '05:00:00.000', '11:00:00.000', 'S'"
    " WHERE NOT EXISTS (SELECT 1 FROM PARAMETROS_FOLHA);"
    "INSERT OR IGNORE INTO NIVEIS_ORGAN (I_CONFIG_ORGAN, I_NIVEIS_ORGAN, NUM_DIGITOS) VALUES"
    " (1, 1, 2), (1, 2, 2), (1, 3, 3);"
    "INSERT OR IGNORE INTO TIPOS_SALFAM (I_TIPOS_SALFAM, IDADE_LIMITE) VALUES ('1', 14);";

const char kFpas[] =
    "INSERT OR IGNORE INTO HIST_PARAMETROS_PREVID (I_ENTIDADES, I_COMPETENCIAS, COD_FPAS)"
    " VALUES (?1, ?2, '515')";

// The entity's contracts with what their month depends on.
const char kContratos[] =
    "SELECT f.I_FUNCIONARIOS, f.I_PESSOAS, f.TIPO_FUNC, f.DT_ADMISSAO,"
    " (SELECT h.I_VINCULOS FROM HIST_FUNCIONARIOS h WHERE h.I_ENTIDADES = f.I_ENTIDADES"
    "  AND h.I_FUNCIONARIOS = f.I_FUNCIONARIOS ORDER BY h.DT_ALTERACOES DESC LIMIT 1),"
    " IFNULL((SELECT MIN(r.DT_RESCISAO) FROM RESCISOES r WHERE r.I_ENTIDADES = f.I_ENTIDADES"
    "  AND r.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND (r.DT_CANC_RESC IS NULL OR"
    "  r.DT_CANC_RESC > ?3)), ''),"
    " IFNULL((SELECT s.SALARIO FROM HIST_SALARIAIS s WHERE s.I_ENTIDADES = f.I_ENTIDADES"
    "  AND s.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND s.DT_ALTERACOES <= ?3 || ' 23:59:59.999'"
    "  ORDER BY s.DT_ALTERACOES DESC LIMIT 1), 0),"
    " EXISTS (SELECT 1 FROM AFASTAMENTOS a WHERE a.I_ENTIDADES = f.I_ENTIDADES"
    "  AND a.I_FUNCIONARIOS = f.I_FUNCIONARIOS AND a.DT_AFASTAMENTO <= ?3"
    "  AND IFNULL(a.DT_ULTIMO_DIA, '2999-12-31') >= ?2)"
    " FROM FUNCIONARIOS f WHERE f.I_ENTIDADES = ?1 ORDER BY f.I_FUNCIONARIOS";

struct Contrato {
    int codigo = 0, pessoa = 0, vinculo = 0, admissao = 0, rescisao = 0;
    char tipo = 'F';
    double salario = 0.0;
    bool afastado = false;  // an absence touches the month
};

// A dependant of a person, for each of his contracts.
struct Dependente {
    int pessoa = 0;
    bool irrf = false;
    char grupoSalFam = '5';
};

const char *const kNomes[] = {"MIGUEL", "ARTHUR", "HELENA",    "ALICE",   "LAURA", "GAEL",
                              "THEO",   "HEITOR", "VALENTINA", "CECÍLIA", "DAVI",  "MARIA CLARA"};

class FolhaDemonstracao {
public:
    FolhaDemonstracao(sqlite3 *db, const OpcoesGerador &op, ResumoGerador *resumo)
        : db_(db),
          op_(op),
          res_(resumo),
          r_(op.semente * 0x2545F4914F6CDD1Dull ^ (0xF01Aull + static_cast<unsigned>(op.entidade))),
          insEvento_(db,
                     "INSERT OR IGNORE INTO EVENTOS (I_EVENTOS, NOME, TIPO_PD, TAXA, COMPOE_LIQ,"
                     " COMPOE_HMES, CLASSIF_EVENTO, GRUPO_PROVISAO, CLASSIF_PROVISAO, DESATIVADO)"
                     " VALUES (?, ?, ?, 0, ?, 'N', ?, 0, 0, 'N')"),
          insEventoCalc_(db,
                         "INSERT OR IGNORE INTO EVENTOS_CALC (I_ENTIDADES, I_TIPOS_PROC, I_EVENTOS)"
                         " VALUES (?, 11, ?)"),
          insVariavel_(
              db,
              "INSERT INTO VARIAVEIS (I_ENTIDADES, I_FUNCIONARIOS, I_EVENTOS, I_TIPOS_PROC,"
              " I_PROCESSAMENTOS, DT_INICIAL, DT_FINAL, VLR_VARIAVEL)"
              " VALUES (?, ?, ?, 11, 1, ?, ?, ?)"),
          insPessoa_(db, "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (?, ?)"),
          insFisica_(db,
                     "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO, SEXO, ESTADO_CIVIL)"
                     " VALUES (?, ?, ?, ?)"),
          insDependente_(
              db, "INSERT INTO DEPENDENTES (I_PESSOAS, I_DEPENDENTES, GRAU) VALUES (?, ?, ?)"),
          insDependenteFunc_(db,
                             "INSERT INTO DEPENDENTES_FUNC (I_ENTIDADES, I_FUNCIONARIOS,"
                             " I_DEPENDENTES, DEP_IRRF, I_TIPOS_SALFAM) VALUES (?, ?, ?, ?, ?)"),
          insPeriodo_(db,
                      "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
                      " DT_AQUIS_FIN, NUM_DIAS_DIR) VALUES (?, ?, ?, ?, ?, 30)"),
          insFerias_(db,
                     "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS,"
                     " DT_GOZO_INI, DT_GOZO_FIN, NUM_DIAS_DIR) VALUES (?, ?, 1, ?, ?, ?, 30)"),
          beneficios_(db, op, resumo) {
        cpt_ = op.competencia / 100 * 100 + 1;
        fimMes_ = SomaDias(SomaMeses(cpt_, 1), -1);
    }

    bool Executa(std::string *erro) {
        bool ok = Prepara() && Referencias() && Eventos() && beneficios_.Referencias() &&
                  LeContratos() && Meses();
        if (!ok) *erro = erro_.empty() ? beneficios_.erro() : erro_;
        return ok;
    }

private:
    bool Falha(const std::string &texto) {
        if (erro_.empty()) erro_ = texto;
        return false;
    }
    bool Ok(Insercao &ins, bool r) { return r || Falha(ins.erro()); }

    bool Prepara() {
        for (Insercao *i : {&insEvento_, &insEventoCalc_, &insVariavel_, &insPessoa_, &insFisica_,
                            &insDependente_, &insDependenteFunc_, &insPeriodo_, &insFerias_})
            if (!i->erro().empty()) return Falha(i->erro());
        sqlite3_stmt *st = nullptr;
        bool ok = sqlite3_prepare_v2(db_, "SELECT IFNULL(MAX(I_PESSOAS), 0) FROM PESSOAS", -1, &st,
                                     nullptr) == SQLITE_OK &&
                  sqlite3_step(st) == SQLITE_ROW;
        if (ok) proximaPessoa_ = sqlite3_column_int(st, 0) + 1;
        sqlite3_finalize(st);
        return ok || Falha(sqlite3_errmsg(db_));
    }

    bool Referencias() {
        char *msg = nullptr;
        if (sqlite3_exec(db_, kParametros, nullptr, nullptr, &msg) != SQLITE_OK) {
            Falha(msg ? msg : sqlite3_errmsg(db_));
            sqlite3_free(msg);
            return false;
        }
        int ano = cpt_ / 10000;
        std::string erroTabelas;
        if (!GravaTabelasLegais(db_, cpt_, &erroTabelas)) return Falha(erroTabelas);
        Insercao fpas(db_, kFpas);
        std::string inicioFpas = TextoData((ano - op_.anosHistorico - 1) * 10000 + 101);
        // the holiday calendar of the years the histories reach and the next one
        std::string erroFeriados;
        if (!GeraFeriados(db_, ano - op_.anosHistorico - 1, ano + 1, &erroFeriados))
            return Falha(erroFeriados);
        return Ok(fpas, fpas.Executa({op_.entidade, inicioFpas}));
    }

    // The events, their formulas compiled and stored as the desktop host does, and the
    // entity's list of the monthly payroll.
    bool Eventos() {
        for (const EventoDemo &e : EventosDemonstracao()) {
            std::string nome = e.nome, pd(1, e.tipoPd), liq(1, e.compoeLiq);
            if (!Ok(insEvento_, insEvento_.Executa({e.codigo, nome, pd, liq, e.classif})) ||
                !Ok(insEventoCalc_, insEventoCalc_.Executa({op_.entidade, e.codigo})))
                return false;
            FormaCompilada f = CompilaFormula(e.formula, TipoFormulaDoItem(ITEM_EVENTO));
            if (!f.ok())
                return Falha("a fórmula do evento " + std::to_string(e.codigo) +
                             " não compila: " + f.resultado);
            std::string erro;
            if (!GravaFormula(db_, ITEM_EVENTO, e.codigo, f, &erro)) return Falha(erro);
            ++res_->eventos;
        }
        return true;
    }

    bool LeContratos() {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db_, kContratos, -1, &st, nullptr) != SQLITE_OK)
            return Falha(sqlite3_errmsg(db_));
        std::string cpt = TextoData(cpt_), fim = TextoData(fimMes_);
        sqlite3_bind_int(st, 1, op_.entidade);
        sqlite3_bind_text(st, 2, cpt.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, fim.c_str(), -1, SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            Contrato c;
            c.codigo = sqlite3_column_int(st, 0);
            c.pessoa = sqlite3_column_int(st, 1);
            c.tipo = static_cast<char>(sqlite3_column_text(st, 2)[0]);
            c.admissao = Data(sqlite3_column_text(st, 3));
            c.vinculo = sqlite3_column_int(st, 4);
            c.rescisao = Data(sqlite3_column_text(st, 5));
            c.salario = sqlite3_column_double(st, 6);
            c.afastado = sqlite3_column_int(st, 7) != 0;
            contratos_.push_back(c);
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE || Falha(sqlite3_errmsg(db_));
    }

    static int Data(const unsigned char *t) {
        if (!t || !t[0]) return 0;
        int a = 0, m = 0, d = 0;
        return std::sscanf(reinterpret_cast<const char *>(t), "%d-%d-%d", &a, &m, &d) == 3
                   ? a * 10000 + m * 100 + d
                   : 0;
    }

    bool Meses() {
        for (const Contrato &c : contratos_) {
            bool noMes = c.admissao <= fimMes_ && (!c.rescisao || c.rescisao >= cpt_);
            if (c.tipo != 'F' || !noMes) continue;
            if (!Dependentes(c) || !Ferias(c) || !Variaveis(c)) return false;
            std::vector<int> deps;
            for (const Dependente &d : dependentes_[c.pessoa]) deps.push_back(d.pessoa);
            if (!beneficios_.Mes(c.codigo, c.pessoa, c.admissao, c.salario, deps)) return false;
        }
        return true;
    }

    // The dependants of the contract's person (drawn at the person's first contract), each
    // named for every contract of the person.
    bool Dependentes(const Contrato &c) {
        auto it = dependentes_.find(c.pessoa);
        if (it == dependentes_.end()) {
            it = dependentes_.emplace(c.pessoa, std::vector<Dependente>()).first;
            if (r_.Chance(450) && !NovosDependentes(c, &it->second)) return false;
        }
        for (const Dependente &d : it->second) {
            std::string irrf = d.irrf ? "S" : "N", grupo(1, d.grupoSalFam);
            if (!Ok(insDependenteFunc_,
                    insDependenteFunc_.Executa({op_.entidade, c.codigo, d.pessoa, irrf, grupo})))
                return false;
        }
        return true;
    }

    bool NovosDependentes(const Contrato &c, std::vector<Dependente> *deps) {
        int filhos = r_.Entre(0, 3);
        bool conjuge = r_.Chance(300);
        for (int k = 0; k < filhos + (conjuge ? 1 : 0); ++k) {
            bool filho = k < filhos;
            int nasc = filho ? DiaEntre(r_, SomaMeses(cpt_, -12 * 20), SomaDias(cpt_, -30))
                             : DiaEntre(r_, 19650101, 20001231);
            Dependente d;
            d.pessoa = proximaPessoa_++;
            d.irrf = filho ? r_.Chance(850) : r_.Chance(600);
            d.grupoSalFam = filho && nasc > SomaMeses(cpt_, -12 * 14) ? '1' : '5';
            std::string nome =
                std::string(kNomes[r_.Entre(0, 11)]) + " DEPENDENTE " + std::to_string(c.pessoa);
            std::string nascimento = TextoData(nasc), sexo = r_.Chance(500) ? "F" : "M";
            std::string civil = filho ? "1" : "2";
            if (!Ok(insPessoa_, insPessoa_.Executa({d.pessoa, nome})) ||
                !Ok(insFisica_, insFisica_.Executa({d.pessoa, nascimento, sexo, civil})) ||
                !Ok(insDependente_, insDependente_.Executa({c.pessoa, d.pessoa, filho ? 1 : 2})))
                return false;
            deps->push_back(d);
            ++res_->dependentes;
        }
        return true;
    }

    // A vacation enjoyed in the month by an employee a year in service and not absent:
    // 10 to 30 days from a day of the month (it may run into the next).
    bool Ferias(const Contrato &c) {
        bool elegivel = c.vinculo != kEstagio && c.vinculo != kTemporario && !c.afastado &&
                        !c.rescisao && c.admissao <= SomaMeses(cpt_, -13);
        if (!elegivel || !r_.Chance(40)) return true;
        int anos = 0;
        while (SomaMeses(c.admissao, 12 * (anos + 1)) <= cpt_) ++anos;
        int aquisIni = SomaMeses(c.admissao, 12 * (anos - 1));
        int aquisFim = SomaDias(SomaMeses(c.admissao, 12 * anos), -1);
        static const int kDias[] = {10, 15, 20, 30};
        int inicio = DiaEntre(r_, cpt_, SomaDias(cpt_, 24));
        int fim = SomaDias(inicio, kDias[r_.Entre(0, 3)] - 1);
        if (!Ok(insPeriodo_, insPeriodo_.Executa({op_.entidade, c.codigo, anos, TextoData(aquisIni),
                                                  TextoData(aquisFim)})) ||
            !Ok(insFerias_, insFerias_.Executa(
                                {op_.entidade, c.codigo, anos, TextoData(inicio), TextoData(fim)})))
            return false;
        ++res_->feriasNoMes;
        return true;
    }

    bool Variavel(const Contrato &c, int evento, double valor, int ini = 0, int fim = 0) {
        std::string a = TextoData(ini ? ini : cpt_), b = TextoData(fim ? fim : cpt_);
        if (!Ok(insVariavel_, insVariavel_.Executa({op_.entidade, c.codigo, evento, a, b, valor})))
            return false;
        ++res_->variaveis;
        return true;
    }

    // What the month informs for the contract, each with its own chance.
    bool Variaveis(const Contrato &c) {
        const bool estagio = c.vinculo == kEstagio;
        const bool clt = c.vinculo == kClt || c.vinculo == kTemporario;
        static const double kPassagens[] = {8.80, 10.00, 13.00};  // a day's two fares
        bool ok = true;
        if (!estagio) {
            if (r_.Chance(180)) ok = ok && Variavel(c, EV_HORAS_EXTRAS_50, r_.Entre(4, 80) / 2.0);
            if (r_.Chance(60)) ok = ok && Variavel(c, EV_HORAS_EXTRAS_100, r_.Entre(2, 32) / 2.0);
            if (clt && r_.Chance(80))
                ok = ok && Variavel(c, EV_ADICIONAL_NOTURNO, r_.Entre(1, 7));  // a night's
            if (r_.Chance(40))
                ok = ok && Variavel(c, EV_COMISSOES, Centavos(r_.Fator(300.0, 3000.0)));
            if (r_.Chance(60)) ok = ok && Variavel(c, EV_PREMIO, r_.Entre(15, 80) * 10.0);
            if (r_.Chance(60)) ok = ok && Variavel(c, EV_FALTAS, r_.Entre(1, 3));
            if (r_.Chance(50)) ok = ok && Variavel(c, EV_ATRASOS, r_.Entre(1, 12) / 2.0);
            if (clt && r_.Chance(250))
                ok = ok && Variavel(c, EV_ADIANTAMENTO, Centavos(c.salario * 0.4));
            if (r_.Chance(70)) {
                int ini = SomaMeses(cpt_, -r_.Entre(0, 20)), fim = SomaMeses(cpt_, r_.Entre(0, 24));
                ok = ok &&
                     beneficios_.Emprestimo(c.codigo, Centavos(r_.Fator(120.0, 900.0)), ini, fim);
            }
            if (r_.Chance(20)) ok = ok && Variavel(c, EV_PENSAO_ALIMENTICIA, r_.Entre(10, 30));
        }
        if ((clt || estagio) && r_.Chance(350))
            ok = ok && Variavel(c, EV_VALE_TRANSPORTE, kPassagens[r_.Entre(0, 2)]);
        return ok;
    }

    sqlite3 *db_;
    OpcoesGerador op_;
    ResumoGerador *res_;
    Aleatorio r_;
    std::string erro_;
    int cpt_ = 0, fimMes_ = 0, proximaPessoa_ = 1;
    std::vector<Contrato> contratos_;
    std::map<int, std::vector<Dependente>> dependentes_;
    Insercao insEvento_, insEventoCalc_, insVariavel_, insPessoa_, insFisica_, insDependente_,
        insDependenteFunc_, insPeriodo_, insFerias_;
    BeneficiosDemonstracao beneficios_;
};

}  // namespace

bool GeraFolhaDemonstracao(sqlite3 *db, const OpcoesGerador &op, ResumoGerador *resumo,
                           std::string *erro) {
    FolhaDemonstracao f(db, op, resumo);
    return f.Executa(erro);
}
