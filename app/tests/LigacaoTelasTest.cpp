// The host's wiring of the screen model into the core: the open-window check
// of the utility procedures sees the forms that are really open.
#include <gtest/gtest.h>

#include <dlg/Dialogs.h>
#include <dlg/testing/GTestDialogs.h>
#include <ui/Form.h>
#include <ui/testing/GTestScreens.h>

#include <core/IRegistroTelas.h>
#include "LigacaoTelas.h"
#include <core/cUtlGeral.h>

namespace {

class cadastro_fornecedor : public ui::Form {
public:
    cadastro_fornecedor() : Form("cadastro_fornecedor", "Fenrow") { SetCaption("Cadastro de Fornecedores"); }
};

class LigacaoTelasTest : public ::testing::Test {
protected:
    void SetUp() override { host::LigaRegistroTelas(); }
    void TearDown() override { IRegistroTelas::Define(nullptr); }

    ui::test::ScreensGuard telas;
    dlg::test::ScriptedDialogsGuard caixas;
};

TEST_F(LigacaoTelasTest, OpenScreenIsSeenByItsExactCaptionAndAnnounced) {
    auto tela = ui::New<cadastro_fornecedor>();
    tela->Show();

    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_TRUE(cUtlGeral().VerificaTelaAberta("Cadastro de Fornecedores", "A tela de fornecedores já está aberta"));
    auto caixa = caixas->LastBox();
    EXPECT_EQ(caixa.prompt, "A tela de fornecedores já está aberta");
    EXPECT_EQ(caixa.Icon(), dlg::vbCritical);

    // The caption must match exactly: no box, no window.
    EXPECT_FALSE(cUtlGeral().VerificaTelaAberta("cadastro de fornecedores", ""));
    EXPECT_FALSE(cUtlGeral().VerificaTelaAberta("Cadastro de Fornecedores ", ""));

    tela->Unload();
    EXPECT_FALSE(cUtlGeral().VerificaTelaAberta("Cadastro de Fornecedores", ""));
}

}  // namespace
