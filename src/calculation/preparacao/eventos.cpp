// Loaders of a payroll run's events: the stored order, the event records with their averages
// configuration, compositions and compiled formulas, and the run list.
#include "calculation/preparacao/eventos.h"

#include "calculation/contexto.h"
#include "calculation/preparacao/colunas_evento.h"
#include "calculation/preparacao/formas_armazenadas.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/textos.h"
#include "db/comandos.h"
#include "formula/interpretador/programa_formula.h"

#include <cstdio>
#include <string>

namespace {

// Both halves select the same columns (colunas_evento.h). An event whose group is neither 0
// nor another value is not loaded (the column is NOT NULL).
const char kSqlEventos[] = T9_COLUNAS_EVENTO
    "FROM VIZIVARI.EVENTOS E WHERE E.GRUPO_PROVISAO <> 0 "
    "UNION " T9_COLUNAS_EVENTO
    "FROM VIZIVARI.EVENTOS E WHERE E.GRUPO_PROVISAO = 0 "
    "ORDER BY 1 ASC";

// The averages configuration of the event, or of the averages event that names it as its
// provision or adjustment event (I_EVENTOS says which).
const char kSqlMediasVant[] =
    "SELECT I_EVENTOS, AGRUPA, CLASSIF, PERIODO, GRUPO, MES_JANEIRO, IFNULL(BUSCAR_BASE, '0'), "
    "EH_13ADIANT, MEDIA_SOBRE_MEDIA FROM VIZIVARI.MEDIASVANT WHERE I_EVENTOS = :b_evento OR "
    "I_EVENTOS IN (SELECT E.I_EVENTOS FROM VIZIVARI.EVENTOS E WHERE E.I_EVENTOS_PROVISAO = "
    ":b_evento OR E.I_EVENTOS_AJUSTE_POS = :b_evento OR E.I_EVENTOS_AJUSTE_NEG = :b_evento)";

// The composition of an averages event, with the entity's level of each composing event and,
// for ATUALIZAR_VALOR '4', that level's value at the last second of the competence month.
const char kSqlComposicao[] =
    "SELECT X.I_EVENTOS, X.PERIODO, X.VALOR, IFNULL(X.PROPORCIONAL, 'S'), "
    "IFNULL(X.I_TIPOS_BASES, 0), X.ATUALIZAR_VALOR, X.COD_NIVEL, "
    "CASE WHEN X.ATUALIZAR_VALOR = '4' THEN VIZIVARI.DBF_ROUND(IFNULL(VIZIVARI.DBF_GETVALORNIVEL("
    ":b_entidade, X.COD_NIVEL, :b_cptfin), 0), 2) ELSE 0 END AS VLR_NIVEL "
    "FROM (SELECT MVE.*, IFNULL((SELECT MEDN.I_NIVEIS FROM VIZIVARI.MEDIASVANT_EVE_NIVEIS MEDN "
    "WHERE MEDN.I_EVENTOS_MEDIAS = MVE.I_EVENTOS_MEDIAS AND MEDN.I_EVENTOS = MVE.I_EVENTOS AND "
    "MEDN.I_ENTIDADES = :b_entidade), 0) AS COD_NIVEL FROM VIZIVARI.MEDIASVANT_EVE MVE "
    "WHERE MVE.I_EVENTOS_MEDIAS = :b_evento) X ORDER BY X.I_EVENTOS ASC";

const char kSqlBasesConfig[] =
    "SELECT 1 FROM VIZIVARI.DUMMY UNION SELECT DISTINCT I_TIPOS_BASES FROM "
    "VIZIVARI.MEDIASVANT_EVE WHERE I_TIPOS_BASES IS NOT NULL ORDER BY 1 ASC";

const char kSqlFilas[] =
    "SELECT IFNULL(TRIM(FILA_TOKENS), ''), IFNULL(TRIM(FILA_INTEIROS), ''), "
    "IFNULL(TRIM(FILA_DECIMAIS), ''), IFNULL(FILA_ALFANUMS, ''), IFNULL(TRIM(FILA_VARIAVEIS), '') "
    "FROM VIZIVARI.FORMULAS_CALC WHERE I_EVENTOS = :b_evento";

const char kSqlListas[] =
    "SELECT IFNULL(TRIM(BASES_COMPOE), ''), IFNULL(TRIM(BASES_USADAS), ''), "
    "IFNULL(TRIM(EVE_USADOS), '') FROM VIZIVARI.FORMULAS_CALC WHERE I_EVENTOS = :b_evento";

const char kSqlCalcRescisao[] =
    "SELECT ECR.I_EVENTOS, 'S' FROM VIZIVARI.EVEN_CALCRES ECR JOIN VIZIVARI.EVENTOS "
    "ON EVENTOS.I_EVENTOS = ECR.I_EVENTOS WHERE ECR.I_MOTIVOS_RESC = :b_motivo AND "
    "EVENTOS.DESATIVADO = 'N' AND ECR.I_ENTIDADES = :b_entidade UNION "
    "SELECT EC.I_EVENTOS, 'N' FROM VIZIVARI.EVENTOS_CALC EC JOIN VIZIVARI.EVENTOS "
    "ON EVENTOS.I_EVENTOS = EC.I_EVENTOS WHERE EC.I_TIPOS_PROC = 11 AND "
    "EVENTOS.DESATIVADO = 'N' AND EC.I_ENTIDADES = :b_entidade ORDER BY 1, 2 DESC";

#define T9_CALC_TIPO                                                                \
    "SELECT EC.I_EVENTOS, 'N' FROM VIZIVARI.EVENTOS_CALC EC JOIN VIZIVARI.EVENTOS " \
    "ON EVENTOS.I_EVENTOS = EC.I_EVENTOS WHERE EC.I_ENTIDADES = :b_entidade AND "   \
    "(EC.I_TIPOS_PROC = :b_tipoproc"
const char kSqlCalcTipo[] =
    T9_CALC_TIPO ") AND EVENTOS.DESATIVADO = 'N' ORDER BY EC.I_EVENTOS, 2 DESC";
const char kSqlCalcTipoAdiant13[] = T9_CALC_TIPO
    " OR EC.I_TIPOS_PROC = 51) AND EVENTOS.DESATIVADO = 'N' ORDER BY EC.I_EVENTOS, 2 DESC";
#undef T9_CALC_TIPO

std::string Origem(int evento) {
    return "do evento " + std::to_string(evento);
}

bool TemRescisao(const ContextoCalculo *ctx) {
    return ctx->stResc->dadres->rescisao != 0;
}

// A vacation with cash-bonus days.
bool TemFeriasComAbono(const ContextoCalculo *ctx) {
    const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
    return f.ferias != 0 && f.dt_gozo_ini > kDataNula && f.num_dias_abono > 0;
}

DadosEvento *Evento(ContextoCalculo *ctx, int codigo) {
    return ExisteCodigo(ctx, codigo) ? ctx->stEve[codigo].get() : nullptr;
}

void AvisaCodigoForaDoCalculo(int codigo) {
    char msg[200];
    std::snprintf(msg, sizeof msg,
                  "ERRO: O evento %d está fora dos códigos deste cálculo e foi ignorado!", codigo);
    AvisaErro(msg);
}

// The averages configuration (step 3); returns the MEDIASVANT event found, 0 for none.
int CarregaMediasVant(int codigo, DadosEvento *ev) {
    int eventoMedia = 0;
    char agrupa = 0, classif = 0, periodo = 0, grupo = 0, janeiro = 0, buscar = 0, adiant = 0,
         mediaSobre = 0;
    if (SqlSeleciona(kSqlMediasVant, {codigo},
                     {&eventoMedia, Saida::Caractere(&agrupa), Saida::Caractere(&classif),
                      Saida::Caractere(&periodo), Saida::Caractere(&grupo),
                      Saida::Caractere(&janeiro), Saida::Caractere(&buscar),
                      Saida::Caractere(&adiant), Saida::Caractere(&mediaSobre)})) {
        ev->medvant = 1;
        ev->agrupa = agrupa;
        ev->classifMdv = classif;
        ev->periodoMdv = periodo;
        ev->grupoMdv = grupo;
        ev->mes_janeiro = janeiro;
        ev->buscar_base = buscar;
        ev->media_sobre_media = mediaSobre;
        return eventoMedia;
    }
    ev->medvant = 0;
    ev->agrupa = '0';
    ev->classifMdv = ev->periodoMdv = ev->grupoMdv = '1';
    ev->mes_janeiro = ev->buscar_base = '0';
    ev->media_sobre_media = FLAG_NAO;
    return 0;
}

// One row of the events statement into a new record at its code.
void LeEventos(ContextoCalculo *ctx, std::vector<int> *eventoMedia) {
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlEventos);
    int codigo = 0;
    auto ev = std::make_unique<DadosEvento>();
    char desativado = 0;
    for (;;) {
        DadosEvento &e = *ev;
        if (!cur.Proxima(SaidasColunasEvento(&codigo, e, &desativado))) break;
        if (!ExisteCodigo(ctx, codigo)) {
            AvisaCodigoForaDoCalculo(codigo);
            *ev = DadosEvento();
            continue;
        }
        RetiraBrancosDireita(&e.nome);
        e.taxaEve = e.taxa;
        (*eventoMedia)[codigo] = CarregaMediasVant(codigo, &e);
        if (e.medvant == 1 && (e.grupoMdv == '2' || e.grupoMdv == '3'))
            ctx->stEveComposicaoMedVant.push_back(EventoMedVant{codigo});
        ctx->stEve[codigo] = std::move(ev);
        ev = std::make_unique<DadosEvento>();
        if (ctx->ordemAuto == 1) {
            if (!CarregaFormulaEvento(ctx, codigo, CARGA_TUDO)) {
                LimpaFormulaEvento(ctx->stEve[codigo].get());
                continue;
            }
        }
        ctx->eveFormula[ctx->qtdEveFormula++] = codigo;
    }
}

// The composition of one averages event (step 6).
void CarregaComposicao(ContextoCalculo *ctx, int codigo, int eventoMedia,
                       const std::string &cptfin) {
    DadosEvento *ev = ctx->stEve[codigo].get();
    if (ev->agrupa == FLAG_NAO && (TemRescisao(ctx) || TemFeriasComAbono(ctx))) {
        ev->agrupa = FLAG_SIM;
        ev->compoe_liq = FLAG_SIM;
    }
    ev->composicao.clear();
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlComposicao,
                  {ctx->entidade, cptfin, eventoMedia});
    ComposicaoMedVant c;
    while (ProximaComposicao(cur, ctx, &c)) {
        DadosEvento *composto = Evento(ctx, c.evento);
        if (!composto) continue;
        ev->composicao.push_back(c);
        if (ctx->ordemAuto == 0 && !CarregaFormulaEvento(ctx, c.evento, CARGA_LISTAS))
            LimpaFormulaEvento(composto);
    }
}

void CarregaBasesConfig(ContextoCalculo *ctx) {
    ctx->stBaseConfigComposicaoMedVant.clear();
    CursorSql cur(ctx->modoExec, &ctx->qtdCursores, kSqlBasesConfig);
    int base = 0;
    while (cur.Proxima({&base}))
        if (ExisteBase(base)) ctx->stBaseConfigComposicaoMedVant.push_back({base});
}

}  // namespace

void LimpaFormulaEvento(DadosEvento *ev) {
    LimpaFilas(&ev->filas);
    ev->programa.reset();
    ev->basesCompoe.clear();
    ev->basesUsadas.clear();
    ev->eveUsados.clear();
    ev->formulaCarregada = 0;
}

void CarregaOrdemCalc(ContextoCalculo *ctx) {
    CarregaOrdemArmazenada(
        ctx, "SELECT IFNULL(TRIM(ORDEM_CALC), '') FROM VIZIVARI.PARAMETROS_FOLHA", "ORDEM_CALC");
}

void CarregaEventos(ContextoCalculo *ctx) {
    ctx->qtdEveFormula = 0;
    ctx->stEveComposicaoMedVant.clear();
    std::vector<int> eventoMedia(static_cast<size_t>(ctx->tamEve), 0);
    LeEventos(ctx, &eventoMedia);
    char cptfin[32];
    std::snprintf(cptfin, sizeof cptfin, "%04d-%02d-%02d 23:59:59.000", ctx->anoProc, ctx->mesProc,
                  DiasDoMes(ctx->anoProc, ctx->mesProc));
    for (int i = 0; i < ctx->qtdEveFormula; ++i) {
        int codigo = ctx->eveFormula[i];
        if (ctx->stEve[codigo]->medvant == 1)
            CarregaComposicao(ctx, codigo, eventoMedia[codigo], cptfin);
    }
    CarregaBasesConfig(ctx);
}

int CarregaFormulaEvento(ContextoCalculo *ctx, int evento, int modo) {
    DadosEvento *ev = Evento(ctx, evento);
    if (!ev) return 0;
    std::string origem = Origem(evento);
    if (modo & CARGA_FILAS) {
        LimpaFilas(&ev->filas);
        ev->programa.reset();
        ev->formulaCarregada = 0;
        std::string t[5];
        if (!SqlSeleciona(kSqlFilas, {evento}, {&t[0], &t[1], &t[2], &t[3], &t[4]})) return 0;
        if (!CarregaFilasArmazenadas(&ev->filas, t, origem.c_str())) return 0;
        // Decoded once for the run; a form the interpreter cannot run fails the run with its
        // message when it is reached.
        ev->programa = DecodificaFormula(ev->filas, origem.c_str());
        ev->formulaCarregada = 1;
    }
    if ((modo & CARGA_LISTAS) && !CarregaListasEvento(ctx, evento, ev)) return 0;
    return 1;
}

int CarregaListasEvento(ContextoCalculo *ctx, int evento, DadosEvento *ev) {
    ev->basesCompoe.clear();
    ev->basesUsadas.clear();
    ev->eveUsados.clear();
    std::string l[3];
    if (!SqlSeleciona(kSqlListas, {evento}, {&l[0], &l[1], &l[2]})) return 0;
    std::string origem = Origem(evento);
    CarregaListaArmazenada(ctx, l[0], kMaxBase + 1, "BASES_COMPOE", origem.c_str(),
                           &ev->basesCompoe);
    CarregaListaArmazenada(ctx, l[1], kMaxBase + 1, "BASES_USADAS", origem.c_str(),
                           &ev->basesUsadas);
    CarregaListaArmazenada(ctx, l[2], ctx->tamEve, "EVE_USADOS", origem.c_str(), &ev->eveUsados);
    return 1;
}

void CarregaEventosCalc(ContextoCalculo *ctx) {
    ctx->qtdEveLista = 0;
    ctx->qtdEveResc = 0;
    std::unique_ptr<CursorSql> cur;
    if (TemRescisao(ctx)) {
        cur = std::make_unique<CursorSql>(
            ctx->modoExec, &ctx->qtdCursores, kSqlCalcRescisao,
            std::initializer_list<Entrada>{ctx->stResc->dadres->motivoresc, ctx->entidade});
    } else {
        int tipo = ctx->tipoProc == TIPO_PROC_COMPLEMENTAR ? TIPO_PROC_MENSAL : ctx->tipoProc;
        const CopiaEntradaFerias &f = *ctx->stFerias->dadfer;
        bool adiant13 = f.ferias != 0 && f.adiant_13sal == FLAG_SIM && ctx->stFerias->mesfer == 0;
        cur = std::make_unique<CursorSql>(ctx->modoExec, &ctx->qtdCursores,
                                          adiant13 ? kSqlCalcTipoAdiant13 : kSqlCalcTipo,
                                          std::initializer_list<Entrada>{ctx->entidade, tipo});
    }
    // Thanks to the ordering the 'S' row of a code comes first and wins.
    std::vector<char> naLista(static_cast<size_t>(ctx->tamEve), 0);
    int codigo = 0;
    char flag = 0;
    while (cur->Proxima({&codigo, Saida::Caractere(&flag)})) {
        if (!Evento(ctx, codigo) || naLista[codigo]) continue;
        if (ctx->ordemAuto == 0 && !CarregaFormulaEvento(ctx, codigo, CARGA_FILAS)) continue;
        naLista[codigo] = 1;
        ctx->eveCalc[ctx->qtdEveLista] = codigo;
        ctx->movResc[ctx->qtdEveLista] = flag;
        ++ctx->qtdEveLista;
        if (flag == FLAG_SIM) ++ctx->qtdEveResc;
    }
}
