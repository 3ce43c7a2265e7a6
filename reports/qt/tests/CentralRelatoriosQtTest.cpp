// The report centre under Qt, off-screen: its picture in the build folder's
// screenshots, every family button shown whole.
#include <reports/frm_central_relatorios.h>

#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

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
    central->Unload();
    telas.ProcessEvents();
}
