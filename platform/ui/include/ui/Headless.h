#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <rt/Date.h>
#include <ui/Form.h>

namespace ui {

// Thrown after a failure of the headless host has been recorded (a modal
// form, popup menu or picker that no script expected): the system's error
// traps catch rt::Error and let it through.
class UnscriptedScreen : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The host of tests: no windows. A modal form runs the script the test
// registered for it while it is open; popups and the certificate picker
// take scripted answers; a virtual clock moves the timers. Installs itself
// as the host for its lifetime and, at the end, unloads whatever is left
// (without events) and puts the previous host back.
class HeadlessScreens : public Host {
public:
    using Script = std::function<void(Form&)>;
    using FailureHandler = std::function<void(const std::string& message)>;

    HeadlessScreens();
    ~HeadlessScreens() override;
    HeadlessScreens(const HeadlessScreens&) = delete;
    HeadlessScreens& operator=(const HeadlessScreens&) = delete;

    // Scripts the next modal showing of the form whose name (or else
    // caption) is the given text: the script runs while the form is shown
    // and is expected to close it (a button, a key, CloseWindow). Scripts of
    // one form run in the order given; nested modal forms run their own.
    HeadlessScreens& ExpectModal(std::string formNameOrCaption, Script script);
    template <class T>
    HeadlessScreens& ExpectModal(std::string formNameOrCaption, std::function<void(T&)> script) {
        return ExpectModal(std::move(formNameOrCaption), [script = std::move(script)](Form& f) {
            script(dynamic_cast<T&>(f));
        });
    }
    // Scripts the next popup of the menu: the entry with this caption is
    // chosen; "" dismisses the menu.
    HeadlessScreens& ExpectPopup(std::string menuName, std::string caption);
    // Scripts the next certificate choice: a serial number, "" gives up.
    HeadlessScreens& ExpectCertificate(std::string serialNumber);

    // Life-cycle events in order ("Load f", "Activate f", "Deactivate f",
    // "Unload f", "ShowModal f", "EndModal f", "Show f", "Hide f").
    const std::vector<std::string>& Log() const noexcept { return log_; }
    void ClearLog() { log_.clear(); }
    // Scripts and answers not used yet.
    std::size_t Pending() const noexcept;
    std::vector<std::string> Failures() const { return failures_; }
    // Called on every failure before it is thrown; by default it writes to
    // standard error.
    void SetFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    // The virtual clock: rt::Now() answers it from StartClock on (every
    // timer starts a new interval then, also those of forms already loaded).
    // Advance moves it, stopping at every timer's due time to let it tick.
    void StartClock(rt::Date start);
    void Advance(int milliseconds);
    rt::Date Now() const noexcept;

    // Host.
    void FormLoaded(Form&) override;
    void FormShown(Form&, bool modal) override;
    void FormHidden(Form&) override;
    void FormUnloaded(Form&) override;
    void FormActivated(Form&) override;
    void FormDeactivated(Form&) override;
    void RunModal(Form& form) override;
    int RunPopupMenu(ContextMenu& menu) override;
    std::string PickCertificate(int mode) override;
    [[noreturn]] void Fail(const std::string& message) override;

private:
    struct Expected {
        std::string name;
        Script script;
    };
    struct Popup {
        std::string menu, caption;
    };
    Host* previous_;
    std::vector<Expected> modal_;
    std::vector<Popup> popups_;
    std::vector<std::string> certificates_;
    std::vector<std::string> log_;
    std::vector<std::string> failures_;
    FailureHandler onFailure_;
    void Record(const std::string& message);
    std::unique_ptr<rt::ScopedClock> clock_;
    int64_t nowMs_ = 0;
};

} // namespace ui
