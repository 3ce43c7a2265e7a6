/*
 * Drives the secondary-unit picker by simulated clicks and keys, with units built in memory
 * instead of read from tables. A collection of units goes into the form before it is shown, the
 * grid is read back as text, and the choice is read from strCodigoUNSec, which stays empty until a
 * filled row is confirmed. The price calculation is also tested by itself, and the last test goes
 * through cDisplayMovimentos, which returns the choice as a string. Expected boxes and modal
 * scripts have to be queued before the action that raises them.
 */
#include "TelasEstoqueTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/estoque/frm_selecaoUndSecundaria.h>

#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

namespace {

class UnidadeSecundariaTelaTest : public TelasEstoqueTest {
protected:
    // The amounts pass through rt::Currency, so a price is later compared as an exact decimal and
    // not as a double.
    static std::shared_ptr<cDPUnidadeSecundaria> Unidade(int32_t codigo, int32_t codUnidade, const char* descricao,
                                                         const char* sigla, double fator, const char* barras,
                                                         int16_t automatico, double preco, double percentual) {
        auto u = std::make_shared<cDPUnidadeSecundaria>();
        u->Codigo = codigo;
        u->DPUnidadeMedida()->Codigo = codUnidade;
        u->DPUnidadeMedida()->Descricao = descricao;
        u->DPUnidadeMedida()->Unidade = sigla;
        u->FatorConversao = rt::Currency::FromDouble(fator);
        u->DPCodigoBarras()->CodigoBarras = barras;
        u->Automatico = automatico;
        u->PrecoUnidadePrincipal = rt::Currency::FromDouble(preco);
        u->PercFormacaoPrecoVenda = rt::Currency::FromDouble(percentual);
        return u;
    }
    // Two units of a product sold at 10: a box of 12 at its principal
    // price and a pack of 6 at half of it.
    static std::shared_ptr<rt::Collection> DuasUnidades() {
        auto c = std::make_shared<rt::Collection>();
        // The key repeats the unit's own Codigo as text, the same form in which the picker hands
        // back the choice.
        c->Add(rt::Variant(rt::ObjectPtr(Unidade(5, 3, "CAIXA", "CX", 12, "7891234567895", 1, 10, 0))),
               rt::Variant("5"));
        c->Add(rt::Variant(rt::ObjectPtr(Unidade(9, 4, "PACOTE", "PC", 6, "7891234567901", 0, 10, 50))),
               rt::Variant("9"));
        return c;
    }
    // The collection must be set before Show, since the tests read the filled grid as soon as this
    // returns. A null collection is accepted. The returned pointer keeps the form object alive, so
    // strCodigoUNSec can still be read after the form has unloaded.
    std::shared_ptr<frm_selecaoUndSecundaria> Abre(const std::shared_ptr<rt::Collection>& unidades) {
        auto t = ui::New<frm_selecaoUndSecundaria>();
        t->colColecao = unidades;
        t->Show();
        return t;
    }
    // Joins the cells with ";", so the empty row of eight columns reads as seven semicolons.
    static std::string Linha(const ui::Grid& g, int linha) {
        std::string r;
        for (int c = 0; c < g.Cols(); ++c) r += (c ? ";" : "") + g.TextMatrix(linha, c);
        return r;
    }
};

TEST_F(UnidadeSecundariaTelaTest, TwoUnitsGiveThreeRowsAndTheEmptyOneIsRefused) {
    auto t = Abre(DuasUnidades());
    const auto& g = t->grade;
    EXPECT_EQ(t->Caption(), "Seleção de Unidade Secundária do  Produto");
    EXPECT_FALSE(t->Window().controlBox);
    ASSERT_EQ(g.Cols(), 8);
    EXPECT_EQ(g.ColumnHeader(2), "Unidade Secundária");
    EXPECT_EQ(g.ColumnHeader(6), "Aut.");
    EXPECT_EQ(g.ColumnWidth(7), 1400);
    EXPECT_EQ(g.Rows(), 4);  // the title row, two units, one empty row
    EXPECT_EQ(Linha(g, 1), "5;3;CAIXA;CX;12,000;7891234567895;Sim;10,00");
    // The last column is the calculated price, not the stored one: 50% of 10 gives 5,00, while the
    // box above, with percentage 0, keeps 10,00.
    EXPECT_EQ(Linha(g, 2), "9;4;PACOTE;PC;6,000;7891234567901;Não;5,00");
    EXPECT_EQ(Linha(g, 3), ";;;;;;;");

    caixas->ExpectMsgBox();
    // Row 3 is the empty row. The refusal must leave the form open with no code set, so that the
    // user can pick again.
    ui::user::DoubleClickCell(t->grade, 3, 2);
    EXPECT_EQ(UltimaCaixa(), "Código de Barras Inválido ! Selecione outro Código!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    EXPECT_TRUE(t->IsLoaded());
    EXPECT_EQ(t->strCodigoUNSec, "");

    // A single click selects the row without closing the form; Return then confirms it.
    ui::user::ClickCell(t->grade, 1, 2);
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(t->strCodigoUNSec, "5");
}

TEST_F(UnidadeSecundariaTelaTest, ThePriceOfAUnitIsItsShareOfThePrincipalPrice) {
    struct Caso {
        double principal, percentual, preco;
    };
    // A percentage of zero or below leaves the principal price whole, so 10 at -20 stays 10, and
    // one above 100 raises it, so 10 at 120 gives 12. The last case fixes the fourth decimal: half
    // of 1.2345 is 0.61725 and must come out as 0.6172, not 0.6173.
    for (const Caso& c : {Caso{10, 50, 5}, Caso{10, 120, 12}, Caso{10, 0, 10}, Caso{10, -20, 10}, Caso{0, 50, 0},
                          Caso{10, 33, 3.3}, Caso{1.2345, 50, 0.6172}}) {
        SCOPED_TRACE(std::to_string(c.principal) + " x " + std::to_string(c.percentual));
        auto u = Unidade(1, 1, "UN", "UN", 1, "", 0, c.principal, c.percentual);
        EXPECT_EQ(frm_selecaoUndSecundaria::CalculaPrecoUnidadeSecundaria(*u), rt::Currency::FromDouble(c.preco));
    }
}

TEST_F(UnidadeSecundariaTelaTest, WithNothingToChooseEscLeavesWithoutAChoice) {
    auto t = Abre(std::make_shared<rt::Collection>());
    EXPECT_EQ(t->grade.Rows(), 2);  // the title row and one empty row
    caixas->ExpectMsgBox();
    // Return acts on the empty row here, so it raises a box and the form stays open; Escape is the
    // way out.
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_TRUE(t->IsLoaded());
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(t->strCodigoUNSec, "");

    // No collection at all must look the same as an empty one: the title row and one empty row.
    auto semColecao = Abre(nullptr);
    EXPECT_EQ(semColecao->grade.Rows(), 2);
    ui::user::PressKey(*semColecao, ui::vbKeyEscape);
    EXPECT_FALSE(semColecao->IsLoaded());
}

TEST_F(UnidadeSecundariaTelaTest, TheDisplayAnswersTheChosenUnitsCodeOrNothing) {
    cDisplayMovimentos display;
    auto unidades = DuasUnidades();
    // The script is queued first because the call below shows the picker modally and returns after
    // the script has closed it. The double click falls on column 0 here and on column 2 in the
    // first test.
    telas->ExpectModal<frm_selecaoUndSecundaria>("frm_selecaoUndSecundaria", [](frm_selecaoUndSecundaria& t) {
        ui::user::DoubleClickCell(t.grade, 2, 0);
    });
    EXPECT_EQ(display.selecaoUndCodBarras(unidades), "9");
    telas->ExpectModal<frm_selecaoUndSecundaria>("frm_selecaoUndSecundaria", [](frm_selecaoUndSecundaria& t) {
        ui::user::PressKey(t, ui::vbKeyEscape);
    });
    // The same display object answered "9" just before, so the empty string also shows that an
    // earlier choice is not carried over into a cancelled one.
    EXPECT_EQ(display.selecaoUndCodBarras(unidades), "");
}

}  // namespace
