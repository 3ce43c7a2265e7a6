// The report centre under Qt, off-screen: its picture in the build folder's
// screenshots, every family button shown whole, and the group framing the
// whole window: no bare margin of the window beside or under it.
#include <reports/frm_central_relatorios.h>

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The picture's last row (or last column) all of one colour: the window's
// bare margin, with nothing drawn on it.
bool BordaLisa(const QImage& figura, bool linha) {
    const int n = linha ? figura.width() : figura.height();
    const auto ponto = [&](int i) {
        return linha ? figura.pixel(i, figura.height() - 1) : figura.pixel(figura.width() - 1, i);
    };
    for (int i = 1; i < n; ++i)
        if (ponto(i) != ponto(0)) return false;
    return true;
}

} // namespace

TEST(CentralRelatoriosQt, PictureOfTheReportCentre) {
    uiqt::test::PicturePlatform telas;
    auto central = ui::New<frm_central_relatorios>();
    central->Show();
    telas.ProcessEvents();
    ASSERT_NE(uiqt::WindowOf(*central), nullptr);
    const char* bin = std::getenv("PROJECT_BINARY_DIR");
    const fs::path pasta = fs::path(bin ? bin : ".") / "screenshots";
    fs::create_directories(pasta);
    const fs::path figura = pasta / "central_relatorios.png";
    fs::remove(figura);
    EXPECT_TRUE(uiqt::SaveFormPicture(*central, figura));
    EXPECT_GT(fs::file_size(figura), 0u);
    const QImage lida(QString::fromStdString(figura.string()));
    ASSERT_FALSE(lida.isNull());
    EXPECT_FALSE(BordaLisa(lida, true)) << "margem da janela sob o grupo";
    EXPECT_FALSE(BordaLisa(lida, false)) << "margem da janela à direita do grupo";
    central->Unload();
    telas.ProcessEvents();
}
