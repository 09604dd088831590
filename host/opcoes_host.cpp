// The command line of the host with CLI11: typed options, Portuguese help and usage errors.
#include "opcoes_host.h"

#include "argumentos_host.h"
#include "textos_host.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <vector>

#ifndef TRIVENA_VERSAO
#define TRIVENA_VERSAO "?"
#endif

const char kVersaoHost[] = "trivena " TRIVENA_VERSAO " (biblioteca Trivena9 " TRIVENA_VERSAO ")";

namespace {

constexpr size_t kLarguraUso = 78;       // the width of the usage and of the help
constexpr size_t kColunaDescricao = 26;  // where the help's descriptions start

bool EhAjuda(const CLI::App *app, const CLI::Option *o) {
    return o == app->get_help_ptr() || o == app->get_help_all_ptr() || o == app->get_version_ptr();
}

// "--entidade E" or "--simulado", as the usage and the help show an option.
std::string FormaDaOpcao(const CLI::Option *o) {
    std::string nome = o->get_name(false, false);
    if (o->get_positional() || o->get_option_text().empty()) return nome;
    return nome + " " + o->get_option_text();
}

// The usage line: the plain arguments, then the options, those not required between brackets,
// wrapped under the command's name.
std::string LinhaDeUso(const CLI::App *app, const std::string &nome) {
    std::vector<std::string> partes;
    for (const CLI::Option *o : app->get_options()) {
        if (EhAjuda(app, o) || !o->get_positional()) continue;
        partes.push_back(o->get_required() ? FormaDaOpcao(o) : "[" + FormaDaOpcao(o) + "]");
    }
    for (const CLI::Option *o : app->get_options()) {
        if (EhAjuda(app, o) || o->get_positional()) continue;
        partes.push_back(o->get_required() ? FormaDaOpcao(o) : "[" + FormaDaOpcao(o) + "]");
    }
    if (!app->get_subcommands({}).empty()) partes.push_back("COMANDO [OPÇÕES]");
    std::string inicio = "uso: " + nome, s = inicio, linha = inicio;
    for (const std::string &p : partes) {
        if (ContaCaracteres(linha) + 1 + ContaCaracteres(p) > kLarguraUso &&
            linha.size() > inicio.size()) {
            linha = std::string(inicio.size(), ' ');
            s += "\n" + linha;
        }
        linha += " " + p;
        s += " " + p;
    }
    return s + "\n";
}

// One entry of the help: its name on the left, its description beside it from a fixed column
// (below it when the name is longer), wrapped; aligned by characters.
std::string EntradaDeAjuda(const std::string &nome, const std::string &descricao) {
    std::string esquerda = "  " + nome, s;
    std::vector<std::string> linhas = QuebraLinhas(descricao, kLarguraUso - kColunaDescricao);
    if (ContaCaracteres(esquerda) + 1 > kColunaDescricao) {
        s = esquerda + "\n";
        esquerda.clear();
    }
    for (const std::string &l : linhas) {
        s += Coluna(esquerda, kColunaDescricao) + l + "\n";
        esquerda.clear();
    }
    if (linhas.empty()) s += esquerda + "\n";
    return s;
}

// The help of the host's commands, in Portuguese, with the usage line above.
class FormatoAjuda : public CLI::Formatter {
public:
    FormatoAjuda() { label("Positionals", "Argumentos"); }
    std::string make_usage(const CLI::App *app, std::string nome) const override {
        return LinhaDeUso(app, nome);
    }
    std::string make_description(const CLI::App *app) const override {
        std::string s;
        for (const std::string &l : QuebraLinhas(app->get_description(), kLarguraUso))
            s += l + "\n";
        return s;
    }
    std::string make_option(const CLI::Option *o, bool posicional) const override {
        std::string nome = posicional ? o->get_name(true, false) : o->get_name(false, true);
        if (!posicional && !o->get_option_text().empty()) nome += " " + o->get_option_text();
        if (!posicional && o->get_required()) nome += " (obrigatória)";
        return EntradaDeAjuda(nome, o->get_description());
    }
    std::string make_subcommand(const CLI::App *sub) const override {
        return EntradaDeAjuda(sub->get_name(), sub->get_description());
    }
};

// The command the error is about: the last one selected on the line.
const CLI::App *ComandoSelecionado(const CLI::App *app) {
    for (;;) {
        std::vector<CLI::App *> subs = app->get_subcommands();
        if (subs.empty()) return app;
        app = subs.back();
    }
}

std::string NomeCompleto(const CLI::App *app) {
    std::string nome = app->get_name();
    for (const CLI::App *p = app->get_parent(); p; p = p->get_parent())
        nome = p->get_name() + " " + nome;
    return nome;
}

// The option (or argument) whose name starts the text of CLI11's error, nullptr for none.
const CLI::Option *OpcaoDoErro(const CLI::App *app, const std::string &texto) {
    const CLI::Option *achada = nullptr;
    for (const CLI::Option *o : app->get_options()) {
        std::string nome = o->get_name(o->get_positional(), false);
        if (texto.compare(0, nome.size(), nome) == 0 &&
            (!achada || nome.size() > achada->get_name(achada->get_positional(), false).size()))
            achada = o;
    }
    return achada;
}

std::string DescreveOpcao(const CLI::Option *o) {
    return o->get_positional() ? "o argumento " + o->get_name(true, false)
                               : "a opção " + o->get_name(false, false);
}

// What was wrong, in the host's words. The values the options check say it themselves; the
// rest are CLI11's own errors, recognised by kind.
std::string TextoDoErro(const CLI::App *app, const CLI::ParseError &e) {
    std::string texto = e.what();
    if (dynamic_cast<const CLI::ValidationError *>(&e)) return texto;
    if (dynamic_cast<const CLI::RequiredError *>(&e)) {
        for (const CLI::Option *o : app->get_options())
            if (o->get_required() && o->count() == 0) return "falta " + DescreveOpcao(o);
        return "falta um argumento ou uma opção";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch *>(&e)) {
        const CLI::Option *o = OpcaoDoErro(app, texto);
        if (o) return DescreveOpcao(o) + " precisa de um valor";
    }
    return "uso incorreto (" + texto + ")";
}

// Arguments left over on the line: an unknown option, a command or an argument too many.
std::string TextoDasSobras(const CLI::App *comando, const std::string &sobra) {
    if (!sobra.empty() && sobra[0] == '-') return "opção desconhecida: " + sobra;
    if (comando->get_parent() == nullptr && !comando->get_subcommands({}).empty())
        return "comando desconhecido: " + sobra;
    return "argumento a mais: " + sobra;
}

// A value read by le, refused with the text of what is expected.
CLI::Option *OpcaoLida(CLI::App *app, const std::string &nome, const char *valor,
                       const char *descricao, std::function<bool(const std::string &)> le,
                       const std::string &esperado) {
    std::string rotulo = nome;
    CLI::Option *o = app->add_option(
        nome,
        [rotulo, le, esperado](const CLI::results_t &r) {
            if (r.size() > 1) throw CLI::ValidationError(rotulo + ": dada mais de uma vez");
            if (!le(r.back()))
                throw CLI::ValidationError(rotulo + ": valor inválido '" + r.back() + "' (" +
                                           esperado + ")");
            return true;
        },
        descricao);
    o->type_size(1);
    o->expected(1);
    o->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    o->option_text(valor);
    return o;
}

}  // namespace

void PreparaAplicacao(CLI::App *app) {
    app->formatter(std::make_shared<FormatoAjuda>());
    app->option_defaults()->group("Opções");
    app->set_help_flag("-h,--help", "mostra esta ajuda e sai");
    app->allow_extras();
}

CLI::App *AdicionaComando(CLI::App *raiz, const char *nome, const char *descricao) {
    CLI::App *sub = raiz->add_subcommand(nome, descricao);
    sub->group("Comandos");
    PreparaAplicacao(sub);
    return sub;
}

CLI::Option *OpcaoTexto(CLI::App *app, const std::string &nome, const char *valor,
                        std::string *destino, const char *descricao) {
    return OpcaoLida(
        app, nome, valor, descricao,
        [destino](const std::string &v) {
            *destino = v;
            return true;
        },
        "");
}

CLI::Option *OpcaoInteiro(CLI::App *app, const std::string &nome, const char *valor, int *destino,
                          int minimo, const char *descricao) {
    std::string esperado = "um número inteiro";
    if (minimo == 0) esperado = "um número inteiro, 0 ou mais";
    if (minimo == 1) esperado = "um número inteiro, 1 ou mais";
    return OpcaoLida(
        app, nome, valor, descricao,
        [destino, minimo](const std::string &v) {
            int n = 0;
            if (!LeInteiro(v.c_str(), &n) || n < minimo) return false;
            *destino = n;
            return true;
        },
        esperado);
}

CLI::Option *OpcaoEscolha(CLI::App *app, const std::string &nome, const char *valor, int *destino,
                          const int *validos, const char *descricao) {
    std::string esperado;
    for (const int *v = validos; *v; ++v)
        esperado += (esperado.empty() ? "" : v[1] ? ", " : " ou ") + std::to_string(*v);
    return OpcaoLida(
        app, nome, valor, descricao,
        [destino, validos](const std::string &v) {
            int n = 0;
            if (!LeInteiro(v.c_str(), &n)) return false;
            for (const int *p = validos; *p; ++p)
                if (*p == n) return *destino = n, true;
            return false;
        },
        esperado);
}

CLI::Option *OpcaoDecimal(CLI::App *app, const std::string &nome, const char *valor,
                          double *destino, const char *descricao) {
    return OpcaoLida(
        app, nome, valor, descricao,
        [destino](const std::string &v) { return LeNumeroDecimal(v.c_str(), destino); },
        "um número com ponto decimal, como 1234.56");
}

CLI::Option *OpcaoData(CLI::App *app, const std::string &nome, int *destino,
                       const char *descricao) {
    return OpcaoLida(
        app, nome, "AAAA-MM-DD", descricao,
        [destino](const std::string &v) { return LeData(v.c_str(), destino); },
        "uma data AAAA-MM-DD");
}

CLI::Option *OpcaoCompetencia(CLI::App *app, const std::string &nome, int *destino,
                              const char *descricao) {
    return OpcaoLida(
        app, nome, "AAAA-MM", descricao,
        [destino](const std::string &v) { return LeCompetencia(v.c_str(), destino); },
        "um mês AAAA-MM, de 01 a 12");
}

CLI::Option *OpcaoSinalizador(CLI::App *app, const std::string &nome, bool *destino,
                              const char *descricao) {
    return app->add_flag(nome, *destino, descricao);
}

int ErroDeUso(const CLI::App *app, const std::string &texto) {
    std::string nome = NomeCompleto(app);
    std::fprintf(stderr, "%s: %s\n%sajuda: %s --help\n", nome.c_str(), texto.c_str(),
                 LinhaDeUso(app, nome).c_str(), nome.c_str());
    return kSaidaUso;
}

int InterpretaLinha(CLI::App *app, int argc, char **argv) {
    try {
        app->parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        std::cout << app->help();
        return 0;
    } catch (const CLI::CallForAllHelp &) {
        std::cout << app->help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion &e) {
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError &e) {
        // Left-over arguments explain a missing one better than its absence does.
        const CLI::App *comando = ComandoSelecionado(app);
        std::vector<std::string> sobras = comando->remaining();
        if (dynamic_cast<const CLI::RequiredError *>(&e) && !sobras.empty())
            return ErroDeUso(comando, TextoDasSobras(comando, sobras.front()));
        return ErroDeUso(comando, TextoDoErro(comando, e));
    }
    const CLI::App *comando = ComandoSelecionado(app);
    std::vector<std::string> sobras = comando->remaining();
    if (!sobras.empty() && !comando->get_prefix_command())
        return ErroDeUso(comando, TextoDasSobras(comando, sobras.front()));
    if (comando == app && !app->get_subcommands({}).empty())
        return ErroDeUso(app, "falta o comando");
    return -1;
}
