// The 423 built-in symbols of the formula language at their fixed codes (the row index is
// the code). Codes, kinds, uses and argument lists are stored in compiled formulas: a row
// must never move or change.
#include "formula/simbolos.h"

namespace {

const Simbolo kCatalogo[kQtdSimbolosSistema] = {
    {"EXIBE", 7, 6, {6, 18}},                                  // 0
    {"CANCELA", 7, 6, {}},                                     // 1
    {"DATA", 7, 6, {2, 2, 2}},                                 // 2
    {"TRAZDIA", 7, 6, {2}},                                    // 3
    {"TRAZMES", 7, 6, {2}},                                    // 4
    {"TRAZANO", 7, 6, {2}},                                    // 5
    {"DIFDIA", 7, 6, {2, 2}},                                  // 6
    {"DIFMES", 7, 6, {2, 2}},                                  // 7
    {"DIFANO", 7, 6, {2, 2}},                                  // 8
    {"ADDMES", 7, 6, {2, 8}},                                  // 9
    {"SUBMES", 7, 3, {2, 8}},                                  // 10
    {"ARREDONDA", 8, 6, {4, 7}},                               // 11
    {"TRUNCA", 8, 6, {4, 7}},                                  // 12
    {"DIASMES", 4, 6, {2}},                                    // 13
    {"ABSOLUTO", 8, 6, {4}},                                   // 14
    {"SEZERO", 8, 3, {4, 16}},                                 // 15
    {"RESTO", 8, 6, {4, 4}},                                   // 16
    {"DIFHORA", 8, 6, {4, 4}},                                 // 17
    {"VLRREF", 2, 1, {}},                                      // 18
    {"VLRCALC", 2, 1, {}},                                     // 19
    {"VLROCOR", 2, 4, {}},                                     // 20
    {"ENTIDADE", 1, 6, {}},                                    // 21
    {"CPTPROC", 1, 3, {}},                                     // 22
    {"ANOPROC", 1, 3, {}},                                     // 23
    {"MESPROC", 1, 3, {}},                                     // 24
    {"DTPROC", 1, 3, {}},                                      // 25
    {"TIPOPROC", 1, 3, {}},                                    // 26
    {"CODPROC", 1, 3, {}},                                     // 27
    {"CODEVE", 1, 1, {}},                                      // 28
    {"UNIDADE", 3, 3, {}},                                     // 29
    {"DESCEMPRRESC", 3, 1, {}},                                // 30
    {"DESCPMEDRESC", 3, 1, {}},                                // 31
    {"CONTRCARGNIV", 3, 3, {}},                                // 32
    {"DESCFALFERRESC", 3, 1, {}},                              // 33
    {"DESCFAL13RESC", 3, 1, {}},                               // 34
    {"PAGTO13FERIAS", 1, 1, {}},                               // 35
    {"PAGTO13SALAD", 1, 1, {}},                                // 36
    {"IRRFULTMESFER", 3, 1, {}},                               // 37
    {"RECALCULO", 3, 1, {}},                                   // 38
    {"CODOCOR", 1, 4, {}},                                     // 39
    {"CODFPAS", 3, 1, {}},                                     // 40
    {"CALCMULTVINCESOCIAL", 3, 1, {}},                         // 41
    {"IRRFREGIMECAIXA", 3, 1, {}},                             // 42
    {"VALORVAR", 8, 3, {2, 12}},                               // 43
    {"MONTABASE", 7, 1, {4, 1, 13}},                           // 44
    {"VALORBASE", 8, 1, {1, 8, 8, 7, 7, 11, 7}},               // 45
    {"VALORREF", 8, 1, {2, 8, 8, 7}},                          // 46
    {"VALORCAL", 8, 1, {2, 8, 8, 7, 7}},                       // 47
    {"LIQUIDO", 8, 3, {2, 8}},                                 // 48
    {"ACUMULA", 8, 3, {2, 1, 2, 2, 8}},                        // 49
    {"COMPUTA", 8, 1, {1}},                                    // 50
    {"PORULTIMO", 7, 1, {}},                                   // 51
    {"RECALC", 8, 1, {2, 2, 7, 8}},                            // 52
    {"CALCPROP", 8, 3, {4, 4}},                                // 53
    {"GERAVAR", 7, 1, {2, 2, 1, 4, 12}},                       // 54
    {"CNVDPBASE", 8, 3, {4}},                                  // 55
    {"PROVANT", 8, 3, {2, 8, 12, 8}},                          // 56
    {"DESCANT", 8, 3, {2, 8, 12}},                             // 57
    {"ACUMCLASSIF", 8, 3, {1, 1, 2, 2, 8, 7, 7}},              // 58
    {"SALARIO", 8, 3, {8, 8, 7, 7}},                           // 59
    {"MESESMAT13", 7, 1, {}},                                  // 60
    {"CALCEXCLUSIVO", 8, 1, {4, 1, 2, 1, 2, 7}},               // 61
    {"DADOSADIC", 9, 6, {1}},                                  // 62
    {"CONTAMOV", 7, 3, {1, 2, 2, 2}},                          // 63
    {"MESVAR", 7, 3, {1}},                                     // 64
    {"TOTMESVAR", 7, 3, {1}},                                  // 65
    {"GERAPENSJUD", 8, 1, {2, 1}},                             // 66
    {"ULTIMOMES", 7, 3, {1, 8}},                               // 67
    {"GERAPENSMOR", 8, 1, {}},                                 // 68
    {"CALCPERMED", 7, 1, {}},                                  // 69
    {"CALCMEDVANT", 8, 1, {2, 2, 12, 8}},                      // 70
    {"SETMEDVANT", 7, 1, {4, 4}},                              // 71
    {"AVOS13", 7, 1, {2, 12}},                                 // 72
    {"MAXTAB", 8, 3, {1, 1}},                                  // 73
    {"PROCTAB", 8, 3, {1, 1, 4, 7}},                           // 74
    {"DIASAFAST", 7, 3, {1, 2, 2, 2, 14}},                     // 75
    {"DTAFAST", 7, 3, {2, 8}},                                 // 76
    {"MESESAFAST", 7, 3, {1, 2, 2, 2, 14}},                    // 77
    {"MEDIA", 8, 3, {1, 2, 2, 2, 1}},                          // 78
    {"AVOSFER", 7, 1, {2, 2, 8}},                              // 79
    {"HORASMES", 8, 3, {8, 8}},                                // 80
    {"EMPRESTIMOS", 8, 1, {8, 8}},                             // 81
    {"FALTAS", 8, 3, {6, 8, 8, 8, 12, 12, 8, 8}},              // 82
    {"LICPREMIO", 7, 1, {}},                                   // 83
    {"VALESTRANSP", 8, 1, {8, 8, 12}},                         // 84
    {"VALESMERCADO", 8, 1, {8}},                               // 85
    {"ADICIONAIS", 8, 3, {1, 8}},                              // 86
    {"DESCFALTAS", 8, 3, {2, 8}},                              // 87
    {"VALORBASEFER", 8, 1, {2, 2}},                            // 88
    {"VALORREFFER", 8, 1, {2, 2}},                             // 89
    {"VALORCALFER", 8, 1, {2, 2}},                             // 90
    {"FUNCOESFUNC", 7, 3, {2}},                                // 91
    {"HORASCURSO", 8, 3, {2, 2, 12, 8}},                       // 92
    {"DEDUCAUXMAT13", 8, 1, {4, 2, 7}},                        // 93
    {"DIARIAS", 8, 1, {2, 2, 8, 8}},                           // 94
    {"VENCAPOSPENS", 8, 1, {6, 1, 7}},                         // 95
    {"SALDOCOMPENS", 8, 5, {8}},                               // 96
    {"SEXODEP", 9, 3, {2}},                                    // 97
    {"CURSOTECDEP", 9, 3, {2, 8}},                             // 98
    {"BASESOUTREMPR", 8, 3, {1, 1, 2, 8, 8}},                  // 99
    {"ABONOCOMPENS", 8, 1, {2, 12, 8}},                        // 100
    {"DIASUTEIS", 7, 3, {2, 2, 6}},                            // 101
    {"DIASUTEISAFAST", 7, 3, {1, 2, 2, 6, 2, 14}},             // 102
    {"ULTDIASFUNCOESFUNC", 7, 3, {2}},                         // 103
    {"BASEIRRFFERIASANT", 8, 1, {7}},                          // 104
    {"DIASFERIASANT", 7, 3, {}},                               // 105
    {"ALTSALFER", 7, 3, {}},                                   // 106
    {"PROCEDMEDICOS", 8, 1, {8, 8, 8}},                        // 107
    {"SITUACAO", 7, 5, {8, 8}},                                // 108
    {"PAGAPENSAO", 9, 3, {8, 8}},                              // 109
    {"FREQUENCIAFUNCAO", 7, 4, {2, 2, 8, 8}},                  // 110
    {"HORASEXTRA", 8, 4, {1, 8, 8, 8}},                        // 111
    {"HORASFUNCAO", 8, 4, {1, 2, 8, 8, 8}},                    // 112
    {"HORASFALTA", 8, 4, {1, 8, 8, 8}},                        // 113
    {"HORASTRAB", 8, 4, {1, 8, 8}},                            // 114
    {"NUMEROMARCACOES", 7, 4, {1, 8}},                         // 115
    {"SALDODSRSEM", 8, 4, {2, 8}},                             // 116
    {"HORASAFAST", 8, 4, {1, 2, 2, 14}},                       // 117
    {"HORASFERIAS", 8, 4, {8}},                                // 118
    {"VALOROCOR", 8, 4, {2, 8}},                               // 119
    {"HORASINTERJORNADA", 8, 4, {8}},                          // 120
    {"FERIADOSSEM", 7, 4, {12}},                               // 121
    {"ADDDIA", 7, 6, {2, 8}},                                  // 122
    {"SUBDIA", 7, 6, {2, 8}},                                  // 123
    {"DIASEMANA", 7, 6, {8}},                                  // 124
    {"HORASDSR", 2, 4, {}},                                    // 125
    {"JORNADADIARIA", 2, 4, {}},                               // 126
    {"MEIAJORNADA", 2, 4, {}},                                 // 127
    {"HORASTRANSF", 8, 4, {1, 8}},                             // 128
    {"FERIADO", 9, 4, {8, 12}},                                // 129
    {"CLASSIFMARC", 9, 4, {2, 8}},                             // 130
    {"HORAMARC", 8, 4, {2, 8}},                                // 131
    {"HORAESPERADAMARC", 8, 4, {2, 8}},                        // 132
    {"FUNCIONALMARC", 9, 4, {2, 8}},                           // 133
    {"FUNCAOMARC", 7, 4, {2, 8}},                              // 134
    {"ORIGEMMARC", 9, 4, {2, 8}},                              // 135
    {"VALOROCORPER", 8, 4, {2, 2, 2}},                         // 136
    {"SEQHORAESPER", 7, 4, {2, 8}},                            // 137
    {"SEQHORAESPERPAR", 7, 4, {2, 8}},                         // 138
    {"NUMMARCHORARIO", 7, 4, {8, 8}},                          // 139
    {"PONTOFACULTATIVO", 9, 4, {8}},                           // 140
    {"HORASAUSENCIA", 8, 4, {1, 2, 6, 2, 14}},                 // 141
    {"DESCFERFALTAS", 7, 3, {2, 8}},                           // 142
    {"MARCACOESHORARIOS", 8, 4, {2, 2}},                       // 143
    {"DIASUTEISCALC30", 7, 3, {2, 6}},                         // 144
    {"DIASAFASTCALC30", 7, 3, {1, 2, 2, 14}},                  // 145
    {"DIASUTEISAFASTCALC30", 7, 3, {1, 2, 6, 2, 14}},          // 146
    {"VALORPLANOSAUDE", 8, 1, {2, 1, 8, 7, 7}},                // 147
    {"DADOSADICBENEF", 9, 3, {1}},                             // 148
    {"DADOSADICPES", 9, 6, {1, 8}},                            // 149
    {"DADOSADICEVE", 9, 1, {1, 8}},                            // 150
    {"DADOSADICHFUN", 9, 6, {1, 8}},                           // 151
    {"DADOSADICCAR", 9, 6, {1, 8}},                            // 152
    {"DADOSADICORGAN", 9, 6, {1, 8, 12}},                      // 153
    {"DADOSADICTIPOCAR", 9, 6, {1, 8}},                        // 154
    {"LOCAISTRABFUNC", 7, 6, {2, 2, 2, 14}},                   // 155
    {"DIASLOCAISTRABFUNC", 7, 6, {2, 2, 2, 6, 12}},            // 156
    {"EVENTOSPERFERIAS", 7, 1, {2, 4, 4}},                     // 157
    {"MONTABASEPERFER", 7, 1, {2, 4, 1, 13}},                  // 158
    {"VALORBASEPERFER", 8, 1, {2, 1, 8, 8, 7, 7}},             // 159
    {"PARTICIPOUEVENTOEXTRA", 9, 4, {8, 8}},                   // 160
    {"NUMDIASSALDOFERIAS", 8, 3, {2, 8, 8}},                   // 161
    {"CONTAAVOFERPROV", 7, 1, {2, 2, 2}},                      // 162
    {"VALORPROVISAOFER", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},      // 163
    {"VALORAJUSTEPROVFER", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},    // 164
    {"VALORBAIXAPROVFER", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},     // 165
    {"EXISTEPAG13INTEGRAL", 9, 6, {2, 12}},                    // 166
    {"VALORPROVISAO13", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},       // 167
    {"VALORAJUSTEPROV13", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},     // 168
    {"VALORESTORNOPROV13", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},    // 169
    {"VALORBAIXAPROV13", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},      // 170
    {"VALOREVEBASEPROV", 8, 1, {2}},                           // 171
    {"VALORCALPERFER", 8, 1, {2, 2, 8, 8}},                    // 172
    {"VALORESTORNOPROVFER", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},   // 173
    {"VALORDISTORCAOPROV13", 8, 1, {1, 2, 2, 8, 8, 7, 8, 8}},  // 174
    {"DIASTRANSF", 7, 1, {11, 7, 11}},                         // 175
    {"CODDEP", 7, 3, {2}},                                     // 176
    {"CALCULARISS", 8, 1, {8, 8}},                             // 177
    {"PERMITECALC13INTEGRAL", 9, 1, {}},                       // 178
    {"CALCPROGTAB", 8, 3, {1, 4}},                             // 179
    {"SOBECLASSE", 7, 2, {}},                                  // 180
    {"SOBEREFR", 7, 2, {}},                                    // 181
    {"ULTALTSAL", 7, 2, {8}},                                  // 182
    {"ATUALIZAFUNC", 8, 2, {2, 12, 12}},                       // 183
    {"NOVOSAL", 8, 2, {4}},                                    // 184
    {"VALORCALC", 2, 2, {}},                                   // 185
    {"MOTULTALTSAL", 7, 3, {8}},                               // 186
    {"MOTIVOALTSAL", 1, 2, {}},                                // 187
    {"MOTIVOALTSALPAR", 1, 2, {}},                             // 188
    {"EXISTEALTSAL", 9, 2, {2, 8}},                            // 189
    {"NOEVECALC", 1, 1, {}},                                   // 190
    {"CODEVENTO", 4, 1, {2}},                                  // 191
    {"PROVENTO", 2, 1, {}},                                    // 192
    {"DESCONTO", 2, 1, {}},                                    // 193
    {"DIASTRAB", 1, 3, {}},                                    // 194
    {"AFASDIRINTEG", 1, 3, {}},                                // 195
    {"AFASACIDTRAB", 1, 3, {}},                                // 196
    {"AFASACIDTRABEMP", 1, 3, {}},                             // 197
    {"AFASSERVMIL", 1, 3, {}},                                 // 198
    {"AFASLICMAT", 1, 3, {}},                                  // 199
    {"AFASAUXDOENC", 1, 3, {}},                                // 200
    {"AFASLICSVENC", 1, 3, {}},                                // 201
    {"DIASAPOSENT", 1, 3, {}},                                 // 202
    {"COMPOEMES", 2, 3, {}},                                   // 203
    {"DEPSALFAM", 4, 3, {2}},                                  // 204
    {"DEPIRRF", 1, 3, {}},                                     // 205
    {"RECEBEPENSAO", 3, 3, {}},                                // 206
    {"DTPAGTO", 1, 1, {}},                                     // 207
    {"CEDIDOCOMONUS", 1, 3, {}},                               // 208
    {"CEDIDOSEMONUS", 1, 3, {}},                               // 209
    {"DIASATESTADO", 1, 3, {}},                                // 210
    {"PAGTOAUXMAT", 1, 1, {}},                                 // 211
    {"CPTCOMUNIC", 1, 1, {}},                                  // 212
    {"AFASAUXDOENCEMP", 1, 3, {}},                             // 213
    {"RECEBIDOSEMONUS", 1, 3, {}},                             // 214
    {"AFASPRORROGLICMAT", 1, 3, {}},                           // 215
    {"AFASABORTO", 1, 3, {}},                                  // 216
    {"AFASADOCAOATE1", 1, 3, {}},                              // 217
    {"AFASADOCAO1ATE4", 1, 3, {}},                             // 218
    {"AFASADOCAO4ATE8", 1, 3, {}},                             // 219
    {"AFASPRORROGLICMATLEI11770", 1, 3, {}},                   // 220
    {"DATAAPU", 1, 4, {}},                                     // 221
    {"INIPERNOTURNO", 3, 4, {}},                               // 222
    {"FINPERNOTURNO", 3, 4, {}},                               // 223
    {"INTERJORNADA", 2, 4, {}},                                // 224
    {"DTINIPERAPUR", 1, 4, {}},                                // 225
    {"DTFINPERAPUR", 1, 4, {}},                                // 226
    {"DTINIAPUR", 1, 4, {}},                                   // 227
    {"DTFINAPUR", 1, 4, {}},                                   // 228
    {"NOOCORCALC", 1, 4, {}},                                  // 229
    {"TIPOHORARIO", 3, 4, {}},                                 // 230
    {"CLASSIFHORARIO", 3, 4, {}},                              // 231
    {"EXISTERESCISAO", 9, 6, {2, 2, 12, 8, 12}},               // 232
    {"SUSPFERFIMCPT", 3, 6, {}},                               // 233
    {"DIASTRABPREVISTOS", 1, 3, {}},                           // 234
    {"DIASFERIASPREVISTOS", 1, 3, {}},                         // 235
    {"AFASAUXDOENCAISENTOINSS", 1, 3, {}},                     // 236
    {"GOZOINICIAL", 1, 1, {}},                                 // 237
    {"GOZOFINAL", 1, 1, {}},                                   // 238
    {"DIASFERIAS", 1, 3, {}},                                  // 239
    {"AQUISINICIAL", 1, 1, {}},                                // 240
    {"AQUISFINAL", 1, 1, {}},                                  // 241
    {"DIASABONO", 1, 1, {}},                                   // 242
    {"CPTABONO", 1, 1, {}},                                    // 243
    {"FALTASFER", 1, 1, {}},                                   // 244
    {"QTMESFER", 1, 1, {}},                                    // 245
    {"MESFER", 1, 1, {}},                                      // 246
    {"DIASDIRFER", 1, 1, {}},                                  // 247
    {"PAGTOFERIAS", 1, 1, {}},                                 // 248
    {"ADIANT13SAL", 3, 1, {}},                                 // 249
    {"DIASGOZO", 1, 1, {}},                                    // 250
    {"DIASGOZOMES", 1, 1, {}},                                 // 251
    {"DESCFERIAS", 1, 1, {}},                                  // 252
    {"MESESAQUIS", 1, 1, {}},                                  // 253
    {"CPTINIFER", 1, 1, {}},                                   // 254
    {"DIASFERCOL", 1, 1, {}},                                  // 255
    {"FORMAPAG13FERIAS", 3, 1, {}},                            // 256
    {"FORMAPAG13FERIASANT", 3, 1, {}},                         // 257
    {"MESESCONCES", 1, 1, {}},                                 // 258
    {"MOTIVORESC", 1, 1, {}},                                  // 259
    {"DTAVISO", 1, 1, {}},                                     // 260
    {"DTRESCISAO", 1, 5, {}},                                  // 261
    {"AVISOINDEN", 3, 1, {}},                                  // 262
    {"SALDOFGTS", 2, 1, {}},                                   // 263
    {"FGTSMESANT", 3, 1, {}},                                  // 264
    {"FERIASVENC", 1, 1, {}},                                  // 265
    {"AQUISINIVENC", 4, 1, {2}},                               // 266
    {"AQUISFINVENC", 4, 1, {2}},                               // 267
    {"DIASFVENC", 4, 1, {2}},                                  // 268
    {"FERIASPROP", 2, 1, {}},                                  // 269
    {"AQUISINIPROP", 1, 1, {}},                                // 270
    {"MESESTRAB", 1, 1, {}},                                   // 271
    {"MOTIVOAPOS", 1, 1, {}},                                  // 272
    {"MANTEMVINC", 3, 1, {}},                                  // 273
    {"DESCFERPROP", 1, 1, {}},                                 // 274
    {"DESCFERVENC", 4, 1, {2}},                                // 275
    {"CALCPRINC", 3, 1, {}},                                   // 276
    {"DIASFERHAVER", 1, 1, {}},                                // 277
    {"TRABDIARESC", 3, 1, {}},                                 // 278
    {"AVISODESCOTADO", 3, 3, {}},                              // 279
    {"DIASAVISOINDEN", 1, 3, {}},                              // 280
    {"DIASAVISODESCOTADO", 1, 3, {}},                          // 281
    {"NOVOEMPREGO", 3, 3, {}},                                 // 282
    {"JORNADASEMINTEG", 3, 3, {}},                             // 283
    {"JORNADATRABSABADO", 3, 3, {}},                           // 284
    {"QTDDSRDIRAFAST", 1, 3, {}},                              // 285
    {"MESESMOVFINANC", 1, 3, {}},                              // 286
    {"CAUSAAFASTAMENTO", 3, 3, {}},                            // 287
    {"PAGTO13FERIASVENC", 6, 1, {2}},                          // 288
    {"CODPERVENC", 4, 1, {2}},                                 // 289
    {"CODPERPROP", 1, 1, {}},                                  // 290
    {"SUSPAQUISVENC", 4, 1, {2}},                              // 291
    {"TIPORESCISAOFUNC", 3, 1, {}},                            // 292
    {"AQUISFINPROP", 1, 1, {}},                                // 293
    {"EVEMENSALRESCADIC", 3, 1, {}},                           // 294
    {"DTINIPROVISAO", 1, 1, {}},                               // 295
    {"PROVPENSMOR13", 3, 1, {}},                               // 296
    {"CODPESSOA", 1, 6, {}},                                   // 297
    {"NOMPESSOA", 3, 6, {}},                                   // 298
    {"DTNASC", 1, 6, {}},                                      // 299
    {"SEXO", 3, 6, {}},                                        // 300
    {"ESTCIVIL", 1, 6, {}},                                    // 301
    {"GRAUINST", 1, 3, {}},                                    // 302
    {"NACIONAL", 3, 6, {}},                                    // 303
    {"ANOCHEG", 1, 3, {}},                                     // 304
    {"MOLESTIA", 3, 3, {}},                                    // 305
    {"CODFUNC", 1, 6, {}},                                     // 306
    {"TIPOADM", 1, 3, {}},                                     // 307
    {"OPTFGTS", 3, 3, {}},                                     // 308
    {"DTOPCAO", 1, 3, {}},                                     // 309
    {"DTBASE", 1, 3, {}},                                      // 310
    {"CATEGFUN", 3, 6, {}},                                    // 311
    {"DTADMISSAO", 1, 6, {}},                                  // 312
    {"SAINARAIS", 3, 3, {}},                                   // 313
    {"TIPOFUNC", 3, 3, {}},                                    // 314
    {"PREVFED", 3, 3, {}},                                     // 315
    {"PREVEST", 3, 3, {}},                                     // 316
    {"FUNDOASS", 3, 3, {}},                                    // 317
    {"FUNDOPRV", 3, 3, {}},                                    // 318
    {"FORMAPAG", 3, 3, {}},                                    // 319
    {"BANCOPAG", 1, 3, {}},                                    // 320
    {"AGENCPAG", 1, 3, {}},                                    // 321
    {"CODVINCULO", 1, 6, {}},                                  // 322
    {"DTFINVINC", 1, 3, {}},                                   // 323
    {"HRSMES", 2, 6, {}},                                      // 324
    {"HRSSEM", 2, 6, {}},                                      // 325
    {"CODCARGO", 1, 6, {}},                                    // 326
    {"CODNIVEL", 1, 3, {}},                                    // 327
    {"CLASSENIV", 3, 3, {}},                                   // 328
    {"REFRNIV", 3, 3, {}},                                     // 329
    {"CODGRUPO", 1, 6, {}},                                    // 330
    {"CODHORARIO", 1, 3, {}},                                  // 331
    {"CONFIGORGAN", 1, 6, {}},                                 // 332
    {"ORGANOGRAMA", 4, 6, {1}},                                // 333
    {"SALCONTR", 2, 3, {}},                                    // 334
    {"OCORRENCIA", 1, 3, {}},                                  // 335
    {"FUNCPRINC", 1, 6, {}},                                   // 336
    {"CONTRSIND", 3, 3, {}},                                   // 337
    {"CODSINDICATO", 1, 3, {}},                                // 338
    {"MESCONTRIB", 1, 3, {}},                                  // 339
    {"CONTAVAGA", 3, 6, {}},                                   // 340
    {"CODPLANO", 1, 3, {}},                                    // 341
    {"FUNDOASSPRINC", 3, 3, {}},                               // 342
    {"FUNDOPREVPRINC", 3, 3, {}},                              // 343
    {"PREVESTPRINC", 3, 3, {}},                                // 344
    {"PREVFEDPRINC", 3, 3, {}},                                // 345
    {"CODTURMA", 1, 4, {}},                                    // 346
    {"DTREINTEGRA", 1, 1, {}},                                 // 347
    {"CODPERIODO", 1, 4, {}},                                  // 348
    {"CODHORARIOPONTO", 1, 4, {}},                             // 349
    {"SALCPTANT", 2, 1, {}},                                   // 350
    {"ESTAGIARIO", 3, 3, {}},                                  // 351
    {"CODCARSAL", 1, 6, {}},                                   // 352
    {"TOTALPENSAO", 2, 3, {}},                                 // 353
    {"TOTALPENSAOFGTS", 2, 3, {}},                             // 354
    {"OPTFGTSMESANT", 3, 3, {}},                               // 355
    {"TEMOUTROSFUN", 3, 6, {}},                                // 356
    {"FUNDOFINANC", 3, 3, {}},                                 // 357
    {"FUNDOFINANCPRINC", 3, 3, {}},                            // 358
    {"TIPOPENS", 3, 3, {}},                                    // 359
    {"MEI", 3, 3, {}},                                         // 360
    {"DTINICIOSERVICO", 1, 6, {}},                             // 361
    {"DTFINALSERVICO", 1, 6, {}},                              // 362
    {"VLRNIVEL", 8, 3, {2, 12, 12}},                           // 363
    {"CARGHRNIVEL", 8, 3, {2}},                                // 364
    {"COEFICNIVEL", 3, 3, {}},                                 // 365
    {"VLRCLASNIV", 2, 3, {}},                                  // 366
    {"NOMEVENTO", 6, 1, {2}},                                  // 367
    {"TIPOEVE", 6, 1, {2}},                                    // 368
    {"TAXAEVE", 5, 1, {2}},                                    // 369
    {"COMPOELIQ", 6, 1, {2}},                                  // 370
    {"CLASSIFEVE", 4, 1, {2}},                                 // 371
    {"MEDVANTEVE", 4, 1, {2}},                                 // 372
    {"CLASSIFPROV", 4, 1, {2}},                                // 373
    {"GRUPOPROV", 4, 1, {2}},                                  // 374
    {"CODEVEPROVISAO", 4, 1, {2}},                             // 375
    {"CODEVEAJUSTEPOS", 4, 1, {2}},                            // 376
    {"CODEVEAJUSTENEG", 4, 1, {2}},                            // 377
    {"CODEVEESTORNO", 4, 1, {2}},                              // 378
    {"CODEVEDISTORCAOPOS", 4, 1, {2}},                         // 379
    {"CODEVEDISTORCAONEG", 4, 1, {2}},                         // 380
    {"CODEVEBAIXAPROV", 4, 1, {2}},                            // 381
    {"CODEVEABONO", 4, 1, {2}},                                // 382
    {"CODEVEFERPROP", 4, 1, {2}},                              // 383
    {"CODEVEFERVENC", 4, 1, {2}},                              // 384
    {"CODEVEFERCOL", 4, 1, {2}},                               // 385
    {"CODEVEPENSMOR13", 4, 1, {2}},                            // 386
    {"CLASSIFOCOR", 4, 4, {2}},                                // 387
    {"NIVELOCOR", 6, 4, {2}},                                  // 388
    {"MOTIVOFALTAOCOR", 4, 4, {2}},                            // 389
    {"EVENTOOCOR", 4, 4, {2}},                                 // 390
    {"NOMEOCOR", 6, 4, {2}},                                   // 391
    {"SALMINIMO", 2, 3, {}},                                   // 392
    {"VLRDESCDEP", 2, 3, {}},                                  // 393
    {"MINIMOIRRF", 2, 3, {}},                                  // 394
    {"PISOSAL", 2, 3, {}},                                     // 395
    {"MINPREVEST", 2, 3, {}},                                  // 396
    {"MAXPREVEST", 2, 3, {}},                                  // 397
    {"SALFAMEST", 2, 3, {}},                                   // 398
    {"SALFAMAPOS", 2, 3, {}},                                  // 399
    {"SALFAMESP", 2, 3, {}},                                   // 400
    {"TETOSAL", 2, 3, {}},                                     // 401
    {"PERCSESTAUTONOMO", 2, 3, {}},                            // 402
    {"PERCSENATAUTONOMO", 2, 3, {}},                           // 403
    {"CATEGVINC", 1, 6, {}},                                   // 404
    {"TIPOVINC", 1, 3, {}},                                    // 405
    {"ESTATUTARIO", 3, 6, {}},                                 // 406
    {"AUTONOMO", 3, 6, {}},                                    // 407
    {"TIPOTRANSPORTE", 3, 3, {}},                              // 408
    {"EXISTEADICFERIAS", 3, 1, {}},                            // 409
    {"CONSELHEIROTUTELAR", 3, 6, {}},                          // 410
    {"NUMFILDEP", 1, 3, {}},                                   // 411
    {"TIPODEP", 7, 3, {2}},                                    // 412
    {"DTNASCDEP", 7, 3, {2}},                                  // 413
    {"TIPOSALFAM", 7, 3, {2}},                                 // 414
    {"IDADESF", 7, 3, {2}},                                    // 415
    {"DEDUZIRRF", 9, 3, {2}},                                  // 416
    {"IDADEIR", 7, 3, {2}},                                    // 417
    {"FUNDOASSIST", 9, 3, {2}},                                // 418
    {"FUNDOPREVID", 9, 3, {2}},                                // 419
    {"FUNDOFINANCDEP", 9, 3, {2}},                             // 420
    {"TIPOCAR", 1, 3, {}},                                     // 421
    {"DECIMOTERC", 3, 3, {}},                                  // 422
};

}  // namespace

const Simbolo *CatalogoSimbolos() {
    return kCatalogo;
}
