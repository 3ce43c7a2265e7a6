// The report display: the issued-invoice listing of an unknown kind does nothing at all; the report centre opens;
// FechaTelas closes the library's screens newest first, keeps one that
// refuses, and closes the previews still open.
#include "RelatoriosTest.h"
#include "arCabecalhoTeste.h"

#include <reports/cDisplaydeRelatorios.h>
#include <reports/frm_central_relatorios.h>

#include <domain/listagens/dtoTelaListMovSaidas.h>
#include <domain/pessoas/dtoListagemClientes.h>

#include <com/Registry.h>
#include <report/Viewer.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class cDisplaydeRelatoriosTest : public RelatoriosTest {
protected:
    std::shared_ptr<cIDisplayRelatorios> display = com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(cDisplaydeRelatoriosTest, IssuedInvoiceListingsOfAnUnknownKindDoNothing) {
    for (uint8_t tipo : {0, 5}) {
        auto pedido = std::make_shared<dtoTelaListMovSaidas>();
        pedido->TipoRelatorio = tipo;
        display->ListagemNotasEmitidas(pedido);
    }
    std::shared_ptr<dtoTelaListMovSaidas> nenhum;
    display->ListagemNotasEmitidas(nenhum);
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_TRUE(ui::OpenForms().empty());
}

// A screen of the library that counts its unloads, possibly refusing.
class tela_contada : public ui::Form {
public:
    // The list is shared: the stubborn screen is still open when the test's
    // teardown closes the library's screens.
    tela_contada(std::string nome, std::shared_ptr<std::vector<std::string>> ordem, bool recusa = false)
        : Form(nome, "Gastiq"), ordem_(std::move(ordem)), recusa_(recusa) {
        SetCaption(nome);
    }

protected:
    void Form_QueryUnload(int& Cancel, int) override {
        ordem_->push_back(FormName());
        Cancel = recusa_;
    }

private:
    std::shared_ptr<std::vector<std::string>> ordem_;
    bool recusa_;
};

TEST_F(cDisplaydeRelatoriosTest, FechaTelasClosesTheScreensNewestFirstAndTheOpenPreviews) {
    auto ordem = std::make_shared<std::vector<std::string>>();
    display->FechaTelas();  // none open: nothing happens
    EXPECT_TRUE(caixas->Boxes().empty());

    std::vector<std::shared_ptr<tela_contada>> telasAbertas;
    for (const char* nome : {"lst_um", "lst_dois", "lst_tres"}) {
        telasAbertas.push_back(ui::New<tela_contada>(nome, ordem));
        telasAbertas.back()->Show();
    }
    auto outra = ui::New<ui::Form>("frm_de_outra_biblioteca", "Fenrow");
    outra->Show();
    display->FechaTelas();
    EXPECT_EQ(*ordem, (std::vector<std::string>{"lst_tres", "lst_dois", "lst_um"}));
    EXPECT_TRUE(ui::OpenForms("Gastiq").empty());
    EXPECT_TRUE(outra->IsLoaded()) << "another library's screens are its own";

    // One refusing stays open; the others close all the same.
    ordem->clear();
    auto teimosa = ui::New<tela_contada>("lst_teimosa", ordem, true);
    teimosa->Show();
    auto ultima = ui::New<tela_contada>("lst_ultima", ordem);
    ultima->Show();
    auto preview = rpt::Show(rpt::New<arCabecalhoTeste>(), ui::Modality::Modeless);
    ASSERT_TRUE(preview->IsLoaded());
    display->FechaTelas();
    EXPECT_EQ(*ordem, (std::vector<std::string>{"lst_ultima", "lst_teimosa"}));
    EXPECT_TRUE(teimosa->IsLoaded());
    EXPECT_FALSE(ultima->IsLoaded());
    EXPECT_FALSE(preview->IsLoaded());
    outra->Unload();
    teimosa.reset();
}

TEST_F(cDisplaydeRelatoriosTest, CentralRelatoriosOpensTheReportCentre) {
    display->CentralRelatorios();
    ui::Form* central = ui::FindOpenForm("Central de Relatórios");
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(central->Window().borderStyle, 0);
    EXPECT_FALSE(central->Window().showInTaskbar);
    EXPECT_EQ(central->Window().startUpPosition, 2);
    display->FechaTelas();
    EXPECT_EQ(ui::FindOpenForm("Central de Relatórios"), nullptr);
}

} // namespace
