// The generator of realistic payroll databases: a plan of every contract first (roles,
// admissions, terminations, pensions), then the rows of each, through prepared inserts in
// one transaction.
#include "gerador.h"

#include "apoio_gerador.h"
#include "esquema.h"
#include "folha_demonstracao.h"

#include <sqlite3.h>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace gerador;

// Reference rows shared by the entities of a database.
const char *const kReferencias =
    "INSERT OR IGNORE INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES"
    " (1, 6), (2, 5), (3, 3), (4, 7), (5, 9), (6, 14), (7, 2);"
    "INSERT OR IGNORE INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES"
    " (1, '1'), (2, '2'), (3, '3'), (4, '4');"
    "INSERT OR IGNORE INTO SINDICATOS (I_SINDICATOS, MES_CONTRIB) VALUES (1, 3), (2, 3), (3, 5);"
    "INSERT OR IGNORE INTO VINCULOS (I_VINCULOS, CATEGORIA_SEFIP, TIPO_VINCULO, TIPO_TRANSPORTE,"
    " ADIC_FERIAS_DIFERENCIADO, I_MOTIVOS_RESC) VALUES"
    " (1, 1, '1', 'N', 0, NULL), (2, 1, '2', NULL, 0, NULL), (3, 4, '1', 'N', 0, 3),"
    " (4, 7, '3', NULL, 0, NULL), (5, 13, '4', NULL, 0, NULL), (6, 1, '5', NULL, 0, NULL),"
    " (7, 1, '2', NULL, 50, NULL);"
    "INSERT OR IGNORE INTO TIPOS_CARGOS (I_TIPOS_CARGOS, CLASSIF) VALUES (1, '1'), (2, '2');";

constexpr int kCargos = 40;  // positions 1..35 effective, 36..40 commissioned
constexpr int kCargosEfetivos = 35;
constexpr int kNiveis = 10;

struct Plano {
    int pessoa = 0;
    char tipo = 'F';
    int vinculo = kClt;
    int admissao = 0;
    int rescisao = 0, cancelamento = 0, motivo = 0;
    bool falecido = false;
    int fimTemporario = 0;
    int funcPrinc = 0;
    int instituidor = 0;
    int cargo = 1;
    char sexo = 'M';
};

const char *const kNomesM[] = {"JOSÉ",  "JOÃO",  "ANTÔNIO", "FRANCISCO", "CARLOS",  "PAULO",
                               "PEDRO", "LUCAS", "LUIZ",    "MARCOS",    "GABRIEL", "RAFAEL"};
const char *const kNomesF[] = {"MARIA",  "ANA",      "FRANCISCA", "ANTÔNIA", "ADRIANA", "JULIANA",
                               "MÁRCIA", "FERNANDA", "PATRÍCIA",  "ALINE",   "SANDRA",  "CAMILA"};
const char *const kSobrenomes[] = {
    "SILVA", "SANTOS", "OLIVEIRA", "SOUZA",   "RODRIGUES", "FERREIRA", "ALVES",   "PEREIRA",
    "LIMA",  "GOMES",  "COSTA",    "RIBEIRO", "MARTINS",   "CARVALHO", "ALMEIDA", "LOPES"};

template <class T, size_t N>
const char *Um(Aleatorio &r, T (&lista)[N]) {
    return lista[r.Entre(0, static_cast<int>(N) - 1)];
}

class Gerador {
public:
    Gerador(sqlite3 *db, const OpcoesGerador &op, ResumoGerador *resumo)
        : db_(db),
          op_(op),
          r_(op.semente ^ (static_cast<unsigned long long>(op.entidade) << 32)),
          res_(resumo),
          insPessoa_(db, "INSERT INTO PESSOAS (I_PESSOAS, NOME) VALUES (?, ?)"),
          insFisica_(db,
                     "INSERT INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO, SEXO, ESTADO_CIVIL,"
                     " GRAU_INSTRUCAO, NACIONALIDADE) VALUES (?, ?, ?, ?, ?, ?)"),
          insCompl_(db, "INSERT INTO PESSOAS_FIS_COMPL (I_PESSOAS) VALUES (?)"),
          insEstrangeira_(
              db, "INSERT INTO PESSOAS_ESTRANGEIRAS (I_PESSOAS, DATA_CHEGADA) VALUES (?, ?)"),
          insMolestia_(db,
                       "INSERT INTO PESSOAS_FIS_MOLESTIAS (I_PESSOAS, I_MOLESTIAS, DT_INICIAL,"
                       " DT_FINAL) VALUES (?, ?, ?, ?)"),
          insObito_(db, "INSERT INTO PESSOAS_FIS_OBITO (I_PESSOAS, DT_OBITO) VALUES (?, ?)"),
          insFunc_(
              db,
              "INSERT INTO FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_PESSOAS, DT_ADMISSAO,"
              " DT_BASE, DT_OPCAO_FGTS, TIPO_FUNC, SAI_RAIS, CONTRIB_SINDICAL, CONTA_VAGA,"
              " CONSELHEIRO_TUTELAR, I_SINDICATOS, TOTAL_PENSAO, TOTAL_PENSAO_FGTS, TIPO_PENS,"
              " I_PESSOAS_JURIDICAS) VALUES (?, ?, ?, ?, ?, ?, ?, 'S', ?, 'S', ?, ?, ?, ?, ?, ?)"),
          insHistFunc_(db,
                       "INSERT INTO HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
                       " TIPO_ADMISSAO, OPTANTE_FGTS, CATEGORIA, PREV_FEDERAL, PREV_ESTADUAL,"
                       " FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC, FORMA_PAGTO, I_BANCOS, I_AGENCIAS,"
                       " I_VINCULOS, I_GRUPOS, I_HORARIOS, I_CONFIG_ORGAN, I_ORGANOGRAMAS,"
                       " OCORRENCIA_SEFIP, FUNC_PRINC) VALUES"
                       " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', ?, ?, ?, ?, ?, ?, 1, ?, ?, ?)"),
          insHistSal_(db,
                      "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
                      " SALARIO, HORAS_MES, HORAS_SEM, I_NIVEIS, I_CLAS_NIVEIS, I_REFERENCIAS,"
                      " CONTROLA_JORNADA_PARC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          insHistCar_(db,
                      "INSERT INTO HIST_CARGOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
                      " I_CARGOS, DT_SAIDA) VALUES (?, ?, ?, ?, ?)"),
          insOpcSal_(db,
                     "INSERT INTO HIST_CARGOS_OPCSAL (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES,"
                     " DT_OPCSAL, SALARIO_EFETIVO) VALUES (?, ?, ?, ?, 'S')"),
          insVincTemp_(db,
                       "INSERT INTO FUNCIONARIOS_VINCTEMP (I_ENTIDADES, I_FUNCIONARIOS,"
                       " DT_FIM_VINCULO) VALUES (?, ?, ?)"),
          insEstagio_(db,
                      "INSERT INTO ESTAGIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_INICIAL, DT_FINAL,"
                      " DT_PRORROG) VALUES (?, ?, ?, ?, ?)"),
          insRescisao_(db,
                       "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES,"
                       " I_MOTIVOS_RESC, DT_RESCISAO, DT_CANC_RESC) VALUES (?, ?, 1, ?, ?, ?)"),
          insAfast_(db,
                    "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO,"
                    " I_TIPOS_AFAST, DT_ULTIMO_DIA) VALUES (?, ?, ?, ?, ?)"),
          insBenef_(db,
                    "INSERT INTO BENEFICIARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_ENTIDADES_INST,"
                    " I_INSTITUIDOR) VALUES (?1, ?2, ?1, ?3)") {
        cpt_ = op.competencia / 100 * 100 + 1;
        fimMes_ = SomaDias(SomaMeses(cpt_, 1), -1);
        inicio_ = (cpt_ / 10000 - (op.anosHistorico > 0 ? op.anosHistorico : 1)) * 10000 + 101;
    }

    bool Executa(std::string *erro) {
        bool ok = Prepara() && Referencias() && Planeja() && Grava();
        if (!ok) *erro = erro_;
        return ok;
    }

private:
    bool Falha(const std::string &texto) {
        if (erro_.empty()) erro_ = texto;
        return false;
    }
    bool Ok(Insercao &ins, bool r) { return r || Falha(ins.erro()); }
    bool Sql(const char *sql) {
        char *msg = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
        Falha(msg ? msg : sqlite3_errmsg(db_));
        sqlite3_free(msg);
        return false;
    }
    long long Numero(const std::string &sql) {
        sqlite3_stmt *st = nullptr;
        long long v = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_int64(st, 0);
        else
            Falha(sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        return v;
    }

    bool Prepara() {
        for (Insercao *i :
             {&insPessoa_, &insFisica_, &insCompl_, &insEstrangeira_, &insMolestia_, &insObito_,
              &insFunc_, &insHistFunc_, &insHistSal_, &insHistCar_, &insOpcSal_, &insVincTemp_,
              &insEstagio_, &insRescisao_, &insAfast_, &insBenef_})
            if (!i->erro().empty()) return Falha(i->erro());
        if (op_.funcionarios < 0 || op_.entidade <= 0)
            return Falha("opções inválidas: entidade e quantidade de funcionários");
        long long existentes = Numero("SELECT COUNT(*) FROM FUNCIONARIOS WHERE I_ENTIDADES = " +
                                      std::to_string(op_.entidade));
        if (existentes != 0)
            return Falha(existentes < 0 ? erro_ : "a entidade já tem funcionários");
        basePessoa_ = static_cast<int>(Numero("SELECT IFNULL(MAX(I_PESSOAS), 0) FROM PESSOAS"));
        return basePessoa_ >= 0;
    }

    bool Referencias() {
        if (!Sql(kReferencias)) return false;
        std::string e = std::to_string(op_.entidade);
        std::string sql =
            "INSERT OR IGNORE INTO ENTIDADES (I_ENTIDADES, I_ENTIDADES_PRINC) VALUES (" + e + ", " +
            e +
            ");INSERT OR IGNORE INTO CONFIG_PROVISAO (I_ENTIDADES, DT_INICIAL, PROV_PENSMOR13)"
            " VALUES (" +
            e + ", '" + TextoData(inicio_) + "', 'S');";
        for (int c = 1; c <= kCargos; ++c) {
            std::string cs = std::to_string(c);
            sql += "INSERT OR IGNORE INTO CARGOS (I_ENTIDADES, I_CARGOS, I_TIPOS_CARGOS) VALUES (" +
                   e + ", " + cs + (c > kCargosEfetivos ? ", 2);" : ", 1);");
            sql +=
                "INSERT OR IGNORE INTO CARGOS_COMPL (I_ENTIDADES, I_CARGOS, DECIMO_TERC, "
                "I_CONFIG_FERIAS,"
                " I_CONFIG_FERIAS_SUBST) VALUES (" +
                e + ", " + cs + (c == kCargosEfetivos ? ", 'N'" : ", 'S'") + ", 1, 2);";
        }
        for (int n = 1; n <= kNiveis; ++n) {
            std::string ns = std::to_string(n);
            sql +=
                "INSERT OR IGNORE INTO NIVEIS (I_ENTIDADES, I_NIVEIS, COEFICIENTE, "
                "I_PLANOS_SALARIAIS)"
                " VALUES (" +
                e + ", " + ns + (n % 3 == 0 ? ", 'S', 1);" : ", 'N', 1);");
            int ordem = 0;
            for (const char *classe : {"A", "B", "C"})
                for (int ref = 1; ref <= 5; ++ref) {
                    ++ordem;
                    char valor[32];
                    std::snprintf(
                        valor, sizeof valor, "%.2f",
                        n % 3 == 0 ? 1.0 + 0.04 * ordem : 1500.0 + 350.0 * n + 60.0 * ordem);
                    sql +=
                        "INSERT OR IGNORE INTO CLAS_NIVEIS (I_ENTIDADES, I_NIVEIS, I_CLAS_NIVEIS,"
                        " I_REFERENCIAS, ORDEM, VALOR) VALUES (" +
                        e + ", " + ns + ", '" + classe + "', '" + std::to_string(ref) + "', " +
                        std::to_string(ordem) + ", " + valor + ");";
                }
        }
        return Sql(sql.c_str());
    }

    // Roles and dates of every contract, before anything is written.
    bool Planeja() {
        planos_.assign(static_cast<size_t>(op_.funcionarios) + 1, Plano{});
        int pessoa = basePessoa_;
        for (int i = 1; i <= op_.funcionarios; ++i) {
            Plano &p = planos_[i];
            p.sexo = r_.Chance(480) ? 'F' : 'M';
            p.cargo = r_.Entre(1, kCargosEfetivos);
            p.admissao = r_.Chance(12) ? DiaEntre(r_, cpt_, SomaDias(cpt_, 27))
                                       : DiaEntre(r_, inicio_, SomaDias(cpt_, -20));
            Plano *principal = i > 1 ? &planos_[i - 1] : nullptr;
            if (principal && principal->tipo == 'F' && !principal->funcPrinc &&
                !principal->rescisao && principal->admissao < cpt_ && r_.Chance(25)) {
                SegundoContrato(p, *principal, i - 1);
                continue;
            }
            p.pessoa = ++pessoa;
            int papel = r_.Entre(0, 999);
            if (papel < 30) {
                p.tipo = 'A';
                p.vinculo = kAutonomo;
            } else if (papel < 50 && Pensao(p, i)) {
            } else {
                Empregado(p, papel);
            }
        }
        return true;
    }

    void SegundoContrato(Plano &p, const Plano &principal, int codPrincipal) {
        p.pessoa = principal.pessoa;
        p.sexo = principal.sexo;
        p.vinculo = kMagisterio;
        p.funcPrinc = codPrincipal;
        p.admissao = DiaEntre(r_, SomaDias(principal.admissao, 1), SomaDias(cpt_, -1));
    }

    // A pension of a contract whose instituting employee died; false when no earlier
    // employee can be its instituting one.
    bool Pensao(Plano &p, int i) {
        for (int tentativa = 0; tentativa < 8 && i > 2; ++tentativa) {
            int k = r_.Entre(1, i - 1);
            Plano &inst = planos_[k];
            int cedo = SomaDias(inst.admissao, 365), tarde = SomaDias(cpt_, -40);
            bool temSegundo = planos_[k + 1].funcPrinc == k;  // k + 1 <= i: planned already
            if (inst.tipo != 'F' || inst.funcPrinc || temSegundo || inst.rescisao ||
                inst.falecido || inst.fimTemporario || cedo >= tarde)
                continue;
            inst.falecido = true;
            inst.rescisao = DiaEntre(r_, cedo, tarde);
            inst.motivo = 4;
            p.tipo = 'B';
            p.vinculo = kPensionista;
            p.instituidor = k;
            p.admissao = SomaDias(inst.rescisao, 1);
            return true;
        }
        return false;
    }

    void Empregado(Plano &p, int papel) {
        p.vinculo = papel < 110   ? kTemporario
                    : papel < 140 ? kEstagio
                    : papel < 450 ? kEstatutario
                                  : kClt;
        if (p.vinculo == kTemporario) {  // contracts of a year ending around the month
            p.fimTemporario = DiaEntre(r_, SomaMeses(cpt_, -3), SomaMeses(fimMes_, 8));
            p.admissao = SomaDias(SomaMeses(p.fimTemporario, -12), 1);
            if (p.fimTemporario < cpt_ && r_.Chance(700)) {
                p.rescisao = p.fimTemporario;
                p.motivo = 3;
            }
            return;
        }
        if (p.admissao < SomaDias(cpt_, -90) && r_.Chance(30)) {
            p.rescisao = DiaEntre(r_, SomaDias(p.admissao, 60), SomaDias(cpt_, -1));
            p.motivo = r_.Entre(1, 2);
            if (r_.Chance(100)) p.cancelamento = SomaDias(p.rescisao, r_.Entre(5, 40));
        } else if (p.admissao < cpt_ && r_.Chance(15)) {
            p.rescisao = DiaEntre(r_, cpt_, SomaDias(cpt_, 27));
            p.motivo = r_.Entre(1, 2);
        }
    }

    bool Grava() {
        for (int i = 1; i <= op_.funcionarios; ++i)
            if (!GravaContrato(i)) return false;
        return true;
    }

    bool GravaContrato(int i) {
        const Plano &p = planos_[i];
        if (!p.funcPrinc && !GravaPessoa(p)) return false;
        if (!GravaFuncionario(i, p) || !GravaHistFuncionario(i, p) || !GravaHistSalarial(i, p) ||
            !GravaHistCargos(i, p) || !GravaSituacao(i, p))
            return false;
        Conta(p);
        return true;
    }

    bool GravaPessoa(const Plano &p) {
        std::string nome = p.sexo == 'F' ? Um(r_, kNomesF) : Um(r_, kNomesM);
        nome += ' ';
        nome += Um(r_, kSobrenomes);  // one draw per statement: the same names on every compiler
        nome += ' ';
        nome += Um(r_, kSobrenomes);
        int nasc = r_.Chance(8) ? 0 : DiaEntre(r_, 19600101, 20041231);
        std::string sexo(1, p.sexo), civil(1, static_cast<char>('0' + r_.Entre(1, 5)));
        bool estrangeiro = r_.Chance(20);
        std::string nac = estrangeiro ? "E" : "B";
        ++res_->pessoas;
        if (!Ok(insPessoa_, insPessoa_.Executa({p.pessoa, nome})) ||
            !Ok(insFisica_,
                insFisica_.Executa({p.pessoa, nasc ? Valor(TextoData(nasc)) : Valor(nullptr), sexo,
                                    civil, r_.Chance(50) ? Valor(nullptr) : Valor(r_.Entre(1, 9)),
                                    nac})) ||
            !Ok(insCompl_, insCompl_.Executa({p.pessoa})))
            return false;
        if (estrangeiro &&
            !Ok(insEstrangeira_, insEstrangeira_.Executa(
                                     {p.pessoa, r_.Chance(300) ? Valor(nullptr)
                                                               : Valor(TextoData(DiaEntre(
                                                                     r_, 19900101, p.admissao)))})))
            return false;
        if (r_.Chance(10) &&
            !Ok(insMolestia_,
                insMolestia_.Executa(
                    {p.pessoa, r_.Entre(1, 99), TextoData(DiaEntre(r_, inicio_, cpt_)), nullptr})))
            return false;
        if (p.falecido && !Ok(insObito_, insObito_.Executa({p.pessoa, TextoData(p.rescisao)})))
            return false;
        return true;
    }

    bool GravaFuncionario(int i, const Plano &p) {
        bool fgts = p.vinculo == kClt || p.vinculo == kTemporario;
        std::string tipo(1, p.tipo);
        std::string sindical = p.vinculo == kClt ? "S" : "N";
        std::string tutelar = p.tipo == 'A' && r_.Chance(200) ? "S" : "N";
        std::string pens = "1";
        return Ok(insFunc_,
                  insFunc_.Executa(
                      {op_.entidade, i, p.pessoa, TextoData(p.admissao), TextoData(p.admissao),
                       fgts ? Valor(TextoData(p.admissao)) : Valor(nullptr), tipo, sindical,
                       tutelar, p.vinculo == kClt ? Valor(r_.Entre(1, 3)) : Valor(nullptr),
                       p.tipo == 'B' ? Valor(100.0) : Valor(nullptr), nullptr,
                       p.tipo == 'B' ? Valor(pens) : Valor(nullptr),
                       p.tipo == 'A' && r_.Chance(100) ? Valor(900000 + i) : Valor(nullptr)}));
    }

    bool GravaHistFuncionario(int i, const Plano &p) {
        bool clt = p.vinculo == kClt || p.vinculo == kTemporario;
        std::string admissao(1, static_cast<char>('0' + r_.Entre(1, 3)));
        std::string optante = clt ? "S" : "N";
        std::string categoria = r_.Chance(50) ? "H" : r_.Chance(30) ? "D" : "M";
        std::string fed = p.vinculo == kEstatutario || p.vinculo == kMagisterio ? "N" : "S";
        std::string est = fed == "S" ? "N" : "S";
        std::string ass = r_.Chance(300) ? "S" : "N", prev = est == "S" ? "S" : "N";
        std::string forma = r_.Chance(900) ? "C" : "D";
        char organ[16];
        std::snprintf(organ, sizeof organ, "01%02d%03d", r_.Entre(1, 12), r_.Entre(1, 40));
        std::string organograma = organ;
        int grupo = r_.Entre(1, 4), horario = r_.Entre(0, 3), sefip = r_.Chance(50) ? 2 : 0;
        int n = r_.Chance(200) ? 2 : 1;
        int quando[2] = {p.admissao, DiaEntre(r_, SomaDias(p.admissao, 1), fimMes_)};
        for (int k = 0; k < n; ++k) {
            if (k == 1 && quando[1] <= p.admissao) break;
            if (!Ok(insHistFunc_,
                    insHistFunc_.Executa(
                        {op_.entidade, i, Instante(quando[k], k ? "09:15:00.000" : "00:00:00.000"),
                         admissao, optante, categoria, fed, est, ass, prev, forma, r_.Entre(1, 5),
                         r_.Entre(1, 400), p.vinculo, grupo, Valor::Opcional(horario), organograma,
                         sefip, Valor::Opcional(p.funcPrinc)})))
                return false;
            ++res_->historicos;
        }
        return true;
    }

    bool GravaHistSalarial(int i, const Plano &p) {
        double salario = p.tipo == 'A' ? r_.Fator(300.0, 3000.0)
                         : p.tipo == 'B'
                             ? r_.Fator(1412.0, 6000.0)
                             : (1412.0 + (p.cargo * 37 % 40) * 250.0) * r_.Fator(0.9, 1.3);
        double horas = r_.Chance(800) ? 220.0 : r_.Chance(500) ? 180.0 : 150.0;
        bool nivelado = p.vinculo == kEstatutario && r_.Chance(800);
        int nivel = nivelado ? r_.Entre(1, kNiveis) : 0;
        std::string classe(1, static_cast<char>('A' + r_.Entre(0, 2)));
        std::string ref(1, static_cast<char>('1' + r_.Entre(0, 4)));
        std::vector<std::pair<std::string, double>> linhas;
        linhas.push_back({Instante(p.admissao), salario});
        for (int ano = p.admissao / 10000 + 1; ano * 10000 + 301 <= cpt_; ++ano) {
            if (p.tipo == 'A') break;
            salario *= r_.Fator(1.03, 1.08);
            linhas.push_back({Instante(ano * 10000 + 301), salario});
        }
        if (p.tipo == 'A' && p.admissao < cpt_)  // the services of the month
            for (int dia : {5, 15, 25})
                if (r_.Chance(600))
                    linhas.push_back({Instante(cpt_ / 100 * 100 + dia), r_.Fator(300.0, 3000.0)});
        if (p.tipo == 'F' && p.admissao < cpt_ && r_.Chance(80))
            linhas.push_back({Instante(cpt_ + 9, "14:30:00.000"), salario * 1.1});
        for (const auto &l : linhas) {
            double valor = static_cast<long long>(l.second * 100.0 + 0.5) / 100.0;
            if (!Ok(insHistSal_,
                    insHistSal_.Executa({op_.entidade, i, l.first, valor,
                                         r_.Chance(100) ? Valor(nullptr) : Valor(horas),
                                         r_.Chance(900) ? Valor(nullptr) : Valor(horas / 5.0),
                                         Valor::Opcional(nivel),
                                         nivelado ? Valor(classe) : Valor(nullptr),
                                         nivelado ? Valor(ref) : Valor(nullptr), nullptr})))
                return false;
            ++res_->historicos;
        }
        return true;
    }

    bool GravaHistCargos(int i, const Plano &p) {
        int cargo = p.cargo;
        std::string admissao = Instante(p.admissao);
        if (!Ok(insHistCar_, insHistCar_.Executa({op_.entidade, i, admissao, cargo, nullptr})))
            return false;
        ++res_->historicos;
        if (p.admissao >= SomaDias(cpt_, -30) || p.tipo != 'F') return true;
        bool comissionado = p.vinculo == kEstatutario && r_.Chance(50);
        if (!comissionado && !r_.Chance(250)) return true;
        int quando = DiaEntre(r_, SomaDias(p.admissao, 30), SomaDias(cpt_, -1));
        int novo =
            comissionado ? r_.Entre(kCargosEfetivos + 1, kCargos) : r_.Entre(1, kCargosEfetivos);
        std::string instante = Instante(quando, "08:00:00.000");
        if (!Ok(insHistCar_, insHistCar_.Executa({op_.entidade, i, instante, novo, nullptr})))
            return false;
        ++res_->historicos;
        return !comissionado ||
               Ok(insOpcSal_, insOpcSal_.Executa({op_.entidade, i, instante, instante}));
    }

    // Temporary contract, traineeship, termination, pension and absences of the contract.
    bool GravaSituacao(int i, const Plano &p) {
        if (p.fimTemporario &&
            !Ok(insVincTemp_, insVincTemp_.Executa({op_.entidade, i, TextoData(p.fimTemporario)})))
            return false;
        if (p.vinculo == kEstagio) {
            int fim = SomaDias(SomaMeses(p.admissao, 12), -1);
            std::string prorrogacao = TextoData(SomaMeses(fim, 6));
            bool prorrogado = r_.Chance(300);
            if (!Ok(insEstagio_,
                    insEstagio_.Executa({op_.entidade, i, TextoData(p.admissao), TextoData(fim),
                                         prorrogado ? Valor(prorrogacao) : Valor(nullptr)})))
                return false;
        }
        if (p.rescisao && !Ok(insRescisao_, insRescisao_.Executa(
                                                {op_.entidade, i, p.motivo, TextoData(p.rescisao),
                                                 p.cancelamento ? Valor(TextoData(p.cancelamento))
                                                                : Valor(nullptr)})))
            return false;
        if (p.instituidor && !Ok(insBenef_, insBenef_.Executa({op_.entidade, i, p.instituidor})))
            return false;
        return GravaAfastamento(i, p);
    }

    bool GravaAfastamento(int i, const Plano &p) {
        if (p.tipo != 'F' || (p.rescisao && p.rescisao < cpt_)) return true;
        int tipo = 0, duracao = 0;
        int sorte = r_.Entre(0, 999);
        if (sorte < 40) {
            tipo = 1;
            duracao = r_.Entre(3, 60);
        }  // sickness aid
        else if (sorte < 47 && p.sexo == 'F') {
            tipo = 2;
            duracao = 120;
        }  // maternity
        else if (sorte < 52) {
            tipo = 3;
            duracao = r_.Entre(10, 90);
        }  // work accident
        else if (sorte < 55) {
            tipo = 4;
            duracao = -1;
        }  // unpaid leave
        else if (sorte < 57) {
            tipo = 5;
            duracao = -1;
        }  // retirement
        if (!tipo) return true;
        int inicio =
            DiaEntre(r_, SomaDias(cpt_, duracao > 0 ? -duracao : -200), SomaDias(fimMes_, -2));
        if (inicio <= p.admissao) inicio = SomaDias(p.admissao, 1);
        if (p.rescisao && inicio >= p.rescisao) return true;
        std::string fim = duracao > 0 ? TextoData(SomaDias(inicio, duracao - 1)) : std::string();
        if (!Ok(insAfast_, insAfast_.Executa({op_.entidade, i, TextoData(inicio), tipo,
                                              fim.empty() ? Valor(nullptr) : Valor(fim)})))
            return false;
        ++res_->afastados;
        return true;
    }

    void Conta(const Plano &p) {
        ++res_->funcionarios;
        if (p.admissao >= cpt_) ++res_->admitidosNoMes;
        if (p.rescisao && p.rescisao <= fimMes_ && (!p.cancelamento || p.cancelamento > fimMes_))
            ++res_->rescindidos;
        if (p.rescisao >= cpt_ && p.rescisao <= fimMes_) ++res_->rescindidosNoMes;
        if (p.fimTemporario) ++res_->temporarios;
        if (p.vinculo == kEstagio) ++res_->estagiarios;
        if (p.tipo == 'B') ++res_->beneficiarios;
        if (p.funcPrinc) ++res_->segundosContratos;
    }

    sqlite3 *db_;
    OpcoesGerador op_;
    Aleatorio r_;
    ResumoGerador *res_;
    std::string erro_;
    int cpt_ = 0, fimMes_ = 0, inicio_ = 0, basePessoa_ = 0;
    std::vector<Plano> planos_;
    Insercao insPessoa_, insFisica_, insCompl_, insEstrangeira_, insMolestia_, insObito_, insFunc_,
        insHistFunc_, insHistSal_, insHistCar_, insOpcSal_, insVincTemp_, insEstagio_, insRescisao_,
        insAfast_, insBenef_;
};

}  // namespace

int GeraFuncionarios(sqlite3 *db, const OpcoesGerador &op, ResumoGerador *resumo,
                     std::string *erro) {
    ResumoGerador local;
    if (!resumo) resumo = &local;
    *resumo = ResumoGerador{};
    std::string semErro;
    if (!erro) erro = &semErro;
    if (sqlite3_exec(db, "SAVEPOINT gerador", nullptr, nullptr, nullptr) != SQLITE_OK) {
        *erro = sqlite3_errmsg(db);
        return 0;
    }
    bool ok;
    {
        Gerador g(db, op, resumo);
        ok = g.Executa(erro);
    }  // statements finalised before the savepoint ends
    if (ok && op.folha) ok = GeraFolhaDemonstracao(db, op, resumo, erro);
    if (!ok) {
        sqlite3_exec(db, "ROLLBACK TO gerador", nullptr, nullptr, nullptr);
        *resumo = ResumoGerador{};
    }
    sqlite3_exec(db, "RELEASE gerador", nullptr, nullptr, nullptr);
    return ok ? 1 : 0;
}

int GeraBancoDemonstracao(const char *arquivo, const OpcoesGerador &op, ResumoGerador *resumo,
                          std::string *erro) {
    std::string semErro;
    if (!erro) erro = &semErro;
    if (!CriaBancoDados(arquivo, erro)) return 0;
    sqlite3 *db = nullptr;
    int ok = sqlite3_open_v2(arquivo, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok)
        ok = GeraFuncionarios(db, op, resumo, erro);
    else
        *erro = sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    if (!ok) {
        for (const char *suf : {"", "-wal", "-shm"})
            std::remove((std::string(arquivo) + suf).c_str());
    }
    return ok;
}
