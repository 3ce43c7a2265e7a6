// The item-data dialog's calculation: what it loads from the item, the
// rounding order of the discount, subtotal, IPI, PIS and COFINS, the
// apportionment of the invoice's amounts, the unit cost, and when nothing
// is calculated at all.
#include "DadosProdutoTest.h"

#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/movimentacao/cDPTransportes.h>

#include <ui/Input.h>

#include <string>

namespace {

using T = eTipoTributo;
constexpr eTipoValor kTaxa = eTipoValor::Percentual;
constexpr eTipoValor kValor = eTipoValor::Valor;

rt::Currency Tributo(cDPItemMovimentacao& item, T tipo, eTipoValor valor) {
    return item.ObtenhaValorTributo(tipo, valor).ToCurrency();
}

class CalculosDadosProdutoTest : public DadosProdutoTest {};

// What the dialog shows of an item it opens on; the tax rule of the
// supplier's state fills the codes and rates of an item that has no CST.
TEST_F(CalculosDadosProdutoTest, OpeningShowsTheItemInTheStoresFormatsAndFillsItsTaxRule) {
    struct Caso {
        double quantidade, sugestao, bruto, ultimoPreco;
        const char* quantidadeMostrada;
        const char* brutoMostrado;
    } casos[] = {
        {2.5, 7, 10, 4.2, "2,500", "10,00"},
        {0, 7, 0, 4.2, "7,000", "4,20"},   // none yet: the suggested quantity, the last price
        {0, 0, 0, 0, "0,000", "0,00"},
        {-1, 0, -3, 4.2, "0,000", "4,20"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidadeMostrada);
        mov->ItemMovimentacao(nullptr);
        auto item = ItemNoPedido(Produto("P1", c.sugestao, c.ultimoPreco));
        item->Quantidade = Moeda(c.quantidade);
        item->ValorBruto = Moeda(c.bruto);
        auto tela = Abre(item);
        EXPECT_EQ(tela->txt_quantidade.Text(), c.quantidadeMostrada);
        EXPECT_EQ(tela->txt_valor_bruto.Text(), c.brutoMostrado);
        EXPECT_EQ(tela->txt_codigoproduto.Text(), "P1");
        EXPECT_EQ(tela->lbl_descricao.Caption(), "PARAFUSO");
        EXPECT_EQ(tela->lbl_unidade.Caption(), "UN");
        EXPECT_TRUE(tela->txt_quantidade.HasFocus());
        EXPECT_TRUE(tela->RecalculoPendente());
        tela->Unload();
    }

    mov->ItemMovimentacao(nullptr);
    auto item = ItemNoPedido(Produto("P1"));
    item->PercDesconto = Moeda(2.5);
    item->PreencheValorTributacao(T::BaseCalculoImportacao, kValor, Moeda(12.5));
    item->PreencheValorTributacao(T::ICMS, kTaxa, Moeda(12));
    item->DPTransportes()->ValorFrete = Moeda(7.5);
    item->cDPProduto()->DadosProduto()->UltimoCusto = Moeda(2.25);
    item->cDPProduto()->DadosProduto()->CustoNormal = Moeda(2.5);
    auto tela = Abre(item);
    EXPECT_EQ(tela->txt_desconto.Text(), "2,5");  // plain, unformatted
    EXPECT_EQ(tela->txt_BCImportacao.Text(), "12,5");
    EXPECT_EQ(tela->TxtDespAduneiras.Text(), "0");
    EXPECT_EQ(tela->txt_pct_icms.Text(), "12,00");
    EXPECT_EQ(tela->txt_frete_nota.Text(), "7,50");
    EXPECT_EQ(tela->ultimo_custo.Caption(), "2,2500");
    EXPECT_EQ(tela->custo.Caption(), "2,5000");
    // The rule SC.3.2: codes, CFOP and the PIS, COFINS and margin rates.
    EXPECT_EQ(tela->txt_cst.Text(), "00");
    EXPECT_EQ(tela->txt_cfop.Text(), "1102");
    EXPECT_EQ(tela->txt_cstpis.Text(), "50");
    EXPECT_EQ(tela->txt_cstipi.Text(), "49");
    EXPECT_EQ(tela->txt_pct_iva.Text(), "40,00");
    EXPECT_EQ(Tributo(*item, T::PIS, kTaxa), Moeda(1.65));
    EXPECT_EQ(Tributo(*item, T::COFINS, kTaxa), Moeda(7.6));
    EXPECT_FALSE(tela->Expandida());
    EXPECT_EQ(tela->Height(), 1830);
    EXPECT_EQ(tela->Top(), 5800);
    EXPECT_FALSE(tela->fra_substituicao.Enabled());  // tax code 1
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CalculosDadosProdutoTest, AProductWithoutATaxRuleIsAnnouncedOnce) {
    Db().Exec("DELETE FROM tb_propriedades_tributacao");
    auto item = ItemNoPedido(Produto("P1"));
    caixas->ExpectMsgBox();
    auto tela = Abre(item);
    EXPECT_EQ(caixas->LastBox().prompt, "Tributação não encontrada para este produto \r"
                                         "Verifique seu cadastro de tributação associado a este produto");
    EXPECT_EQ(tela->txt_cst.Text(), "");
}

// One calculation from the typed quantity, gross value, discount and IPI
// rate. The item keeps its figures to four decimals; the screen shows the
// net value in six and the rest in two, and the IPI, PIS and COFINS come
// from the subtotal as shown.
TEST_F(CalculosDadosProdutoTest, CalculationTable) {
    struct Caso {
        const char *quantidade, *bruto, *desconto, *ipi;
        const char *unitario, *subtotal, *valorIpi, *pis, *cofins, *peso, *custo;
        double liquidoItem, subtotalItem;
    } casos[] = {
        // 12,34 x 3,33 = 41,0922, rounded to 41,09 before the division: 0,4109.
        {"1", "12,34", "0", "3,33", "12,340000", "12,34", "0,41", "0,20", "0,94", "0,50", "12,7500", 12.34, 12.34},
        {"3", "10", "10", "0", "9,000000", "27,00", "0,00", "0,45", "2,05", "1,50", "9,0000", 9, 27},
        // Discount 0,0407385 kept as 0,0407: net 1,1938, subtotal 8,3566, shown 8,36.
        {"7", "1,2345", "3,3", "5", "1,193800", "8,36", "0,42", "0,14", "0,64", "3,50", "1,2538", 1.1938, 8.3566},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bruto);
        mov->ItemMovimentacao(nullptr);
        auto item = ItemNoPedido(Produto("P1"));
        auto tela = Abre(item);
        DigitaQuantidade(*tela, c.quantidade);
        tela->txt_valor_bruto.SetText(c.bruto);
        tela->txt_desconto.SetText(c.desconto);
        tela->txt_pct_ipi.SetText(c.ipi);
        tela->txt_pis.SetText("9,99");  // typed: replaced from the rate
        tela->Calculos();
        EXPECT_FALSE(tela->RecalculoPendente());
        EXPECT_EQ(tela->lbl_valor_unitario.Caption(), c.unitario);
        EXPECT_EQ(tela->lbl_valor_total.Caption(), c.subtotal);
        EXPECT_EQ(tela->txt_valor_ipi.Text(), c.valorIpi);
        EXPECT_EQ(tela->txt_pis.Text(), c.pis);
        EXPECT_EQ(tela->txt_cofins.Text(), c.cofins);
        EXPECT_EQ(tela->peso_bruto.Caption(), c.peso);
        EXPECT_EQ(tela->custo.Caption(), c.custo);
        EXPECT_EQ(tela->spn_valor_final.Caption(), c.subtotal);
        EXPECT_EQ(tela->lbl_desccusto.Caption(), "(IPI + SubTotal - Desconto da Nota) / Quantidade");
        EXPECT_EQ(item->ValorLiquido, Moeda(c.liquidoItem));
        EXPECT_EQ(item->SubTotal, Moeda(c.subtotalItem));
        EXPECT_EQ(item->ValorBruto, rt::CCur(rt::Variant(c.bruto)));
        EXPECT_EQ(Tributo(*item, T::IPI, kValor), rt::CCur(rt::Variant(c.valorIpi)));
        EXPECT_EQ(Tributo(*item, T::IPI, kTaxa), rt::CCur(rt::Variant(c.ipi)));
        tela->Unload();
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Quantity or gross value not above zero, or a text that is no number:
// nothing is calculated, the item and the screen keep their last
// calculation and the next chance calculates again.
TEST_F(CalculosDadosProdutoTest, NothingIsCalculatedWithoutAQuantityAndAGrossValue) {
    struct Caso {
        const char *quantidade, *bruto, *desconto;
    } casos[] = {{"0", "10", "0"}, {"2", "0", "0"}, {"2", "10", "x"}, {"", "10", "0"}, {"2", "-1", "0"}};
    auto item = ItemNoPedido(Produto("P1"));
    auto tela = Abre(item);
    DigitaQuantidade(*tela, "2");
    tela->txt_valor_bruto.SetText("5");
    tela->Calculos();
    ASSERT_EQ(item->SubTotal, Moeda(10));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.quantidade) + "/" + c.bruto + "/" + c.desconto);
        ui::user::Type(tela->txt_desconto, "1");  // marks the item
        tela->txt_quantidade.SetText(c.quantidade);
        tela->txt_valor_bruto.SetText(c.bruto);
        tela->txt_desconto.SetText(c.desconto);
        tela->Calculos();
        EXPECT_TRUE(tela->RecalculoPendente());
        EXPECT_EQ(item->ValorBruto, Moeda(5));
        EXPECT_EQ(item->PercDesconto, rt::Currency());
        EXPECT_EQ(item->SubTotal, Moeda(10));
        EXPECT_EQ(tela->lbl_valor_total.Caption(), "10,00");
    }
    // Good figures again: calculated, and then nothing runs without a new mark.
    DigitaQuantidade(*tela, "3");
    tela->txt_valor_bruto.SetText("5");
    tela->txt_desconto.SetText("0");
    tela->Calculos();
    EXPECT_EQ(item->SubTotal, Moeda(15));
    EXPECT_FALSE(tela->RecalculoPendente());
    tela->txt_valor_bruto.SetText("6");
    tela->Calculos();
    EXPECT_EQ(item->SubTotal, Moeda(15));
}

// The invoice's freight is shared by subtotal only when the invoice has a
// total; without one the item keeps its own.
TEST_F(CalculosDadosProdutoTest, TheInvoiceFreightIsSharedBySubtotal) {
    for (double total : {0.0, 50.0}) {
        SCOPED_TRACE(total);
        mov->ItemMovimentacao(nullptr);
        auto outro = ItemNoPedido(Produto("P2"));
        outro->SubTotal = Moeda(30);
        auto item = ItemNoPedido(Produto("P1"));
        item->DPTransportes()->ValorFrete = Moeda(7.5);
        mov->DPNotas()->TotalFreteNota = Moeda(total);
        auto tela = Abre(item);
        DigitaQuantidade(*tela, "2");
        tela->txt_valor_bruto.SetText("10");
        tela->Calculos();
        // 50 over a products total of 30 + 20: the item's 20 takes 20.
        EXPECT_EQ(tela->txt_frete_nota.Text(), total > 0 ? "20,00" : "7,50");
        EXPECT_EQ(item->DPTransportes()->ValorFrete, Moeda(total > 0 ? 20 : 7.5));
        tela->Unload();
    }
}

// What PreencheObjeto writes: a "##,###,##0.00" field reaches the item in
// cents, the stored amounts of the invoice go back into the item and its
// transport, the substitution figures are stored even with the frame
// disabled; a text that is no number stops it with the error report.
TEST_F(CalculosDadosProdutoTest, FillingTheItemFromTheFields) {
    auto item = ItemNoPedido(Produto("P1"));
    auto tela = Abre(item);
    tela->txt_pct_icms.SetText("17,999");
    tela->txt_aliq_subst.SetText("18,00");
    tela->txt_red_subst.SetText("12,50");
    tela->txt_frete_conhec.SetText("3,25");
    tela->txt_valor_descontoextras.SetText("1,10");
    tela->TxtImpostoImp.SetText("4,5678");
    tela->txt_quantidade.SetText("2,5");
    EXPECT_TRUE(tela->PreencheObjeto());
    EXPECT_EQ(Tributo(*item, T::ICMS, kTaxa), Moeda(17.999));
    EXPECT_EQ(Tributo(*item, T::IcmsSubstituicao, kTaxa), Moeda(18));
    EXPECT_EQ(Tributo(*item, T::ReducaoIcmsSubstituicao, kTaxa), Moeda(12.5));
    EXPECT_EQ(Tributo(*item, T::ImpostoImportacao, kValor), Moeda(4.5678));
    EXPECT_EQ(item->DPTransportes()->ValorConhecimentoFrete, Moeda(3.25));
    EXPECT_EQ(item->DescontoPeNota, Moeda(1.1));
    EXPECT_EQ(item->Quantidade, Moeda(2.5));

    // A field left blank, or one the strict reader refuses, is named, and
    // nothing of the fields is written.
    const struct {
        const char* iof;
        const char* mensagem;
    } recusas[] = {
        {"", "I.O.F: informe um valor."},
        {"1.2.3", "I.O.F: \"1.2.3\" não é um número válido (use a vírgula para os decimais e o ponto só para separar "
                  "os milhares: 1.234,56)."},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.iof);
        tela->txt_aliq_subst.SetText("19,00");  // read before the IOF
        tela->txtiof.SetText(r.iof);
        caixas->ExpectMsgBox();
        EXPECT_FALSE(tela->PreencheObjeto());
        EXPECT_EQ(caixas->LastBox().prompt, r.mensagem);
        EXPECT_EQ(Tributo(*item, T::IcmsSubstituicao, kTaxa), Moeda(18));
    }
}

}  // namespace
