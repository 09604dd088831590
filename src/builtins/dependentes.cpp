// Built-ins of the employee's dependants: one field of the i-th dependant (counted from 1) of
// the records the dependants' loader fills on the first call for the employee, as an INTEIRO
// or, for the one-character flags, as an ALFA of that character.
#include "builtins/familias.h"

#include "builtins/convencoes.h"
#include "calculation/contexto.h"
#include "calculation/dados_mes/carregadores.h"
#include "common/datas.h"
#include "common/flag_sn.h"

namespace {

// The i-th dependant of the employee, loading them on first use; null when there is none.
const DadosDependente *Dependente(ContextoCalculo *ctx, int i) {
    if (!ctx->stDep) CarregaDependentes(ctx);
    if (!ctx->stDep || i < 1 || i > ctx->stDadosMes->numfildep) return nullptr;
    return &ctx->stDep[static_cast<size_t>(i - 1)];
}

template <int DadosDependente::*campo>
int Campo(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const DadosDependente *d = Dependente(ctx, a.arg_inteiros[0]);
    return d ? d->*campo : 0;
}

// A one-character flag of the dependant; an empty result (a single blank to the formula) for
// an i outside 1..NUMFILDEP.
template <char DadosDependente::*campo>
const char *Flag(ContextoCalculo *ctx, EstadoFormula *estado, const ArgumentosChamada &a) {
    const DadosDependente *d = Dependente(ctx, a.arg_inteiros[0]);
    return d ? CaractereResultado(estado, d->*campo) : "";
}

// CURSOTECDEP(i [, date]): 'S' when the dependant attends a technical or higher course in the
// month of the date (the run's competence by default; a date counts from the first day of its
// month), 'N' otherwise or for an invalid date; empty for an i outside 1..NUMFILDEP.
const char *CursoTecDep(ContextoCalculo *ctx, EstadoFormula *, const ArgumentosChamada &a) {
    const DadosDependente *d = Dependente(ctx, a.arg_inteiros[0]);
    if (!d) return "";
    if (d->curso_tec_sup != FLAG_SIM) return "N";
    const int data =
        a.arg_inteiros[1] == 0 ? ctx->competencia : PrimeiroDiaCompetencia(a.arg_inteiros[1]);
    if (!VerificaData(data)) return "N";
    return data < d->dt_inicio_curso || data > d->dt_final_curso ? "N" : "S";
}

// CODDEP, TIPODEP, DTNASCDEP, TIPOSALFAM, IDADESF and IDADEIR(i): the dependant's code,
// kinship degree, birth date, family-allowance type and ages for the family allowance and
// the income tax; 0 for an i outside 1..NUMFILDEP. SEXODEP, DEDUZIRRF, FUNDOASSIST,
// FUNDOPREVID and FUNDOFINANCDEP(i): the dependant's sex, whether he is an income-tax
// dependant and whether he takes part in the assistance, social-security and financial funds.
const EntradaFuncao kFuncoes[] = {
    {COD_CODDEP, Campo<&DadosDependente::i_dependentes>},
    {COD_TIPODEP, Campo<&DadosDependente::grau>},
    {COD_DTNASCDEP, Campo<&DadosDependente::dt_nascimento>},
    {COD_TIPOSALFAM, Campo<&DadosDependente::i_tipos_salfam>},
    {COD_IDADESF, Campo<&DadosDependente::idade_sf>},
    {COD_IDADEIR, Campo<&DadosDependente::idade_ir>},
    {COD_SEXODEP, Flag<&DadosDependente::sexo>},
    {COD_DEDUZIRRF, Flag<&DadosDependente::dep_irrf>},
    {COD_FUNDOASSIST, Flag<&DadosDependente::fundo_ass>},
    {COD_FUNDOPREVID, Flag<&DadosDependente::fundo_prev>},
    {COD_FUNDOFINANCDEP, Flag<&DadosDependente::fundo_financ>},
    {COD_CURSOTECDEP, CursoTecDep},
};

}  // namespace

TabelaFuncoes FuncoesDependentes() {
    return Tabela(kFuncoes);
}
