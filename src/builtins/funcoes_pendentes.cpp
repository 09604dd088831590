// The built-in functions whose computation is not built yet, in one table. Calling one runs
// the shared conventions of the evaluators (its argument frame is filled and popped) and
// returns the evaluator's preset result: 0, 0.0 or the empty text. A function leaves this
// table when its case is written in its evaluator (avaliadores.cpp).
#include "builtins/avaliadores.h"

#include <algorithm>
#include <iterator>

namespace {

struct Pendente {
    int codigo;
    const char *nome;
};

// By family; codes in increasing order within each family.
const Pendente kFuncoesPendentes[] = {
    // INTEIRO built-ins: dates and date arithmetic
    {2, "DATA"},
    {3, "TRAZDIA"},
    {4, "TRAZMES"},
    {5, "TRAZANO"},
    {6, "DIFDIA"},
    {7, "DIFMES"},
    {8, "DIFANO"},
    {9, "ADDMES"},
    {10, "SUBMES"},
    {122, "ADDDIA"},
    {123, "SUBDIA"},
    {124, "DIASEMANA"},
    // INTEIRO built-ins: working days, holidays, transfers and workplaces
    {101, "DIASUTEIS"},
    {121, "FERIADOSSEM"},
    {144, "DIASUTEISCALC30"},
    {155, "LOCAISTRABFUNC"},
    {156, "DIASLOCAISTRABFUNC"},
    {175, "DIASTRANSF"},
    // INTEIRO built-ins: absences and leave
    {75, "DIASAFAST"},
    {76, "DTAFAST"},
    {77, "MESESAFAST"},
    {83, "LICPREMIO"},
    {102, "DIASUTEISAFAST"},
    {108, "SITUACAO"},
    {142, "DESCFERFALTAS"},
    {145, "DIASAFASTCALC30"},
    {146, "DIASUTEISAFASTCALC30"},
    // INTEIRO built-ins: time-clock marks and schedules
    {110, "FREQUENCIAFUNCAO"},
    {115, "NUMEROMARCACOES"},
    {134, "FUNCAOMARC"},
    {137, "SEQHORAESPER"},
    {138, "SEQHORAESPERPAR"},
    {139, "NUMMARCHORARIO"},
    // INTEIRO built-ins: formula variables, movements and calculation hooks
    {0, "EXIBE"},
    {54, "GERAVAR"},
    {63, "CONTAMOV"},
    {64, "MESVAR"},
    {65, "TOTMESVAR"},
    {67, "ULTIMOMES"},
    {69, "CALCPERMED"},
    {71, "SETMEDVANT"},
    {157, "EVENTOSPERFERIAS"},
    {158, "MONTABASEPERFER"},
    // INTEIRO built-ins: dependants
    {176, "CODDEP"},
    {412, "TIPODEP"},
    {413, "DTNASCDEP"},
    {414, "TIPOSALFAM"},
    {415, "IDADESF"},
    {417, "IDADEIR"},
    // INTEIRO built-ins: vacation and 13th-salary months
    {60, "MESESMAT13"},
    {72, "AVOS13"},
    {79, "AVOSFER"},
    {105, "DIASFERIASANT"},
    {106, "ALTSALFER"},
    {162, "CONTAAVOFERPROV"},
    // INTEIRO built-ins: salary history, functions exercised and class or reference promotion
    {91, "FUNCOESFUNC"},
    {103, "ULTDIASFUNCOESFUNC"},
    {180, "SOBECLASSE"},
    {181, "SOBEREFR"},
    {182, "ULTALTSAL"},
    {186, "MOTULTALTSAL"},
    // Arithmetic and proportion built-ins of result type VALOR
    {14, "ABSOLUTO"},
    {15, "SEZERO"},
    {16, "RESTO"},
    {17, "DIFHORA"},
    {55, "CNVDPBASE"},
    {61, "CALCEXCLUSIVO"},
    // Accumulations over stored movements and payroll totals
    {48, "LIQUIDO"},
    {49, "ACUMULA"},
    {50, "COMPUTA"},
    {56, "PROVANT"},
    {57, "DESCANT"},
    {58, "ACUMCLASSIF"},
    {78, "MEDIA"},
    // Nested recalculation of the current employee (RECALC)
    {52, "RECALC"},
    // Salary and monthly hours of a month (SALARIO, HORASMES)
    {59, "SALARIO"},
    {80, "HORASMES"},
    // Pension shares, tables and averages built-ins
    {66, "GERAPENSJUD"},
    {68, "GERAPENSMOR"},
    {70, "CALCMEDVANT"},
    {73, "MAXTAB"},
    {74, "PROCTAB"},
    // Loans, vouchers, additional data and absences built-ins
    {81, "EMPRESTIMOS"},
    {82, "FALTAS"},
    {84, "VALESTRANSP"},
    {85, "VALESMERCADO"},
    {86, "ADICIONAIS"},
    {87, "DESCFALTAS"},
    // Additional data (characteristics) built-ins of result type ALFA
    {62, "DADOSADIC"},
    {148, "DADOSADICBENEF"},
    {149, "DADOSADICPES"},
    {150, "DADOSADICEVE"},
    {151, "DADOSADICHFUN"},
    {152, "DADOSADICCAR"},
    {153, "DADOSADICORGAN"},
    {154, "DADOSADICTIPOCAR"},
    // Dependant, time-clock mark and calendar flags (ALFA built-ins)
    {97, "SEXODEP"},
    {98, "CURSOTECDEP"},
    {129, "FERIADO"},
    {130, "CLASSIFMARC"},
    {133, "FUNCIONALMARC"},
    {135, "ORIGEMMARC"},
    {140, "PONTOFACULTATIVO"},
    {160, "PARTICIPOUEVENTOEXTRA"},
    {416, "DEDUZIRRF"},
    {418, "FUNDOASSIST"},
    {419, "FUNDOPREVID"},
    {420, "FUNDOFINANCDEP"},
    // Pension, salary-change, 13th-salary and termination tests (ALFA built-ins)
    {109, "PAGAPENSAO"},
    {166, "EXISTEPAG13INTEGRAL"},
    {178, "PERMITECALC13INTEGRAL"},
    {189, "EXISTEALTSAL"},
    {232, "EXISTERESCISAO"},
    // Vacation values by month and by acquisition period
    {88, "VALORBASEFER"},
    {89, "VALORREFFER"},
    {90, "VALORCALFER"},
    {104, "BASEIRRFFERIASANT"},
    {159, "VALORBASEPERFER"},
    {161, "NUMDIASSALDOFERIAS"},
    {172, "VALORCALPERFER"},
    // Time-clock hours, marks and occurrence values
    {111, "HORASEXTRA"},
    {112, "HORASFUNCAO"},
    {113, "HORASFALTA"},
    {114, "HORASTRAB"},
    {116, "SALDODSRSEM"},
    {117, "HORASAFAST"},
    {118, "HORASFERIAS"},
    {119, "VALOROCOR"},
    {120, "HORASINTERJORNADA"},
    {128, "HORASTRANSF"},
    {131, "HORAMARC"},
    {132, "HORAESPERADAMARC"},
    {136, "VALOROCORPER"},
    {141, "HORASAUSENCIA"},
    {143, "MARCACOESHORARIOS"},
    // Provisions values in formulas
    {163, "VALORPROVISAOFER"},
    {164, "VALORAJUSTEPROVFER"},
    {165, "VALORBAIXAPROVFER"},
    {167, "VALORPROVISAO13"},
    {168, "VALORAJUSTEPROV13"},
    {169, "VALORESTORNOPROV13"},
    {170, "VALORBAIXAPROV13"},
    {171, "VALOREVEBASEPROV"},
    {173, "VALORESTORNOPROVFER"},
    {174, "VALORDISTORCAOPROV13"},
    // Health-plan expenses and medical procedure installments
    {107, "PROCEDMEDICOS"},
    {147, "VALORPLANOSAUDE"},
    // Pension values, other employment, compensation, allowances, courses, maternity deduction and
    // service tax
    {92, "HORASCURSO"},
    {93, "DEDUCAUXMAT13"},
    {94, "DIARIAS"},
    {95, "VENCAPOSPENS"},
    {96, "SALDOCOMPENS"},
    {99, "BASESOUTREMPR"},
    {100, "ABONOCOMPENS"},
    {177, "CALCULARISS"},
    // Salary progression, new salary and salary levels
    {179, "CALCPROGTAB"},
    {183, "ATUALIZAFUNC"},
    {363, "VLRNIVEL"},
    {364, "CARGHRNIVEL"},
};

}  // namespace

int FuncaoPendente(int codigo) {
    return std::any_of(std::begin(kFuncoesPendentes), std::end(kFuncoesPendentes),
                       [codigo](const Pendente &f) { return f.codigo == codigo; });
}

int QtdFuncoesPendentes() {
    return static_cast<int>(std::size(kFuncoesPendentes));
}
