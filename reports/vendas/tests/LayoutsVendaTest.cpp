// The sales documents laid out from sales built by hand: the header and
// customer blocks by print kind and request, the delivery and cancellation
// blocks, the details under each item row, the quote's columns,
// installments and totals, and the separation slip.
#include "VendasTest.h"

#include <reports/vendas/ImpOrcamento.h>
#include <reports/vendas/ImpOrcamentoBlocos.h>
#include <reports/vendas/ImpOrcamentoDetalhes.h>
#include <reports/vendas/ImpSeparacao.h>

#include <domain/empresa/cDPParametrosSistema.h>

#include <report/Report.h>

namespace {

using T = eImpressaoVenda;

// Both helpers take the same request object, hand it to a new layout and run that layout to a
// finished document. The tests then read the document back by control name and by layout name, so
// what they pin down is the printed text and not the layouts' inner state.
class LayoutsVenda : public VendasTest {
protected:
    // A new layout is made on each call, so widths or hidden columns changed by one run can't
    // reach the next. DPimpressao has to be set before Run, since it is the layout's only source
    // of the sale here.
    rpt::Document Orcamento(const std::shared_ptr<cDPImpressaoPedido>& pedido) {
        auto layout = rpt::New<ImpOrcamento>();
        layout->DPimpressao = pedido;
        return rpt::Run(*layout);
    }
    // Works as Orcamento does and takes the same kind of request, so one sale can be printed both
    // ways and compared.
    rpt::Document Separacao(const std::shared_ptr<cDPImpressaoPedido>& pedido) {
        auto layout = rpt::New<ImpSeparacao>();
        layout->DPimpressao = pedido;
        return rpt::Run(*layout);
    }
};

// Ten print kinds under three header choices make thirty documents, each from a new sale.
TEST_F(LayoutsVenda, TituloPorTipoDeImpressaoNosDoisCabecalhos) {
    // Kinds are held as plain integers and cast later, which lets the table include 0. That value
    // is expected to print the quote's title, and kinds 4 and 9 share one title.
    const struct {
        int tipo;
        const char* titulo;
    } casos[] = {{1, "Orçamento"},
                 {2, "Pedido"},
                 {3, "Pedido cancelado"},
                 {4, "Pedido de separação de estoque"},
                 {5, "Reimpressão de orçamento"},
                 {6, "Reimpressão de Pedido"},
                 {7, "Reimpressão de pedido cancelado"},
                 {8, "Reimpressão de pedido de separação de estoque"},
                 {9, "Pedido de separação de estoque"},
                 {0, "Orçamento"}};
    for (const auto& c : casos)
        for (int cabecalho : {0, 1, 2}) {
            const auto doc = Orcamento(Pedido(Venda(), static_cast<T>(c.tipo), cabecalho));
            // Header 0 is the complete one; 1 and 2 are both expected to print the short one.
            // Naming the layout makes the check fail if the title comes from the other header.
            const char* layout = cabecalho == 0 ? "ImpOrcamentoCabecalhoCompleto" : "ImpOrcamentoCabecalhoResumido";
            // The kind and header go into the failure message because all thirty checks share this
            // one line.
            EXPECT_EQ(Texto(doc, "lblTitulo", layout), c.titulo) << c.tipo << " " << cabecalho;
        }
}

// The sale's issue date and the print date are set to different moments, so a box that took the
// wrong one would show it.
TEST_F(LayoutsVenda, CabecalhoCompletoDaEmpresaEDoNumero) {
    auto venda = Venda();
    const auto doc = Orcamento(Pedido(venda, T::ImpressaoOrcamento));
    const std::string L = "ImpOrcamentoCabecalhoCompleto";
    EXPECT_EQ(Texto(doc, "txtEmpresa", L), "LOJA TESTE LTDA");
    EXPECT_EQ(Texto(doc, "txtCNPJ", L), "12.345.678/0001-99");
    EXPECT_EQ(Texto(doc, "txtEndereco", L), "RUA XV CENTRO - CURITIBA");
    EXPECT_EQ(Texto(doc, "lblNumero", L), "Número");
    // The order number 1234 is printed with a thousands separator here, and the bar code carries
    // the same separated text.
    EXPECT_EQ(Texto(doc, "txtNumeroPedido", L), "1.234");
    EXPECT_EQ(Texto(doc, "codigoBarra", L), "1.234");
    EXPECT_EQ(Texto(doc, "txtValorTotal", L), "1.234,56");
    // This is the sale's own DataEmissao. The next two boxes show the fixture's fixed clock
    // instead, 15/03/2024 at 10:20:30.
    EXPECT_EQ(Texto(doc, "txt_dataEmissao", L), "05/03/2024 14:30:15");
    EXPECT_EQ(Texto(doc, "txtData", L), "15/03/2024");
    EXPECT_EQ(Texto(doc, "txtHora", L), "10:20:30");
    // No logo file named: no picture, no message.
    EXPECT_EQ(doc.PictureCount(), 0);

    // A CPF of eleven characters; a logo file that is not there.
    venda = Venda();
    // The length picks the mask: these eleven characters print as 123.456.789-01, while the
    // fixture's fourteen print as 12.345.678/0001-99.
    venda->Empresa()->Cgc = "12345678901";
    venda->Empresa()->Figura = "/nao/existe/logo.bmp";
    // The note takes 1234 and the order is moved to 77, because the fixture's order is also 1234.
    // With both equal, a header that printed the order number under "Nota" would still pass.
    venda->NumeroDocumento = 1234;
    venda->NumeroPedido = 77;
    const auto nota = Orcamento(Pedido(venda, T::ImpressaoVenda));
    EXPECT_EQ(Texto(nota, "txtCNPJ", L), "123.456.789-01");
    // A logo path that leads nowhere must leave the picture out and still let the rest of the
    // header print.
    EXPECT_EQ(nota.PictureCount(), 0);
    EXPECT_EQ(Texto(nota, "lblNumero", L), "Nota");
    EXPECT_EQ(Texto(nota, "txtNumeroPedido", L), "1.234");
    EXPECT_EQ(Texto(nota, "codigoBarra", L), "1.234");

    // The short header prints the note number plain.
    const auto resumido = Orcamento(Pedido(venda, T::ImpressaoVenda, 1));
    EXPECT_EQ(Texto(resumido, "lblNumero", "ImpOrcamentoCabecalhoResumido"), "Nota");
    EXPECT_EQ(Texto(resumido, "txtNumeroPedido", "ImpOrcamentoCabecalhoResumido"), "1234");
    EXPECT_EQ(Texto(resumido, "txtCidade", "ImpOrcamentoCabecalhoResumido"), "CURITIBA");

    // A store without an address: its city, no " - CURITIBA" stub.
    venda = Venda();
    // Street and district are both cleared, because either one left in place would still give the
    // address a first part.
    venda->Empresa()->Logradouro.clear();
    venda->Empresa()->Bairro.clear();
    EXPECT_EQ(Texto(Orcamento(Pedido(venda, T::ImpressaoOrcamento)), "txtEndereco", L), "CURITIBA");
}

TEST_F(LayoutsVenda, BlocoDoClienteEObservacaoDoPedido) {
    const std::string L = "ImpOrcamentoCliente";
    // Footer 2 is asked for because the place of the delivery address depends on the footer: here
    // it belongs to the customer block.
    auto pedido = Pedido(Venda(), T::ImpressaoOrcamento, 0, 2);
    auto doc = Orcamento(pedido);
    // Code and name are joined as "7 - MERCADO SILVA LTDA"; the seller, payment and carrier boxes
    // follow the same pattern.
    EXPECT_EQ(Texto(doc, "txtCliente", L), "7 - MERCADO SILVA LTDA");
    EXPECT_EQ(Texto(doc, "txtNomeFantasia", L), "MERCADO SILVA");
    EXPECT_EQ(Texto(doc, "txtVendedor", L), "4 - VENDEDOR QUATRO");
    EXPECT_EQ(Texto(doc, "txtTpPagamento", L), "1 - A VISTA");
    EXPECT_EQ(Texto(doc, "txtTransportadora", L), "2 - TRANSPORTES SUL");
    EXPECT_EQ(Texto(doc, "txtEntregar", L), "SIM");
    // The request's Observacoes was left unset, so the sale's own observation is printed. Further
    // down the request sets one and that text wins.
    EXPECT_EQ(Texto(doc, "txtObservacao", L), "OBS DA VENDA");
    // Footer 2: the address in the customer block.
    EXPECT_EQ(Texto(doc, "txtEnderecoEntrega", L), "RUA DA ENTREGA, 5");

    pedido = Pedido(Venda(), T::ImpressaoOrcamento, 0, 3);
    pedido->Observacoes = "OBS DO PEDIDO";
    doc = Orcamento(pedido);
    // An empty string means the box was printed with no text; Texto would give "<nada>" if it had
    // not been printed. With footer 3 the address moves to the delivery block, while the label
    // stays here.
    EXPECT_EQ(Texto(doc, "txtEnderecoEntrega", L), "");
    EXPECT_EQ(Texto(doc, "lblEndEntrega", L), "Endereço de entrega");
    EXPECT_EQ(Texto(doc, "txtObservacao", L), "OBS DO PEDIDO");

    // A sale with no seller, no payment or no carrier shows that one empty,
    // not "0 - ", and keeps the others whole.
    const struct {
        const char* caixa;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // needs no std::function. Each one clears both the code and the name of a single box.
        void (*esvazia)(cDPVenda&);
    } kVazios[] = {
        {"txtVendedor", [](cDPVenda& v) { v.CodigoVendedor = 0; v.Vendedor.clear(); }},
        {"txtTpPagamento", [](cDPVenda& v) { v.CodigoFormaPagamento = 0; v.FormaPagamento.clear(); }},
        {"txtTransportadora", [](cDPVenda& v) { v.Transportadora()->Codigo = 0; v.Transportadora()->Nome.clear(); }},
    };
    // The texts expected when nothing is cleared, in the same boxes as the table above.
    const std::pair<const char*, const char*> kCheios[] = {
        {"txtVendedor", "4 - VENDEDOR QUATRO"},
        {"txtTpPagamento", "1 - A VISTA"},
        {"txtTransportadora", "2 - TRANSPORTES SUL"},
    };
    // Each pass starts from a new sale, so only one of the three is empty at a time.
    for (const auto& vazio : kVazios) {
        auto venda = Venda();
        vazio.esvazia(*venda);
        doc = Orcamento(Pedido(venda, T::ImpressaoOrcamento));
        // All three boxes are read for each cleared one, nine checks in total. The names are
        // compared as std::string because comparing the two char pointers would compare addresses.
        for (const auto& [caixa, texto] : kCheios)
            EXPECT_EQ(Texto(doc, caixa, L), std::string(caixa) == vazio.caixa ? "" : texto)
                << caixa << " with " << vazio.caixa << " empty";
    }
    // A seller with only one of its parts prints that part, no lone dash.
    const struct {
        // Code 4 with no name prints "4", and code 0 with a name prints the name alone: zero
        // counts as no code.
        int32_t codigo;
        const char* nome;
        const char* impresso;
    } kMeios[] = {{4, "", "4"}, {0, "VENDEDOR QUATRO", "VENDEDOR QUATRO"}};
    for (const auto& m : kMeios) {
        auto venda = Venda();
        venda->CodigoVendedor = m.codigo;
        venda->Vendedor = m.nome;
        EXPECT_EQ(Texto(Orcamento(Pedido(venda, T::ImpressaoOrcamento)), "txtVendedor", L), m.impresso) << m.impresso;
    }
}

// A client whose city was read as missing (0) prints city, state and
// postcode empty, not "0" or a postcode mask over nothing.
TEST_F(LayoutsVenda, ClienteSemCidadeImprimeCidadeUFECepVazios) {
    auto venda = Venda();
    // The city object is reached through the sale's customer and changed in place, so the sale
    // printed below sees the new values.
    auto cidade = venda->Cliente()->DPPessoa()->DPCidade();
    // The missing marker is the text "0", not an empty string, so a layout that only tests for
    // empty would print it.
    cidade->Descricao = "0";
    cidade->Estado = "0";
    cidade->CEP("0");
    const auto doc = Orcamento(Pedido(venda, T::ImpressaoOrcamento));
    for (const char* caixa : {"txtCidade", "txtUF", "txtCEP"}) {
        const std::string t = Texto(doc, caixa, "ImpOrcamentoCliente");
        // Both outcomes are accepted: a box printed with no text, or no box at all, which Texto
        // reports as "<nada>".
        EXPECT_TRUE(t.empty() || t == "<nada>") << caixa << ": \"" << t << "\"";
    }
}

// The customer's phone comes masked from the person (ten digits as the two
// of the area code and eight, none as nothing) and the layout's
// "(###)####-####" leaves a masked text as it is: it is masked once.
TEST_F(LayoutsVenda, TelefoneDoClienteMascaradoUmaVez) {
    // Stored text on the left, printed text on the right. The ten digits 1133334444 split into 11
    // and 33334444 and gain a leading zero, giving (011)3333-4444; the eleven digits already carry
    // that zero.
    const std::pair<const char*, const char*> casos[] = {
        {"(011)3222-1111", "(011)3222-1111"},  // as the registration screens write it
        {"01132221111", "(011)3222-1111"},
        {"1133334444", "(011)3333-4444"},  // as an import writes it
        {"", ""},
    };
    for (auto [gravado, impresso] : casos) {
        auto venda = Venda();
        // The number goes in through the person's setter, not straight into the layout, so the
        // whole path from stored text to printed box is covered.
        venda->Cliente()->DPPessoa()->Telefone(gravado);
        EXPECT_EQ(Texto(Orcamento(Pedido(venda, T::ImpressaoOrcamento)), "txtTelefone", "ImpOrcamentoCliente"), impresso)
            << gravado;
    }
}

TEST_F(LayoutsVenda, ReciboDeEntregaECancelamento) {
    const std::string E = "ImpOrcamentoEntrega";
    // Footer 2: order number, value, trade name; no address under it.
    auto doc = Orcamento(Pedido(Venda(), T::ImpressaoVenda, 0, 2));
    EXPECT_EQ(Texto(doc, "lblPedidoNota", E), "Pedido");
    // No thousands separator here, unlike the complete header, which prints the same number as
    // 1.234.
    EXPECT_EQ(Texto(doc, "txtPedido", E), "1234");
    EXPECT_EQ(Texto(doc, "txtValor", E), "1.234,56");
    EXPECT_EQ(Texto(doc, "txtCliente", E), "MERCADO SILVA");
    // The label is not printed at all, while the address box is printed empty. The two results
    // differ on purpose: "<nada>" against "".
    EXPECT_EQ(Texto(doc, "lblLocalEntrega", E), "<nada>");
    EXPECT_EQ(Texto(doc, "txtEnderecoEntrega", E), "");

    // Footer 3 with an address and a note number.
    auto venda = Venda();
    // With a note number present, both numbers share one box as "1234 / 88" and the label changes
    // with them.
    venda->NumeroDocumento = 88;
    doc = Orcamento(Pedido(venda, T::ImpressaoVenda, 0, 3));
    EXPECT_EQ(Texto(doc, "lblPedidoNota", E), "Pedido / Nota");
    EXPECT_EQ(Texto(doc, "txtPedido", E), "1234 / 88");
    EXPECT_EQ(Texto(doc, "lblLocalEntrega", E), "Especificação do local de entrega");
    EXPECT_EQ(Texto(doc, "txtEnderecoEntrega", E), "RUA DA ENTREGA, 5");

    // Footer 3 without an address keeps the receipt and its signature lines.
    venda = Venda();
    venda->EnderecoEntrega.clear();
    doc = Orcamento(Pedido(venda, T::ImpressaoVenda, 0, 3));
    EXPECT_EQ(Texto(doc, "lblAssinatura", E), "Assinatura do cliente");
    EXPECT_EQ(Texto(doc, "lblRecebemos", E), "RECEBEMOS A MERCADORIA CORRETA E APTA PARA USO");
    EXPECT_EQ(Texto(doc, "lblLocalEntrega", E), "<nada>");
    // The count is used because no box may be printed at all. An empty text, as footer 2 gives,
    // would count as one.
    EXPECT_EQ(Textos(doc, "txtEnderecoEntrega", E).size(), 0u);

    // Print kind 3 gets the cancellation block whatever the footer; footer 1 none.
    for (int rodape : {1, 2, 3}) {
        // The footer varies while the kind stays the same, which shows that the kind outranks the
        // footer when the closing block is chosen.
        doc = Orcamento(Pedido(Venda(), T::ImpressaoCancelamento, 0, rodape));
        EXPECT_TRUE(Impresso(doc, "ImpOrcamentoCancelamento")) << rodape;
        EXPECT_FALSE(Impresso(doc, E)) << rodape;
        EXPECT_EQ(Texto(doc, "lblResponsavel", "ImpOrcamentoCancelamento"),
                  "Responsável :______________________________________");
    }
    // Footer 1 is also Pedido's default, which is why the documents built without a footer carry
    // no receipt.
    doc = Orcamento(Pedido(Venda(), T::ImpressaoVenda, 0, 1));
    EXPECT_FALSE(Impresso(doc, E));
    EXPECT_FALSE(Impresso(doc, "ImpOrcamentoCancelamento"));
}

// Items: lots with four decimals, a grid of three sizes, the measured
// size, traceability; each item shows only its own details.
TEST_F(LayoutsVenda, DetalhesDeCadaItem) {
    auto venda = Venda();
    auto comLotes = ItemVenda(1, "A", 2, 10);
    // The two lots add up to the item's quantity, 1.2345 + 0.7655 = 2, and need all four decimals
    // to print exactly.
    Acrescenta(comLotes->ItensLote(), Lote("L1", rt::DateSerial(2025, 1, 31), 1.2345));
    Acrescenta(comLotes->ItensLote(), Lote("L2", rt::DateSerial(2025, 2, 28), 0.7655));
    // Lots and traceability: lots only.
    Acrescenta(comLotes->ItensRastreabilidade(), Rastro("X1", "NAO IMPRIME", 1));
    auto comGrade = ItemVenda(2, "B", 3, 5);
    // The sizes add up to the item's 3 units: 1 + 1.5 + 0.5.
    Acrescenta(comGrade->ItensGrade(), Grade("P", 1, "AZUL"));
    Acrescenta(comGrade->ItensGrade(), Grade("M", 1.5, "AZUL"));
    Acrescenta(comGrade->ItensGrade(), Grade("G", 0.5, "VERDE"));
    auto medido = ItemVenda(3, "C", 2, 7);
    // The item needs a measurement object of its own before the three values can be set through
    // the pointer.
    medido->AlturaLargura = std::make_shared<cDPAlturaLarguraItem>();
    medido->AlturaLargura->Quantidade = 2;
    medido->AlturaLargura->Altura = 1.5;
    medido->AlturaLargura->Largura = 3;
    auto rastreado = ItemVenda(4, "D", 3, 1);
    // Three serials of one unit each match the quantity of 3.
    for (const char* id : {"S1", "S2", "S3"}) Acrescenta(rastreado->ItensRastreabilidade(), Rastro(id, "SERIE", 1));
    auto simples = ItemVenda(5, "E", 1, 1);
    // Items print in the order they are added, which the list of product codes below relies on.
    for (auto& i : {comLotes, comGrade, medido, rastreado, simples}) Acrescenta(venda->Itens(), i);

    const auto doc = Orcamento(Pedido(venda, T::ImpressaoOrcamento));
    EXPECT_EQ(Textos(doc, "txtCodigoProduto", "ImpOrcamentoItens"),
              (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(Textos(doc, "txtQuantidade", "ImpOrcamentoItens")[0], "2,000");
    // Item B is 3 units at 5 with no discount, hence 15,00.
    EXPECT_EQ(Textos(doc, "txtValorTotal", "ImpOrcamentoItens")[1], "15,00");
    EXPECT_EQ(Textos(doc, "txtNumero", "ImpOrcamentoLoteItens"), (std::vector<std::string>{"L1", "L2"}));
    EXPECT_EQ(Textos(doc, "txtVencimento", "ImpOrcamentoLoteItens"),
              (std::vector<std::string>{"31/01/2025", "28/02/2025"}));
    // Lots print four decimals where the item rows print three, so 1.2345 is not cut to 1,234 or
    // rounded.
    EXPECT_EQ(Textos(doc, "txtQtd", "ImpOrcamentoLoteItens"), (std::vector<std::string>{"1,2345", "0,7655"}));
    // The heading belongs to the block and not to the line, so two lots still give one "Lote".
    EXPECT_EQ(Textos(doc, "lblLote", "ImpOrcamentoLote").size(), 1u);
    EXPECT_EQ(Textos(doc, "txtTamanho", "ImpOrcamentoGradeItens"), (std::vector<std::string>{"P", "M", "G"}));
    EXPECT_EQ(Textos(doc, "txtQuantidade", "ImpOrcamentoGradeItens"),
              (std::vector<std::string>{"1,00", "1,50", "0,50"}));
    EXPECT_EQ(Textos(doc, "txtCor", "ImpOrcamentoGradeItens"), (std::vector<std::string>{"AZUL", "AZUL", "VERDE"}));
    EXPECT_EQ(Texto(doc, "lblComprimento", "ImpOrcamentoAlturaLarguraItens"), "Comprimento");
    EXPECT_EQ(Texto(doc, "txtLargura", "ImpOrcamentoAlturaLarguraItens"), "3,000");
    EXPECT_EQ(Texto(doc, "txtAltura", "ImpOrcamentoAlturaLarguraItens"), "1,500");
    EXPECT_EQ(Texto(doc, "txtQuantidade", "ImpOrcamentoAlturaLarguraItens"), "2,000");
    // X1 is absent from this list, which is what proves that an item with lots leaves its
    // traceability out.
    EXPECT_EQ(Textos(doc, "txtIdentificador", "impOrcamentoRastreabilidade"),
              (std::vector<std::string>{"S1", "S2", "S3"}));
    // Textos also accepts bar code items, so the bars can be read like any text and compared with
    // the identifiers.
    EXPECT_EQ(Textos(doc, "codigoBarra", "impOrcamentoRastreabilidade"),
              (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(Textos(doc, "txtQtd", "impOrcamentoRastreabilidade")[0], "1,000");

    // Each detail block sits under its own item's row.
    const auto pagina = doc.Page(0);
    // Gives the top of the first item that matches both control and text, or -1 if there is none.
    // Each detail is compared with the row above it and the row below it, so a missing detail
    // fails the first of the two.
    auto topo = [&](const std::string& controle, const std::string& texto) {
        for (const auto& i : pagina.Items)
            if (i.Control == controle && i.Text == texto) return i.Top;
        return -1;
    };
    const int a = topo("txtCodigoProduto", "A"), b = topo("txtCodigoProduto", "B"),
              c = topo("txtCodigoProduto", "C"), d = topo("txtCodigoProduto", "D"),
              e = topo("txtCodigoProduto", "E");
    EXPECT_LT(a, topo("txtNumero", "L2"));
    EXPECT_LT(topo("txtNumero", "L2"), b);
    EXPECT_LT(b, topo("txtTamanho", "G"));
    EXPECT_LT(topo("txtTamanho", "G"), c);
    EXPECT_LT(c, topo("txtLargura", "3,000"));
    EXPECT_LT(topo("txtLargura", "3,000"), d);
    EXPECT_LT(d, topo("txtIdentificador", "S3"));
    EXPECT_LT(topo("txtIdentificador", "S3"), e);
}

TEST_F(LayoutsVenda, ColunasPorParametros) {
    auto venda = Venda();
    Acrescenta(venda->Itens(), ItemVenda(1, "A", 1, 1));
    // Gives left edge and width of the first match, or -1 for both when the control was not
    // printed. The layout is matched as the end of the chain.
    auto controle = [](const rpt::Document& doc, const std::string& nome, const std::string& layout) {
        for (const auto& p : doc.Pages())
            for (const auto& i : p.Items)
                if (i.Control == nome && i.Chain.ends_with(layout)) return std::pair{i.Left, i.Width};
        return std::pair{-1, -1};
    };
    // Printed positions are measured from the page edge, so a column's own offset needs this
    // margin added: 1900 becomes 2350.
    const int esquerda = 450;  // the document's left margin
    const std::string L = "ImpOrcamentoItens";

    // Reference codes with option 5: the brand hidden after its move.
    Db().Exec("UPDATE dados_impressora SET imprimir_referencia = 1, desconto_pedido = 5");
    auto doc = Orcamento(Pedido(venda, T::ImpressaoOrcamento));
    EXPECT_EQ(Texto(doc, "txtCodigoReferencia", L), "REF-A");
    EXPECT_EQ(Texto(doc, "lblReferencia", L), "Referencia");
    EXPECT_EQ(controle(doc, "txtCodigoProduto", L).second, 600);
    // The description widened over the brand's place, up to the unit's column.
    EXPECT_EQ(controle(doc, "txtDescricaoProduto", L), (std::pair{esquerda + 1900, 3950}));
    EXPECT_EQ(controle(doc, "lblDescricao", L), (std::pair{esquerda + 1900, 3950}));
    EXPECT_LT(esquerda + 1900 + 3950, controle(doc, "lblUnidade", L).first);
    EXPECT_EQ(Textos(doc, "txtMarca", L).size(), 0u);
    EXPECT_EQ(Textos(doc, "lblMarca", L).size(), 0u);
    // Option 5 takes away the brand but keeps the totals' discount, here the fixture's 15.94.
    EXPECT_EQ(Texto(doc, "txtDesconto", "ImpOrcamentoTotalizadores"), "15,94");

    // Option 2: no brand or discount column, and the totals' discount box hidden.
    Db().Exec("UPDATE dados_impressora SET imprimir_referencia = 0, desconto_pedido = 2");
    doc = Orcamento(Pedido(venda, T::ImpressaoOrcamento));
    EXPECT_EQ(Textos(doc, "txtCodigoReferencia", L).size(), 0u);
    EXPECT_EQ(Textos(doc, "txtDesconto", L).size(), 0u);
    EXPECT_EQ(Textos(doc, "lblDesconto", L).size(), 0u);
    // The headings widened over the hidden columns, clear of the next ones.
    EXPECT_EQ(controle(doc, "lblDescricao", L).second, 4550);
    EXPECT_EQ(controle(doc, "lblValorUnitario", L).second, 2150);
    const auto unitario = controle(doc, "lblValorUnitario", L);
    // Left edge plus width gives the heading's right edge, which must stay short of the total's
    // heading.
    EXPECT_LT(unitario.first + unitario.second, controle(doc, "lblValorTotal", L).first);
    EXPECT_EQ(Textos(doc, "txtDesconto", "ImpOrcamentoTotalizadores").size(), 0u);
    // The label is still printed; only the value box disappears.
    EXPECT_EQ(Texto(doc, "lblDesconto", "ImpOrcamentoTotalizadores"), "Desconto");
}

TEST_F(LayoutsVenda, ParcelasTotaisEOrcamentoComoPedido) {
    auto venda = Venda();
    auto doc = Orcamento(Pedido(venda, T::ImpressaoOrcamento));
    // A sale without installments must leave out the whole block, headings included.
    EXPECT_FALSE(Impresso(doc, "ImpOrcamentoParcelamento"));
    // The underscore keeps this name apart from T, the alias of the print kind enum used in the
    // same test.
    const std::string T_ = "ImpOrcamentoTotalizadores";
    // The fixture's totals: items and quantities in the stock format, the rest as sold.
    EXPECT_EQ(Texto(doc, "txtItens", T_), "2,000");
    EXPECT_EQ(Texto(doc, "txtQuantidades", T_), "5,500");
    EXPECT_EQ(Texto(doc, "txtFrete", T_), "20,50");
    EXPECT_EQ(Texto(doc, "txtImpostos", T_), "30,00");
    EXPECT_EQ(Texto(doc, "txtTotalProdutos", T_), "1.200,00");
    EXPECT_EQ(Texto(doc, "txtTotalGeral", T_), "1.234,56");

    // Four installments are one more than a printed row holds, which forces a second, partly
    // filled row. Their values run from 301 to 304.
    for (int i = 1; i <= 4; ++i)
        Acrescenta(venda->Parcelamento(), Parcela("1234/" + std::to_string(i), "0" + std::to_string(i) + "/04/2024",
                                                  300 + i));
    doc = Orcamento(Pedido(venda, T::ImpressaoOrcamento));
    const std::string P = "ImpOrcamentoParcelamento";
    // Three installments go on each row, so column 1 holds the first and the fourth. Columns 2 and
    // 3 of the second row are printed empty and not dropped, hence the trailing "" in the next two
    // lists.
    EXPECT_EQ(Textos(doc, "txtDocumento1", P), (std::vector<std::string>{"1234/1", "1234/4"}));
    EXPECT_EQ(Textos(doc, "txtValor3", P), (std::vector<std::string>{"303,00", ""}));
    EXPECT_EQ(Textos(doc, "txtVencimento2", P), (std::vector<std::string>{"02/04/2024", ""}));

    auto pedido = Pedido(Venda(), T::ImpressaoOrcamento);
    // The flag turns the title of a first print into "Pedido". The reprint below sets the same
    // flag and keeps its own title.
    pedido->OrcamentoPedido = true;
    EXPECT_EQ(Texto(Orcamento(pedido), "lblTitulo"), "Pedido");
    pedido = Pedido(Venda(), T::ReimpressaoOR);
    pedido->OrcamentoPedido = true;
    EXPECT_EQ(Texto(Orcamento(pedido), "lblTitulo"), "Reimpressão de orçamento");
    // No layout is named, so the notice is found wherever in the document it was printed.
    EXPECT_EQ(Texto(doc, "lblAviso"), "NÃO É VÁLIDO COMO DOCUMENTO FISCAL E GARANTIA DE MERCADORIA");
}

TEST_F(LayoutsVenda, SeparacaoDeEstoque) {
    auto venda = Venda();
    // The item has lots and a serial, as in the quote's test, because the slip must follow the
    // same rule and print the lots only.
    auto comLotes = ItemVenda(11, "A", 2, 10);
    Acrescenta(comLotes->ItensLote(), Lote("L1", rt::DateSerial(2025, 1, 31), 2));
    Acrescenta(comLotes->ItensRastreabilidade(), Rastro("X1", "NAO IMPRIME", 1));
    Endereco(*comLotes, 3, "RUA A", 12.5);
    auto rastreado = ItemVenda(12, "B", 1, 10);
    Acrescenta(rastreado->ItensRastreabilidade(), Rastro("S1", "SERIE", 1));
    // A balance of zero is still an entry: it must print as 0,00 and not vanish.
    Endereco(*rastreado, 4, "RUA B", 0);
    auto simples = ItemVenda(13, "C", 1, 10);
    for (auto& i : {comLotes, rastreado, simples}) Acrescenta(venda->Itens(), i);
    // The installment is there so that its absence from the slip means something.
    Acrescenta(venda->Parcelamento(), Parcela("1234/1", "01/04/2024", 10));

    // The first pair is spelled out so that the braced entries after it take its type. The last
    // entry shows that the slip's title follows the print kind, even when that kind is a quote.
    for (auto [tipo, titulo] : {std::pair{T::ImpressaoSeparacaoEstoquista, "Pedido de separação de estoque"},
                                {T::ImpressaoSeparacaoEstoquistaOrcamento, "Pedido de separação de estoque"},
                                {T::ReimpressaoSeparacao, "Reimpressão de pedido de separação de estoque"},
                                {T::ImpressaoOrcamento, "Orçamento"}}) {
        const auto doc = Separacao(Pedido(venda, tipo, 0, 2));
        EXPECT_EQ(Texto(doc, "lblTitulo", "ImpOrcamentoCabecalhoResumido"), titulo);
    }
    const auto doc = Separacao(Pedido(venda, T::ImpressaoSeparacaoEstoquista, 0, 2));
    const std::string L = "ImpSeparacaoItens";
    EXPECT_EQ(Textos(doc, "txtCodigoProduto", L), (std::vector<std::string>{"A", "B", "C"}));
    // In the slip the box named txtValorUnitario carries the item's stock location, not a price.
    EXPECT_EQ(Textos(doc, "txtValorUnitario", L), (std::vector<std::string>{"LOC-A", "LOC-B", "LOC-C"}));
    EXPECT_EQ(Textos(doc, "txtQuantidade", L)[0], "2,000");
    EXPECT_EQ(Textos(doc, "txtNumero", "ImpOrcamentoLoteItens"), (std::vector<std::string>{"L1"}));
    EXPECT_EQ(Textos(doc, "txtIdentificador", "impOrcamentoRastreabilidade"), (std::vector<std::string>{"S1"}));
    // Two of the three items have an address, so two lines are expected, each with code and
    // description joined.
    EXPECT_EQ(Textos(doc, "txtDescricao", "ImpSeparacaoEnderecoEstoque"),
              (std::vector<std::string>{"3 - RUA A", "4 - RUA B"}));
    EXPECT_EQ(Textos(doc, "txtQuantidade", "ImpSeparacaoEnderecoEstoque"),
              (std::vector<std::string>{"12,50", "0,00"}));
    // The customer block shows the sale's own observation; no prices, installments or totals.
    EXPECT_EQ(Texto(doc, "txtObservacao", "ImpOrcamentoCliente"), "OBS DA VENDA");
    for (const char* nada : {"ImpOrcamentoParcelamento", "ImpOrcamentoTotalizadores", "ImpOrcamentoItens"})
        EXPECT_FALSE(Impresso(doc, nada)) << nada;
    // The receipt: "Pedido", the number and the value, no customer name.
    EXPECT_EQ(Texto(doc, "lblPedidoNota", "ImpOrcamentoEntrega"), "Pedido");
    EXPECT_EQ(Texto(doc, "txtPedido", "ImpOrcamentoEntrega"), "1234");
    EXPECT_EQ(Texto(doc, "txtValor", "ImpOrcamentoEntrega"), "1.234,56");
    // The quote's receipt prints the trade name in this same box; the slip leaves it empty.
    EXPECT_EQ(Texto(doc, "txtCliente", "ImpOrcamentoEntrega"), "");
    // Kind 3 with footer 3: no receipt.
    EXPECT_FALSE(Impresso(Separacao(Pedido(venda, T::ImpressaoCancelamento, 0, 3)), "ImpOrcamentoEntrega"));
}

// A stock-address block prints the entry under its item's code once; the
// lot layouts keep their designed heights for the production reports.
TEST_F(LayoutsVenda, EnderecoUmaVezELoteComAlturaProjetada) {
    auto item = ItemVenda(21, "A", 1, 1);
    // Endereco stores the entry under the key "21", the code of its item.
    Endereco(*item, 9, "DEPOSITO", 3);
    auto endereco = rpt::New<ImpSeparacaoEnderecoEstoque>();
    // The block gets the collection and a separate item that has only its code, so 21 is all it
    // has to find the entry by.
    endereco->colItens = item->ItensEndereco();
    endereco->itemVenda = std::make_shared<cDPVendaItem>();
    endereco->itemVenda->Codigo = 21;
    // Run by itself, without a parent document, so the texts below are read without naming a
    // layout.
    const auto doc = rpt::Run(*endereco);
    EXPECT_EQ(Textos(doc, "txtDescricao"), (std::vector<std::string>{"9 - DEPOSITO"}));
    EXPECT_EQ(Textos(doc, "lblEndereco"), (std::vector<std::string>{"END. ESTOQUE :"}));

    auto lote = rpt::New<ImpOrcamentoLote>();
    // The collection is empty but present: the heading still prints and no lot line follows.
    lote->colItens = std::make_shared<rt::Collection>();
    const auto vazio = rpt::Run(*lote);
    EXPECT_EQ(Textos(vazio, "lblLote"), (std::vector<std::string>{"Lote"}));
    EXPECT_EQ(Textos(vazio, "txtNumero").size(), 0u);
    // The height is read after the run, so a layout that shrank or grew while printing would be
    // noticed.
    EXPECT_EQ(lote->Sections("ReportHeader").Height, ImpOrcamentoLote::AlturaCabecalho);
    EXPECT_EQ(ImpOrcamentoLoteItens().Sections("Detail").Height, ImpOrcamentoLote::AlturaLinha);
}

} // namespace

#include <reportqt/Render.h>

#include <cstdio>
#include <filesystem>

namespace {

// The complete header's bar code, drawn in the PDF, reads back as the note
// number with its thousands separator.
TEST_F(LayoutsVenda, CodigoDeBarrasDaNotaLidoNoPdf) {
    // The application object has to exist before the document is drawn.
    reportqt::EnsureApplication();
    auto venda = Venda();
    venda->NumeroDocumento = 1234;
    auto layout = rpt::New<ImpOrcamento>();
    layout->DPimpressao = Pedido(venda, T::ImpressaoVenda);
    const auto doc = rpt::Run(*layout);
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's files.
    const auto base = std::filesystem::temp_directory_path() / ("vendas_barra_" + std::to_string(::getpid()));
    reportqt::WritePdf(doc, base.string() + ".pdf");
    // One failure is added for each text that does not fit its box. They are not fatal, so the bar
    // code is still read afterwards.
    for (const std::string& corte : reportqt::TextsCut(doc)) ADD_FAILURE() << "texto cortado na nota, " << corte;
    // Only page one is drawn, at 200 dpi, and -singlefile keeps the page number out of the name so
    // that the reader finds base.png. With && the reader runs only if the drawing succeeded.
    const std::string cmd = "pdftoppm -r 200 -f 1 -l 1 -png -singlefile '" + base.string() + ".pdf' '" +
                            base.string() + "' && zbarimg -q --raw '" + base.string() + ".png'";
    std::string lido;
    // If the pipe can't be opened, the text stays empty and the final comparison fails.
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        // The buffer is not null-terminated, so exactly the n bytes read are appended until a read
        // returns none.
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) lido.append(buf, n);
        pclose(p);
    }
    // The files go before the comparison, so they are removed on a mismatch too. Removing a file
    // that was never made does no harm: it just returns false.
    std::filesystem::remove(base.string() + ".pdf");
    std::filesystem::remove(base.string() + ".png");
    // The line break is the reader's own, printed after each code; a second code on the page would
    // add a second line.
    EXPECT_EQ(lido, "1.234\n");
}

} // namespace
