// The current employee's month data: worked, vacation and leave days, dependants, the
// built-ins' per-employee caches and the totals of the employee's events; and the leave
// counters by absence class. It also keeps, for the whole run, the organogram configurations,
// the working-day counts the run has read and the employees with dependants, a pension,
// rows of the month-days tables, loans or health-plan expenses.
#ifndef TRIVENA_CALCULATION_DADOS_MES_H
#define TRIVENA_CALCULATION_DADOS_MES_H

#include "calculation/dados_mes/chaves_tabelas.h"
#include "calculation/dados_mes/consultas_funcionario.h"
#include "common/flag_sn.h"

#include <cstddef>
#include <vector>

constexpr int kClassesAfast = 22;  // absence classes 0 to 21 of dtAfast

// Absence classes (TIPOS_AFAST.CLASSIF) with a meaning of their own. The classes a leave
// counter takes two of are named after it, the second one _OUTRO.
enum ClassifAfast {
    AFAST_NENHUM = 0,
    AFAST_TRABALHANDO = 1,
    AFAST_DIREITO_INTEGRAL = 2,  // integral-right leave
    AFAST_ACIDENTE_TRABALHO = 3,
    AFAST_SERVICO_MILITAR = 4,
    AFAST_LICENCA_MATERNIDADE = 5,
    AFAST_AUXILIO_DOENCA = 6,          // sickness aid
    AFAST_LICENCA_SEM_VENC = 7,        // unpaid leave
    AFAST_RESCINDIDO = 8,              // terminated employment
    AFAST_APOSENTADO = 9,              // retirement
    AFAST_ACIDENTE_TRABALHO_EMP = 10,  // work accident, the employer's part
    AFAST_ACIDENTE_TRABALHO_OUTRO = 11,
    AFAST_AUXILIO_DOENCA_OUTRO = 12,
    AFAST_ACIDENTE_TRABALHO_EMP_OUTRO = 13,
    AFAST_AUXILIO_DOENCA_EMP = 14,  // sickness aid, the employer's part
    AFAST_AUXILIO_DOENCA_EMP_OUTRO = 15,
    AFAST_PRORROG_LICMAT = 16,
    AFAST_ABORTO = 17,
    AFAST_ADOCAO_ATE_1 = 18,  // adoption of a child up to 1 year old
    AFAST_ADOCAO_1_A_4 = 19,
    AFAST_ADOCAO_4_A_8 = 20,
    AFAST_PRORROG_LICMAT_LEI11770 = 21,
};

// The maternity-pay indicator of the month.
enum PagtoAuxMat {
    PAGTO_AUXMAT_NENHUM = 0,   // no maternity leave in the month
    PAGTO_AUXMAT_JANELA = 1,   // one begun between 1999-11-30 and 2003-09-01 whose benefit was
                               // asked for, or communicated after the competence
    PAGTO_AUXMAT_LICENCA = 2,  // any other maternity leave
};

constexpr int kNiveisOrganograma = 16;  // the levels an organogram code splits into

// An organogram configuration as NIVEIS_ORGAN gives it: its level count and the digits of
// levels 1 to 16 (kNivelSemLinha where the level has no row).
struct NiveisOrganograma {
    static constexpr int kNivelSemLinha = -1;  // NUM_DIGITOS is never negative
    int config = 0;
    int niveis = 0;
    int digitos[kNiveisOrganograma] = {};
};

// A working-day count of a span (dates YYYYMMDD, both included) with its Saturday flag.
struct DiasUteisLidos {
    int ini = 0, fim = 0;
    char sabado = 0;
    int dias = 0;
};
constexpr size_t kDiasUteisGuardados = 32;

struct DadosMesFuncionario {
    int diastrab = 0;
    int diastrabprevistos = 0;        // in a virtual monthly payroll diastrab - diasferiasprevistos
    int afasdirinteg = 0;             // class 2
    int afasacidtrab = 0;             // classes 3 and 11
    int afasacidtrabemp = 0;          // classes 10 and 13
    int afasservmil = 0;              // class 4
    int afaslicmat = 0;               // class 5
    int afasauxdoenc = 0;             // classes 6 and 12
    int afasauxdoencemp = 0;          // classes 14 and 15
    int afasauxdoencaisentoinss = 0;  // filled by the employee fetch
    int afaslicsvenc = 0;             // class 7
    int afasprorroglicmat = 0;        // class 16
    int afasprorroglicmatlei11770 = 0;  // class 21
    int afasaborto = 0;                 // class 17
    int afasadocaoate1 = 0;             // class 18
    int afasadocao1ate4 = 0;            // class 19
    int afasadocao4ate8 = 0;            // class 20
    int diasaposent = 0;                // class 9
    int diasferias = 0;
    int diasferiasprevistos = 0;    // set by the vacation driver for its virtual payrolls
    int cedidocomonus = 0;          // days lent to another body with burden
    int cedidosemonus = 0;          // lent without burden
    int diasatestado = 0;           // medical-certificate days
    char suspferfimcpt = FLAG_NAO;  // 'S': an absence of the month suspends the acquisition period
    int diasfercol = 0;             // collective-vacation days beyond the proportional right
    int dtAfast[kClassesAfast] = {};  // start of the first absence of each class (0 = none)
    int recebidosemonus = 0;          // days received from another body without burden
    int depsalfam[4] = {};            // family-allowance dependants of groups 1 to 4
    int depirrf = 0;
    int numfildep = 0;             // dependants alive at the competence: entries of stDep
    char recebepensao = FLAG_NAO;  // 'S': the employee is the beneficiary of a pension
    int pagtoauxmat = 0;           // maternity-pay indicator, PagtoAuxMat
    int cptcomunic = 0;            // communication month YYYYMM of a maternity-type absence
    // False when the month-days computation found that no absence touches the competence
    // month (its probe of the month's tables, CalcDiasMes); true until then and when unknown.
    bool afastamentoNoMes = true;
    double cacheHorasMes = -1.0;  // -1 = empty
    double cacheSalario = -1.0;
    int chaveSalario = -1;
    int avos13Mes = -1, avos13N = -1, avos13S = -1;
    char avos13Flag = FLAG_NAO, avos13Resc = FLAG_NAO;
    int mesesMat13 = -1;
    char permiteCalc13Integral = 0;  // PERMITECALC13INTEGRAL's 'S' or 'N'; 0 = not asked
    double cacheBaseMesAnt[2] = {};  // 0.0 = not loaded
    double compoemes = 0.0;
    double totalProv = 0.0;          // earnings total of the employee
    double totalDesc = 0.0;          // deductions total
    ConsultasFuncionario consultas;  // what the built-ins read of the employee, kept
    // Not the employee's: the configurations read so far in the run, each read once when an
    // employee first needs it (CarregaOrganograma), never cleared between employees. Bound:
    // one entry (72 bytes) per configuration the run's employees use.
    std::vector<NiveisOrganograma> configsOrgan;
    // Not the employee's either: the working days DBF_GETDIASUTEIS answered so far in the run,
    // by span and Saturday flag. The count depends on those and the holidays alone, which the
    // run never writes. Bound: kDiasUteisGuardados entries (16 bytes each); a span beyond them
    // is asked every time.
    std::vector<DiasUteisLidos> diasUteis;
    // Not the employee's either: the employees of the entity with a dependant row
    // (DEPENDENTES_FUNC) and with a beneficiary row (BENEFICIARIOS), read at the run's first
    // employee (ContaDependentes). No writer of the library touches either table. Bound: a bit
    // per code between the lowest and the highest found, at most kFaixaMaxChaves bits (128 KB)
    // each; 50,000 employees numbered in a row take 6 KB each.
    ChavesTabela comDependentes, beneficiarios;
    // The same for a row in any of the month-days probe's tables (vacations, terminations,
    // absences, transfers, certificates; LeOcorrenciasMes), read at the run's first employee.
    // The run writes vacations and terminations of the employee it calculates only, after his
    // month was prepared (the probe says how it stays right). Same bound.
    ChavesTabela comOcorrencias;
    // And for the built-ins, read at their first call in the run: the employees with a loan
    // installment (EMPRESTIMOS, EMPRESTIMOS_PARC: the run only marks installments discounted,
    // which changes no employee's rows into none) and with a health-plan expense
    // (FUNC_PLANOS_SAUDE, FUNC_PLANOS_SAUDE_DESP: never written by the run). Same bound.
    ChavesTabela comEmprestimos, comPlanoSaude;
    // And the employees with an absence row (AFASTAMENTOS), read at its first use
    // (FuncionarioSemAfastamentos: the 13th salary's months asked with absences, the
    // provisions' absence switch). No writer of the library touches the table, so it holds for
    // the payroll and the provisions alike. Same bound.
    ChavesTabela comAfastamentos;
};

// Classes of maternity-type leaves: maternity leave and its extensions, miscarriage and
// adoptions (5 and 16 to 21).
inline bool ClasseMaternidade(int classe) {
    return classe == AFAST_LICENCA_MATERNIDADE ||
           (classe >= AFAST_PRORROG_LICMAT && classe <= AFAST_PRORROG_LICMAT_LEI11770);
}

// The counter an absence class feeds (class 9: diasaposent); NULL for classes without one
// (0, 1, 8 and above 21).
int *ContadorAfast(DadosMesFuncionario *m, int classe);
// The sum of the leave counters: those of classes 2 to 21 except diasaposent.
int SomaContadoresAfast(const DadosMesFuncionario *m);
// Calls f on each leave counter (classes 2 to 21 except diasaposent) of m (const or not).
template <class M, class F>
void ParaCadaContadorAfast(M *m, F f) {
    decltype(&m->diastrab) contadores[] = {&m->afasdirinteg,      &m->afasacidtrab,
                                           &m->afasacidtrabemp,   &m->afasservmil,
                                           &m->afaslicmat,        &m->afasauxdoenc,
                                           &m->afasauxdoencemp,   &m->afaslicsvenc,
                                           &m->afasprorroglicmat, &m->afasprorroglicmatlei11770,
                                           &m->afasaborto,        &m->afasadocaoate1,
                                           &m->afasadocao1ate4,   &m->afasadocao4ate8};
    for (auto *c : contadores) f(*c);
}

#endif
