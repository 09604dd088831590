// Interpreter speed: five payroll formulas (proportional salary, the progressive social
// security table in a loop, income tax brackets, overtime with a built-in call, FGTS by flags)
// run for a thousand employees by the formula interpreter, by the same computation written in
// C++, and, when the build found Lua 5.4, by Lua running the same formulas. Prints ns per
// formula run and the interpreter's ratios to C++ and to Lua.
//   build/bench/bench_interpretador [rounds]
#include "calculation/contexto.h"
#include "common/numeros.h"
#include "formula/compilador.h"
#include "formula/estado_formula.h"
#include "formula/interpretador/interpretador.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#ifdef TRIVENA_COM_LUA
extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#endif

// Heap allocations, counted to show that the interpreter's runs make none.
static long gAlocacoes = 0;
void *operator new(std::size_t n) {
    ++gAlocacoes;
    if (void *p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}

namespace {

const char *const kFormulas[] = {
    // Proportional salary by category.
    "VALOR S = SALCONTR;\n"
    "SE (CATEGFUN == \"M\"); SE (DIASTRAB < 30); VLRCALC = S / 30 * DIASTRAB; SENAO; VLRCALC = S; "
    "FIMSE;\n"
    "SENAO; VLRCALC = HRSMES * S; FIMSE;",
    // Progressive social security table.
    "VALOR B = SALCONTR, T, FAIXA, ANT, ALIQ; INTEIRO I;\n"
    "PARA I DE 1 ATE 4;\n"
    "  SE (I == 1); FAIXA = 1412.00; ALIQ = 0.075; FIMSE;\n"
    "  SE (I == 2); FAIXA = 2666.68; ALIQ = 0.09; FIMSE;\n"
    "  SE (I == 3); FAIXA = 4000.03; ALIQ = 0.12; FIMSE;\n"
    "  SE (I == 4); FAIXA = 7786.02; ALIQ = 0.14; FIMSE;\n"
    "  SE (B > ANT); SE (B < FAIXA); T += (B - ANT) * ALIQ; SENAO; T += (FAIXA - ANT) * ALIQ; "
    "FIMSE; FIMSE;\n"
    "  ANT = FAIXA;\n"
    "FIMPARA;\n"
    "VLRCALC = T;",
    // Income tax brackets.
    "VALOR BASE = SALCONTR - SALCONTR * 0.11 - DEPIRRF * VLRDESCDEP, IR;\n"
    "SE (BASE > 4664.68); IR = BASE * 0.275 - 896.00;\n"
    "SENAO; SE (BASE > 3751.05); IR = BASE * 0.225 - 662.77;\n"
    "SENAO; SE (BASE > 2826.65); IR = BASE * 0.15 - 381.44;\n"
    "SENAO; SE (BASE > 2259.20); IR = BASE * 0.075 - 169.44; FIMSE; FIMSE; FIMSE; FIMSE;\n"
    "VLRCALC = IR;",
    // Overtime hours with a built-in call.
    "VALOR H = HRSMES, Q = SALCONTR / H; VLRREF = 10;\n"
    "VLRCALC = Q * 1.5 * VLRREF + ARREDONDA(Q, 2);",
    // FGTS by the employee's flags.
    "SE (OPTFGTS == \"S\") E (TIPOFUNC == \"F\"); VLRCALC = SALCONTR * 0.08; SENAO; VLRCALC = 0; "
    "FIMSE;",
};
constexpr int kQtdFormulas = sizeof kFormulas / sizeof kFormulas[0];
constexpr int kFuncionarios = 1000;

struct Funcionario {
    double salario, horas;
    int dias, dependentes;
    char categoria, optante, tipo;
};

std::vector<Funcionario> Funcionarios() {
    std::vector<Funcionario> v;
    unsigned s = 12345;
    auto aleatorio = [&s] { return (s = s * 1103515245u + 12345u) >> 8; };
    for (int i = 0; i < kFuncionarios; ++i)
        v.push_back({1412.0 + aleatorio() % 1200000 / 100.0, 220.0,
                     10 + static_cast<int>(aleatorio() % 21), static_cast<int>(aleatorio() % 4),
                     aleatorio() % 10 ? 'M' : 'H', aleatorio() % 5 ? 'S' : 'N',
                     aleatorio() % 7 ? 'F' : 'A'});
    return v;
}

// A context in memory with what the formulas read.
struct Contexto {
    ContextoCalculo ctx;
    Contexto() {
        const int tam = 16;
        ctx.tipoFormula = TIPO_FORMULA_EVENTO;
        DimensionaPorCodigo(&ctx, tam);
        ctx.stParam = std::make_unique<ParametrosFolha>();
        ctx.stOpcoes = std::make_unique<OpcoesCalculo>();
        ctx.stValLegais = std::make_unique<ValoresLegais>();
        ctx.stValLegais->vlr_dependente = 189.59;
        ctx.stFun = std::make_unique<DadosFuncionario>();
        ctx.stDadosMes = std::make_unique<DadosMesFuncionario>();
        ctx.stDiaPonto = std::make_unique<DadosDiaPonto>();
        ctx.stFerias = std::make_unique<DadosFerias>();
        ctx.stFerias->dadfer = std::make_unique<CopiaEntradaFerias>();
        ctx.stResc = std::make_unique<DadosRescisao>();
        ctx.stResc->dadres = std::make_unique<CopiaEntradaRescisao>();
        ctx.porUltimo.assign(kCapacidadePorUltimo, 0);
        ctx.stFormula = std::make_unique<EstadoFormula>();
        CriaInterpretador(ctx.stFormula.get(), &ctx, TIPO_FORMULA_EVENTO);
    }
    ~Contexto() { DestroiCalculo(&ctx); }
    void Define(const Funcionario &f) {
        ctx.stFun->salc = f.salario;
        ctx.stFun->hrsmes = f.horas;
        ctx.stFun->categoria = f.categoria;
        ctx.stFun->optante_fgts = f.optante;
        ctx.stFun->tipo_func = f.tipo;
        ctx.stDadosMes->diastrab = f.dias;
        ctx.stDadosMes->depirrf = f.dependentes;
    }
};

using Relogio = std::chrono::steady_clock;

double Ns(Relogio::time_point a, Relogio::time_point b, long execucoes) {
    return std::chrono::duration<double, std::nano>(b - a).count() / static_cast<double>(execucoes);
}

double Arredonda2(double v) {
    return v < 0 || !std::isfinite(v) ? 0.0 : ArredondaBanco(v, 2);
}

// The same five formulas written in C++ over the same fields, results stored as the
// interpreter stores them.
void FormulasCpp(ContextoCalculo &c, int k) {
    const DadosFuncionario &f = *c.stFun;
    double &calc = c.vlrCalc[0];
    switch (k) {
        case 0: {
            double s = f.salc;
            int dias = c.stDadosMes->diastrab;
            calc = Arredonda2(f.categoria == 'M' ? (dias < 30 ? s / 30 * dias : s) : f.hrsmes * s);
            break;
        }
        case 1: {
            const double faixas[4] = {1412.00, 2666.68, 4000.03, 7786.02},
                         aliq[4] = {0.075, 0.09, 0.12, 0.14};
            double b = f.salc, t = 0, ant = 0;
            for (int i = 0; i < 4; ++i) {
                if (b > ant) t += ((b < faixas[i] ? b : faixas[i]) - ant) * aliq[i];
                ant = faixas[i];
            }
            calc = Arredonda2(t);
            break;
        }
        case 2: {
            double base = f.salc - f.salc * 0.11 -
                          c.stDadosMes->depirrf * c.stValLegais->vlr_dependente,
                   ir = 0;
            if (base > 4664.68)
                ir = base * 0.275 - 896.00;
            else if (base > 3751.05)
                ir = base * 0.225 - 662.77;
            else if (base > 2826.65)
                ir = base * 0.15 - 381.44;
            else if (base > 2259.20)
                ir = base * 0.075 - 169.44;
            calc = Arredonda2(ir);
            break;
        }
        case 3: {
            double h = f.hrsmes, q = f.salc / h;
            c.vlrRef[0] = Arredonda2(10);
            calc = Arredonda2(q * 1.5 * c.vlrRef[0] + 0.0 /* the built-in, not built */);
            break;
        }
        default:
            calc = Arredonda2(f.optante_fgts == 'S' && f.tipo_func == 'F' ? f.salc * 0.08 : 0);
            break;
    }
}

#ifdef TRIVENA_COM_LUA
const char kLua[] = R"(
function ARREDONDA(v, d) return 0 end
F = {}
F[1] = function()
  local S = SALCONTR
  if CATEGFUN == "M" then
    if DIASTRAB < 30 then return S / 30 * DIASTRAB else return S end
  else return HRSMES * S end
end
F[2] = function()
  local B, T, FAIXA, ANT, ALIQ = SALCONTR, 0, 0, 0, 0
  for I = 1, 4 do
    if I == 1 then FAIXA = 1412.00; ALIQ = 0.075 end
    if I == 2 then FAIXA = 2666.68; ALIQ = 0.09 end
    if I == 3 then FAIXA = 4000.03; ALIQ = 0.12 end
    if I == 4 then FAIXA = 7786.02; ALIQ = 0.14 end
    if B > ANT then
      if B < FAIXA then T = T + (B - ANT) * ALIQ else T = T + (FAIXA - ANT) * ALIQ end
    end
    ANT = FAIXA
  end
  return T
end
F[3] = function()
  local BASE, IR = SALCONTR - SALCONTR * 0.11 - DEPIRRF * VLRDESCDEP, 0
  if BASE > 4664.68 then IR = BASE * 0.275 - 896.00
  elseif BASE > 3751.05 then IR = BASE * 0.225 - 662.77
  elseif BASE > 2826.65 then IR = BASE * 0.15 - 381.44
  elseif BASE > 2259.20 then IR = BASE * 0.075 - 169.44 end
  return IR
end
F[4] = function()
  local H = HRSMES
  local Q = SALCONTR / H
  VLRREF = 10
  return Q * 1.5 * VLRREF + ARREDONDA(Q, 2)
end
F[5] = function()
  if OPTFGTS == "S" and TIPOFUNC == "F" then return SALCONTR * 0.08 else return 0 end
end
)";

void DefineLua(lua_State *L, const Funcionario &f, double vlrDependente) {
    char t[2] = {0, 0};
    lua_pushnumber(L, f.salario), lua_setglobal(L, "SALCONTR");
    lua_pushnumber(L, f.horas), lua_setglobal(L, "HRSMES");
    lua_pushinteger(L, f.dias), lua_setglobal(L, "DIASTRAB");
    lua_pushinteger(L, f.dependentes), lua_setglobal(L, "DEPIRRF");
    lua_pushnumber(L, vlrDependente), lua_setglobal(L, "VLRDESCDEP");
    t[0] = f.categoria, lua_pushstring(L, t), lua_setglobal(L, "CATEGFUN");
    t[0] = f.optante, lua_pushstring(L, t), lua_setglobal(L, "OPTFGTS");
    t[0] = f.tipo, lua_pushstring(L, t), lua_setglobal(L, "TIPOFUNC");
}
#endif

}  // namespace

int main(int argc, char **argv) {
    int rodadas = argc > 1 ? std::atoi(argv[1]) : 200;
    if (rodadas < 1) rodadas = 1;
    std::vector<Funcionario> funcionarios = Funcionarios();
    Contexto c;
    std::vector<std::shared_ptr<const ProgramaFormula>> programas;
    for (const char *fonte : kFormulas) {
        EstadoFormula e;
        InicializaFormula(&e, fonte, TIPO_FORMULA_EVENTO);
        std::string r = CompilaFormula(&e);
        if (r != kFormulaOk) {
            std::fprintf(stderr, "formula does not compile: %s\n%s\n", r.c_str(), fonte);
            return 1;
        }
        programas.push_back(DecodificaFormula(e.filas));
    }
    const long execucoes = static_cast<long>(rodadas) * kFuncionarios * kQtdFormulas;
    double somaInterp = 0, somaCpp = 0;

    long alocacoes = gAlocacoes;
    auto t0 = Relogio::now();
    for (int r = 0; r < rodadas; ++r)
        for (const Funcionario &f : funcionarios) {
            c.Define(f);
            for (const auto &p : programas) {
                CarregaPrograma(c.ctx.stFormula.get(), p.get());
                ExecutaFormula(c.ctx.stFormula.get());
                somaInterp += c.ctx.vlrCalc[0];
            }
        }
    auto t1 = Relogio::now();
    alocacoes = gAlocacoes - alocacoes;
    for (int r = 0; r < rodadas; ++r)
        for (const Funcionario &f : funcionarios) {
            c.Define(f);
            for (int k = 0; k < kQtdFormulas; ++k) {
                FormulasCpp(c.ctx, k);
                somaCpp += c.ctx.vlrCalc[0];
            }
        }
    auto t2 = Relogio::now();
    double nsInterp = Ns(t0, t1, execucoes), nsCpp = Ns(t1, t2, execucoes);
    std::printf("formulas %d, employees %d, rounds %d: %ld formula runs\n", kQtdFormulas,
                kFuncionarios, rodadas, execucoes);
    std::printf("interpreter: %8.1f ns per formula run (checksum %.2f)\n", nsInterp, somaInterp);
    std::printf("C++:         %8.1f ns per formula run (checksum %.2f)\n", nsCpp, somaCpp);
    std::printf("interpreter / C++: %.2f\n", nsInterp / nsCpp);
    std::printf("heap allocations during the interpreter's runs: %ld\n", alocacoes);
#ifdef TRIVENA_COM_LUA
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    if (luaL_dostring(L, kLua) != LUA_OK) {
        std::fprintf(stderr, "lua: %s\n", lua_tostring(L, -1));
        return 1;
    }
    double somaLua = 0;
    auto t3 = Relogio::now();
    for (int r = 0; r < rodadas; ++r)
        for (const Funcionario &f : funcionarios) {
            DefineLua(L, f, c.ctx.stValLegais->vlr_dependente);
            for (int k = 1; k <= kQtdFormulas; ++k) {
                lua_getglobal(L, "F");
                lua_rawgeti(L, -1, k);
                lua_call(L, 0, 1);
                double v = Arredonda2(lua_tonumber(L, -1));
                lua_pop(L, 2);
                c.ctx.vlrCalc[0] = v;
                somaLua += v;
            }
        }
    auto t4 = Relogio::now();
    double nsLua = Ns(t3, t4, execucoes);
    lua_close(L);
    std::printf("Lua 5.4:     %8.1f ns per formula run (checksum %.2f)\n", nsLua, somaLua);
    std::printf("interpreter / Lua: %.2f\n", nsInterp / nsLua);
#else
    std::printf("Lua 5.4: not found by the build (liblua5.4-dev), comparison skipped\n");
#endif
    return 0;
}
