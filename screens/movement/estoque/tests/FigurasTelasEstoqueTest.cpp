// The stock dialogs as real windows (Qt, offscreen), each filled from the
// real tables or from what its opener hands it: one picture each in the
// build folder's screenshots/.
#ifdef HOLVEX_COM_QT
#include "TelasEstoqueTest.h"

#include <screens/movement/estoque/frm_codigobarrasbalanco.h>
#include <screens/movement/estoque/frm_saldo_endereco_estoque.h>
#include <screens/movement/estoque/frm_selecaoUndSecundaria.h>
#include <screens/movement/estoque/frm_selecao_endereco_estoque.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPSelecaoEnderecoEstoque.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>

#include <rt/Collection.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

namespace {

// Seeds one product's stock at two addresses plus a price list, then opens four stock dialogs one
// after another in a single test. Each dialog gets its input through public members before Show,
// is checked by a few values or a row count, and goes to Fotografa, which saves the picture and
// unloads the form. The first two dialogs depend on the seeded rows, while the last two show
// collections built in memory by the test.
class FigurasTelasEstoqueTest : public TelasEstoqueTest {
protected:
    void SetUp() override {
        // The override replaces the base set-up, so it has to be called, and before the rows below
        // are added.
        TelasEstoqueTest::SetUp();
        // Addresses 1 and 2 come first because the balances below refer to them by number.
        Endereco(1, "DEPOSITO CENTRAL", false, true);
        Endereco(2, "LOJA - GONDOLA 4", true, true);
        Saldo(1, "7891", 120);
        Saldo(2, "7891", 18);
        Lista(7, "VAREJO LOJA", "7891", 1.5, 1.2);
    }
    // Shows the form, pictures it and closes it.
    void Fotografa(uiqt::test::PicturePlatform& janelas, ui::Form& tela, const char* arquivo) {
        // Pending window events are handled before the picture is taken, and again after Unload so
        // that the closing is done before the next dialog opens.
        janelas.ProcessEvents();
        // A non-fatal check: if the picture fails, the form is still unloaded and the remaining
        // dialogs still run.
        EXPECT_TRUE(uiqt::SaveFormPicture(tela, PastaFiguras() / arquivo));
        tela.Unload();
        janelas.ProcessEvents();
    }
};

TEST_F(FigurasTelasEstoqueTest, TheStockDialogsArePicturedAsRealWindows) {
    // Declared before every form, so it is destroyed after them.
    uiqt::test::PicturePlatform janelas;
    auto produto = Produto("7891", "PARAFUSO SEXTAVADO 1/4", "CX");

    auto selecao = std::make_shared<cDPSelecaoEnderecoEstoque>();
    selecao->DPProduto(produto);
    selecao->TipoMovimento = 1;
    selecao->FatorConversao = 6;
    selecao->TipoPrecoMovimento = "Varejo";
    selecao->QuantidadeMovimento = 4;
    auto endereco = ui::New<frm_selecao_endereco_estoque>();
    endereco->dpSelecaoEnderecoEstoque = selecao;
    endereco->Show();
    // The balance is shown in the movement's unit: 120 in stock at address 1 / factor 6 = 20.
    EXPECT_EQ(endereco->utxtQuantidade.Text(), "20,000");
    // 4 units x factor 6 x the list price 1.5 = 36; the list's other price, 1.2, would give 28,80.
    EXPECT_EQ(endereco->utxtValorTotal.Text(), "36,00");
    // The window's title strip across its top, the big title and the rows
    // under it.
    janelas.ProcessEvents();
    // An empty text is the passing result; on a failure the test prints the text returned.
    EXPECT_EQ(uiqt::test::HeaderBar(*endereco, endereco->lblBarraTitulo), "");
    EXPECT_EQ(endereco->lblBarraTitulo.Caption(), "Selecione o Endereço de estoque");
    Fotografa(janelas, *endereco, "frm_selecao_endereco_estoque.png");

    auto saldos = ui::New<frm_saldo_endereco_estoque>();
    saldos->DPProduto = produto;
    saldos->Show();
    // One row for each address holding a balance of 7891.
    EXPECT_EQ(saldos->ufgListagemEnderecos.DataRowCount(), 2);
    janelas.ProcessEvents();
    EXPECT_EQ(uiqt::test::HeaderBar(*saldos, saldos->lblBarraTitulo), "");
    EXPECT_EQ(saldos->lblBarraTitulo.Caption(), "Saldo - Endereço de Estoque");
    Fotografa(janelas, *saldos, "frm_saldo_endereco_estoque.png");

    auto unidades = std::make_shared<rt::Collection>();
    // Both tuples must have the same type for the braced list to compile, hence 12.0 and 0.0
    // rather than 12 and 0.
    for (const auto& [codigo, sigla, descricao, fator, percentual] :
         {std::tuple{5, "CX", "CAIXA", 12.0, 0.0}, std::tuple{9, "PC", "PACOTE", 6.0, 50.0}}) {
        auto u = std::make_shared<cDPUnidadeSecundaria>();
        u->Codigo = codigo;
        u->DPUnidadeMedida()->Codigo = codigo;
        u->DPUnidadeMedida()->Descricao = descricao;
        u->DPUnidadeMedida()->Unidade = sigla;
        u->FatorConversao = rt::Currency::FromDouble(fator);
        u->DPCodigoBarras()->CodigoBarras = "789123456789" + std::to_string(codigo);
        // Only unit 5 is marked automatic, so the grid gets one unit of each kind.
        u->Automatico = codigo == 5 ? 1 : 0;
        u->PrecoUnidadePrincipal = rt::Currency::FromDouble(10);
        u->PercFormacaoPrecoVenda = rt::Currency::FromDouble(percentual);
        // Keyed by the unit's code as text, "5" and "9".
        unidades->Add(rt::Variant(rt::ObjectPtr(u)), rt::Variant(std::to_string(codigo)));
    }
    auto secundaria = ui::New<frm_selecaoUndSecundaria>();
    secundaria->colColecao = unidades;
    secundaria->Show();
    // Rows() is 4 for two units, so it counts more than the unit rows, unlike the DataRowCount()
    // used for the other grids.
    EXPECT_EQ(secundaria->grade.Rows(), 4);
    Fotografa(janelas, *secundaria, "frm_selecaoUndSecundaria.png");

    auto parametros = std::make_shared<cDPParametrosSistema>();
    parametros->FormatoDecimalEstoque = "##,###,##0.000";
    auto comCodigos = Produto("7891", "PARAFUSO SEXTAVADO 1/4");
    for (const auto& [barras, quantidade] : {std::pair{"7891234567895", 24.0}, std::pair{"7891234567901", 6.5}}) {
        auto c = std::make_shared<cDPCodigoBarras>();
        c->CodigoBarras = barras;
        // The quantity sits on the stock object of the barcode's own product, so each barcode
        // carries a separate one: 24 and 6.5.
        c->DPProduto()->DPEstoque()->Quantidade = rt::Currency::FromDouble(quantidade);
        comCodigos->colCodigoBarras()->Add(rt::Variant(rt::ObjectPtr(c)), rt::Variant(barras));
    }
    auto barras = ui::New<frm_codigobarrasbalanco>();
    barras->DPProduto = comCodigos;
    barras->DPParamSist = parametros;
    barras->Show();
    // One row per barcode, though both belong to the same product.
    EXPECT_EQ(barras->grdprodutos.DataRowCount(), 2);
    Fotografa(janelas, *barras, "frm_codigobarrasbalanco.png");
}

}  // namespace
#endif
