/*
 * Drives the dialog that picks a stock address, and for a sale also a price and a quantity, over a
 * cDPSelecaoEnderecoEstoque object that the caller keeps. The tests build that object, hand it
 * over before the form is shown, act as a user would and then look at both the boxes and the
 * object. Confirming writes the choices into the object, while cancelling must leave it as passed.
 * TipoMovimento selects the layout and the addresses offered: 1 is the sale, 0 the entry, 2 and 3
 * the returns. Store settings are made through Parametros before the form opens.
 */
#include "TelasEstoqueTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/estoque/frm_selecao_endereco_estoque.h>
#include <screens/registration/tests/CaixaPorTab.h>

#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPSelecaoEnderecoEstoque.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SelecaoEnderecoEstoqueTest : public TelasEstoqueTest {
protected:
    void SetUp() override {
        TelasEstoqueTest::SetUp();
        // The flags allow entries and exits, in that order. A sale can therefore leave from 1 and
        // 2, and an entry can go to 2 and 3; the expected address lists below follow from this.
        Endereco(1, "DEPOSITO", false, true);
        Endereco(2, "LOJA", true, true);
        Endereco(3, "RECEBIMENTO", true, false);
        Saldo(1, "P1", 12);
        Saldo(2, "P1", 30);
        // After the product come the retail price, the wholesale price and the address the list
        // belongs to. List 7 sells P1 at 1.5 or 1.2 and belongs to address 1; list 8 sells it at 2
        // or 1.8 and belongs to address 2.
        Lista(7, "VAREJO LOJA", "P1", 1.5, 1.2, 1);
        Lista(8, "ATACADO", "P1", 2, 1.8, 2);
    }
    // Builds a sale of P1. With the default factor of 6 the balance of 12 at address 1 becomes 2
    // available units, and the retail price of 1.5 becomes 9 a unit.
    static std::shared_ptr<cDPSelecaoEnderecoEstoque> Venda(double fator = 6, const char* tipoPreco = "Varejo") {
        auto s = std::make_shared<cDPSelecaoEnderecoEstoque>();
        s->DPProduto(Produto("P1", "PARAFUSO SEXTAVADO"));
        s->TipoMovimento = 1;
        s->FatorConversao = fator;
        s->TipoPrecoMovimento = tipoPreco;
        s->Quantidade = 0.5;
        // A marker that matches no registered address: if the dialog wrote the description along
        // with the code, the tests that expect this text back would fail.
        s->DPEnderecoEstoque()->Descricao = "COMO VEIO";
        return s;
    }
    // The dialog shown (modeless, so that a test drives it step by step)
    // over the selection object.
    std::shared_ptr<frm_selecao_endereco_estoque> Abre(const std::shared_ptr<cDPSelecaoEnderecoEstoque>& s) {
        auto t = ui::New<frm_selecao_endereco_estoque>();
        t->dpSelecaoEnderecoEstoque = s;
        t->Show();
        return t;
    }
    // Types a movement quantity and leaves the box for the price kind.
    static void QuantidadeMovimento(frm_selecao_endereco_estoque& t, const char* quantidade) {
        EXPECT_TRUE(caixa_por_tab::Chega(t.utxtQuantidadeMovimentacao));
        ui::user::Type(t.utxtQuantidadeMovimentacao, quantidade);
        // Leaving the box is what triggers the check against the available quantity. When it
        // refuses, the focus does not stay on the price kind but returns to the quantity.
        ui::user::Focus(t.ucboTipoPreco);
    }
};

TEST_F(SelecaoEnderecoEstoqueTest, ASaleShowsTheAvailableQuantityThePriceAndRefusesMoreThanAvailable) {
    auto selecao = Venda();
    auto t = Abre(selecao);
    EXPECT_EQ(t->lblQuantidade.Caption(), "Quantidade Disponível");
    EXPECT_EQ(Entradas(t->ucboEnderecoEstoque), "1 - DEPOSITO|2 - LOJA");
    EXPECT_EQ(t->ucboEnderecoEstoque.ListIndex(), 0);
    EXPECT_EQ(t->ActiveControl(), &t->ucboEnderecoEstoque);
    EXPECT_FALSE(t->utxtQuantidade.Enabled());
    EXPECT_EQ(t->utxtQuantidade.Text(), "2,000");  // 12 at the address, 6 a unit
    EXPECT_EQ(Entradas(t->ucboTipoPreco), "7 - VAREJO LOJA|8 - ATACADO");
    EXPECT_EQ(t->utxtPrecoUnitario.Text(), "9,00");  // 1,5 x 6
    EXPECT_EQ(t->utxtValorTotal.Text(), "0,00");
    EXPECT_EQ(t->utxtQuantidadeMovimentacao.Text(), "");

    // A message box is announced before the action that raises it, because it is answered while
    // that action is still running.
    caixas->ExpectMsgBox();
    QuantidadeMovimento(*t, "3");
    EXPECT_EQ(UltimaCaixa(), "Quantidade informada superior a Quantidade disponível!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    // The refused 3 is replaced by 0, and 0 passes the check. Without that the user could not
    // leave the box, not even to reach ubCancelar.
    EXPECT_EQ(t->utxtQuantidadeMovimentacao.Text(), "0");
    EXPECT_EQ(t->ActiveControl(), &t->utxtQuantidadeMovimentacao);
    // The box's return refilled nothing.
    EXPECT_EQ(t->utxtQuantidade.Text(), "2,000");
    EXPECT_EQ(t->utxtPrecoUnitario.Text(), "9,00");
    // Left at 0 the box lets the user go, to "Cancelar" too.
    ui::user::Click(t->ubCancelar);
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(selecao->QuantidadeMovimento, 0);
}

// Store 4's address (a sale may leave from it) and its balances at this
// store's addresses, stored before this store's: the sale is offered this
// store's addresses and balance only.
TEST_F(SelecaoEnderecoEstoqueTest, AnotherStoresAddressesAndBalancesAreNotOffered) {
    // Balances are emptied and store 4's are inserted first, so a lookup that ignored the store
    // would be likely to meet them first. It would then show 600 / 6 = 100 instead of 12 / 6 = 2,
    // and address 9 would appear in the list.
    Db().Exec("DELETE FROM tb_endereco_estoque_saldo; "
              "INSERT INTO tb_endereco_estoque (pk_endereco_estoque, fk_empresa, descricao, permitir_entrada, "
              "permitir_saida, permitir_outras) VALUES (9, 4, 'DA LOJA 4', true, true, false); "
              "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) "
              "VALUES (4, 1, 'P1', 600), (4, 2, 'P1', 900), (4, 9, 'P1', 60)");
    Saldo(1, "P1", 12);
    Saldo(2, "P1", 30);
    auto t = Abre(Venda());
    EXPECT_EQ(Entradas(t->ucboEnderecoEstoque), "1 - DEPOSITO|2 - LOJA");
    EXPECT_EQ(t->utxtQuantidade.Text(), "2,000");  // 12 at the address, 6 a unit
    ui::user::ChooseItem(t->ucboEnderecoEstoque, "2 - LOJA");
    EXPECT_EQ(t->utxtQuantidade.Text(), "5,000");
}

TEST_F(SelecaoEnderecoEstoqueTest, ReleasedOrNegativeStockTakesMoreThanAvailableAndConfirmWritesTheSaleFields) {
    for (const bool liberado : {true, false}) {
        SCOPED_TRACE(liberado ? "LiberaEstoque" : "EstoqueNegativo");
        // Exactly one of the two permissions is on in each pass: the release in the object or the
        // negative stock setting of the store. Either one alone must let 3 units through where 2
        // are available.
        Parametros(3, 2, 1, 0, !liberado);
        auto selecao = Venda();
        selecao->LiberaEstoque = liberado;
        // Kept to check after confirming that the dialog filled in this same address object and
        // did not put another in its place.
        auto endereco = selecao->DPEnderecoEstoque();
        auto t = Abre(selecao);
        QuantidadeMovimento(*t, "3");
        EXPECT_TRUE(caixas->Boxes().empty());
        EXPECT_EQ(t->utxtValorTotal.Text(), "27,00");
        ui::user::Click(t->ubConfirmar);
        EXPECT_FALSE(t->IsLoaded());
        EXPECT_EQ(selecao->QuantidadeMovimento, 3);
        // The unit price is 1.5 x 6 = 9 and the total 3 x 9 = 27. The list is 7, the first entry
        // of the price kinds, which nobody changed.
        EXPECT_EQ(selecao->PrecoUnitarioMovimento, 9);
        EXPECT_EQ(selecao->ValorTotalMovimento, 27);
        EXPECT_EQ(selecao->CodListaMovimento, 7);
        EXPECT_EQ(selecao->Quantidade, 0.5);  // the sale leaves the quantity as passed
        EXPECT_EQ(selecao->DPEnderecoEstoque(), endereco);
        EXPECT_EQ(endereco->Codigo, 1);
        EXPECT_EQ(endereco->Descricao, "COMO VEIO");
    }
}

// One combination of store settings and caller values, followed by what the dialog must show.
// codListaMovimento is the list passed in, and codListaConfirmado is the one expected in the
// object after confirming.
struct CasoPreco {
    const char* nome;
    int utilizaLista, vinculo;
    const char* produto;
    const char* tipoPreco;
    double quantidadeMovimento;
    int32_t codListaMovimento;
    const char* tiposPreco;  // the price-kind entries
    const char* preco;
    const char* total;
    int32_t codListaConfirmado;
};

TEST_F(SelecaoEnderecoEstoqueTest, ThePriceKindAndUnitPriceFollowTheStoresListSwitches) {
    // utilizaLista 0 shows the caller's price kind as sole entry and keeps the caller's 4.25. With
    // 1 the lists that price the product are offered, whatever the address. With 2 only those of
    // the chosen address are, and that also needs vinculo 3: with 1 no list is found and the price
    // is 0.
    const std::vector<CasoPreco> casos = {
        {"no list prices it", 1, 0, "P2", "Varejo", 0, 0, "0 - SEM LISTA", "0,00", "0,00", 0},
        {"lists off: the caller's price", 0, 0, "P1", "Varejo", 0, 9, "Varejo", "4,25", "0,00", 0},
        {"lists of the address", 2, 3, "P1", "Varejo", 0, 0, "7 - VAREJO LOJA", "9,00", "0,00", 7},
        {"lists by address without the link", 2, 1, "P1", "Varejo", 0, 0, "Varejo", "0,00", "0,00", 0},
        {"another letter case is no price kind", 1, 0, "P1", "varejo", 0, 0, "7 - VAREJO LOJA|8 - ATACADO", "0,00",
         "0,00", 7},
        {"wholesale", 1, 0, "P1", "Atacado", 2, 0, "7 - VAREJO LOJA|8 - ATACADO", "7,20", "14,40", 7},
        {"the caller's quantity and list win", 1, 0, "P1", "Varejo", 2, 7, "7 - VAREJO LOJA|8 - ATACADO", "4,25",
         "8,50", 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Parametros(3, 2, c.utilizaLista, c.vinculo);
        auto selecao = Venda(6, c.tipoPreco);
        selecao->DPProduto()->Codigo = c.produto;
        selecao->PrecoUnitarioMovimento = 4.25;
        selecao->QuantidadeMovimento = c.quantidadeMovimento;
        selecao->CodListaMovimento = c.codListaMovimento;
        // Takes the stock limit out of these cases, which are about prices; P2 has no balance at
        // all.
        selecao->LiberaEstoque = true;
        auto t = Abre(selecao);
        EXPECT_EQ(Entradas(t->ucboTipoPreco), c.tiposPreco);
        EXPECT_EQ(t->ucboTipoPreco.ListIndex(), 0);
        EXPECT_EQ(t->utxtPrecoUnitario.Text(), c.preco);
        EXPECT_EQ(t->utxtValorTotal.Text(), c.total);
        ui::user::Click(t->ubConfirmar);
        EXPECT_FALSE(t->IsLoaded());
        EXPECT_EQ(selecao->CodListaMovimento, c.codListaConfirmado);
        EXPECT_TRUE(caixas->Boxes().empty()) << UltimaCaixa();
    }
}

TEST_F(SelecaoEnderecoEstoqueTest, ChangingTheAddressRefillsTheBalanceTheListsAndRecomputes) {
    // Lists by address, with the link on: each address then offers its own list alone, so a change
    // of address also changes the price.
    Parametros(3, 2, 2, 3);
    // With a factor of 1 the balances and prices appear as stored. Two units cost 2 x 1.5 = 3 at
    // address 1 and 2 x 2 = 4 at address 2.
    auto selecao = Venda(1);
    selecao->QuantidadeMovimento = 2;
    auto t = Abre(selecao);
    EXPECT_EQ(t->utxtQuantidade.Text(), "12,000");
    EXPECT_EQ(t->utxtQuantidadeMovimentacao.Text(), "2,000");
    EXPECT_EQ(t->utxtPrecoUnitario.Text(), "1,50");
    EXPECT_EQ(t->utxtValorTotal.Text(), "3,00");
    ui::user::ChooseItem(t->ucboEnderecoEstoque, "2 - LOJA");
    EXPECT_EQ(t->utxtQuantidade.Text(), "30,000");
    EXPECT_EQ(Entradas(t->ucboTipoPreco), "8 - ATACADO");
    EXPECT_EQ(t->ucboTipoPreco.ListIndex(), 0);
    EXPECT_EQ(t->utxtPrecoUnitario.Text(), "2,00");
    EXPECT_EQ(t->utxtValorTotal.Text(), "4,00");
    ui::user::Click(t->ubConfirmar);
    EXPECT_EQ(selecao->DPEnderecoEstoque()->Codigo, 2);
    EXPECT_EQ(selecao->CodListaMovimento, 8);
    EXPECT_EQ(selecao->ValorTotalMovimento, 4);
}

TEST_F(SelecaoEnderecoEstoqueTest, AConversionFactorOfZeroIsReportedOnceAndTheBoxKeepsItsText) {
    auto selecao = Venda(0);
    // The balance is divided by the factor while the form is being shown, so the error box has to
    // be expected before Abre.
    caixas->ExpectInputBox("");
    auto t = Abre(selecao);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().title, "Suporte Técnico");
    EXPECT_NE(UltimaCaixa().find("Selecione o Endereço de estoque - ObtenhaSaldoEnderecoEstoque"), std::string::npos)
        << UltimaCaixa();
    // The division failed before a balance could be written, so the box still holds the 0.5 passed
    // in Quantidade, without the stock mask.
    EXPECT_EQ(t->utxtQuantidade.Text(), "0,5");
    EXPECT_EQ(t->utxtPrecoUnitario.Text(), "0,00");  // 0 x the list price
    // The user's choice runs the change once too.
    caixas->ExpectInputBox("");
    ui::user::ChooseItem(t->ucboEnderecoEstoque, "2 - LOJA");
    // Boxes accumulate over the test. Two in total means that the new choice added exactly one.
    EXPECT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_EQ(t->utxtQuantidade.Text(), "0,5");
    t->Unload();
}

TEST_F(SelecaoEnderecoEstoqueTest, AnAvailableQuantityInTheThousandsIsReadBackAsShown) {
    Saldo(1, "P3", 12500);
    auto selecao = Venda(1);
    selecao->DPProduto()->Codigo = "P3";
    auto t = Abre(selecao);
    EXPECT_EQ(t->utxtQuantidade.Text(), "12.500,000");
    // The check reads the available quantity back from the masked text. If the dot in 12.500,000
    // were taken as a decimal sign, 12.5 would be available and the 1200 refused.
    QuantidadeMovimento(*t, "1200");
    EXPECT_TRUE(caixas->Boxes().empty()) << UltimaCaixa();
    ui::user::Click(t->ubConfirmar);
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(selecao->QuantidadeMovimento, 1200);
}

// A movement kind other than the sale, with the label of its quantity box and the addresses it may
// use. Kinds 0 and 2 bring goods in and need an address open to entries; kind 3 needs one open to
// exits.
struct CasoQuantidade {
    uint8_t tipo;
    const char* rotulo;
    const char* enderecos;
};

TEST_F(SelecaoEnderecoEstoqueTest, EntriesAndReturnsTakeTheQuantityInTheirOwnLayout) {
    for (const auto& c : {CasoQuantidade{0, "Quantidade Entrada", "2 - LOJA|3 - RECEBIMENTO"},
                          CasoQuantidade{2, "Quantidade Devolvida", "2 - LOJA|3 - RECEBIMENTO"},
                          CasoQuantidade{3, "Quantidade Devolvida", "1 - DEPOSITO|2 - LOJA"}}) {
        // Without the cast the uint8_t would be streamed as a character, and the trace would not
        // show the kind's number.
        SCOPED_TRACE(static_cast<int>(c.tipo));
        auto selecao = Venda();
        selecao->TipoMovimento = c.tipo;
        selecao->Quantidade = 2.5;
        selecao->QuantidadeMovimento = 4;
        selecao->DPEnderecoEstoque()->Codigo = 99;  // not offered: the first is chosen
        auto t = Abre(selecao);
        EXPECT_EQ(t->lblQuantidade.Caption(), c.rotulo);
        EXPECT_EQ(Entradas(t->ucboEnderecoEstoque), c.enderecos);
        EXPECT_EQ(t->ucboEnderecoEstoque.ListIndex(), 0);
        // Outside a sale the quantity box stands on the left and the address to its right. The
        // sale panel is hidden and disabled, ugbPainel sits at 2700 and the form is 3675 high.
        EXPECT_EQ(t->lblEnderecoEstoque.Left(), 2930);
        EXPECT_EQ(t->ucboEnderecoEstoque.Left(), 2930);
        EXPECT_EQ(t->lblQuantidade.Left(), 120);
        EXPECT_EQ(t->utxtQuantidade.Left(), 120);
        EXPECT_EQ(t->utxtQuantidade.Width(), 2480);
        EXPECT_TRUE(t->utxtQuantidade.Enabled());
        EXPECT_FALSE(t->usgInformacoesMovimentacao.Visible());
        EXPECT_FALSE(t->usgInformacoesMovimentacao.Enabled());
        EXPECT_EQ(t->ugbPainel.Top(), 2700);
        EXPECT_EQ(t->Height(), 3675);
        EXPECT_EQ(t->utxtQuantidade.Text(), "2,500");  // whole product: the stock mask
        EXPECT_EQ(t->ucboTipoPreco.ListCount(), 0);

        ui::user::Focus(t->utxtQuantidade);
        t->utxtQuantidade.SetText("");
        // Zero is refused when confirming, although the -2 typed further down is accepted: the
        // check is for an empty quantity, not for its sign.
        ui::user::Type(t->utxtQuantidade, "0");
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubConfirmar);
        EXPECT_EQ(UltimaCaixa(), "Preencha o campo quantidade!");
        ASSERT_TRUE(t->IsLoaded());
        // "12.5" is no quantity as a Brazilian writes it (once 125): named,
        // the focus back on it, the selection unchanged.
        t->utxtQuantidade.SetText("12.5");
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubConfirmar);
        EXPECT_EQ(UltimaCaixa(), std::string(c.rotulo) + ": \"12.5\" não é um número válido (use a vírgula para os "
                                 "decimais e o ponto só para separar os milhares: 1.234,56).");
        EXPECT_EQ(t->ActiveControl(), &t->utxtQuantidade);
        ASSERT_TRUE(t->IsLoaded());
        EXPECT_EQ(selecao->Quantidade, 2.5);
        t->utxtQuantidade.SetText("-2");  // a negative quantity is taken as typed
        ui::user::Click(t->ubConfirmar);
        EXPECT_FALSE(t->IsLoaded());
        EXPECT_EQ(selecao->Quantidade, -2);
        // The sale fields are not written for these kinds, so the 4 passed in survives the
        // confirmation.
        EXPECT_EQ(selecao->QuantidadeMovimento, 4);
        EXPECT_EQ(selecao->CodListaMovimento, 0);
        // The first address offered was taken, as 99 was not in the list: 1 for kind 3, and 2 for
        // kinds 0 and 2.
        EXPECT_EQ(selecao->DPEnderecoEstoque()->Codigo, c.tipo == 3 ? 1 : 2);
        EXPECT_EQ(selecao->DPEnderecoEstoque()->Descricao, "COMO VEIO");
        // Drops the boxes recorded in this pass so that the next kind starts with none.
        caixas->Clear();
    }
}

TEST_F(SelecaoEnderecoEstoqueTest, AFractionalProductShowsItsQuantityAsPassed) {
    auto selecao = Venda();
    selecao->TipoMovimento = 0;
    selecao->Quantidade = 2.5;
    // The fractional flag switches the stock mask off: the 2.5 reads 2,5 here, where a whole
    // product shows 2,500.
    selecao->DPProduto()->Fracionado = 1;
    auto t = Abre(selecao);
    EXPECT_EQ(t->utxtQuantidade.Text(), "2,5");
    t->Unload();
}

TEST_F(SelecaoEnderecoEstoqueTest, AKindOutsideTheTableOffersNoAddressAndOnlyCancelCloses) {
    auto selecao = Venda();
    // The kinds run from 0 to 3, so 4 matches no rule for addresses. The lists stay empty and the
    // label falls back to the plain word.
    selecao->TipoMovimento = 4;
    auto t = Abre(selecao);
    EXPECT_EQ(t->ucboEnderecoEstoque.ListCount(), 0);
    EXPECT_EQ(t->ucboTipoPreco.ListCount(), 0);
    EXPECT_EQ(t->lblQuantidade.Caption(), "Quantidade");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubConfirmar);
    EXPECT_EQ(UltimaCaixa(), "Selecione um endereço de estoque!");
    EXPECT_TRUE(t->IsLoaded());
    ui::user::Click(t->ubCancelar);
    EXPECT_FALSE(t->IsLoaded());
}

TEST_F(SelecaoEnderecoEstoqueTest, ASaleWithNoAddressToLeaveFromCanStillBeCancelled) {
    Db().Exec("UPDATE tb_endereco_estoque SET permitir_saida = false");
    auto selecao = Venda();
    auto t = Abre(selecao);
    EXPECT_EQ(t->ucboEnderecoEstoque.ListCount(), 0);
    ui::user::Focus(t->utxtQuantidadeMovimentacao);
    ui::user::Type(t->utxtQuantidadeMovimentacao, "2");
    caixas->ExpectMsgBox();
    // The click first takes the focus out of the quantity box, whose check fails for want of an
    // address. The focus change is refused, so the click does not reach ubCancelar and the form
    // stays open.
    ui::user::Click(t->ubCancelar);  // leaving the box refuses first
    EXPECT_EQ(UltimaCaixa(), "Selecione um endereço de estoque!");
    EXPECT_EQ(t->utxtQuantidadeMovimentacao.Text(), "0");
    ASSERT_TRUE(t->IsLoaded());
    ui::user::Click(t->ubCancelar);  // at 0 nothing holds the user back
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

TEST_F(SelecaoEnderecoEstoqueTest, CancelAfterChangesGivesTheObjectBackAsItWasPassed) {
    auto selecao = Venda();
    selecao->QuantidadeMovimento = 1;
    // Price, total and list differ from what the dialog works out itself, so a value written
    // before confirming would show up in the checks after cancelling.
    selecao->PrecoUnitarioMovimento = 3;
    selecao->ValorTotalMovimento = 3;
    selecao->CodListaMovimento = 0;
    selecao->DPEnderecoEstoque()->Codigo = 1;
    selecao->IdMovimento = 44;
    auto produto = selecao->DPProduto();
    auto t = Abre(selecao);
    ui::user::ChooseItem(t->ucboEnderecoEstoque, "2 - LOJA");
    // Address 2 has 30 / 6 = 5 units, so 5 is just within the limit and no message box comes up.
    QuantidadeMovimento(*t, "5");
    ui::user::Click(t->ubCancelar);
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(t->dpSelecaoEnderecoEstoque, selecao);
    EXPECT_EQ(selecao->DPProduto(), produto);
    EXPECT_EQ(selecao->Quantidade, 0.5);
    EXPECT_EQ(selecao->QuantidadeMovimento, 1);
    EXPECT_EQ(selecao->PrecoUnitarioMovimento, 3);
    EXPECT_EQ(selecao->ValorTotalMovimento, 3);
    EXPECT_EQ(selecao->CodListaMovimento, 0);
    EXPECT_EQ(selecao->DPEnderecoEstoque()->Codigo, 1);
    EXPECT_EQ(selecao->DPEnderecoEstoque()->Descricao, "COMO VEIO");
    EXPECT_EQ(selecao->IdMovimento, 44);
}

// A key pressed in one control of a given movement kind, and the control that must have the focus
// afterwards.
struct CasoTecla {
    uint8_t tipo;
    const char* campo;
    int tecla;
    const char* destino;  // nullptr: the focus stays
};

TEST_F(SelecaoEnderecoEstoqueTest, EnterAndEscMoveTheFocusByKindAndEscNeverCloses) {
    // In a sale Enter goes from the address to the movement quantity and on to ubConfirmar, and
    // Esc goes back. In an entry the quantity comes before the address. Esc in the quantity box
    // leads to ubCancelar for kind 2, but does nothing for kind 3.
    const std::vector<CasoTecla> casos = {
        {1, "ucboEnderecoEstoque", ui::vbKeyReturn, "utxtQuantidadeMovimentacao"},
        {1, "ucboEnderecoEstoque", ui::vbKeyEscape, nullptr},
        {1, "utxtQuantidadeMovimentacao", ui::vbKeyReturn, "ubConfirmar"},
        {1, "utxtQuantidadeMovimentacao", ui::vbKeyEscape, "ucboEnderecoEstoque"},
        {1, "ucboTipoPreco", ui::vbKeyEscape, "utxtQuantidadeMovimentacao"},
        {1, "ucboTipoPreco", ui::vbKeyReturn, nullptr},
        {0, "ucboEnderecoEstoque", ui::vbKeyReturn, "ubConfirmar"},
        {0, "ucboEnderecoEstoque", ui::vbKeyEscape, "utxtQuantidade"},
        {0, "utxtQuantidade", ui::vbKeyReturn, "ucboEnderecoEstoque"},
        {2, "utxtQuantidade", ui::vbKeyEscape, "ubCancelar"},
        {3, "ucboEnderecoEstoque", ui::vbKeyReturn, "ubConfirmar"},
        {3, "ucboEnderecoEstoque", ui::vbKeyEscape, nullptr},
        {3, "utxtQuantidade", ui::vbKeyEscape, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.campo + " " + std::to_string(c.tecla));
        auto selecao = Venda();
        selecao->TipoMovimento = c.tipo;
        selecao->Quantidade = 1;
        auto t = Abre(selecao);
        ui::Control& campo = t->ControlByName(c.campo);
        ASSERT_TRUE(ui::user::Focus(campo));
        ui::user::PressKey(*t, c.tecla);
        ASSERT_TRUE(t->IsLoaded());
        // Checked before the next line dereferences it, so a lost focus fails the test instead of
        // crashing it.
        ASSERT_TRUE(t->ActiveControl());
        EXPECT_EQ(t->ActiveControl()->Name(), c.destino ? c.destino : c.campo);
        t->Unload();
    }
    EXPECT_TRUE(caixas->Boxes().empty()) << UltimaCaixa();
}

TEST_F(SelecaoEnderecoEstoqueTest, TheDisplayShowsTheDialogModallyAndHandsTheSameObjectBack) {
    cDisplayMovimentos display;
    auto selecao = Venda();
    // A second pointer to the same object. Comparing it after the call shows whether the display
    // replaced the caller's object.
    auto passado = selecao;
    telas->ExpectModal<frm_selecao_endereco_estoque>(
        "frm_selecao_endereco_estoque", [&](frm_selecao_endereco_estoque& t) {
            EXPECT_EQ(t.dpSelecaoEnderecoEstoque, passado);
            ui::user::ChooseItem(t.ucboEnderecoEstoque, "2 - LOJA");
            QuantidadeMovimento(t, "1");
            ui::user::Click(t.ubConfirmar);
        });
    display.ChamaTelaSelecaoEnderecoEstoque(selecao);
    EXPECT_EQ(selecao, passado);
    EXPECT_EQ(selecao->DPEnderecoEstoque()->Codigo, 2);
    EXPECT_EQ(selecao->QuantidadeMovimento, 1);
    // Address 2 was chosen, yet the price is still that of list 7, because the lists are not tied
    // to the address under the settings used here.
    EXPECT_EQ(selecao->ValorTotalMovimento, 9);  // the first list of the product, 1,5 x 6
}

}  // namespace
