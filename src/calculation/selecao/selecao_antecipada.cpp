// The selection read ahead, each row kept as the packed bytes of what its fetch filled.
#include "calculation/selecao/selecao_antecipada.h"

#include "calculation/contexto.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "db/comandos.h"

#include <type_traits>
#include <unordered_map>

namespace {

// What the fetch of one row fills: the employee record and one field of the month data.
struct LinhaSelecao {
    DadosFuncionario funcionario;
    int afasauxdoencaisentoinss = 0;
};
static_assert(std::is_trivially_copyable<LinhaSelecao>::value,
              "a selection row is kept as its bytes");

constexpr size_t kBitsDeslocamento = 16;
constexpr size_t kTamanhoBloco = size_t{1} << kBitsDeslocamento;  // 64 KiB
// The most a packed row can take: one mark per eight bytes, and every byte.
constexpr size_t kMaximoEmpacotado = sizeof(LinhaSelecao) + (sizeof(LinhaSelecao) + 7) / 8;
static_assert(kMaximoEmpacotado <= kTamanhoBloco, "a packed row fits in a block");

LinhaSelecao LinhaAtual(const ContextoCalculo *ctx) {
    LinhaSelecao l;
    l.funcionario = *ctx->stFun;
    l.afasauxdoencaisentoinss = ctx->stDadosMes->afasauxdoencaisentoinss;
    return l;
}

void DefineLinhaAtual(ContextoCalculo *ctx, const LinhaSelecao &l) {
    *ctx->stFun = l.funcionario;
    ctx->stDadosMes->afasauxdoencaisentoinss = l.afasauxdoencaisentoinss;
}

// Appends the n bytes at p with their zero bytes left out: for every group of eight, a byte
// whose bits mark the nonzero ones, then those bytes in order. A fetched record is mostly
// zeros (the free ends of its texts, the high bytes of small codes and of round values).
void Empacota(const unsigned char *p, size_t n, std::vector<unsigned char> *saida) {
    for (size_t i = 0; i < n; i += 8) {
        size_t marca = saida->size();
        saida->push_back(0);
        for (size_t j = i; j < i + 8 && j < n; ++j)
            if (p[j]) {
                (*saida)[marca] |= static_cast<unsigned char>(1u << (j - i));
                saida->push_back(p[j]);
            }
    }
}

// The n bytes Empacota packed from q, into p.
void Desempacota(const unsigned char *q, unsigned char *p, size_t n) {
    for (size_t i = 0; i < n; i += 8) {
        unsigned marca = *q++;
        for (size_t j = i; j < i + 8 && j < n; ++j) p[j] = (marca >> (j - i)) & 1u ? *q++ : 0;
    }
}

}  // namespace

SelecaoAntecipada::SelecaoAntecipada(ContextoCalculo *ctx, const std::string &sql) {
    // What the run keeps of its selection: per employee of the pass, the packed row (at most
    // the record, 448 bytes today, and a mark per 8 of them; 175 on average for the demo's
    // employees) and 4 bytes of its start, in 64 KiB blocks: some 9 MB for 50,000 employees
    // of the demo.
    LinhaSelecao antes = LinhaAtual(ctx);
    {
        CursorSql cursor(ctx->modoExec, &ctx->qtdCursores, sql);
        for (;;) {
            DefineLinhaAtual(ctx, LinhaSelecao());  // nothing of one row is kept with the next
            int lido = LeProximoFuncionario(ctx, &cursor);
            if (lido != LEITURA_LIDO) {
                completa_ = lido == LEITURA_FIM;
                break;
            }
            LinhaSelecao linha = LinhaAtual(ctx);
            Guarda(&linha, sizeof linha);
        }
    }  // the cursor is closed, uncounted and dropped here
    DefineLinhaAtual(ctx, antes);
}

void SelecaoAntecipada::Guarda(const void *linha, size_t tam) {
    if (blocos_.empty() || blocos_.back().size() + kMaximoEmpacotado > kTamanhoBloco) {
        blocos_.emplace_back();
        blocos_.back().reserve(kTamanhoBloco);
    }
    std::vector<unsigned char> &bloco = blocos_.back();
    inicios_.push_back(
        static_cast<std::uint32_t>((blocos_.size() - 1) << kBitsDeslocamento | bloco.size()));
    Empacota(static_cast<const unsigned char *>(linha), tam, &bloco);
    codigos_.push_back(static_cast<const LinhaSelecao *>(linha)->funcionario.i_funcionarios);
}

void SelecaoAntecipada::Carrega(ContextoCalculo *ctx, size_t i) const {
    std::uint32_t inicio = inicios_[i];
    const std::vector<unsigned char> &bloco = blocos_[inicio >> kBitsDeslocamento];
    LinhaSelecao linha;
    Desempacota(bloco.data() + (inicio & (kTamanhoBloco - 1)),
                reinterpret_cast<unsigned char *>(&linha), sizeof linha);
    DefineLinhaAtual(ctx, linha);
}

SelecaoFiltrada::SelecaoFiltrada(ContextoCalculo *ctx, const char *extra) {
    const SelecaoFolha *folha = ctx->stSelecaoFolha.get();
    if (folha && folha->valida && folha->colunas == ColunasSqlFuncionarios(ctx) &&
        EscolheDaFolha(ctx, *folha, extra)) {
        completa_ = true;
        return;
    }
    escolhidas_.clear();
    propria_ = std::make_unique<SelecaoAntecipada>(ctx, MontaSqlFuncionarios(ctx, extra));
    completa_ = propria_->completa();
    for (size_t i = 0; i < propria_->linhas(); ++i) escolhidas_.emplace_back(propria_.get(), i);
}

// The kept rows of the codes the statement selects, in its order: false (nothing chosen) when
// it fails (silently: the full selection then runs and reports) or selects an employee the
// passes did not read.
bool SelecaoFiltrada::EscolheDaFolha(ContextoCalculo *ctx, const SelecaoFolha &folha,
                                     const char *extra) {
    std::unordered_map<int, std::pair<const SelecaoAntecipada *, size_t>> porCodigo;
    for (const SelecaoAntecipada &passe : folha.passes)
        for (size_t i = 0; i < passe.linhas(); ++i)
            porCodigo.emplace(passe.codigo(i), std::make_pair(&passe, i));
    CursorSql cursor(ctx->modoExec, &ctx->qtdCursores, MontaSqlCodigosFuncionarios(ctx, extra), {},
                     kSilencioso);
    if (!cursor.aberto()) return false;
    int codigo = 0, pagaPensao = 0;
    while (cursor.Proxima({&codigo, &pagaPensao})) {
        auto achado = porCodigo.find(codigo);
        if (achado == porCodigo.end()) return false;
        escolhidas_.push_back(achado->second);
    }
    return sqlca.sqlcode == SQLE_NOTFOUND;
}
