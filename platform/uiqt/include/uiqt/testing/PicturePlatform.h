#pragma once
// The Qt platform of the picture tests (header only, for test programs):
// the screens show as real windows, but every message box, input box and
// file dialog still goes to the dialog services the test had installed
// before (the scripted ones of its fixture, or the headless default that
// raises). A real Qt box would wait for a click nobody gives, off-screen,
// until the test runner's time-out; here a box nobody scripted fails the
// test at once, with its text. An error that escapes a handler fails the
// test too, instead of showing its critical box. Each picture saved with
// SaveFormPicture (each tab page's too) is checked for captions its control
// cuts (a label, button, check or option button, frame caption, tab or grid
// title, or a list's item, wider, or wrapped taller, than its room; a label
// lower than its line) and for controls the clerk cannot see whole (covered by another,
// across their frame's border, clipped by their container or the window, a
// button with neither caption nor picture): each one fails the test,
// naming the picture and the control.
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

// Fails the running test once for each control of the picture's form that
// is covered, crosses its frame's border, is clipped, or is a button blank.
inline void ReportLayoutFaults(const ui::Form& form, const std::filesystem::path& file) {
    const std::string figura = file.filename().string();
    for (const LayoutFault& f : LayoutFaults(form)) {
        switch (f.kind) {
        case LayoutFault::Kind::Covered:
            ADD_FAILURE() << "controle coberto em " << figura << ", " << f.control << ": por " << f.other;
            break;
        case LayoutFault::Kind::CrossesBorder:
            ADD_FAILURE() << "controle sobre a borda em " << figura << ", " << f.control << ": de " << f.other;
            break;
        case LayoutFault::Kind::Clipped:
            ADD_FAILURE() << "controle cortado em " << figura << ", " << f.control << ": por " << f.other;
            break;
        case LayoutFault::Kind::Blank:
            ADD_FAILURE() << "botão sem legenda nem figura em " << figura << ", " << f.control;
            break;
        }
    }
}

// Both checks of a picture.
inline void ReportPictureFaults(const ui::Form& form, const std::filesystem::path& file) {
    ReportCaptionsCut(form, file);
    ReportLayoutFaults(form, file);
}

// While it lives, each picture saved with SaveFormPicture is checked
// (ReportPictureFaults); for picture tests that keep a bare Platform.
class PictureCheck {
public:
    PictureCheck() : before_(SetPictureHook(&ReportPictureFaults)) {}
    ~PictureCheck() { SetPictureHook(std::move(before_)); }
    PictureCheck(const PictureCheck&) = delete;
    PictureCheck& operator=(const PictureCheck&) = delete;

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
    PictureCheck pictures_;
    std::shared_ptr<dlg::DialogService> boxes_;
    std::shared_ptr<dlg::FileDialogService> files_;
    std::unique_ptr<Platform> platform_;
    // Put back over the Qt services the platform installed; removed before
    // the platform restores what it replaced.
    dlg::ScopedService keepBoxes_;
    dlg::ScopedFileDialogService keepFiles_;
};

} // namespace uiqt::test
