/*
 * Drives a report preview window as a user would and checks its title, painted page, page change,
 * zoom and closing. Painting is judged by counting dark pixels in a grab of the page view, and
 * counts are compared between pages. Each action is followed by a round of event processing before
 * its result is read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <report/Viewer.h>
#include <reportqt/Render.h>
#include <ui/Input.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include "Clientes.h"

namespace fs = std::filesystem;

namespace {

uiqt::Platform& Screens() {
    static uiqt::Platform* platform = [] {
        // Set before the platform is built, as Qt reads it when the application starts; the final
        // 0 keeps a value already in the environment.
        if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* p = new uiqt::Platform();
        reportqt::InstallPreview();
        return p;
    }();
    return *platform;
}

// The dark pixels of the page view: what the page painter drew.
int InkOf(QWidget& view) {
    QImage image = view.grab().toImage();
    int ink = 0;
    // Each comparison adds 0 or 1. qGray weighs the channels, so pure red (87) counts as ink and
    // pure green (127) does not.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 96;
    return ink;
}

// Lets the window build, refresh and paint.
void Settle() {
    // Several rounds, at least 100 ms in all, let events queued by one round run in a later one.
    for (int i = 0; i < 10; ++i) {
        Screens().ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(Preview, ThePageShownIsPaintedInTheWindowAndFollowsThePageTools) {
    Screens();
    auto viewer = rpt::Show(rpt::New<reportqt::testing::arClientes>());
    QWidget* window = uiqt::WindowOf(*viewer);
    ASSERT_NE(window, nullptr);
    Settle();
    EXPECT_EQ(window->windowTitle().toStdString(), "Relatório de Clientes");
    QWidget* view = uiqt::WidgetOf(viewer->pvPaginas);
    ASSERT_NE(view, nullptr);
    const int page1 = InkOf(*view);
    EXPECT_GT(page1, 500);  // the bar code, the title and the names
    if (const char* bin = std::getenv("PROJECT_BINARY_DIR")) {
        fs::create_directories(fs::path(bin) / "screenshots");
        uiqt::test::PictureCheck verifica;
        EXPECT_TRUE(uiqt::SaveFormPicture(*viewer, fs::path(bin) / "screenshots" / "report-preview.png"));
    }
    // Page 2 has no bar code: less ink, and the zoom makes the sheet larger.
    ui::user::ClickButton(viewer->tbFerramentas, "Próxima página");
    Settle();
    EXPECT_EQ(viewer->pvPaginas.Page(), 2);
    EXPECT_LT(InkOf(*view), page1);
    auto* sheet = view->findChild<QWidget*>(QStringLiteral("pagina"));
    ASSERT_NE(sheet, nullptr);
    // The same widget is measured again after the zoom, so zooming must resize the sheet, not
    // replace it.
    const int width = sheet->width();
    ui::user::ClickButton(viewer->tbFerramentas, "Aumentar zoom");
    Settle();
    EXPECT_GT(sheet->width(), width);
    ui::user::CloseWindow(*viewer);
    Settle();
    EXPECT_EQ(uiqt::WindowOf(*viewer), nullptr);
}

} // namespace
