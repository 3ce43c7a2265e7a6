/*
 * Checks the view that lists a product's balance at the store's stock addresses, reading its grid
 * back as one string. Three addresses are registered before a test, the test stores its balances,
 * and the form gets its product before it is shown. The last test goes through cDisplayMovimentos
 * instead, where the view is modal and a second request is turned down while the first is open.
 */
#include "TelasEstoqueTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/estoque/frm_saldo_endereco_estoque.h>

#include <testsupport/TwoStores.h>

#include <memory>
#include <string>

namespace {

class SaldoEnderecoEstoqueTest : public TelasEstoqueTest {
protected:
    void SetUp() override {
        TelasEstoqueTest::SetUp();
        // The flags allow entries and exits, in that order. They differ between the three
        // addresses and the first test expects all three rows, so the view must not filter by
        // them.
        Endereco(1, "DEPOSITO", false, true);
        Endereco(2, "LOJA", true, true);
        Endereco(5, "AVARIAS", true, false);
    }
    std::shared_ptr<frm_saldo_endereco_estoque> Abre(const std::shared_ptr<cDPProduto>& produto) {
        auto t = ui::New<frm_saldo_endereco_estoque>();
        // The product has to be in place before Show, since the tests read the filled boxes and
        // grid straight after it.
        t->DPProduto = produto;
        t->Show();
        return t;
    }
    // The grid as the user reads it: "code;description;balance|...".
    static std::string Linhas(const ui::Grid& g) {
        std::string r;
        // Data rows are numbered from RowBase, so the end of the loop is RowBase plus the count,
        // not the count alone.
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (r.empty() ? "" : "|") + g.CellText(l, 0) + ";" + g.CellText(l, 1) + ";" + g.CellText(l, 2);
        return r;
    }
};

TEST_F(SaldoEnderecoEstoqueTest, TheBalancesShowInTheStoresStockDecimalsEveryRowAsStored) {
    Saldo(1, "P1", 1234.5);
    Saldo(2, "P1", 0);
    Saldo(5, "P1", -2.25);
    Saldo(2, "P2", 9);
    // Without decimals 1234.5 must give 1.235, so a half is not rounded to the even neighbour, and
    // -2.25 gives -2. The zero balance at LOJA stays listed, while the 9 of P2 stays out.
    for (const auto& [decimais, esperado] :
         {std::pair{3, "1;DEPOSITO;1.234,500|2;LOJA;0,000|5;AVARIAS;-2,250"},
          std::pair{0, "1;DEPOSITO;1.235|2;LOJA;0|5;AVARIAS;-2"}}) {
        SCOPED_TRACE(decimais);
        Parametros(decimais);
        auto t = Abre(Produto("P1", "PARAFUSO SEXTAVADO", "CX"));
        EXPECT_EQ(t->utxtCodigoProduto.Text(), "P1");
        EXPECT_EQ(t->utxtDescricaoProduto.Text(), "PARAFUSO SEXTAVADO");
        EXPECT_EQ(t->utxtUnidade.Text(), "CX");
        EXPECT_EQ(t->ufgListagemEnderecos.ColumnHeader(0), "Código");
        EXPECT_EQ(t->ufgListagemEnderecos.ColumnWidth(1), 5000);
        EXPECT_EQ(Linhas(t->ufgListagemEnderecos), esperado);
        t->Unload();
    }
}

// Store 4 keeps its own balance of P1 at address 2: the product is listed
// once, with this store's balance.
TEST_F(SaldoEnderecoEstoqueTest, AnotherStoresBalanceAtTheSameAddressIsNotListed) {
    Saldo(2, "P1", 8);
    testsupport::CopyStoreRows(Db(), "tb_endereco_estoque_saldo", 3, 4);
    // After the copy both stores hold 8. Changing store 4's to 99 makes a row taken from the wrong
    // store visible.
    Db().Exec("UPDATE tb_endereco_estoque_saldo SET quantidade = 99 WHERE fk_empresa = 4");
    auto t = Abre(Produto("P1", "PARAFUSO"));
    EXPECT_EQ(Linhas(t->ufgListagemEnderecos), "2;LOJA;8,000");
}

TEST_F(SaldoEnderecoEstoqueTest, ABlankCodeOrAProductWithoutBalancesShowsAnEmptyGrid) {
    // A balance stored under the blank code: a search for it would list it.
    Saldo(1, "  ", 4);
    for (const char* codigo : {"  ", "P9"}) {
        SCOPED_TRACE(codigo);
        auto t = Abre(Produto(codigo, "SEM SALDO"));
        EXPECT_EQ(t->utxtCodigoProduto.Text(), codigo);
        EXPECT_EQ(t->ufgListagemEnderecos.DataRowCount(), 0);
        t->Unload();
    }
    auto semProduto = Abre(nullptr);
    EXPECT_EQ(semProduto->utxtCodigoProduto.Text(), "");
    EXPECT_EQ(semProduto->ufgListagemEnderecos.DataRowCount(), 0);
    semProduto->Unload();
    EXPECT_TRUE(caixas->Boxes().empty()) << UltimaCaixa();
}

TEST_F(SaldoEnderecoEstoqueTest, F1AndSairCloseEscDoesNot) {
    auto t = Abre(Produto("P1", "PARAFUSO"));
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_TRUE(t->IsLoaded());
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_FALSE(t->IsLoaded());
    t = Abre(Produto("P1", "PARAFUSO"));
    ui::user::Click(t->ubSair);
    EXPECT_FALSE(t->IsLoaded());
}

TEST_F(SaldoEnderecoEstoqueTest, TheDisplayOpensTheViewModallyAndRefusesASecondOne) {
    Saldo(2, "P1", 7);
    cDisplayMovimentos display;
    auto produto = Produto("P1", "PARAFUSO");
    std::string linhas;
    // The handler is registered first because the modal call below returns only once the view is
    // closed. It runs while the view is open, so it copies the grid into linhas, tries the second
    // opening and ends with ubSair.
    telas->ExpectModal<frm_saldo_endereco_estoque>("frm_saldo_endereco_estoque", [&](frm_saldo_endereco_estoque& t) {
        linhas = Linhas(t.ufgListagemEnderecos);
        caixas->ExpectMsgBox();
        display.ChamaTelaSaldoEnderecoEstoque(produto);
        EXPECT_EQ(UltimaCaixa(), "Tela já se encontra aberta");
        ui::user::Click(t.ubSair);
    });
    display.ChamaTelaSaldoEnderecoEstoque(produto);
    EXPECT_EQ(linhas, "2;LOJA;7,000");
}

}  // namespace
