// Reading the stored compiled forms and lists of the formula tables into a run: the cut rules
// applied to the stored texts, the parser of blank-separated integer lists, the queue loader
// that refuses an inconsistent compiled form, and the checked dependency-list loader.
#ifndef TRIVENA_CALCULATION_FORMAS_ARMAZENADAS_H
#define TRIVENA_CALCULATION_FORMAS_ARMAZENADAS_H

#include "formula/forma_compilada.h"

#include <string>
#include <vector>

struct ContextoCalculo;

// The text up to its first double blank (all of it when it has none).
std::string CortaDuploBranco(const std::string &texto);
// The text before its last TAB (the stored text queue's closing "#" removed); empty when it
// has no TAB.
std::string CortaUltimaTab(const std::string &texto);

// What ConverteListaInteiros read: items of the text (also those past the capacity) and
// items that were not a plain number.
struct LeituraLista {
    int pedacos = 0;
    int invalidos = 0;
};

// Writes the integer of each blank-separated item of texto, in order, into destino: its
// leading digits, 0 when none (a blank at either end or two in a row give an entry 0; a
// value beyond the int range gives 0). An empty text writes nothing. At most capacidade
// entries are written; the items beyond are counted and dropped.
LeituraLista ConverteListaInteiros(ContextoCalculo *ctx, int *destino, int capacidade,
                                   const char *texto);

// Sets to 0 every entry of lista outside 1..limite-1 (0 entries stay); returns how many.
int ZeraCodigosInvalidos(std::vector<int> *lista, int limite);

// Cuts the five stored queue texts (tokens, integers, decimals and symbols at their first
// double blank, the text constants at their last TAB) and parses them into filas. 0 and empty
// queues when the token text is empty (no compiled formula), or, with a message naming
// origem ("do evento 12"), when the form is inconsistent: an operand queue whose item count
// differs from its tokens', or a text constant longer than 100 characters.
int CarregaFilasArmazenadas(FilasFormula *filas, const std::string (&textos)[5],
                            const char *origem);

// A stored dependency list cut at its first double blank and read into lista (blanks + 1
// entries when not empty); entries outside 1..limite-1 or not numbers become 0, with a
// message naming the list and origem.
void CarregaListaArmazenada(ContextoCalculo *ctx, const std::string &texto, int limite,
                            const char *nomeLista, const char *origem, std::vector<int> *lista);

// A stored calculation order (the one text the statement sql selects) into ordemCalc:
// ordemAuto 1 when the statement fails or the text is blank; otherwise ordemAuto 0 and the
// codes in text order. Codes outside 1..tamEve-1 or not numbers become 0 and items beyond
// tamEve are dropped, with a message naming coluna.
void CarregaOrdemArmazenada(ContextoCalculo *ctx, const char *sql, const char *coluna);

#endif
