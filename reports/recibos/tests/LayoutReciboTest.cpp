// The simple receipt from receipts built by hand: receivable and payable
// captions and names, the loose marker, the text cut into the body's lines
// and the stub's box, the place and date line, the amount in words broken
// at blanks and never cut, an empty request and a receipt whose fill fails.
#include "RecibosTest.h"

#include <reports/cDisplaydeRelatorios.h>
#include <reports/recibos/ar_RelRecibo.h>

#include <report/Viewer.h>
#include <rt/Strings.h>

#include <string>
#include <vector>

namespace {

class LayoutRecibo : public RecibosTest {
protected:
    static rpt::Document Imprime(const std::shared_ptr<dtoTelaEmissaoRecibo>& pedido) {
        return RecibosTest::Imprime<ar_RelRecibo>(pedido);
    }
};

TEST_F(LayoutRecibo, ReceivableAndPayableCaptionsAndNames) {
    const struct {
        bool receber;
        const char* conta;
        const char* legenda;
        const char* canhoto;
        const char* corpo;
    } casos[] = {
        {true, "ALUGUEL DA LOJA", "Recebemos de:", "MERCADO BOA VISTA LTDA", "MERCADO BOA VISTA LTDA"},
        {false, "ALUGUEL DA LOJA", "Pagamos á ..:", "ALUGUEL DA LOJA", "ALUGUEL DA LOJA"},
        {false, "   ", "Pagamos á ..:", "MERCADO BOA VISTA LTDA", "MERCADO BOA VISTA LTDA"},
    };
    for (const auto& c : casos) {
        const auto doc = Imprime(Pedido({Recibo(1001, "1500", c.receber, c.conta)}));
        EXPECT_EQ(Texto(doc, "lblDescricaoOperacao"), c.legenda);
        EXPECT_EQ(Texto(doc, "Label9"), c.legenda);
        EXPECT_EQ(Texto(doc, "RecebideT"), c.canhoto) << c.legenda << c.conta;
        EXPECT_EQ(Texto(doc, "RecebideP"), c.corpo) << c.legenda << c.conta;
    }
    // A long account description: cut at 100 in the stub, whole in the body.
    const std::string longa(130, 'C');
    const auto doc = Imprime(Pedido({Recibo(1, "1", false, longa.c_str())}));
    EXPECT_EQ(Texto(doc, "RecebideT"), longa.substr(0, 100));
    EXPECT_EQ(Texto(doc, "RecebideP"), longa);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LayoutRecibo, EveryFieldOfOneReceipt) {
    const auto doc = Imprime(Pedido({Recibo(1002, "1500", true)}));
    ASSERT_EQ(doc.PageCount(), 1);
    const struct {
        const char* controle;
        const char* texto;
    } casos[] = {
        {"ReciboT", "1002"},
        {"ValorT", "1.500,00"},
        {"DataT", "05/03/2025"},
        {"ImportanciaT", "Hum Mil e Quinhentos Reais."},
        {"ReferenteaT", "Receb. dos Titulos 1001/1002"},
        {"ReciboP", "1002"},
        {"ValorP", "1.500,00"},
        {"ImportanciaP", "Hum Mil e Quinhentos Reais."},
        {"ImportanciaP1", ""},
        {"ReferenteP", "Receb. dos titulos 1001/1002"},
        {"CidadeEstado", "CURITIBA - PR,"},
        {"Dia", "5"},
        {"Mes", "março"},
        {"Ano", "2025"},
        {"lblAssinatura", "Assinatura:"},
    };
    for (const auto& c : casos) EXPECT_EQ(Texto(doc, c.controle), c.texto) << c.controle;
    // Only a loose receipt carries the marker.
    EXPECT_EQ(Textos(doc, "txt_avulso"), std::vector<std::string>{});
    EXPECT_EQ(Texto(Imprime(Pedido({Recibo(1, "1500", true)}, true)), "txt_avulso"), "(A)");
    EXPECT_EQ(doc.Caption, "Impressão de Recibos");
    EXPECT_EQ(doc.Settings.LeftMargin, 540);
    EXPECT_EQ(doc.Settings.RightMargin, 200);
    EXPECT_EQ(doc.Settings.TopMargin, 840);
    EXPECT_EQ(doc.Settings.BottomMargin, 840);
}

TEST_F(LayoutRecibo, LongTextInTheBodyLinesAndTheStub) {
    std::string texto = "PAGAMENTO REFERENTE";
    while (rt::Len(texto) < 400) texto += " AO SERVICO PRESTADO";
    texto = rt::Left(texto, 400);
    auto r = Recibo(1, "10", true);
    r->Observacoes = texto;
    const auto doc = Imprime(Pedido({r}));
    const std::string baixo = rt::LCase(texto);
    EXPECT_EQ(Texto(doc, "ReferenteaT"), rt::Left(texto, 130));
    EXPECT_EQ(Texto(doc, "ReferenteP"), "P" + rt::Mid(baixo, 2, 49));
    EXPECT_EQ(Texto(doc, "ReferenteP1"), rt::Mid(baixo, 51, 70));
    EXPECT_EQ(Texto(doc, "ReferenteP2"), rt::Mid(baixo, 121, 72));
    EXPECT_EQ(Texto(doc, "ReferenteP3"), rt::Mid(baixo, 193, 72));
    EXPECT_EQ(Texto(doc, "ReferenteP4"), rt::Mid(baixo, 265, 68));
    std::string corpo;
    for (const char* c : {"ReferenteP", "ReferenteP1", "ReferenteP2", "ReferenteP3", "ReferenteP4"})
        corpo += Texto(doc, c);
    EXPECT_EQ(rt::Len(corpo), 332);
}

TEST_F(LayoutRecibo, AmountInWordsBreaksAtBlanksAndKeepsEveryWord) {
    const std::string milhao =
        "Hum Milhão e Duzentos e Trinta e Quatro Mil e Quinhentos e Sessenta e Sete Reais e Oitenta e Nove "
        "Centavos.";
    const auto doc = Imprime(Pedido({Recibo(1, "1234567.89", true)}));
    const std::string p = Texto(doc, "ImportanciaP"), p1 = Texto(doc, "ImportanciaP1");
    EXPECT_EQ(p, "Hum Milhão e Duzentos e Trinta e Quatro Mil e");
    EXPECT_LE(rt::Len(p), 48);
    EXPECT_EQ(p + " " + p1, milhao);
    EXPECT_EQ(Texto(doc, "ImportanciaT"), milhao);

    // The breaking itself: whole words per line, the rest on the last.
    const struct {
        const char* texto;
        std::vector<std::string> linhas;
    } casos[] = {
        {"um dois tres", {"um dois", "tres"}},
        {"um dois tres quatro cinco", {"um dois", "tres quatro cinco"}},
        {"palavralonga x", {"palavralonga", "x"}},
        {"", {"", ""}},
    };
    for (const auto& c : casos) EXPECT_EQ(ar_RelRecibo::QuebraEmPalavras(c.texto, {7, 5}), c.linhas) << c.texto;
}

TEST_F(LayoutRecibo, EmptyRequestPrintsNothingAndAFailedFillShowsNoOldValues) {
    const auto vazio = Imprime(Pedido({}));
    EXPECT_EQ(vazio.PageCount() == 0 ? 0 : vazio.Page(0).Bands("Detail"), 0);

    // The second amount cannot be written in words: its fill stops there,
    // and nothing of the first receipt shows in its band.
    caixas->ExpectInputBox("");
    auto segundo = Recibo(2002, "10000000000", false, "ALUGUEL DA LOJA");
    segundo->Observacoes = "SEGUNDO";
    const auto doc = Imprime(Pedido({Recibo(2001, "1500", true), segundo, Recibo(2003, "10", true)}));
    // Two receipts to a sheet.
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.Page(0).Bands("Detail"), 2);
    EXPECT_EQ(Textos(doc, "ReciboT"), (std::vector<std::string>{"2001", "2002", "2003"}));
    EXPECT_EQ(Textos(doc, "ImportanciaT"),
              (std::vector<std::string>{"Hum Mil e Quinhentos Reais.", "", "Dez Reais."}));
    EXPECT_EQ(Textos(doc, "ReferenteaT").at(1), "");
    EXPECT_EQ(Textos(doc, "CidadeEstado").at(1), "");
    EXPECT_EQ(Textos(doc, "Mes").at(1), "");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("ar_RelRecibo - ActiveReport_FetchData"), std::string::npos)
        << caixas->LastBox().prompt;
}

// The display shows the receipt modeless (0: back at once) or modal (1:
// back when the preview is closed), and answers False either way.
TEST_F(LayoutRecibo, DisplayModelessOrModal) {
    cDisplaydeRelatorios display;
    EXPECT_FALSE(display.EmissaoRecibo(Pedido({Recibo(1, "10", true)}), 0));
    ASSERT_TRUE(rpt::HasDefaultInstance<ar_RelRecibo>());
    bool visto = false;
    for (ui::Form* f : ui::OpenForms())
        if (auto* v = dynamic_cast<rpt::Viewer*>(f)) {
            visto = v->Caption() == "Impressão de Recibos";
            v->Unload();
        }
    EXPECT_TRUE(visto);
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_RelRecibo>());

    std::vector<std::string> numeros;
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        numeros = dynamic_cast<rpt::Viewer&>(f).Doc().Page(0).Texts("ReciboP");
        f.Unload();
    });
    EXPECT_FALSE(display.EmissaoRecibo(Pedido({Recibo(7, "10", true), Recibo(8, "10", true)}), 1));
    EXPECT_EQ(numeros, (std::vector<std::string>{"7", "8"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
