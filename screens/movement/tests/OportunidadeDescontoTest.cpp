// The discount offered from a threshold, through the movement display's two
// members, with the store's formats (stock 3 decimals, sale 2): the item
// and sale-total layouts, the discounted value, and the number each button
// hands back.
#include "TelasMovimentoTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/frm_oportunidade_desconto.h>

#include <rt/Currency.h>
#include <ui/Input.h>

#include <functional>
#include <string>

namespace {

using TelaOportunidade = frm_oportunidade_desconto;

// Runs the discount dialog through the two display members that open it, one for an item and one
// for the sale total. Item and Total queue a script for the next modal showing and then call the
// member, so the script's checks run while that call is still open and the returned number is
// checked once it has ended. The expected texts depend on the decimal places that SetUp writes for
// company 3.
class OportunidadeDescontoTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        // The table is emptied first, so the row for company 3, the one the base fixture logs in,
        // is the only source of formats: quantities then read 3,000 and prices 10,00.
        Db().Exec("DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, decimal_custo, "
                  "decimal_estoque, decimal_venda) VALUES (3, 4, 3, 2)");
    }
    static rt::Currency M(double v) { return rt::Currency::FromDouble(v); }

    // The item mode: the script sees the dialog, then presses a button.
    rt::Currency Item(double quantidade, double preco, double limite, double percentual,
                      const std::function<void(TelaOportunidade&)>& script) {
        // The script has to be queued before the call: the dialog is modal, and the member returns
        // only after the script has pressed a button.
        telas->ExpectModal<TelaOportunidade>("frm_oportunidade_desconto", script);
        auto q = M(quantidade), p = M(preco), l = M(limite), d = M(percentual);
        return cDisplayMovimentos().ChamaTelaOportunidadeDesconto(q, p, l, d);
    }
    rt::Currency Total(double total, double limite, double percentual, const std::function<void(TelaOportunidade&)>& script) {
        telas->ExpectModal<TelaOportunidade>("frm_oportunidade_desconto", script);
        auto t = M(total), l = M(limite), d = M(percentual);
        return cDisplayMovimentos().ChamaTelaOportunidadeDescontoTotalDaVenda(t, l, d);
    }
    // One digit per box, in the order missing quantity or amount, current unit price, discounted
    // value. "101" therefore means that only the current unit price is hidden.
    static std::string Visiveis(const TelaOportunidade& t) {
        std::string r;
        for (const ui::Control* c : {static_cast<const ui::Control*>(&t.utxtCompreMais), 
                                     static_cast<const ui::Control*>(&t.utxtValorUnitarioAtual),
                                     static_cast<const ui::Control*>(&t.utxtValorUnitarioComDesconto)})
            r += c->Visible() ? "1" : "0";
        return r;
    }
};

TEST_F(OportunidadeDescontoTest, ItemBelowTheThresholdOffersTheMissingQuantityAndReturnsTheThreshold) {
    auto r = Item(3, 10, 5, 10, [](TelaOportunidade& t) {
        EXPECT_EQ(t.lblValorAtual.Caption(), "Quantidade atual");
        // The second box holds what is still missing: 5 - 3 = 2, in stock format.
        EXPECT_EQ(t.utxtValorAtual.Text() + "|" + t.utxtCompreMais.Text(), "3,000|2,000");
        EXPECT_EQ(t.utxtValorUnitarioAtual.Text() + "|" + t.utxtValorUnitarioComDesconto.Text(), "10,00|9,00");
        EXPECT_EQ(t.lblPercentualDesconto.Caption(), "10,00%");
        EXPECT_EQ(t.lblGanheDesconto.Caption(), "E ganhe:");
        EXPECT_EQ(t.ubComprarMais.Caption(), "Comprar mais");
        EXPECT_EQ(Visiveis(t), "111");
        EXPECT_EQ(t.Height(), 4635);
        EXPECT_EQ(t.ActiveControl(), &t.ubComprarMais);
        ui::user::Click(t.ubComprarMais);
    });
    // The answer is the quantity to sell, 3 + 2 = 5, and not the 2 that were missing.
    EXPECT_EQ(r, M(5));
}

TEST_F(OportunidadeDescontoTest, ItemAtOrPastTheThresholdAppliesTheDiscount) {
    struct Caso {
        double quantidade;
        double esperado;
    };
    // 12 of 10 hands back 12 + (-2); a rest of 0,0004 shows as 0,000 and
    // counts as reached.
    for (const Caso& c : {Caso{12, 10}, Caso{4.9996, 5}}) {
        SCOPED_TRACE(c.quantidade);
        // The 12 is tried against a threshold of 10 and the 4,9996 against 5. Comparing the double
        // with 12 is exact here, because the value comes from that same literal and was never
        // computed.
        auto r = Item(c.quantidade, 10, c.quantidade == 12 ? 10 : 5, 10, [](TelaOportunidade& t) {
            EXPECT_EQ(t.ubComprarMais.Caption(), "Aplicar desconto");
            // Only the missing quantity disappears in item mode; both unit prices stay, unlike the
            // sale-total layout, where the current unit price is hidden as well.
            EXPECT_EQ(Visiveis(t), "011");
            EXPECT_FALSE(t.lblCompreMais.Visible());
            EXPECT_EQ(t.lblGanheDesconto.Caption(), "Você ganhou um desconto de:");
            EXPECT_EQ(t.lblValorAtual.Left(), 1980);
            EXPECT_EQ(t.utxtValorAtual.Left(), 1680);
            ui::user::Click(t.ubComprarMais);
        });
        // Both cases end on their threshold: 12 - 2 = 10 and 4,9996 + 0,0004 = 5.
        EXPECT_EQ(r, M(c.esperado));
    }
}

TEST_F(OportunidadeDescontoTest, SaleTotalLayoutsAndTheirResults) {
    struct Caso {
        double total;
        const char* ganhe;
        const char* valores;     // current total | missing | discounted
        const char* visiveis;
        int altura;
        double resultado;
    };
    // Below the threshold the discounted value is worked out from the threshold, 100 less 5% =
    // 95,00, whether the sale stands at 80 or at 0. Once it is passed, the sale itself is the
    // base: 120 - 6 = 114,00.
    for (const Caso& c : {Caso{80, "Totalizando R$ 100,00 e ganhe:", "80,00|20,00|95,00", "101", 4635, 5},
                          Caso{120, "Você ganhou um desconto de:", "120,00||114,00", "001", 4120, 5},
                          Caso{0, "Totalizando R$ 100,00 e ganhe:", "0,00|100,00|95,00", "101", 4635, 0}}) {
        SCOPED_TRACE(c.total);
        auto r = Total(c.total, 100, 5, [&](TelaOportunidade& t) {
            EXPECT_EQ(t.lblValorAtual.Caption(), "Total Venda Atual R$");
            EXPECT_EQ(t.lblGanheDesconto.Caption(), c.ganhe);
            EXPECT_EQ(t.utxtValorAtual.Text() + "|" + t.utxtCompreMais.Text() + "|" +
                          t.utxtValorUnitarioComDesconto.Text(),
                      c.valores);
            EXPECT_EQ(Visiveis(t), c.visiveis);
            EXPECT_EQ(t.Height(), c.altura);
            EXPECT_EQ(t.lblPercentualDesconto.Caption(), "5,00%");
            // With the threshold reached only one of the three boxes is left, so the form is 4120
            // high instead of 4635 and the discounted value stands at 2760 instead of 1700.
            if (c.total >= 100) {
                EXPECT_EQ(t.ubComprarMais.Caption(), "Aplicar desconto");
                EXPECT_EQ(t.ubComprarMais.Top(), 3180);
                EXPECT_EQ(t.utxtValorUnitarioComDesconto.Left(), 2760);
                EXPECT_EQ(t.utxtValorUnitarioComDesconto.Top(), 1170);
            } else {
                EXPECT_EQ(t.utxtValorUnitarioComDesconto.Left(), 1700);
            }
            ui::user::Click(t.ubComprarMais);
        });
        // The result for 80 and for 120 equals the percentage handed in, 5; at 120 the amount
        // taken off would have been 6. A sale total of 0 answers 0 although the same button was
        // pressed.
        EXPECT_EQ(r, M(c.resultado));
    }
}

// Refusing gives zero below and past the threshold, for an item and for the sale total alike.
TEST_F(OportunidadeDescontoTest, NoThanksReturnsZeroInEveryMode) {
    auto naoObrigado = [](TelaOportunidade& t) { ui::user::Click(t.ubNaoObrigado); };
    EXPECT_EQ(Item(3, 10, 5, 10, naoObrigado), rt::Currency());
    EXPECT_EQ(Item(12, 10, 10, 10, naoObrigado), rt::Currency());
    EXPECT_EQ(Total(80, 100, 5, naoObrigado), rt::Currency());
    EXPECT_EQ(Total(120, 100, 5, naoObrigado), rt::Currency());
}

// The discount is kept to four decimals, half to even, before it is taken off.
TEST_F(OportunidadeDescontoTest, TheDiscountIsRoundedToFourDecimalsHalfToEven) {
    // Half up would take off 0,0013 and leave 0,0112; half to even takes off 0,0012 and leaves
    // 0,0113.
    EXPECT_EQ(TelaOportunidade::ComDesconto(M(0.0125), M(10)), M(0.0113));  // 0,00125 -> 0,0012
    // Here the even neighbour is the upper one, so 0,0014 comes off; cutting the digits instead
    // would leave 0,0122.
    EXPECT_EQ(TelaOportunidade::ComDesconto(M(0.0135), M(10)), M(0.0121));  // 0,00135 -> 0,0014
    EXPECT_EQ(TelaOportunidade::ComDesconto(M(100), M(5)), M(95));
}

}  // namespace
