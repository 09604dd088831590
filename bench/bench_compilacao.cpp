// Compile speed of the formula language: formulas per second through the compile exports
// (Compilar, the five queue texts, the four lists, Finalizar: what a host does per event),
// and stored forms per second through CarregaFilas (what a run does per event it loads).
// Run by hand: build/bench_compilacao [seconds per measure]
#include "Trivena9.h"
#include "formula/forma_compilada.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Payroll formulas as they are written: declarations, SE/PARA, built-in calls, comments.
const char *const kFormulas[] = {
    // INSS-like progressive deduction over a base.
    "/* Contribuição previdenciária progressiva */\n"
    "VALOR BASE = VALORBASE(5), ALIQ = 0, DEDUZ = 0, TETO = TETOSAL;\n"
    "VALOR FAIXA1 = 1412.00, FAIXA2 = 2666.68, FAIXA3 = 4000.03;\n"
    "INTEIRO DIAS = DIASTRAB;\n"
    "SE (BASE > TETO);\n"
    "  BASE = TETO;\n"
    "FIMSE;\n"
    "SE (BASE <= FAIXA1);\n"
    "  ALIQ = 0.075;\n"
    "SENAO;\n"
    "  SE (BASE <= FAIXA2);\n"
    "    ALIQ = 0.09;\n"
    "    DEDUZ = 21.18;\n"
    "  SENAO;\n"
    "    SE (BASE <= FAIXA3);\n"
    "      ALIQ = 0.12;\n"
    "      DEDUZ = 101.18;\n"
    "    SENAO;\n"
    "      ALIQ = 0.14;\n"
    "      DEDUZ = 181.18;\n"
    "    FIMSE;\n"
    "  FIMSE;\n"
    "FIMSE;\n"
    "VLRREF = ALIQ * 100;\n"
    "VALOR CONTRIB = BASE * ALIQ - DEDUZ;\n"
    "VLRCALC = ARREDONDA(CONTRIB, 2);\n"
    "SE (VLRCALC < 0);\n"
    "  VLRCALC = 0;\n"
    "FIMSE;\n"
    "SE (DIAS == 0) OU (AFASAUXDOENC > 15);\n"
    "  CANCELA();\n"
    "FIMSE;\n"
    "MONTABASE(VLRCALC, 21, 22);\n",
    // Overtime with nights, a loop over dependants and texts.
    "INTEIRO I, N = NUMFILDEP, IDADE;\n"
    "VALOR HORAS = VALORREF(101) + VALORREF(102), VHORA, TOTAL = 0;\n"
    "ALFA MSG = \"Horas extras de \" + NOMPESSOA;\n"
    "// valor da hora normal\n"
    "VHORA = SALCONTR / HRSMES;\n"
    "SE (HORAS > 0) E (CATEGFUN <> \"E\");\n"
    "  TOTAL = HORAS * VHORA * 1.5;\n"
    "  SE (DIASUTEIS(DTPROC, ADDMES(DTPROC, 1), \"S\") > 20);\n"
    "    TOTAL *= 1.1;\n"
    "  FIMSE;\n"
    "FIMSE;\n"
    "PARA I DE 1 ATE N;\n"
    "  IDADE = IDADESF(I);\n"
    "  SE (IDADE < 14) E (TIPODEP(I) == 1);\n"
    "    TOTAL += 62.04;\n"
    "  FIMSE;\n"
    "FIMPARA;\n"
    "SE (TOTAL <= 0);\n"
    "  CANCELA();\n"
    "SENAO;\n"
    "  VLRCALC = ARREDONDA(TOTAL, 2);\n"
    "  VLRREF = HORAS;\n"
    "  MONTABASE(VLRCALC, 1, 5, 11, 13);\n"
    "FIMSE;\n"
    "SE (MESPROC == 12);\n"
    "  GERAVAR(901, 11, 1, VLRCALC, \"13o\");\n"
    "FIMSE;\n"
    "I = TRAZDIA(DTADMISSAO) + TRAZMES(DTADMISSAO) * 100 + TRAZANO(DTADMISSAO) * 10000;\n"
    "SE (DIFANO(I, DTPROC) >= 5);\n"
    "  VLRCALC += VALORCAL(110) * 0.05;\n"
    "FIMSE;\n",
    // Vacation proportions and averages.
    "INTEIRO MESES = MESESAQUIS, DIASF = DIASFERIAS, ABONO = DIASABONO;\n"
    "VALOR MEDIAS = 0, SAL = SALARIO(CPTPROC), TERCO;\n"
    "VALOR PROP = 0;\n"
    "SE (MESES > 12);\n"
    "  MESES = 12;\n"
    "FIMSE;\n"
    "MEDIAS = CALCMEDVANT(1, 12) + VALORBASEFER(8, 1);\n"
    "PROP = (SAL + MEDIAS) / 30 * DIASF;\n"
    "SE (ABONO > 0);\n"
    "  PROP -= (SAL + MEDIAS) / 30 * ABONO;\n"
    "FIMSE;\n"
    "TERCO = PROP / 3;\n"
    "SE (FALTASFER > 5) E (FALTASFER <= 14);\n"
    "  PROP = PROP * 24 / 30;\n"
    "SENAO;\n"
    "  SE (FALTASFER > 14) E (FALTASFER <= 23);\n"
    "    PROP = PROP * 18 / 30;\n"
    "  SENAO;\n"
    "    SE (FALTASFER > 23);\n"
    "      PROP = PROP * 12 / 30;\n"
    "    FIMSE;\n"
    "  FIMSE;\n"
    "FIMSE;\n"
    "VLRREF = DIASF;\n"
    "PROP += TERCO;\n"
    "VLRCALC = ARREDONDA(PROP, 2);\n"
    "MONTABASEPERFER(1, VLRCALC, 6, 11);\n"
    "EXIBE(\"Férias\", MESES, PROP, TERCO);\n",
    // Income tax with deductions read from other events.
    "VALOR BASE = VALORBASE(3) - VALORCAL(201) - VALORCAL(202) - DEPIRRF * VLRDESCDEP;\n"
    "VALOR IMP = 0, ALIQ = 0, DED = 0;\n"
    "INTEIRO K;\n"
    "SE (BASE > 2259.20);\n"
    "  SE (BASE <= 2826.65);\n"
    "    ALIQ = 7.5; DED = 169.44;\n"
    "  SENAO;\n"
    "    SE (BASE <= 3751.05);\n"
    "      ALIQ = 15; DED = 381.44;\n"
    "    SENAO;\n"
    "      SE (BASE <= 4664.68);\n"
    "        ALIQ = 22.5; DED = 662.77;\n"
    "      SENAO;\n"
    "        ALIQ = 27.5; DED = 896.00;\n"
    "      FIMSE;\n"
    "    FIMSE;\n"
    "  FIMSE;\n"
    "FIMSE;\n"
    "IMP = BASE * ALIQ / 100 - DED;\n"
    "PARA K DE 1 ATE 3;\n"
    "  IMP -= PROCTAB(10, 1, IMP) * 0;\n"
    "FIMPARA;\n"
    "SE (IMP < MINIMOIRRF);\n"
    "  CANCELA();\n"
    "FIMSE;\n"
    "VLRREF = ALIQ;\n"
    "VLRCALC = ARREDONDA(IMP, 2);\n"
    "MONTABASE(VLRCALC, 30);\n",
};
constexpr int kQtdFormulas = sizeof kFormulas / sizeof kFormulas[0];

double Agora() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Stored {
    std::string filas[5];
};

}  // namespace

int main(int argc, char **argv) {
    double segundos = argc > 1 ? std::atof(argv[1]) : 2.0;
    size_t bytes = 0, linhas = 0;
    std::vector<Stored> armazenadas(kQtdFormulas);
    for (int i = 0; i < kQtdFormulas; ++i) {
        const char *r = Compilar(kFormulas[i], 1);
        if (std::string(r) != "Fórmula OK!") {
            std::fprintf(stderr, "formula %d does not compile:\n%s\n", i, r);
            return 1;
        }
        for (int f = 0; f < 5; ++f) armazenadas[i].filas[f] = RetornaFila(f + 1);
        Finalizar();
        bytes += std::string(kFormulas[i]).size();
        for (const char *p = kFormulas[i]; *p; ++p) linhas += *p == '\n';
    }
    std::printf("%d formulas, %zu lines, %zu bytes in all\n", kQtdFormulas, linhas, bytes);

    // The host's cycle per formula.
    long n = 0;
    double t0 = Agora(), t = t0;
    size_t tamanho = 0;
    while (t - t0 < segundos) {
        for (int i = 0; i < kQtdFormulas; ++i, ++n) {
            Compilar(kFormulas[i], 1);
            for (int f = 1; f <= 5; ++f) tamanho += std::string(RetornaFila(f)).size();
            for (int l = 1; l <= 4; ++l) tamanho += std::string(TokenOccurs(l)).size();
            Finalizar();
        }
        t = Agora();
    }
    double s = t - t0;
    std::printf(
        "compile (Compilar + 5 queues + 4 lists + Finalizar): %.0f formulas/s, %.1f MB/s of "
        "source\n",
        n / s, n / s * (static_cast<double>(bytes) / kQtdFormulas) / 1e6);

    // The run's load of a stored form.
    FilasFormula filas;
    n = 0;
    t0 = Agora(), t = t0;
    size_t tokens = 0;
    while (t - t0 < segundos) {
        for (int i = 0; i < kQtdFormulas; ++i, ++n) {
            const Stored &a = armazenadas[static_cast<size_t>(i)];
            CarregaFilas(&filas, a.filas[0].c_str(), a.filas[1].c_str(), a.filas[2].c_str(),
                         a.filas[3].c_str(), a.filas[4].c_str());
            tokens += filas.tokens.size();
        }
        t = Agora();
    }
    s = t - t0;
    std::printf("load (CarregaFilas of the five stored texts): %.0f forms/s (%.0f tokens each)\n",
                n / s, static_cast<double>(tokens) / static_cast<double>(n));
    return tamanho == 0;
}
