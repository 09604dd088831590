// trivena-setup DB [--entidade E] [--competencia YYYY-MM] [--tipo T] [--proc P]: builds the
// context of a payroll run, runs the library's set-up and prints what it loaded (parameters,
// legal values, absence types, employee count, events with the sizes of their formulas, the
// calculation order and the run list), so that a person can check a database before
// calculating. Nothing is written: the work of the set-up (a computed order) is rolled back.
//
// The set-up is internal to the library (no export runs it alone), so this diagnostic links
// the library's core; `trivena setup` runs it.
#include "calculation/contexto.h"
#include "calculation/preparacao/preparacao.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/horas.h"
#include "common/textos.h"
#include "db/sessao.h"
#include "win/standin_host.h"

#include "argumentos_host.h"
#include "diag/diag_contexto.h"
#include "opcoes_host.h"
#include "sessao_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char kUso[] =
    "usage: trivena setup DB [--entidade E] [--competencia YYYY-MM] [--tipo T] [--proc P]\n";

struct Opcoes {
    const char *banco = nullptr;
    int entidade = 1, competencia = 0, tipo = TIPO_PROC_MENSAL, proc = kProcPrincipal;
};

bool LeOpcoes(int argc, char **argv, Opcoes *o) {
    const OpcaoHost opcoes[] = {
        {"--entidade", OP_INTEIRO, &o->entidade, false},
        {"--competencia", OP_COMPETENCIA, &o->competencia, true},
        {"--tipo", OP_INTEIRO, &o->tipo, false},
        {"--proc", OP_INTEIRO, &o->proc, false},
    };
    return LeOpcoesHost(argc, argv, opcoes, &o->banco, 1);
}

std::string Lista(const std::vector<int> &v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : " ") + std::to_string(x);
    return s.empty() ? "-" : s;
}

void ImprimeParametros(const ContextoCalculo *ctx) {
    const ParametrosFolha &p = *ctx->stParam;
    std::printf(
        "parameters: UNIDADE %c BUSCAPROV_FER %c BUSCADESC_FER %c CONTR_CARG_NIV %c "
        "DESC_EMP_RESC %c DESC_PROMED_RESC %c SALARIO_REAL %c DESCFAL_FERRESC %c "
        "DESCFAL_13RESC %c\n",
        p.unidade, p.buscaprov_fer, p.buscadesc_fer, p.contr_carg_niv, p.desc_emp_resc,
        p.desc_promed_resc, p.salario_real, p.descfal_ferresc, p.descfal_13resc);
    std::printf(
        "            PAGTO_1_3_FERIAS %d PAGTO_13SALAD %d IRRF_ULTMES_FER %c LANCAR_FOLGA %c "
        "RESCISAO_VINC_TEMP %c I_MOTIVOS_ALTSAL %d CALCULA_PROPORCIONAL_FEVEREIRO %c\n",
        p.pagto_1_3_ferias, p.pagto_13salad, p.irrf_ultmes_fer, p.lancar_folga,
        p.rescisao_vinc_temp, p.i_motivos_altsal, p.calcula_proporcional_fevereiro);
    std::printf(
        "            night period %s to %s, INTERJORNADA %s, TOLERANCIA_CLT %d "
        "TOLERANCIA_NAO_CLT %d\n",
        ConverteHoraStr(p.hora_ini_per_noturno).c_str(),
        ConverteHoraStr(p.hora_fin_per_noturno).c_str(), ConverteHoraStr(p.interjornada).c_str(),
        p.tolerancia_clt, p.tolerancia_nao_clt);
    std::printf("provisions: DT_INICIAL %d PROV_PENSMOR13 %c\n", p.dt_inicial, p.prov_pensmor13);
    std::printf("FPAS: %s\n", ctx->codfpas);
    std::printf("options: atualizaDep %d multVinculos %d irrfRegimeCaixa %d\n",
                ctx->stOpcoes->atualizaDep, ctx->stOpcoes->multVinculos,
                ctx->stOpcoes->irrfRegimeCaixa);
}

void ImprimeValoresLegais(const ValoresLegais &v) {
    const struct {
        const char *nome;
        double valor;
    } itens[] = {{"VLR_SAL_MIN", v.vlr_sal_min},
                 {"VLR_DEPENDENTE", v.vlr_dependente},
                 {"VLR_MIN_IRRF", v.vlr_min_irrf},
                 {"VLR_PISO_SAL", v.vlr_piso_sal},
                 {"VLR_MIN_PREV_EST", v.vlr_min_prev_est},
                 {"VLR_MAX_PREV_EST", v.vlr_max_prev_est},
                 {"VLR_SAL_FAM_EST", v.vlr_sal_fam_est},
                 {"VLR_SAL_FAM_APOS", v.vlr_sal_fam_apos},
                 {"VLR_SAL_FAM_ESP", v.vlr_sal_fam_esp},
                 {"VLR_TETO_SALARIAL", v.vlr_teto_salarial},
                 {"PERC_SEST_AUTONOMO", v.perc_sest_autonomo},
                 {"PERC_SENAT_AUTONOMO", v.perc_senat_autonomo}};
    std::printf("legal values:");
    int n = 0;
    for (const auto &i : itens)
        std::printf("%s%s %s", n++ % 4 == 0 ? "\n  " : "  ", i.nome,
                    FormataDecimal(i.valor, 2).c_str());
    std::printf("\n");
}

void ImprimeEventos(const ContextoCalculo *ctx) {
    int n = 0;
    for (const auto &e : ctx->stEve) n += e != nullptr;
    std::printf("events: %d loaded (codes 1 to %d), %d with their formula loaded\n", n,
                ctx->tamEve - 1, ctx->ordemAuto ? ctx->qtdEveFormula : ctx->qtdEveLista);
    std::printf("  %6s  %-30s %s %5s %5s  %6s %4s %4s %5s %4s  %-12s %-12s %-12s %s\n", "code",
                "name", "PD", "class", "group", "tokens", "ints", "decs", "texts", "syms",
                "composes", "reads bases", "reads events", "averages");
    for (int c = 1; c < ctx->tamEve; ++c) {
        const DadosEvento *e = ctx->stEve[c].get();
        if (!e) continue;
        const FilasFormula &f = e->filas;
        std::printf("  %6d  %-30.30s %c  %5d %5d  ", c, e->nome.c_str(), e->tipo_pd,
                    e->classif_evento, e->grupo_provisao);
        if (e->formulaCarregada)
            std::printf("%6zu %4zu %4zu %5zu %4zu", f.tokens.size(), f.inteiros.size(),
                        f.decimais.size(), f.alfanums.size(), f.variaveis.size());
        else
            std::printf("%6s %4s %4s %5s %4s", "-", "-", "-", "-", "-");
        std::printf("  %-12s %-12s %-12s ", Lista(e->basesCompoe).c_str(),
                    Lista(e->basesUsadas).c_str(), Lista(e->eveUsados).c_str());
        if (e->medvant)
            std::printf("group %c class %c, %zu composing\n", e->grupoMdv, e->classifMdv,
                        e->composicao.size());
        else
            std::printf("-\n");
    }
}

void ImprimeOrdemELista(const ContextoCalculo *ctx) {
    std::string ordem;
    for (int c : ctx->ordemCalc)
        if (c) ordem += (ordem.empty() ? "" : " ") + std::to_string(c);
    std::printf("calculation order (%s): %s\n",
                ctx->ordemAuto ? "computed; this check does not store it" : "stored ORDEM_CALC",
                ordem.empty() ? "-" : ordem.c_str());
    std::string lista;
    for (int i = 0; i < ctx->qtdEveLista; ++i)
        lista +=
            (i ? " " : "") + std::to_string(ctx->eveCalc[i]) + (ctx->movResc[i] == 'S' ? "*" : "");
    std::printf("events to calculate: %d: %s\n", ctx->qtdEveLista,
                lista.empty() ? "-" : lista.c_str());
}

}  // namespace

int main(int argc, char **argv) {
    Opcoes o;
    if (argc < 2 || !LeOpcoes(argc - 1, argv + 1, &o)) {
        std::fprintf(stderr, "%s", kUso);
        return 2;
    }
    if (!AbreSessaoDiagnostico("setup", o.banco, o.entidade)) return 1;
    auto ctx = std::make_unique<ContextoCalculo>();
    int status = 0;
    if (!CriaContextoDiagnostico("setup", ctx.get(), o.entidade, o.competencia, o.tipo, o.proc)) {
        status = 1;
    } else {
        std::printf("entity %d, competence %s, process type %d, processing %d\n", o.entidade,
                    ctx->cptProc, o.tipo, o.proc);
        gMsgUltErro[0] = '\0';
        int ok = CarregaDadosCalculo(ctx.get());
        if (ok || ctx->stParam->unidade) ImprimeParametros(ctx.get());
        if (ok) {
            ImprimeValoresLegais(*ctx->stValLegais);
            std::printf("absence types counted:");
            for (const TipoAfast &t : ctx->stTipoAfast)
                std::printf(" %d (class %d)", t.i_tipos_afast, t.classif);
            std::printf("%s\nemployees: %d\n", ctx->stTipoAfast.empty() ? " -" : "",
                        ctx->totalFunc);
            ImprimeEventos(ctx.get());
            ImprimeOrdemELista(ctx.get());
        }
        if (gMsgUltErro[0]) std::printf("last error: %s\n", gMsgUltErro);
        if (!ok) {
            std::fprintf(stderr, "setup: the run would stop here\n");
            status = 1;
        }
    }
    DestroiCalculo(ctx.get());
    FechaSessaoDiagnostico();
    return status;
}
