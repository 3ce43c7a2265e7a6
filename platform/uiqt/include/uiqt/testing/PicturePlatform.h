#pragma once
// The Qt platform of the picture tests (header only, for test programs):
// the screens show as real windows, but every message box, input box and
// file dialog still goes to the dialog services the test had installed
// before (the scripted ones of its fixture, or the headless default that
// raises). A real Qt box would wait for a click nobody gives, off-screen,
// until the test runner's time-out; here a box nobody scripted fails the
// test at once, with its text. An error that escapes a handler fails the
// test too, instead of showing its critical box. Each picture saved with
// SaveFormPicture is checked for captions its control cuts (a label, button,
// check or option button, frame caption, tab or grid title wider, or
// wrapped taller, than its room): each one fails the test, naming the
// picture, the control and the caption.
//
//     uiqt::test::PicturePlatform telas;
//     auto tela = ui::New<cadastro_pais>();
//     tela->Show(ui::Modality::Modeless);
//     telas.ProcessEvents();
//     uiqt::SaveFormPicture(*tela, pasta / "cadastro_pais.png");

#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <uiqt/Platform.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace uiqt::test {

// Fails the running test once for each caption the picture's form cuts.
inline void ReportCaptionsCut(const ui::Form& form, const std::filesystem::path& file) {
    for (const CaptionCut& cut : CaptionsCut(form))
        ADD_FAILURE() << "legenda cortada em " << file.filename().string() << ", " << cut.control << ": \""
                      << cut.caption << "\" precisa de " << cut.needed << " px, tem " << cut.room;
}

// While it lives, each picture saved with SaveFormPicture has its captions
// checked (ReportCaptionsCut); for picture tests that keep a bare Platform.
class CaptionCheck {
public:
    CaptionCheck() : before_(SetPictureHook(&ReportCaptionsCut)) {}
    ~CaptionCheck() { SetPictureHook(std::move(before_)); }
    CaptionCheck(const CaptionCheck&) = delete;
    CaptionCheck& operator=(const CaptionCheck&) = delete;

private:
    PictureHook before_;
};

class PicturePlatform {
public:
    PicturePlatform()
        : boxes_(dlg::Service()),
          files_(dlg::CurrentFileDialogService()),
          platform_(std::make_unique<Platform>()),
          keepBoxes_(boxes_),
          keepFiles_(files_) {
        platform_->SetErrorHandler([](int number, const std::string& description, const std::string& source) {
            ADD_FAILURE() << "erro " << number << " em " << source << ": " << description;
        });
        // Every picture in the screens' font, whichever test of the program
        // made the first application.
        EXPECT_EQ(ApplicationFont(), TahomaFamily() + " 8");
    }
    PicturePlatform(const PicturePlatform&) = delete;
    PicturePlatform& operator=(const PicturePlatform&) = delete;

    void ProcessEvents() { platform_->ProcessEvents(); }
    Platform& Qt() noexcept { return *platform_; }

private:
    CaptionCheck captions_;
    std::shared_ptr<dlg::DialogService> boxes_;
    std::shared_ptr<dlg::FileDialogService> files_;
    std::unique_ptr<Platform> platform_;
    // Put back over the Qt services the platform installed; removed before
    // the platform restores what it replaced.
    dlg::ScopedService keepBoxes_;
    dlg::ScopedFileDialogService keepFiles_;
};

} // namespace uiqt::test
