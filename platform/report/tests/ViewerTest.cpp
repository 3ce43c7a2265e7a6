/*
 * Drives the report preview window as a user would, by clicking tools and closing windows, and
 * checks what reaches the layout, the printer and the screens. The fixture replaces the global
 * printer service and error reporter with recorders, and its guards script the screens and
 * dialogs, so each test reads back lists of strings. The sample layout counts its own Terminate
 * calls, which is how the tests tell when a preview lets go of it. Reporter and printer service
 * are global, so TearDown must put them back before the fixture is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <dlg/testing/GTestDialogs.h>
#include <report/Printer.h>
#include <report/Viewer.h>
#include <rt/Error.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

// Five pages of one detail each, with two tools of its own; logs its
// toolbar clicks and its Terminate.
class arPedido : public rpt::Report {
public:
    arPedido() {
        Name = "arPedido";
        Caption = "Relatório Pedido de Compra";
        // With margins of 840 each, an A4 page leaves 15158 twips, room for one detail of 15000
        // but not two. The number of rows is therefore the number of pages.
        PageSettings.TopMargin = PageSettings.BottomMargin = 840;
        AddSection(rpt::SectionKind::Detail, "Detail", 15000).Add<rpt::Label>("lblItem").Caption = "item";
    }
    std::vector<std::string> clicks;
    int terminated = 0;
    bool failClick = false;
    int pages = 5;

private:
    // Runs at the start of each run, so resetting rows_ here lets the same object be shown or
    // printed repeatedly and pick up a changed page count. The tools are added again each time
    // too, and the viewer is expected to show them once.
    void DataInitialize() override {
        AddTool("Gerar PDF");
        AddTool("Email");
        rows_ = pages;
    }
    void FetchData(bool& eof) override { eof = rows_-- <= 0; }
    void ToolbarClick(const std::string& caption) override {
        // Recorded before the raise, so a failing click still appears in the list.
        clicks.push_back(caption);
        if (failClick) rt::Raise(rt::errnum::TypeMismatch);
    }
    void Terminate() override { ++terminated; }
    int rows_ = 0;
};

// The screen a preview opens from.
class tela_relatorio : public ui::Form {
public:
    tela_relatorio() : Form("tela_relatorio") { SetCaption("Relatórios"); }
    ui::CommandButton cmdImprimir{this, "cmdImprimir"};
};

// Prints nothing: records what it was asked, and knows one printer.
class ScriptedPrinters : public rpt::PrinterService {
public:
    void Print(const rpt::Document& doc, const std::string& printer) override {
        // The check comes before the recording, so a refused job leaves no entry. An empty name is
        // accepted.
        if (printer != "Laser Financeiro" && !printer.empty()) rpt::RaiseUnknownPrinter(printer);
        printed.push_back(printer + ":" + std::to_string(doc.PageCount()));
    }
    std::vector<std::string> printed;
};

class Viewer : public ::testing::Test {
protected:
    void SetUp() override {
        printers = std::make_shared<ScriptedPrinters>();
        previous_ = rpt::SetPrinterService(printers);
        // The lambda holds this fixture's address, so it must not stay installed after the test;
        // TearDown clears it.
        rpt::SetErrorReporter([this](const std::string& origin, int number, const std::string&) {
            errors.push_back(origin + " " + std::to_string(number));
        });
    }
    void TearDown() override {
        rpt::SetPrinterService(previous_);
        rpt::SetErrorReporter(nullptr);
        ui::ResetForms();
    }
    std::vector<std::string> Captions(const ui::Toolbar& bar) {
        std::vector<std::string> out;
        // Toolbar buttons are numbered from 1. Separators are skipped so that the expected lists
        // hold captions only.
        for (int i = 1; i <= bar.ButtonCount(); ++i)
            if (!bar.Button(i).IsSeparator()) out.push_back(bar.Button(i).Caption());
        return out;
    }
    std::shared_ptr<ScriptedPrinters> printers;
    std::vector<std::string> errors;
    ui::test::ScreensGuard screens;
    dlg::test::ScriptedDialogsGuard dialogs;

private:
    std::shared_ptr<rpt::PrinterService> previous_;
};

TEST_F(Viewer, BuiltInToolsThenTheLayoutsOwnAndOnlyTheseReachToolbarClick) {
    auto layout = rpt::New<arPedido>();
    layout->failClick = true;
    auto viewer = rpt::Show(layout);
    EXPECT_EQ(viewer->Caption(), "Relatório Pedido de Compra");
    EXPECT_EQ(Captions(viewer->tbFerramentas),
              (std::vector<std::string>{"Imprimir", "Página anterior", "Próxima página", "Diminuir zoom", "Aumentar zoom",
                                        "Gerar PDF", "Email"}));
    // The layout's two tools are mixed in among built-in ones and clicked in reverse order, so the
    // recorded list shows both the filtering and the click order. Imprimir is left out and has its
    // own test.
    for (const char* tool : {"Próxima página", "Aumentar zoom", "Email", "Diminuir zoom", "Gerar PDF", "Página anterior"})
        ui::user::ClickButton(viewer->tbFerramentas, tool);
    EXPECT_EQ(layout->clicks, (std::vector<std::string>{"Email", "Gerar PDF"}));
    // A failing handler is reported with the layout's origin; the window goes on.
    EXPECT_EQ(errors, (std::vector<std::string>{"arPedido - ActiveReport_ToolbarClick 13",
                                                "arPedido - ActiveReport_ToolbarClick 13"}));
    EXPECT_TRUE(viewer->IsLoaded());
}

TEST_F(Viewer, PageAndZoomToolsMoveThePageViewWithinTheDocument) {
    auto viewer = rpt::Show(rpt::New<arPedido>());
    auto& view = viewer->pvPaginas;
    ASSERT_EQ(view.PageCount(), 5);
    EXPECT_EQ(view.Page(), 1);
    ui::user::ClickButton(viewer->tbFerramentas, "Página anterior");
    EXPECT_EQ(view.Page(), 1);
    // Six clicks from page 1 go one past what is needed: the view reaches 5 after four and stays
    // there.
    for (int i = 0; i < 6; ++i) ui::user::ClickButton(viewer->tbFerramentas, "Próxima página");
    EXPECT_EQ(view.Page(), 5);
    std::vector<int> zooms;
    // Starting from 100, each click moves the zoom by 25, and the list records it after each one.
    for (const char* tool : {"Aumentar zoom", "Aumentar zoom", "Diminuir zoom", "Diminuir zoom", "Diminuir zoom"}) {
        ui::user::ClickButton(viewer->tbFerramentas, tool);
        zooms.push_back(view.Zoom());
    }
    EXPECT_EQ(zooms, (std::vector<int>{125, 150, 125, 100, 75}));
    // The page shown is the document's, with its size.
    const auto& pages = dynamic_cast<const rpt::DocumentPages&>(*view.Source());
    // DocumentPages is indexed from 0, so index 4 is page number 5. The width is that of A4 in
    // twips.
    EXPECT_EQ(pages.PageWidth(4), 11906);
    EXPECT_EQ(pages.At(4).Number, 5);
    // The tools stop at the ends without complaint, but setting a page or zoom out of range
    // directly raises an error.
    EXPECT_THROW(view.SetPage(6), rt::Error);
    EXPECT_THROW(view.SetZoom(5), rt::Error);
}

TEST_F(Viewer, AModalPreviewReturnsWhenClosedWithItsScreenDeactivatedAndReactivatedOnce) {
    auto tela = ui::New<tela_relatorio>();
    tela->Show();
    auto layout = rpt::New<arPedido>();
    bool seenOpen = false;
    // Must be registered before the modal Show, which returns only after this callback has closed
    // the window. The preview is found by its name, since its caption comes from the layout.
    screens->ExpectModal("Visualizador", [&](ui::Form& f) {
        seenOpen = f.Visible() && !tela->IsActive();
        ui::user::CloseWindow(f);
    });
    // Drops the entries from opening tela, so the counts below cover the preview alone.
    screens->ClearLog();
    rpt::Show(layout, ui::Modality::Modal);
    EXPECT_TRUE(seenOpen);
    const auto& log = screens->Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Deactivate tela_relatorio"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Activate tela_relatorio"), 1);
    auto shown = std::find(log.begin(), log.end(), "ShowModal Visualizador");
    EXPECT_LT(shown - log.begin(), std::find(log.begin(), log.end(), "Activate tela_relatorio") - log.begin());
    EXPECT_TRUE(tela->IsActive());
    // The test still holds the layout here, so it is closing the preview, not destroying the
    // object, that runs Terminate.
    EXPECT_EQ(layout->terminated, 1);
}

TEST_F(Viewer, AModelessPreviewReturnsAtOnceAndClosingItReleasesTheLayout) {
    auto tela = ui::New<tela_relatorio>();
    tela->Show();
    auto layout = rpt::New<arPedido>();
    auto viewer = rpt::Show(layout);
    EXPECT_TRUE(viewer->Visible());
    EXPECT_TRUE(viewer->IsActive());
    EXPECT_EQ(layout->terminated, 0);
    ui::user::CloseWindow(*viewer);
    EXPECT_EQ(layout->terminated, 1);
    EXPECT_FALSE(viewer->Layout());
    EXPECT_TRUE(tela->IsActive());
    layout.reset();  // Terminate ran once only
}

// A shared layout shown again: its one preview shows the new run from page
// 1 and comes forward; the layout is not released in between.
TEST_F(Viewer, ShowingAnOpenLayoutAgainRefreshesItsOnePreviewAndBringsItForward) {
    auto tela = ui::New<tela_relatorio>();
    tela->Show();
    auto layout = rpt::New<arPedido>();
    auto first = rpt::Show(layout);
    // Moves to page 2, which also exists in the second, two-page run. Finding page 1 afterwards
    // thus proves a reset and not just a clamp to the last page.
    ui::user::ClickButton(first->tbFerramentas, rpt::Viewer::NextPage);
    tela->Show();
    ASSERT_FALSE(first->IsActive());
    layout->pages = 2;
    auto again = rpt::Show(layout);
    EXPECT_EQ(again, first);
    int previews = 0;
    // The comparison adds 1 for each open form that is a Viewer; tela is open too and adds 0.
    for (ui::Form* f : ui::OpenForms()) previews += dynamic_cast<rpt::Viewer*>(f) != nullptr;
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(first->Doc().PageCount(), 2);
    EXPECT_EQ(first->pvPaginas.Page(), 1);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(layout->terminated, 0);
    // The layout's tools once each, after the built-in ones.
    EXPECT_EQ(Captions(first->tbFerramentas),
              (std::vector<std::string>{rpt::Viewer::Print, rpt::Viewer::PreviousPage, rpt::Viewer::NextPage,
                                        rpt::Viewer::ZoomOut, rpt::Viewer::ZoomIn, "Gerar PDF", "Email"}));
    ui::user::CloseWindow(*first);
}

TEST_F(Viewer, ClosingTheDefaultInstancesPreviewDropsItForAFreshOne) {
    auto first = rpt::DefaultInstance<arPedido>();
    EXPECT_EQ(rpt::DefaultInstance<arPedido>(), first);
    auto viewer = rpt::Show(first);
    ui::user::CloseWindow(*viewer);
    // Checked before the next DefaultInstance call, because that call creates a new instance.
    // Holding first keeps its address in use, so the inequality below is a real test.
    EXPECT_FALSE(rpt::HasDefaultInstance<arPedido>());
    EXPECT_EQ(first->terminated, 1);
    EXPECT_NE(rpt::DefaultInstance<arPedido>(), first);
    // The fresh instance was never shown, so no closing window drops it; without this it would
    // outlive the test.
    rpt::ReleaseDefaultInstance<arPedido>();
}

TEST_F(Viewer, ThePrintToolPrintsOnTheLayoutsPrinterAndShowsWhyNot) {
    auto layout = rpt::New<arPedido>();
    layout->PrinterName = "Laser Financeiro";
    auto viewer = rpt::Show(layout);
    ui::user::ClickButton(viewer->tbFerramentas, "Imprimir");
    EXPECT_EQ(printers->printed, (std::vector<std::string>{"Laser Financeiro:5"}));
    // Changed while the preview is open: the printer name is read at each click, not fixed when
    // the preview is shown.
    layout->PrinterName = "Matricial";
    dialogs->ExpectMsgBox();
    ui::user::ClickButton(viewer->tbFerramentas, "Imprimir");
    EXPECT_EQ(printers->printed.size(), 1u);
    EXPECT_EQ(dialogs->LastBox().prompt, "A impressora \"Matricial\" não foi encontrada.");
    EXPECT_EQ(dialogs->LastBox().Icon(), dlg::vbCritical);
    EXPECT_TRUE(layout->clicks.empty());
}

TEST_F(Viewer, PrintingDirectlyRunsTheLayoutOnItsPrinterAndRefusesAnUnknownOne) {
    arPedido layout;
    layout.PrinterName = "Laser Financeiro";
    rpt::Print(layout);
    layout.PrinterName = "Inexistente";
    try {
        rpt::Print(layout);
        // Reached only if the unknown printer was accepted, which would otherwise let the test
        // pass unnoticed.
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Description(), "A impressora \"Inexistente\" não foi encontrada.");
    }
    EXPECT_EQ(printers->printed, (std::vector<std::string>{"Laser Financeiro:5"}));
}

} // namespace
