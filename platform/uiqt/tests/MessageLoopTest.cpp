// A long loop that calls rt::DoEvents lets Qt's event loop run: a 30 ms
// timer of the screen ticks and its progress bar moves on the window.
#include <chrono>

#include <QElapsedTimer>
#include <QProgressBar>

#include <rt/MessageLoop.h>
#include <ui/Controls.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

class Processando : public ui::Form {
public:
    Processando() : Form("processando") { SetCaption("Processando estoque"); }
    ui::Label lblEtapa{this, "lblEtapa"};
    ui::ProgressBar pbEstoque{this, "pbEstoque"};
    ui::Timer tmrProgresso{this, "tmrProgresso"};
    int ticks = 0;

protected:
    void Form_Load() override {
        lblEtapa.SetCaption("Reprocessando o estoque…");
        tmrProgresso.SetInterval(30);
        tmrProgresso.Tick = [this] {
            ++ticks;
            pbEstoque.SetValue(std::min(100.0f, pbEstoque.Value() + 10));
        };
    }
};

using MessageLoopTest = QtScreensTest;

// The widget counts hundredths of the model's value.
int Shown(ui::ProgressBar& bar) { return qobject_cast<QProgressBar*>(WidgetOf(bar))->value() / 100; }

TEST_F(MessageLoopTest, ALoopCallingDoEventsLetsTheTimerMoveTheBar) {
    auto form = ui::New<Processando>();
    ShowAndWait(*form);
    ASSERT_EQ(Shown(form->pbEstoque), 0);
    // The mapper's loop: busy, with no event loop of its own, yielding per
    // row; bounded so a broken hook fails instead of hanging.
    QElapsedTimer spent;
    spent.start();
    volatile long work = 0;
    while (Shown(form->pbEstoque) < 30 && spent.elapsed() < 3000) {
        for (int i = 0; i < 2000; ++i) work = work + i;
        rt::DoEvents();
    }
    EXPECT_GE(form->ticks, 3);
    EXPECT_GE(Shown(form->pbEstoque), 30);
}

TEST_F(MessageLoopTest, TimersTickInTheEventLoopAndStopWhenTheFormCloses) {
    auto form = ui::New<Processando>();
    ShowAndWait(*form);
    QElapsedTimer spent;
    spent.start();
    while (form->ticks < 3 && spent.elapsed() < 3000) QTest::qWait(10);
    EXPECT_GE(form->ticks, 3);
    form->Unload();
    const int ticks = form->ticks;
    QTest::qWait(100);
    EXPECT_EQ(form->ticks, ticks);
}

// A timer element of a control array destroyed while its window is up:
// the window learns of it only at its next refresh, and the timer must not
// tick in between.
TEST_F(MessageLoopTest, ATimerDestroyedWhileRunningTicksNoMore) {
    auto form = ui::New<Processando>();
    ShowAndWait(*form);
    form->tmrProgresso.SetEnabled(false);
    auto extra = std::make_unique<ui::Timer>(form.get(), "tmrProgresso");
    extra->SetIndex(1);
    int ticks = 0;
    extra->Tick = [&ticks] { ++ticks; };
    extra->SetInterval(10);
    // Nothing else changes on the form: the new timer starts by itself.
    QElapsedTimer waited;
    waited.start();
    while (ticks == 0 && waited.elapsed() < 2000) QTest::qWait(5);
    ASSERT_GT(ticks, 0);
    extra.reset();
    const int before = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, before);
}

} // namespace
} // namespace uiqt::testing
