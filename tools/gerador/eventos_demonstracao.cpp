// The demonstration payroll's events and formulas. The brackets of social security, income
// tax, its monthly reduction and the family allowance are read from the legal tables in force
// (PROCTAB and MAXTAB, tabelas_demonstracao.h); the minimum wage and the dependant's deduction
// come from the legal values.
#include "eventos_demonstracao.h"

#include "folha_demonstracao.h"

// The bases an earning composes, and that a deduction of pay (absences, lateness) takes
// back: INSS (11) or the own pension scheme (13), FGTS (6) for its optants, income tax (35).
const char kBasesRemuneracao[] = R"(
SE (PREVFED == "S"); MONTABASE(VLRCALC, 11); SENAO; MONTABASE(VLRCALC, 13); FIMSE;
SE (OPTFGTS == "S"); MONTABASE(VLRCALC, 6); FIMSE;
MONTABASE(VLRCALC, 35);
)";

namespace {

// The Sundays of the competence month (DOMINGOS): the weekday of its first day by Zeller's
// congruence (0 Saturday, 1 Sunday, ...), then a walk over its days.
const char kDomingosDoMes[] = R"(
INTEIRO M, A, K, J, T1, T2, T3, H, DIA, W, DOMINGOS;
M = MESPROC;
A = ANOPROC;
SE (M < 3); M = M + 12; A = A - 1; FIMSE;
K = A % 100;
J = A / 100;
T1 = 13 * (M + 1) / 5;
T2 = K / 4;
T3 = J / 4;
H = (1 + T1 + K + T2 + T3 + 5 * J) % 7;
PARA DIA DE 1 ATE DIASMES[MESPROC];
  W = (H + DIA - 1) % 7;
  SE (W == 1); DOMINGOS = DOMINGOS + 1; FIMSE;
FIMPARA;
)";

// Hours informed in the event's variable, paid at the hourly rate times the factor: the
// month's salary over its monthly hours, both over the changes of the month (the selection's
// hours when the history informs none).
std::string HorasInformadas(const char *fator) {
    return std::string(R"(
VALOR H, V, HM;
H = VALORVAR(CODEVE);
SE (H > 0);
  HM = HORASMES();
  SE (HM <= 0); HM = HRSMES; FIMSE;
  V = SALARIO() / HM * )") +
           fator + R"( * H;
  VLRREF = H;
  VLRCALC = V;)" +
           kBasesRemuneracao + "FIMSE;\n";
}

// A value informed in the event's variable, composing the given bases.
std::string ValorInformado(const std::string &bases) {
    return R"(
VALOR V;
V = VALORVAR(CODEVE);
SE (V > 0);
  VLRCALC = V;
)" + bases +
           "FIMSE;\n";
}

// An additional of the employee's salary (or of the minimum wage) for a range of positions.
std::string Adicional(const char *cargos, const char *sobre, const char *percentual) {
    return std::string(R"(
VALOR V;
SE (TIPOFUNC == "F") E (ESTAGIARIO == "N") E )") +
           cargos + R"( E (DIASTRAB > 0);
  V = )" + sobre +
           " * " + percentual + R"( / 100;
  VLRREF = )" +
           percentual + R"(;
  VLRCALC = CALCPROP(V, DIASTRAB);)" +
           kBasesRemuneracao + "FIMSE;\n";
}

std::vector<EventoDemo> Monta() {
    const std::string bases = kBasesRemuneracao;
    return {
        {EV_SALARIO, "SALÁRIO BASE", 'P', 'S', 1, R"(
// Salário dos dias trabalhados no mês (30 dias para mensalistas), pelo salário do mês
// proporcional às alterações salariais dentro dele.
SE (TIPOFUNC == "F") E (ESTAGIARIO == "N") E (DIASTRAB > 0);
  VLRREF = DIASTRAB;
  VLRCALC = CALCPROP(SALARIO(), DIASTRAB);)" + bases + "FIMSE;\n"},
        {EV_BOLSA_ESTAGIO, "BOLSA-ESTÁGIO", 'P', 'S', 1, R"(
SE (ESTAGIARIO == "S") E (DIASTRAB > 0);
  VLRREF = DIASTRAB;
  VLRCALC = CALCPROP(SALCONTR, DIASTRAB);
  MONTABASE(VLRCALC, 35);
FIMSE;
)"},
        {EV_PROVENTOS_PENSAO, "PROVENTOS DE PENSÃO", 'P', 'S', 1, R"(
SE (TIPOFUNC == "B");
  VLRCALC = SALCONTR;
  MONTABASE(VLRCALC, 35);
FIMSE;
)"},
        {EV_SERVICOS_AUTONOMO, "SERVIÇOS PRESTADOS (AUTÔNOMO)", 'P', 'S', 1, R"(
// Os serviços do mês, somados pela seleção dos funcionários.
SE (TIPOFUNC == "A");
  VLRCALC = SALCONTR;
  MONTABASE(VLRCALC, 11, 35);
FIMSE;
)"},
        {EV_HORAS_EXTRAS_50, "HORAS EXTRAS 50%", 'P', 'S', 1, HorasInformadas("1.5")},
        {EV_HORAS_EXTRAS_100, "HORAS EXTRAS 100%", 'P', 'S', 1, HorasInformadas("2.0")},
        {EV_ADICIONAL_NOTURNO, "ADICIONAL NOTURNO 20%", 'P', 'S', 1, R"(
// As horas noturnas de cada noite da escala, informadas na variável, pelos dias úteis do mês
// (de segunda a sexta, fora os feriados).
VALOR H, V;
INTEIRO NOITES;
H = VALORVAR(CODEVE);
SE (H > 0);
  NOITES = DIASUTEIS(0, 0, "N");
  H = H * NOITES;
  V = SALCONTR / HRSMES * 0.2 * H;
  VLRREF = H;
  VLRCALC = V;)" + bases + "FIMSE;\n"},
        {EV_DSR, "DSR S/ HORAS EXTRAS, AD. NOTURNO E COMISSÕES", 'P', 'S', 1, R"(
// Repouso semanal remunerado sobre as variáveis: o valor por dia útil vezes os domingos.
VALOR S;
S = VALORCAL(5) + VALORCAL(6) + VALORCAL(7) + VALORCAL(14);
SE (S > 0);)" + std::string(kDomingosDoMes) + R"(
  VLRREF = DOMINGOS;
  VLRCALC = S / (DIASMES[MESPROC] - DOMINGOS) * DOMINGOS;)" + bases + "FIMSE;\n"},
        {EV_INSALUBRIDADE, "ADICIONAL DE INSALUBRIDADE 20%", 'P', 'S', 1,
         Adicional("(CODCARGO <= 5)", "SALMINIMO", "20")},
        {EV_PERICULOSIDADE, "ADICIONAL DE PERICULOSIDADE 30%", 'P', 'S', 1,
         Adicional("(CODCARGO >= 6) E (CODCARGO <= 8)", "SALCONTR", "30")},
        {EV_GRATIFICACAO_FUNCAO, "GRATIFICAÇÃO DE FUNÇÃO 40%", 'P', 'S', 1,
         Adicional("(CODCARGO >= 36)", "SALCONTR", "40")},
        {EV_ANUENIO, "ADICIONAL POR TEMPO DE SERVIÇO", 'P', 'S', 1, R"(
// Servidores do regime próprio: 1% do salário por ano completo de serviço.
VALOR ANOS, V;
SE (TIPOFUNC == "F") E (PREVEST == "S") E (DIASTRAB > 0);
  ANOS = (DTPROC - DTADMISSAO) / 10000;
  ANOS = TRUNCA(ANOS, 0);
  SE (ANOS >= 1);
    V = SALCONTR * ANOS / 100;
    VLRREF = ANOS;
    VLRCALC = CALCPROP(V, DIASTRAB);)" + bases + "  FIMSE;\nFIMSE;\n"},
        {EV_SALARIO_FAMILIA, "SALÁRIO-FAMÍLIA", 'P', 'S', 1, R"(
// Por filho até 14 anos, para remuneração até o limite da tabela vigente (a tabela 4 dá o
// limite e o valor da cota).
INTEIRO N;
VALOR R, COTA;
N = DEPSALFAM[1];
SE (N > 0) E (TIPOFUNC == "F") E (PREVFED == "S") E (ESTAGIARIO == "N");
  R = VALORBASE(11);
  SE (R > 0);
    COTA = PROCTAB(4, 2, R);
    SE (COTA > 0);
      VLRREF = N;
      VLRCALC = N * COTA;
    FIMSE;
  FIMSE;
FIMSE;
)"},
        {EV_COMISSOES, "COMISSÕES", 'P', 'S', 1, ValorInformado(bases)},
        {EV_PREMIO, "PRÊMIO POR PRODUTIVIDADE", 'P', 'S', 1,
         ValorInformado("MONTABASE(VLRCALC, 35);\n")},
        {EV_SALARIO_MATERNIDADE, "SALÁRIO-MATERNIDADE", 'P', 'S', 1, R"(
SE (TIPOFUNC == "F") E (AFASLICMAT > 0);
  VLRREF = AFASLICMAT;
  VLRCALC = CALCPROP(SALCONTR, AFASLICMAT);)" + bases + "FIMSE;\n"},
        {EV_FALTAS, "FALTAS INJUSTIFICADAS", 'D', 'S', 32, R"(
VALOR NFALTAS;
NFALTAS = VALORVAR(CODEVE);
SE (NFALTAS > 0);
  VLRREF = NFALTAS;
  VLRCALC = CALCPROP(SALCONTR, NFALTAS);)" + bases + "FIMSE;\n"},
        {EV_DSR_FALTAS, "DSR S/ FALTAS", 'D', 'S', 32, R"(
// Cada falta injustificada faz perder o repouso da sua semana.
VALOR NFALTAS, N;
NFALTAS = VALORREF(20);
SE (NFALTAS > 0);)" + std::string(kDomingosDoMes) + R"(
  N = NFALTAS;
  SE (N > DOMINGOS); N = DOMINGOS; FIMSE;
  VLRREF = N;
  VLRCALC = CALCPROP(SALCONTR, N);)" + bases + "FIMSE;\n"},
        {EV_ATRASOS, "ATRASOS", 'D', 'S', 1, HorasInformadas("1.0")},
        {EV_INSS, "INSS", 'D', 'S', 8, R"(
// Contribuição progressiva pela tabela vigente (a tabela 1 dá o limite e a alíquota de cada
// faixa): cada parcela do salário de contribuição, até o teto, na alíquota da sua faixa; a
// soma arredondada uma vez.
INTEIRO K;
VALOR B, TETO, ANT, X, LIM, ALIQ, C, R;
SE (TIPOFUNC == "F") E (PREVFED == "S") E (ESTAGIARIO == "N");
  B = VALORBASE(11);
  SE (B > 0);
    TETO = MAXTAB(1, 1);
    SE (B > TETO); B = TETO; FIMSE;
    PARA K DE 1 ATE 10;
      SE (B > ANT);
        X = ANT + 0.01;
        LIM = PROCTAB(1, 1, X);
        ALIQ = PROCTAB(1, 2, X);
        SE (LIM > B); LIM = B; FIMSE;
        C = C + (LIM - ANT) * ALIQ / 100;
        ANT = LIM;
      FIMSE;
    FIMPARA;
    C = ARREDONDA(C, 2);
    R = C * 100 / B;
    VLRREF = R;
    VLRCALC = C;
    MONTABASE(VLRCALC, 35);
  FIMSE;
FIMSE;
)"},
        {EV_INSS_AUTONOMO, "INSS CONTRIBUINTE INDIVIDUAL 11%", 'D', 'S', 8, R"(
VALOR B, TETO;
SE (TIPOFUNC == "A");
  B = VALORBASE(11);
  TETO = MAXTAB(1, 1);
  SE (B > TETO); B = TETO; FIMSE;
  VLRREF = 11;
  VLRCALC = B * 0.11;
  MONTABASE(VLRCALC, 35);
FIMSE;
)"},
        {EV_PREVIDENCIA_PROPRIA, "PREVIDÊNCIA PRÓPRIA 14%", 'D', 'S', 10, R"(
VALOR B;
SE (TIPOFUNC == "F") E (PREVEST == "S");
  B = VALORBASE(13);
  VLRREF = 14;
  VLRCALC = B * 0.14;
  MONTABASE(VLRCALC, 35);
FIMSE;
)"},
        {EV_IRRF, "IRRF", 'D', 'S', 5, R"(
// Imposto mensal pela tabela vigente (a tabela 2 dá o limite da base, a alíquota e a parcela
// a deduzir). A base já vem sem a previdência; o desconto simplificado, 25% do limite da faixa
// isenta, substitui a previdência e os dependentes quando é maior que essas deduções. Onde a
// tabela 3 vigora (2026), a redução mensal abate o imposto de quem tem rendimento tributável
// até o seu último limite: todo o imposto até o primeiro, A - K x rendimento até o segundo,
// nunca mais que o imposto.
VALOR B, PREV, RT, ISENTA, SIMPL, BC, ALIQ, PARC, T, IR, LIM, A, K, RED, R;
B = VALORBASE(35);
SE (B > 0);
  PREV = VALORCAL(23) + VALORCAL(24) + VALORCAL(25);
  RT = B + PREV;
  ISENTA = PROCTAB(2, 1, 0);
  SIMPL = RT - ISENTA * 0.25;
  BC = B - DEPIRRF * VLRDESCDEP;
  SE (SIMPL < BC); BC = SIMPL; FIMSE;
  ALIQ = PROCTAB(2, 2, BC);
  PARC = PROCTAB(2, 3, BC);
  T = BC * ALIQ / 100 - PARC;
  IR = ARREDONDA(T, 2);
  SE (IR < 0); IR = 0; FIMSE;
  LIM = MAXTAB(3, 1);
  SE (LIM > 0) E (RT <= LIM);
    A = PROCTAB(3, 2, RT);
    K = PROCTAB(3, 3, RT);
    SE (A == 0);
      RED = IR;
    SENAO;
      T = A - K * RT;
      RED = ARREDONDA(T, 2);
    FIMSE;
    SE (RED > IR); RED = IR; FIMSE;
    SE (RED < 0); RED = 0; FIMSE;
  FIMSE;
  R = IR - RED;
  // Imposto abaixo de R$ 10,00 não é retido.
  SE (R >= 10);
    VLRREF = ALIQ;
    VLRCALC = R;
  FIMSE;
FIMSE;
)"},
        {EV_VALE_TRANSPORTE, "VALE-TRANSPORTE 6%", 'D', 'S', 1, R"(
// 6% do salário do mês, limitado ao custo das passagens: o custo diário informado na
// variável pelos dias úteis do mês (de segunda a sexta, fora os feriados).
VALOR CUSTO, SEIS;
INTEIRO DIAS;
CUSTO = VALORVAR(CODEVE);
SE (CUSTO > 0);
  DIAS = DIASUTEIS(0, 0, "N");
  CUSTO = CUSTO * DIAS;
  SEIS = (VALORCAL(1) + VALORCAL(2)) * 0.06;
  SE (SEIS > CUSTO); SEIS = CUSTO; FIMSE;
  VLRREF = 6;
  VLRCALC = SEIS;
FIMSE;
)"},
        {EV_CONTRIBUICAO_SINDICAL, "CONTRIBUIÇÃO SINDICAL", 'D', 'S', 1, R"(
// Um dia de salário, no mês de contribuição do sindicato.
SE (TIPOFUNC == "F") E (CONTRSIND == "S") E (MESCONTRIB == MESPROC);
  VLRREF = 1;
  VLRCALC = SALCONTR / 30;
FIMSE;
)"},
        {EV_MENSALIDADE_SINDICAL, "MENSALIDADE SINDICAL 1,5%", 'D', 'S', 1, R"(
SE (TIPOFUNC == "F") E (CODSINDICATO == 2);
  VLRREF = 1.5;
  VLRCALC = SALCONTR * 0.015;
FIMSE;
)"},
        {EV_PLANO_SAUDE, "PLANO DE SAÚDE", 'D', 'S', 1, R"(
// Titular pela faixa de idade, mais cada dependente.
INTEIRO IDADE;
VALOR T;
SE (TIPOFUNC == "F") E (CODGRUPO <= 2);
  IDADE = (DTPROC - DTNASC) / 10000;
  SE (IDADE < 29);
    T = 189.90;
  SENAO;
    SE (IDADE < 49); T = 259.90; SENAO; T = 419.90; FIMSE;
  FIMSE;
  VLRREF = 1 + NUMFILDEP;
  VLRCALC = T + NUMFILDEP * 129.90;
FIMSE;
)"},
        {EV_PLANO_ODONTOLOGICO, "PLANO ODONTOLÓGICO", 'D', 'S', 1, R"(
SE (TIPOFUNC == "F") E (CODGRUPO == 1);
  VLRREF = 1 + NUMFILDEP;
  VLRCALC = (1 + NUMFILDEP) * 29.90;
FIMSE;
)"},
        {EV_ADIANTAMENTO, "ADIANTAMENTO SALARIAL", 'D', 'S', 1, ValorInformado("")},
        {EV_EMPRESTIMO, "EMPRÉSTIMO CONSIGNADO", 'D', 'S', 1, R"(
// As parcelas do mês dos empréstimos consignados do funcionário.
VALOR V;
V = EMPRESTIMOS(CPTPROC);
SE (V > 0);
  VLRCALC = V;
FIMSE;
)"},
        {EV_PENSAO_ALIMENTICIA, "PENSÃO ALIMENTÍCIA", 'D', 'S', 1, R"(
// O percentual informado sobre os proventos, menos a previdência e o imposto: calculada por
// último, quando os totais do funcionário estão prontos.
VALOR PCT, B;
PORULTIMO();
PCT = VALORVAR(CODEVE);
SE (PCT > 0);
  B = PROVENTO - VALORCAL(23) - VALORCAL(24) - VALORCAL(25) - VALORCAL(26);
  VLRREF = PCT;
  VLRCALC = B * PCT / 100;
FIMSE;
)"},
        {EV_SEGURO_VIDA, "SEGURO DE VIDA EM GRUPO", 'D', 'S', 1, R"(
VALOR V;
SE (TIPOFUNC == "F") E (CODGRUPO == 3);
  V = SALCONTR * 0.004;
  SE (V < 8.90); V = 8.90; FIMSE;
  VLRREF = 0.4;
  VLRCALC = V;
FIMSE;
)"},
        {EV_VALE_ALIMENTACAO, "VALE-ALIMENTAÇÃO (COPARTICIPAÇÃO)", 'D', 'S', 1, R"(
SE (TIPOFUNC == "F") E (ESTAGIARIO == "N") E (DIASTRAB > 0);
  VLRREF = DIASTRAB;
  VLRCALC = DIASTRAB * 1.50;
FIMSE;
)"},
        {EV_COPARTICIPACAO_SAUDE, "COPARTICIPAÇÃO DO PLANO DE SAÚDE", 'D', 'S', 1, R"(
// Consultas e exames do mês do titular e dos dependentes no plano de saúde.
VALOR V;
V = VALORPLANOSAUDE(0, 2);
SE (V > 0);
  VLRCALC = V;
FIMSE;
)"},
        {EV_FGTS, "FGTS 8% (INFORMATIVO)", 'P', 'N', 2, R"(
VALOR B;
B = VALORBASE(6);
SE (B > 0);
  VLRREF = 8;
  VLRCALC = B * 0.08;
FIMSE;
)"},
        {EV_LIQUIDO_MENSAL, "LÍQUIDO PAGO NA FOLHA MENSAL (INFORMATIVO)", 'P', 'N', 1, R"(
// Na folha complementar do mês, para quem recebe diferenças do salário ou das horas: o
// líquido que a folha mensal já pagou. O que ela pagou desses eventos vem dos seus movimentos.
VALOR PAGO, DEVIDO, DIF;
SE (TIPOPROC == 42);
  PAGO = ACUMULA(1, 2, DTPROC, DTPROC, 11) + ACUMULA(5, 2, DTPROC, DTPROC, 11);
  PAGO = PAGO + ACUMULA(6, 2, DTPROC, DTPROC, 11) + ACUMULA(7, 2, DTPROC, DTPROC, 11);
  DEVIDO = VALORCAL(1) + VALORCAL(5) + VALORCAL(6) + VALORCAL(7);
  DIF = DEVIDO - PAGO;
  SE (DIF > 0.005);
    VLRCALC = LIQUIDO(11, DTPROC);
  FIMSE;
FIMSE;
)"},
        {EV_MEDIA_VARIAVEIS, "MÉDIA DE HORAS EXTRAS E COMISSÕES (12 MESES)", 'P', 'N', 1, R"(
// A média dos doze meses antes da competência das horas extras 50% e das comissões, base
// das férias e do 13º salário.
VALOR V;
V = CALCMEDVANT(0, 0);
SE (V > 0);
  VLRCALC = V;
FIMSE;
)"},
    };
}

}  // namespace

const std::vector<EventoDemo> &EventosDemonstracao() {
    static const std::vector<EventoDemo> eventos = Monta();
    return eventos;
}
