// Texts as the terminal shows them: UTF-8 counted in characters, so that columns with accented
// names line up.
#ifndef TRIVENA_HOST_TEXTOS_HOST_H
#define TRIVENA_HOST_TEXTOS_HOST_H

#include <string>
#include <vector>

// The characters of a UTF-8 text (its bytes that start a character).
size_t ContaCaracteres(const std::string &texto);
// The text cut to at most largura characters, never inside a character.
std::string CortaCaracteres(const std::string &texto, size_t largura);
// The text cut or padded with blanks to largura characters: a column of a table.
std::string Coluna(const std::string &texto, size_t largura);
// The same padded on the left, for numbers and codes.
std::string ColunaDireita(const std::string &texto, size_t largura);
// The text broken into lines of at most largura characters, at blanks (a longer word stands
// alone on its line).
std::vector<std::string> QuebraLinhas(const std::string &texto, size_t largura);

#endif
