// trivena-setup BANCO --competencia AAAA-MM [--entidade E] [--tipo T] [--proc P]: builds the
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

#include "diag/diag_contexto.h"
#include "opcoes_host.h"
#include "sessao_host.h"
#include "textos_host.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Opcoes {
    std::string banco;
    int entidade = 1, competencia = 0, tipo = TIPO_PROC_MENSAL, proc = kProcPrincipal;
};

std::string Lista(const std::vector<int> &v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : " ") + std::to_string(x);
    return s.empty() ? "-" : s;
}

void ImprimeParametros(const ContextoCalculo *ctx) {
    const ParametrosFolha &p = *ctx->stParam;
    std::printf(
        "parâmetros: UNIDADE %c BUSCAPROV_FER %c BUSCADESC_FER %c CONTR_CARG_NIV %c "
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
        "            período noturno %s a %s, INTERJORNADA %s, TOLERANCIA_CLT %d "
        "TOLERANCIA_NAO_CLT %d\n",
        ConverteHoraStr(p.hora_ini_per_noturno).c_str(),
        ConverteHoraStr(p.hora_fin_per_noturno).c_str(), ConverteHoraStr(p.interjornada).c_str(),
        p.tolerancia_clt, p.tolerancia_nao_clt);
    std::printf("provisões: DT_INICIAL %d PROV_PENSMOR13 %c\n", p.dt_inicial, p.prov_pensmor13);
    std::printf("FPAS: %s\n", ctx->codfpas);
    std::printf("opções: atualizaDep %d multVinculos %d irrfRegimeCaixa %d\n",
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
    std::printf("valores legais:");
    int n = 0;
    for (const auto &i : itens)
        std::printf("%s%s %s", n++ % 4 == 0 ? "\n  " : "  ", i.nome,
                    FormataDecimal(i.valor, 2).c_str());
    std::printf("\n");
}

// A number of a column of the events' table, "-" when the formula is not loaded.
std::string Conta(bool carregada, size_t n, size_t largura) {
    return ColunaDireita(carregada ? std::to_string(n) : "-", largura);
}

void ImprimeEventos(const ContextoCalculo *ctx) {
    int n = 0;
    for (const auto &e : ctx->stEve) n += e != nullptr;
    std::printf("eventos: %d carregados (códigos 1 a %d), %d com a fórmula carregada\n", n,
                ctx->tamEve - 1, ctx->ordemAuto ? ctx->qtdEveFormula : ctx->qtdEveLista);
    std::printf("  %s  %s %s %s %s  %s %s %s %s %s  %s %s %s %s\n",
                ColunaDireita("código", 6).c_str(), Coluna("nome", 30).c_str(), "PD",
                ColunaDireita("classe", 6).c_str(), ColunaDireita("grupo", 5).c_str(),
                ColunaDireita("tokens", 6).c_str(), ColunaDireita("ints", 4).c_str(),
                ColunaDireita("decs", 4).c_str(), ColunaDireita("textos", 6).c_str(),
                ColunaDireita("simb", 4).c_str(), Coluna("compõe", 12).c_str(),
                Coluna("lê bases", 12).c_str(), Coluna("lê eventos", 12).c_str(), "médias");
    for (int c = 1; c < ctx->tamEve; ++c) {
        const DadosEvento *e = ctx->stEve[c].get();
        if (!e) continue;
        const FilasFormula &f = e->filas;
        bool k = e->formulaCarregada != 0;
        std::printf(
            "  %6d  %s %c  %6d %5d  %s %s %s %s %s  %s %s %s ", c, Coluna(e->nome, 30).c_str(),
            e->tipo_pd, e->classif_evento, e->grupo_provisao, Conta(k, f.tokens.size(), 6).c_str(),
            Conta(k, f.inteiros.size(), 4).c_str(), Conta(k, f.decimais.size(), 4).c_str(),
            Conta(k, f.alfanums.size(), 6).c_str(), Conta(k, f.variaveis.size(), 4).c_str(),
            Coluna(Lista(e->basesCompoe), 12).c_str(), Coluna(Lista(e->basesUsadas), 12).c_str(),
            Coluna(Lista(e->eveUsados), 12).c_str());
        if (e->medvant)
            std::printf("grupo %c classe %c, %zu compondo\n", e->grupoMdv, e->classifMdv,
                        e->composicao.size());
        else
            std::printf("-\n");
    }
}

void ImprimeOrdemELista(const ContextoCalculo *ctx) {
    std::string ordem;
    for (int c : ctx->ordemCalc)
        if (c) ordem += (ordem.empty() ? "" : " ") + std::to_string(c);
    std::printf("ordem de cálculo (%s): %s\n",
                ctx->ordemAuto ? "calculada; esta verificação não a grava" : "ORDEM_CALC gravada",
                ordem.empty() ? "-" : ordem.c_str());
    std::string lista;
    for (int i = 0; i < ctx->qtdEveLista; ++i)
        lista +=
            (i ? " " : "") + std::to_string(ctx->eveCalc[i]) + (ctx->movResc[i] == 'S' ? "*" : "");
    std::printf("eventos a calcular: %d: %s\n", ctx->qtdEveLista,
                lista.empty() ? "-" : lista.c_str());
}

int Executa(const Opcoes &o) {
    if (!AbreSessaoDiagnostico("setup", o.banco, o.entidade)) return 1;
    auto ctx = std::make_unique<ContextoCalculo>();
    int status = 0;
    if (!CriaContextoDiagnostico("setup", ctx.get(), o.entidade, o.competencia, o.tipo, o.proc)) {
        status = 1;
    } else {
        std::printf("entidade %d, competência %s, tipo de processamento %d, processamento %d\n",
                    o.entidade, ctx->cptProc, o.tipo, o.proc);
        gMsgUltErro[0] = '\0';
        int ok = CarregaDadosCalculo(ctx.get());
        if (ok || ctx->stParam->unidade) ImprimeParametros(ctx.get());
        if (ok) {
            ImprimeValoresLegais(*ctx->stValLegais);
            std::printf("tipos de afastamento contados:");
            for (const TipoAfast &t : ctx->stTipoAfast)
                std::printf(" %d (classe %d)", t.i_tipos_afast, t.classif);
            std::printf("%s\nfuncionários: %d\n", ctx->stTipoAfast.empty() ? " -" : "",
                        ctx->totalFunc);
            ImprimeEventos(ctx.get());
            ImprimeOrdemELista(ctx.get());
        }
        if (!ok) {
            MostraUltimoErro("setup");
            ErroHost("setup", "o cálculo pararia aqui");
            status = 1;
        }
    }
    DestroiCalculo(ctx.get());
    FechaSessaoDiagnostico();
    return status;
}

}  // namespace

int main(int argc, char **argv) {
    Opcoes o;
    CLI::App app(
        "Mostra o que um cálculo do banco carrega antes de calcular (parâmetros, "
        "valores legais, eventos e as suas fórmulas, ordem de cálculo); não grava nada.",
        "trivena setup");
    PreparaAplicacao(&app);
    OpcaoTexto(&app, "BANCO", "BANCO", &o.banco, "o arquivo do banco de dados")->required();
    OpcaoCompetencia(&app, "--competencia", &o.competencia, "o mês do cálculo")->required();
    OpcaoInteiro(&app, "--entidade", "E", &o.entidade, 1, "a entidade (1 se omitida)");
    OpcaoInteiro(&app, "--tipo", "T", &o.tipo, 1, "o tipo de processamento (11 se omitido)");
    OpcaoInteiro(&app, "--proc", "P", &o.proc, 1, "o processamento (1 se omitido)");
    int status = InterpretaLinha(&app, argc, argv);
    return status >= 0 ? status : Executa(o);
}
