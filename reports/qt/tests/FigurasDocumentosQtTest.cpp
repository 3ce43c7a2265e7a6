// Page 1 of the own-consumption slip and of the simple receipt as pictures
// in the build folder's screenshots/, the slip's PDF read back as text: what
// the page items promise is what the printed page shows.
#include <reports/estoque/tests/ConsumoTest.h>
#include <reports/qt/tests/FigurasQt.h>
#include <reports/recibos/ar_RelRecibo.h>

#include <domain/financeiro/dtoTelaEmissaoRecibo.h>

#include <app/tests/SaidaComando.h>

#include <report/TextLines.h>
#include <reportqt/Render.h>

#include <gtest/gtest.h>

#include <map>

namespace {

// Builds each layout's data in memory, prints it through the figuras helpers and then checks the
// result in one of two ways. The slip is checked from the text of its PDF, which shows how numbers
// and dates were formatted. The receipt is printed twice from one request, the second time with
// long texts, and the lines of its stub are counted on the finished document. The fixture adds the
// Qt application to what ConsumoTest sets up.
class FigurasDocumentosQt : public ConsumoTest {
protected:
    void SetUp() override {
        ConsumoTest::SetUp();
        reportqt::EnsureApplication();
    }
};

TEST_F(FigurasDocumentosQt, SlipPageOne) {
    auto layout = rpt::New<ar_impressaoConsumo>();
    layout->DPMovConsumo = Movimento(42, {{"1001", "DETERGENTE NEUTRO 500ML", "UN", "2.5"},
                                          {"2002", "PANO DE CHAO", "PC", "1234"}});
    layout->bolTipoImpressao = true;
    figuras::Fotografa(*layout, "impressao_consumo");
    // Fotografa has to come first, as it writes the PDF read here. The final "-" makes pdftotext
    // write to standard output, and the quotes keep a folder name with blanks in one piece.
    const std::string lido =
        SaidaComando("pdftotext '" + (figuras::Pasta() / "impressao_consumo.pdf").string() + "' -");
    // The slip's formats are pinned here: movement 42 prints as 000042, quantity 2.5 as 2,5000 and
    // 1234 as 1.234,0000.
    for (const char* texto : {"Impressão Consumo", "Emissão", "Número do Movimento:", "000042", "05/03/2025",
                              "MARIA ESTOQUISTA", "DETERGENTE NEUTRO 500ML", "2,5000", "1.234,0000",
                              "USO NA LIMPEZA DA LOJA", "Assinatura do Requisitante", "Página:"})
        EXPECT_NE(lido.find(texto), std::string::npos) << texto << "\n" << lido;
}

TEST_F(FigurasDocumentosQt, SimpleReceiptPageOne) {
    auto pedido = std::make_shared<dtoTelaEmissaoRecibo>();
    for (int i = 1; i <= 2; ++i) {
        auto r = std::make_shared<cDPFinanceiro>();
        r->IDFinanceiro = 1000 + i;
        r->ValorPago = rt::Currency::Parse(i == 1 ? "1234567.89" : "150");
        // The first receipt is money received, the second money paid, and only the second names an
        // account, so both kinds go through the layout.
        r->Receber = i == 1;
        r->Data = rt::DateSerial(2025, 3, 5);
        r->Observacoes = "Receb. dos Titulos 1001/1002";
        r->DPPessoa()->RazaoSocial = "MERCADO BOA VISTA LTDA";
        r->DPPlanoConta()->Descricao = i == 1 ? "" : "ALUGUEL DA LOJA";
        r->DPEmpresa()->NomeCidade = "CURITIBA";
        r->DPEmpresa()->Estado = "PR";
        // The keys are the texts "1" and "2"; the long-text case below fetches the first receipt
        // by its key.
        pedido->colRecibos()->Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant(std::to_string(i)));
    }
    auto layout = rpt::New<ar_RelRecibo>();
    layout->dtoTelaEmRecibo = pedido;
    figuras::Fotografa(*layout, "recibo_simples");

    // A payer whose name the stub wraps over four lines and a text it wraps
    // over five: the stub holds them, every line printed.
    auto longo = pedido->colRecibos()->ItemAs<cDPFinanceiro>(rt::Variant(std::string("1")));
    // This changes the receipt the request already holds, so it must wait until recibo_simples has
    // been written.
    longo->DPPessoa()->RazaoSocial = "DISTRIBUIDORA CONSTRUTORA INCORPORADORA FERRAMENTARIA";
    longo->Observacoes = "Receb. dos Titulos 1001/1002/1003/1004/1005 referentes as compras de material de construcao do mes "
                          "de marco";
    auto canhoto = rpt::New<ar_RelRecibo>();
    canhoto->dtoTelaEmRecibo = pedido;
    // The document is run once and kept, so that the lines counted are those of the very pages
    // pictured.
    const rpt::Document doc = rpt::Run(*canhoto);
    figuras::FotografaDocumento(doc, "recibo_simples_canhoto_longo");
    // The first item of each name on the page is the one counted; a later item of the same name
    // cannot replace its figure.
    std::map<std::string, int> linhas;
    for (const rpt::Item& i : doc.Page(0).Items)
        if ((i.Control == "RecebideT" || i.Control == "ReferenteaT") && !linhas.count(i.Control))
            linhas[i.Control] = rpt::WrappedLines(i.Font, i.Width, i.Text);
    // Whole maps are compared, so a control missing from the page fails as surely as a wrong
    // count.
    EXPECT_EQ(linhas, (std::map<std::string, int>{{"RecebideT", 4}, {"ReferenteaT", 5}}));
}

}  // namespace
