// The salary snapshots of a salary-change run and the salary history rows written from them.
#include "results/hist_salarial.h"

#include "calculation/contexto.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "common/horas.h"
#include "common/numeros.h"
#include "results/gravacao.h"
#include "results/valores_sql.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The instant of a new row: one second after the employee's latest row of the same day when
// that row is not before the instant proposed. Rows at the very instant proposed count (a
// row stored earlier in the same second would otherwise collide with the new one).
const char kSqlInstante[] =
    "SELECT IFNULL(strftime('%Y-%m-%d %H:%M:%f', MAX(DT_ALTERACOES), '+1 second'), :b_dtproc)"
    " FROM VIZIVARI.HIST_SALARIAIS WHERE I_ENTIDADES = :b_entidade"
    " AND I_FUNCIONARIOS = :b_codfunc AND date(DT_ALTERACOES) = date(:b_dtproc)"
    " AND DT_ALTERACOES >= :b_dtproc";

const char kSqlInsereHistorico[] =
    "INSERT INTO VIZIVARI.HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, I_NIVEIS,"
    " I_CLAS_NIVEIS, I_REFERENCIAS, I_MOTIVOS_ALTSAL, I_ATOS, SALARIO, HORAS_MES, HORAS_SEM,"
    " CONTROLA_JORNADA_PARC) VALUES (:b_entidade, :b_codfunc, :b_dtalteracao, :b_niveis,"
    " :b_clasniveis, :b_referencias, :b_motivo, :b_ato, :b_salario, :b_horasmes, :b_horassem,"
    " :b_controla)";

constexpr double kSalarioMinimoHistorico = 0.01;

void CopiaCodigo(char (&destino)[10], const char (&origem)[10]) {
    std::memcpy(destino, origem, sizeof destino);
    destino[sizeof destino - 1] = '\0';
}

bool MesmoCodigo(const char (&a)[10], const char (&b)[10]) {
    return std::strncmp(a, b, sizeof a) == 0;
}

// The level, class, reference and salary after the formula equal those before it.
bool SemAlteracao(const HistSalarial &h) {
    return h.i_niveis == h.i_niveis_ant && MesmoCodigo(h.i_clas_niveis, h.i_clas_niveis_ant) &&
           MesmoCodigo(h.i_referencias, h.i_referencias_ant) &&
           MesmosCentavos(h.salario, h.salario_ant);
}

// A class or reference that holds none: empty, or the '@' of the employee selection.
std::string CodigoNivel(const char (&codigo)[10], bool *nulo) {
    std::string c(codigo, strnlen(codigo, sizeof codigo));
    *nulo = c.empty() || c == "@";
    return c;
}

// The proposed instant: the change date (the competence when the change lies before it)
// at the time of day given.
std::string InstanteProposto(const ContextoCalculo *ctx, const HistSalarial &h, int hora) {
    std::string dia = h.dt_alteracao < ctx->competencia ? std::string(ctx->cptProc)
                                                        : ConverteDataStr(h.dt_alteracao);
    char txt[40];
    std::snprintf(txt, sizeof txt, "%s %02d:%02d:%02d.000", dia.c_str(), HoraDe(hora),
                  MinutoDe(hora), SegundoDe(hora));
    return txt;
}

int InsereHistorico(ContextoCalculo *ctx, const DadosAltSalarial &alt, const HistSalarial &h,
                    int hora) {
    std::string proposto = InstanteProposto(ctx, h, hora);
    char instante[24];
    if (!SqlSeleciona(kSqlInstante, {proposto, ctx->entidade, h.i_funcionarios}, {instante}))
        std::snprintf(instante, sizeof instante, "%s", proposto.c_str());
    bool semClasse, semReferencia;
    std::string classe = CodigoNivel(h.i_clas_niveis, &semClasse);
    std::string referencia = CodigoNivel(h.i_referencias, &semReferencia);
    return SqlExecuta(
        kSqlInsereHistorico,
        {ctx->entidade, h.i_funcionarios, instante,
         h.i_niveis > 0 ? Entrada(h.i_niveis) : Entrada::Nulo(), TextoOuNulo(classe, semClasse),
         TextoOuNulo(referencia, semReferencia), alt.i_motivos_altsal,
         alt.i_atos > 0 ? Entrada(alt.i_atos) : Entrada::Nulo(), h.salario, h.horas_mes,
         h.horas_sem, CaractereOuNulo(h.controla_jornada_parc)});
}

}  // namespace

int RegistraAltSalarial(ContextoCalculo *ctx, int fase) {
    if (!ctx->stAltSal) return 0;
    const DadosFuncionario &f = *ctx->stFun;
    if (fase == 1) {
        HistSalarial h;
        h.i_funcionarios = f.i_funcionarios;
        h.dt_alteracao = ctx->stAltSal->dt_alteracao;
        h.i_niveis_ant = h.i_niveis = f.i_niveis;
        CopiaCodigo(h.i_clas_niveis_ant, f.i_clas_niveis);
        CopiaCodigo(h.i_clas_niveis, f.i_clas_niveis);
        CopiaCodigo(h.i_referencias_ant, f.i_referencias);
        CopiaCodigo(h.i_referencias, f.i_referencias);
        h.salario_ant = h.salario = f.salc;
        h.horas_mes = f.hrsmes;
        h.horas_sem = f.horas_sem;
        h.controla_jornada_parc = f.controla_jornada_parc;
        ctx->stHistSal.push_back(h);
        return 1;
    }
    // The tail is the snapshot of this employee taken before his formula.
    if (ctx->stHistSal.empty() || ctx->stHistSal.back().i_funcionarios != f.i_funcionarios)
        return 0;
    HistSalarial &h = ctx->stHistSal.back();
    bool igual = h.i_niveis == f.i_niveis && MesmoCodigo(h.i_clas_niveis, f.i_clas_niveis) &&
                 MesmoCodigo(h.i_referencias, f.i_referencias) && MesmosCentavos(h.salario, f.salc);
    if (igual || f.salc < kSalarioMinimoHistorico) {
        ctx->stHistSal.pop_back();
        return 0;
    }
    h.i_niveis = f.i_niveis;
    CopiaCodigo(h.i_clas_niveis, f.i_clas_niveis);
    CopiaCodigo(h.i_referencias, f.i_referencias);
    h.salario = f.salc;
    return 1;
}

int GravaHistSalarialHora(ContextoCalculo *ctx, int horaAtual) {
    if (ctx->stHistSal.empty() || !ctx->stAltSal) {
        DefineMsgUltErro("Nenhuma alteração salarial a gravar no histórico salarial!");
        return 0;
    }
    for (const HistSalarial &h : ctx->stHistSal) {
        if (SemAlteracao(h) || h.salario < kSalarioMinimoHistorico) continue;
        if (!InsereHistorico(ctx, *ctx->stAltSal, h, horaAtual)) return 0;
    }
    return 1;
}

int GravaHistSalarial(ContextoCalculo *ctx) {
    int hora = 0;
    RetornaHoraAtual(&hora);
    return GravaHistSalarialHora(ctx, hora);
}
