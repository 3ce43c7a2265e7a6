// The incoming-invoice report on invoices built by hand: the bands in the
// order they print (group, invoice lines, their items, the group's sums),
// the grand sums, the heading over the invoice line by grouping, the
// synthetic presentation without items, and a request without invoices.
#include <reports/tests/RelatoriosTest.h>

#include <reports/entradas/ar_RelNotaFiscalEntrada.h>

#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelNotaFiscalEntrada.h>
#include <domain/relatorios/dtoRelNotaFiscalEntradaItem.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>

#include <report/Document.h>
#include <report/Viewer.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <ui/Form.h>

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

rt::Currency Moeda(double v) {
    return rt::Currency::FromDouble(v);
}

struct ValoresNota {
    double outras, frete, seguro, base, icms, ipi, total;
};

std::shared_ptr<dtoRelNotaFiscalEntradaItem> Item(const char* codigo, const char* descricao, double quantidade,
                                                  double unitario, double desconto, double base, double icms,
                                                  double ipi, double total) {
    auto i = std::make_shared<dtoRelNotaFiscalEntradaItem>();
    i->DPProduto()->Codigo = codigo;
    i->DPProduto()->Descricao = descricao;
    i->DPProduto()->DPUnidade()->Unidade = "UN";
    i->Quantidade = Moeda(quantidade);
    i->VlrUnitario = Moeda(unitario);
    i->VlrDesconto = Moeda(desconto);
    i->VlrBC = Moeda(base);
    i->VlrICMS = Moeda(icms);
    i->VlrIPI = Moeda(ipi);
    i->VlrTotalProduto = Moeda(total);
    return i;
}

std::shared_ptr<dtoRelNotaFiscalEntrada> Nota(
    const char* idGrupo, const char* grupo, const char* idLinha, const char* linha, double numero, ValoresNota v,
    std::initializer_list<std::shared_ptr<dtoRelNotaFiscalEntradaItem>> itens) {
    auto n = std::make_shared<dtoRelNotaFiscalEntrada>();
    n->IdAgrupador = idGrupo;
    n->NomeAgrupador = grupo;
    n->IdApresentacao = idLinha;
    n->NomeApresentacao = linha;
    n->NumeroNF = numero;
    n->DataEmissao = rt::DateSerial(2024, 3, 1);
    n->DataEntrada = rt::DateSerial(2024, 3, 4);
    n->PrazoMedio = Moeda(30);
    n->VlrOutrasDespesas = Moeda(v.outras);
    n->VlrFreteNota = Moeda(v.frete);
    n->VlrSeguro = Moeda(v.seguro);
    n->VlrBCICMS = Moeda(v.base);
    n->VlrICMS = Moeda(v.icms);
    n->VlrIPI = Moeda(v.ipi);
    n->VlrTotal = Moeda(v.total);
    int k = 0;
    for (const auto& i : itens) n->ColecaoItens()->Add(rt::Variant(i), rt::Variant(std::to_string(++k)));
    return n;
}

// Two invoices of supplier 15 (the first with two items, the second with
// one) and one of supplier 21, in the mapper's order.
std::shared_ptr<dtoRelatorioEntrada> Pedido(const char* tipo, const char* agrupador = "Fornecedor") {
    auto p = std::make_shared<dtoRelatorioEntrada>();
    p->NomeRelatorio = "Relatório de Notas Fiscais de Entrada";
    p->Agrupador = agrupador;
    p->TipoRelatorio = tipo;
    auto filtro = std::make_shared<cDPFiltroRelatorio>();
    filtro->IDColecao = 1;
    filtro->Filtro = "Tipo: ";
    filtro->Condicao = tipo;
    p->FiltrosTela()->Add(rt::Variant(filtro), rt::Variant("1"));
    auto notas = p->NotasFiscais();
    notas->Add(
        rt::Variant(Nota("15", "DISTRIBUIDORA SUL", "2", "BOLETO", 1520, {10, 25.5, 5, 1000, 120, 52.75, 1093.25},
                         {Item("000123", "PARAFUSO 6MM", 100, 8, 0, 800, 96, 40, 840),
                          Item("000124", "ARRUELA LISA", 2.5, 80, 5, 200, 24, 12.75, 212.75)})),
        rt::Variant("1"));
    notas->Add(rt::Variant(Nota("15", "DISTRIBUIDORA SUL", "2", "BOLETO", 1521, {0, 14.5, 0, 400, 48, 0, 414.5},
                                {Item("000200", "PORCA M6", 1000, 0.4, 0, 400, 48, 0, 400)})),
               rt::Variant("2"));
    notas->Add(rt::Variant(Nota("21", "ATACADO NORTE", "1", "A VISTA", 77, {1.25, 0, 2, 100, 12, 1.25, 104.5},
                                {Item("000300", "BUCHA 8MM", 10, 10, 0, 100, 12, 1.25, 101.25)})),
               rt::Variant("3"));
    return p;
}

// The texts of a control printed in one section of one layout (the master,
// or the items under it).
Textos De(const rpt::Page& p, std::string_view controle, std::string_view secao, bool itens = false) {
    Textos t;
    for (const rpt::Item& i : p.Items)
        if (i.Kind == rpt::ItemKind::Text && i.Control == controle && i.Section == secao &&
            (i.Chain.find('/') != std::string::npos) == itens)
            t.push_back(i.Text);
    return t;
}

// What printed, in page order: group headers, invoice lines, item lines and
// the totals of the invoices' values.
Textos Sequencia(const rpt::Page& p) {
    Textos t;
    for (const rpt::Item& i : p.Items) {
        if (i.Kind != rpt::ItemKind::Text) continue;
        const bool item = i.Chain.find('/') != std::string::npos;
        if (i.Control == "IdAgrupador") t.push_back("grupo " + i.Text);
        if (i.Control == "NumeroNF") t.push_back("nota " + i.Text);
        if (item && i.Control == "CodigoProduto") t.push_back("item " + i.Text);
        if (item && i.Control == "txtTotalValorTotal") t.push_back("itens " + i.Text);
        if (!item && i.Control == "txtTotalValorTotal") t.push_back("grupo total " + i.Text);
        if (i.Control == "txtTotalGeralValorTotal") t.push_back("geral " + i.Text);
    }
    return t;
}

class RelNotaFiscalEntrada : public RelatoriosTest {
protected:
    static rpt::Page Pagina1(std::shared_ptr<dtoRelatorioEntrada> pedido) {
        auto layout = rpt::New<ar_RelNotaFiscalEntrada>();
        layout->dtoRelatorio = std::move(pedido);
        rpt::Document doc = rpt::Run(*layout);
        EXPECT_EQ(doc.PageCount(), 1);
        EXPECT_EQ(doc.Settings.Orientation, rpt::Orientation::Landscape);
        EXPECT_EQ(doc.Settings.LeftMargin, 360);
        return doc.Page(0);
    }
};

TEST_F(RelNotaFiscalEntrada, GroupsInvoicesWithTheirItemsAndSums) {
    auto p = Pagina1(Pedido("Analítico"));
    EXPECT_EQ(Sequencia(p), (Textos{"grupo 15", "nota 1520", "item 000123", "item 000124", "itens 1.052,75",
                                    "nota 1521", "item 000200", "itens 400,00", "grupo total 1.507,75", "grupo 21",
                                    "nota 77", "item 000300", "itens 101,25", "grupo total 104,50", "geral 1.612,25"}));

    EXPECT_EQ(p.Texts("lblempresa"), Textos{"LOJA TESTE LTDA"});
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório de Notas Fiscais de Entrada"});
    EXPECT_NE(p.Texts("lbl_filtro").at(0).find("Tipo: "), std::string::npos);
    EXPECT_EQ(p.Texts("NomeAgrupador"), (Textos{"DISTRIBUIDORA SUL", "ATACADO NORTE"}));

    // The invoice lines.
    EXPECT_EQ(De(p, "IdApresentacao", "Detail"), (Textos{"2", "2", "1"}));
    EXPECT_EQ(De(p, "NomeApresentacao", "Detail"), (Textos{"BOLETO", "BOLETO", "A VISTA"}));
    EXPECT_EQ(De(p, "DataEmissao", "Detail").at(0), "01/03/2024");
    EXPECT_EQ(De(p, "DataEntrada", "Detail").at(0), "04/03/2024");
    EXPECT_EQ(De(p, "PrazoMedio", "Detail").at(0), "30");
    EXPECT_EQ(De(p, "ValorFrete", "Detail"), (Textos{"25,50", "14,50", "0,00"}));
    EXPECT_EQ(De(p, "ValorTotal", "Detail"), (Textos{"1.093,25", "414,50", "104,50"}));

    // Each group's footer sums its own invoices; the report footer all.
    struct Soma {
        const char* campo;
        Textos grupos;
        const char* geral;
    } somas[] = {{"ValorOutras", {"10,00", "1,25"}, "11,25"},       {"ValorFrete", {"40,00", "0,00"}, "40,00"},
                 {"ValorSeguro", {"5,00", "2,00"}, "7,00"},         {"BaseCalculo", {"1.400,00", "100,00"}, "1.500,00"},
                 {"ValorICMS", {"168,00", "12,00"}, "180,00"},      {"ValorIPI", {"52,75", "1,25"}, "54,00"},
                 {"ValorTotal", {"1.507,75", "104,50"}, "1.612,25"}};
    for (const Soma& s : somas) {
        SCOPED_TRACE(s.campo);
        EXPECT_EQ(De(p, std::string("txtTotal") + s.campo, "gfAgrupador"), s.grupos);
        EXPECT_EQ(De(p, std::string("txtTotalGeral") + s.campo, "ReportFooter"), Textos{s.geral});
    }

    // The items of invoice 1520 and their sums.
    EXPECT_EQ(De(p, "DescricaoProduto", "Detail", true).at(1), "ARRUELA LISA");
    EXPECT_EQ(De(p, "Unidade", "Detail", true).at(0), "UN");
    EXPECT_EQ(De(p, "Quantidade", "Detail", true), (Textos{"100,00", "2,50", "1.000,00", "10,00"}));
    EXPECT_EQ(De(p, "ValorBruto", "Detail", true), (Textos{"8,00", "80,00", "0,40", "10,00"}));
    EXPECT_EQ(De(p, "txtTotalQuantidade", "GroupFooter1", true), (Textos{"102,50", "1.000,00", "10,00"}));
    // The unit values print on their lines but are not summed: 8,00 and
    // 80,00 a unit make no 88,00.
    EXPECT_TRUE(De(p, "txtTotalValorBruto", "GroupFooter1", true).empty());
    EXPECT_EQ(De(p, "txtTotalDesconto", "GroupFooter1", true).at(0), "5,00");
    EXPECT_EQ(De(p, "txtTotalBaseCalculo", "GroupFooter1", true).at(0), "1.000,00");
    EXPECT_EQ(De(p, "txtTotalValorICMS", "GroupFooter1", true).at(0), "120,00");
    EXPECT_EQ(De(p, "txtTotalValorIPI", "GroupFooter1", true).at(0), "52,75");
    // The items' headings print once per invoice.
    EXPECT_EQ(De(p, "lblValorBruto", "GroupHeader1", true), (Textos{"Vlr. Bruto", "Vlr. Bruto", "Vlr. Bruto"}));

    EXPECT_EQ(p.Texts("lblPagina"), Textos{"Página:"});
    EXPECT_EQ(p.Texts("txtPaginaNumero"), Textos{"1"});
    EXPECT_EQ(p.Texts("txtPaginaTotal"), Textos{"1"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(RelNotaFiscalEntrada, TheLineHeadingNamesTheOtherOfTheTwo) {
    struct Caso {
        const char* agrupador;
        const char* titulo;
    } casos[] = {{"Fornecedor", "Forma de Faturamento"}, {"Faturamento", "Fornecedor"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.agrupador);
        auto p = Pagina1(Pedido("Sintético", c.agrupador));
        EXPECT_EQ(p.Texts("lblFornededor"), Textos{c.titulo});
        EXPECT_EQ(p.Texts("lblValorICMS"), Textos{"Vrl. ICMS"});
        EXPECT_EQ(p.Texts("lblValorOutras"), Textos{"Vlr.Outras desp."});
    }
}

TEST_F(RelNotaFiscalEntrada, SyntheticPrintsNoItemsAndTheSameTotals) {
    auto analitico = Pagina1(Pedido("Analítico"));
    auto sintetico = Pagina1(Pedido("Sintético"));
    EXPECT_EQ(Sequencia(sintetico), (Textos{"grupo 15", "nota 1520", "nota 1521", "grupo total 1.507,75", "grupo 21",
                                            "nota 77", "grupo total 104,50", "geral 1.612,25"}));
    for (const rpt::Item& i : sintetico.Items) EXPECT_EQ(i.Chain.find('/'), std::string::npos) << i.Control;
    for (const char* campo : {"ValorOutras", "ValorFrete", "ValorSeguro", "BaseCalculo", "ValorICMS", "ValorIPI"}) {
        SCOPED_TRACE(campo);
        EXPECT_EQ(De(sintetico, std::string("txtTotal") + campo, "gfAgrupador"),
                  De(analitico, std::string("txtTotal") + campo, "gfAgrupador"));
        EXPECT_EQ(De(sintetico, std::string("txtTotalGeral") + campo, "ReportFooter"),
                  De(analitico, std::string("txtTotalGeral") + campo, "ReportFooter"));
    }
}

TEST_F(RelNotaFiscalEntrada, NoInvoiceSaysSoAndPreviewsAnEmptyReport) {
    auto pedido = std::make_shared<dtoRelatorioEntrada>();
    pedido->NomeRelatorio = "Relatório de Notas Fiscais de Entrada";
    pedido->Agrupador = "Fornecedor";
    pedido->TipoRelatorio = "Analítico";
    auto layout = rpt::New<ar_RelNotaFiscalEntrada>();
    layout->dtoRelatorio = pedido;
    caixas->ExpectMsgBox();
    rpt::Show(layout, ui::Modality::Modeless);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Não há dados a serem exibidos!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(caixas->LastBox().Icon(), 48);

    rpt::Viewer* previa = UltimaPrevia();
    ASSERT_NE(previa, nullptr) << "the preview opens all the same";
    auto p = previa->Doc().Page(0);
    EXPECT_EQ(p.Bands("ghAgrupador"), 0);
    EXPECT_EQ(p.Bands("Detail"), 0);
    EXPECT_EQ(p.Bands("gfAgrupador"), 0);
    // Nothing was prepared: no title, no filters, the heading as designed.
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{""});
    EXPECT_EQ(p.Texts("lblFornededor"), Textos{"Fornecedor"});
    previa->Unload();
}

}  // namespace
