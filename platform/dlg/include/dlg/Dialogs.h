#pragma once
// The platform's modal boxes: message box and input box, shown through one
// process-wide dialog service. The screen platform installs the real (Qt)
// service; tests install dlg::ScriptedDialogs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dlg {

// Buttons (the low bits of the buttons argument).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
// Icons.
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Default button.
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
inline constexpr int vbDefaultButton4 = 768;
// Modality (every box is modal to the application here; kept so the
// argument arrives byte for byte).
inline constexpr int vbApplicationModal = 0;
inline constexpr int vbSystemModal = 4096;

// Answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

inline constexpr int kButtonsMask = 0x0007;
inline constexpr int kIconMask = 0x0070;
inline constexpr int kDefaultButtonMask = 0x0300;

// What a message box is asked to show. The title is already resolved: an
// empty title given to MsgBox arrives as ApplicationTitle().
struct MessageBoxRequest {
    std::string prompt;
    int buttons = vbOKOnly;  // the whole argument, as given
    std::string title;

    int ButtonSet() const noexcept { return buttons & kButtonsMask; }
    int Icon() const noexcept { return buttons & kIconMask; }
    int DefaultButton() const noexcept { return buttons & kDefaultButtonMask; }
};

struct InputBoxRequest {
    std::string prompt;
    std::string title;  // resolved as for a message box
    std::string defaultText;
};

// The answers a button set offers, in button order (vbYesNoCancel gives
// vbYes, vbNo, vbCancel). An unknown set offers OK only, as the platform
// shows it.
std::vector<int> AnswersOf(int buttonSet);

class DialogService {
public:
    virtual ~DialogService();

    // Shows the box modally and returns the button pressed (vbOK ... vbNo).
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    // Shows the input box modally: the text typed, or no text when the user
    // cancelled.
    virtual std::optional<std::string> InputBox(const InputBoxRequest& request) = 0;

    // Further dialogs of the platform (file open and save) have services of
    // their own and run between the same hooks (RunBetweenBoxHooks), so this
    // interface stays the two boxes.
};

// Installs the process-wide service; returns the one it replaces. Passing no
// service restores the headless default, which raises on every box.
std::shared_ptr<DialogService> SetService(std::shared_ptr<DialogService> service);
std::shared_ptr<DialogService> Service();

// Installs a service for the lifetime of the guard, then puts back the one
// that was there.
class ScopedService {
public:
    explicit ScopedService(std::shared_ptr<DialogService> service);
    ~ScopedService();
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    std::shared_ptr<DialogService> previous_;
};

// The title of a box shown without one ("Retaguarda" unless the host sets
// its own).
std::string ApplicationTitle();
void SetApplicationTitle(std::string title);

// Hooks of the screen platform, all optional; each setter returns the hook it
// replaces. Around every box: before (the active screen is deactivated), the
// box, after (it is activated again, also when the box failed), then the
// focus return (the active control gets the focus back; its errors are
// ignored, there may be no control at all).
using Hook = std::function<void()>;
Hook SetBeforeBoxHook(Hook hook);
Hook SetAfterBoxHook(Hook hook);
Hook SetFocusReturnHook(Hook hook);

// Runs show (one modal dialog of the platform) between those hooks, as every
// message box and input box is run; for the other dialogs of the platform.
void RunBetweenBoxHooks(const std::function<void()>& show);

// The language's MsgBox: returns the button pressed.
int MsgBox(std::string_view prompt, int buttons = vbOKOnly, std::string_view title = {});

// The language's InputBox: the text typed, or "" when the user cancelled.
std::string InputBox(std::string_view prompt, std::string_view title = {}, std::string_view defaultText = {});

} // namespace dlg
