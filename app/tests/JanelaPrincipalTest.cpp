// The host's main window without windows: its report section opens the
// report centre through the report display the creators make, and closing
// the main window closes it too.
#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

#include "JanelaPrincipal.h"

namespace {

TEST(JanelaPrincipalTest, TheReportSectionOpensTheReportCentre) {
    ui::test::ScreensGuard telas;
    dlg::test::ScriptedDialogsGuard caixas;
    auto janela = ui::New<host::frm_principal>(nullptr);
    janela->Show();
    EXPECT_EQ(janela->fraRelatorios.Caption(), "Relatórios");
    ui::CommandButton* central = janela->Botao("Central de Relatórios");
    ASSERT_NE(central, nullptr);
    ui::user::Click(*central);
    ui::Form* aberta = ui::FindOpenForm("Central de Relatórios");
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->Library(), "Gastiq");
    // A second press shows the same centre.
    ui::user::Click(*central);
    EXPECT_EQ(ui::FindOpenForm("Central de Relatórios"), aberta);
    janela->Unload();
    EXPECT_EQ(ui::FindOpenForm("Central de Relatórios"), nullptr);
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
