// Host state: messages, the progress control, the cancel poll and the last-error text.
#include "Trivena9.h"
#include "apoio_testes.h"
#include "common/estado_processo.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gMensagens;
int gPedeCancelarNaChamada = 0;
int gCanceladoVisto = -1;
const char *gEscreveNoBuffer = nullptr;

void T9_STDCALL CbMensagem(const char *titulo, const char *texto) {
    gMensagens.push_back(std::string(titulo) + "|" + texto);
}
void T9_STDCALL CbCancela(DadosCancela d) {
    gCanceladoVisto = d.cancelado;
    if (gEscreveNoBuffer) std::strcpy(d.texto, gEscreveNoBuffer);
    if (gPedeCancelarNaChamada) SetaCancelado(1);
}

class EstadoProcesso : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstadoProcesso();
        gMensagens.clear();
        gPedeCancelarNaChamada = 0;
        gCanceladoVisto = -1;
        gEscreveNoBuffer = nullptr;
        controle = T9CriaControleEdicao();
        gHwndProgresso = controle;
    }
    void TearDown() override {
        T9DestroiJanela(controle);
        ReiniciaEstadoProcesso();
    }
    std::string Texto() {
        char buf[256];
        T9LeTexto(controle, buf, sizeof buf);
        return buf;
    }
    HWND controle;
};

TEST_F(EstadoProcesso, ProgressTextsReplaceTheControlsText) {
    SetaTextoProgresso("calc1 de 10");
    SetaTextoProgresso("End");
    EXPECT_EQ("End", Texto());
    SetaNumProgresso(1234);
    EXPECT_EQ("1234", Texto());
    SendMessageA(controle, EM_LIMITTEXT, 5, 0);
    SetaTextoProgresso("tempodecor00:00:01");
    EXPECT_EQ("tempo", Texto());  // the control cuts what it cannot hold
}

TEST_F(EstadoProcesso, MessagesGoToTheCallbackAndAnswerYes) {
    CapturaCaixas caixas(7);
    EXPECT_EQ(7, MostraMensagem(nullptr, "texto", "título", kCaixaPerguntaNao));
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ(kCaixaPerguntaNao, caixas.caixas[0].tipo);
    SetaCallback(CbMensagem, nullptr, nullptr);
    EXPECT_EQ(kRespostaSim, MostraMensagem(nullptr, "pergunta", "cálculo", kCaixaPerguntaNao));
    EXPECT_EQ(std::vector<std::string>{"cálculo|pergunta"}, gMensagens);
    EXPECT_EQ(1u, caixas.caixas.size());
    SetaCallback(nullptr, nullptr, nullptr);  // boxes again
    MostraMensagem(nullptr, "x", "y", 0);
    EXPECT_EQ(2u, caixas.caixas.size());
}

TEST_F(EstadoProcesso, CancelPoll) {
    char buf[10] = "";
    // without a cancel callback the control's text is read
    T9DefineTexto(controle, "can");
    EXPECT_EQ(3, LeTextoJanela(controle, buf, sizeof buf));
    EXPECT_STREQ("can", buf);

    SetaCallback(nullptr, nullptr, CbCancela);
    SetaCancelado(1);  // made outside the callback: passed on once, then dropped
    std::strcpy(buf, "");
    EXPECT_EQ(0, LeTextoJanela(controle, buf, sizeof buf));
    EXPECT_EQ(1, gCanceladoVisto);
    EXPECT_EQ(0, LeTextoJanela(controle, buf, sizeof buf));
    EXPECT_EQ(0, gCanceladoVisto);

    gPedeCancelarNaChamada = 1;  // made during the callback: "can" and 3
    EXPECT_EQ(3, LeTextoJanela(controle, buf, sizeof buf));
    EXPECT_STREQ("can", buf);

    gPedeCancelarNaChamada = 0;
    gEscreveNoBuffer = "can";  // the callback may write it itself
    std::strcpy(buf, "");
    EXPECT_EQ(0, LeTextoJanela(controle, buf, sizeof buf));
    EXPECT_STREQ("can", buf);
}

TEST_F(EstadoProcesso, CancelQuestionAndPause) {
    int pausa = 0;
    CapturaCaixas nao(7);
    T9DefineTexto(controle, "calc1 de 2");
    EXPECT_EQ(0, VerificaCancelamento(&pausa));
    EXPECT_TRUE(nao.caixas.empty());
    T9DefineTexto(controle, "can");
    EXPECT_EQ(0, VerificaCancelamento(&pausa));
    ASSERT_EQ(1u, nao.caixas.size());
    EXPECT_EQ("Deseja cancelar o cálculo?", nao.caixas[0].texto);
    EXPECT_EQ("cálculo", nao.caixas[0].titulo);
    EXPECT_EQ(0x124u, nao.caixas[0].tipo);
    nao.resposta = kRespostaSim;
    EXPECT_EQ(1, VerificaCancelamento(&pausa));
    // with a message callback the question is answered yes at once
    SetaCallback(CbMensagem, nullptr, CbCancela);
    gPedeCancelarNaChamada = 1;
    T9DefineTexto(controle, "calc2 de 2");
    EXPECT_EQ(1, VerificaCancelamento(&pausa));
    EXPECT_EQ(1u, gMensagens.size());
}

TEST_F(EstadoProcesso, LastErrorTextIsBoundedAndKeptByStateExports) {
    std::string longo(3000, 'x');
    longo[2046] = '\xC3';  // a two-byte character across the limit
    longo[2047] = '\xA7';
    DefineMsgUltErro(longo.c_str());
    EXPECT_EQ(2046u, std::strlen(GetMsgUltErro()));
    DefineMsgUltErro("falha anterior");
    SetaParent(nullptr);
    SetaCancelado(0);
    SetaCallback(nullptr, nullptr, nullptr);
    EXPECT_STREQ("falha anterior", GetMsgUltErro());
    ResetaUltErro(1);
    EXPECT_STREQ("", GetMsgUltErro());
    EXPECT_EQ(1, gSilencioso);
    DefineMsgUltErro(nullptr);
    EXPECT_STREQ("", GetMsgUltErro());
}

TEST_F(EstadoProcesso, ErrorsOfLoadersShowABoxUnlessSilent) {
    CapturaCaixas caixas;
    AvisaErro("ERRO: teste");
    ASSERT_EQ(1u, caixas.caixas.size());
    EXPECT_EQ("Advertência", caixas.caixas[0].titulo);
    gSilencioso = 1;
    AvisaErro("ERRO: silencioso");
    EXPECT_EQ(1u, caixas.caixas.size());
    EXPECT_STREQ("ERRO: silencioso", GetMsgUltErro());
}

}  // namespace
