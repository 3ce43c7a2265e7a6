// The DIFAL and rural-contribution layouts on supplier groups built by hand:
// page items read back by control and section.
#include <reports/tests/RelatoriosTest.h>

#include <reports/entradas/arEntradasDIFAL.h>
#include <reports/entradas/arEntradasFunRural.h>

#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPAgrupadorEntradasFunRural.h>
#include <domain/fiscal/cDPEntradaFunRural.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <report/Document.h>

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// The texts of a control printed in one section.
Textos Na(const rpt::Page& p, std::string_view controle, std::string_view secao) {
    Textos t;
    for (const rpt::Item& i : p.Items)
        if (i.Kind == rpt::ItemKind::Text && i.Control == controle && i.Section == secao) t.push_back(i.Text);
    return t;
}

std::shared_ptr<cDPNotaEntradaDIFAL> NotaDIFAL(int32_t numero, double ipi, double icms, double operacao, double difal) {
    auto n = std::make_shared<cDPNotaEntradaDIFAL>();
    n->Numero = numero;
    n->DataEntrada = "05/03/2024";
    n->ChaveAcesso = "35240201234567000189550010000015201000015203";
    n->CFOP = 2102;
    n->AliqICMSOri = 12;
    n->AliqICMSDest = 17;
    n->AliqutaUtilizada = 5;
    n->Beneficio = "NAO";
    n->ValorIPI = ipi;
    n->ValorICMS = icms;
    n->ValorOperacao = operacao;
    n->Difal = difal;
    return n;
}

template <class G, class N>
std::shared_ptr<G> GrupoCom(int32_t codigo, std::string cpf, std::string nome,
                            std::initializer_list<std::shared_ptr<N>> itens) {
    auto g = std::make_shared<G>();
    g->Codigo = codigo;
    g->CPF = std::move(cpf);
    g->Nome = std::move(nome);
    int k = 0;
    for (const auto& i : itens) g->Itens->Add(rt::Variant(i), rt::Variant(std::to_string(++k)));
    return g;
}

std::shared_ptr<rt::Collection> Chaveada(std::initializer_list<rt::ObjectPtr> itens) {
    auto c = std::make_shared<rt::Collection>();
    int k = 0;
    for (const auto& i : itens) c->Add(rt::Variant(i), rt::Variant(std::to_string(++k)));
    return c;
}

class LayoutsEntradas : public RelatoriosTest {
protected:
    std::shared_ptr<cDPRelatorio> Cabecalho(const char* titulo, bool beneficio = false) {
        auto c = std::make_shared<cDPRelatorio>();
        c->Relatorio = titulo;
        c->Empresa = "LOJA TESTE LTDA - 11.222.333/0001-81";
        c->Periodo = "01/03/2024 até 31/03/2024";
        c->Versao = "Versão 7.1";
        c->Observacoes = beneficio;
        return c;
    }
};

TEST_F(LayoutsEntradas, DIFALSuppliersTheirInvoicesAndTheGrandTotals) {
    auto sul = GrupoCom<cDPAgrupadorEntradasDIFAL, cDPNotaEntradaDIFAL>(
        15, "12345678909", "DISTRIBUIDORA SUL", {NotaDIFAL(1520, 52.75, 120, 1000, 6), NotaDIFAL(1521, 0, 48, 400, 4)});
    sul->TotalDIFAL = 10;
    sul->TotalIPI = 52.75;
    sul->TotalICMS = 168;
    sul->TotalOperacao = 1400;
    auto norte = GrupoCom<cDPAgrupadorEntradasDIFAL, cDPNotaEntradaDIFAL>(21, "98765432100", "ATACADO NORTE",
                                                                          {NotaDIFAL(77, 1.25, 12, 100, 5.5)});
    norte->TotalDIFAL = 5.5;
    norte->TotalIPI = 1.25;
    norte->TotalICMS = 12;
    norte->TotalOperacao = 100;

    auto filtro = std::make_shared<cDPFiltroRelatorio>();
    filtro->IDColecao = 1;
    filtro->Filtro = "Tipo Data: ";
    filtro->Condicao = "Data de Entrada";
    auto cabecalho = Cabecalho("Entradas com DIFAL");
    cabecalho->ColecaoFiltros()->Add(rt::Variant(filtro), rt::Variant("1"));

    auto layout = rpt::New<arEntradasDIFAL>();
    layout->DPRelatorio = cabecalho;
    layout->colRegistros = Chaveada({sul, norte});
    rpt::Document doc = rpt::Run(*layout);
    ASSERT_EQ(doc.PageCount(), 1);
    auto p = doc.Page(0);

    EXPECT_EQ(doc.Title(), "Entradas com DIFAL");
    EXPECT_EQ(doc.Settings.Orientation, rpt::Orientation::Landscape);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Entradas com DIFAL"});
    EXPECT_EQ(p.Texts("lblempresa"), Textos{"LOJA TESTE LTDA"});
    EXPECT_NE(p.Texts("lbl_filtro").at(0).find("Tipo Data: "), std::string::npos);
    EXPECT_TRUE(p.Texts("lblUtilizarBeneficio").empty()) << "the benefit box was not ticked";

    EXPECT_EQ(p.Texts("txtCodigoFornecedor"), (Textos{"15", "21"}));
    EXPECT_EQ(p.Texts("txtCPFFornecedor"), (Textos{"123.456.789-09", "987.654.321-00"}));
    EXPECT_EQ(p.Texts("txtNumero"), (Textos{"1520", "1521", "77"}));
    EXPECT_EQ(p.Texts("txtChaveAcesso").at(0), "3524 0201 2345 6700 0189 5500 1000 0015 2010 0001 5203");
    EXPECT_EQ(p.Texts("txtAliqICMSInter").at(0), "12,00%");
    EXPECT_EQ(p.Texts("txtAliqICMSIntra").at(0), "17,00%");
    EXPECT_EQ(p.Texts("AliquotaDifal").at(0), "5,00%");
    EXPECT_EQ(p.Texts("txtValorOperacao"), (Textos{"1.000,00", "400,00", "100,00"}));
    // Each supplier's "Totais" runs over its own invoices only.
    EXPECT_EQ(Na(p, "txtTotalDIFAL", "GroupFooter1"), (Textos{"10,00", "5,50"}));
    EXPECT_EQ(Na(p, "txtTotalOperacoes", "GroupFooter1"), (Textos{"1.400,00", "100,00"}));
    // The grand totals add the groups' totals: 10,00 + 5,50.
    EXPECT_EQ(Na(p, "txtTotalDIFAL", "ReportFooter"), Textos{"15,50"});
    EXPECT_EQ(Na(p, "txtTotalIPI", "ReportFooter"), Textos{"54,00"});
    EXPECT_EQ(Na(p, "txtTotalICMS", "ReportFooter"), Textos{"180,00"});
    EXPECT_EQ(Na(p, "txtTotalOperacoes", "ReportFooter"), Textos{"1.500,00"});
    EXPECT_EQ(p.Texts("txtRodape"), Textos{"Versão 7.1"});
}

TEST_F(LayoutsEntradas, DIFALShowsTheBenefitTextOnlyWhenTicked) {
    for (bool beneficio : {true, false}) {
        auto layout = rpt::New<arEntradasDIFAL>();
        layout->DPRelatorio = Cabecalho("Entradas com DIFAL", beneficio);
        layout->colRegistros = std::make_shared<rt::Collection>();
        auto p = rpt::Run(*layout).Page(0);
        EXPECT_EQ(p.Texts("lblUtilizarBeneficio"), beneficio ? Textos{arEntradasDIFAL::TextoBeneficio} : Textos{});
        // No supplier: the grand totals print, empty.
        EXPECT_EQ(p.Texts("lblTotaisGerais"), Textos{"Totais Gerais"});
        EXPECT_EQ(Na(p, "txtTotalDIFAL", "ReportFooter"), Textos{""});
        EXPECT_EQ(p.Bands("Detail"), 0);
    }
    EXPECT_NE(std::string(arEntradasDIFAL::TextoBeneficio).find("benefício  previsto"), std::string::npos);
}

TEST_F(LayoutsEntradas, FunRuralPrintsTheCompanyOnceAndSumsTheFunds) {
    auto nota = [](int32_t numero, double valor, double produtos, double fundo) {
        auto n = std::make_shared<cDPEntradaFunRural>();
        n->dtEmissao = "02/03/2024";
        n->DtEntrada = "04/03/2024";
        n->Numero = numero;
        n->ValorNota = valor;
        n->ValorProdutos = produtos;
        n->Aliquota = 1.5;
        n->ValorFundo = fundo;
        return n;
    };
    auto a = GrupoCom<cDPAgrupadorEntradasFunRural, cDPEntradaFunRural>(
        30, "11122233344", "SITIO BOA ESPERANCA", {nota(10, 1000, 950, 15), nota(11, 2000, 2000, 30)});
    a->TotalValorNotas = 3000;
    a->TotalValorProdutos = 2950;
    a->TotalValorFundos = 45;
    auto b = GrupoCom<cDPAgrupadorEntradasFunRural, cDPEntradaFunRural>(31, "55566677788", "FAZENDA RIO CLARO",
                                                                        {nota(12, 500.5, 500.5, 7.51)});
    b->TotalValorNotas = 500.5;
    b->TotalValorProdutos = 500.5;
    b->TotalValorFundos = 7.51;

    auto layout = rpt::New<arEntradasFunRural>();
    layout->DPRelatorio = Cabecalho("Entradas com FunRural");
    layout->colRegistros = Chaveada({a, b});
    rpt::Document doc = rpt::Run(*layout);
    auto p = doc.Page(0);
    EXPECT_EQ(doc.Title(), "Entradas com FunRural");
    EXPECT_EQ(p.Texts("txtEmpresa"), Textos{"LOJA TESTE LTDA - 11.222.333/0001-81"});
    EXPECT_EQ(p.Texts("txtRelatorio"), Textos{"Entradas com FunRural"});
    EXPECT_TRUE(p.Texts("lblempresa").empty()) << "the frame's labels never print here";
    EXPECT_EQ(p.Texts("txtCPFFornecedor"), (Textos{"111.222.333-44", "555.666.777-88"}));
    EXPECT_EQ(p.Texts("txtAliquota"), (Textos{"1,50", "1,50", "1,50"}));
    EXPECT_EQ(Na(p, "txtTotalFundos", "GroupFooter1"), (Textos{"45,00", "7,51"}));
    EXPECT_EQ(Na(p, "txtTotalNotas", "ReportFooter"), Textos{"3.500,50"});
    EXPECT_EQ(Na(p, "txtTotalFundos", "ReportFooter"), Textos{"52,51"});
    EXPECT_EQ(p.Texts("txtRodape"), Textos{"Versão 7.1"});
}

}  // namespace
