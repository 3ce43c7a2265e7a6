// The model decides which form is active; Qt's window activation reaches it
// only when the user switches windows, and never twice for one switch.
#include <QTimer>

#include <ui/Controls.h>
#include <ui/Input.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

class Tela : public ui::Form {
public:
    Tela(std::string name, std::vector<std::string>& log) : Form(name), log_(log) { SetCaption(name); }
    ui::TextBox txt{this, "txt"};

protected:
    void Form_Activate() override { log_.push_back("Activate " + FormName()); }
    void Form_Deactivate() override { log_.push_back("Deactivate " + FormName()); }

private:
    std::vector<std::string>& log_;
};

using ActivationTest = QtScreensTest;

TEST_F(ActivationTest, CodeAndUserSwitchesEachActivateOnce) {
    std::vector<std::string> log;
    auto a = ui::New<Tela>("clientes", log);
    auto b = ui::New<Tela>("produtos", log);
    ShowAndWait(*a);
    ShowAndWait(*b);
    QTest::qWait(50);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"Activate clientes", "Deactivate clientes", "Activate produtos"}));
    EXPECT_EQ(ui::ActiveForm(), b.get());
    EXPECT_EQ(QApplication::activeWindow(), WindowOf(*b));

    // The user brings the first window forward.
    log.clear();
    WindowOf(*a)->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return ui::ActiveForm() == a.get(); }));
    QTest::qWait(50);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"Deactivate produtos", "Activate clientes"}));

    // Code brings the second forward: one activation, Qt follows.
    log.clear();
    b->Show();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == WindowOf(*b); }));
    QTest::qWait(50);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"Deactivate clientes", "Activate produtos"}));
    EXPECT_EQ(ui::ActiveForm(), b.get());
}

TEST_F(ActivationTest, TheEventLoopEndsWhenTheLastFormIsUnloaded) {
    std::vector<std::string> log;
    auto a = ui::New<Tela>("clientes", log);
    auto b = ui::New<Tela>("produtos", log);
    ShowAndWait(*a);
    ShowAndWait(*b);
    b->Hide();
    QTimer::singleShot(20, [&] { a->Unload(); });
    bool stillRunning = false;
    QTimer::singleShot(200, [&] {
        stillRunning = true;  // the hidden form is still loaded
        b->Unload();
    });
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(TestPlatform().Exec(), 0);
    EXPECT_TRUE(stillRunning);
    EXPECT_FALSE(b->IsLoaded());
}

} // namespace
} // namespace uiqt::testing
