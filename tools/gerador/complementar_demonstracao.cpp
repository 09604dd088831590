// The demonstration's collective agreement: the salary-change method and the employees it
// raises.
#include "complementar_demonstracao.h"

#include "apoio_gerador.h"
#include "formulas_host.h"

#include <sqlite3.h>

namespace {

const char kFormulaReajuste[] = R"(
// Reajuste de um acordo coletivo: o percentual informado no cálculo sobre o salário em vigor.
VALOR F, S;
F = VALORCALC / 100;
F = F + 1;
S = SALCONTR * F;
NOVOSAL(S);
)";

}  // namespace

bool GeraFormaReajusteDemonstracao(sqlite3 *db, std::string *erro) {
    return CompilaEGravaFormula(db, ITEM_FORMA_ALT, kFormaReajuste, kFormulaReajuste, erro);
}

bool GeraFormaReajusteDemonstracao(const char *arquivo, std::string *erro) {
    return gerador::NaTransacao(
        arquivo, erro, [&](sqlite3 *db) { return GeraFormaReajusteDemonstracao(db, erro); });
}

std::string FiltroReajusteDemonstracao(int competencia) {
    const int cpt = competencia / 100 * 100 + 1;
    const std::string inicio = gerador::TextoData(cpt);
    return "f.tipo_func = 'F' AND f.i_sindicatos = " + std::to_string(kSindicatoReajuste) +
           " AND f.dt_admissao < '" + inicio +
           "' AND NOT EXISTS (SELECT 1 FROM vizivari.hist_salariais y"
           " WHERE y.i_entidades = f.i_entidades AND y.i_funcionarios = f.i_funcionarios"
           " AND y.dt_alteracoes > '" +
           inicio + " 23:59:59.999')";
}
