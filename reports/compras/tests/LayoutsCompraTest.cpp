// The goods receipt mirror and its put-away slip laid out from entries built
// by hand: the heading over the frame's city, the invoice block, the
// installments three to a line, the details under each item row (cleared
// between rows), the totals, and what the slip leaves out.
#include "ComprasTest.h"

#include <reports/TelefoneImpresso.h>
#include <reports/compras/ImpEntradaMercadorias.h>

#include <algorithm>

namespace {

// Each test builds an incoming invoice entry in memory, runs a layout over it and compares the
// text left on the page by layout and control name. The usual path is Compra() or ComItens(), then
// a change to the fields under test, then Imprime, then Texto for the first matching box or Textos
// for one value per printed row. The text "<nada>" stands for a control that did not print, which
// is not the same as a box printed empty. Captions that stay off the page are read from the layout
// object instead of the document.
class LayoutsCompra : public ComprasTest {
protected:
    // The entry is assigned before Run, because the layout takes its data from DPCompra while it
    // runs. The optional pointer hands the layout instance back, so a test can still read captions
    // and properties after the run. With that pointer L is deduced from the argument; without it
    // the caller has to name the layout, as in Imprime<ImpEntradaMercadorias>(c).
    template <class L>
    rpt::Document Imprime(const std::shared_ptr<cDPCompra>& compra, std::shared_ptr<L>* layout = nullptr) {
        auto l = rpt::New<L>();
        l->DPCompra = compra;
        if (layout) *layout = l;
        return rpt::Run(*l);
    }
    // Works on its own copy and keeps the order of what remains. It is needed where the last line
    // of a block has unused columns, which come back from Textos as empty strings.
    static std::vector<std::string> Preenchidos(std::vector<std::string> v) {
        v.erase(std::remove(v.begin(), v.end(), std::string()), v.end());
        return v;
    }
    // Item 1: grid, lots, traceability and an address; item 2: traceability
    // only; item 3: nothing under it; item 4: a grid and traceability but no lots.
    std::shared_ptr<cDPCompra> ComItens() {
        auto c = Compra();
        auto i1 = ItemCompra(501, "A", 24, 1234.5);
        i1->PctICMS = 12;
        i1->ValorICMS = 0;
        i1->PrecoCusto = 41.5;
        Acrescenta(i1->ItensGrade(), Grade("P", 3, "VERDE"));
        Acrescenta(i1->ItensLote(), Lote("L1", rt::DateSerial(2025, 6, 30), 4));
        Acrescenta(i1->ItensRastreabilidade(), Rastro("S1", "SERIE 1", 1));
        EnderecoCompra(*i1, 1, "DOCA", 24);
        auto i2 = ItemCompra(502, "B", 5, 4);
        Acrescenta(i2->ItensRastreabilidade(), Rastro("S2", "SERIE 2", 2));
        auto i3 = ItemCompra(503, "C", 1, 0);
        // ItemCompra gives every item a location built from its product ("LOC-C" here), so an item
        // without one has to be cleared afterwards.
        i3->Localizacao.clear();
        auto i4 = ItemCompra(504, "D", 2, 1);
        Acrescenta(i4->ItensGrade(), Grade("M", 2, "AZUL"));
        Acrescenta(i4->ItensRastreabilidade(), Rastro("S4", "SERIE 4", 2));
        // The order of this list is the order of the printed rows; the tests compare whole columns
        // as A, B, C, D.
        for (auto& i : {i1, i2, i3, i4}) Acrescenta(c->Itens(), i);
        return c;
    }
};

TEST_F(LayoutsCompra, CabecalhoEDadosDaEntrada) {
    std::shared_ptr<ImpEntradaMercadorias> layout;
    const auto doc = Imprime(Compra(), &layout);
    const std::string L = "ImpEntradaMercadorias";
    EXPECT_EQ(Texto(doc, "txtEmpresa", L), "LOJA TESTE");
    EXPECT_EQ(Texto(doc, "txtRelatorio", L), "ENTRADA DE MERCADORIA");
    // The frame wrote the city alone first.
    EXPECT_EQ(Texto(doc, "lbl_cidade", L), "CURITIBA - PR");
    EXPECT_EQ(Texto(doc, "lbl_data_atual", L), "15/03/2024");
    // The caption is set on the label although the label is not printed, so it is read from the
    // layout and the next check confirms that the page lacks it.
    EXPECT_EQ(Legenda(*layout, "lbl_tiporelatorio"), "Espelho - Entrada de Mercadoria");
    EXPECT_EQ(Texto(doc, "lbl_tiporelatorio", L), "<nada>") << "the frame's labels never print";
    // Values that join two fields are listed as printed: code and name become "1 - DISTRIBUIDORA
    // LTDA", city and state "GOIANIA - GO". The CNPJ is stored as 14 bare digits and masked on the
    // way out.
    const std::pair<const char*, const char*> campos[] = {
        {"txtNumeroNF", "5501"},
        {"txtSerieNF", "1"},
        {"txtModeloNF", "55"},
        {"txtDataEmissao", "01/03/2024"},
        {"txtDataEntrada", "03/03/2024"},
        {"txtFormaFaturamento", "2 - A PRAZO"},
        {"txtRazaoSocial", "1 - DISTRIBUIDORA LTDA"},
        {"txtNomeFantasia", "DISTRIBUIDORA"},
        {"txtCPFCNPJ", "12.345.678/0001-90"},
        {"txtIE", "10.111.222-3"},
        {"txtTelefone", "(11)3333-4444"},
        {"txtEndereco", "RUA A, 10"},
        {"txtBairro", "CENTRO"},
        {"txtCidade", "GOIANIA - GO"},
        {"txtObservacao", "CONFERIR VALIDADE"},
    };
    for (auto [caixa, valor] : campos) EXPECT_EQ(Texto(doc, caixa, L), valor) << caixa;
    EXPECT_EQ(Texto(doc, "lblDocumento", L), "ESPELHO - ENTRADA DE MERCADORIAS");
    // Without installments: no line and no captions of the block.
    EXPECT_FALSE(Impresso(doc, "ImpEntradaMercadoriasParcelamento"));
    EXPECT_EQ(Texto(doc, "lblDocumento1"), "<nada>");
}

// Ten digits split 2-4-4 and eleven split 2-5-4, while ten digits with a leading zero split 3-3-4:
// 0113333444 gives (011)333-3444. Text that already carries punctuation is returned as it was
// stored, and the mirror is checked with such a number as well.
TEST_F(LayoutsCompra, TelefonePelaMascaraOuComoGravado) {
    const std::pair<const char*, const char*> casos[] = {
        {"1133334444", "(11)3333-4444"},
        {"11933334444", "(11)93333-4444"},
        {"0113333444", "(011)333-3444"},
        {"(11) 3333-4444", "(11) 3333-4444"},
        {"3333-4444", "3333-4444"},
        {"", ""},
    };
    for (auto [gravado, impresso] : casos) EXPECT_EQ(TelefoneImpresso(gravado), impresso) << gravado;
    auto c = Compra();
    c->TelefoneFornecedor = "(11) 3333-4444";
    EXPECT_EQ(Texto(Imprime<ImpEntradaMercadorias>(c), "txtTelefone"), "(11) 3333-4444");
}

TEST_F(LayoutsCompra, SeteParcelasEmTresLinhas) {
    auto c = Compra();
    // Installment i is worth 100 * i + 0.5 and falls due on day i of April, so each printed value
    // tells which installment it came from. The "0" put before the day only suits numbers up to 9.
    for (int i = 1; i <= 7; ++i)
        Acrescenta(c->Parcelamento(), Parcela("5501/" + std::to_string(i), "0" + std::to_string(i) + "/04/2024", 100 * i + 0.5));
    const auto doc = Imprime<ImpEntradaMercadorias>(c);
    const std::string P = "ImpEntradaMercadoriasParcelamento";
    // Installments fill a line from left to right: 1 to 3, 4 to 6, then 7 alone. The first column
    // therefore holds 1, 4 and 7.
    EXPECT_EQ(Textos(doc, "txtDocumento1", P), (std::vector<std::string>{"5501/1", "5501/4", "5501/7"}));
    // On the third line only the first column is used, so the empty boxes of columns two and three
    // are dropped before comparing.
    EXPECT_EQ(Preenchidos(Textos(doc, "txtDocumento2", P)), (std::vector<std::string>{"5501/2", "5501/5"}));
    EXPECT_EQ(Preenchidos(Textos(doc, "txtVencimento3", P)), (std::vector<std::string>{"03/04/2024", "06/04/2024"}));
    EXPECT_EQ(Textos(doc, "txtValor1", P), (std::vector<std::string>{"100,50", "400,50", "700,50"}));
    // The captions head the block once, however many lines of installments follow.
    EXPECT_EQ(Textos(doc, "lblDocumento1", P).size(), 1u);
}

TEST_F(LayoutsCompra, DetalhesDeCadaItemEValores) {
    const auto doc = Imprime<ImpEntradaMercadorias>(ComItens());
    const std::string I = "ImpEntradaMercadoriasItens";
    EXPECT_EQ(Textos(doc, "txtCodigoProduto", I), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Textos(doc, "txtPedido", I), (std::vector<std::string>{"15", "15", "15", "15"}));
    EXPECT_EQ(Textos(doc, "txtValorUnitario", I), (std::vector<std::string>{"1.234,50", "4,00", "0,00", "1,00"}));
    // 24 × 1.234,50
    EXPECT_EQ(Texto(doc, "txtValorTotal", I), "29.628,00");
    // Texto reads the first row, so this and the next three checks are about item A alone. Its
    // ICMS amount is zero and still prints as 0,00.
    EXPECT_EQ(Texto(doc, "txtQuantidade", I), "24,00");
    EXPECT_EQ(Texto(doc, "txtPCTICMS", I), "12,00");
    EXPECT_EQ(Texto(doc, "txtVlrICMS", I), "0,00");
    EXPECT_EQ(Texto(doc, "txtPrecoCusto", I), "41,50");
    // Lots hide the traceability of their item; traceability shows where
    // there are no lots; nothing of a row carries over to the next.
    EXPECT_EQ(Textos(doc, "txtNumero", "ImpOrcamentoLoteItens"), (std::vector<std::string>{"L1"}));
    // S1 is absent because item A also has lot L1. Item D has a grid but no lot, so S4 prints:
    // only lots suppress traceability, a grid does not.
    EXPECT_EQ(Textos(doc, "txtIdentificador", "impOrcamentoRastreabilidade"),
              (std::vector<std::string>{"S2", "S4"}));
    EXPECT_EQ(Textos(doc, "txtTamanho", "ImpOrcamentoGradeItens"), (std::vector<std::string>{"P", "M"}));
    EXPECT_EQ(Textos(doc, "txtDescricao", "ImpSeparacaoEnderecoEstoque"), (std::vector<std::string>{"1 - DOCA"}));
}

// A supplier's city without a postcode prints no bare mask, on the mirror
// and on the put-away slip; one with it prints it masked.
TEST_F(LayoutsCompra, CidadeSemCepNaoImprimeAMascara) {
    const std::pair<const char*, const char*> casos[] = {{"74000100", "74.000-100"}, {"", "<nada>"}, {"0", "<nada>"}};
    for (auto [cep, impresso] : casos) {
        auto c = Compra();
        c->Fornecedor()->DPPessoa()->DPCidade()->CEP(cep);
        std::string texto = Texto(Imprime<ImpEntradaMercadorias>(c), "txtCEP", "ImpEntradaMercadorias");
        // An empty box and a box that did not print both count as no postcode here, so the two
        // outcomes are folded into "<nada>" before comparing. A stored "0" is treated like an
        // empty postcode.
        EXPECT_EQ(texto.empty() ? "<nada>" : texto, impresso) << "espelho, CEP " << cep;
        texto = Texto(Imprime<ImpSeparacaoEntradaMercadorias>(c), "txtCEP", "ImpSeparacaoEntradaMercadorias");
        EXPECT_EQ(texto.empty() ? "<nada>" : texto, impresso) << "separação, CEP " << cep;
    }
}

// An entry line that came from no purchase order prints its order column
// empty, not 0, beside a line that did.
TEST_F(LayoutsCompra, ItemSemPedidoDeixaOPedidoVazio) {
    auto c = Compra();
    auto comPedido = ItemCompra(501, "A", 1, 1);
    auto semPedido = ItemCompra(502, "B", 1, 1);
    // ItemCompra puts order 15 on every item; zero is the value that means no purchase order.
    semPedido->NumeroPedido = 0;
    for (auto& i : {comPedido, semPedido}) Acrescenta(c->Itens(), i);
    EXPECT_EQ(Textos(Imprime<ImpEntradaMercadorias>(c), "txtPedido", "ImpEntradaMercadoriasItens"),
              (std::vector<std::string>{"15", ""}));
}

// A stock address without its description prints its code alone on the
// mirror and on the slip, with no dash after it.
TEST_F(LayoutsCompra, EnderecoSemDescricaoSoOCodigo) {
    auto c = Compra();
    auto i = ItemCompra(501, "A", 1, 1);
    EnderecoCompra(*i, 3, "", 1);
    Acrescenta(c->Itens(), i);
    EXPECT_EQ(Textos(Imprime<ImpEntradaMercadorias>(c), "txtDescricao", "ImpSeparacaoEnderecoEstoque"),
              (std::vector<std::string>{"3"}));
    EXPECT_EQ(Textos(Imprime<ImpSeparacaoEntradaMercadorias>(c), "txtDescricao", "ImpSeparacaoEnderecoEstoque"),
              (std::vector<std::string>{"3"}));
}

TEST_F(LayoutsCompra, TotaisComDuasCasas) {
    // Only five amounts are set. The ICMS and discount amounts keep their initial zero and must
    // print as 0,00 rather than blank.
    auto c = Compra();
    c->BCIcms = 1234.5;
    c->Frete = 12.5;
    c->TotalProdutos = 1222;
    c->Quantidades = 30.25;
    c->Total = 1234.5;
    std::shared_ptr<ImpEntradaMercadorias> layout;
    const auto doc = Imprime(c, &layout);
    const std::pair<const char*, const char*> totais[] = {
        {"txtBaseCalculoICMS", "1.234,50"}, {"txtValorDoIcms", "0,00"},     {"txtValorFrete", "12,50"},
        {"txtTotalProdutos", "1.222,00"},    {"txtQuantidadeTotal", "30,25"}, {"txtTotalDaNota", "1.234,50"},
        {"txtValorDesconto", "0,00"},
    };
    for (auto [caixa, valor] : totais) EXPECT_EQ(Texto(doc, caixa), valor) << caixa;
    // The comparison is exact, so the double space here and the leading space in the next caption
    // are part of the expected text.
    EXPECT_EQ(Texto(doc, "lblTotalDaNota"), "TOTAL DA  NOTA");
    EXPECT_EQ(Texto(doc, "lblValorFrete"), " VALOR DO FRETE");
}

TEST_F(LayoutsCompra, SeparacaoSoComLotesEEndereco) {
    std::shared_ptr<ImpSeparacaoEntradaMercadorias> layout;
    // This is the same entry the mirror test uses, with prices, grids and traceability in it, so
    // their absence below is the doing of the slip and not of the data.
    const auto doc = Imprime(ComItens(), &layout);
    const std::string L = "ImpSeparacaoEntradaMercadorias", I = "ImpSeparacaoEntradaMercadoriasItens";
    EXPECT_EQ(Texto(doc, "txtRelatorio", L), "SEPARAÇÃO - ENTRADA DE MERCADORIAS");
    EXPECT_EQ(Texto(doc, "lblDocumento", L), "SEPARAÇÃO - ENTRADA DE MERCADORIAS");
    // The slip has its own printed title but carries the same caption on this label as the mirror.
    EXPECT_EQ(Legenda(*layout, "lbl_tiporelatorio"), "Espelho - Entrada de Mercadoria");
    EXPECT_EQ(layout->Caption, "Espelho entrada de mercadoria");
    EXPECT_EQ(Texto(doc, "txtRazaoSocial", L), "1 - DISTRIBUIDORA LTDA");
    EXPECT_EQ(Textos(doc, "txtMarca", I), (std::vector<std::string>{"MARCA A", "MARCA B", "MARCA C", "MARCA D"}));
    // The location sits in the box named after the unit value; C has none.
    EXPECT_EQ(Textos(doc, "txtValorUnitario", I), (std::vector<std::string>{"LOC-A", "LOC-B", "", "LOC-D"}));
    EXPECT_EQ(Textos(doc, "txtQuantidade", I), (std::vector<std::string>{"24,00", "5,00", "1,00", "2,00"}));
    EXPECT_EQ(Textos(doc, "txtNumero", "ImpOrcamentoLoteItens"), (std::vector<std::string>{"L1"}));
    EXPECT_EQ(Textos(doc, "txtDescricao", "ImpSeparacaoEnderecoEstoque"), (std::vector<std::string>{"1 - DOCA"}));
    // Items A and D have grids and A, B and D have traceability, yet neither detail may appear on
    // the slip in any row.
    for (const char* nunca : {"impOrcamentoRastreabilidade", "ImpOrcamentoGrade", "ImpEntradaMercadoriasParcelamento"})
        EXPECT_FALSE(Impresso(doc, nunca)) << nunca;
    EXPECT_EQ(Texto(doc, "txtValorTotal"), "<nada>") << "no prices on the slip";
    EXPECT_EQ(Texto(doc, "txtTotalDaNota"), "<nada>");
}

} // namespace
