// The dependency sort of the calculation order.
//
// Kept events (those nobody reads that compose no base) are counted apart from the placed
// ones: the rounds run until every event of the list is either placed or kept, so each loaded
// event enters the order exactly once.
#include "calculation/preparacao/ordenacao.h"

#include "calculation/contexto.h"
#include "calculation/preparacao/formas_armazenadas.h"
#include "formula/dependencias.h"

#include <algorithm>
#include <functional>

namespace {

// The sort's state over one list of codes (eveFormula or ocorFormula).
struct Ordenacao {
    ContextoCalculo *ctx;
    std::vector<int> lista;  // the codes of the list that have a record
    int qtd = 0;
    std::vector<char> colocado;  // placed, or kept for the end (it never enters the rounds)
    std::vector<char> guardado;
    int qtdOrdem = 0;  // appended to ordemCalc
    int qtdGuardados = 0;

    template <class Registros>
    Ordenacao(ContextoCalculo *c, const std::vector<int> &codigos, int n, const Registros &reg)
        : ctx(c),
          colocado(static_cast<size_t>(c->tamEve), 0),
          guardado(static_cast<size_t>(c->tamEve), 0) {
        n = std::min(n, static_cast<int>(codigos.size()));
        for (int i = 0; i < n; ++i) {
            int k = codigos[i];
            if (!ExisteCodigo(c, k) || !reg[k] || guardado[k]) continue;
            guardado[k] = 1;  // seen: each code enters once
            lista.push_back(k);
        }
        for (int k : lista) guardado[k] = 0;
        qtd = static_cast<int>(lista.size());
    }

    bool Colocado(int codigo) const { return ExisteCodigo(ctx, codigo) && colocado[codigo]; }
    void Anexa(int codigo) {
        if (qtdOrdem < ctx->tamEve) ctx->ordemCalc[qtdOrdem++] = codigo;
    }
};

// Codes read by another item of the list.
std::vector<char> LidosPorOutros(const ContextoCalculo *ctx, const Ordenacao &o,
                                 const std::function<const std::vector<int> &(int)> &lidos) {
    std::vector<char> lido(static_cast<size_t>(ctx->tamEve), 0);
    for (int i = 0; i < o.qtd; ++i)
        for (int c : lidos(o.lista[i]))
            if (c != o.lista[i] && ExisteCodigo(ctx, c)) lido[c] = 1;
    return lido;
}

// Steps 1 to 5 of the sort; pronto says whether an unplaced item may be placed now, coloca
// places it.
void Ordena(Ordenacao &o, const std::function<bool(int)> &semDependencias,
            const std::function<bool(int)> &guardaParaFim, const std::function<bool(int)> &pronto,
            const std::function<void(int)> &coloca) {
    std::fill(o.ctx->ordemCalc.begin(), o.ctx->ordemCalc.end(), 0);
    for (int i = 0; i < o.qtd; ++i)
        if (semDependencias(o.lista[i])) coloca(o.lista[i]);
    for (int i = 0; i < o.qtd; ++i) {
        int c = o.lista[i];
        if (!o.colocado[c] && guardaParaFim(c)) {
            o.colocado[c] = o.guardado[c] = 1;
            ++o.qtdGuardados;
        }
    }
    bool forca = false;
    while (o.qtdOrdem + o.qtdGuardados < o.qtd) {
        int antes = o.qtdOrdem;
        for (int i = 0; i < o.qtd; ++i) {
            int c = o.lista[i];
            if (o.colocado[c] || !(forca || pronto(c))) continue;
            coloca(c);
            forca = false;
        }
        if (o.qtdOrdem == antes) {
            if (forca) break;  // nothing left to place (a repeated code in the list)
            forca = true;
        }
    }
    for (int i = 0; i < o.qtd; ++i)
        if (o.guardado[o.lista[i]]) o.Anexa(o.lista[i]);
}

}  // namespace

void ContaReferenciasBases(ContextoCalculo *ctx) {
    std::fill(std::begin(ctx->qtdEveCompoeBase), std::end(ctx->qtdEveCompoeBase), 0);
    std::fill(std::begin(ctx->baseOrdenada), std::end(ctx->baseOrdenada), 0);
    // The bases an event composes are the constants of the base positions of its MONTABASE
    // and MONTABASEPERFER calls, read from its token queue by the compiled form's own rule,
    // each base once per event.
    std::vector<int> bases;
    for (int i = 0; i < ctx->qtdEveFormula; ++i) {
        const DadosEvento *ev = ctx->stEve[ctx->eveFormula[i]].get();
        if (!ev || ev->filas.tokens.empty()) continue;
        std::string lista = ListaDependencias(ev->filas, LISTA_BASES_COMPOE);
        bases.assign(static_cast<size_t>(std::count(lista.begin(), lista.end(), ' ')) + 1, 0);
        if (lista.empty()) continue;
        ConverteListaInteiros(ctx, bases.data(), static_cast<int>(bases.size()), lista.c_str());
        for (int b : bases)
            if (ExisteBase(b)) ++ctx->qtdEveCompoeBase[b];
    }
}

void OrdenaEventos(ContextoCalculo *ctx) {
    Ordenacao o(ctx, ctx->eveFormula, ctx->qtdEveFormula, ctx->stEve);
    auto ev = [ctx](int c) -> const DadosEvento & { return *ctx->stEve[c]; };
    ContaReferenciasBases(ctx);
    std::vector<char> lido =
        LidosPorOutros(ctx, o, [&](int c) -> const std::vector<int> & { return ev(c).eveUsados; });
    auto coloca = [&](int c) {
        o.Anexa(c);
        o.colocado[c] = 1;
        for (int b : ev(c).basesCompoe)
            if (ExisteBase(b)) ++ctx->baseOrdenada[b];
    };
    auto pronto = [&](int c) {
        for (int b : ev(c).basesUsadas)
            if (ExisteBase(b) && ctx->baseOrdenada[b] < ctx->qtdEveCompoeBase[b]) return false;
        for (int e : ev(c).eveUsados)
            if (!o.Colocado(e)) return false;
        return true;
    };
    Ordena(
        o, [&](int c) { return ev(c).basesUsadas.empty() && ev(c).eveUsados.empty(); },
        [&](int c) { return ev(c).basesCompoe.empty() && !lido[c]; }, pronto, coloca);
}

void OrdenaOcorrencias(ContextoCalculo *ctx) {
    Ordenacao o(ctx, ctx->ocorFormula, ctx->qtdOcorFormula, ctx->stOcor);
    auto oc = [ctx](int c) -> const DadosOcorrencia & { return *ctx->stOcor[c]; };
    std::vector<char> lido =
        LidosPorOutros(ctx, o, [&](int c) -> const std::vector<int> & { return oc(c).ocorUsadas; });
    auto coloca = [&](int c) {
        o.Anexa(c);
        o.colocado[c] = 1;
    };
    auto pronto = [&](int c) {
        for (int e : oc(c).ocorUsadas)
            if (!o.Colocado(e)) return false;
        return true;
    };
    Ordena(
        o, [&](int c) { return oc(c).ocorUsadas.empty(); }, [&](int c) { return !lido[c]; }, pronto,
        coloca);
}

int OrdemCobreLista(const ContextoCalculo *ctx, const std::vector<int> &lista, int qtd,
                    int qtdOrdem) {
    std::vector<char> naOrdem(static_cast<size_t>(ctx->tamEve), 0);
    qtdOrdem = std::min(qtdOrdem, static_cast<int>(ctx->ordemCalc.size()));
    for (int i = 0; i < qtdOrdem; ++i)
        if (ExisteCodigo(ctx, ctx->ordemCalc[i])) naOrdem[ctx->ordemCalc[i]] = 1;
    qtd = std::min(qtd, static_cast<int>(lista.size()));
    for (int i = 0; i < qtd; ++i)
        if (ExisteCodigo(ctx, lista[i]) && !naOrdem[lista[i]]) return 0;
    return 1;
}
