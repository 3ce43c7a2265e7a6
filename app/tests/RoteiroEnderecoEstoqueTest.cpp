// The stock dialogs from the host's main window, on the real database: the
// code typed in the box finds the product, the address selection opens in
// sale mode at the product's own price, the secondary-unit choice lists the
// product's units priced from it and the balances view lists the product's
// balances; no code, or a code of no product, opens nothing.
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include "RoteiroDoHost.h"

#include <string>

namespace {

// Drives four product dialogs through the main window's buttons, on one seeded product of store 3.
// SetUp empties and refills the tables, so the expected texts follow from its rows. A test that
// expects a dialog first registers a handler with ExpectModal, then calls Pressiona, which scripts
// the typed code and clicks; the handler copies what the dialog shows into the test's locals,
// which are compared after the click returns. Registration must come first because the dialog runs
// inside that click.
class RoteiroEnderecoEstoque : public RoteiroDoHost {
protected:
    RoteiroEnderecoEstoque() : RoteiroDoHost("roteiro_endereco") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        // P1's stock of 42 is split between two addresses, 30 in DEPOSITO and 12 in LOJA, so a
        // test can tell a balance by address from the product's total. Each of the store's two bar
        // codes belongs to one secondary unit. The 3 stock decimals and 2 sale decimals set here
        // decide how the expected texts are written, as in "30,000" and "4,50".
        Db().Exec(
            "DELETE FROM dados_impressora; DELETE FROM produto; DELETE FROM estoque; DELETE FROM grupo; "
            "DELETE FROM cadastro_unidades; DELETE FROM tb_endereco_estoque; DELETE FROM tb_endereco_estoque_saldo; "
            "DELETE FROM codigo_barras; DELETE FROM tb_unidade_secundaria; "
            "DELETE FROM tb_unidadesecundaria_codigobarras; "
            "INSERT INTO dados_impressora (fk_empresa, decimal_estoque, decimal_venda, utiliza_tabela_precos) "
            "VALUES (3, 3, 2, 0); "
            "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'FERRAGENS', 3, 1); "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), "
            "(2, 'Caixa', 'CX'), (3, 'Fardo', 'FD'); "
            // 789300 is another store's code of the same product.
            "INSERT INTO codigo_barras (codigo, codigo_barras, empresa) VALUES ('P1', '789100', 3), "
            "('P1', '789200', 3), ('P1', '789300', 4); "
            "INSERT INTO tb_unidade_secundaria (pk_codigo, fk_unidade_secundaria, fk_unidade, fator_conversao, "
            "perc_forma_preco) VALUES (11, 2, 1, 12, 0), (12, 3, 1, 50, 50); "
            "INSERT INTO tb_unidadesecundaria_codigobarras (fk_produto, fk_unidade_secundaria, fk_codigo_barras, "
            "fk_empresa, automatico) VALUES ('P1', 11, '789100', 3, 1), ('P1', 12, '789200', 3, 0); "
            "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, "
            "industria_revenda, inativo, fracionado, preco_varejo) VALUES "
            "('P1', 1, 'PARAFUSO SEXTAVADO', '01', 1, 'UN', 'AÇO', 'R', 0, 0, 4.5); "
            "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('P1', 3, 42); "
            "INSERT INTO tb_endereco_estoque (pk_endereco_estoque, fk_empresa, descricao, permitir_entrada, "
            "permitir_saida, permitir_outras) VALUES (1, 3, 'DEPOSITO', true, true, false), "
            "(2, 3, 'LOJA', false, true, false); "
            "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) VALUES "
            "(3, 1, 'P1', 30), (3, 2, 'P1', 12)");
    }
    // Presses the main window's button with the code typed in its box (and
    // a message box answered after it, when one is due).
    void Pressiona(host::frm_principal& janela, const char* botao, const char* codigo, bool aviso = false) {
        // The caption is the lookup key, so it must match to the letter, including the double
        // blank in "Seleção de Unidade Secundária do  Produto". A failed ASSERT here leaves only
        // this helper; the calling test carries on with its own checks.
        ui::CommandButton* b = janela.Botao(botao);
        ASSERT_NE(b, nullptr) << botao;
        // The log of boxes may already hold entries from an earlier press in the same test. The
        // count taken now is the index of the first box this click raises: 0 on the first press
        // after Clear, 1 on the second press of the last test.
        const size_t antes = caixas->Boxes().size();
        // Answers are scripted before the click because the boxes come up while Click is still
        // running. The input box is answered first and the message box, if due, second, in the
        // order they appear.
        caixas->ExpectInputBox(codigo);
        if (aviso) caixas->ExpectMsgBox();
        ui::user::Click(*b);
        const auto caixasDepois = caixas->Boxes();
        // Guards the indexing below: with no new box, position antes would lie past the end of the
        // list.
        ASSERT_GT(caixasDepois.size(), antes);
        EXPECT_EQ(caixasDepois[antes].prompt, "Informe o código do produto:");
        EXPECT_EQ(caixasDepois[antes].title, botao);
    }
};

TEST_F(RoteiroEnderecoEstoque, TheAddressSelectionOpensInSaleModeForTheTypedProduct) {
    auto janela = AbreJanela();
    caixas->Clear();
    std::string disponivel, preco, descricao;
    // The locals are captured by reference and start empty, so if the handler never ran, the
    // comparisons after the click would fail instead of passing unnoticed.
    telas->ExpectModal("frm_selecao_endereco_estoque", [&](ui::Form& t) {
        descricao = Controle<ui::TextBox>(t, "utxtDescricao").Text();
        disponivel = Controle<ui::TextBox>(t, "utxtQuantidade").Text();
        preco = Controle<ui::TextBox>(t, "utxtPrecoUnitario").Text();
        EXPECT_EQ(Controle<ui::Label>(t, "lblQuantidade").Caption(), "Quantidade Disponível");
        ui::user::Click(Controle<ui::CommandButton>(t, "ubCancelar"));
    });
    Pressiona(*janela, "Selecione o Endereço de estoque", "P1");
    EXPECT_EQ(descricao, "PARAFUSO SEXTAVADO");
    // 30,000 is the balance of DEPOSITO alone, not the product's 42 in estoque. The price is
    // preco_varejo 4.5 with two decimals.
    EXPECT_EQ(disponivel, "30,000");
    EXPECT_EQ(preco, "4,50");
    janela->Unload();
}

TEST_F(RoteiroEnderecoEstoque, TheBalancesViewListsTheTypedProductsBalances) {
    auto janela = AbreJanela();
    caixas->Clear();
    std::string linhas;
    telas->ExpectModal("frm_saldo_endereco_estoque", [&](ui::Form& t) {
        const auto& g = Controle<ui::Grid>(t, "ufgListagemEnderecos");
        // Flattens the grid into one string, cells parted by ";" and rows by "|", so a single
        // comparison covers the row count, the order and the texts.
        for (int l = 0; l < g.DataRowCount(); ++l)
            linhas += (l ? "|" : "") + g.CellText(l, 0) + ";" + g.CellText(l, 1) + ";" + g.CellText(l, 2);
        ui::user::PressKey(t, ui::vbKeyF1);
    });
    Pressiona(*janela, "Saldo - Endereço de Estoque", "P1");
    EXPECT_EQ(linhas, "1;DEPOSITO;30,000|2;LOJA;12,000");
    janela->Unload();
}

TEST_F(RoteiroEnderecoEstoque, TheSecondaryUnitChoiceListsTheTypedProductsUnitsPricedFromIt) {
    auto janela = AbreJanela();
    caixas->Clear();
    std::string linhas;
    telas->ExpectModal("frm_selecaoUndSecundaria", [&](ui::Form& t) {
        auto& g = Controle<ui::Grid>(t, "grade");
        // Row 0 is skipped as the heading. Rows() also counts a blank last row, which is why the
        // expected string ends in seven bare semicolons, the separators of eight empty cells.
        for (int l = 1; l < g.Rows(); ++l) {
            linhas += l > 1 ? "|" : "";
            for (int c = 0; c < g.Cols(); ++c) linhas += (c ? ";" : "") + g.TextMatrix(l, c);
        }
        // Double-clicking the second unit, Fardo, unloads the form, so the grid has to be read
        // before this step.
        ui::user::DoubleClickCell(g, 2, 0);
        EXPECT_FALSE(t.IsLoaded());
    });
    Pressiona(*janela, "Seleção de Unidade Secundária do  Produto", "P1");
    // Unit 11 has perc_forma_preco 0 and keeps the product's 4,50; unit 12 has 50 and shows half
    // of it, 2,25. The factors 12 and 50 are listed but do not multiply the price. Sim and Não
    // follow the automatico values 1 and 0.
    EXPECT_EQ(linhas, "11;2;Caixa;CX;12,000;789100;Sim;4,50|12;3;Fardo;FD;50,000;789200;Não;2,25|;;;;;;;");
    janela->Unload();
}

// The bar codes screen, which nothing else opens, from the movement section:
// the typed product's codes of the store, no import file having generated a
// quantity.
TEST_F(RoteiroEnderecoEstoque, TheBarCodesScreenListsTheTypedProductsCodes) {
    auto janela = AbreJanela();
    caixas->Clear();
    std::string codigo, descricao, linhas;
    telas->ExpectModal("frm_codigobarrasbalanco", [&](ui::Form& t) {
        codigo = Controle<ui::TextBox>(t, "txt_codigoproduto").Text();
        descricao = Controle<ui::TextBox>(t, "lbl_descricao").Text();
        const auto& g = Controle<ui::Grid>(t, "grdprodutos");
        // Rows are counted from RowBase() and cells found by column heading, so the reading does
        // not depend on where the data rows start or how the columns are ordered.
        for (int l = 0; l < g.DataRowCount(); ++l)
            linhas += (l ? "|" : "") + g.CellText(g.RowBase() + l, "Cod.Barras") + ";" +
                      g.CellText(g.RowBase() + l, "Quantidade") + ";" + g.CellText(g.RowBase() + l, "ID");
        ui::user::Click(Controle<ui::CommandButton>(t, "cmd_Sair"));
    });
    Pressiona(*janela, "Codigos de Barras do Produto", "P1");
    EXPECT_EQ(codigo, "P1");
    EXPECT_EQ(descricao, "PARAFUSO SEXTAVADO");
    // 789300 is absent because it is registered for store 4.
    EXPECT_EQ(linhas, "789100;0,000;1|789200;0,000;2");
    janela->Unload();
}

TEST_F(RoteiroEnderecoEstoque, NoCodeOrACodeOfNoProductOpensNothing) {
    auto janela = AbreJanela();
    for (const char* botao : {"Selecione o Endereço de estoque", "Saldo - Endereço de Estoque",
                              "Seleção de Unidade Secundária do  Produto", "Codigos de Barras do Produto"}) {
        SCOPED_TRACE(botao);
        // Emptying the log on each turn is what lets the exact count of 1 below hold for every
        // button.
        caixas->Clear();
        // With an empty code the input box must be the only box: no message follows it.
        Pressiona(*janela, botao, "");
        EXPECT_EQ(caixas->Boxes().size(), 1u);
        // P9 is not among the seeded products, so a message box is due after the input box and
        // needs its own scripted answer. The log then holds three boxes, and the last one is the
        // warning.
        Pressiona(*janela, botao, "P9", true);
        EXPECT_EQ(caixas->LastBox().prompt, "Produto não localizado ou inativo no sistema!");
    }
    janela->Unload();
}

}  // namespace
