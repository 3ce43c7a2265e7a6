// The trade bill issuing screen as a real window, with two titles found and
// one ticked, as a picture in the build folder's screenshots/ (the bill and
// the note themselves are pictured by the host's road test, from their PDF).
#include <reports/duplicatas/tests/DuplicatasTest.h>
#include <reports/qt/tests/FigurasQt.h>

#include <reports/duplicatas/ar_DuplicataMeiaFolha.h>
#include <reports/duplicatas/frmEmitirDuplicata.h>

#include <report/TextLines.h>

#include <reportqt/Render.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FigurasDuplicatasQt : public DuplicatasTest {
protected:
    void SetUp() override {
        DuplicatasTest::SetUp();
        reportqt::EnsureApplication();
    }
    uiqt::test::PicturePlatform plataforma;
};

TEST_F(FigurasDuplicatasQt, IssuingScreen) {
    auto tela = ui::New<frmEmitirDuplicata>();
    tela->Show(ui::Modality::Modeless);
    auto& g = tela->ufgListagemClientes;
    const struct {
        const char *id, *numero, *cliente, *valor;
        rt::Date emissao, vencimento;
        bool marcada;
    } linhas[] = {
        {"46", "A-46", "MERCADO BOA VISTA LTDA", "1.234,56", rt::DateSerial(2025, 2, 5), rt::DateSerial(2025, 3, 5), true},
        {"47", "A-47", "ARMAZEM SAO JOSE LTDA", "10,00", rt::DateSerial(2025, 2, 10), rt::DateSerial(2025, 3, 1), false},
    };
    for (const auto& l : linhas) {
        const int r = g.AddRow();
        g.SetCellText(r, frmEmitirDuplicata::ColID, l.id);
        g.SetCellText(r, frmEmitirDuplicata::ColSel, l.marcada ? "True" : "False");
        g.SetCellText(r, frmEmitirDuplicata::ColDocumento, "02-DUPLICATA");
        g.SetCellText(r, frmEmitirDuplicata::ColNumero, l.numero);
        g.SetCellText(r, frmEmitirDuplicata::ColCliente, l.cliente);
        g.SetCellValue(r, frmEmitirDuplicata::ColEmissao, rt::Variant(l.emissao));
        g.SetCellValue(r, frmEmitirDuplicata::ColVencimento, rt::Variant(l.vencimento));
        g.SetCellText(r, frmEmitirDuplicata::ColValor, l.valor);
    }
    tela->utxtQuantidade.SetText("1");
    tela->utxtTotal.SetText("1.234,56");
    plataforma.ProcessEvents();
    EXPECT_EQ(uiqt::test::HeaderBar(*tela, tela->lblTitulo), "");
    const fs::path figura = figuras::Pasta() / "emissao_duplicata.png";
    fs::remove(figura);
    EXPECT_TRUE(uiqt::SaveFormPicture(*tela, figura));
    tela->Unload();
    plataforma.ProcessEvents();
}

// A title's company whose trade name wraps over nine lines beside the
// drawee: the frame holds them, every line printed, and two bills still
// share a sheet.
TEST_F(FigurasDuplicatasQt, BillHoldsATradeNameOfNineLines) {
    auto titulo = Titulo(101, "D-1", "1500", rt::DateSerial(2025, 3, 5));
    titulo->DPEmpresa()->Fantasia =
        "COMERCIAL DISTRIBUIDORA MATERIAIS ELETRICOS HIDRAULICOS FERRAGENS FERRAMENTAS PARAFUSOS BARBOSA";
    const rpt::Document doc = Imprime<ar_DuplicataMeiaFolha>(Pedido({titulo, Titulo(102, "D-2", "10", rt::DateSerial(2025, 3, 5))}));
    figuras::FotografaDocumento(doc, "duplicata_meia_folha_fantasia_longa");
    EXPECT_EQ(doc.PageCount(), 1);
    int nomes = 0;
    for (const rpt::Item& i : doc.Page(0).Items)
        if (i.Control == "lblDadosEmpresa" && i.Text == titulo->DPEmpresa()->Fantasia) {
            EXPECT_EQ(rpt::WrappedLines(i.Font, i.Width, i.Text), 9);
            ++nomes;
        }
    EXPECT_EQ(nomes, 1);
}

}  // namespace
