// A form that is a local or a member (not made with ui::New) can be
// destroyed while its window is up: the window lets go of it at once.
#include <QPointer>

#include <ui/Controls.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

class Local : public ui::Form {
public:
    Local() : Form("local") { SetCaption("Tela local"); }
    ui::TextBox txt{this, "txt"};
    ui::Timer tmr{this, "tmr"};
};

using FormDestroyedTest = QtScreensTest;

TEST_F(FormDestroyedTest, TheWindowOfADestroyedLoadedFormGoesAndNothingReachesIt) {
    QPointer<QWidget> window;
    {
        Local form;
        form.tmr.SetInterval(5);
        window = &ShowAndWait(form);
        form.txt.SetText("digitado");
        ASSERT_FALSE(window.isNull());
    }
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "hidden at once";
    // Timer ticks, repaints and the deferred refresh would reach the freed
    // form if the window still held it.
    ASSERT_TRUE(WaitFor([&] { return window.isNull(); }));
    QTest::qWait(30);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(ui::FindOpenForm("Tela local"), nullptr);
    EXPECT_TRUE(ui::OpenForms().empty());
}

} // namespace
} // namespace uiqt::testing
