// What compiles decodes: a corpus of formulas that compile, gathered from the demonstration
// payroll's events, from every string of the test sources that is a formula on its own, and
// from the fuzz seeds (read as the fuzz targets read them), is decoded without refusal.
#include "apoio_interpretador.h"

#include "eventos_demonstracao.h"
#include "formula/compilador.h"

#include "apoio_testes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string LeArquivo(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The character an escape sequence of a C++ string stands for; i at the backslash, left at
// the sequence's last character.
char Escape(const std::string &s, size_t *i) {
    char c = s[++*i];
    switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case '0': return '\0';
        case 'x': {
            int v = 0;
            while (*i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[*i + 1]))) {
                int h = std::tolower(static_cast<unsigned char>(s[++*i]));
                v = v * 16 + (std::isdigit(h) ? h - '0' : h - 'a' + 10);
            }
            return static_cast<char>(v);
        }
        default: return c;  // \" \\ \'
    }
}

// The string literals of a C++ source, adjacent ones joined as the compiler joins them.
std::vector<std::string> Literais(const std::string &s) {
    std::vector<std::string> r;
    bool junta = false;  // only blanks and comments since the last literal
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t f = s.find("*/", i + 2);
            i = f == std::string::npos ? s.size() : f + 1;
        } else if (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
            for (++i; i < s.size() && s[i] != '\''; ++i)
                if (s[i] == '\\') ++i;
            junta = false;
        } else if (c == '"') {
            std::string t;
            for (++i; i < s.size() && s[i] != '"'; ++i) t += s[i] == '\\' ? Escape(s, &i) : s[i];
            if (junta && !r.empty())
                r.back() += t;
            else
                r.push_back(t);
            junta = true;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            junta = false;
        }
    }
    return r;
}

struct Caso {
    std::string origem;
    std::string texto;
    int tipo;
};

// The fuzz targets read a seed's first byte as the kind of formula, the rest as its text.
Caso DaSemente(const fs::path &p) {
    static const int kTipos[4] = {1, 2, 4, 0};
    std::string b = LeArquivo(p);
    if (b.empty()) return {p.string(), "", 1};
    return {p.string(), b.substr(1).c_str(), kTipos[static_cast<unsigned char>(b[0]) & 3]};
}

// Compiles the text; when it compiles, it must decode. Returns 1 when it compiled.
int CompilaEDecodifica(const Caso &c) {
    EstadoFormula e;
    InicializaFormula(&e, c.texto.c_str(), c.tipo);
    if (std::string(CompilaFormula(&e)) != kFormulaOk) return 0;
    auto p = DecodificaFormula(e.filas);
    EXPECT_EQ("", p->erro) << c.origem << " (kind " << c.tipo << "): " << c.texto.substr(0, 300);
    return 1;
}

TEST(CorpusFormulas, TheDemonstrationPayrollsFormulasDecode) {
    for (const EventoDemo &ev : EventosDemonstracao()) {
        Caso c{"event " + std::to_string(ev.codigo), ev.formula, kTipoFormulaEvento};
        EXPECT_EQ(1, CompilaEDecodifica(c)) << c.origem;
    }
}

TEST(CorpusFormulas, EveryStringOfTheTestsThatCompilesDecodes) {
    ASSERT_FALSE(PastaFontes().empty());
    int compiladas = 0;
    for (const auto &arq : fs::recursive_directory_iterator(PastaFontes() + "/tests")) {
        if (arq.path().extension() != ".cpp") continue;
        for (const std::string &t : Literais(LeArquivo(arq.path())))
            for (int tipo : {kTipoFormulaEvento, kTipoFormulaAltSal, kTipoFormulaOcorr})
                compiladas += CompilaEDecodifica({arq.path().filename().string(), t, tipo});
    }
    EXPECT_GT(compiladas, 300);  // the scan found the tests' formulas
}

TEST(CorpusFormulas, TheFuzzSeedsThatCompileDecode) {
    ASSERT_FALSE(PastaFontes().empty());
    int compiladas = 0;
    for (const auto &arq : fs::directory_iterator(PastaFontes() + "/tests/fuzz/sementes"))
        compiladas += CompilaEDecodifica(DaSemente(arq.path()));
    EXPECT_GT(compiladas, 0);
}

}  // namespace
