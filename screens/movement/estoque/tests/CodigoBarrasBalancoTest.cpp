/*
 * Opens the bar code screen on a product built in memory and compares the filled grid, read back
 * as one string, with the expected rows. The fixture builds the product and flattens the grid; the
 * tests hand the product over before showing the form, since the checks read what is there right
 * after Show.
 */
#include "TelasEstoqueTest.h"

#include <screens/movement/estoque/frm_codigobarrasbalanco.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPEstoque.h>

#include <rt/Collection.h>
#include <rt/MessageLoop.h>

#include <memory>
#include <string>

namespace {

class CodigoBarrasBalancoTest : public TelasEstoqueTest {
protected:
    // The product with its bar codes, each with the quantity generated for it.
    static std::shared_ptr<cDPProduto> ComCodigos(std::initializer_list<std::pair<const char*, double>> codigos) {
        auto p = Produto("P1", "PARAFUSO SEXTAVADO");
        for (const auto& [barras, quantidade] : codigos) {
            auto c = std::make_shared<cDPCodigoBarras>();
            c->CodigoBarras = barras;
            // The quantity goes on the stock object reached through the bar code's own product,
            // not on P1, so each code carries a separate figure.
            c->DPProduto()->DPEstoque()->Quantidade = rt::Currency::FromDouble(quantidade);
            p->colCodigoBarras()->Add(rt::Variant(rt::ObjectPtr(c)), rt::Variant(barras));
        }
        return p;
    }
    // Rows are joined with "|" and cells with ";", so code 7891 with 1250,5 in row 1 reads
    // "7891;1250,5;1". Cells are fetched by column key, which also reaches the hidden ID.
    static std::string Linhas(const ui::Grid& g) {
        std::string r;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (r.empty() ? "" : "|") + g.CellText(l, "Cod.Barras") + ";" + g.CellText(l, "Quantidade") + ";" +
                 g.CellText(l, "ID");
        return r;
    }
};

TEST_F(CodigoBarrasBalancoTest, EachBarCodeIsARowNumberedFromOneWithItsQuantityInTheStockFormat) {
    auto parametros = std::make_shared<cDPParametrosSistema>();
    parametros->FormatoDecimalEstoque = "##,###,##0.000";
    for (const auto& [comParametros, esperado] :
         {std::pair{true, "7891;1.250,500;1|7892;0,000;2|7893;3,000;3"}, std::pair{false, "7891;1250,5;1|7892;0;2|7893;3;3"}}) {
        SCOPED_TRACE(comParametros);
        auto t = ui::New<frm_codigobarrasbalanco>();
        t->DPProduto = ComCodigos({{"7891", 1250.5}, {"7892", 0}, {"7893", 3}});
        // Without parameters the screen has no stock format to apply, and 1250.5 is expected as
        // "1250,5" instead of "1.250,500".
        if (comParametros) t->DPParamSist = parametros;
        int vezes = 0;
        {
            // The message loop runs once per row filled.
            rt::ScopedYieldHook conta([&] { ++vezes; });
            t->Show();
        }
        EXPECT_EQ(vezes, 3);
        EXPECT_EQ(t->Caption(), "Codigos de Barras do Produto");
        EXPECT_EQ(t->txt_codigoproduto.Text(), "P1");
        EXPECT_EQ(t->lbl_descricao.Text(), "PARAFUSO SEXTAVADO");
        EXPECT_EQ(Linhas(t->grdprodutos), esperado);
        EXPECT_FALSE(t->grdprodutos.ColumnVisible(t->grdprodutos.ColumnIndex("ID")));
        EXPECT_EQ(t->grdprodutos.ColumnHeader(t->grdprodutos.ColumnIndex("Quantidade")), "Quant.Gerada Arq.Importação");
        ui::user::Click(t->cmd_Sair);
        EXPECT_FALSE(t->IsLoaded());
    }
}

TEST_F(CodigoBarrasBalancoTest, AProductWithoutBarCodesShowsItselfOverAnEmptyGrid) {
    auto t = ui::New<frm_codigobarrasbalanco>();
    // An empty list still yields a product, so its code must show although no row is filled.
    t->DPProduto = ComCodigos({});
    t->Show();
    EXPECT_EQ(t->txt_codigoproduto.Text(), "P1");
    EXPECT_EQ(t->grdprodutos.DataRowCount(), 0);
    t->Unload();
}

}  // namespace
