// Loans, a health plan and the history of variable pay of the demonstration payroll.
#include "beneficios_demonstracao.h"

#include "folha_demonstracao.h"
#include "gerador.h"

#include <sqlite3.h>

using namespace gerador;

namespace {

// Persons outside the codes the generator numbers from 1.
constexpr int kCredor = 90000001, kOperadora = 90000002;

const char kReferencias[] =
    "INSERT OR IGNORE INTO PESSOAS (I_PESSOAS, NOME) VALUES (90000001, 'BANCO CONSIGNADO S.A.'),"
    " (90000002, 'OPERADORA DE SAÚDE S.A.');"
    // the average of the twelve months before the competence of overtime and commissions,
    // divided by the twelve months, not grouped, paid as informative
    "INSERT OR IGNORE INTO MEDIASVANT (I_EVENTOS, AGRUPA, CLASSIF, PERIODO, GRUPO, MES_JANEIRO,"
    " BUSCAR_BASE, EH_13ADIANT, MEDIA_SOBRE_MEDIA) VALUES (40, 'S', '2', '8', '1', 'S', NULL,"
    " 'N', 'N');"
    "INSERT OR IGNORE INTO MEDIASVANT_EVE (I_EVENTOS_MEDIAS, I_EVENTOS, PERIODO, VALOR,"
    " PROPORCIONAL, I_TIPOS_BASES, ATUALIZAR_VALOR) VALUES (40, 5, '1', '1', 'N', NULL, '1'),"
    " (40, 14, '1', '1', 'N', NULL, '1');";

}  // namespace

struct BeneficiosDemonstracao::Insercoes {
    explicit Insercoes(sqlite3 *db)
        : emprestimo(db,
                     "INSERT INTO EMPRESTIMOS (I_ENTIDADES, I_FUNCIONARIOS, I_EMPRESTIMOS,"
                     " I_PESSOAS) VALUES (?, ?, ?, ?)"),
          parcela(db,
                  "INSERT INTO EMPRESTIMOS_PARC (I_ENTIDADES, I_FUNCIONARIOS, I_EMPRESTIMOS,"
                  " I_EMPRESTIMOS_PARC, I_COMPETENCIAS, VLR_PARCELA, SITUACAO, I_TIPOS_PROC,"
                  " I_PROCESSAMENTOS, COMP_DESCTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          plano(db,
                "INSERT INTO FUNC_PLANOS_SAUDE (I_PESSOAS, I_ENTIDADES, I_FUNCIONARIOS,"
                " I_SEQUENCIAIS, I_PLANOS_SAUDE, I_PESSOAS_FUNC, I_DEPENDENTES)"
                " VALUES (?, ?, ?, ?, 1, ?, ?)"),
          despesa(db,
                  "INSERT INTO FUNC_PLANOS_SAUDE_DESP (I_PESSOAS, I_ENTIDADES, I_FUNCIONARIOS,"
                  " I_SEQUENCIAIS, TIPO_DESP_PLANO_SAUDE, DT_INICIAL, VLR_DESP)"
                  " VALUES (?, ?, ?, ?, '2', ?, ?)"),
          movimento(db,
                    "INSERT INTO MOVIMENTOS (I_ENTIDADES, I_TIPOS_PROC, I_COMPETENCIAS,"
                    " I_PROCESSAMENTOS, I_FUNCIONARIOS, I_EVENTOS, VLR_INF, VLR_CALC, TIPO_PD,"
                    " COMPOE_LIQ, CLASSIF_EVENTO, MOV_RESC) VALUES (?, 11, ?, 1, ?, ?, ?, ?, 'P',"
                    " 'S', 1, 'N')") {}
    Insercao emprestimo, parcela, plano, despesa, movimento;
};

BeneficiosDemonstracao::BeneficiosDemonstracao(sqlite3 *db, const OpcoesGerador &op,
                                               ResumoGerador *resumo)
    : db_(db),
      entidade_(op.entidade),
      cpt_(op.competencia / 100 * 100 + 1),
      res_(resumo),
      r_(op.semente * 0x9E3779B97F4A7C15ull ^ (0xBE4Eull + static_cast<unsigned>(op.entidade))),
      ins_(std::make_unique<Insercoes>(db)) {}

BeneficiosDemonstracao::~BeneficiosDemonstracao() = default;

bool BeneficiosDemonstracao::Falha(const Insercao &ins) {
    if (erro_.empty()) erro_ = ins.erro().empty() ? sqlite3_errmsg(db_) : ins.erro();
    return false;
}

bool BeneficiosDemonstracao::Referencias() {
    for (const Insercao *i :
         {&ins_->emprestimo, &ins_->parcela, &ins_->plano, &ins_->despesa, &ins_->movimento})
        if (!i->erro().empty()) return Falha(*i);
    char *msg = nullptr;
    if (sqlite3_exec(db_, kReferencias, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    erro_ = msg ? msg : sqlite3_errmsg(db_);
    sqlite3_free(msg);
    return false;
}

bool BeneficiosDemonstracao::Emprestimo(int funcionario, double parcela, int ini, int fim) {
    const int numero = proximoEmprestimo_++;
    if (!ins_->emprestimo.Executa({entidade_, funcionario, numero, kCredor}))
        return Falha(ins_->emprestimo);
    int n = 1;
    for (int mes = ini; mes <= fim; mes = SomaMeses(mes, 1), ++n) {
        const bool paga = mes < cpt_;  // discounted by the payroll of its month
        std::string cpt = TextoData(mes), situacao = paga ? "3" : "1";
        if (!ins_->parcela.Executa({entidade_, funcionario, numero, n, cpt, parcela, situacao,
                                    paga ? Valor(11) : Valor(nullptr),
                                    paga ? Valor(1) : Valor(nullptr),
                                    paga ? Valor(cpt) : Valor(nullptr)}))
            return Falha(ins_->parcela);
    }
    ++res_->emprestimos;
    return true;
}

bool BeneficiosDemonstracao::Mes(int funcionario, int pessoa, int admissao, double salario,
                                 const std::vector<int> &dependentes) {
    return PlanoSaude(funcionario, pessoa, dependentes) &&
           Historico(funcionario, admissao, salario);
}

// For some employees with a dependant: the plan of each, and the co-payments of the month.
bool BeneficiosDemonstracao::PlanoSaude(int funcionario, int pessoa,
                                        const std::vector<int> &dependentes) {
    if (dependentes.empty() || !r_.Chance(250)) return true;
    std::string cpt = TextoData(cpt_);
    const int dependente = dependentes[r_.Entre(0, static_cast<int>(dependentes.size()) - 1)];
    for (int seq : {1, 2}) {
        Valor p = seq == 1 ? Valor(nullptr) : Valor(pessoa);
        Valor d = seq == 1 ? Valor(nullptr) : Valor(dependente);
        if (!ins_->plano.Executa({kOperadora, entidade_, funcionario, seq, p, d}))
            return Falha(ins_->plano);
        if (r_.Chance(600) && !ins_->despesa.Executa({kOperadora, entidade_, funcionario, seq, cpt,
                                                      Centavos(r_.Fator(25.0, 180.0))}))
            return Falha(ins_->despesa);
    }
    ++res_->planosSaude;
    return true;
}

// For some employees: the overtime and commissions paid in each of the twelve months before
// the competence, after the admission (their movements; the months' other results are not the
// demonstration's).
bool BeneficiosDemonstracao::Historico(int funcionario, int admissao, double salario) {
    if (!r_.Chance(300)) return true;
    for (int k = 12; k >= 1; --k) {
        const int mes = SomaMeses(cpt_, -k);
        double horas = r_.Chance(450) ? r_.Entre(4, 40) / 2.0 : 0.0;
        double comissao = r_.Chance(300) ? Centavos(r_.Fator(300.0, 3000.0)) : 0.0;
        if (mes < admissao / 100 * 100 + 1 || (horas == 0.0 && comissao == 0.0)) continue;
        double extras = Centavos(horas * salario / 220 * 1.5);
        std::string cpt = TextoData(mes);
        if (horas > 0 &&
            !ins_->movimento.Executa(
                {entidade_, cpt, funcionario, static_cast<int>(EV_HORAS_EXTRAS_50), horas, extras}))
            return Falha(ins_->movimento);
        if (comissao > 0 &&
            !ins_->movimento.Executa(
                {entidade_, cpt, funcionario, static_cast<int>(EV_COMISSOES), 0.0, comissao}))
            return Falha(ins_->movimento);
    }
    ++res_->historicoMedias;
    return true;
}
