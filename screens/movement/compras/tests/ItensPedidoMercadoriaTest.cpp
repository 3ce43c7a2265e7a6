// The entry screen's item grid (the direct add, the change of a row, the
// removal, the analysis), its totals, switches and payment terms.
#include "PedidoMercadoriaTest.h"

#include <functional>

namespace {

class ItensPedidoTest : public PedidoMercadoriaTest {
protected:
    static std::string Ordens(Tela& t) {
        std::string r;
        for (int l = 1; l < t.grade1.Rows(); ++l) {
            const std::string codigo = t.grade1.TextMatrix(l, 1);
            if (codigo.empty()) continue;
            auto item = t.Pedido()->Movimentacao()->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant(codigo));
            r += (r.empty() ? "" : "|") + codigo + ":" + std::to_string(item->Ordem);
        }
        return r;
    }
    // The box reached by Tab, typed over what it shows (emptied with
    // Backspace when the text is empty) and left (the totals refresh).
    static void Digita(Tela& t, ui::TextBox& caixa, const char* texto) {
        EXPECT_TRUE(caixa_por_tab::Chega(caixa)) << caixa.Name();
        if (*texto) ui::user::Type(caixa, texto);
        else ui::user::Keystroke(t, ui::vbKeyBack);
        ui::user::Focus(t.txt_codigo_fornecedor);
    }
};

TEST_F(ItensPedidoTest, DirectAddsGiveRowsInOrderAndTheRemovalKeepsTheOrderAndTheEmptyRow) {
    auto t = Abre();
    Cabecalho(*t);
    AdicionaDireto(*t, "P1", 2, 10);
    AdicionaDireto(*t, "P2", 3, 5);
    AdicionaDireto(*t, "P3", 1, 4);
    EXPECT_EQ(Codigos(t->grade1), "P1|P2|P3|");
    EXPECT_EQ(Ordens(*t), "P1:1|P2:2|P3:3");
    EXPECT_EQ(t->grade1.TextMatrix(2, 2), "PORCA");
    EXPECT_EQ(t->grade1.TextMatrix(2, 3), "UN");
    EXPECT_EQ(t->grade1.TextMatrix(2, 4), "3,000");
    EXPECT_EQ(t->grade1.TextMatrix(2, 5), "5,000000");
    EXPECT_EQ(t->grade1.TextMatrix(2, 9), "15,00");
    EXPECT_EQ(t->grade1.TextMatrix(2, 15), "Aberto");
    EXPECT_EQ(t->txt_total_produtos.Text(), "39,00");
    EXPECT_EQ(t->spn_qtde_total.Caption(), "6,00");

    // Row 2 out: the third item keeps its number.
    ui::user::ClickCell(t->grade1, 2, 1);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    EXPECT_EQ(Codigos(t->grade1), "P1|P3|");
    EXPECT_EQ(Ordens(*t), "P1:1|P3:3");
    EXPECT_EQ(t->txt_total_produtos.Text(), "24,00");
    // The last item row out: an empty row stays at the end.
    ui::user::ClickCell(t->grade1, 2, 1);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    EXPECT_EQ(Codigos(t->grade1), "P1|");
    EXPECT_EQ(t->Pedido()->Movimentacao()->ItemMovimentacao()->Count(), 1);
    EXPECT_EQ(t->txt_total_produtos.Text(), "20,00");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ItensPedidoTest, ASubTotalIsMarkedWhileTheCostRoseAndTheMarkStays) {
    auto t = Abre();
    Cabecalho(*t);
    struct Custos {
        const char* codigo;
        double ultimo, atual;
    };
    // The refresh writes each product's unit cost (10,00 here) as its current one.
    for (const Custos& c : {Custos{"P1", 2, 3}, Custos{"P2", 50, 50}}) {
        telas->ExpectModal<face::frm_movimento_dados_produto>(
            "frm_movimento_dados_produto", [=, this](face::frm_movimento_dados_produto& d) {
                auto item = d.dtoTelaLanc->ItemMovimento;
                item->cDPProduto(Produto(c.codigo));
                item->cDPProduto()->DadosProduto()->UltimoCusto = Moeda(c.ultimo);
                item->cDPProduto()->DadosProduto()->CustoNormal = Moeda(c.atual);
                Valores(*item, 1, 10);
                item->Movimentacao()->AdicioneItemMovimentacao(item);
                d.bolConfirmado = true;
                d.Hide();
            });
        ui::user::Click(t->cmd_produtosdireto);
    }
    EXPECT_EQ(t->grade1.CellBackColor(1, 9), ui::RGB(255, 255, 128));
    EXPECT_EQ(t->grade1.CellBackColor(2, 9), -1);
    // The cost back at the last one: the mark is not taken off.
    auto item = t->Pedido()->Movimentacao()->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("P1"));
    item->cDPProduto()->DadosProduto()->CustoNormal = Moeda(2);
    t->PreencheGridDadosTributacao(1, *item);
    EXPECT_EQ(t->grade1.CellBackColor(1, 9), ui::RGB(255, 255, 128));
}

TEST_F(ItensPedidoTest, TheDirectAddKeepsOnlyAnItemTheDialogConfirmed) {
    auto t = Abre();
    Cabecalho(*t);
    struct Caso {
        const char* nome;
        double quantidade;
        bool confirma;
        const char* grade;
    };
    const Caso casos[] = {
        {"left with Sair, a quantity typed", 4, false, ""},
        {"confirmed with quantity 0", 0, true, ""},
        {"confirmed", 4, true, "P1|"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AdicionaDireto(*t, "P1", c.quantidade, 10, c.confirma);
        EXPECT_EQ(Codigos(t->grade1), c.grade);
        EXPECT_EQ(t->Pedido()->Movimentacao()->ItemMovimentacao()->Count(), *c.grade ? 1 : 0);
    }
    // A product of the order typed again and left: the order's item stays.
    telas->ExpectModal<face::frm_movimento_dados_produto>(
        "frm_movimento_dados_produto", [this](face::frm_movimento_dados_produto& d) {
            d.dtoTelaLanc->ItemMovimento->cDPProduto(Produto("P1"));
            d.Hide();
        });
    ui::user::Click(t->cmd_produtosdireto);
    EXPECT_EQ(Codigos(t->grade1), "P1|");
    EXPECT_EQ(t->Pedido()->Movimentacao()->ItemMovimentacao()->Count(), 1);
    // A dialog closed without a product changes nothing.
    telas->ExpectModal("frm_movimento_dados_produto", [](ui::Form& f) { f.Hide(); });
    ui::user::Click(t->cmd_produtosdireto);
    EXPECT_EQ(Codigos(t->grade1), "P1|");
    EXPECT_TRUE(caixas->Boxes().empty());

    // A new order keeps the last supplier code in its box, its supplier no
    // longer the order's: the step looks it up as Enter would.
    Abre();
    t->txt_codigo_forma.SetText("");
    ui::user::Type(t->txt_codigo_forma, "2");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    ASSERT_EQ(t->txt_codigo_fornecedor.Text(), "41");
    int32_t fornecedor = -1;
    telas->ExpectModal<face::frm_movimento_dados_produto>(
        "frm_movimento_dados_produto", [&](face::frm_movimento_dados_produto& d) {
            fornecedor = d.dtoTelaLanc->ItemMovimento->Movimentacao()->PedidoCompra()->DPFornecedor()->Codigo;
            d.Hide();
        });
    ui::user::Click(t->cmd_produtosdireto);
    EXPECT_EQ(fornecedor, 41);
    EXPECT_EQ(t->txt_nome_fornecedor.Text(), "Zeta Ferragens");
    // Without a supplier the dialog is not opened.
    ui::user::Focus(t->txt_codigo_fornecedor);
    t->txt_codigo_fornecedor.SetText("");
    ui::user::Tab(*t);
    caixas->ExpectMsgBox();
    ui::user::Click(t->cmd_produtosdireto);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Fornecedor não informado!");
}

TEST_F(ItensPedidoTest, ARowChangedInTheDialogIsShownAgainAndAReceivedItemIsNotRemoved) {
    const int32_t numero = Pedido(Situacao::Aberto, {{"P1", 3}, {"P2", 4}}, 1);
    Db().Exec("UPDATE tb_item_pedidocompra SET situacao_item = 4 WHERE fk_item_movimentacao IN "
              "(SELECT pk_item_movimentacao FROM tb_item_movimentacao WHERE fk_produto = 'P2')");
    auto t = Abre(numero);
    ASSERT_EQ(Codigos(t->grade1), "P1|P2|");
    EXPECT_EQ(t->grade1.TextMatrix(2, 15), "Fechado");
    EXPECT_EQ(t->grade1.TextMatrix(1, 11), "1,000");

    // Enter on row 1: the dialog gets that very item; its new values show.
    telas->ExpectModal<face::frm_movimento_dados_produto>(
        "frm_movimento_dados_produto", [&](face::frm_movimento_dados_produto& d) {
            EXPECT_FALSE(d.bolLancamentoManual);
            auto item = d.dtoTelaLanc->ItemMovimento;
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->cDPProduto()->Codigo, "P1");
            Valores(*item, 5, 10);
            d.bolConfirmado = true;
            d.Hide();
        });
    ui::user::ClickCell(t->grade1, 1, 2);
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->grade1.TextMatrix(1, 4), "5,000");
    EXPECT_EQ(t->txt_total_produtos.Text(), "90,00");
    // A double click opens it too.
    telas->ExpectModal("frm_movimento_dados_produto", [](ui::Form& f) { f.Hide(); });
    ui::user::DoubleClickCell(t->grade1, 2, 2);

    // The closed item stays.
    caixas->ExpectMsgBox();
    ui::user::ClickCell(t->grade1, 2, 1);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Item com quantidade já recebida  - não é possível sua exclusão!");
    EXPECT_EQ(caixas->LastBox().Icon(), 64);
    EXPECT_EQ(Codigos(t->grade1), "P1|P2|");
}

// The row's dialog fills an item's taxes from the supplier's state: a
// supplier typed by Tab over the order's is looked up before it opens.
TEST_F(ItensPedidoTest, ARowsDialogGetsTheSupplierTypedOverTheOrders) {
    const int32_t numero = Pedido(Situacao::Aberto, {{"P1", 3}});
    auto t = Abre(numero);
    ASSERT_EQ(t->txt_nome_fornecedor.Text(), "Zeta Ferragens");
    DigitaCodigo(*t, t->txt_codigo_fornecedor, "42", false);
    int32_t fornecedor = -1;
    telas->ExpectModal<face::frm_movimento_dados_produto>(
        "frm_movimento_dados_produto", [&](face::frm_movimento_dados_produto& d) {
            fornecedor = d.dtoTelaLanc->ItemMovimento->Movimentacao()->PedidoCompra()->DPFornecedor()->Codigo;
            d.Hide();
        });
    ui::user::DoubleClickCell(t->grade1, 1, 2);
    EXPECT_EQ(fornecedor, 42);
    EXPECT_EQ(t->txt_nome_fornecedor.Text(), "Alfa Parafusos");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ItensPedidoTest, TheAnalysisAddsToTheOrdersMovementAndTheMenuOpensItOnTheRowsProduct) {
    auto t = Abre();
    Cabecalho(*t);
    AdicionaDireto(*t, "P1", 2, 10);
    std::string consulta = "?";
    telas->ExpectModal<face::frm_analise_compras>("frm_analise_compras", [&](face::frm_analise_compras& a) {
        auto mov = a.dtoTelaACompras->DPMovimentacao();
        EXPECT_EQ(mov, t->Pedido()->Movimentacao());
        consulta = a.dtoTelaACompras->CodProdutoConsRapida;
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->cDPProduto(Produto("P3"));
        Valores(*item, 6, 1);
        mov->AdicioneItemMovimentacao(item);
        a.Hide();
    });
    telas->ExpectPopup("mnu_context", "Analisa Produto");
    ui::user::MouseUp(t->grade1, ui::vbRightButton, 0, 1, 2);
    EXPECT_EQ(consulta, "P1");
    EXPECT_EQ(Codigos(t->grade1), "P1|P3|");
    EXPECT_EQ(t->txt_total_produtos.Text(), "26,00");
    // The button opens it without a product.
    telas->ExpectModal<face::frm_analise_compras>("frm_analise_compras", [&](face::frm_analise_compras& a) {
        consulta = a.dtoTelaACompras->CodProdutoConsRapida;
        a.Hide();
    });
    ui::user::Click(t->cmd_adicionaprodutos);
    EXPECT_EQ(consulta, "");
    EXPECT_EQ(Codigos(t->grade1), "P1|P3|");
}

// A header code that names nothing, typed by Tab over the one Enter found:
// each product step ("Adiciona Produtos Direto", "Adicionar Produtos por
// Análise", the grid menu's "Analisa Produto") refuses it as the box stands
// (an unknown supplier is none: 0 in the box) and adds nothing; no dialog
// opens with the registration Enter found.
TEST_F(ItensPedidoTest, AProductStepRefusesAHeaderCodeTypedThatNamesNothing) {
    struct Caso {
        ui::TextBox Tela::*caixa;
        const char* digitado;
        const char* mensagem;
        const char* caixaDepois;
    };
    const Caso casos[] = {
        {&Tela::txt_codigo_fornecedor, "987654", "Fornecedor não informado!", "0"},
        {&Tela::txt_codigo_comprador, "987654", "Funcionário não localizado ou inativo no sistema!", "987654"},
        {&Tela::txt_codigo_forma, "987", "Forma de faturamento não localizado ou inativo no sistema!", "987"},
        {&Tela::txt_codigo_transportadora, "987654", "Transportadora não localizado ou inativa no sistema!",
         "987654"},
    };
    struct Passo {
        const char* nome;
        std::function<void(Tela&)> aciona;
    };
    const Passo passos[] = {
        {"Adiciona Produtos Direto", [](Tela& t) { ui::user::Click(t.cmd_produtosdireto); }},
        {"Adicionar Produtos por Análise", [](Tela& t) { ui::user::Click(t.cmd_adicionaprodutos); }},
        {"Analisa Produto",
         [this](Tela& t) {
             telas->ExpectPopup("mnu_context", "Analisa Produto");
             ui::user::MouseUp(t.grade1, ui::vbRightButton, 0, 1, 2);
         }},
    };
    for (const Caso& c : casos) {
        for (const Passo& p : passos) {
            auto t = Abre();
            ui::TextBox& caixa = (*t).*c.caixa;
            SCOPED_TRACE(caixa.Name() + " " + p.nome);
            CabecalhoComUmItem(*t);
            ASSERT_EQ(Codigos(t->grade1), "P1|");
            DigitaCodigo(*t, caixa, c.digitado, false);
            caixas->Clear();
            caixas->ExpectMsgBox();
            p.aciona(*t);
            EXPECT_EQ(Prompts(caixas->Boxes()), c.mensagem);
            EXPECT_EQ(caixa.Text(), c.caixaDepois);
            EXPECT_EQ(Codigos(t->grade1), "P1|");
            caixas->Clear();
            t->Unload();
        }
    }
}

TEST_F(ItensPedidoTest, TheOrderTotalTakesTheSwitchedAmountsAndNeverTheFreightBill) {
    auto t = Abre();
    Cabecalho(*t);
    AdicionaDireto(*t, "P1", 10, 100);
    EXPECT_EQ(t->txt_total_produtos.Text(), "1.000,00");
    Digita(*t, t->txt_fretenota, "50");
    Digita(*t, t->txt_desconto, "20");
    Digita(*t, t->txt_valor_conhecimento, "99");
    EXPECT_EQ(t->spn_total.Caption(), "1.030,00");
    // "Frete Nota" off: the totals change at the next refresh only.
    ui::user::SelectTab(t->tab_pedido, 2);
    ui::user::CheckItem(t->lst_valortotal, Item(t->lst_valortotal, "Frete Nota"), false);
    EXPECT_TRUE(t->TotaisDesatualizados());
    EXPECT_TRUE(t->Pedido()->Movimentacao()->UtilizaParamCalcCadastro);
    EXPECT_EQ(t->spn_total.Caption(), "1.030,00");
    ui::user::SelectTab(t->tab_pedido, 0);
    Digita(*t, t->txt_seguro, "1.234,5");
    EXPECT_EQ(t->txt_seguro.Text(), "1.234,50");
    EXPECT_EQ(t->spn_total.Caption(), "980,00");
    EXPECT_EQ(t->Pedido()->Movimentacao()->DPNotas()->TotalNota, Moeda(980));
    EXPECT_EQ(t->Pedido()->Movimentacao()->DPNotas()->TotalSeguro, Moeda(1234.5));
    // A blank box shows 0,00.
    Digita(*t, t->txt_seguro, "");
    EXPECT_EQ(t->txt_seguro.Text(), "0,00");
    // "12.5" is no amount as a Brazilian writes it (once 125,00): refused by
    // name, kept as typed with the focus back on it, the totals as they were.
    const auto seguro = t->Pedido()->Movimentacao()->DPNotas()->TotalSeguro;
    const std::string total = t->spn_total.Caption();
    caixas->ExpectMsgBox();
    Digita(*t, t->txt_seguro, "12.5");
    EXPECT_EQ(caixas->LastBox().prompt, "Valor Seguro: \"12.5\" não é um número válido (use a vírgula para os "
                                        "decimais e o ponto só para separar os milhares: 1.234,56).");
    EXPECT_EQ(t->ActiveControl(), &t->txt_seguro);
    EXPECT_EQ(t->txt_seguro.Text(), "12.5");
    EXPECT_EQ(t->Pedido()->Movimentacao()->DPNotas()->TotalSeguro, seguro);
    EXPECT_EQ(t->spn_total.Caption(), total);
    caixas->Clear();
    Digita(*t, t->txt_seguro, "");

    // The tick stays in the next new order's defaults.
    ui::user::Click(t->cmd_cancelar);
    EXPECT_FALSE(Marcado(t->lst_valortotal, "Frete Nota"));
    EXPECT_TRUE(Marcado(t->lst_valortotal, "Desconto"));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ItensPedidoTest, TermsAreAddedOnceAndADeletedTermHidesItsColumn) {
    auto t = Abre();
    for (const char* prazo : {"30", "60", "90"}) {
        ui::user::Type(t->txt_prazo, prazo);
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        EXPECT_EQ(t->ActiveControl(), &t->cmd_lancar);
        ui::user::Keystroke(*t, ui::vbKeyReturn);
        EXPECT_EQ(t->ActiveControl(), &t->txt_prazo);
        EXPECT_EQ(t->txt_prazo.Text(), "");
    }
    ASSERT_EQ(t->grdprazo.Cols(), 3);
    EXPECT_EQ(t->grdprazo.TextMatrix(0, 0) + "," + t->grdprazo.TextMatrix(0, 1) + "," + t->grdprazo.TextMatrix(0, 2),
              "30,60,90");
    // Letters are not typed.
    ui::user::Type(t->txt_prazo, "6a0");
    EXPECT_EQ(t->txt_prazo.Text(), "60");
    caixas->ExpectMsgBox();
    ui::user::Click(t->cmd_lancar);
    EXPECT_EQ(Prompts(caixas->Boxes()), "Este prazo já foi lançado na grade anteriormente!");
    EXPECT_EQ(t->grdprazo.Cols(), 3);

    ui::user::ClickCell(t->grdprazo, 0, 1);
    ui::user::PressKey(*t, ui::vbKeyDelete);
    EXPECT_EQ(t->grdprazo.ColumnWidth(1), 0);
    EXPECT_EQ(t->grdprazo.TextMatrix(0, 1), "");
    auto prazos = t->Pedido()->Movimentacao()->ColecaoPrazos();
    EXPECT_EQ(prazos->Count(), 2);
    EXPECT_FALSE(prazos->Exists("60"));
    // 60 may be entered again.
    ui::user::Click(t->cmd_lancar);
    EXPECT_EQ(prazos->Count(), 3);
}

}  // namespace
