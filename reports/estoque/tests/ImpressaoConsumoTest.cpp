// The own-consumption slip from movements built by hand: every header field
// by control, the item rows and their formats, the footer with the
// observation, the signature and the page count, a movement without items,
// and the report display's member (modal preview, print kind, a fresh
// instance per printout).
#include "ConsumoTest.h"

#include <reports/cDisplaydeRelatorios.h>

#include <report/Viewer.h>

namespace {

using ImpressaoConsumo = ConsumoTest;

TEST_F(ImpressaoConsumo, HeaderItemsAndFooterOfAFirstPrint) {
    const auto doc = Imprime(Movimento(42, {{"1001", "DETERGENTE NEUTRO 500ML", "UN", "2.5"},
                                            {"2002", "PANO DE CHAO", "PC", "1234"}}),
                             true);
    ASSERT_EQ(doc.PageCount(), 1);
    const struct {
        const char* controle;
        const char* texto;
    } casos[] = {
        {"lblempresa", "LOJA TESTE LTDA"},
        {"lbl_cidade", "CURITIBA"},
        {"lbl_data_atual", "16/12/2026"},
        {"lbl_tiporelatorio", "Impressão Consumo"},
        {"TipoImpressao", "Emissão"},
        {"NumeroMovimento", "000042"},
        {"DataEmissao", "05/03/2025"},
        {"NomeResponsavel", "MARIA ESTOQUISTA"},
        {"Observacao", "USO NA LIMPEZA DA LOJA"},
        {"lblAssinatura", "Assinatura do Requisitante"},
        {"lbl_datarodape", "16/12/2026 - 09:30:00"},
        {"lblPagina", "Página:"},
        {"txtPaginaNumero", "1"},
        {"lblDe", "de"},
        {"txtPaginaTotal", "1"},
    };
    for (const auto& c : casos) EXPECT_EQ(Texto(doc, c.controle), c.texto) << c.controle;
    const auto& p = doc.Page(0);
    EXPECT_EQ(p.Texts("CodigoProduto"), (std::vector<std::string>{"1001", "2002"}));
    EXPECT_EQ(p.Texts("DescricaoProduto"), (std::vector<std::string>{"DETERGENTE NEUTRO 500ML", "PANO DE CHAO"}));
    EXPECT_EQ(p.Texts("Unidade"), (std::vector<std::string>{"UN", "PC"}));
    EXPECT_EQ(p.Texts("Quantidade"), (std::vector<std::string>{"2,5000", "1.234,0000"}));
    // The captions once above the items, the footer once after the last.
    EXPECT_EQ(p.Bands("gh_Agrupador"), 1);
    EXPECT_EQ(p.Bands("Detail"), 2);
    EXPECT_EQ(p.Bands("GroupFooter1"), 1);
    EXPECT_LT(p.BandTops("Detail").back(), p.BandTops("GroupFooter1").front());
    EXPECT_EQ(doc.Caption, "Impressão Movimento Consumo");
    EXPECT_EQ(doc.Settings.LeftMargin, 840);
    EXPECT_EQ(doc.Settings.TopMargin, 840);
    EXPECT_EQ(doc.Settings.RightMargin, 200);
    EXPECT_EQ(doc.Settings.BottomMargin, 840);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ImpressaoConsumo, WithoutItemsTheHeaderCaptionsObservationAndSignatureStillPrint) {
    const auto doc = Imprime(Movimento(7, {}), false);
    ASSERT_EQ(doc.PageCount(), 1);
    const auto& p = doc.Page(0);
    EXPECT_EQ(p.Bands("Detail"), 0);
    EXPECT_EQ(p.Texts("CodigoProduto"), std::vector<std::string>{});
    EXPECT_EQ(Texto(doc, "NumeroMovimento"), "000007");
    EXPECT_EQ(Texto(doc, "TipoImpressao"), "Reimpressão");
    for (const char* rotulo : {"lblCodigoProduto", "lblDescricaoProduto", "lblUnidade", "lblQuantidade"})
        EXPECT_EQ(p.Texts(rotulo).size(), 1u) << rotulo;
    EXPECT_EQ(Texto(doc, "lblQuantidade"), "Quantidade");
    EXPECT_EQ(Texto(doc, "Observacao"), "USO NA LIMPEZA DA LOJA");
    EXPECT_EQ(Texto(doc, "lblAssinatura"), "Assinatura do Requisitante");
    EXPECT_EQ(Texto(doc, "txtPaginaTotal"), "1");
}

TEST_F(ImpressaoConsumo, LongMovementCountsItsPages) {
    std::vector<Item> itens(60, Item{"1001", "DETERGENTE NEUTRO 500ML", "UN", "1"});
    const auto doc = Imprime(Movimento(1, itens), true);
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.Page(0).Bands("Detail") + doc.Page(1).Bands("Detail"), 60);
    // The footer closes the movement on its last page only.
    EXPECT_EQ(doc.Page(0).Bands("GroupFooter1"), 0);
    EXPECT_EQ(doc.Page(1).Texts("txtPaginaNumero"), std::vector<std::string>{"2"});
    EXPECT_EQ(doc.Page(1).Texts("txtPaginaTotal"), std::vector<std::string>{"2"});
}

// The movement screen prints right after saving (true) and again from its
// button (false); each printout is a fresh instance, modal, from item one.
TEST_F(ImpressaoConsumo, DisplayPreviewsModalWithThePrintKind) {
    cDisplaydeRelatorios display;
    auto mov = Movimento(42, {{"1001", "DETERGENTE NEUTRO 500ML", "UN", "2.5"}});
    for (const bool primeira : {true, false}) {
        std::string legenda, tipo;
        std::vector<std::string> codigos;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            legenda = preview.Caption();
            tipo = preview.Doc().Page(0).Texts("TipoImpressao").at(0);
            codigos = preview.Doc().Page(0).Texts("CodigoProduto");
            preview.Unload();
        });
        bool flag = primeira;
        EXPECT_TRUE(display.ImpressaoConsumo(mov, flag).IsEmpty());
        EXPECT_EQ(legenda, "Impressão Movimento Consumo");
        EXPECT_EQ(tipo, primeira ? "Emissão" : "Reimpressão");
        EXPECT_EQ(codigos, std::vector<std::string>{"1001"});
        EXPECT_FALSE(rpt::HasDefaultInstance<ar_impressaoConsumo>());
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
