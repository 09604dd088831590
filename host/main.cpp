// trivena: the command-line host of the payroll library. It does what the desktop host does:
// creates databases, compiles and stores formulas, runs the calculations and shows results.
#include "comandos.h"

int main(int argc, char **argv) {
    CLI::App app(
        "trivena: o programa de linha de comando da biblioteca de folha de pagamento "
        "Trivena9.",
        "trivena");
    PreparaAplicacao(&app);
    app.set_version_flag("--version", kVersaoHost, "mostra a versão e sai");
    app.footer("As opções de cada comando: trivena COMANDO --help.");
    const Comando comandos[] = {
        DefineInit(&app),       DefineSql(&app),     DefineCompile(&app), DefineSetup(&app),
        DefineCalc(&app),       DefinePayslip(&app), DefineAltsal(&app),  DefineDemo(&app),
        DefineRunFormula(&app), DefineOcorr(&app),   DefineFerias(&app),  DefineResc(&app),
    };
    int status = InterpretaLinha(&app, argc, argv);
    if (status >= 0) return status;
    for (const Comando &c : comandos)
        if (c.app->parsed()) return c.executa();
    return kSaidaUso;
}
