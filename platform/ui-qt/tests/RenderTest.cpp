/*
 * Shows forms through the Qt rendering and compares the widgets with the control model:
 * visibility, captions, geometry, fonts, the wait cursor and saved pictures. The tests that need a
 * window build a form, show it with ShowAndWait() and reach a control's widget through WidgetOf().
 * After a change made to a form already on screen they call ProcessEvents() before reading the
 * widgets again. Pictures go to the screenshots folder under BuildFolder() and stay there after
 * the run.
 */
#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>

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
    for (ui::Control* c : form->Controls()) {
        QWidget* w = WidgetOf(*c);
        // The comparison works both ways: it fails for a visual control without a widget and for
        // one of these three kinds that has one.
        const bool hasWidget = c->Kind() != ui::ControlKind::Timer && c->Kind() != ui::ControlKind::ImageList &&
                               c->Kind() != ui::ControlKind::ContextMenu;
        ASSERT_EQ(w != nullptr, hasWidget) << c->Name();
        if (!w) continue;
        // window() climbs to the top-level ancestor, so this holds however deeply the control is
        // nested.
        EXPECT_EQ(w->window(), &window) << c->Name();
        EXPECT_FALSE(w->geometry().isEmpty()) << c->Name();
        // Controls of the second page show only with it.
        EXPECT_EQ(w->isVisible(), c->ContainerPage() != 1) << c->Name();
    }
}

TEST_F(RenderTest, AccentedCaptionsShowAsTheModelHasThem) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(form->lblRazao))->text(), QString::fromUtf8("Razão Social:"));
    EXPECT_EQ(qobject_cast<QGroupBox*>(WidgetOf(form->gbPessoa))->title(), QString::fromUtf8("Dados da pessoa:"));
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
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            // sizeHint() is the width the widget asks for with its present text and font; if that
            // exceeds the real width, the caption is cut.
            EXPECT_LE(w->sizeHint().width(), w->width()) << c->Name();
        }
        // The corner is mapped to window coordinates, which catches a control running past the
        // right or bottom edge at any depth of nesting.
        EXPECT_TRUE(window.rect().contains(w->mapTo(&window, w->rect().bottomRight()))) << c->Name();
    }
    const auto file = BuildFolder() / "screenshots" / "formulario_exemplo.png";
    // A picture left by an earlier run must go first, so that the size read below belongs to the
    // file just written.
    std::filesystem::remove(file);
    ASSERT_TRUE(SaveFormPicture(*form, file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    ui::user::SelectTab(form->SSTab1, 1);
    TestPlatform().ProcessEvents();
    EXPECT_TRUE(WidgetOf(form->ufgListagem)->isVisible());
    EXPECT_FALSE(WidgetOf(form->txtRazao)->isVisible());
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "formulario_exemplo_emails.png"));
}

// A form laid out by position, shared by the two tests that follow it. The frame is declared
// before the label and the text box because they take it as their container, and members are
// constructed in declaration order.
class Posicionado : public ui::Form {
public:
    Posicionado() : Form("cadastro_pais") { SetCaption("Cadastro de Países"); }
    ui::Frame fraDados{this, "fraDados"};
    ui::Label lblNome{this, "lblNome", fraDados};
    ui::TextBox txtNome{this, "txtNome", fraDados};
    ui::CommandButton cmdSalvar{this, "cmdSalvar"};

protected:
    // Move() takes left, top, width and height, and a control inside the frame counts its position
    // from the frame, not from the form.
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
    // 120 / 15 = 8 for left and top, 5640 / 15 = 376 across and 1500 / 15 = 100 down.
    EXPECT_EQ(WidgetOf(form->fraDados)->geometry(), QRect(8, 8, 376, 100));
    // 1440 / 15 = 96, 450 / 15 = 30, 3900 / 15 = 260 and 315 / 15 = 21. The frame's own offset of
    // 8 is not added, since geometry() is relative to the parent widget.
    EXPECT_EQ(WidgetOf(form->txtNome)->geometry(), QRect(96, 30, 260, 21));
    EXPECT_EQ(WidgetOf(form->txtNome)->parentWidget(), WidgetOf(form->fraDados));
    // The form's 6000 by 3000 twips come to 400 by 200 pixels; the size expected here is 8 less
    // across and 30 less down.
    EXPECT_EQ(window.size(), QSize(392, 170));
    form->cmdSalvar.SetLeft(3000);
    TestPlatform().ProcessEvents();
    // SetLeft() is a Move() that keeps the other three values, and 3000 / 15 = 200.
    EXPECT_EQ(WidgetOf(form->cmdSalvar)->x(), 200);
    ASSERT_TRUE(SaveFormPicture(*form, BuildFolder() / "screenshots" / "formulario_posicionado.png"));
}

// Elements of a control array made and destroyed while the window is up.
TEST_F(RenderTest, ControlsMadeAfterTheWindowGetWidgetsAndLoseThemWhenDestroyed) {
    auto form = ui::New<Posicionado>();
    ShowAndWait(*form);
    auto extra = std::make_unique<ui::TextBox>(form.get(), "txtNome", form->fraDados);
    extra->SetIndex(1);
    extra->Move(1440, 900, 3900, 315);
    extra->SetText("segunda linha");
    TestPlatform().ProcessEvents();
    auto* line = qobject_cast<QLineEdit*>(WidgetOf(*extra));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("segunda linha"));
    EXPECT_EQ(line->parentWidget(), WidgetOf(form->fraDados));
    // The QPointer turns null when the widget is deleted, whereas the plain pointer would dangle.
    QPointer<QLineEdit> gone = line;
    extra.reset();
    // Changes the remaining control of the same name right after its sibling is destroyed, so both
    // events are pending together.
    form->txtNome.SetText("outra");
    TestPlatform().ProcessEvents();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(RenderTest, TheHourglassShowsWhileTheScreenPointerIsSet) {
    ui::SetMousePointer(ui::vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The override cursor belongs to the whole application, so setting the default must remove it
    // and not merely change its shape.
    ui::SetMousePointer(ui::vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RenderTest, TahomaIsMappedToAnInstalledFont) {
    TestPlatform();
    // The expected family depends on the machine: Tahoma where this font file is present, DejaVu
    // Sans elsewhere.
    const bool wine = std::filesystem::exists("/usr/share/wine/fonts/tahoma.ttf");
    EXPECT_EQ(TahomaFamily(), wine ? "Tahoma" : "DejaVu Sans");
    QFont tahoma(QStringLiteral("Tahoma"), 8);
    // QFontInfo reports the font really used after matching, while QFont::family() would only
    // repeat the name asked for.
    EXPECT_EQ(QFontInfo(tahoma).family().toStdString(), TahomaFamily());
    EXPECT_EQ(QApplication::font().pointSize(), 8);
}

TEST_F(RenderTest, ScreenCaptureWritesAPictureOfTheWindowsShown) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    const auto file = BuildFolder() / "screenshots" / "tela_erro.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(CaptureScreen(file));
    // Read back from disk, so a file that cannot be decoded shows up as a null image.
    QImage picture(QString::fromStdString(file.string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 400);
    // No folder can be made under /proc, so the capture has to report failure by its result and
    // not by throwing.
    EXPECT_FALSE(CaptureScreen("/proc/não/existe/tela.png"));
}

} // namespace
} // namespace uiqt::testing
