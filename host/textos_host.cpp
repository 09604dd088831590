// Texts counted in characters.
#include "textos_host.h"

namespace {

bool IniciaCaractere(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

}  // namespace

size_t ContaCaracteres(const std::string &texto) {
    size_t n = 0;
    for (char c : texto) n += IniciaCaractere(c);
    return n;
}

std::string CortaCaracteres(const std::string &texto, size_t largura) {
    size_t chars = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (!IniciaCaractere(texto[i])) continue;
        if (chars == largura) return texto.substr(0, i);
        ++chars;
    }
    return texto;
}

std::string Coluna(const std::string &texto, size_t largura) {
    std::string s = CortaCaracteres(texto, largura);
    return s + std::string(largura - ContaCaracteres(s), ' ');
}

std::string ColunaDireita(const std::string &texto, size_t largura) {
    std::string s = CortaCaracteres(texto, largura);
    return std::string(largura - ContaCaracteres(s), ' ') + s;
}

std::vector<std::string> QuebraLinhas(const std::string &texto, size_t largura) {
    std::vector<std::string> linhas;
    std::string linha, palavra;
    auto junta = [&]() {
        if (palavra.empty()) return;
        if (!linha.empty() && ContaCaracteres(linha) + 1 + ContaCaracteres(palavra) > largura) {
            linhas.push_back(linha);
            linha.clear();
        }
        linha += (linha.empty() ? "" : " ") + palavra;
        palavra.clear();
    };
    for (char c : texto) {
        if (c == ' ' || c == '\n') {
            junta();
            if (c == '\n') linhas.push_back(linha), linha.clear();
        } else {
            palavra += c;
        }
    }
    junta();
    if (!linha.empty()) linhas.push_back(linha);
    return linhas;
}
