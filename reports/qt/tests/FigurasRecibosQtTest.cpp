// The receipt issuing screen as a real window, with three titles and two
// of them ticked, and page 1 of the complete receipt, as pictures in the build
// folder's screenshots/ (its PDF read back as text).
#include <reports/qt/tests/FigurasQt.h>
#include <reports/recibos/tests/RecibosTest.h>

#include <reports/recibos/ar_RelRecibo.h>
#include <reports/recibos/ar_RelReciboCompleto.h>
#include <reports/recibos/lst_EmitirRecibo.h>

#include <app/tests/SaidaComando.h>

#include <report/TextLines.h>
#include <reportqt/Render.h>
#include <ui/Input.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <map>

namespace {

// Checks the receipts from three sides: the screen's own total after clicks on its rows, the text
// of the complete receipt's PDF, and the room each wrapped box leaves for its lines. The screen
// test fills the grid by hand and lets the clicks do the ticking, so the total comes from the
// screen's code. The box test runs both layouts from one request and measures items of the
// finished documents, without writing a picture.
class FigurasRecibosQt : public RecibosTest {
protected:
    void SetUp() override {
        RecibosTest::SetUp();
        reportqt::EnsureApplication();
    }
    // As a member it is built before SetUp runs and lives until the test is over, so it is there
    // before any window is created.
    uiqt::test::PicturePlatform plataforma;
};

TEST_F(FigurasRecibosQt, IssuingScreen) {
    auto tela = ui::New<lst_EmitirRecibo>();
    tela->Show(ui::Modality::Modeless);
    auto& g = tela->grdOutlook;
    const struct {
        const char *id, *doc, *numero, *cliente, *vencimento, *pagamento, *valor;
        bool marcada;
    } linhas[] = {
        {"450", "DUPL", "A-1001", "MERCADO BOA VISTA LTDA", "01/02/2025", "03/03/2025", "100,00", true},
        {"451", "DUPL", "B-2001", "ARMAZEM SAO JOSE LTDA", "15/02/2025", "05/03/2025", "80,00", false},
        {"452", "BOLE", "A-1002", "MERCADO BOA VISTA LTDA", "10/02/2025", "04/03/2025", "250,50", true},
    };
    int n = 0;
    for (const auto& l : linhas) {
        const int r = g.AddRow();
        // Every row starts with the unticked icon, the marked ones too; their tick comes from the
        // click below.
        g.SetCellIcon(r, g.ColBase(), tela->ilsIcons.Index("UNCHECK") - 1);
        g.SetCellText(r, "IDFinanceiro", l.id);
        g.SetCellText(r, "Doc.", l.doc);
        g.SetCellText(r, "N.Título", l.numero);
        g.SetCellText(r, "Cliente", l.cliente);
        g.SetCellText(r, "Vencimento", l.vencimento);
        g.SetCellText(r, "Pagamento", l.pagamento);
        g.SetCellText(r, "Valor Pago", l.valor);
        g.SetCellText(r, "ID", std::to_string(++n));
        // The click comes last, once the row's value is in its cell, since the total is made from
        // the ticked rows.
        if (l.marcada) ui::user::ClickCell(g, r, g.ColBase());
    }
    tela->txt_provenientede.SetText("Receb. dos Titulos A-1001/A-1002");
    // 100,00 + 250,50 = 350,50; the unticked row's 80,00 stays out. It is read before the picture
    // is taken because FotografaTela unloads the screen.
    EXPECT_EQ(tela->txt_valor_total.Text(), "350,50");
    figuras::FotografaTela(*tela, "emissao_recibo", plataforma);
}

TEST_F(FigurasRecibosQt, CompleteReceiptPageOne) {
    auto layout = rpt::New<ar_RelReciboCompleto>();
    layout->dtoTelaEmRecibo = Pedido({Recibo(1002, "1234567.89", true), Recibo(1003, "150", false, "ALUGUEL DA LOJA")});
    figuras::Fotografa(*layout, "recibo_completo");
    const std::string lido =
        SaidaComando("pdftotext '" + (figuras::Pasta() / "recibo_completo.pdf").string() + "' -");
    // pdftotext reads the whole PDF, not just the page pictured, so a text is found on whichever
    // page it stands. A missing one is reported with all the text read, and the loop goes on to
    // the next.
    for (const char* texto : {"LOJA TESTE LTDA", "11.222.333/0001-81", "(041)3333-4444", "Recibo:", "1002",
                              "1.234.567,89", "Recebemos de (a):", "MERCADO BOA VISTA LTDA", "04.252.011/0001-10",
                              "CEP: 01.002-000 - SAO PAULO - SP", "Hum Milhão", "Receb. dos Titulos 1001/1002",
                              "Por ser verdade, firmamos o presente recibo em duas vias de igual teor e forma.",
                              "CURITIBA, 5 de março de 2025", "Assinatura"})
        EXPECT_NE(lido.find(texto), std::string::npos) << texto << "\n" << lido;
}

// Each wrapped box of the two receipts holds its lines a line of their face
// apart, as many as it held an em apart: the lines it holds at the pitch
// the painter sets them, a pixel's slack for the heights' rounding.
TEST_F(FigurasRecibosQt, TheReceiptsBoxesHoldTheirLinesAtTheFacesLineHeight) {
    // One receipt only, shared by both layouts, so their boxes are measured with the same texts.
    const auto pedido = Pedido({Recibo(1002, "1234567.89", true)});
    const struct {
        rpt::Document doc;
        std::map<std::string, int> linhas;
    } casos[] = {
        {Imprime<ar_RelRecibo>(pedido), {{"RecebideT", 4}, {"ImportanciaT", 6}, {"ReferenteaT", 5}}},
        {Imprime<ar_RelReciboCompleto>(pedido), {{"fdClienteNome", 3}, {"fdImportancia", 3}, {"fdObservacao", 4}}},
    };
    for (const auto& c : casos) {
        std::map<std::string, int> cabem;
        // The cast drops the fraction, so only whole lines count. With a pitch of 200, a box 590
        // high gives 605 / 200 = 3.02, three lines; without the 15 it would give 2.95 and count as
        // two.
        for (const rpt::Item& i : c.doc.Page(0).Items)
            if (c.linhas.count(i.Control))
                cabem[i.Control] = static_cast<int>((i.Height + 15) / rpt::LinePitch(i.Font));
        // Room for more lines than expected fails as well as room for fewer, and so does a box
        // that is not on the page.
        EXPECT_EQ(cabem, c.linhas);
        EXPECT_TRUE(reportqt::TextsCut(c.doc).empty()) << ::testing::PrintToString(reportqt::TextsCut(c.doc));
    }
}

}  // namespace
