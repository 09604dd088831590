// The formula state's compile layer: start and release, declared rows of the symbol table
// and the lookups that see the catalogue and the declared rows as one table.
#include "formula/estado_formula.h"

#include "formula/simbolos.h"

namespace {

const SimboloDeclarado *Declarado(const EstadoFormula *estado, int codigo) {
    if (codigo < kPrimeiroDeclarado) return nullptr;
    size_t i = static_cast<size_t>(codigo - kPrimeiroDeclarado);
    if (i >= estado->declarados.size()) return nullptr;
    const SimboloDeclarado *s = &estado->declarados[i];
    return s->tipo == SIMB_LIVRE ? nullptr : s;
}

}  // namespace

EstadoFormula::EstadoFormula() = default;
EstadoFormula::~EstadoFormula() {
    FinalizaFormula(this);
}

EstadoFormula *InicializaFormula(EstadoFormula *estado, const char *texto, int tipo_formula) {
    EstadoFormula &e = *estado;
    e.declarando = 0;
    e.tem_erro = 0;
    e.msg_erros.clear();
    e.texto_fonte = texto ? texto : "";
    e.pos_fonte = 0;
    e.car_atual = ' ';
    e.linha_fonte = 1;
    e.linha_ult_erro = 0;
    e.ult_erro = -1;
    e.texto_ult_erro = "...";
    e.texto_token.clear();
    e.num_ponto = 0;
    e.em_alfa = 0;
    e.tipo_formula = tipo_formula;
    e.token = TK_FIM;
    LimpaFilas(&e.filas);
    e.cursor = CursorFilas();
    e.declarados.clear();
    e.indice_declarados.clear();
    e.qtd_simbolos = kQtdSimbolosSistema;
    e.maior_lista_args = MaiorListaArgs();
    e.chamou_geradora = e.chamou_porultimo = e.fim_subexpr = 0;
    e.ult_ident = -1;
    e.esperados.reset();
    e.saldo_par = e.saldo_col = e.nivel_chamada = e.qtd_para = e.qtd_de = e.qtd_ate = 0;
    e.nivel_verificacao = 0;
    e.aninhamento = AninhamentoExpressao();
    e.resultado.clear();
    // The first character becomes the look-ahead (a line feed counts its line).
    if (!e.texto_fonte.empty()) {
        e.car_atual = static_cast<unsigned char>(e.texto_fonte[0]);
        e.pos_fonte = 1;
        if (e.car_atual == '\n') ++e.linha_fonte;
        if (e.car_atual >= 'a' && e.car_atual <= 'z') e.car_atual -= 'a' - 'A';
    }
    return estado;
}

void FinalizaFormula(EstadoFormula *estado) {
    EstadoFormula &e = *estado;
    std::string().swap(e.texto_fonte);
    std::string().swap(e.msg_erros);
    std::string().swap(e.texto_token);
    LimpaFilas(&e.filas);
    e.cursor = CursorFilas();
    std::vector<SimboloDeclarado>().swap(e.declarados);
    e.indice_declarados.clear();
    e.qtd_simbolos = kQtdSimbolosSistema;
    std::string().swap(e.resultado);
}

int RegistraVariavel(EstadoFormula *estado, int uso, std::string_view nome, int codigo, int tipo) {
    if (codigo == -1) codigo = estado->qtd_simbolos;
    if (codigo < kPrimeiroDeclarado || codigo >= kTamTabelaSimbolos) return -1;
    size_t i = static_cast<size_t>(codigo - kPrimeiroDeclarado);
    if (i >= estado->declarados.size()) estado->declarados.resize(i + 1);
    SimboloDeclarado &s = estado->declarados[i];
    s.nome.assign(nome.data(), nome.size());
    s.tipo = tipo;
    s.uso = uso;
    estado->indice_declarados.emplace(s.nome, codigo);
    if (codigo >= estado->qtd_simbolos) estado->qtd_simbolos = codigo + 1;
    return codigo;
}

int TipoSimb(const EstadoFormula *estado, int codigo) {
    if (codigo >= 0 && codigo < kQtdSimbolosSistema) return SimboloSistema(codigo).tipo;
    const SimboloDeclarado *s = Declarado(estado, codigo);
    return s ? s->tipo : SIMB_LIVRE;
}

int UsoSimb(const EstadoFormula *estado, int codigo) {
    if (codigo >= 0 && codigo < kQtdSimbolosSistema) return SimboloSistema(codigo).uso;
    const SimboloDeclarado *s = Declarado(estado, codigo);
    return s ? s->uso : 0;
}

const char *NomeSimb(const EstadoFormula *estado, int codigo) {
    if (codigo >= 0 && codigo < kQtdSimbolosSistema) return SimboloSistema(codigo).nome;
    const SimboloDeclarado *s = Declarado(estado, codigo);
    return s ? s->nome.c_str() : "";
}

const int *ArgsSimb(const EstadoFormula *estado, int codigo) {
    if (codigo < 0 || codigo >= kQtdSimbolosSistema) return nullptr;
    const Simbolo &s = SimboloSistema(codigo);
    if (EhFuncao(s.tipo) || EhVetor(s.tipo)) return s.args;
    return nullptr;
}

int BuscaSimbolo(const EstadoFormula *estado, std::string_view nome) {
    int c = BuscaSimboloSistema(nome);
    if (c >= 0) return c;
    if (estado->indice_declarados.empty()) return -1;
    auto it = estado->indice_declarados.find(std::string(nome));
    return it == estado->indice_declarados.end() ? -1 : it->second;
}
