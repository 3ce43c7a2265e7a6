// The host's main window without windows: its report section opens the
// report centre through the report display the creators make, and closing
// the main window closes it too.
#include <gtest/gtest.h>

#include <com/Registry.h>
#include <dlg/testing/GTestDialogs.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

#include "JanelaPrincipal.h"

#include <domain/financeiro/dtoParcelamentoBaixaPagar.h>
#include <domain/fiscal/cDPFunRural.h>
#include <domain/interfaces/cIMapCadFaixaPeriodo.h>
#include <screens/movement/FacesTelas.h>
#include <screens/movement/TelasMovimento.h>

#include <string>
#include <utility>

namespace {

TEST(JanelaPrincipalTest, TheReportSectionOpensTheReportCentre) {
    // Both guards are declared before the window so that they are destroyed after it, and are
    // still in place for whatever the window does while closing.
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
    // The same pointer as before means the second click did not replace the open centre.
    EXPECT_EQ(ui::FindOpenForm("Central de Relatórios"), aberta);
    janela->Unload();
    // The lookup goes by caption, so a duplicate centre left open by the second click would also
    // be found here.
    EXPECT_EQ(ui::FindOpenForm("Central de Relatórios"), nullptr);
    // No message box may have appeared on the way, which also rules out an error that was
    // announced and then passed over.
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The movement section's buttons reach their screens through the movement
// display the creators make; closing the main window closes them.
TEST(JanelaPrincipalTest, TheMovementSectionOpensItsScreens) {
    // Each pair holds the form name whose creator is replaced and the caption. The caption serves
    // three times: to find the button, to title the test's screen and to look that screen up, so
    // button and screen must carry the same text.
    const std::pair<const char*, const char*> telasMovimento[] = {
        {"frm_manutencao_pedidos_compras", "Manutenção Pedidos de Compras"},
        {"movimento_pedido_mercadoria", "Pedido Compra de Mercadoria"},
        {"frm_analise_compras", "Análise de produtos para compra"},
        {"MovimentoMetaVendas", "Movimento Meta de Vendas"},
        {"frm_fechamento_caixa_conciliado", "Fechamento de Caixa Conciliado"},
        {"frm_trans_especies_caixa", "Transferência de Espécies do Caixa"},
        {"frm_encerramento_inventario", "Manutenção de Inventário"},
        {"frm_consulta_saldo_endereco_estoque", "Manutenção de Estoque por Endereço"},
        {"frm_consulta_mov_end_estoque", "Movimentação - Endereço de Estoque"},
        {"frm_alteraFinanceiroReceber", "Alteração de Títulos"},
        {"frm_fechamento_contabil", "Fechamento Contabil"},
        {"frm_importaMovimentoCaixaFilial", "Importar Movimento Financeiro"},
        {"processamento_estoque", "Processamento de Estoque"},
        {"frm_consultaMovimentoConsumo", "Consulta Movimentação Consumo Próprio"},
    };
    for (const auto& [formulario, legenda] : telasMovimento) {
        SCOPED_TRACE(legenda);
        // Guards and window are made anew for each entry, so a box or a screen left by one cannot
        // count in the next.
        ui::test::ScreensGuard telas;
        dlg::test::ScriptedDialogsGuard caixas;
        // Must be in place before the click, which is when the screen gets created. The
        // init-captures give the lambda strings of its own, and also avoid capturing structured
        // bindings directly, which C++17 does not allow.
        telas_movimento::TrocaTela troca(formulario, [f = std::string(formulario), l = std::string(legenda)] {
            return ui::New<face::TelaMovimento>(f, l);
        });
        auto janela = ui::New<host::frm_principal>(nullptr);
        janela->Show();
        EXPECT_EQ(janela->fraMovimentos.Caption(), "Movimentos");
        ui::CommandButton* botao = janela->Botao(legenda);
        // A missing button ends the whole test here, not just this entry, because ASSERT returns
        // from the function; the trace names the caption it stopped at.
        ASSERT_NE(botao, nullptr);
        ui::user::Click(*botao);
        ui::Form* aberta = ui::FindOpenForm(legenda);
        ASSERT_NE(aberta, nullptr);
        EXPECT_EQ(aberta->Library(), "Holvex");
        janela->Unload();
        EXPECT_EQ(ui::FindOpenForm(legenda), nullptr);
        EXPECT_TRUE(caixas->Boxes().empty());
    }
}

// The balance reprocessing opens modal from its button.
TEST(JanelaPrincipalTest, TheBalanceReprocessingOpensModal) {
    ui::test::ScreensGuard telas;
    dlg::test::ScriptedDialogsGuard caixas;
    const char* legenda = "Processamento do endereço de estoque";
    telas_movimento::TrocaTela troca("frm_processa_endereco_estoque", [legenda] {
        return ui::New<face::TelaMovimento>("frm_processa_endereco_estoque", legenda);
    });
    auto janela = ui::New<host::frm_principal>(nullptr);
    janela->Show();
    // Stays false unless the modal handler runs and finds the expected library, so the check after
    // the click covers both.
    bool aberta = false;
    // The handler is registered before the click because the screen is modal: the click does not
    // return until the screen is dismissed, so the test cannot inspect it afterwards as it does
    // with the modeless ones.
    telas->ExpectModal(legenda, [&](ui::Form& f) {
        aberta = f.Library() == "Holvex";
        // Dismisses the screen so that the click can return.
        f.Hide();
    });
    ui::CommandButton* botao = janela->Botao(legenda);
    ASSERT_NE(botao, nullptr);
    ui::user::Click(*botao);
    EXPECT_TRUE(aberta);
    janela->Unload();
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The installments dialog opens modally with an empty request.
TEST(JanelaPrincipalTest, TheMovementSectionOpensTheInstallmentsDialog) {
    ui::test::ScreensGuard telas;
    dlg::test::ScriptedDialogsGuard caixas;
    // This dialog is its own class with no caption passed in, so the expectation below finds it by
    // its form name.
    telas_movimento::TrocaTela troca("frm_parcelamentoBaixaPagar",
                                     [] { return ui::New<face::frm_parcelamentoBaixaPagar>(); });
    auto janela = ui::New<host::frm_principal>(nullptr);
    janela->Show();
    ui::CommandButton* botao = janela->Botao("Parcelamento a pagar");
    ASSERT_NE(botao, nullptr);
    bool vazio = false;
    telas->ExpectModal<face::frm_parcelamentoBaixaPagar>("frm_parcelamentoBaixaPagar",
                                                         [&](face::frm_parcelamentoBaixaPagar& d) {
                                                             // The pointer is tested first, so a dialog opened
                                                             // without a request leaves vazio false instead of
                                                             // dereferencing null. A zero CodigoPortador is what
                                                             // the test takes as an empty request.
                                                             vazio = d.dtoParcelamento &&
                                                                     d.dtoParcelamento->CodigoPortador == 0;
                                                             d.Unload();
                                                         });
    ui::user::Click(*botao);
    EXPECT_TRUE(vazio);
    janela->Unload();
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The rural contribution summary opens modally from its button, over an
// empty contribution.
TEST(JanelaPrincipalTest, TheRuralContributionButtonOpensTheSummary) {
    ui::test::ScreensGuard telas;
    dlg::test::ScriptedDialogsGuard caixas;
    // Shares ownership of the contribution, so it can still be examined after the handler has
    // unloaded the form.
    std::shared_ptr<cDPFunRural> entregue;
    telas_movimento::TrocaTela troca("frm_resumo_funrural", [] { return ui::New<face::frm_resumo_funrural>(); });
    telas->ExpectModal<face::frm_resumo_funrural>("frm_resumo_funrural", [&](face::frm_resumo_funrural& f) {
        entregue = f.cDPFunRural;
        f.Unload();
    });
    auto janela = ui::New<host::frm_principal>(nullptr);
    janela->Show();
    ui::CommandButton* botao = janela->Botao("Resumo do FunRural");
    ASSERT_NE(botao, nullptr);
    ui::user::Click(*botao);
    // Fails both when the summary never opened and when it opened without a contribution; only
    // then is it valid to read BaseCalculo.
    ASSERT_NE(entregue, nullptr);
    EXPECT_EQ(entregue->BaseCalculo, 0);
    janela->Unload();
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The report section's own buttons open their screens, modeless, through
// the report display; closing the main window closes them.
TEST(JanelaPrincipalTest, TheReportSectionOpensTheReportScreens) {
    // No database here: the age-band sets come from a mapper that has none.
    com::ScopedClassRegistration faixas{"Jarnel.cMapCadFaixaPeriodoInadimplencia",
                                        [] { return rt::ObjectPtr(std::make_shared<cIMapCadFaixaPeriodo>()); }};
    // Each text is both the button's caption and the caption of the screen it opens. The real
    // screens are created here, with no replacement by the test, apart from the age-band mapper
    // registered above.
    const char* const legendas[] = {"Relatório por faixa período de inadimplência", "Impressão - Balancete",
                                    "Emissão De Duplicata", "Relatório Movimento Comissão",
                                    "Relatório Meta de Vendas", "Relatório Nota Fiscal Entrada"};
    for (const char* legenda : legendas) {
        SCOPED_TRACE(legenda);
        ui::test::ScreensGuard telas;
        dlg::test::ScriptedDialogsGuard caixas;
        auto janela = ui::New<host::frm_principal>(nullptr);
        janela->Show();
        ui::CommandButton* botao = janela->Botao(legenda);
        ASSERT_NE(botao, nullptr);
        ui::user::Click(*botao);
        // The screen is modeless, so the click has already returned and the screen is still open
        // to be looked up.
        ui::Form* aberta = ui::FindOpenForm(legenda);
        ASSERT_NE(aberta, nullptr);
        EXPECT_EQ(aberta->Library(), "Gastiq");
        janela->Unload();
        // Shows that the main window takes the screen down with it: the test itself never unloads
        // the report screen.
        EXPECT_EQ(ui::FindOpenForm(legenda), nullptr);
        EXPECT_TRUE(caixas->Boxes().empty());
    }
}

} // namespace
