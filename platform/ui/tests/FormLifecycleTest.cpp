#include <gtest/gtest.h>

#include <ui/Controls.h>
#include <ui/testing/GTestScreens.h>

namespace {
class Tela : public ui::Form {
public:
    Tela() : Form("tela", "Teste") { SetCaption("Tela"); }
    ui::TextBox txt{this, "txt"};
};
} // namespace

TEST(FormLifecycle, Builds) {
    ui::test::ScreensGuard screens;
    auto f = ui::New<Tela>();
    f->Show();
    EXPECT_TRUE(f->IsActive());
}
