// The 24 columns every statement that loads event records selects, in the order the record
// is read (E is EVENTOS): code, name, classifications, rate and deactivation, the twelve
// provision roles as constants 0 and the two provision types of CONFIG_PROVISOES_EVENTOS (the
// type, or 0 when the event is not configured for it). The statement adds its FROM. Beside
// them, the row of an averages event's composition both composition loaders read.
#ifndef TRIVENA_CALCULATION_COLUNAS_EVENTO_H
#define TRIVENA_CALCULATION_COLUNAS_EVENTO_H

#include "calculation/contexto.h"
#include "db/comandos.h"

#include <vector>

#define T9_COLUNAS_EVENTO                                                               \
    "SELECT E.I_EVENTOS, E.NOME, E.TIPO_PD, E.TAXA, E.COMPOE_LIQ, E.COMPOE_HMES, "      \
    "E.CLASSIF_EVENTO, E.GRUPO_PROVISAO, E.CLASSIF_PROVISAO, E.DESATIVADO, "            \
    "0 AS BAIXA, 0 AS PROV, 0 AS AJUPOS, 0 AS AJUNEG, 0 AS ESTORNO, 0 AS DISTPOS, "     \
    "0 AS DISTNEG, 0 AS ABONO, 0 AS FERPROP, 0 AS FERVENC, 0 AS FERCOL, 0 AS PMORT13, " \
    "IFNULL((SELECT CPE.TIPO_PROVISAO FROM VIZIVARI.CONFIG_PROVISOES_EVENTOS CPE "      \
    "WHERE CPE.I_EVENTOS = E.I_EVENTOS AND CPE.TIPO_PROVISAO = 1), 0) AS TPROVFER, "    \
    "IFNULL((SELECT CPE.TIPO_PROVISAO FROM VIZIVARI.CONFIG_PROVISOES_EVENTOS CPE "      \
    "WHERE CPE.I_EVENTOS = E.I_EVENTOS AND CPE.TIPO_PROVISAO = 2), 0) AS TPROV13 "

// The outputs of those 24 columns: the code, the record's fields and the deactivation flag; a
// statement with more columns appends its own outputs.
inline std::vector<Saida> SaidasColunasEvento(int *codigo, DadosEvento &e, char *desativado) {
    return {codigo,
            &e.nome,
            Saida::Caractere(&e.tipo_pd),
            &e.taxa,
            Saida::Caractere(&e.compoe_liq),
            Saida::Caractere(&e.compoe_hmes),
            &e.classif_evento,
            &e.grupo_provisao,
            &e.classif_provisao,
            Saida::Caractere(desativado),
            &e.baixa,
            &e.prov,
            &e.ajupos,
            &e.ajuneg,
            &e.estorno,
            &e.distpos,
            &e.distneg,
            &e.abono,
            &e.ferprop,
            &e.fervenc,
            &e.fercol,
            &e.pmort13,
            &e.tprovfer,
            &e.tprov13};
}

// The next row of a composition statement (event, period, value, proportional, base type,
// updating rule, level, the level's value) into c: a base type outside the bases reads as 0,
// and the value to update by is the level's (rule '4') or the minimum wage (rule '3').
inline bool ProximaComposicao(CursorSql &cur, const ContextoCalculo *ctx, ComposicaoMedVant *c) {
    double vlrNivel = 0.0;
    if (!cur.Proxima({&c->evento, Saida::Caractere(&c->periodo), Saida::Caractere(&c->valor),
                      Saida::Caractere(&c->proporcional), &c->i_tipos_bases,
                      Saida::Caractere(&c->atualizar_valor), &c->cod_nivel, &vlrNivel}))
        return false;
    if (c->i_tipos_bases != 0 && !ExisteBase(c->i_tipos_bases)) c->i_tipos_bases = 0;
    c->vlr_nivel = c->atualizar_valor == '4'   ? vlrNivel
                   : c->atualizar_valor == '3' ? ctx->stValLegais->vlr_sal_min
                                               : 0.0;
    return true;
}

#endif
