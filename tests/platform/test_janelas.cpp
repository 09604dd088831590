// Window stand-ins: edit controls, visibility and the default answers of message boxes.
#include "win/standin_host.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(Janelas, EditControlSelectionAndReplacement) {
    HWND c = T9CriaControleEdicao();
    std::vector<std::string> vistos;
    T9DefineAoMudar(
        c,
        [](HWND, const char *t, void *u) {
            static_cast<std::vector<std::string> *>(u)->push_back(t);
        },
        &vistos);
    SendMessageA(c, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("abcdef"));
    SendMessageA(c, EM_SETSEL, 1, 3);
    SendMessageA(c, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("XY"));
    char buf[4];
    EXPECT_EQ(3, GetWindowTextA(c, buf, sizeof buf));
    EXPECT_STREQ("aXY", buf);
    EXPECT_EQ(6, GetWindowTextLengthA(c));
    SendMessageA(c, EM_SETSEL, 0, -1);  // everything
    SendMessageA(c, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("novo"));
    EXPECT_EQ((std::vector<std::string>{"abcdef", "aXYdef", "novo"}), vistos);
    EXPECT_EQ(0, GetWindowTextA(c, buf, 0));
    T9DestroiJanela(c);
    EXPECT_EQ(0, GetWindowTextLengthA(c));  // a destroyed handle does nothing
    EXPECT_EQ(0, SendMessageA(nullptr, EM_SETSEL, 0, 1));
}

TEST(Janelas, ShowAndUpdate) {
    HWND j = T9CriaJanela();
    EXPECT_EQ(0, T9JanelaVisivel(j));
    EXPECT_EQ(0, ShowWindow(j, SW_SHOW));
    EXPECT_EQ(1, UpdateWindow(j));
    EXPECT_EQ(1, T9JanelaVisivel(j));
    EXPECT_EQ(1, T9ContaAtualizacoes(j));
    T9DestroiJanela(j);
    EXPECT_EQ(0, ShowWindow(j, SW_SHOW));
}

TEST(Janelas, DefaultButtons) {
    struct Caso {
        UINT tipo;
        int resposta;
    } casos[] = {
        {MB_OK | MB_ICONWARNING, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
    };
    for (const Caso &c : casos) EXPECT_EQ(c.resposta, T9RespostaPadrao(c.tipo)) << c.tipo;
}

}  // namespace
