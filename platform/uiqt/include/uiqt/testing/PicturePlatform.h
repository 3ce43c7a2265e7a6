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
//
// Every form checked so is also recorded by its own name (FormName), for a
// census of the forms no test pictures: see PicturedFormsFile.

#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <ui/Form.h>
#include <uiqt/Platform.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace uiqt::test {

// Where this program records the forms it pictured: one file per program,
// "<folder>/<program>.txt", in the folder the environment's
// UIQT_REGISTRO_FIGURAS names (the build sets it for the picture programs);
// empty when it names none, and then nothing is recorded.
inline std::filesystem::path PicturedFormsFile() {
    const char* folder = std::getenv("UIQT_REGISTRO_FIGURAS");
    if (!folder || !*folder) return {};
    return std::filesystem::path(folder) / (std::string(program_invocation_short_name) + ".txt");
}

// Starts this program's record empty: a record that exists says the
// program ran, even when it pictured nothing.
inline void StartPicturedForms() {
    const std::filesystem::path file = PicturedFormsFile();
    if (file.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file, std::ios::trunc).flush();
}

// Adds the form's name to this program's record, one name a line.
inline void RecordPicturedForm(const ui::Form& form) {
    const std::filesystem::path file = PicturedFormsFile();
    if (file.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file, std::ios::app) << form.FormName() << '\n';
}

// Fails the running test once for each caption the picture's form cuts.
inline void ReportCaptionsCut(const ui::Form& form, const std::filesystem::path& file) {
    for (const CaptionCut& cut : CaptionsCut(form))
        ADD_FAILURE() << "legenda cortada em " << file.filename().string() << ", " << cut.control << ": \""
                      << cut.caption << "\" precisa de " << cut.needed << " px, tem " << cut.room;
}

// Fails the running test once for each control of the picture's form that
// is covered, crosses its frame's border, is clipped, is a button blank, or
// is a bar across its container that stops short of its edge.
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
        case LayoutFault::Kind::Short:
            ADD_FAILURE() << "barra aquém da borda em " << figura << ", " << f.control << ": de " << f.other;
            break;
        }
    }
}

// Both checks of a picture, and the form recorded as pictured.
inline void ReportPictureFaults(const ui::Form& form, const std::filesystem::path& file) {
    RecordPicturedForm(form);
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
