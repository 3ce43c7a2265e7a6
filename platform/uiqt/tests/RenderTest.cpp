/*
 * Shows forms of the ui model in Qt windows and reads the widgets back, checking their kinds,
 * captions, places in pixels, colours, fonts and the pictures saved of them. A form is made with
 * ui::New and passed to ShowAndWait, and WidgetOf then gives the widget that stands for a control.
 * A change made to the model afterwards is followed by ProcessEvents before the widget is read,
 * because the window takes it over in a refresh run by the event loop. Pictures go to the
 * screenshots folder under BuildFolder. The fixture turns errors that escaped a handler into
 * failures when the test ends.
 */
#include <set>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTableView>

#include <ui/Controls.h>
#include <ui/Input.h>

#include "QtTestSupport.h"
#include "SampleForm.h"

namespace uiqt::testing {
namespace {

using RenderTest = QtScreensTest;

TEST_F(RenderTest, EveryKindOfControlRendersAsAWidget) {
    auto form = ui::New<SampleForm>();
    QWidget& window = ShowAndWait(*form);
    EXPECT_EQ(window.windowTitle().toStdString(), "Cadastro de Fornecedores");
    // The sample holds every kind of the model.
    std::set<ui::ControlKind> kinds;
    for (ui::Control* c : form->Controls()) kinds.insert(c->Kind());
    // Enumerators count from zero, so with PageView as the last one its value plus one is the
    // number of kinds. A kind added after PageView needs this line changed as well as a control of
    // that kind in SampleForm.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(ui::ControlKind::PageView) + 1);
    for (ui::Control* c : form->Controls()) {
        QWidget* w = WidgetOf(*c);
        // Timers, image lists and context menus have no widget of their own, so WidgetOf must give
        // null for them. Checking for equality catches both a missing widget and an unexpected
        // one, and the geometry checks below are skipped for these kinds.
        const bool hasWidget = c->Kind() != ui::ControlKind::Timer && c->Kind() != ui::ControlKind::ImageList &&
                               c->Kind() != ui::ControlKind::ContextMenu;
        ASSERT_EQ(w != nullptr, hasWidget) << c->Name();
        if (!w) continue;
        EXPECT_EQ(w->window(), &window) << c->Name();
        EXPECT_FALSE(w->geometry().isEmpty()) << c->Name();
        // Controls of the second page show only with it.
        EXPECT_EQ(w->isVisible(), c->ContainerPage() != 1) << c->Name();
    }
}

// Model captions are UTF-8 bytes while Qt holds UTF-16, so the expected texts go through fromUtf8.
// A conversion that took the bytes for Latin-1 would show two characters for each accented letter
// and fail here.
TEST_F(RenderTest, AccentedCaptionsShowAsTheModelHasThem) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(form->lblRazao))->text(), QString::fromUtf8("Razão Social:"));
    EXPECT_EQ(qobject_cast<QGroupBox*>(WidgetOf(form->gbPessoa))->title(), QString::fromUtf8("Dados da pessoa:"));
    // The widget of a tab strip is a container, and the tab bar with the titles is looked up among
    // its children. Tabs count from zero, so tabText(1) is the second page.
    auto* tabs = WidgetOf(form->SSTab1)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("Contatos/E-mails"));
    // A code change of a caption reaches the window.
    form->lblRazao.SetCaption("Razão Social / Nome Fantasia:");
    TestPlatform().ProcessEvents();
    EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(form->lblRazao))->text(),
              QString::fromUtf8("Razão Social / Nome Fantasia:"));
}

// Nothing the user must read is cut off: every caption fits its widget.
TEST_F(RenderTest, ScreenshotOfTheSampleFormShowsEveryCaptionWhole) {
    auto form = ui::New<SampleForm>();
    QWidget& window = ShowAndWait(*form);
    for (ui::Control* c : form->Controls()) {
        QWidget* w = WidgetOf(*c);
        if (!w || !w->isVisible()) continue;
        // Only labels and buttons are measured by sizeHint, which for them follows the caption's
        // length. A text box's hint says nothing about the text it holds. Controls on the hidden
        // page were skipped above, so this loop covers the first page only.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << c->Name();
        }
        EXPECT_TRUE(window.rect().contains(w->mapTo(&window, w->rect().bottomRight()))) << c->Name();
    }
    const auto file = BuildFolder() / "screenshots" / "formulario_exemplo.png";
    // A picture left by an earlier run would pass the size check even if nothing was saved now.
    // The ASSERT on saving also matters: file_size throws when the file is missing.
    std::filesystem::remove(file);
    ASSERT_TRUE(SaveFormPicture(*form, file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    // Selecting the second tab must show the grid placed on it and hide the text box of the first
    // page. The events have to run before either visibility is read.
    ui::user::SelectTab(form->SSTab1, 1);
    TestPlatform().ProcessEvents();
    EXPECT_TRUE(WidgetOf(form->ufgListagem)->isVisible());
    EXPECT_FALSE(WidgetOf(form->txtRazao)->isVisible());
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "formulario_exemplo_emails.png"));
}

// Small screen with fixed positions, used for the conversion from twips and for controls added
// later. Positions inside the frame count from the frame's corner: txtNome at 1440 twips is 96
// pixels from the frame's left edge and 104 from the window's, as the frame itself starts at 8.
class Posicionado : public ui::Form {
public:
    Posicionado() : Form("cadastro_pais") { SetCaption("Cadastro de Países"); }
    // Must stay declared before the label and text box: members are built in this order, and both
    // take the frame as their container.
    ui::Frame fraDados{this, "fraDados"};
    ui::Label lblNome{this, "lblNome", fraDados};
    ui::TextBox txtNome{this, "txtNome", fraDados};
    ui::CommandButton cmdSalvar{this, "cmdSalvar"};

protected:
    void Form_Load() override {
        Move(1200, 900, 6000, 3000);
        fraDados.Move(120, 120, 5640, 1500);
        fraDados.SetCaption("Dados do país:");
        lblNome.Move(240, 480, 1200, 255);
        lblNome.SetCaption("Nome:");
        txtNome.Move(1440, 450, 3900, 315);
        cmdSalvar.Move(4560, 1800, 1200, 375);
        cmdSalvar.SetCaption("&Salvar");
    }
};

// A screen drawn with positions (twips) keeps them at 15 twips a pixel,
// inside its containers; moving a control by code moves its widget.
TEST_F(RenderTest, PositionsInTwipsBecomePixelsInsideTheirContainers) {
    auto form = ui::New<Posicionado>();
    QWidget& window = ShowAndWait(*form);
    // At 15 twips a pixel, 120, 120, 5640 and 1500 become 8, 8, 376 and 100. The text box's 1440,
    // 450, 3900 and 315 become 96, 30, 260 and 21, relative to the frame, which is why its parent
    // widget is checked too.
    EXPECT_EQ(WidgetOf(form->fraDados)->geometry(), QRect(8, 8, 376, 100));
    EXPECT_EQ(WidgetOf(form->txtNome)->geometry(), QRect(96, 30, 260, 21));
    EXPECT_EQ(WidgetOf(form->txtNome)->parentWidget(), WidgetOf(form->fraDados));
    // The form's 6000 by 3000 twips make 400 by 200 pixels. The window's content is expected 8
    // pixels narrower and 30 lower than that.
    EXPECT_EQ(window.size(), QSize(392, 170));
    form->cmdSalvar.SetLeft(3000);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(WidgetOf(form->cmdSalvar)->x(), 200);
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "formulario_posicionado.png"));
}

// Elements of a control array made and destroyed while the window is up.
TEST_F(RenderTest, ControlsMadeAfterTheWindowGetWidgetsAndLoseThemWhenDestroyed) {
    auto form = ui::New<Posicionado>();
    ShowAndWait(*form);
    // Shares the name txtNome and is told apart by its index, as elements of a control array are.
    // It is declared after the form, so even when the test leaves early it is destroyed before the
    // form it points to.
    auto extra = std::make_unique<ui::TextBox>(form.get(), "txtNome", form->fraDados);
    extra->SetIndex(1);
    extra->Move(1440, 900, 3900, 315);
    extra->SetText("segunda linha");
    TestPlatform().ProcessEvents();
    auto* line = qobject_cast<QLineEdit*>(WidgetOf(*extra));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("segunda linha"));
    EXPECT_EQ(line->parentWidget(), WidgetOf(form->fraDados));
    // A QPointer turns null when its widget is deleted, whereas the plain pointer would dangle.
    // Destroying the model control does not delete the widget at once; that happens in a refresh,
    // so the test changes another control and runs the events before looking.
    QPointer<QLineEdit> gone = line;
    extra.reset();
    form->txtNome.SetText("outra");
    TestPlatform().ProcessEvents();
    EXPECT_TRUE(gone.isNull());
}

// A screen paints a field red while it is wrong and puts the system's
// colours back once it is right: the widget shows the style's colours again.
TEST_F(RenderTest, ColoursPutBackToTheSystemsShowTheStylesAgain) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    QWidget* label = WidgetOf(form->lblRazao);
    QWidget* text = WidgetOf(form->txtRazao);
    // Asks the application's palette for this kind of widget, not the widget's own palette, so
    // these stay the style's colours whatever the form sets later.
    const QColor standardText = QApplication::palette(label).color(QPalette::WindowText);
    const QColor standardBase = QApplication::palette(text).color(QPalette::Base);
    // Model colours keep red in the lowest byte, the reverse of Qt's usual RGB order: 0x0000FF is
    // red and 0x00FFFF is red plus green, yellow. The fore colour lands in WindowText on a label
    // but in Text on a text box.
    form->lblRazao.SetForeColor(0x0000FF);
    form->txtRazao.SetBackColor(0x00FFFF);
    form->txtRazao.SetForeColor(0x0000FF);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(255, 0, 0));
    form->lblRazao.SetForeColor(ui::vbWindowText);
    form->txtRazao.SetBackColor(ui::vbWindowBackground);
    form->txtRazao.SetForeColor(ui::vbWindowText);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), standardText);
    EXPECT_EQ(text->palette().color(QPalette::Base), standardBase);
    EXPECT_EQ(text->palette().color(QPalette::Text), QApplication::palette(text).color(QPalette::Text));
}

// Qt keeps override cursors on a stack and returns null once it is empty. Null at the end
// therefore proves that the hourglass was removed, not merely covered by an arrow.
TEST_F(RenderTest, TheHourglassShowsWhileTheScreenPointerIsSet) {
    ui::SetMousePointer(ui::vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui::SetMousePointer(ui::vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RenderTest, TahomaIsMappedToAnInstalledFont) {
    TestPlatform();
    const bool wine = std::filesystem::exists("/usr/share/wine/fonts/tahoma.ttf");
    EXPECT_EQ(TahomaFamily(), wine ? "Tahoma" : "DejaVu Sans");
    QFont tahoma(QStringLiteral("Tahoma"), 8);
    // QFontInfo tells which font Qt really uses, while the QFont itself would just repeat the
    // requested name. The expected family depends on whether the font file tested above is
    // installed on the machine.
    EXPECT_EQ(QFontInfo(tahoma).family().toStdString(), TahomaFamily());
    EXPECT_EQ(QApplication::font().pointSize(), 8);
}

// A screen drawn with a toolbar 600 twips high whose buttons show their
// captions under their pictures, and a caption and box placed under it.
class BarraAltaForm : public ui::Form {
public:
    // Sets everything up in the constructor instead of Form_Load. The body may use the controls
    // declared below it, since members are built before it runs.
    BarraAltaForm() : Form("tela_barra_alta") {
        Toolbar1.Move(0, 0, 6000, 600);
        Toolbar1.AddButton("Imprimir", "imprimir", "SETACIMA");
        Toolbar1.AddButton("Sair", "sair", "SETABAIXO");
        lblData.SetCaption("Data Inicial");
        lblData.Move(120, 720, 1500, 255);
        txtData.Move(120, 990, 1500, 315);
    }
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label lblData{this, "lblData"};
    ui::TextBox txtData{this, "txtData"};
};

// The bar stands taller than drawn: the controls placed under it move down
// as much, instead of the bar covering the caption's top.
TEST_F(RenderTest, ControlsPlacedUnderAToolbarTallerThanDrawnMoveDownWithIt) {
    auto form = ui::New<BarraAltaForm>();
    ShowAndWait(*form);
    const QRect barra = WidgetOf(form->Toolbar1)->geometry();
    // Without extra height the shift would be zero and the checks below would prove nothing. A bar
    // of 52 pixels, for example, gives a shift of 12: the label drawn at 720 twips (48 pixels)
    // goes to 60 and the box at 990 twips (66) to 78, so their distance stays the same.
    ASSERT_GT(barra.height(), 40);  // 600 twips
    const int mais = barra.height() - 40;
    EXPECT_EQ(WidgetOf(form->lblData)->geometry().top(), 48 + mais);
    EXPECT_EQ(WidgetOf(form->txtData)->geometry().top(), 66 + mais);
    EXPECT_GE(WidgetOf(form->lblData)->geometry().top(), barra.bottom() + 1);
    // The window has to grow with the shift, or the lowest control would be cut off. QRect's
    // bottom is the last row inside the rectangle, hence the plus one.
    EXPECT_GE(WindowOf(*form)->height(), WidgetOf(form->txtData)->geometry().bottom() + 1);
}

TEST_F(RenderTest, ScreenCaptureWritesAPictureOfTheWindowsShown) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    const auto file = BuildFolder() / "screenshots" / "tela_erro.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(CaptureScreen(file));
    // Loading the file back shows that it holds a readable picture, not just some bytes.
    QImage picture(QString::fromStdString(file.string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 400);
    // No folder can be created under /proc, so this path cannot be written. The capture must
    // report that by returning false.
    EXPECT_FALSE(CaptureScreen("/proc/não/existe/tela.png"));
}

} // namespace
} // namespace uiqt::testing

namespace uiqt::testing {
namespace {

// A registration screen as the screens draw them: positions in twips, a
// toolbar across the top, a tab strip with the fields on its first page
// and a grid of some hundred rows on the second.
class CadastroClientes : public ui::Form {
public:
    CadastroClientes() : Form("cadastro_clientes") { SetCaption("Cadastro de Clientes - Atenção às informações"); }
    ui::Toolbar tbrAcoes{this, "tbrAcoes"};
    // Declared before the controls that take its pages as containers. Pages 0 and 1 are handed out
    // while the members are built, before Form_Load adds the tabs.
    ui::TabStrip SSTab1{this, "SSTab1"};
    ui::Label lblCodigo{this, "lblCodigo", SSTab1.Page(0)};
    ui::TextBox txtCodigo{this, "txt_codigo", SSTab1.Page(0)};
    ui::Label lblCnpj{this, "lblCnpj", SSTab1.Page(0)};
    ui::MaskEdBox mskCnpj{this, "msk_cgc", SSTab1.Page(0)};
    ui::Label lblSituacao{this, "lblSituacao", SSTab1.Page(0)};
    ui::ComboBox cboSituacao{this, "cbo_situacao", SSTab1.Page(0)};
    ui::Grid sgdHistorico{this, "sgdHistorico", ui::GridFamily::Data, SSTab1.Page(1)};
    ui::CommandButton cmdGravar{this, "cmdGravar"};
    ui::CommandButton cmdSair{this, "cmdSair"};

protected:
    void Form_Load() override {
        Move(0, 0, 9600, 6600);
        tbrAcoes.Move(0, 0, 9600, 420);
        for (const char* b : {"Novo", "Gravar", "Excluir", "Relatório"}) tbrAcoes.AddButton(b);
        SSTab1.Move(120, 540, 9240, 4560);
        SSTab1.AddTab("Identificação");
        SSTab1.AddTab("Histórico de Vendas");
        lblCodigo.Move(240, 600, 1500, 255);
        lblCodigo.SetCaption("Código:");
        txtCodigo.Move(1800, 570, 1200, 315);
        txtCodigo.SetMaxLength(6);
        txtCodigo.SetText("000123");
        lblCnpj.Move(240, 1050, 1500, 255);
        lblCnpj.SetCaption("CNPJ:");
        mskCnpj.Move(1800, 1020, 2400, 315);
        mskCnpj.SetMask("##.###.###/####-##");
        // The mask has 14 places and the text 14 bare digits; the dots, slash and dash come from
        // the mask, giving 12.345.678/0001-95 in the widget.
        mskCnpj.SetText("12345678000195");
        lblSituacao.Move(240, 1500, 1500, 255);
        lblSituacao.SetCaption("Situação:");
        cboSituacao.Move(1800, 1470, 3600, 315);
        for (const char* s : {"Ativo", "Inativo", "Bloqueado por inadimplência"}) cboSituacao.AddItem(s);
        cboSituacao.SetStyle(ui::ComboStyle::DropDownList);
        cboSituacao.SetListIndex(2);
        sgdHistorico.Move(240, 600, 8760, 3720);
        sgdHistorico.AddColumn("data", "Data", 1400, ui::Alignment::Left, ui::ColumnKind::Date);
        sgdHistorico.SetColumnFormat(0, "dd/mm/yyyy");
        sgdHistorico.AddColumn("documento", "Documento", 1800);
        sgdHistorico.AddColumn("descricao", "Descrição", 3200);
        sgdHistorico.AddColumn("valor", "Valor (R$)", 1600, ui::Alignment::Right, ui::ColumnKind::Number);
        sgdHistorico.SetColumnFormat(3, "#,##0.00");
        for (int i = 1; i <= 250; ++i) {
            // The date is left empty and the amount out, because both are set below as typed
            // values that the column formats can work on. AddRow returns the index of the new row,
            // which those calls need.
            int r = sgdHistorico.AddRow({"", "NF " + std::to_string(4500 + i), i % 2 ? "Venda à vista" : "Crediário próprio"});
            // Months run from 1 to 12 and days from 1 to 28, so every date exists in its month.
            // The first row, with i at 1, gets 2 February.
            sgdHistorico.SetCellValue(r, 0, rt::Variant(rt::DateSerial(2026, 1 + i % 12, 1 + i % 28)));
            sgdHistorico.SetCellValue(r, 3, rt::Variant(rt::Currency::FromDouble(1234.5 + 10.25 * i)));
        }
        cmdGravar.Move(6720, 5280, 1200, 375);
        cmdGravar.SetCaption("&Gravar");
        cmdSair.Move(8040, 5280, 1200, 375);
        cmdSair.SetCaption("Sai&r");
    }
};

TEST_F(RenderTest, ARegistrationScreenDrawnInTwipsShowsWholeOnBothPages) {
    auto form = ui::New<CadastroClientes>();
    QWidget& window = ShowAndWait(*form);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Cadastro de Clientes - Atenção às informações"));
    auto* cnpj = qobject_cast<QLineEdit*>(WidgetOf(form->mskCnpj));
    ASSERT_NE(cnpj, nullptr);
    EXPECT_EQ(cnpj->text(), QStringLiteral("12.345.678/0001-95"));
    // The masked text fits the box drawn for it in the screen's font.
    EXPECT_LE(cnpj->fontMetrics().horizontalAdvance(cnpj->text()) + 6, cnpj->width());
    EXPECT_EQ(qobject_cast<QComboBox*>(WidgetOf(form->cboSituacao))->currentText(),
              QString::fromUtf8("Bloqueado por inadimplência"));
    // Hidden controls are skipped, so one call covers just the page in front; it is called again
    // after the second tab is selected. Unlike a check of one corner, the whole rectangle of each
    // widget must lie in the window.
    auto everythingInside = [&] {
        for (ui::Control* c : form->Controls()) {
            QWidget* w = WidgetOf(*c);
            if (!w || !w->isVisible()) continue;
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
                EXPECT_LE(w->sizeHint().width(), w->width()) << c->Name();
            }
            EXPECT_TRUE(window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()))) << c->Name();
        }
    };
    everythingInside();
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "cadastro_clientes.png"));

    ui::user::SelectTab(form->SSTab1, 1);
    TestPlatform().ProcessEvents();
    auto* grid = qobject_cast<QTableView*>(WidgetOf(form->sgdHistorico));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 250);
    // Row 0 was filled with i at 1: 1234.5 plus 10.25 is 1244.75, shown with a dot for thousands
    // and a comma for decimals.
    EXPECT_EQ(grid->model()->index(0, 3).data().toString(), QStringLiteral("1.244,75"));
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("02/02/2026"));
    everythingInside();
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "cadastro_clientes_historico.png"));
}

} // namespace
} // namespace uiqt::testing
