// The picture check of the picture tests: a caption its control cuts is
// named, with its control, and so is a list's item its box cuts; one that
// fits, or a control not shown, is not.
// So is a control the clerk cannot see whole: covered by another, across its
// frame's border, clipped by its container or the window, a button blank;
// and every tab page is pictured and checked, not only the one shown. A bar
// across the window reaches its edge, the footer panel its bottom edge, a
// control inside a frame stands below the frame's line, and a grid's cell
// cut by its column is named too.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <uiqt/testing/PicturePlatform.h>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

class ApertadoForm : public ui::Form {
public:
    ApertadoForm() : Form("tela_apertada") {
        SetCaption("Legendas");
        // Twips: 15 to the pixel.
        lblCurta.SetCaption("Tipo de Visualização");
        lblCurta.Move(120, 120, 900, 240);
        lblLarga.SetCaption("Tipo de Visualização");
        lblLarga.Move(120, 480, 3600, 240);
        lblQuebrada.SetCaption("Permitir digitar descrição na tela de vendas");
        lblQuebrada.Move(120, 840, 1500, 400);
        cmdCurto.SetCaption("&Imprimir relatório");
        cmdCurto.Move(120, 1440, 900, 360);
        cmdLargo.SetCaption("&Sair");
        cmdLargo.Move(1200, 1440, 1200, 360);
        chkCurto.SetCaption("Operação com Combustível");
        chkCurto.Move(120, 1920, 1200, 240);
        fraCurto.SetCaption("Configuração Por Estado");
        fraCurto.Move(120, 2280, 900, 600);
        lblEscondida.SetCaption("Não Autorizada pela SEFAZ");
        lblEscondida.Move(120, 3000, 300, 240);
        lblEscondida.SetVisible(false);
        grdTitulos.Move(120, 3360, 6000, 1500);
    }
    ui::Label lblCurta{this, "lblCurta"};
    ui::Label lblLarga{this, "lblLarga"};
    ui::Label lblQuebrada{this, "lblQuebrada"};
    ui::CommandButton cmdCurto{this, "cmdCurto"};
    ui::CommandButton cmdLargo{this, "cmdLargo"};
    ui::CheckBox chkCurto{this, "chkCurto"};
    ui::Frame fraCurto{this, "fraCurto"};
    ui::Label lblEscondida{this, "lblEscondida"};
    ui::Grid grdTitulos{this, "grdTitulos", ui::GridFamily::List};

protected:
    void Form_Load() override {
        grdTitulos.AddColumn("Documento", "Documento", 40);
        grdTitulos.AddColumn("Cliente", "Cliente", 220);
    }
};

using FitCheckTest = QtScreensTest;

// Each cut caption as "<control>: <caption>", sorted; each one needs more
// room than it has.
std::vector<std::string> Cortados(const ui::Form& form) {
    std::vector<std::string> cortados;
    for (const CaptionCut& c : CaptionsCut(form)) {
        EXPECT_GT(c.needed, c.room) << c.control;
        cortados.push_back(c.control + ": " + c.caption);
    }
    std::sort(cortados.begin(), cortados.end());
    return cortados;
}

TEST_F(FitCheckTest, NamesEachCutCaptionWithItsControlAndNoOther) {
    auto form = ui::New<ApertadoForm>();
    ShowAndWait(*form);
    EXPECT_EQ(Cortados(*form), (std::vector<std::string>{
                                   "chkCurto: Operação com Combustível",
                                   "cmdCurto: Imprimir relatório",
                                   "fraCurto: Configuração Por Estado",
                                   "grdTitulos: Documento",
                                   "lblCurta: Tipo de Visualização",
                                   "lblQuebrada: Permitir digitar descrição na tela de vendas",
                               }));

    // Widened, they all fit.
    form->lblCurta.SetWidth(3600);
    form->lblQuebrada.Move(120, 840, 6000, 400);
    form->cmdCurto.SetWidth(3000);
    form->chkCurto.SetWidth(4000);
    form->fraCurto.SetWidth(4000);
    form->grdTitulos.SetColumnWidth(1, 120);
    TestPlatform().ProcessEvents();
    for (const CaptionCut& c : CaptionsCut(*form)) ADD_FAILURE() << c.control << ": " << c.caption;
}

// Lists whose items are their captions: each item is measured against the
// box, whichever one is chosen.
class ListasForm : public ui::Form {
public:
    ListasForm() : Form("tela_listas") {
        SetCaption("Listas");
        for (ui::ComboBox* c : {&cboEstreita, &cboLarga, &cboDigitavel}) {
            c->AddItem("Ativo");
            c->AddItem("Desativo");
        }
        for (ui::ComboBox* c : {&cboEstreita, &cboLarga}) c->SetStyle(ui::ComboStyle::DropDownList);
        cboEstreita.Move(120, 120, 1000, 315);
        cboLarga.Move(1320, 120, 1400, 315);
        cboDigitavel.Move(2880, 120, 1000, 315);
        cboVazia.SetStyle(ui::ComboStyle::DropDownList);
        cboVazia.Move(4080, 120, 400, 315);
        for (const char* item : {"Sim", "Clientes inadimplentes há mais de 90 dias"}) {
            lstEstreita.AddItem(item);
            lstLarga.AddItem(item);
            chkEstreita.AddItem(item);
        }
        lstEstreita.Move(120, 600, 1800, 900);
        lstLarga.Move(2040, 600, 4200, 900);
        chkEstreita.Move(120, 1620, 1800, 900);
    }
    ui::ComboBox cboEstreita{this, "cboEstreita"};
    ui::ComboBox cboLarga{this, "cboLarga"};
    ui::ComboBox cboDigitavel{this, "cboDigitavel"};
    ui::ComboBox cboVazia{this, "cboVazia"};
    ui::ListBox lstEstreita{this, "lstEstreita"};
    ui::ListBox lstLarga{this, "lstLarga"};
    ui::CheckListBox chkEstreita{this, "chkEstreita"};
};

// An item wider than its drop-down box or list is named, chosen or not, in
// a list that can be typed into too; one that fits, an empty list, are not.
TEST_F(FitCheckTest, NamesEachListItemItsBoxCuts) {
    auto form = ui::New<ListasForm>();
    form->cboEstreita.SetListIndex(0);
    ShowAndWait(*form);
    EXPECT_EQ(Cortados(*form), (std::vector<std::string>{
                                   "cboDigitavel: Desativo",
                                   "cboEstreita: Desativo",
                                   "chkEstreita: Clientes inadimplentes há mais de 90 dias",
                                   "lstEstreita: Clientes inadimplentes há mais de 90 dias",
                               }));

    // As wide as their longest item, nothing is cut.
    form->cboEstreita.SetWidth(1400);
    form->cboDigitavel.SetWidth(1400);
    form->lstEstreita.SetWidth(4200);
    form->chkEstreita.SetWidth(4500);
    TestPlatform().ProcessEvents();
    for (const CaptionCut& c : CaptionsCut(*form)) ADD_FAILURE() << c.control << ": " << c.caption;
}

// Through the picture tests' platform, a picture of a screen with a cut
// caption fails the test and names the picture, the control and the caption.
TEST_F(FitCheckTest, APictureWithACutCaptionFailsItsTest) {
    auto form = ui::New<ApertadoForm>();
    ShowAndWait(*form);
    form->lblQuebrada.Move(120, 840, 6000, 400);
    form->cmdCurto.SetWidth(3000);
    form->chkCurto.SetWidth(4000);
    form->fraCurto.SetWidth(4000);
    form->grdTitulos.SetColumnWidth(1, 120);
    TestPlatform().ProcessEvents();
    const auto file = BuildFolder() / "screenshots" / "tela_apertada.png";
    ::testing::TestPartResultArray falhas;
    {
        ::testing::ScopedFakeTestPartResultReporter captura(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        const PictureHook antes = SetPictureHook(&uiqt::test::ReportCaptionsCut);
        EXPECT_TRUE(SaveFormPicture(*form, file));
        SetPictureHook(antes);
    }
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas.GetTestPartResult(0).nonfatally_failed());
    EXPECT_THAT(falhas.GetTestPartResult(0).message(),
                ::testing::HasSubstr("legenda cortada em tela_apertada.png, lblCurta: \"Tipo de Visualização\""));
}

// One control of each fault the eye finds in a picture, each beside the same
// kind of control placed as it should be.
class DesalinhadoForm : public ui::Form {
public:
    DesalinhadoForm() : Form("tela_desalinhada") {
        SetCaption("Sobreposições");
        // A box laid over the words of a caption; a caption as wide as its
        // row whose word ends before the box that follows it.
        lblCoberta.SetCaption("Saldo Final");
        lblCoberta.Move(120, 120, 1500, 255);
        txtPorCima.Move(600, 120, 1200, 315);
        lblLarga.SetCaption("Dias");
        lblLarga.Move(2400, 120, 3000, 255);
        txtAoLado.Move(3300, 120, 1200, 315);
        // A totals box drawn over the grid's last rows; a caption right above
        // its box, as the stock dialogs place them.
        grdAlta.Move(120, 600, 4500, 1200);
        txtTotal.Move(3000, 1680, 1500, 315);
        lblRotulo.SetCaption("Total Entrada");
        lblRotulo.Move(120, 2100, 1500, 255);
        txtRotulo.Move(120, 2355, 1500, 315);
        // In a frame: a check box on the frame's caption, one inside, a
        // button past the frame's right edge.
        fraFiltro.SetCaption("Filtros");
        fraFiltro.Move(120, 2880, 4500, 1200);
        chkNaBorda.SetCaption("Apenas Prod c/Ponto Pedido");
        chkNaBorda.Move(120, 0, 3000, 255);
        chkDentro.SetCaption("Apenas Lotes com Quantidades");
        chkDentro.Move(120, 480, 3000, 255);
        cmdForaDaMoldura.SetCaption("Sair");
        cmdForaDaMoldura.Move(3900, 720, 1200, 360);
        // Buttons: neither caption nor picture, a picture alone, a caption.
        cmdVazio.Move(120, 4200, 450, 360);
        cmdFigura.SetPicture("AGRUPADOR");
        cmdFigura.Move(720, 4200, 450, 360);
        cmdLegenda.SetCaption("OK");
        cmdLegenda.Move(1320, 4200, 900, 360);
        // A box partly left of the window.
        txtForaDaJanela.Move(-600, 4680, 900, 315);
        // A label lower than its line, and one as tall.
        lblBaixa.SetCaption("Qtde N.Separadas:");
        lblBaixa.Move(120, 5160, 2000, 120);
        lblAlta.SetCaption("Total Geral:");
        lblAlta.Move(2400, 5160, 2000, 255);
    }
    ui::Label lblCoberta{this, "lblCoberta"};
    ui::TextBox txtPorCima{this, "txtPorCima"};
    ui::Label lblLarga{this, "lblLarga"};
    ui::TextBox txtAoLado{this, "txtAoLado"};
    ui::Grid grdAlta{this, "grdAlta", ui::GridFamily::List};
    ui::TextBox txtTotal{this, "txtTotal"};
    ui::Label lblRotulo{this, "lblRotulo"};
    ui::TextBox txtRotulo{this, "txtRotulo"};
    ui::Frame fraFiltro{this, "fraFiltro"};
    ui::CheckBox chkNaBorda{this, "chkNaBorda", fraFiltro};
    ui::CheckBox chkDentro{this, "chkDentro", fraFiltro};
    ui::CommandButton cmdForaDaMoldura{this, "cmdForaDaMoldura", fraFiltro};
    ui::CommandButton cmdVazio{this, "cmdVazio"};
    ui::CommandButton cmdFigura{this, "cmdFigura"};
    ui::CommandButton cmdLegenda{this, "cmdLegenda"};
    ui::TextBox txtForaDaJanela{this, "txtForaDaJanela"};
    ui::Label lblBaixa{this, "lblBaixa"};
    ui::Label lblAlta{this, "lblAlta"};
};

std::vector<std::string> Faltas(const ui::Form& form) {
    std::vector<std::string> v;
    for (const LayoutFault& f : LayoutFaults(form)) {
        const char* kind = f.kind == LayoutFault::Kind::Covered         ? "coberto"
                           : f.kind == LayoutFault::Kind::CrossesBorder ? "sobre a borda"
                           : f.kind == LayoutFault::Kind::Clipped       ? "cortado"
                           : f.kind == LayoutFault::Kind::Short         ? "aquém"
                                                                        : "em branco";
        v.push_back(std::string(kind) + " " + f.control + (f.other.empty() ? "" : " / " + f.other));
    }
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(FitCheckTest, NamesEachControlTheClerkCannotSeeWholeAndNoOther) {
    auto form = ui::New<DesalinhadoForm>();
    ShowAndWait(*form);
    EXPECT_EQ(Faltas(*form), (std::vector<std::string>{
                                 "coberto grdAlta / txtTotal",
                                 "coberto lblCoberta / txtPorCima",
                                 "cortado cmdForaDaMoldura / fraFiltro",
                                 "cortado txtForaDaJanela / janela",
                                 "em branco cmdVazio",
                                 "sobre a borda chkNaBorda / fraFiltro",
                             }));
    std::vector<std::string> cortadas;
    for (const CaptionCut& c : CaptionsCut(*form)) cortadas.push_back(c.control + ": " + c.caption);
    EXPECT_EQ(cortadas, std::vector<std::string>{"lblBaixa: Qtde N.Separadas:"});

    // Placed apart, within their frame and window, the blank button given a
    // caption and the low label its line: nothing left.
    form->txtPorCima.Move(1680, 120, 600, 315);
    form->txtTotal.SetTop(1920);
    form->chkNaBorda.SetTop(285);
    form->cmdForaDaMoldura.SetLeft(3180);
    form->cmdVazio.SetCaption("Ir");
    form->txtForaDaJanela.SetLeft(120);
    form->lblBaixa.SetHeight(255);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(Faltas(*form), std::vector<std::string>{});
    EXPECT_TRUE(CaptionsCut(*form).empty());
}

// A toolbar's button with neither caption nor picture is named by its place.
class BarraForm : public ui::Form {
public:
    BarraForm() : Form("tela_barra") {
        Toolbar1.AddButton("Processar");
        Toolbar1.AddSeparator();
        Toolbar1.AddButton("");
        Toolbar1.AddButton("", "sair", "SETABAIXO");
    }
    ui::Toolbar Toolbar1{this, "Toolbar1"};
};

TEST_F(FitCheckTest, NamesAToolbarButtonWithNeitherCaptionNorPicture) {
    auto form = ui::New<BarraForm>();
    ShowAndWait(*form);
    EXPECT_EQ(Faltas(*form), std::vector<std::string>{"em branco Toolbar1 botão 3"});
}

// A screen of two tab pages; the second one's caption cut.
class AbasForm : public ui::Form {
public:
    AbasForm() : Form("tela_abas") {
        SetCaption("Abas");
        tabAbas.AddTab("Principal");
        tabAbas.AddTab("Outros");
        tabAbas.Move(120, 120, 4500, 1500);
        lblPrimeira.SetCaption("Tipo de Estoque");
        lblPrimeira.Move(120, 480, 3000, 255);
        lblSegunda.SetCaption("Tipo de Visualização");
        lblSegunda.Move(120, 480, 600, 255);
        tabAbas.TabClick = [this](int) { ++cliques; };
    }
    ui::TabStrip tabAbas{this, "tabAbas"};
    ui::Label lblPrimeira{this, "lblPrimeira", tabAbas.Page(0)};
    ui::Label lblSegunda{this, "lblSegunda", tabAbas.Page(1)};
    int cliques = 0;
};

// Every page of a tab strip is pictured beside the screen's picture and
// checked there; the screen keeps its page and hears of no tab click.
TEST_F(FitCheckTest, EachTabPageIsPicturedAndChecked) {
    auto form = ui::New<AbasForm>();
    ShowAndWait(*form);
    const auto pasta = BuildFolder() / "screenshots";
    std::filesystem::remove(pasta / "tela_abas_tabAbas_2.png");
    ::testing::TestPartResultArray falhas;
    {
        ::testing::ScopedFakeTestPartResultReporter captura(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        EXPECT_TRUE(SaveFormPicture(*form, pasta / "tela_abas.png"));
    }
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_THAT(falhas.GetTestPartResult(0).message(),
                ::testing::HasSubstr("legenda cortada em tela_abas_tabAbas_2.png, lblSegunda"));
    EXPECT_TRUE(std::filesystem::exists(pasta / "tela_abas_tabAbas_2.png"));
    EXPECT_EQ(form->tabAbas.Tab(), 0);
    EXPECT_EQ(form->cliques, 0);
    EXPECT_TRUE(WidgetOf(form->lblPrimeira)->isVisible());
    EXPECT_FALSE(WidgetOf(form->lblSegunda)->isVisible());
}

// Through the picture tests' platform, a control covered fails the test and
// names the picture, the control and what covers it.
TEST_F(FitCheckTest, APictureWithACoveredControlFailsItsTest) {
    auto form = ui::New<DesalinhadoForm>();
    ShowAndWait(*form);
    form->txtTotal.SetTop(1920);
    form->chkNaBorda.SetTop(285);
    form->cmdForaDaMoldura.SetLeft(3180);
    form->cmdVazio.SetCaption("Ir");
    form->txtForaDaJanela.SetLeft(120);
    form->lblBaixa.SetHeight(255);
    TestPlatform().ProcessEvents();
    ::testing::TestPartResultArray falhas;
    {
        ::testing::ScopedFakeTestPartResultReporter captura(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        EXPECT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "tela_desalinhada.png"));
    }
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_THAT(falhas.GetTestPartResult(0).message(),
                ::testing::HasSubstr("controle coberto em tela_desalinhada.png, lblCoberta: por txtPorCima"));
}

// A window is 8 px wider and taller than its widest and lowest control; a
// bar across the form's width (a title bar, a button panel) spans the window
// all the same, and one in a frame its frame; the button panel at the
// bottom, marked to fill the window down, reaches its bottom edge. A control
// not marked as a bar keeps its width.
class BarrasForm : public ui::Form {
public:
    BarrasForm() : Form("tela_barras") {
        SetCaption("Barras");
        Move(0, 0, 4500, 2400);
        for (ui::Control* c : {static_cast<ui::Control*>(&fraTitulo), static_cast<ui::Control*>(&lblTitulo),
                               static_cast<ui::Control*>(&fraPainel), static_cast<ui::Control*>(&lblNoPainel)})
            c->SetSpansWidth(true);
        fraTitulo.SetBackColor(ui::RGB(51, 102, 153));
        fraTitulo.Move(0, 0, 4500, 420);
        lblTitulo.SetCaption("Cadastro");
        lblTitulo.Move(0, 420, 4500, 255);
        txtLargo.Move(0, 840, 4500, 315);
        fraPainel.SetBackColor(ui::RGB(51, 102, 153));
        fraPainel.SetSpansHeight(true);
        fraPainel.Move(0, 1320, 4500, 600);
        lblNoPainel.SetCaption("F1");
        lblNoPainel.Move(120, 120, 2000, 255);
    }
    ui::Frame fraTitulo{this, "fraTitulo"};
    ui::Label lblTitulo{this, "lblTitulo"};
    ui::TextBox txtLargo{this, "txtLargo"};
    ui::Frame fraPainel{this, "fraPainel"};
    ui::Label lblNoPainel{this, "lblNoPainel", fraPainel};
};

TEST_F(FitCheckTest, ABarAcrossTheFormSpansTheWindow) {
    auto form = ui::New<BarrasForm>();
    QWidget& janela = ShowAndWait(*form);
    const int borda = janela.width();
    EXPECT_GT(borda, WidgetOf(form->txtLargo)->geometry().right() + 1);
    for (const ui::Control* barra : {static_cast<const ui::Control*>(&form->fraTitulo),
                                     static_cast<const ui::Control*>(&form->lblTitulo),
                                     static_cast<const ui::Control*>(&form->fraPainel)})
        EXPECT_EQ(WidgetOf(*barra)->geometry().right() + 1, borda) << barra->Name();
    const QWidget* painel = WidgetOf(form->fraPainel);
    EXPECT_EQ(painel->geometry().bottom() + 1, janela.height());
    EXPECT_EQ(WidgetOf(form->lblNoPainel)->geometry().right() + 1, painel->width());
    EXPECT_EQ(WidgetOf(form->txtLargo)->width(), 300);
    EXPECT_EQ(Faltas(*form), std::vector<std::string>{});

    // Laid out again (a move), the bars reach the edge again.
    form->lblTitulo.SetTop(480);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(WidgetOf(form->lblTitulo)->geometry().right() + 1, janela.width());
}

// The picture check names a bar that stops short of its container's edge,
// and a control not marked as a bar is no such fault.
TEST_F(FitCheckTest, NamesABarThatStopsShortOfTheEdge) {
    auto form = ui::New<BarrasForm>();
    ShowAndWait(*form);
    WidgetOf(form->fraTitulo)->resize(WidgetOf(form->fraTitulo)->width() - 8, 28);
    WidgetOf(form->lblNoPainel)->resize(100, 17);
    WidgetOf(form->txtLargo)->resize(200, 21);
    EXPECT_EQ(Faltas(*form), (std::vector<std::string>{"aquém fraTitulo / janela", "aquém lblNoPainel / fraPainel"}));
}

// A band drawn from the window's left edge as wide as the form, that the
// screen did not mark as a bar, ends in the window's margin: a frame, a
// panel and a coloured label are named. A plain label, a text box, a band
// well short of the edge or one indented from the left edge, and a marked
// bar (stretched) are not.
class FaixasForm : public ui::Form {
public:
    FaixasForm() : Form("tela_faixas") {
        SetCaption("Faixas");
        Move(0, 0, 4500, 4200);
        int topo = 0;
        auto empilha = [&topo](ui::Control& c, int esquerda, int largura) {
            c.Move(esquerda, topo, largura, 300);
            topo += 420;
        };
        empilha(fraSemMarca, 0, 4500);
        empilha(pnlSemMarca, 0, 4500);
        lblColorida.SetCaption("Título");
        lblColorida.SetBackColor(ui::RGB(0, 64, 128));
        empilha(lblColorida, 0, 4500);
        lblSimples.SetCaption("Legenda");
        empilha(lblSimples, 0, 4500);
        empilha(txtLargo, 0, 4500);
        empilha(fraCurta, 0, 3000);
        empilha(fraRecuada, 120, 4380);
        fraMarcada.SetSpansWidth(true);
        empilha(fraMarcada, 0, 4500);
    }
    ui::Frame fraSemMarca{this, "fraSemMarca"};
    ui::Panel pnlSemMarca{this, "pnlSemMarca"};
    ui::Label lblColorida{this, "lblColorida"};
    ui::Label lblSimples{this, "lblSimples"};
    ui::TextBox txtLargo{this, "txtLargo"};
    ui::Frame fraCurta{this, "fraCurta"};
    ui::Frame fraRecuada{this, "fraRecuada"};
    ui::Frame fraMarcada{this, "fraMarcada"};
};

TEST_F(FitCheckTest, NamesABandOfTheFormsWidthThatEndsInTheWindowsMargin) {
    auto form = ui::New<FaixasForm>();
    QWidget& janela = ShowAndWait(*form);
    ASSERT_EQ(WidgetOf(form->fraSemMarca)->geometry().right() + 1, janela.width() - 8);
    EXPECT_THAT(Faltas(*form), ::testing::UnorderedElementsAre("aquém fraSemMarca / janela", "aquém pnlSemMarca / janela",
                                                               "aquém lblColorida / janela"));
    EXPECT_EQ(WidgetOf(form->fraMarcada)->geometry().right() + 1, janela.width());
}

// The blue button panel across the foot of a window, as the registration
// frames draw it: left in the window's margin under the lowest control, a
// grey strip shows under it and the picture check names it; marked to fill
// the window down it reaches the bottom edge. A grey frame there (a row of
// buttons in the window's colour) keeps the margin, and a blue band above
// the margin is no fault.
class RodapeForm : public ui::Form {
public:
    explicit RodapeForm(bool azul) : Form("tela_rodape") {
        SetCaption("Rodapé");
        Move(0, 0, 4500, 2400);
        for (ui::Frame* f : {&fraAcima, &fraPainel}) f->SetSpansWidth(true);
        fraAcima.SetBackColor(ui::RGB(51, 102, 153));
        fraAcima.Move(0, 0, 4500, 420);
        txtNome.Move(120, 600, 3000, 315);
        if (azul) fraPainel.SetBackColor(ui::RGB(51, 102, 153));
        fraPainel.Move(0, 1320, 4500, 600);
        cmdSalvar.SetCaption("Salvar");
        cmdSalvar.Move(120, 120, 1200, 360);
    }
    ui::Frame fraAcima{this, "fraAcima"};
    ui::TextBox txtNome{this, "txtNome"};
    ui::Frame fraPainel{this, "fraPainel"};
    ui::CommandButton cmdSalvar{this, "cmdSalvar", fraPainel};
};

TEST_F(FitCheckTest, NamesAFooterPanelThatEndsInTheWindowsBottomMargin) {
    for (const bool azul : {true, false}) {
        SCOPED_TRACE(azul ? "azul" : "cinza");
        auto form = ui::New<RodapeForm>(azul);
        QWidget& janela = ShowAndWait(*form);
        ASSERT_EQ(WidgetOf(form->fraPainel)->geometry().bottom() + 1, janela.height() - 8);
        EXPECT_EQ(Faltas(*form), azul ? std::vector<std::string>{"aquém fraPainel / janela"}
                                      : std::vector<std::string>{});
    }
    auto form = ui::New<RodapeForm>(true);
    form->fraPainel.SetSpansHeight(true);
    QWidget& janela = ShowAndWait(*form);
    EXPECT_EQ(WidgetOf(form->fraPainel)->geometry().bottom() + 1, janela.height());
    EXPECT_EQ(Faltas(*form), std::vector<std::string>{});
}

// A frame draws its top line a few pixels under its top (under its caption
// when it has one): a control inside stands below that line. One whose top
// edge is on the line, or above it, is named, in a frame with a caption or
// without; one a pixel below is not.
class LinhaDaMolduraForm : public ui::Form {
public:
    LinhaDaMolduraForm() : Form("tela_linha_moldura") {
        SetCaption("Linha da moldura");
        fraBotoes.Move(120, 120, 4500, 720);
        cmdNaLinha.SetCaption("Salvar");
        cmdNaLinha.Move(120, 60, 1200, 375);
        cmdAcima.SetCaption("Sair");
        cmdAcima.Move(1440, 30, 1200, 375);
        cmdAbaixo.SetCaption("Limpar");
        cmdAbaixo.Move(2760, 75, 1200, 375);
        fraFiltro.SetCaption("Filtros");
        fraFiltro.Move(120, 1080, 4500, 900);
        txtNaLinha.Move(120, 270, 1200, 315);
        txtAbaixo.Move(1440, 285, 1200, 315);
    }
    ui::Frame fraBotoes{this, "fraBotoes"};
    ui::CommandButton cmdNaLinha{this, "cmdNaLinha", fraBotoes};
    ui::CommandButton cmdAcima{this, "cmdAcima", fraBotoes};
    ui::CommandButton cmdAbaixo{this, "cmdAbaixo", fraBotoes};
    ui::Frame fraFiltro{this, "fraFiltro"};
    ui::TextBox txtNaLinha{this, "txtNaLinha", fraFiltro};
    ui::TextBox txtAbaixo{this, "txtAbaixo", fraFiltro};
};

TEST_F(FitCheckTest, NamesAControlOnItsFramesLineCaptionedOrNot) {
    auto form = ui::New<LinhaDaMolduraForm>();
    ShowAndWait(*form);
    EXPECT_EQ(Faltas(*form), (std::vector<std::string>{
                                 "sobre a borda cmdAcima / fraBotoes",
                                 "sobre a borda cmdNaLinha / fraBotoes",
                                 "sobre a borda txtNaLinha / fraFiltro",
                             }));

    // Moved a pixel under the line, none is.
    form->cmdNaLinha.SetTop(75);
    form->cmdAcima.SetTop(75);
    form->txtNaLinha.SetTop(285);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(Faltas(*form), std::vector<std::string>{});
}

// A frame that fills the form, marked across and down, frames the whole
// window: the window's margin right of and under its widest and lowest
// control included. Left short of the bottom, the picture check names it.
class MolduraForm : public ui::Form {
public:
    MolduraForm() : Form("tela_moldura") {
        SetCaption("Moldura");
        Move(0, 0, 4500, 2400);
        fraMoldura.SetCaption("Central");
        fraMoldura.Move(0, 0, 4500, 2400);
        fraMoldura.SetSpansWidth(true);
        fraMoldura.SetSpansHeight(true);
        cmdDentro.SetCaption("Vendas");
        cmdDentro.Move(240, 480, 1200, 360);
    }
    ui::Frame fraMoldura{this, "fraMoldura"};
    ui::CommandButton cmdDentro{this, "cmdDentro", fraMoldura};
};

TEST_F(FitCheckTest, AFrameThatFillsTheFormFramesTheWholeWindow) {
    auto form = ui::New<MolduraForm>();
    QWidget& janela = ShowAndWait(*form);
    QWidget* moldura = WidgetOf(form->fraMoldura);
    ASSERT_GT(janela.height(), 2400 / 15);
    EXPECT_EQ(moldura->geometry(), janela.rect());
    EXPECT_EQ(Faltas(*form), std::vector<std::string>{});

    moldura->resize(moldura->width(), moldura->height() - 8);
    EXPECT_EQ(Faltas(*form), std::vector<std::string>{"aquém fraMoldura / janela"});
}

// A cell's text wider than its column is cut by the grid (on the left when
// aligned right): named with its grid, row and column, beside one that fits
// and one the grid ends in "..." on purpose.
class CelulasForm : public ui::Form {
public:
    CelulasForm() : Form("tela_celulas") {
        SetCaption("Células");
        grdCodigos.Move(120, 120, 6000, 1500);
    }
    ui::Grid grdCodigos{this, "grdCodigos", ui::GridFamily::Data};

protected:
    void Form_Load() override {
        grdCodigos.AddColumn("Barras", "Cód. Barras", 1200, ui::Alignment::Right);
        grdCodigos.AddColumn("Nome", "Nome", 1500);
        const int primeira = grdCodigos.AddRow({"7891234567895", "Arroz"});
        grdCodigos.AddRow({"789", "Feijão carioca tipo 1 pacote de um quilo"});
        grdCodigos.SetCellEllipsis(primeira + 1, grdCodigos.ColBase() + 1, true);
        grdCodigos.SetCellText(primeira + 1, grdCodigos.ColBase() + 1, "Feijão carioca tipo 1 pacote de um quilo");
    }
};

TEST_F(FitCheckTest, NamesACellTextItsColumnCuts) {
    auto form = ui::New<CelulasForm>();
    ShowAndWait(*form);
    EXPECT_EQ(Cortados(*form), std::vector<std::string>{"grdCodigos célula 1, 1: 7891234567895"});
    EXPECT_EQ(ShownCellText(form->grdCodigos, form->grdCodigos.RowBase(), form->grdCodigos.ColBase()),
              "7891234567895");

    form->grdCodigos.SetColumnWidth(form->grdCodigos.ColBase(), 1500);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(Cortados(*form), std::vector<std::string>{});
}

} // namespace
} // namespace uiqt::testing
