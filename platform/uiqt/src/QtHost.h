#pragma once
// The screen host with real windows: one FormWindow per loaded form, modal
// forms in nested event loops, popups and the certificate picker as Qt
// dialogs.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <ui/Form.h>
#include <uiqt/Platform.h>

namespace uiqt {

class FormWindow;

class QtHost final : public QObject, public ui::Host {
public:
    QtHost();
    ~QtHost() override;

    // The host of the running Platform (nullptr when none).
    static QtHost* Instance() noexcept;

    FormWindow* WindowFor(const ui::Form& form) const noexcept;

    // Runs the model's reaction to one piece of user input (or a timer): an
    // error that escapes it is reported, never thrown into Qt.
    void Run(const std::function<void()>& action);
    void ReportError(int number, const std::string& description, const std::string& source);
    Platform::ErrorHandler SetErrorHandler(Platform::ErrorHandler handler);

    // A window of ours became Qt's active window.
    void WindowActivated(FormWindow& window);
    // The window is gone (its form unloaded, or the form itself destroyed).
    void Forget(const ui::Form* form, FormWindow* window);
    // Flushes every window's pending refresh.
    void FlushWindows();
    // Windows whose form went away without an unload (ResetForms) are closed.
    void SweepWindows();
    // While Platform::Exec runs, the last form unloaded ends it.
    void SetExecRunning(bool running) noexcept { execRunning_ = running; }

    // ui::Host
    void FormLoaded(ui::Form& form) override;
    void FormShown(ui::Form& form, bool modal) override;
    void FormHidden(ui::Form& form) override;
    void FormUnloaded(ui::Form& form) override;
    void FormDestroyed(ui::Form& form) override;
    void FormActivated(ui::Form& form) override;
    void FormDeactivated(ui::Form& form) override;
    void BringToFront(ui::Form& form) override;
    void RunModal(ui::Form& form) override;
    int RunPopupMenu(ui::ContextMenu& menu) override;
    std::string PickCertificate(int mode) override;
    void MousePointerChanged(int pointer) override;
    void ProcessEvents() override;
    [[noreturn]] void Fail(const std::string& message) override;

private:
    FormWindow& Ensure(ui::Form& form);
    void EndModal(const ui::Form& form);

    std::unordered_map<const ui::Form*, QPointer<FormWindow>> windows_;
    struct Modal {
        const ui::Form* form;
        QEventLoop* loop;
    };
    std::vector<Modal> modal_;
    QElapsedTimer sinceEvents_;
    Platform::ErrorHandler onError_;
    // The form the model activated last while Qt has not caught up yet: a
    // Qt activation of another window meanwhile is Qt's lag, not the user.
    const ui::Form* pendingActivation_ = nullptr;
    QElapsedTimer pendingSince_;
    bool reporting_ = false;
    bool hourglass_ = false;
    bool execRunning_ = false;
};

} // namespace uiqt
