// The thermal order print: the model the bridge builds from a sale, the vias
// and copies it prints, as this machine's printer writes them.
#include "BridgeFixture.h"

#include <bridge/cChamadorDotNet.h>

#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPVendaParcelamento.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>

#include <rt/Date.h>

namespace {

// Builds the order that the tests of this file start from: two items, one instalment, a customer
// with code 0 and settings that print one copy of a PEDIDO. Every call creates new objects, so a
// test can change its own order freely. The exact-layout test depends on these values, so changing
// one here means changing the expected text there too.
std::shared_ptr<cDPImpressaoPedido> Pedido() {
    auto venda = std::make_shared<cDPVenda>();
    auto empresa = venda->Empresa();
    empresa->Fantasia = "LOJA MODELO";
    empresa->Logradouro = "RUA DAS FLORES";
    empresa->Numero = "100";
    empresa->Bairro = "CENTRO";
    empresa->NomeCidade = "CURITIBA";
    empresa->Estado = "PR";
    empresa->Telefone = "(41) 3333-4444";
    empresa->CEP = "80000-000";
    venda->NumeroPedido = 1234;
    venda->NumeroDocumento = 98;
    venda->DataEmissao = rt::DateFromParts(2025, 7, 15, 14, 30, 0);
    // Code 0 keeps the customer block to a single line in the expected layout. The test that sets
    // code 9 gets the address lines as well.
    venda->Cliente()->Codigo = 0;
    venda->Cliente()->DPPessoa()->RazaoSocial = "CONSUMIDOR";
    venda->Cliente()->DPPessoa()->NomeFantasia = "CONSUMIDOR FINAL";
    venda->CodigoVendedor = 5;
    venda->Vendedor = "JOÃO";
    venda->CodigoFormaPagamento = 2;
    venda->FormaPagamento = "CARTÃO";
    venda->Total = 13;
    // Less than half a cent, so with two decimals it has to come out as "Desconto: 0,00" while the
    // line itself is still printed.
    venda->Desconto = 0.004;

    auto parafuso = std::make_shared<cDPVendaItem>();
    parafuso->Codigo = 11;
    parafuso->CodigoProduto = "P-1";
    parafuso->DescricaoProduto = "PARAFUSO";
    parafuso->Unidade = "UN";
    parafuso->Quantidade = 2;
    parafuso->ValorUnitario = 1.5;
    parafuso->Total = 3;
    auto saldo = std::make_shared<cDPSaldoEnderecoEstoque>();
    saldo->CodigoEnderecoEstoque = 7;
    saldo->DescricaoEnderecoEstoque = "A-01";
    // The key is the item's Codigo written as text: 11 becomes "11". The bridge finds the stock
    // addresses through it, so the code and the key must change together; a later test breaks the
    // match on purpose.
    parafuso->ItensEndereco()->Add(rt::Variant(saldo), rt::Variant("11"));
    venda->Itens()->Add(rt::Variant(parafuso));

    auto porca = std::make_shared<cDPVendaItem>();
    porca->Codigo = 12;
    porca->CodigoProduto = "P-2";
    porca->DescricaoProduto = "PORCA";
    porca->Unidade = "CX";
    porca->Quantidade = 1;
    porca->ValorUnitario = 10;
    porca->Total = 10;
    // This item has a location text but no stock address entries. It covers the other source of
    // the address line, which then shows code 0: "Endereço: 0 - PRATELEIRA 3".
    porca->Localizacao = "PRATELEIRA 3";
    venda->Itens()->Add(rt::Variant(porca));

    auto parcela = std::make_shared<cDPVendaParcelamento>();
    parcela->NumeroDocumento = "1234/1";
    parcela->DataVencimento = "15/08/2025";
    parcela->ValorVencimento = 6.5;
    venda->Parcelamento()->Add(rt::Variant(parcela));

    auto pedido = std::make_shared<cDPImpressaoPedido>();
    pedido->Venda = venda;
    // This type together with OrcamentoPedido = true gives the title "PEDIDO Nº 1234", taken from
    // NumeroPedido. With the flag false the title becomes ORÇAMENTO, and with ImpressaoVenda the
    // number comes from NumeroDocumento.
    pedido->TipoImpressao = eImpressaoVenda::ImpressaoOrcamento;
    pedido->OrcamentoPedido = true;
    // The two masks differ in decimals so that a mix-up would show in the text: prices use two
    // places (1,50) and quantities three (2,000).
    pedido->CasasDecimaisVenda = "##,###,##0.00";
    pedido->CasasDecimaisEstoque = "##,###,##0.000";
    pedido->Impressora = "TERMICA";
    pedido->QuantidadeImpressao = 1;
    return pedido;
}

// The via title each print carries ("" for none), in print order.
std::vector<std::string> Vias(const std::vector<std::string>& impressoes) {
    // Each text is read up to its first line containing " Nº ", the title, and the line right
    // after it is taken as the via. One entry is pushed per print whether or not a via is found,
    // so the result's size is also the number of prints.
    std::vector<std::string> r;
    for (const std::string& texto : impressoes) {
        std::istringstream in(texto);
        std::string linha, via;
        while (std::getline(in, linha))
            if (linha.find(" Nº ") != std::string::npos) {
                std::getline(in, linha);
                // rfind with position 0 is a prefix test. After "PEDIDO Nº 1234", the line "VIA -
                // CAIXA" is kept; in an untitled print the next line is something else and gives
                // "".
                via = linha.rfind("VIA - ", 0) == 0 ? linha : "";
                break;
            }
        r.push_back(via);
    }
    return r;
}

using ImpressaoTermica = BridgeTest;

TEST_F(ImpressaoTermica, OPedidoSaiNoLayoutDaImpressora) {
    auto pedido = Pedido();
    cChamadorDotNet().ImprimirPedidoImpressoraTermica(pedido);
    const auto impressoes = Impressoes();
    // One copy of an order makes two prints, one for the cashier and one for the customer. The
    // ASSERT stops the test here on a wrong count, before impressoes[0] is indexed.
    ASSERT_EQ(impressoes.size(), 2u);
    // The whole text is compared, so spacing, rulers, line order and decimal commas are all fixed
    // by this test. Other tests look only for fragments, which makes this the place where a layout
    // change shows up first.
    EXPECT_EQ(impressoes[0],
              "Impressora: TERMICA (visualização)\n"
              "========================================\n"
              "LOJA MODELO\n"
              "RUA DAS FLORES, 100 - CENTRO\n"
              "CURITIBA - PR  CEP: 80000-000\n"
              "Fone: (41) 3333-4444\n"
              "----------------------------------------\n"
              "PEDIDO Nº 1234\n"
              "VIA - CAIXA\n"
              "Emissão: 15/07/2025 14:30\n"
              "Cliente: 0 - CONSUMIDOR\n"
              "Vendedor: 5 - JOÃO\n"
              "Pagamento: 2 - CARTÃO\n"
              "----------------------------------------\n"
              "P-1 PARAFUSO\n"
              "  2,000 UN x 1,50 = 3,00\n"
              "  Endereço: 7 - A-01\n"
              "P-2 PORCA\n"
              "  1,000 CX x 10,00 = 10,00\n"
              "  Endereço: 0 - PRATELEIRA 3\n"
              "----------------------------------------\n"
              "Itens: 2\n"
              "Desconto: 0,00\n"
              "Total: 13,00\n"
              "Parcelas:\n"
              "  1234/1  15/08/2025  6,50\n"
              "========================================\n");
    EXPECT_EQ(Vias(impressoes), (std::vector<std::string>{"VIA - CAIXA", "VIA - CLIENTE"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// One row of the table: the settings given to the order and the via titles expected from them, in
// print order. An empty string stands for a print without a via line, while a shorter list means
// fewer prints. The name becomes the suffix of the test's name.
struct CasoVias {
    const char* nome;
    eImpressaoVenda tipo;
    bool orcamentoPedido;
    int16_t via;
    int32_t quantidade;
    std::vector<std::string> vias;
};

// Joins the bridge fixture with the table row. GoogleTest creates a new fixture object for each
// row, so the rows do not share members.
class ViasECopias : public BridgeTest, public ::testing::WithParamInterface<CasoVias> {};

TEST_P(ViasECopias, SaemAsViasDeCadaCopia) {
    const CasoVias& c = GetParam();
    auto pedido = Pedido();
    pedido->TipoImpressao = c.tipo;
    pedido->OrcamentoPedido = c.orcamentoPedido;
    // Only these four settings vary; the items, customer and totals stay as Pedido() made them, so
    // a difference in the prints comes from the row alone.
    pedido->DefineImpressaoDeVia = c.via;
    pedido->QuantidadeImpressao = c.quantidade;
    cChamadorDotNet().ImprimirPedidoImpressoraTermica(pedido);
    EXPECT_EQ(Vias(Impressoes()), c.vias);
}

// Both texts must begin with "VIA - ", the prefix that Vias() looks for; otherwise it would report
// the print as untitled.
const std::string kCaixa = "VIA - CAIXA", kCliente = "VIA - CLIENTE";

// For an order, each copy is a cashier and customer pair, so 2 copies make 4 prints. Quantities
// are held between 1 and 3: 0 still prints one pair, and 5 prints three pairs, 6 prints. A
// quotation prints one untitled slip per copy and ignores the chosen via. A sale with via 1 prints
// only the cashier's slip and with via 2 only the customer's. GoogleTest needs the names to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ViasECopias,
    ::testing::Values(
        CasoVias{"PedidoUmaCopia", eImpressaoVenda::ImpressaoOrcamento, true, 0, 1, {kCaixa, kCliente}},
        CasoVias{"PedidoDuasCopias", eImpressaoVenda::ImpressaoOrcamento, true, 0, 2, {kCaixa, kCliente, kCaixa, kCliente}},
        CasoVias{"PedidoCincoCopiasSaoTres", eImpressaoVenda::ImpressaoOrcamento, true, 0, 5,
                 {kCaixa, kCliente, kCaixa, kCliente, kCaixa, kCliente}},
        CasoVias{"PedidoSemQuantidade", eImpressaoVenda::ImpressaoOrcamento, true, 0, 0, {kCaixa, kCliente}},
        CasoVias{"OrcamentoSemTitulo", eImpressaoVenda::ImpressaoOrcamento, false, 0, 1, {""}},
        CasoVias{"OrcamentoIgnoraAVia", eImpressaoVenda::ImpressaoOrcamento, false, 2, 2, {"", ""}},
        CasoVias{"VendaSoDoCaixa", eImpressaoVenda::ImpressaoVenda, false, 1, 1, {kCaixa}},
        CasoVias{"VendaSoDoCliente", eImpressaoVenda::ImpressaoVenda, false, 2, 1, {kCliente}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImpressaoTermica, OOrcamentoEAVendaLevamSeuNumeroETipo) {
    auto pedido = Pedido();
    pedido->OrcamentoPedido = false;
    cChamadorDotNet().ImprimirPedidoImpressoraTermica(pedido);
    ASSERT_EQ(Impressoes().size(), 1u);
    // The line breaks on both sides make this match a complete line, so a longer number such as
    // 12345 would not pass.
    EXPECT_NE(Impressoes()[0].find("\nORÇAMENTO Nº 1234\n"), std::string::npos);

    // Clears the quotation already printed, so the count below covers the sale alone.
    std::filesystem::remove_all(pasta / "impressao");
    pedido->TipoImpressao = eImpressaoVenda::ImpressaoVenda;
    cChamadorDotNet().ImprimirPedidoImpressoraTermica(pedido);
    // No via was chosen here, so the sale prints both slips. Its number is 98, from
    // NumeroDocumento, instead of the 1234 of NumeroPedido.
    ASSERT_EQ(Impressoes().size(), 2u);
    EXPECT_NE(Impressoes()[0].find("\nPEDIDO Nº 98\n"), std::string::npos);
}

TEST_F(ImpressaoTermica, OClienteComCodigoLevaEnderecoETelefone) {
    auto pedido = Pedido();
    auto cliente = pedido->Venda->Cliente();
    cliente->Codigo = 9;
    auto pessoa = cliente->DPPessoa();
    pessoa->Endereco = "AV. BRASIL 50";
    pessoa->Bairro = "BATEL";
    pessoa->DPCidade()->Descricao = "CURITIBA";
    pessoa->DPCidade()->Estado = "PR";
    pedido->ImprimirNomeFantasiaCliente = true;
    // Zero copies still yields one, and via 1 limits a sale to the cashier's slip, which gives the
    // single print asserted below.
    pedido->QuantidadeImpressao = 0;
    pedido->DefineImpressaoDeVia = 1;
    pedido->TipoImpressao = eImpressaoVenda::ImpressaoVenda;
    cChamadorDotNet().ImprimirPedidoImpressoraTermica(pedido);
    ASSERT_EQ(Impressoes().size(), 1u);
    const std::string texto = Impressoes()[0];
    // With a non-zero code the trade name replaces the company name, as the flag asks, and the
    // address follows. The second address line is indented by ten spaces, the width of "Endereço:
    // ", so the city lines up under the street.
    EXPECT_NE(texto.find("\nCliente: 9 - CONSUMIDOR FINAL\nEndereço: AV. BRASIL 50 - BATEL\n"
                         "          CURITIBA - PR  CEP: "),
              std::string::npos)
        << texto;
}

TEST_F(ImpressaoTermica, ASeparacaoSaiParaOEstoquista) {
    auto pedido = Pedido();
    cChamadorDotNet().ImprimirSeparacaoImpressoraTermica(pedido);
    // Both slips come from the same order and gather in the same place; only this flag differs, so
    // index 0 is the slip without it and index 1 the slip with it.
    pedido->ImprimirPedidoViaEstoquista = true;
    cChamadorDotNet().ImprimirSeparacaoImpressoraTermica(pedido);
    const auto impressoes = Impressoes();
    ASSERT_EQ(impressoes.size(), 2u);
    // The separation slip: the stock keeper's kind, no prices.
    EXPECT_NE(impressoes[0].find("\nESTOQUISTA Nº 1234\n"), std::string::npos) << impressoes[0];
    // The line break right after the unit shows that no price follows; the full order prints
    // "2,000 UN x 1,50 = 3,00" at this point.
    EXPECT_NE(impressoes[0].find("\n  2,000 UN\n"), std::string::npos) << impressoes[0];
    EXPECT_EQ(impressoes[0].find("Total:"), std::string::npos);
    EXPECT_EQ(Vias(impressoes), (std::vector<std::string>{"", "VIA - ESTOQUISTA"}));
}

TEST_F(ImpressaoTermica, UmItemCujoCodigoNaoEstaNosEnderecosNaoImprime) {
    auto pedido = Pedido();
    // Collection positions start at 1, so this is the bolt, the item that has address entries.
    auto item = pedido->Venda->Itens()->Item(rt::Variant(1)).AsObject<cDPVendaItem>();
    item->Codigo = 99;  // its entries are under "11"
    // Two boxes are expected because the failure is reported twice: first by the step that adapts
    // the order, then by the print call that used it. The origins below keep that order, inner
    // before outer.
    caixas->ExpectInputBox("");
    caixas->ExpectInputBox("");
    cChamadorDotNet().ImprimirSeparacaoImpressoraTermica(pedido);
    EXPECT_TRUE(Impressoes().empty());
    EXPECT_EQ(Origens(), (std::vector<std::string>{"cChamadorPontoNet - AdapteImpressaoPedido",
                                                   "cChamadorPontoNet - ImprimirSeparacaoImpressoraTermica"}));
}

TEST_F(ImpressaoTermica, AOrdemDeServicoDevolveOsFormatosSemMilhares) {
    // The call raises one box, yet both masks come back changed, so they are rewritten whatever
    // the box reports.
    caixas->ExpectInputBox("");
    int32_t numero = 5;
    bool b = false;
    std::string impressora = "T", venda = "##,###,##0.00", estoque = "##,###,##0.0000";
    cChamadorDotNet().ImprimirOSTermica(numero, b, b, b, b, impressora, venda, estoque);
    // The masks are passed by reference and lose their thousands part: "##,###,##0.00" becomes
    // "0.00". A caller that needs the original mask must keep a copy.
    EXPECT_EQ(venda, "0.00");
    EXPECT_EQ(estoque, "0.0000");
}

}  // namespace
