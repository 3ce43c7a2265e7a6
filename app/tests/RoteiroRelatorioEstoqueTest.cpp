// The stock position, end to end, on the real database: the host's main
// window opens the report centre, its "Estoque" button the stock report
// screen; "Gerar" with the defaults previews the real mapper's rows, whose
// "Gerar PDF" writes the file the scripted save dialog names. The PDF holds
// the title, the products in the store's three stock decimals and the total
// worked out by hand.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

#include <string>

namespace {

class RoteiroRelatorioEstoque : public RoteiroDoHost {
protected:
    RoteiroRelatorioEstoque() : RoteiroDoHost("roteiro_estoque") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        Db().Exec(
            "DELETE FROM produto; DELETE FROM estoque; DELETE FROM fornecedor_produtos; "
            "DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_rastreabilidade; DELETE FROM movimento_lote; "
            "DELETE FROM empresas; INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE LTDA'); "
            "DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, decimal_estoque) VALUES (3, 3); "
            "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo) VALUES "
            "('A1', 1, 'ARRUELA LISA', 'UN', '01'), ('B2', 2, 'BUCHA NYLON', 'PC', '01'); "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
            "(3, 'A1', '01', 1234.5), (3, 'B2', '01', 0.25)");
    }
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
};

TEST_F(RoteiroRelatorioEstoque, FromTheMainWindowToThePdfOfTheStockPosition) {
    auto janela = AbreJanela();
    ui::user::Click(*janela->Botao("Central de Relatórios"));
    ui::Form* central = ui::FindOpenForm("Central de Relatórios");
    ASSERT_NE(central, nullptr);
    ui::user::Click(Controle<ui::CommandButton>(*central, "ubEstoque"));
    ui::Form* tela = ui::FindOpenForm("Relatórios de Estoque");
    ASSERT_NE(tela, nullptr);

    ui::user::Click(Controle<ui::CommandButton>(*tela, "ubESTGerar"));
    ui::Form* previa = nullptr;
    for (ui::Form* f : ui::OpenForms())
        if (f->FormName() == "Visualizador") previa = f;
    ASSERT_NE(previa, nullptr);
    // Titled by the report's own title line, not the layout's name.
    EXPECT_EQ(previa->Caption(), "Posição de Estoque");
    EXPECT_FALSE(previa->IsShownModally());
    EXPECT_TRUE(tela->Enabled());
    arquivos->ExpectSave((pastaPdf / "posicao").string());
    ui::user::ClickButton(Controle<ui::Toolbar>(*previa, "tbFerramentas"), "Gerar PDF");
    const std::string lido = PdfLido(pastaPdf / "posicao.pdf", "roteiro_posicao_estoque");
    for (const char* esperado : {"Posição de Estoque", "LOJA TESTE LTDA", "15/03/2024", "ARRUELA LISA", "BUCHA NYLON",
                                 "1.234,500", "0,250", "1.234,750", "Total"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    previa->Unload();
    janela->Unload();
}

// The stock-taking and purchase-order report screens open from the main
// window's own buttons, modeless.
TEST_F(RoteiroRelatorioEstoque, TheMainWindowOpensTheOtherStockScreens) {
    auto janela = AbreJanela();
    for (const char* legenda : {"Relatório de Balanço", "Relatório de Pedidos de Compra"}) {
        SCOPED_TRACE(legenda);
        ASSERT_NE(janela->Botao(legenda), nullptr);
        ui::user::Click(*janela->Botao(legenda));
        ui::Form* tela = ui::FindOpenForm(legenda);
        ASSERT_NE(tela, nullptr);
        EXPECT_FALSE(tela->IsShownModally());
        tela->Unload();
    }
    janela->Unload();
}

} // namespace
