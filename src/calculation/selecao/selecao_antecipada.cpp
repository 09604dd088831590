// The selection read ahead, each row kept as the packed bytes of what its fetch filled.
#include "calculation/selecao/selecao_antecipada.h"

#include "calculation/contexto.h"
#include "calculation/selecao/selecao_funcionarios.h"
#include "db/comandos.h"

#include <cstring>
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

// The bits of the nonzero bytes among the m (at most eight) at p: bit k for byte k. Eight are
// told at once in the word of their values (byte k in its bits 8k to 8k+7): each byte's high
// bit is set when it is nonzero (adding 0x7F to its low seven bits sets it when any of them
// is set, without a carry out of the byte; or it was set), and the multiplication gathers those
// eight bits into the top byte.
unsigned BytesNaoNulos(const unsigned char *p, size_t m) {
    constexpr std::uint64_t kBaixos = 0x7F7F7F7F7F7F7F7FULL, kAltos = 0x8080808080808080ULL;
    constexpr std::uint64_t kJunta = 0x0002040810204081ULL;
    constexpr int kTopo = 56;
    if (m < 8) {
        unsigned bits = 0;
        for (size_t k = 0; k < m; ++k) bits |= static_cast<unsigned>(p[k] != 0) << k;
        return bits;
    }
    std::uint64_t w = 0;
    for (int k = 0; k < 8; ++k) w |= std::uint64_t{p[k]} << (8 * k);
    std::uint64_t altos = (((w & kBaixos) + kBaixos) | w) & kAltos;
    return static_cast<unsigned>((altos * kJunta) >> kTopo);
}

// Appends the n bytes at p with their zero bytes left out: for every group of eight, a byte
// whose bits mark the nonzero ones, then those bytes in order. A fetched record is mostly
// zeros (the free ends of its texts, the high bytes of small codes and of round values). The
// room for the most it can take is made first and its unused end cut afterwards.
void Empacota(const unsigned char *p, size_t n, std::vector<unsigned char> *saida) {
    const size_t inicio = saida->size();
    saida->resize(inicio + n + (n + 7) / 8);
    unsigned char *q = saida->data() + inicio;
    for (size_t i = 0; i < n; i += 8) {
        unsigned marca = BytesNaoNulos(p + i, n - i < 8 ? n - i : 8);
        *q++ = static_cast<unsigned char>(marca);
        for (; marca; marca &= marca - 1) *q++ = p[i + static_cast<size_t>(__builtin_ctz(marca))];
    }
    saida->resize(static_cast<size_t>(q - saida->data()));
}

// The n bytes Empacota packed from q, into p: all zero, then each marked byte in its place.
void Desempacota(const unsigned char *q, unsigned char *p, size_t n) {
    std::memset(p, 0, n);
    for (size_t i = 0; i < n; i += 8)
        for (unsigned marca = *q++; marca; marca &= marca - 1)
            p[i + static_cast<size_t>(__builtin_ctz(marca))] = *q++;
}

// The positions of rows read by the employee code in the selection's order (pagapensao DESC,
// code): those that pay a pension first, each group in the order read.
std::vector<size_t> OrdemDaSelecao(const std::vector<char> &pagaPensao) {
    std::vector<size_t> ordem;
    ordem.reserve(pagaPensao.size());
    for (int grupo : {1, 0})
        for (size_t i = 0; i < pagaPensao.size(); ++i)
            if (pagaPensao[i] == grupo) ordem.push_back(i);
    return ordem;
}

}  // namespace

SelecaoAntecipada::SelecaoAntecipada(ContextoCalculo *ctx, const std::string &sql) {
    // What the run keeps of its selection: per employee of the pass, the packed row (at most
    // the record, 448 bytes today, and a mark per 8 of them; 175 on average for the demo's
    // employees) and 4 bytes of its start, in 64 KiB blocks: some 9 MB for 50,000 employees
    // of the demo.
    LinhaSelecao antes = LinhaAtual(ctx);
    // The selection's order sorts every row with all its columns: read by the employee code
    // (its second key, which the scan of FUNCIONARIOS' key gives) and put in that order here.
    // Silently: after any failure the rows read are dropped and the text is read as given,
    // which reports it and keeps the rows before it in the selection's order, as before.
    std::string porCodigo = SqlFuncionariosPorCodigo(sql);
    if (!porCodigo.empty() && Le(ctx, porCodigo, true)) {
        PoeNaOrdem();
    } else {
        *this = SelecaoAntecipada();
        completa_ = Le(ctx, sql, false);
    }
    DefineLinhaAtual(ctx, antes);
}

bool SelecaoAntecipada::Le(ContextoCalculo *ctx, const std::string &sql, bool silencioso) {
    CursorSql cursor(ctx->modoExec, &ctx->qtdCursores, sql, {},
                     silencioso ? kSilencioso : kRelataErro);
    for (;;) {
        DefineLinhaAtual(ctx, LinhaSelecao());  // nothing of one row is kept with the next
        int paga = 0;
        int lido = LeProximoFuncionario(ctx, &cursor, &paga);
        if (lido != LEITURA_LIDO) return lido == LEITURA_FIM;
        LinhaSelecao linha = LinhaAtual(ctx);
        Guarda(&linha, sizeof linha);
        pagaPensao_.push_back(paga == 1);
    }  // the cursor is closed, uncounted and dropped on return
}

void SelecaoAntecipada::PoeNaOrdem() {
    std::vector<size_t> ordem = OrdemDaSelecao(pagaPensao_);
    std::vector<std::uint32_t> inicios(ordem.size());
    std::vector<int> codigos(ordem.size());
    std::vector<char> pagaPensao(ordem.size());
    for (size_t i = 0; i < ordem.size(); ++i) {
        inicios[i] = inicios_[ordem[i]];
        codigos[i] = codigos_[ordem[i]];
        pagaPensao[i] = pagaPensao_[ordem[i]];
    }
    inicios_.swap(inicios);
    codigos_.swap(codigos);
    pagaPensao_.swap(pagaPensao);
    completa_ = true;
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
    // the statement reads by the employee code: its rows put in the selection's order by the
    // kept rows' pagapensao (a column of the kept rows like any other)
    std::vector<std::pair<const SelecaoAntecipada *, size_t>> lidas;
    std::vector<char> pagaPensao;
    int codigo = 0;
    while (cursor.Proxima({&codigo})) {
        auto achado = porCodigo.find(codigo);
        if (achado == porCodigo.end()) return false;
        lidas.push_back(achado->second);
        pagaPensao.push_back(achado->second.first->pagaPensao(achado->second.second));
    }
    if (sqlca.sqlcode != SQLE_NOTFOUND) return false;
    for (size_t i : OrdemDaSelecao(pagaPensao)) escolhidas_.push_back(lidas[i]);
    return true;
}
