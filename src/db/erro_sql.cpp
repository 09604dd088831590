// The SQL error report and the composition of an application error raised by the database.
#include "db/erro_sql.h"

#include "common/estado_processo.h"
#include "common/textos.h"
#include "db/comandos.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kTamObjeto = 49;  // text of 50 bytes with its terminator
constexpr size_t kDigitosCodigo = 7;
constexpr size_t kLimiteSolucaoComCaminho = 198;
constexpr unsigned kLimiteRelato = kTamMsgUltErro - 1;

// Cuts s to at most n bytes without splitting a character.
std::string CorteBytes(const std::string &s, size_t n) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

size_t ContaCaracteres(const std::string &s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct MensagemRaiserror {
    std::string objeto;
    int codigo = 0;
    std::vector<std::string> parametros;
};

// The fields of "RAISERROR executed: " + object TAB code TAB parameters..., as the report
// reads them: a fixed prefix and the last character dropped, TABs between the fields.
MensagemRaiserror LeMensagem(const std::string &texto) {
    MensagemRaiserror m;
    size_t prefixo = texto.find("RAISERROR executed") != std::string::npos ? 21 : 22;
    std::string t = texto.size() > prefixo ? texto.substr(prefixo) : std::string();
    if (!t.empty()) t.pop_back();
    size_t tab1 = t.find('\t');
    m.objeto = CorteBytes(t.substr(0, tab1), kTamObjeto);
    if (tab1 == std::string::npos) return m;
    size_t tab2 = t.find('\t', tab1 + 1);
    std::string cod =
        t.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
    size_t digitos = 0;
    while (digitos < cod.size() && digitos < kDigitosCodigo && cod[digitos] >= '0' &&
           cod[digitos] <= '9')
        ++digitos;
    for (size_t i = 0; i < digitos; ++i) m.codigo = m.codigo * 10 + (cod[i] - '0');
    while (tab2 != std::string::npos) {
        size_t prox = t.find('\t', tab2 + 1);
        m.parametros.push_back(
            t.substr(tab2 + 1, prox == std::string::npos ? std::string::npos : prox - tab2 - 1));
        tab2 = prox;
    }
    return m;
}

// The solution with its "<action>" replaced by the action's menu path.
std::string SolucaoComCaminho(const std::string &solucao) {
    size_t abre = solucao.find('<');
    if (abre == std::string::npos) return solucao;
    size_t fecha = solucao.find('>', abre + 1);
    if (fecha == std::string::npos) return solucao;
    std::string acao = solucao.substr(abre + 1, fecha - abre - 1);
    std::string caminho;
    std::string usuario = db_usuario_atual();
    if (!SqlSeleciona("SELECT substr(trim(FG_CAMINHOMENU(:b_acao, :b_usuario, 300, 1)), 1, 197)",
                      {acao, usuario}, {&caminho}, kSilencioso) ||
        caminho.empty())
        caminho = "(menu não identificado)";
    if (ContaCaracteres(solucao) + ContaCaracteres(caminho) > kLimiteSolucaoComCaminho)
        return solucao;
    return solucao.substr(0, abre) + caminho + solucao.substr(fecha + 1);
}

}  // namespace

void MontaMsgErroBanco() {
    const SQLCA salvo = sqlca;
    if (db_numero_ultimo_erro() == kNumeroRaiserror) {
        MensagemRaiserror m = LeMensagem(gMsgUltErro);
        char tipo = ' ';
        std::string descricao, solucao;
        if (!SqlSeleciona("SELECT TIPO_ERRO, substr(DESCRICAO, 1, 750), "
                          "substr(IFNULL(SOLUCAO, ''), 1, 750) FROM ERROS "
                          "WHERE I_OBJETO = :b_objeto AND I_ERRO = :b_codigo",
                          {m.objeto, m.codigo}, {Saida::Caractere(&tipo), &descricao, &solucao},
                          kSilencioso)) {
            tipo = ' ';
            descricao = "Código do erro não informado!";
            solucao.clear();
        }
        const char *textoTipo =
            tipo == 'A' ? "\n\nTipo do Erro: Aplicação" : "\n\nTipo do erro: Banco";
        std::string relato = "Número do erro: " + m.objeto + " - " + std::to_string(m.codigo) +
                             " " + textoTipo + " \n\nDescrição:\n" + descricao;
        if (ContaCaracteres(solucao) > 1) relato += "\n\nSolução:\n" + SolucaoComCaminho(solucao);
        for (const std::string &p : m.parametros) {
            int pos = PosicaoStr(relato.c_str(), "?", 1);
            if (!pos) continue;
            relato = SubstituiStr(relato.c_str(), pos, 1, p.c_str(), kLimiteRelato);
        }
        DefineMsgUltErro(relato.c_str());
    }
    sqlca = salvo;
}

int MostraErroSql() {
    const int codigo = sqlca.sqlcode;
    gMsgUltErro[0] = '\0';
    sqlerror_message(&sqlca, gMsgUltErro, 1900);
    if (gSilencioso == 1) return codigo;
    MontaMsgErroBanco();
    MostraMensagem(gHwndParent, gMsgUltErro, "Advertência", kCaixaAviso);
    return codigo;
}
