#pragma once
// The Qt rendering of the screen model. The host program creates one
// Platform on its user-interface thread, before any screen is shown; from
// then on every model form shows as a real window, every box and file dialog
// as a real Qt dialog, rt::DoEvents runs Qt's event loop and the timers of
// the model tick on it. The screens never see Qt: this header names no Qt
// type either, only forward declarations for tests and pictures.
//
//   int main(int argc, char** argv) {
//       uiqt::Platform screens(argc, argv);
//       ... open the first screen ...
//       return screens.Exec();
//   }
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace ui {
class Control;
class Form;
class Grid;
} // namespace ui

namespace uiqt {

class Platform {
public:
    // Makes the QApplication when there is none yet (and then owns it), maps
    // the fonts, loads Qt's Portuguese texts and installs the screen host,
    // the dialog services and the yield hook. Everything it replaced is put
    // back when it is destroyed.
    Platform(int& argc, char** argv);
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Runs the event loop until the last loaded form is unloaded (a hidden
    // form still loaded keeps it running, as in the original platform) or
    // the application quits.
    int Exec();
    // Handles what is pending now: window events, deferred refreshes of the
    // windows, due timers of the model.
    void ProcessEvents();

    // An error that escaped a screen's event handler (the user's input is
    // the top of the call chain). By default it is shown in a critical box;
    // tests record it instead. Returns the handler it replaces.
    using ErrorHandler = std::function<void(int number, const std::string& description, const std::string& source)>;
    ErrorHandler SetErrorHandler(ErrorHandler handler);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The window of a shown form and the widget of a control (nullptr when the
// form has no window, or the kind has no widget: timers, image lists,
// context menus).
QWidget* WindowOf(const ui::Form& form) noexcept;
QWidget* WidgetOf(const ui::Control& control) noexcept;
// The text a shown grid's window draws in the cell (the grid's row and
// column numbers); empty when the grid has no window or no such cell.
std::string ShownCellText(const ui::Grid& grid, int row, int col);

// Writes a picture of the form's window to the file (PNG by the extension).
// A window with tab strips gets one more picture for each page of a strip
// not shown at the time, beside the file ("<name>_<strip>_<page from
// 1>.png"): each page is shown in the window alone (the screen is not told,
// so none of its code runs), pictured, and the page that was shown put back.
bool SaveFormPicture(const ui::Form& form, const std::filesystem::path& file);
// Called with the form and the file each time SaveFormPicture has written a
// picture, with the window as pictured (the picture tests check the
// captions and the layout there). Returns the hook it replaces; an empty
// one calls nothing.
using PictureHook = std::function<void(const ui::Form& form, const std::filesystem::path& file)>;
PictureHook SetPictureHook(PictureHook hook);

// A caption its control does not show whole: the control, the caption and
// the room it needs against the room it has, in pixels (widths, or heights
// for wrapped and several-line captions).
struct CaptionCut {
    std::string control;
    std::string caption;
    int needed = 0;
    int room = 0;
};
// Every visible caption of the shown form that is wider (or, wrapped,
// taller) than its control, and every label lower than its line of text:
// labels, buttons, check and option buttons, frame captions, tabs and grid
// column titles, each measured with the font it is drawn in, and every item
// of a drop-down list or list against the box that shows it. Empty when the
// form has no window.
std::vector<CaptionCut> CaptionsCut(const ui::Form& form);

// A control of a shown window that the clerk cannot see whole, besides a
// cut caption: covered by another control, crossing its frame's border,
// clipped by the container or the window it stands in, or a button that
// shows neither caption nor picture; or a bar across its container
// (ui::Control::SpansWidth) that stops short of the container's edge, or a
// frame that fills it down (SpansHeight) short of its bottom.
struct LayoutFault {
    enum class Kind { Covered, CrossesBorder, Clipped, Blank, Short };
    Kind kind = Kind::Covered;
    // The control at fault (a toolbar's button as "<toolbar> botão <n>").
    std::string control;
    // What covers it, the frame or tab strip whose border it crosses, or
    // the container that clips it or whose edge it stops short of ("janela"
    // for the window itself); empty for a blank button.
    std::string other;
};
// Every such fault of the visible controls of the shown form, each pair of
// overlapping controls once (the one drawn under is the one covered). Of a
// label, check or option button only what it draws counts (its caption,
// its box), not the empty room its control is given. Empty when the form
// has no window.
std::vector<LayoutFault> LayoutFaults(const ui::Form& form);
// Writes a picture of the whole screen (every window shown on it) to the
// file; the error report's screen capture. False when nothing could be
// grabbed or written.
bool CaptureScreen(const std::filesystem::path& file);

// Maps the screens' "Tahoma" to the metric-compatible free font when it is
// installed, else to DejaVu Sans, and makes it the application's font at
// 8 points. Done by Platform; exposed for the report rendering.
void ConfigureFonts();
// The family actually used for "Tahoma" after ConfigureFonts.
std::string TahomaFamily();
// The application's font now, as "<family> <points>" ("Tahoma 8").
std::string ApplicationFont();

} // namespace uiqt
