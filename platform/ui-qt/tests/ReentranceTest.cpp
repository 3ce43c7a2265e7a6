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

} // namespace
} // namespace uiqt::testing
