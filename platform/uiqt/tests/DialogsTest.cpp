// Boxes, file dialogs and modal forms opened from a screen run as real Qt
// dialogs and return the user's answer to the code that opened them.
#include <fstream>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <ui/Controls.h>
#include <ui/Input.h>

#include "QtTestSupport.h"
#include "SampleForm.h"

namespace uiqt::testing {
namespace {

using DialogsTest = QtScreensTest;

// Compares the whole caption exactly, and returns null when no button carries it. Some callers use
// the result unchecked, so a changed caption stops those tests at the lookup.
QPushButton* ButtonWithText(QWidget& dialog, const QString& text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// Sorted so that the comparison does not depend on the order in which the dialog creates or lays
// out its buttons.
QStringList ButtonTexts(QWidget& dialog) {
    QStringList texts;
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) texts << b->text();
    texts.sort();
    return texts;
}

// One row of the table below: the flags passed to MsgBox, the captions expected, the caption to
// click and the code that click must return. The texts must follow QStringList's sort order, which
// is why "Cancelar" stands before "OK".
struct BoxCase {
    int buttons;
    QStringList texts;  // sorted
    const char* press;
    int answer;
};

class MessageBoxTest : public QtScreensTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, ShowsPortugueseButtonsAndAnswersThePressedOne) {
    const BoxCase& c = GetParam();
    QStringList shown;
    QString title, text;
    // Registered before MsgBox because that call returns only once the box is answered. The
    // handler copies what it needs into the locals while the box exists, and the checks read them
    // afterwards.
    WhenModal([&](QWidget& box) {
        shown = ButtonTexts(box);
        title = box.windowTitle();
        // For any other kind of dialog the text stays empty, and the comparison below reports it.
        if (auto* m = qobject_cast<QMessageBox*>(&box)) text = m->text();
        if (QPushButton* b = ButtonWithText(box, QString::fromUtf8(c.press))) b->click();
    });
    int answer = dlg::MsgBox("Deseja excluir este Fornecedor ?", c.buttons, "Exclusão");
    EXPECT_EQ(shown, c.texts);
    EXPECT_EQ(title, QString::fromUtf8("Exclusão"));
    EXPECT_EQ(text, QString::fromUtf8("Deseja excluir este Fornecedor ?"));
    EXPECT_EQ(answer, c.answer);
}

// Four of the six rows add an icon or default-button flag to the button set, which must change
// neither captions nor answers. With vbYesNoCancel + vbDefaultButton2, for example, pressing "Sim"
// still answers vbYes although the second button is the default.
INSTANTIATE_TEST_SUITE_P(
    ButtonSets, MessageBoxTest,
    ::testing::Values(BoxCase{dlg::vbOKOnly, {"OK"}, "OK", dlg::vbOK},
                      BoxCase{dlg::vbOKCancel + dlg::vbExclamation, {"Cancelar", "OK"}, "Cancelar", dlg::vbCancel},
                      BoxCase{dlg::vbYesNo + dlg::vbQuestion, {QString::fromUtf8("Não"), "Sim"}, "Não", dlg::vbNo},
                      BoxCase{dlg::vbYesNoCancel + dlg::vbDefaultButton2, {"Cancelar", QString::fromUtf8("Não"), "Sim"},
                              "Sim", dlg::vbYes},
                      BoxCase{dlg::vbRetryCancel + dlg::vbCritical, {"Cancelar", "Repetir"}, "Repetir", dlg::vbRetry},
                      BoxCase{dlg::vbAbortRetryIgnore, {"Anular", "Ignorar", "Repetir"}, "Ignorar", dlg::vbIgnore}));

// A short text under a long title: the box is as wide as its title, which
// its text alone would cut.
TEST_F(DialogsTest, ABoxIsWideEnoughForItsTitle) {
    for (const char* titulo : {"Atenção!", "Atenção! Confirmação da exclusão do fornecedor selecionado"}) {
        SCOPED_TRACE(titulo);
        // Starting from zero, the check fails if the handler never runs, since 0 is not at least 0
        // + 100.
        int largura = 0, precisa = 0;
        WhenModal([&](QWidget& box) {
            // Both widths are taken while the box is open, the title's in the box's own font. A
            // title 300 pixels wide needs a box of at least 400.
            largura = box.width();
            precisa = box.fontMetrics().horizontalAdvance(box.windowTitle());
            if (QPushButton* b = ButtonWithText(box, "OK")) b->click();
        });
        dlg::MsgBox("OK?", dlg::vbOKOnly, titulo);
        EXPECT_GE(largura, precisa + 100);
    }
}

TEST_F(DialogsTest, EscapeAnswersCancelAndTheDefaultButtonIsTheOneAskedFor) {
    QString defaultText;
    WhenModal([&](QWidget& box) {
        auto* m = qobject_cast<QMessageBox*>(&box);
        // Read before Escape closes the box. A box of another kind, or one with no default button,
        // gives an empty text that fails the comparison.
        defaultText = m && m->defaultButton() ? m->defaultButton()->text() : QString();
        // The default here is "Não", so an answer of vbCancel shows that Escape went to the cancel
        // button and not to the default one.
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg::MsgBox("Salvar as alterações?", dlg::vbYesNoCancel + dlg::vbDefaultButton2), dlg::vbCancel);
    EXPECT_EQ(defaultText, QString::fromUtf8("Não"));
}

TEST_F(DialogsTest, ABoxOpenedFromAFormReturnsItsAnswerAndTheFormIsActiveAgain) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    int answer = 0;
    // Starts true so that the EXPECT_FALSE below passes only if the handler ran and found no
    // active form.
    bool activeDuringBox = true;
    form->cmdSalvar.Click = [&] {
        answer = dlg::MsgBox("Deseja salvar o fornecedor?", dlg::vbYesNo + dlg::vbQuestion);
    };
    // Must precede the click: MsgBox runs inside the Click handler, so mouseClick does not return
    // until the box has been answered.
    WhenModal([&](QWidget& box) {
        activeDuringBox = ui::ActiveForm() != nullptr;
        ButtonWithText(box, QStringLiteral("Sim"))->click();
    });
    QTest::mouseClick(WidgetOf(form->cmdSalvar), Qt::LeftButton);
    EXPECT_EQ(answer, dlg::vbYes);
    EXPECT_FALSE(activeDuringBox);
    EXPECT_EQ(ui::ActiveForm(), form.get());
    EXPECT_EQ(form->ActiveControl(), &form->cmdSalvar);
}

TEST_F(DialogsTest, InputBoxReturnsTheTextTypedOrNothingOnCancel) {
    WhenModal([](QWidget& box) {
        // Found by object name, so the dialog's edit must keep the name "InputBoxText". Setting
        // the text replaces the proposed "padrão".
        auto* edit = box.findChild<QLineEdit*>(QStringLiteral("InputBoxText"));
        edit->setText(QString::fromUtf8("Conceição"));
        ButtonWithText(box, QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(dlg::InputBox("Informe a senha do supervisor:", "Autorização", "padrão"), "Conceição");

    QString proposed;
    WhenModal([&](QWidget& box) {
        // The proposed "10" is still in the edit when Cancelar is pressed, so the empty result
        // shows that a cancel discards it instead of returning the default.
        proposed = box.findChild<QLineEdit*>(QStringLiteral("InputBoxText"))->text();
        ButtonWithText(box, QStringLiteral("Cancelar"))->click();
    });
    EXPECT_EQ(dlg::InputBox("Quantidade:", "", "10"), "");
    EXPECT_EQ(proposed, QStringLiteral("10"));
}

TEST_F(DialogsTest, FileDialogsTakeTheFilterAndReturnTheChosenFile) {
    const auto dir = BuildFolder() / "ui_qt_dialogos";
    std::filesystem::create_directories(dir);
    // Has to be on disk before ShowSave, or there would be nothing to overwrite and no question to
    // answer.
    const auto existing = dir / "relatório.csv";
    { std::ofstream(existing) << "a;b\n"; }

    dlg::CommonDialog save;
    save.DialogTitle = "Exportar relatório";
    save.Filter = "Planilha (*.csv)|*.csv|Todos os arquivos|*.*";
    save.FilterIndex = 1;
    save.InitDir = dir.string();
    save.DefaultExt = "csv";
    save.Flags = dlg::cdlOFNOverwritePrompt;
    QStringList filters;
    QString accept;
    bool askedOverwrite = false;
    WhenModal([&](QWidget& w) {
        auto* dialog = qobject_cast<QFileDialog*>(&w);
        filters = dialog->nameFilters();
        accept = dialog->labelText(QFileDialog::Accept);
        // Typed without an extension: DefaultExt has to turn "relatório" into "relatório.csv", the
        // name of the existing file. The edit's name belongs to Qt's own file dialog; a native one
        // has no such child.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromUtf8("relatório"));
        // The file exists: the Portuguese question comes, and Sim replaces it.
        WhenModal([&](QWidget& ask) {
            askedOverwrite = qobject_cast<QMessageBox*>(&ask) != nullptr;
            ButtonWithText(ask, QStringLiteral("Sim"))->click();
        }, "QMessageBox");
        // Return comes after the inner handler is registered, because the overwrite question opens
        // while this key press is still being handled. That handler asks for a "QMessageBox" by
        // class, as the file dialog is itself already modal.
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    ASSERT_TRUE(save.ShowSave());
    EXPECT_EQ(filters, (QStringList{"Planilha (*.csv)", "Todos os arquivos (*.*)"}));
    EXPECT_EQ(accept, QStringLiteral("Salvar"));
    EXPECT_TRUE(askedOverwrite);
    EXPECT_EQ(std::filesystem::path(save.FileName), existing);
    EXPECT_EQ(save.FileTitle, "relatório.csv");
    EXPECT_EQ(save.FilterIndex, 1);

    dlg::CommonDialog open;
    open.Filter = "Imagens|*.jpg;*.png;*.bmp";
    // Makes a cancel arrive as an rt::Error numbered cdlCancel. If ShowOpen returns normally, the
    // FAIL after it is reached.
    open.CancelError = true;
    WhenModal([](QWidget& w) { qobject_cast<QDialog*>(&w)->reject(); });
    try {
        open.ShowOpen();
        FAIL() << "cancelar deveria gerar o erro";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), dlg::cdlCancel);
    }
}

// A right click on the grid pops the screen's menu; the entry chosen runs.
TEST_F(DialogsTest, AContextMenuReturnsTheEntryChosen) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    form->mnuGrade.AddItem("Copiar e-mail");
    // Entries count from 0: this disables "Excluir e-mail", which the form brings with it, and
    // leaves the added "Copiar e-mail" as entry 1, the index ItemClick must receive.
    form->mnuGrade.SetItemEnabled(0, false);
    int clicked = -1;
    form->mnuGrade.ItemClick = [&](int i) { clicked = i; };
    QStringList entries;
    bool firstEnabled = true;
    // A menu is a popup, so the handler looks for the active popup widget. The timer is started
    // before Popup() and fires while the menu is open, doing nothing on the ticks before it
    // appears.
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // Stopped at the first menu found, so that a later tick cannot append the entries again or
        // send a second key.
        poll->stop();
        for (QAction* a : menu->actions()) entries << a->text();
        firstEnabled = menu->actions().front()->isEnabled();
        menu->setActiveAction(menu->actions().back());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll->start(10);
    form->mnuGrade.Popup();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Excluir e-mail"), QString::fromUtf8("Copiar e-mail")}));
    EXPECT_FALSE(firstEnabled);
    EXPECT_EQ(clicked, 1);
}

TEST_F(DialogsTest, TheCertificatePickerAsksTheSerialNumber) {
    WhenModal([](QWidget& w) {
        auto* box = qobject_cast<QInputDialog*>(&w);
        // A failed ASSERT leaves only this lambda; the test body carries on to its own checks.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Certificado Digital"));
        // The blanks around the number are deliberate: the picker must return it trimmed.
        box->setTextValue(QStringLiteral(" 3A5F9C01 "));
        box->accept();
    });
    EXPECT_EQ(ui::PickCertificate(), "3A5F9C01");
    WhenModal([](QWidget& w) { qobject_cast<QDialog*>(&w)->reject(); });
    EXPECT_EQ(ui::PickCertificate(), "");
}

// The answer is kept in a member, so the opener can still read it after the form has unloaded, as
// long as it holds the form. It stays empty unless OK is pressed.
class Pergunta : public ui::Form {
public:
    Pergunta() : Form("pergunta_quantidade") { SetCaption("Quantidade"); }
    ui::Label lbl{this, "lbl"};
    ui::TextBox txtQuantidade{this, "txtQuantidade"};
    ui::CommandButton cmdOk{this, "cmdOk"};
    std::string resposta;

protected:
    void Form_Load() override {
        lbl.SetCaption("Informe a quantidade:");
        cmdOk.SetCaption("OK");
        cmdOk.Click = [this] {
            resposta = txtQuantidade.Text();
            Unload();
        };
    }
};

// A fixed dialog without a close box, centred on the window it was opened
// from and kept above it.
TEST_F(DialogsTest, AModalFormTakesItsWindowLookAndStaysAboveItsOwner) {
    auto form = ui::New<SampleForm>();
    QWidget& owner = ShowAndWait(*form);
    auto dialog = ui::New<Pergunta>();
    ui::WindowLook look;
    look.borderStyle = 3;
    look.controlBox = false;
    look.startUpPosition = 1;
    // Set before Show, so the window the handler inspects already has this look.
    dialog->SetWindow(look);
    QWidget* shown = nullptr;
    form->cmdPesquisar.Click = [&] { dialog->Show(ui::vbModal); };
    WhenModal([&](QWidget& w) {
        shown = &w;
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_EQ(w.windowHandle()->transientParent(), owner.windowHandle());
        // Allows 12 pixels in total, across plus down: centres 5 and 7 apart pass, 6 and 7 do not.
        EXPECT_LE((w.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 12);  // the frame is only known once shown
        // Unloading ends the modal Show, which lets the mouseClick below return.
        dialog->Unload();
    });
    QTest::mouseClick(WidgetOf(form->cmdPesquisar), Qt::LeftButton);
    EXPECT_NE(shown, nullptr);
}

TEST_F(DialogsTest, AModalFormOpenedFromAFormReturnsWhenItCloses) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    std::string answer;
    std::vector<std::string> order;
    // Show blocks until the form is unloaded, so the handler's entry must fall between "abre" and
    // "voltou". The answer is read while this local still holds the dialog.
    form->cmdPesquisar.Click = [&] {
        auto dialog = ui::New<Pergunta>();
        order.push_back("abre");
        dialog->Show(ui::vbModal);
        order.push_back("voltou");
        answer = dialog->resposta;
    };
    WhenModal([&](QWidget& w) {
        order.push_back("modal " + w.windowTitle().toStdString());
        // No name is needed, as the form has a single text box. The click gives it the focus
        // before the typing.
        auto* edit = w.findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton);
        TypeText(edit, QStringLiteral("12"));
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
    });
    QTest::mouseClick(WidgetOf(form->cmdPesquisar), Qt::LeftButton);
    EXPECT_EQ(order, (std::vector<std::string>{"abre", "modal Quantidade", "voltou"}));
    EXPECT_EQ(answer, "12");
    // Waited for, since the owner's activation may only arrive through the event loop after the
    // dialog has closed.
    EXPECT_TRUE(WaitFor([&] { return ui::ActiveForm() == form.get(); }));
}

} // namespace
} // namespace uiqt::testing
