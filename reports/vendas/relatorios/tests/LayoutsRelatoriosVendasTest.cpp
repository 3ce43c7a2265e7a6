// The sales report layouts laid out from data built by hand, read back by
// control name: the analysis on one to three levels (each nested list with
// its own item's totals, the title, the payment-condition and product
// captions), the variation (phones, groups without clients, counts, the
// extra block), the sales with height and width (documents, the running
// totals kept as shown) and the clients by brand (one mapper call per
// brand, through a recording stand-in).
#include "VendasRelatoriosTest.h"

#include <reports/vendas/relatorios/arAnaliseVendas.h>
#include <reports/vendas/relatorios/arVariacaoVendas.h>
#include <reports/vendas/relatorios/arVendaClientePorMarca.h>
#include <reports/vendas/relatorios/arVendasAlturaLargura.h>

#include <com/Registry.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>
#include <domain/relatorios/cDPAnaliseVendasNivel.h>
#include <domain/relatorios/cDPAnaliseVendasNivelItem.h>
#include <domain/relatorios/cDPAnaliseVendasReferencias.h>
#include <domain/relatorios/cDPFiltrosVendas.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/relatorios/cDPRelatorioVenda.h>
#include <domain/relatorios/cDPRelatorioVendaItem.h>
#include <domain/relatorios/cDPVariacaoVendasAgrupador.h>
#include <domain/relatorios/cDPVariacaoVendasItem.h>

#include <rt/Date.h>

namespace {

using Strings = std::vector<std::string>;

// Nothing but blanks printed.
bool Vazios(const Strings& textos) {
    // An empty list also passes, so this holds both when the controls printed blank and when none
    // of that name printed. A text of spaces does not count as blank.
    for (const std::string& t : textos)
        if (!t.empty()) return false;
    return true;
}

// An analysis level: its items and a gross total that tells it apart.
std::shared_ptr<cDPAnaliseVendasNivel> NivelAnalise(std::vector<std::shared_ptr<cDPAnaliseVendasNivelItem>> itens,
                                             double bruto) {
    auto n = std::make_shared<cDPAnaliseVendasNivel>();
    // The key is the item's position as text, worked out before the item goes in: Count() is 0 for
    // the first, giving "1", then "2". Keys stay unique even when two items share a Codigo.
    for (const auto& i : itens) n->Itens->Add(rt::Variant(rt::ObjectPtr(i)), rt::Variant(std::to_string(n->Itens->Count() + 1)));
    // The total is passed in and not summed from the items, so a test can give one that differs
    // from their sum and see which of the two the layout prints.
    n->VlrBrutoTotal = bruto;
    // Every level carries a returned total of 1, so a blank in print comes from the layout's own
    // rule and not from a missing or zero value.
    n->QtdDevTotal = 1;
    return n;
}
// Builds one row of a level. Leaving out sub makes a leaf; passing a level hangs a nested list
// below the row. The quantities are fixed, so every row that prints them shows "2,00" sold and
// "1,00" returned.
std::shared_ptr<cDPAnaliseVendasNivelItem> ItemAnalise(const std::string& codigo, const std::string& descricao,
                                                       double bruto,
                                                       std::shared_ptr<cDPAnaliseVendasNivel> sub = nullptr) {
    auto i = std::make_shared<cDPAnaliseVendasNivelItem>();
    i->Codigo = codigo;
    i->Descricao = descricao;
    i->VlrBruto = bruto;
    i->QtdVenda = 2;
    i->QtdDev = 1;
    i->SubNivel = std::move(sub);
    return i;
}

// Adds a runner for the analysis layout to the shared fixture; the other layouts are set up inside
// their own tests.
class LayoutsRelatoriosVendas : public VendasRelatoriosTest {
protected:
    // The captions run from the innermost list to the outermost, while nivel is the outermost
    // level. The depth of the tree has to match the number of captions that are not empty: with
    // only primaria given, nivel is the primary list itself.
    rpt::Document Analise(const std::string& primaria, const std::string& secundaria, const std::string& terciaria,
                          std::shared_ptr<cDPAnaliseVendasNivel> nivel) {
        auto l = rpt::New<arAnaliseVendas>();
        // Header, captions and data are all in place before the layout runs, because the returned
        // document is what the tests read back.
        l->DPRelatorio = std::make_shared<cDPRelatorio>();
        l->DPRelatorio->Empresa = "LOJA TESTE LTDA";
        l->DPRelatorio->Periodo = "01/03/2024 até 31/03/2024";
        l->DPRelatorio->Versao = "Versão 9.1";
        l->DPReferencias = std::make_shared<cDPAnaliseVendasReferencias>();
        l->DPReferencias->ReferenciaPrimaria = primaria;
        l->DPReferencias->ReferenciaSecundaria = secundaria;
        l->DPReferencias->ReferenciaTerciaria = terciaria;
        l->DPNivel = std::move(nivel);
        return rpt::Run(*l);
    }
};

// Gives nearly every list its own gross total, so the sequence of printed totals shows which item
// each nested list belongs to. A seller with one empty supplier covers a branch that ends without
// products.
TEST_F(LayoutsRelatoriosVendas, ThreeLevelsEachNestedListTotalsItsOwnItem) {
    // Seller 1: supplier 10 (products P1, P2) and supplier 11 (P3); seller
    // 2: supplier 12 with no products.
    auto n = NivelAnalise({ItemAnalise("1", "ANA VENDEDORA", 150,
                                NivelAnalise({ItemAnalise("10", "ACME", 100,
                                                   NivelAnalise({ItemAnalise("P1", "PARAFUSO", 60), ItemAnalise("P2", "PREGO", 40)},
                                                         100)),
                                       ItemAnalise("11", "BRAVO", 50, NivelAnalise({ItemAnalise("P3", "PORCA", 50)}, 50))},
                                      150)),
                    ItemAnalise("2", "BETO VENDEDOR", 7, NivelAnalise({ItemAnalise("12", "CASA", 0, NivelAnalise({}, 0))}, 7))},
                   1157.5);
    // Passed from inner to outer, yet the title reads from outer to inner:
    // "Vendedor/Fornecedor/Produto".
    const auto doc = Analise("Produto", "Fornecedor", "Vendedor", n);
    EXPECT_EQ(Texto(doc, "txtRelatorio"), "Análise de Vendas - Vendedor/Fornecedor/Produto");
    EXPECT_EQ(Texto(doc, "txtPeriodo"), "01/03/2024 até 31/03/2024");
    EXPECT_EQ(Texto(doc, "txtRodape"), "Versão 9.1");
    EXPECT_EQ(doc.Title(), "Relatório de Análise de Vendas");
    // The third argument narrows the search to one layout class. It is needed because the three
    // levels use the same control names; without it sellers, suppliers and products would come
    // back in one list.
    EXPECT_EQ(Textos(doc, "txtDescricao", "arAnaliseVendasTerciario"), (Strings{"ANA VENDEDORA", "BETO VENDEDOR"}));
    EXPECT_EQ(Textos(doc, "txtDescricao", "arAnaliseVendasSecundario"), (Strings{"ACME", "BRAVO", "CASA"}));
    EXPECT_EQ(Textos(doc, "txtDescricao", "arAnaliseVendasPrimario"), (Strings{"PARAFUSO", "PREGO", "PORCA"}));
    // In print order: under each supplier its products' totals, under each
    // seller its suppliers', the grand total last; the empty supplier
    // prints its captions and a zero total.
    EXPECT_EQ(Textos(doc, "txtVlrBrutoTotal"), (Strings{"100,00", "50,00", "150,00", "0,00", "7,00", "1.157,50"}));
    // Each total is named after the rows it adds up, not after the item above them: the 100,00
    // under ACME reads "Totais Produto", and the 150,00 under ANA reads "Totais Fornecedor".
    EXPECT_EQ(Textos(doc, "txtDescricaoTotalizador"),
              (Strings{"Totais Produto", "Totais Produto", "Totais Fornecedor", "Totais Produto", "Totais Fornecedor",
                       "Totais Vendedor"}));
    // Three product lists exist, under ACME, BRAVO and CASA. The one under CASA has no rows but
    // still prints its caption, hence three and not two.
    EXPECT_EQ(Textos(doc, "txtReferencia", "arAnaliseVendasPrimario").size(), 3u) << "captions over every product list";
    // There are two supplier lists but three suppliers, so this caption goes with each supplier
    // row and not once per list.
    EXPECT_EQ(Textos(doc, "txtReferencia", "arAnaliseVendasSecundario"),
              (Strings{"Fornecedor", "Fornecedor", "Fornecedor"}));
    // Searched over all levels, the name yields the product amounts alone. Sellers and suppliers
    // show their amounts through the totals below them, not in this control.
    EXPECT_EQ(Textos(doc, "txtVlrBruto"), (Strings{"60,00", "40,00", "50,00"}));
}

TEST_F(LayoutsRelatoriosVendas, OneLevelAndTheCaptionsByReference) {
    // One row per combination of captions; an empty secundaria means a report of a single level.
    struct Caso {
        const char* primaria;
        const char* secundaria;
        const char* titulo;
        const char* qtdVenda;
        bool semDevolucao;  // the returned-quantity column and its total blank
    };
    // The sold-quantity caption turns to "Qtds Vendidas" when "Produto" is either reference, first
    // or second. Only the payment-condition case blanks the returned quantities.
    const Caso casos[] = {
        {"Cliente", "", "Análise de Vendas - Cliente", "Qtd Venda", false},
        {"Produto", "", "Análise de Vendas - Produto", "Qtds Vendidas", false},
        {"Cliente", "Produto", "Análise de Vendas - Produto/Cliente", "Qtds Vendidas", false},
        {"Cliente", "Condição de Pagamento", "Análise de Vendas - Condição de Pagamento/Cliente", "Qtd Venda", true},
    };
    for (const Caso& c : casos) {
        // Names the failing case by its title, as all cases share the same expectations below.
        SCOPED_TRACE(c.titulo);
        auto clientes = NivelAnalise({ItemAnalise("12", "MERCADO SILVA", 1234.5)}, 1234.5);
        // The same client list serves as the whole report or as the nested list under "A VISTA",
        // so the client rows expected below are equal for one and two levels.
        auto n = std::string(c.secundaria).empty() ? clientes : NivelAnalise({ItemAnalise("1", "A VISTA", 1234.5, clientes)}, 1234.5);
        const auto doc = Analise(c.primaria, c.secundaria, "", n);
        EXPECT_EQ(Texto(doc, "txtRelatorio"), c.titulo);
        EXPECT_EQ(Texto(doc, "lblQtdVenda"), c.qtdVenda);
        // Narrowed to the primary layout because with two levels the outer one prints a
        // txtReferencia of its own.
        EXPECT_EQ(Texto(doc, "txtReferencia", "arAnaliseVendasPrimario"), c.primaria);
        // One value even with two levels: the "A VISTA" row holds 1234.5 too but does not print it
        // under this name.
        EXPECT_EQ(Textos(doc, "txtVlrBruto"), Strings{"1.234,50"});
        EXPECT_EQ(Textos(doc, "txtQtdVenda"), Strings{"2,00"});
        // The data still holds returned quantities of 1 here, so the blanks prove that the layout
        // hides them.
        if (c.semDevolucao) {
            EXPECT_EQ(Texto(doc, "lblQtdDev"), "");
            EXPECT_TRUE(Vazios(Textos(doc, "txtQtdDev")));
            EXPECT_TRUE(Vazios(Textos(doc, "txtQtdDevTotal"))) << "neither level fills it";
        } else {
            EXPECT_EQ(Texto(doc, "lblQtdDev"), "Qtd Dev");
            EXPECT_EQ(Textos(doc, "txtQtdDev"), Strings{"1,00"});
        }
    }
    // The three-level breakdown prints the returned total all the same.
    auto n = NivelAnalise({ItemAnalise("1", "A VISTA", 1, NivelAnalise({ItemAnalise("5", "ANA", 1, NivelAnalise({}, 1))}, 1))}, 1);
    // Same first two captions as the last case above, with "Vendedor" added as the outermost
    // level.
    const auto doc = Analise("Cliente", "Condição de Pagamento", "Vendedor", n);
    // Only the outermost level shows its returned total of 1; the payment-condition level inside
    // it stays blank as in the two-level report.
    EXPECT_EQ(Textos(doc, "txtQtdDevTotal", "arAnaliseVendasTerciario"), Strings{"1,00"});
    EXPECT_TRUE(Vazios(Textos(doc, "txtQtdDevTotal", "arAnaliseVendasSecundario")));
}

// A level without items is valid input: the report still gives one page with its caption and a
// total of "0,00", and no item rows.
TEST_F(LayoutsRelatoriosVendas, TheAnalysisWithNoItemsPrintsCaptionsAndTotals) {
    const auto doc = Analise("Cliente", "", "", NivelAnalise({}, 0));
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(Texto(doc, "txtReferencia"), "Cliente");
    EXPECT_EQ(Texto(doc, "txtDescricaoTotalizador"), "Totais Cliente");
    EXPECT_EQ(Texto(doc, "txtVlrBrutoTotal"), "0,00");
    EXPECT_TRUE(Textos(doc, "txtCodigo").empty());
}

// A client of the variation report.
std::shared_ptr<cDPVariacaoVendasItem> ClienteVariacao(int32_t codigo, const std::string& nome, const std::string& fone,
                                                       bool ativo = true) {
    // Apart from the arguments every client gets the same figures, so the tests tell clients apart
    // by name, phone and active flag.
    auto c = std::make_shared<cDPVariacaoVendasItem>();
    c->Codigo = codigo;
    c->Nome = nome;
    c->Telefone = fone;
    // The outer blanks are deliberate input: the report is expected to print "FANTASIA MERCADO"
    // without them.
    c->NomeFantasia = "  FANTASIA " + nome + "  ";
    c->Observacoes = " obs ";
    c->ValorUltimaCompra = 1500;
    c->ValorMaiorCompra = 2000.5;
    c->QtdDias = 12;
    c->Ativo = ativo;
    return c;
}
// Builds one group of the variation report. The client list may be empty, which gives the group
// that is expected to print no row.
std::shared_ptr<cDPVariacaoVendasAgrupador> Grupo(const std::string& codigo, const std::string& nome,
                                                  std::vector<std::shared_ptr<cDPVariacaoVendasItem>> clientes) {
    auto g = std::make_shared<cDPVariacaoVendasAgrupador>();
    g->Codigo = codigo;
    g->Nome = nome;
    g->Itens = ColecaoChaveada(clientes);
    return g;
}

TEST_F(LayoutsRelatoriosVendas, VariationGroupsCountsPhonesAndTheExtraBlock) {
    // The first three digits go in brackets and the last four follow the hyphen; what is left in
    // between may be five digits or four. So 041 99999 8888 and 041 3333 4444 both split
    // correctly.
    EXPECT_EQ(arVariacaoVendasItens::Telefone("041999998888"), "(041)99999-8888");
    EXPECT_EQ(arVariacaoVendasItens::Telefone("04133334444"), "(041)3333-4444");
    // Both passes expect the same groups, phones and counts; only the extra block may differ
    // between them.
    for (bool detalhes : {false, true}) {
        SCOPED_TRACE(detalhes);
        auto l = rpt::New<arVariacaoVendas>();
        l->DPRelatorio = std::make_shared<cDPRelatorio>();
        l->DPRelatorio->Relatorio = "Variação de Vendas";
        l->strAgrupador = "Vendedor";
        l->bolMostrarDetalhes = detalhes;
        // The empty group stands between two filled ones, so the checks also show that skipping it
        // neither ends the report nor shifts the rows of the group after it.
        l->colAgrupadores = ColecaoChaveada(std::vector{
            Grupo("1", "ANA", {ClienteVariacao(12, "MERCADO", "041999998888"), ClienteVariacao(13, "PADARIA", "04133334444", false)}),
            Grupo("2", "SEM CLIENTES", {}),
            Grupo("3", "BETO", {ClienteVariacao(14, "BAR", "")})});
        const auto doc = rpt::Run(*l);
        EXPECT_EQ(Texto(doc, "txtRelatorio"), "Variação de Vendas");
        EXPECT_EQ(Texto(doc, "txtAgrupador"), "Vendedor");
        EXPECT_EQ(Textos(doc, "txtNomeAgrupador"), (Strings{"ANA", "BETO"})) << "the empty group gives no row";
        // A client without a phone prints a blank, not empty brackets and a hyphen.
        EXPECT_EQ(Textos(doc, "txtTelefone"), (Strings{"(041)99999-8888", "(041)3333-4444", ""}));
        EXPECT_EQ(Textos(doc, "txtAtivo"), (Strings{"SIM", "NÃO", "SIM"}));
        EXPECT_EQ(Textos(doc, "txtVrlUltimaCompra"), (Strings{"1.500,00", "1.500,00", "1.500,00"}));
        // The count starts again with each group: ANA has two clients, BETO one. The group without
        // clients adds no "0".
        EXPECT_EQ(Textos(doc, "txtTotal"), (Strings{"2", "1"})) << "each group's own count";
        // With the switch off the block is absent altogether, label included, rather than printed
        // blank.
        if (detalhes)
            EXPECT_EQ(Textos(doc, "txtNomeFantasia"),
                      (Strings{"FANTASIA MERCADO", "FANTASIA PADARIA", "FANTASIA BAR"}));
        else
            EXPECT_TRUE(Textos(doc, "lblNomeFantasia").empty());
    }
}

// The total is given, not worked out from quantity, price and discount, so the expected figures
// depend only on what the layout does with it.
std::shared_ptr<cDPVendaItem> ItemMedido(const std::string& codigo, double quantidade, double unitario,
                                         double total) {
    auto i = std::make_shared<cDPVendaItem>();
    i->CodigoProduto = codigo;
    i->DescricaoProduto = "VIDRO " + codigo;
    i->Unidade = "M2";
    i->Quantidade = quantidade;
    i->ValorUnitario = unitario;
    i->Desconto = 0.5;
    i->Total = total;
    // The measurements live in an object of their own, which must exist before its fields are set.
    i->AlturaLargura = std::make_shared<cDPAlturaLarguraItem>();
    i->AlturaLargura->Quantidade = 2;
    i->AlturaLargura->Altura = 1.1;
    i->AlturaLargura->Largura = 0.5;
    return i;
}
// Builds a sale issued on 5 March 2024 to client 12 by seller 3. A test that needs other values
// changes them on the returned sale.
std::shared_ptr<cDPVenda> VendaMedida(int32_t numero, const std::string& documento,
                                      std::vector<std::shared_ptr<cDPVendaItem>> itens) {
    auto v = std::make_shared<cDPVenda>();
    v->NumeroDocumento = numero;
    v->DataEmissao = rt::DateSerial(2024, 3, 5);
    v->Cliente()->Codigo = 12;
    v->Cliente()->DPPessoa()->NomeFantasia = "MERCADO";
    // Takes an 11-digit CPF as well as a 14-digit CNPJ; the test expects each to be printed with
    // its own punctuation.
    v->Cliente()->DPPessoa()->CNPJ(documento);
    v->CodigoVendedor = 3;
    v->Vendedor = "ANA";
    // Fixed at 100 whatever the items add up to, so a sale total printed from here could not be
    // mistaken for the sum of the items.
    v->Total = 100;
    for (const auto& i : itens) v->Itens()->Add(rt::Variant(rt::ObjectPtr(i)), rt::Variant(std::to_string(v->Itens()->Count() + 1)));
    return v;
}

// Two sales, one with two items and one with none. The quantities are chosen so that adding the
// rounded figures gives a different result from adding the exact ones.
TEST_F(LayoutsRelatoriosVendas, HeightAndWidthDocumentsAndRunningTotalsAsShown) {
    auto l = rpt::New<arVendasAlturaLargura>();
    l->DPRelatorio = std::make_shared<cDPRelatorio>();
    l->DPRelatorio->Periodo = "01/03/2024 até 31/03/2024";
    l->colVendas = ColecaoChaveada(std::vector{
        VendaMedida(501, "12345678909", {ItemMedido("V1", 1.2345, 10.004, 12.35), ItemMedido("V2", 1.2345, 20, 24.69)}),
        VendaMedida(502, "11222333000181", {})});
    const auto doc = rpt::Run(*l);
    EXPECT_EQ(Texto(doc, "txtRelatorio"), "Vendas com Altura e Largura");
    EXPECT_EQ(doc.Title(), "Vendas com Altura e Largura");
    EXPECT_EQ(Textos(doc, "txtCPFCNPJ"), (Strings{"123.456.789-09", "11.222.333/0001-81"}));
    EXPECT_EQ(Textos(doc, "txtCliente"), (Strings{"12 - MERCADO", "12 - MERCADO"}));
    EXPECT_EQ(Textos(doc, "txtVendedor"), (Strings{"3 - ANA", "3 - ANA"}));
    EXPECT_EQ(Textos(doc, "txtEmissao"), (Strings{"05/03/2024", "05/03/2024"}));
    // 1.2345 is shown with three decimals as 1,235, and this shown figure is what the quantity
    // total builds on.
    EXPECT_EQ(Textos(doc, "txtQtdTotal"), (Strings{"1,235", "1,235"}));
    EXPECT_EQ(Textos(doc, "txtAltura"), (Strings{"1,100", "1,100"}));
    // The shown 1,235 twice, not the exact 2,469; the unit prices of 10,00
    // and 20,00 are not added up into a price of 30,00.
    // The sale without items: its row, the captions and an empty "Total" line.
    EXPECT_EQ(Textos(doc, "txtTotalQuantidade"), (Strings{"2,470", ""}));
    EXPECT_EQ(Textos(doc, "txtTotalUnitario"), (Strings{"", ""}));
    // 12,35 + 24,69 = 37,04: the figure comes from the item rows, not from the sale's own Total of
    // 100.
    EXPECT_EQ(Textos(doc, "txtTotalGeral"), (Strings{"37,04", ""}));
    EXPECT_EQ(Textos(doc, "lblTotal").size(), 2u);
    // The double blank here and the trailing one in "Desc. " belong to the captions and are
    // compared exactly.
    EXPECT_EQ(Textos(doc, "lblQtdTotal"), (Strings{"Qtd  Total", "Qtd  Total"}));
    EXPECT_EQ(Textos(doc, "lblDesconto"), (Strings{"Desc. ", "Desc. "}));
}

// A client without a trade name prints its code alone, and a sale without a
// seller nothing, not "0 - ".
TEST_F(LayoutsRelatoriosVendas, HeightAndWidthAClientOrSellerWithAPartMissing) {
    // The helper fills in all names, so they are taken out afterwards. The seller loses both code
    // and name; the client keeps code 12.
    auto semNomes = VendaMedida(503, "12345678909", {});
    semNomes->Cliente()->DPPessoa()->NomeFantasia.clear();
    semNomes->CodigoVendedor = 0;
    semNomes->Vendedor.clear();
    auto l = rpt::New<arVendasAlturaLargura>();
    l->DPRelatorio = std::make_shared<cDPRelatorio>();
    // The complete sale comes second to show that the blanks of the first do not carry over to the
    // next row.
    l->colVendas = ColecaoChaveada(std::vector{semNomes, VendaMedida(504, "12345678909", {})});
    const auto doc = rpt::Run(*l);
    EXPECT_EQ(Textos(doc, "txtCliente"), (Strings{"12", "12 - MERCADO"}));
    EXPECT_EQ(Textos(doc, "txtVendedor"), (Strings{"", "3 - ANA"}));
}

// The sales-report mapper's brand calls, recorded; a brand's result gives
// its code as the item value, so each block shows its own call's figures.
class MapaMarcasGravado : public cIMapRelatoriosVenda {
public:
    // Ignores the filters and answers with the brands the test put in marcas, in that order, after
    // recording the call.
    std::shared_ptr<rt::Collection> ObterMarcas(std::shared_ptr<cDPFiltrosVendas>&) override {
        chamadas.push_back("ObterMarcas");
        std::vector<std::shared_ptr<cDPMarca>> m;
        for (int32_t c : marcas) {
            auto x = std::make_shared<cDPMarca>();
            x->Codigo = c;
            x->Descricao = "MARCA " + std::to_string(c);
            m.push_back(x);
        }
        return ColecaoChaveada(m);
    }
    // Derives every figure from the brand code, so a result shown under the wrong brand would be
    // noticed: brand 7 gives a brand value of 7,00 and one client, 107, with 3,50.
    std::shared_ptr<cDPRelatorioVenda> ObterClientesPelaMarca(int32_t& lngMarca,
                                                              std::shared_ptr<cDPFiltrosVendas>&) override {
        chamadas.push_back("ObterClientesPelaMarca " + std::to_string(lngMarca));
        auto r = std::make_shared<cDPRelatorioVenda>();
        r->ValorItem = lngMarca;
        auto c = std::make_shared<cDPRelatorioVendaItem>();
        c->CodigoCliente = 100 + lngMarca;
        c->Cliente = "CLIENTE DA " + std::to_string(lngMarca);
        c->ValorItem = lngMarca / 2.0;
        r->Vendas = ColecaoChaveada(std::vector{c});
        return r;
    }
    // Static because the layout gets its mapper through the registry and the test never holds the
    // instance. The contents outlast each instance, so every run has to reset both lists.
    static inline std::vector<std::string> chamadas;
    static inline std::vector<int32_t> marcas;
};

TEST_F(LayoutsRelatoriosVendas, ClientsByBrandAsksTheMapperOncePerBrand) {
    // The registration is a local of the test, so it covers both runs below; the layout then
    // receives the recording mapper under this class name.
    com::ScopedClassRegistration mapa{"Jarnel.cMapRelatoriosVenda",
                                      [] { return rt::ObjectPtr(std::make_shared<MapaMarcasGravado>()); }};
    auto executa = [](std::vector<int32_t> marcas) {
        // Clears the calls of the run before, so each comparison sees one run only.
        MapaMarcasGravado::chamadas.clear();
        MapaMarcasGravado::marcas = std::move(marcas);
        auto l = rpt::New<arVendaClientePorMarca>();
        l->DPRelatorio = std::make_shared<cDPRelatorio>();
        l->DPRelatorio->Relatorio = "Vendas - Clientes por Marca";
        l->DPRelatorio->Periodo = "01/03/2024 até 31/03/2024";
        return rpt::Run(*l);
    };
    auto doc = executa({7, 9});
    // The brand list is fetched once, then the clients brand by brand in list order.
    EXPECT_EQ(MapaMarcasGravado::chamadas,
              (Strings{"ObterMarcas", "ObterClientesPelaMarca 7", "ObterClientesPelaMarca 9"}));
    EXPECT_EQ(Texto(doc, "txtRelatorio"), "Vendas - Clientes por Marca");
    EXPECT_EQ(Textos(doc, "txtMarca"), (Strings{"MARCA 7", "MARCA 9"}));
    // The brand block and its nested client list share this control name; the layout name
    // separates 7,00 from 3,50.
    EXPECT_EQ(Textos(doc, "txtValorItens", "arVendaClientePorMarca"), (Strings{"7,00", "9,00"}));
    EXPECT_EQ(Textos(doc, "txtValorItens", "arSubVendaClientePorMarca"), (Strings{"3,50", "4,50"}));
    EXPECT_EQ(Textos(doc, "txtCliente"), (Strings{"CLIENTE DA 7", "CLIENTE DA 9"}));

    // Without brands the clients are not asked for at all, yet a page with the period and its page
    // number still comes out.
    doc = executa({});
    EXPECT_EQ(MapaMarcasGravado::chamadas, Strings{"ObterMarcas"});
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(Texto(doc, "txtPeriodo"), "01/03/2024 até 31/03/2024");
    EXPECT_TRUE(Textos(doc, "lblMarca").empty()) << "headers and footer only";
    EXPECT_EQ(Textos(doc, "txtPaginaNumero"), Strings{"1"});
}

} // namespace
