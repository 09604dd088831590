// The vacation and termination runs of the host: their records, the informed items' file, the
// run and what it shows.
#include "ferias_rescisao_host.h"

#include "argumentos_host.h"
#include "banco_host.h"
#include "progresso_host.h"
#include "resultados_host.h"
#include "sessao_host.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

constexpr int kSemData = 19000101;  // no date, in the host records
constexpr int kTipoFerias = 80;
constexpr int kMaxMesesFerias = 6;
constexpr size_t kLarguraPadrao = 80;

int PrimeiroDia(int data) {
    return data / 100 * 100 + 1;
}

int ProximoMes(int competencia) {
    int ano = competencia / 10000, mes = competencia / 100 % 100;
    return mes == 12 ? (ano + 1) * 10000 + 101 : ano * 10000 + (mes + 1) * 100 + 1;
}

std::string TextoData(int data) {
    char txt[11];
    FormataDataHost(data, txt);
    return txt;
}

std::string TextoMes(int competencia) {
    char txt[16];
    std::snprintf(txt, sizeof txt, "%04d-%02d", competencia / 10000, competencia / 100 % 100);
    return txt;
}

// The acquisition period's first and last days; 0 when the database has no such period.
void LePeriodo(const std::string &banco, const PedidoFerias &p, int *ini, int *fim) {
    *ini = *fim = 0;
    ConsultaHost q(banco,
                   "SELECT DT_AQUIS_INI, DT_AQUIS_FIN FROM PERIODOS WHERE I_ENTIDADES = ?1"
                   " AND I_FUNCIONARIOS = ?2 AND I_PERIODOS = ?3");
    if (!q.ok()) return;
    sqlite3_bind_int(q.st(), 1, p.entidade);
    sqlite3_bind_int(q.st(), 2, p.funcionario);
    sqlite3_bind_int(q.st(), 3, p.periodo);
    if (sqlite3_step(q.st()) != SQLITE_ROW) return;
    LeData(reinterpret_cast<const char *>(sqlite3_column_text(q.st(), 0)), ini);
    LeData(reinterpret_cast<const char *>(sqlite3_column_text(q.st(), 1)), fim);
}

// The closing line of a run the library shows no progress for: one employee, done.
void MostraConcluido(int funcionario, double segundos) {
    QuadroProgresso q;
    q.atual = q.total = q.feitos = 1;
    q.funcionario = funcionario;
    q.decorrido = segundos;
    if (!isatty(STDERR_FILENO)) {
        std::fprintf(stderr, "%s\n", LinhaSimples(q).c_str());
        return;
    }
    const char *colunas = std::getenv("COLUMNS");
    int n = colunas ? std::atoi(colunas) : 0;
    size_t largura = n > 1 ? static_cast<size_t>(n) : kLarguraPadrao;
    std::fprintf(stderr, "%s\n", LinhaProgresso(q, largura - 1).c_str());
}

// The summary of one processing of the run and, with holerite, the employee's payslip.
int MostraProcessamento(const char *comando, const std::string &banco, const ProcessamentoHost &p,
                        int funcionario, bool holerite = true) {
    ResumoCalculo r;
    std::string erro;
    if (!LeResumoCalculo(banco, p, {funcionario}, &r, &erro)) {
        ErroHost(comando, "o cálculo terminou, mas os resultados não podem ser lidos: " + erro);
        return 1;
    }
    MostraResumoCalculo(r);
    if (!holerite) {
        std::printf("os movimentos e as bases estão nas tabelas HOMOLOGNET\n");
        return 0;
    }
    if (r.comResultados == 0) return 0;
    std::printf("\n");
    if (!MostraHolerite(banco, p, funcionario, &erro)) {
        ErroHost(comando, erro);
        return 1;
    }
    return 0;
}

std::string Filtro(int funcionario) {
    return "f.i_funcionarios = " + std::to_string(funcionario);
}

// The text without the blanks around it.
std::string Apara(const std::string &t) {
    size_t i = t.find_first_not_of(" \t\r");
    if (i == std::string::npos) return std::string();
    return t.substr(i, t.find_last_not_of(" \t\r") - i + 1);
}

// The texts of a host record the library reads during the call.
char kVazio[] = "";
char kZero[] = "0";

}  // namespace

bool MontaEntradaFerias(const std::string &banco, const PedidoFerias &p, EntradaFerias *f,
                        std::string *erro) {
    *f = EntradaFerias{};
    int meses = 0;
    for (int cpt = PrimeiroDia(p.inicio); cpt <= PrimeiroDia(p.fim); cpt = ProximoMes(cpt)) {
        if (meses == kMaxMesesFerias) {
            *erro = "o gozo das férias passa de seis meses";
            return false;
        }
        int de = p.inicio > cpt ? p.inicio : cpt;
        int ate = p.fim < UltimoDiaDoMes(cpt) ? p.fim : UltimoDiaDoMes(cpt);
        f->comp_fer[meses] = cpt;
        f->procFer[meses] = p.proc;
        f->diasGozoMes[meses] = ate % 100 - de % 100 + 1;
        f->num_dias_gozo += f->diasGozoMes[meses];
        ++meses;
    }
    f->meses_fer = meses;
    f->ferias = p.ferias;
    f->periodo = p.periodo;
    LePeriodo(banco, p, &f->dt_aquis_ini, &f->dt_aquis_fin);
    f->dt_gozo_ini = p.inicio;
    f->dt_gozo_fin = p.fim;
    f->num_dias_abono = p.abono;
    f->comp_abono = p.abono > 0 ? f->comp_fer[0] : kSemData;
    f->avos_ferias = 12;
    f->desc_faltas = 'N';
    f->num_dias_dir = p.diasDireito;
    f->pagto_ferias = 1;
    f->adiant_13sal = p.adiant13 ? 'S' : 'N';
    f->pag_nao_goza = p.pagoNaoGozado ? 'S' : 'N';
    f->coletiva = p.coletiva ? 1 : 0;
    f->irrf_ultmes_fer = p.irrfUltimoMes ? 'S' : 'N';
    f->formapag13ferias = 'P';
    f->num_dias_ferias_config = p.diasDireito;
    f->filtroFerias = p.filtroFerias.empty() ? nullptr : const_cast<char *>(p.filtroFerias.c_str());
    f->codfunc = p.funcionario;
    return true;
}

EntradaRescisao MontaEntradaRescisao(const PedidoRescisao &p) {
    EntradaRescisao r{};
    r.rescisao = p.rescisao;
    r.motivoresc = p.motivo;
    r.dt_aviso = p.aviso ? p.aviso : kSemData;
    r.dt_rescisao = p.data;
    r.aviso_ind = p.avisoIndenizado ? 'S' : 'N';
    r.vlr_saldo_fgts = p.saldoFgts;
    r.fgts_mesant = 'N';
    r.compl_mensal = p.verbas.empty() ? 'N' : 'S';  // the informed items join the run
    r.calc_princ = 'S';
    r.verba_resc = 'N';
    r.trab_dia_resc = p.trabalhouDia ? 'S' : 'N';
    r.deb_adm_pub = r.proc_adm = r.mensal = r.repor_vaga = 'N';
    r.incapaz_trab = '0';
    r.aviso_desc = r.novo_emprego = r.jornada_sem_integ = r.jornada_trab_sabado = 'N';
    r.dias_aviso_ind = p.avisoIndenizado ? p.diasAviso : 0;
    r.tipoRescisaoFunc = '0';
    r.causa_afastamento = kVazio;
    r.nexo_causal = kZero;
    r.cumprimento = -1;
    r.observacao = kZero;
    return r;
}

bool LeVerbasRescisao(const std::string &arquivo, std::vector<VerbaRescisao> *verbas,
                      std::string *erro) {
    std::string texto;
    if (!LeArquivoTexto(arquivo, &texto, erro)) return false;
    std::istringstream linhas(texto);
    std::string linha;
    for (int n = 1; std::getline(linhas, linha); ++n) {
        linha = Apara(linha);
        if (linha.empty() || linha[0] == '#') continue;
        const size_t igual = linha.find('='), ponto = linha.find(';');
        VerbaRescisao v{};
        bool ok =
            igual != std::string::npos && (ponto == std::string::npos || ponto > igual) &&
            LeInteiro(Apara(linha.substr(0, igual)).c_str(), &v.evento) && v.evento >= 1 &&
            LeNumeroDecimal(Apara(linha.substr(igual + 1, ponto - igual - 1)).c_str(), &v.vlr_calc);
        if (ok && ponto != std::string::npos)
            ok = LeNumeroDecimal(Apara(linha.substr(ponto + 1)).c_str(), &v.vlr_inf);
        if (!ok) {
            *erro = arquivo + ", linha " + std::to_string(n) + ": \"" + linha +
                    "\" não é EVENTO=VALOR ou EVENTO=VALOR;REFERÊNCIA";
            return false;
        }
        v.indicador1 = v.indicador2 = 'N';
        verbas->push_back(v);
    }
    return true;
}

int RodaFeriasHost(const char *comando, const std::string &banco, const PedidoFerias &p) {
    if (!ConfereEntidade(comando, banco, p.entidade)) return 1;
    EntradaFerias f;
    std::string erro;
    if (!MontaEntradaFerias(banco, p, &f, &erro)) {
        ErroHost(comando, erro);
        return 1;
    }
    const int pagto = p.pagto ? p.pagto : p.inicio;
    std::printf(
        "férias %d do funcionário %d: gozo de %s a %s (%d dias) em %d %s, pagamento em %s\n",
        p.ferias, p.funcionario, TextoData(p.inicio).c_str(), TextoData(p.fim).c_str(),
        f.num_dias_gozo, f.meses_fer, f.meses_fer == 1 ? "mês" : "meses", TextoData(pagto).c_str());
    std::fflush(stdout);
    const std::string conexao = TextoConexao(banco), filtro = Filtro(p.funcionario);
    ExecucaoComProgresso e = RodaComProgresso(comando, banco, [&](HWND) {
        return CalcFerias(conexao.c_str(), 0, filtro.c_str(), p.filtro2.c_str(), p.entidade, pagto,
                          1, &f, 0, p.simulado ? 1 : 0, p.purga ? 1 : 0);
    });
    if (!e.ok) return e.status();
    MostraConcluido(p.funcionario, e.segundos);
    for (int m = 0; m < f.meses_fer; ++m) {
        std::printf("%sférias de %s (tipo de processamento %d, processamento %d)\n", m ? "\n" : "",
                    TextoMes(f.comp_fer[m]).c_str(), kTipoFerias, f.procFer[m]);
        ProcessamentoHost pm{p.entidade, f.comp_fer[m], kTipoFerias, f.procFer[m], 0};
        if (int s = MostraProcessamento(comando, banco, pm, p.funcionario)) return s;
    }
    std::printf("tempo: %s (%.2f s)\n", FormataTempo(e.segundos).c_str(), e.segundos);
    return 0;
}

int RodaRescisaoHost(const char *comando, const std::string &banco, const PedidoRescisao &p) {
    if (!ConfereEntidade(comando, banco, p.entidade)) return 1;
    EntradaRescisao r = MontaEntradaRescisao(p);
    std::vector<VerbaRescisao> verbas = p.verbas;
    verbas.push_back(VerbaRescisao{});  // the ending item
    const int competencia = p.competencia ? p.competencia : PrimeiroDia(p.data);
    const int pagto = p.pagto ? p.pagto : p.data;
    std::printf(
        "rescisão %d do funcionário %d em %s (motivo %d), competência %s, tipo de processamento "
        "%d, processamento %d, pagamento em %s%s\n",
        p.rescisao, p.funcionario, TextoData(p.data).c_str(), p.motivo,
        TextoMes(competencia).c_str(), p.tipo, p.proc, TextoData(pagto).c_str(),
        p.homolognet ? "; resultados nas tabelas HOMOLOGNET" : "");
    std::fflush(stdout);
    const std::string conexao = TextoConexao(banco), filtro = Filtro(p.funcionario);
    ExecucaoComProgresso e = RodaComProgresso(comando, banco, [&](HWND) {
        return CalcResc(conexao.c_str(), 0, filtro.c_str(), p.entidade, competencia, p.tipo, p.proc,
                        0, pagto, 1, &r, verbas.data(), 0, p.simulado ? 1 : 0, p.homolognet ? 1 : 0,
                        nullptr);
    });
    if (!e.ok) return e.status();
    MostraConcluido(p.funcionario, e.segundos);
    ProcessamentoHost pr{p.entidade, competencia, p.tipo, p.proc, 0};
    if (int s = MostraProcessamento(comando, banco, pr, p.funcionario, !p.homolognet)) return s;
    std::printf("tempo: %s (%.2f s)\n", FormataTempo(e.segundos).c_str(), e.segundos);
    return 0;
}
