// The purchase-order reports on the real database: two orders of the store,
// one confirmed with three payment terms and an item still pending, one
// authorised and fully received (P3 received in full in it alone). The screen's lists and keys, the supplier
// box, then what each filter leaves in the by-order and summary layouts.
#include <reports/tests/ExportacoesDaPrevia.h>
#include <reports/tests/RelatoriosTest.h>

#include <reports/compras/ar_RelPedidoMercadoriaAnalitico.h>
#include <reports/compras/lst_pedido_compra.h>

#include <com/Registry.h>
#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/pessoas/cDPfornecedor.h>

#include <testsupport/TwoStores.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

class FornecedorEscolhido : public cIDisplayCadastros {
public:
    std::string ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>>) override {
        ++consultas;
        return "42";
    }
    int consultas = 0;
};

class RelatorioPedidosCompra : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        Db().Exec(
            "UPDATE dados_impressora SET decimal_estoque = 3 WHERE fk_empresa = 3; "
            "DELETE FROM fornecedor; DELETE FROM produto; DELETE FROM grupo; DELETE FROM tb_movimentacao; "
            "DELETE FROM tb_pedido_compra; DELETE FROM tb_item_movimentacao; DELETE FROM tb_item_pedidocompra; "
            "DELETE FROM tb_prazo_faturamento; DELETE FROM cadastro_cidades; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'CURITIBA', 'PR'); "
            "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade) VALUES (41, 'ZETA FERRAGENS', 1), "
            "(42, 'ALFA PARAFUSOS', 1); "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'FERRAGENS'); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('P1', 'PARAFUSO', '01'), "
            "('P2', 'BUCHA', '01'), ('P3', 'ARRUELA', '01'); "
            "INSERT INTO tb_movimentacao (pk_movimentacao, fk_empresa, data_criacao, data_entrega, observacoes) VALUES "
            "(500, 3, '2024-03-01', '2024-03-20', 'Entregar pela manhã'), (501, 3, '2024-03-05', '2024-04-10', ''); "
            "INSERT INTO tb_pedido_compra (numeropedido, fk_movimentacao, fk_empresa, fk_fornecedor, situacao) VALUES "
            "(10, 500, 3, 41, 3), (11, 501, 3, 42, 2); "
            "INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_movimentacao, fk_empresa, fk_produto, "
            "quantidade, ordem, valor_bruto) VALUES (1, 500, 3, 'P1', 10, 1, 2.5), (2, 500, 3, 'P2', 4, 2, 1), "
            "(3, 501, 3, 'P1', 6, 1, 3), (4, 501, 3, 'P3', 5, 2, 2); "
            "INSERT INTO tb_item_pedidocompra (pk_itempedidocompra, fk_empresa, fk_movimentacao, fk_item_movimentacao, "
            "situacao_item, quantidade_recebida) VALUES (1, 3, 500, 1, 3, 4), (2, 3, 500, 2, 3, 0), "
            "(3, 3, 501, 3, 2, 6), (4, 3, 501, 4, 2, 5); "
            "INSERT INTO tb_prazo_faturamento (fk_movimentacao, fk_empresa, quantidade_dias) VALUES "
            "(500, 3, 30), (500, 3, 60), (500, 3, 90)");
        tela = ui::New<lst_pedido_compra>();
        tela->Show();
    }
    void TearDown() override {
        if (tela && tela->IsLoaded()) tela->Unload();
        RelatoriosTest::TearDown();
    }
    // Prints and answers page 1 of the preview it opened (none: an empty page).
    rpt::Page Imprime() {
        const size_t antes = Previas().size();
        ui::user::ClickButton(tela->Toolbar1, "Imprime");
        auto previas = Previas();
        EXPECT_EQ(previas.size(), antes + 1);
        return previas.size() > antes ? previas.back()->Doc().Page(0) : rpt::Page{};
    }

    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    std::shared_ptr<lst_pedido_compra> tela;
};

Textos ItensPedido(const ui::ListControl& lista) {
    Textos v;
    for (int i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
    return v;
}

TEST_F(RelatorioPedidosCompra, TheScreensListsAndKeys) {
    EXPECT_EQ(tela->Caption(), "Relatório de Pedidos de Compra");
    EXPECT_EQ(ItensPedido(tela->cbo_status),
              (Textos{"Todos", "Aberto", "Confirmado", "Autorizado", "Fechado", "Cancelado"}));
    std::vector<int32_t> dados;
    for (int i = 0; i < tela->cbo_status.ListCount(); ++i) dados.push_back(tela->cbo_status.ItemData(i));
    EXPECT_EQ(dados, (std::vector<int32_t>{0, 1, 3, 2, 4, 5}));
    EXPECT_EQ(ItensPedido(tela->cbo_tiporelatorio), (Textos{"Por Pedido", "Sintetico"}));
    EXPECT_EQ(ItensPedido(tela->cbo_tipodedatas), (Textos{"Data emissão", "Data entrega"}));
    EXPECT_TRUE(tela->opt_grupo.Value());
    EXPECT_TRUE(tela->opt_geral.Value());

    // Enter runs down the top row to the dates, Escape back up.
    ui::user::Focus(tela->cbo_tiporelatorio);
    for (ui::Control* proximo : std::initializer_list<ui::Control*>{&tela->cbo_status, &tela->cbo_tipodedatas,
                                                                      &tela->msk_data_i, &tela->msk_data_f}) {
        ui::user::Keystroke(*tela, ui::vbKeyReturn);
        EXPECT_EQ(tela->ActiveControl(), proximo) << proximo->Name();
    }
    ui::user::Focus(tela->txt_numeropedido);
    for (ui::Control* anterior : std::initializer_list<ui::Control*>{&tela->txt_codigofornecedor, &tela->msk_data_f,
                                                                       &tela->msk_data_i, &tela->cbo_tipodedatas}) {
        ui::user::Keystroke(*tela, ui::vbKeyEscape);
        EXPECT_EQ(tela->ActiveControl(), anterior) << anterior->Name();
    }

    // A day and a month alone get the current year.
    ui::user::Focus(tela->msk_data_i);
    ui::user::Type(tela->msk_data_i, "0503");
    ui::user::Focus(tela->msk_data_f);
    EXPECT_EQ(tela->msk_data_i.Text(), "05/03/2024");

    // Letters do not enter the number boxes.
    ui::user::Focus(tela->txt_numeropedido);
    ui::user::Type(tela->txt_numeropedido, "1a2");
    EXPECT_EQ(tela->txt_numeropedido.Text(), "12");

    ui::user::Keystroke(*tela, ui::vbKeyF10);
    EXPECT_FALSE(tela->IsLoaded());
}

TEST_F(RelatorioPedidosCompra, TheSupplierBoxOpensTheLookupWhenEmpty) {
    auto display = std::make_shared<FornecedorEscolhido>();
    com::ScopedClassRegistration registro("Fenrow.cDisplayCadastros", [display] { return rt::ObjectPtr(display); });
    ui::user::Focus(tela->txt_codigofornecedor);
    ui::user::Keystroke(*tela, ui::vbKeyReturn);
    EXPECT_EQ(display->consultas, 1);
    EXPECT_EQ(tela->txt_codigofornecedor.Text(), "42");
    EXPECT_EQ(tela->txt_nomefornecedor.Text(), "ALFA PARAFUSOS");

    // A typed code fills the name without the lookup; the print keeps to it.
    tela->txt_codigofornecedor.SetText("41");
    ui::user::Keystroke(*tela, ui::vbKeyReturn);
    EXPECT_EQ(display->consultas, 1);
    EXPECT_EQ(tela->txt_nomefornecedor.Text(), "ZETA FERRAGENS");
    const rpt::Page p = Imprime();
    EXPECT_EQ(p.Texts("lbl_NumeroPedido"), Textos{"10"});
}

// A code box holding a number past 32 bits is refused by name, the focus
// back on it, and nothing prints; no error report escapes.
TEST_F(RelatorioPedidosCompra, ACodePastItsSizeIsRefusedByNameAndNothingPrints) {
    struct Caso {
        ui::TextBox& caixa;
        const char* digitado;
        const char* mensagem;
    } casos[] = {
        {tela->txt_numeropedido, "99999999999", "N.Pedido: valor maior que o permitido (máximo 2.147.483.647)."},
        {tela->txt_numeropedido, "12345678901234567890", "N.Pedido: valor maior que o permitido (máximo 2.147.483.647)."},
        {tela->txt_codigofornecedor, "12345678901234567890",
         "Fornecedor: valor maior que o permitido (máximo 2.147.483.647)."},
        {tela->txt_codigofornecedor, "-99999999999", "Fornecedor: valor menor que o permitido (mínimo -2.147.483.648)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        c.caixa.SetText(c.digitado);
        caixas->ExpectMsgBox();
        const size_t antes = Previas().size();
        ui::user::ClickButton(tela->Toolbar1, "Imprime");
        EXPECT_EQ(Previas().size(), antes);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(tela->ActiveControl(), &c.caixa);
        caixas->Clear();
        c.caixa.SetText("");
    }
}

// The same codes on Enter in the supplier box: named as the print names
// them, the focus kept, the name as the last lookup left it (it was the
// supplier mapper's overflow report).
TEST_F(RelatorioPedidosCompra, ASupplierCodePastItsSizeIsRefusedOnEnter) {
    ui::user::Focus(tela->txt_codigofornecedor);
    tela->txt_codigofornecedor.SetText("41");
    ui::user::Keystroke(*tela, ui::vbKeyReturn);
    ASSERT_EQ(tela->txt_nomefornecedor.Text(), "ZETA FERRAGENS");
    const std::pair<const char*, const char*> casos[] = {
        {"12345678901234567890", "Fornecedor: valor maior que o permitido (máximo 2.147.483.647)."},
        {"2147483648", "Fornecedor: valor maior que o permitido (máximo 2.147.483.647)."},
    };
    for (const auto& [digitado, mensagem] : casos) {
        SCOPED_TRACE(digitado);
        tela->txt_codigofornecedor.SetText(digitado);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::Keystroke(*tela, ui::vbKeyReturn);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, mensagem);
        EXPECT_EQ(tela->ActiveControl(), &tela->txt_codigofornecedor);
        EXPECT_EQ(tela->txt_codigofornecedor.Text(), digitado);
        EXPECT_EQ(tela->txt_nomefornecedor.Text(), "ZETA FERRAGENS");
    }
}

// A date typed that is none is refused, not taken for a missing date that
// would print the orders of every date.
TEST_F(RelatorioPedidosCompra, AnImpossibleDateIsRefusedAndNothingPrints) {
    ui::user::ChooseItem(tela->cbo_tipodedatas, "Data emissão");
    for (ui::DateBox* data : {&tela->msk_data_i, &tela->msk_data_f}) {
        SCOPED_TRACE(data->Name());
        tela->msk_data_i.SetText("01/03/2024");
        tela->msk_data_f.SetText("31/03/2024");
        data->SetText("31/02/2024");
        const size_t antes = Previas().size();
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::ClickButton(tela->Toolbar1, "Imprime");
        EXPECT_EQ(Previas().size(), antes);
        EXPECT_EQ(caixas->LastBox().prompt,
                  std::string(data == &tela->msk_data_i ? "Data Inicial" : "Data Final") + " não é uma data válida!");
        EXPECT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(tela->ActiveControl(), data);
    }
}

TEST_F(RelatorioPedidosCompra, ByOrderEachOrderWithItsHeaderItemsAndTotals) {
    const rpt::Page p = Imprime();
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório de Pedido de Compra por Pedido"});
    EXPECT_EQ(p.Texts("lblPedido"), (Textos{"Pedido Nº....:      ", "Pedido Nº....:      "}));
    EXPECT_EQ(p.Texts("lbl_NumeroPedido"), (Textos{"10", "11"}));
    EXPECT_EQ(p.Texts("NomeFornecedor"), (Textos{"ZETA FERRAGENS", "ALFA PARAFUSOS"}));
    EXPECT_EQ(p.Texts("lbl_DataPedido"), (Textos{"01/03/2024", "05/03/2024"}));
    EXPECT_EQ(p.Texts("lbl_DataPrevisao"), (Textos{"20/03/2024", "10/04/2024"}));
    EXPECT_EQ(p.Texts("txt_observacoes"), (Textos{"Entregar pela manhã", ""}));
    EXPECT_EQ(p.Texts("lbl_prazo"), (Textos{"30 / 60 / 90", ""}));
    EXPECT_EQ(p.Texts("CodigoProduto"), (Textos{"P1", "P2", "P1", "P3"}));
    EXPECT_EQ(p.Texts("QuantidadePedida"), (Textos{"10,000", "4,000", "6,000", "5,000"}));
    EXPECT_EQ(p.Texts("QuantidadeRecebida"), (Textos{"4,000", "0,000", "6,000", "5,000"}));
    // The second order was fully received: nothing pending, in quantity or value.
    EXPECT_EQ(p.Texts("QuantidadePendente"), (Textos{"6,000", "4,000", "0,000", "0,000"}));
    EXPECT_EQ(p.Texts("TotalPendente"), (Textos{"15,00", "4,00", "0,00", "0,00"}));
    EXPECT_EQ(p.Texts("TotalPedido"), (Textos{"25,00", "4,00", "18,00", "10,00"}));
    EXPECT_EQ(p.Texts("Status"), (Textos{"Confirmado", "Confirmado", "Autorizado", "Autorizado"}));
    EXPECT_EQ(p.Texts("txtTotalPedido"), (Textos{"29,00", "28,00"}));
    EXPECT_EQ(p.Texts("txtTotalPendente"), (Textos{"19,00", "0,00"}));
}

TEST_F(RelatorioPedidosCompra, TheStatusAndTheDatesChooseTheOrders) {
    struct Caso {
        const char* status;
        const char* tipoData;
        const char* inicio;
        const char* fim;
        Textos pedidos;
    };
    const Caso casos[] = {
        {"Confirmado", "Data emissão", "", "", {"10"}},
        {"Autorizado", "Data emissão", "", "", {"11"}},
        {"Todos", "Data emissão", "01/03/2024", "02/03/2024", {"10"}},
        {"Todos", "Data entrega", "01/04/2024", "30/04/2024", {"11"}},
        // One date alone filters nothing.
        {"Todos", "Data emissão", "01/03/2024", "", {"10", "11"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.status) + " " + c.tipoData + " " + c.inicio + "-" + c.fim);
        ui::user::ChooseItem(tela->cbo_status, c.status);
        ui::user::ChooseItem(tela->cbo_tipodedatas, c.tipoData);
        tela->msk_data_i.SetText(c.inicio);
        tela->msk_data_f.SetText(c.fim);
        EXPECT_EQ(Imprime().Texts("lbl_NumeroPedido"), c.pedidos);
    }
}

TEST_F(RelatorioPedidosCompra, TheSummaryOneLinePerProductAndTheGrandTotal) {
    ui::user::ChooseItem(tela->cbo_tiporelatorio, "Sintetico");
    const rpt::Page p = Imprime();
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relação de Pedidos de compra"});
    EXPECT_EQ(p.Texts("CodigoProduto"), (Textos{"P1", "P2", "P3"}));
    EXPECT_EQ(p.Texts("QuantidadePedida"), (Textos{"16,000", "4,000", "5,000"}));
    EXPECT_EQ(p.Texts("QuantidadeRecebida"), (Textos{"10,000", "0,000", "5,000"}));
    EXPECT_EQ(p.Texts("QuantidadePendente"), (Textos{"6,000", "4,000", "0,000"}));
    // The grand total in the lines' own decimals.
    EXPECT_EQ(p.Texts("txtTotalQuantidadePedida"), Textos{"25,000"});
    EXPECT_EQ(p.Texts("txtTotalQuantidadeRecebida"), Textos{"15,000"});
    EXPECT_EQ(p.Texts("txtTotalQuantidadePendente"), Textos{"10,000"});
    // The unit price shown is P1's mean (10 × 2,50 + 6 × 3,00) / 16; its
    // pending value is each item's own: the 6 still to come of order 10 at
    // 2,50, the second order received in full, as the by-order report sums
    // it (15,00), not 6 at the mean price (16,13). P2 1,00 times 4, P3
    // nothing. Not the ordered 57,00.
    EXPECT_EQ(p.Texts("PrecoUnitario"), (Textos{"2,69", "1,00", "2,00"}));
    EXPECT_EQ(p.Texts("TotalPendente"), (Textos{"15,00", "4,00", "0,00"}));
    EXPECT_EQ(p.Texts("txtTotalTotalPendente"), Textos{"19,00"});
    // Prices do not add up: no total under them.
    EXPECT_EQ(p.Texts("txtTotalPrecoUnitario"), Textos{});
    // On paper every caption whole and apart.
    ExportacoesDaPrevia saida("pedidos_compra");
    const std::string pdf = saida.GeraPdf(*Previas().back(), "resumo_pedidos");
    EXPECT_NE(pdf.find("Cód.Produto Descrição Qtd.Pedida Qtd.Recebida Qtd.Pendente Preço Unitário Total Pendente"),
              std::string::npos)
        << pdf;

    // The product list on the group: a group with no order prints no line.
    ui::user::Click(tela->opt_selecao);
    tela->list_filtros.AddItem("02 - TINTAS");
    EXPECT_EQ(Imprime().Texts("CodigoProduto"), Textos{});
}

// Store 4 holds the same products, groups and suppliers and orders of its
// own (store 3's copied, ten times the quantities): whatever the list filter,
// store 3's report holds store 3's orders and figures alone. Store 3 adds an
// open order of a product of group 02, one with no group and one whose group
// 77 no row holds.
TEST_F(RelatorioPedidosCompra, EachListFilterPrintsTheStoresOwnOrdersAlone) {
    Db().Exec("INSERT INTO grupo (codigo, nome) VALUES ('02', 'TINTAS'); "
              "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('P4', 'TINTA', '02'), "
              "('P5', 'LIXA', NULL), ('P6', 'ESTOPA', '77'); "
              "INSERT INTO tb_movimentacao (pk_movimentacao, fk_empresa, data_criacao, data_entrega, observacoes) "
              "VALUES (502, 3, '2024-03-10', '2024-03-25', ''); "
              "INSERT INTO tb_pedido_compra (numeropedido, fk_movimentacao, fk_empresa, fk_fornecedor, situacao) "
              "VALUES (12, 502, 3, 41, 1); "
              "INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_movimentacao, fk_empresa, fk_produto, "
              "quantidade, ordem, valor_bruto) VALUES (5, 502, 3, 'P4', 2, 1, 10), (6, 502, 3, 'P5', 1, 2, 4), "
              "(7, 502, 3, 'P6', 3, 3, 1)");
    testsupport::CopyStoreRowsMoved(Db(), "tb_movimentacao", {"pk_movimentacao"}, 3, 4, 1000);
    testsupport::CopyStoreRowsMoved(Db(), "tb_pedido_compra", {"numeropedido", "fk_movimentacao"}, 3, 4, 1000);
    testsupport::CopyStoreRowsMoved(Db(), "tb_item_movimentacao", {"pk_item_movimentacao", "fk_movimentacao"}, 3, 4,
                                    1000);
    testsupport::CopyStoreRowsMoved(Db(), "tb_item_pedidocompra",
                                    {"pk_itempedidocompra", "fk_movimentacao", "fk_item_movimentacao"}, 3, 4, 1000);
    Db().Exec("UPDATE tb_item_movimentacao SET quantidade = quantidade * 10 WHERE fk_empresa = 4");

    struct Caso {
        const char* filtro;
        ui::OptionButton& opcao;
        Textos grupos;
        Textos pedidos;          // by order
        Textos itens;            // by order, order after order
        Textos produtos;         // summary
        Textos quantidades;      // summary
        const char* total;       // summary, ordered
    };
    const Caso casos[] = {
        {"Omitir 01", tela->opt_omitir, {"01 - FERRAGENS"}, {"12"}, {"P4", "P5", "P6"}, {"P4", "P5", "P6"},
         {"2,000", "1,000", "3,000"}, "6,000"},
        {"Por Seleção 01 e 02", tela->opt_selecao, {"01 - FERRAGENS", "02 - TINTAS"}, {"10", "11", "12"},
         {"P1", "P2", "P1", "P3", "P4"}, {"P1", "P2", "P3", "P4"}, {"16,000", "4,000", "5,000", "2,000"}, "27,000"},
        {"Inicial e Final 02 a 77", tela->opt_inicial_final, {"02 - TINTAS", "77 - SEM CADASTRO"}, {"12"}, {"P4"},
         {"P4"}, {"2,000"}, "2,000"},
        {"Geral", tela->opt_geral, {}, {"10", "11", "12"}, {"P1", "P2", "P1", "P3", "P4", "P5", "P6"},
         {"P1", "P2", "P3", "P4", "P5", "P6"}, {"16,000", "4,000", "5,000", "2,000", "1,000", "3,000"}, "31,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        ui::user::Click(c.opcao);
        tela->list_filtros.Clear();
        for (const std::string& g : c.grupos) tela->list_filtros.AddItem(g);

        ui::user::ChooseItem(tela->cbo_tiporelatorio, "Por Pedido");
        const rpt::Page porPedido = Imprime();
        EXPECT_EQ(porPedido.Texts("lbl_NumeroPedido"), c.pedidos);
        EXPECT_EQ(porPedido.Texts("CodigoProduto"), c.itens);

        ui::user::ChooseItem(tela->cbo_tiporelatorio, "Sintetico");
        const rpt::Page resumo = Imprime();
        EXPECT_EQ(resumo.Texts("CodigoProduto"), c.produtos);
        EXPECT_EQ(resumo.Texts("QuantidadePedida"), c.quantidades);
        EXPECT_EQ(resumo.Texts("txtTotalQuantidadePedida"), Textos{c.total});
    }
}

// Rows keyed by product code, walked by position: past 32,767 products the
// summary runs to its end, each product once.
TEST_F(RelatorioPedidosCompra, ASummaryOfMoreThan32767ProductsRunsToItsEnd) {
    constexpr int kProdutos = 32770;
    auto pedido = std::make_shared<dtoTelaRelPedidosCompra>();
    for (int i = 1; i <= kProdutos; ++i) {
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->cDPProduto()->Codigo = "P" + std::to_string(i);
        item->Quantidade = 1;
        pedido->colGeral()->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(item->cDPProduto()->Codigo));
    }
    auto layout = rpt::New<ar_RelatorioPedidosMercadoriaSintetico>();
    layout->dtoTelaRelatorio = pedido;
    const rpt::Document doc = rpt::Run(*layout);
    size_t linhas = 0;
    std::string ultimo;
    for (const rpt::Page& p : doc.Pages()) {
        const Textos codigos = p.Texts("CodigoProduto");
        linhas += codigos.size();
        if (!codigos.empty()) ultimo = codigos.back();
    }
    EXPECT_EQ(linhas, static_cast<size_t>(kProdutos));
    EXPECT_EQ(ultimo, "P32770");
    EXPECT_EQ(doc.Page(doc.PageCount() - 1).Texts("txtTotalQuantidadePedida"), Textos{"32.770,000"});
}

} // namespace
