// A handler that opens a box runs Qt's event loop inside the user's click:
// the refreshes it lets through must not pull the clicked widget away from
// under the click that is still being delivered.
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <dlg/Dialogs.h>
#include <ui/Input.h>

#include "QtTestSupport.h"
#include "SampleForm.h"

namespace uiqt::testing {
namespace {

using ReentranceTest = QtScreensTest;

QToolButton* ToolButton(ui::Toolbar& toolbar, const QString& text) {
    for (QToolButton* b : WidgetOf(toolbar)->findChildren<QToolButton*>())
        if (b->text() == text && b->isVisible()) return b;
    return nullptr;
}

void AnswerTheBoxWithOk() {
    WhenModal([](QWidget& box) {
        if (auto* m = qobject_cast<QMessageBox*>(&box))
            for (QAbstractButton* b : m->buttons()) {
                b->click();
                return;
            }
    }, "QMessageBox");
}

// What the screens do on "Novo": the buttons change state and a box says
// so, all inside the toolbar's click; "Gravar" gains a separator after it
// too (the bar's shape changes).
TEST_F(ReentranceTest, AToolbarClickThatChangesTheBarAndOpensABoxCompletes) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    std::vector<std::string> clicks;
    form->tbrAcoes.ButtonClick = [&](ui::ToolbarButton& b) {
        clicks.push_back(b.Key());
        if (b.Key() != "novo") return;
        b.SetEnabled(false);
        form->tbrAcoes.ButtonByKey("gravar")->SetCaption("Gravar (F6)");
        form->tbrAcoes.AddButton("Excluir", "excluir");
        AnswerTheBoxWithOk();
        dlg::MsgBox("Novo fornecedor: preencha os dados.", dlg::vbInformation);
    };
    QPointer<QToolButton> novo = ToolButton(form->tbrAcoes, QStringLiteral("Novo"));
    ASSERT_NE(novo, nullptr);
    QTest::mouseClick(novo, Qt::LeftButton);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(clicks, std::vector<std::string>{"novo"});
    QToolButton* after = ToolButton(form->tbrAcoes, QStringLiteral("Novo"));
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->isEnabled());
    QToolButton* gravar = ToolButton(form->tbrAcoes, QStringLiteral("Gravar (F6)"));
    ASSERT_NE(gravar, nullptr);
    ASSERT_NE(ToolButton(form->tbrAcoes, QStringLiteral("Excluir")), nullptr);
    // The buttons still answer after the bar was rebuilt.
    QTest::mouseClick(gravar, Qt::LeftButton);
    QTest::mouseClick(ToolButton(form->tbrAcoes, QStringLiteral("Excluir")), Qt::LeftButton);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(clicks, (std::vector<std::string>{"novo", "gravar", "excluir"}));
}

// The control clicked is an element of a control array that its own click
// destroys, with a box up before the click's release has been handled.
TEST_F(ReentranceTest, AButtonDestroyedByItsOwnClickLeavesNothingBehind) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    auto extra = std::make_unique<ui::CommandButton>(form.get(), "ubSalvar");
    extra->SetIndex(1);
    extra->SetCaption("Salvar e Fechar");
    TestPlatform().ProcessEvents();
    QPointer<QWidget> widget = WidgetOf(*extra);
    ASSERT_NE(widget, nullptr);
    int clicked = 0;
    extra->Click = [&] {
        ++clicked;
        extra.reset();
        AnswerTheBoxWithOk();
        dlg::MsgBox("Fornecedor salvo.", dlg::vbInformation);
    };
    QTest::mouseClick(widget, Qt::LeftButton);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(widget.isNull());
    // The form goes on.
    form->txtRazao.SetText("Ação Ltda");
    TestPlatform().ProcessEvents();
    EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(form->txtRazao))->text(), QString::fromUtf8("Ação Ltda"));
}

// A check box, an option button and a tab strip show the model's answer
// right after their click; one that its own click destroyed shows nothing.
TEST_F(ReentranceTest, AControlDestroyedByItsOwnClickIsNotShownAgain) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    auto check = std::make_unique<ui::CheckBox>(form.get(), "chk_inativo");
    check->SetIndex(1);
    check->SetCaption("Excluir ao marcar");
    auto option = std::make_unique<ui::OptionButton>(form.get(), "optFisica");
    option->SetIndex(1);
    option->SetCaption("Excluir ao escolher");
    TestPlatform().ProcessEvents();
    QPointer<QWidget> checkWidget = WidgetOf(*check), optionWidget = WidgetOf(*option);
    ASSERT_TRUE(checkWidget && optionWidget);
    int clicks = 0;
    check->Click = [&] { ++clicks, check.reset(); };
    option->Click = [&] { ++clicks, option.reset(); };
    QTest::mouseClick(checkWidget, Qt::LeftButton);
    TestPlatform().ProcessEvents();
    QTest::mouseClick(optionWidget, Qt::LeftButton);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(checkWidget.isNull());
    EXPECT_TRUE(optionWidget.isNull());
}

// A text box of a control array removed by its own Change, while Qt still
// has the mouse release of the click that gave it the caret to deliver.
TEST_F(ReentranceTest, ATextBoxDestroyedUnderAClickLeavesNoReleaseBehind) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    auto extra = std::make_unique<ui::TextBox>(form.get(), "txt_razao_social", form->gbPessoa);
    extra->SetIndex(1);
    extra->SetText("linha extra");
    TestPlatform().ProcessEvents();
    QPointer<QWidget> widget = WidgetOf(*extra);
    ASSERT_NE(widget, nullptr);
    extra->GotFocus = [&] { extra.reset(); };
    // The release comes before the event loop ran: the refresh that takes
    // the widget away is queued ahead of what the release leaves to do.
    QTest::mousePress(widget, Qt::LeftButton);
    ASSERT_EQ(extra, nullptr);
    QTest::mouseRelease(widget, Qt::LeftButton);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(extra, nullptr);
    EXPECT_TRUE(widget.isNull());
}

} // namespace
} // namespace uiqt::testing
