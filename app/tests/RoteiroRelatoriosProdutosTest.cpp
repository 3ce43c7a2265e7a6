// The product reports from the host's main window, on the real database:
// three products of two groups, one inactive, one with two discount steps,
// all sold in March 2024. The listing by group and the ABC curve by revenue
// each preview from their screens, and "Gerar PDF" writes the file the
// scripted save dialog names; its text holds the figures worked out by hand.
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "RoteiroDoHost.h"

namespace {

// Drives the product screens as a user would and judges them by the text of the PDF they produce.
// SetUp replaces the catalogue, stock, discounts and March sales with a small set whose figures
// can be checked by hand. Each test then follows one path: open the main window, let Abre click a
// button and find the screen, set the options, print, and let Pdf save the open preview and read
// it back. The ABC test also checks what the run stored in the database. Unloading the main window
// comes last, because the screens and previews are still open until then.
class RoteiroRelatoriosProdutos : public RoteiroDoHost {
protected:
    RoteiroRelatoriosProdutos() : RoteiroDoHost("roteiro_produtos") {}
    void SetUp() override {
        RoteiroDoHost::SetUp();
        // Order matters inside this batch: estoque and tb_dados_produto are filled by SELECT from
        // produto, so the products must be in before them. All per-company rows use company 3.
        // Revenue comes from valor_total, not from the retail price: R1 sells 3 for 750 although 3
        // x 1234.50 would be 3703.50.
        Db().Exec(
            "DELETE FROM produto; DELETE FROM grupo; DELETE FROM estoque; DELETE FROM tb_dados_produto; "
            "DELETE FROM tb_desconto_progressivo_produto; DELETE FROM cadastro_unidades; DELETE FROM curva_abcd_tmp; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_entrada; DELETE FROM movimento_nota_fiscal_entrada; "
            // No inventory closed: the main window tells of the pending one.
            "DELETE FROM tb_inventario; "
            "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN');"
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'BEBIDAS'), ('02', 'LIMPEZA');"
            "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, "
            "codificacao_fiscal, inativo, preco_varejo, marca) VALUES "
            "('A1', 1, 'AGUA MINERAL', '01', 1, 'UN', '22011000', 0, 2.5, 'FONTE'), "
            "('R1', 2, 'REFRIGERANTE', '01', 1, 'UN', '22021000', 0, 1234.5, 'COLA'), "
            "('S1', 3, 'SABAO EM PO', '02', 1, 'UN', '34022000', 1, 12, 'LIMPAX');"
            "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) SELECT 3, codigo, 5 FROM produto;"
            "INSERT INTO tb_dados_produto (fk_empresa, fk_produto) SELECT 3, codigo FROM produto;"
            "INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, quantidade, "
            "percentual_desconto, percentual_apresentacao) VALUES (3, 'R1', 1, 6, 2.5, 2), (3, 'R1', 1, 12, 5, 4);"
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, saida_dev, venda) "
            "VALUES (3, 1, '2024-03-04', 'S', 'V'), (3, 2, '2024-03-05', 'S', 'V');"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, codigo_do_produto, "
            "quantidade, valor_total, preco_custo) VALUES (1, 3, 1, '2024-03-04', 'R1', 3, 750, 100), "
            "(2, 3, 2, '2024-03-05', 'A1', 10, 250, 10)");
    }
    // Throws instead of using ASSERT_NE, since Google Test's fatal assertions work only in
    // functions returning void. The library check is non-fatal, so a mismatch is recorded and the
    // test goes on with the screen. The reference is good only while that screen stays open.
    ui::Form& Abre(host::frm_principal& janela, const char* botao, const char* legenda) {
        ui::user::Click(*janela.Botao(botao));
        ui::Form* tela = ui::FindOpenForm(legenda);
        if (!tela) throw std::runtime_error(std::string("sem a tela ") + legenda);
        EXPECT_EQ(tela->Library(), "Gastiq");
        return *tela;
    }
    // "Gerar PDF" on the open preview of that caption, read back as text.
    std::string Pdf(const char* previa, const char* nome) {
        // The listing's preview shares its screen's caption.
        ui::Form* preview = nullptr;
        // The form name tells the preview from a screen with the same caption. There is no break,
        // so with several matching previews the last one in the list is used.
        for (ui::Form* f : ui::OpenForms())
            if (f->FormName() == "Visualizador" && f->Caption() == previa) preview = f;
        if (!preview) throw std::runtime_error(std::string("sem a visualização ") + previa);
        // The answer must be scripted before the click, which is what raises the save dialog. The
        // name is given without an extension, while the file is read back with ".pdf".
        arquivos->ExpectSave((pastaPdf / nome).string());
        ui::user::ClickButton(Controle<ui::Toolbar>(*preview, "tbFerramentas"), "Gerar PDF");
        return PdfLido(pastaPdf / (std::string(nome) + ".pdf"), (std::string("roteiro_") + nome).c_str());
    }

    // As a fixture member the clock is set before SetUp and lasts until the fixture is destroyed,
    // so seeding and test body see the same day, after both sales.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 10, 30, 0)};
};

TEST_F(RoteiroRelatoriosProdutos, TheProductListingByGroupToThePdf) {
    auto janela = AbreJanela();
    ui::Form& tela = Abre(*janela, "Listagem de Produtos", "Listagem de Produtos");
    ui::user::ChooseItem(Controle<ui::ComboBox>(tela, "cbo_Agrupamento"), "Por Grupo");
    ui::user::Click(Controle<ui::CommandButton>(tela, "ubImprimir"));
    const std::string lido = Pdf("Listagem de Produtos", "listagem_produtos");
    // LIMPEZA and 12,00 come only from the inactive S1, so this listing must include inactive
    // products. 1.234,50 checks the thousands dot and the padded second decimal.
    for (const char* esperado : {"LOJA TESTE LTDA", "Listagem de Produtos", "Por Grupo", "BEBIDAS", "LIMPEZA",
                                 "AGUA MINERAL", "2,50", "REFRIGERANTE", "1.234,50", "SABAO EM PO", "12,00",
                                 "22021000", "Quantidade de produto ativos:", "Quantidade geral:"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    // Two groups, each footer with the store's counts: 2 active, 1 inactive, 3 in all.
    size_t rodapes = 0;
    // Searching again from p + 1 steps past the match just counted; from p it would find the same
    // one for ever.
    for (size_t p = lido.find("Quantidade geral:"); p != std::string::npos; p = lido.find("Quantidade geral:", p + 1))
        ++rodapes;
    EXPECT_EQ(rodapes, 2u);
    janela->Unload();
    // The test never closes the screen or the preview itself, so this holds only if unloading the
    // main window takes them along.
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

TEST_F(RoteiroRelatoriosProdutos, TheDiscountListingToThePdf) {
    auto janela = AbreJanela();
    ui::Form& tela = Abre(*janela, "Listagem de Produtos", "Listagem de Produtos");
    ui::user::ChooseItem(Controle<ui::SuiteComboBox>(tela, "ucboTipoRelatorio"), "Desconto progressivo");
    ui::user::Click(Controle<ui::CommandButton>(tela, "ubImprimir"));
    const std::string lido = Pdf("Listagem de Produtos", "listagem_descontos");
    // Only R1 has discount steps. Its 2.5 and 5 percent print with five decimals, while the second
    // step's percentual_apresentacao of 4 prints with two.
    for (const char* esperado : {"Listagem de Produtos com Desconto Progressivo", "REFRIGERANTE", "COLA", "Marca",
                                 "% Desconto liberado", "2,50000", "5,00000", "4,00"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    // A1 has no discount step, so it must be absent; the missing count footer shows that the plain
    // listing was not printed instead.
    EXPECT_EQ(lido.find("AGUA MINERAL"), std::string::npos);
    EXPECT_EQ(lido.find("Quantidade geral:"), std::string::npos);
    janela->Unload();
}

// March by revenue: REFRIGERANTE 750 in class A, AGUA MINERAL 250 in B
// (the inactive SABAO EM PO never ranks); the classes written.
TEST_F(RoteiroRelatoriosProdutos, TheAbcCurveToThePdf) {
    auto janela = AbreJanela();
    ui::Form& tela = Abre(*janela, "Curva ABCD - Produtos", "Curva ABCD - Produtos");
    for (auto [caixa, data] : {std::pair{"msk_data_i", "01/03/2024"}, std::pair{"msk_data_f", "31/03/2024"}}) {
        auto& c = Controle<ui::DateBox>(tela, caixa);
        c.SetText("");
        c.SetText(data);
    }
    // The four shares add up to 100. R1 holds 750 of 1000, or 75%, and is still expected in A
    // although it passes the 50 mark alone; A1, with the other 25%, falls in B.
    Controle<ui::TextBox>(tela, "txt_classe_A").SetText("50");
    Controle<ui::TextBox>(tela, "txt_classe_B").SetText("50");
    Controle<ui::TextBox>(tela, "txt_classe_C").SetText("0");
    Controle<ui::TextBox>(tela, "txt_classe_D").SetText("0");
    ui::user::ClickButton(Controle<ui::Toolbar>(tela, "Toolbar1"), "Imprimir");
    // This preview's caption is singular, unlike its screen's, and Pdf compares captions exactly.
    const std::string lido = Pdf("Curva ABCD - Produto", "curva_abcd");
    for (const char* esperado : {"Relatório Curva ABCD", "CLASSE:", "REFRIGERANTE", "750,00", "AGUA MINERAL", "250,00",
                                 "Valor Total Da Classe:", "Valor Total:", "1.000,00", "04/03/2024", "%Classe"})
        EXPECT_NE(lido.find(esperado), std::string::npos) << esperado << " in:\n" << lido;
    EXPECT_EQ(lido.find("SABAO EM PO"), std::string::npos);
    // Each row is the product code followed by its class, so "A1B" is A1 in class B. S1 has no
    // sale in the seed and must keep a null class; otherwise a third entry would appear.
    EXPECT_EQ(Linhas("SELECT fk_produto || curva_abc FROM tb_dados_produto WHERE curva_abc IS NOT NULL "
                     "ORDER BY fk_produto"),
              "A1B|R1A");
    janela->Unload();
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
}

} // namespace
