#pragma once
// The dialog service of tests: every box is recorded exactly as it was asked
// (text, title, buttons, icon, default button) and answered from a queue of
// scripted answers. A box nobody scripted, a box of the other kind, or an
// answer that the box does not offer is a failure: it is recorded, handed to
// the failure handler (the GoogleTest helper in dlg/testing/GTestDialogs.h
// fails the running test) and thrown as UnscriptedDialog. That type stands
// outside the std::exception family on purpose: every trap of the system
// catches std::exception (rt::Error among them), so an unscripted box goes
// through all of them to the test without a trap having to know of it.
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <dlg/Dialogs.h>

namespace dlg {

class UnscriptedDialog {
public:
    explicit UnscriptedDialog(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept { return message_.c_str(); }

private:
    std::string message_;
};

class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, Input };

    struct Box {
        Kind kind = Kind::Message;
        std::string prompt;
        std::string title;
        int buttons = 0;  // message boxes: the whole argument
        std::string defaultText;  // input boxes
        // What the script answered: the button, or for an input box the text
        // (no text for a cancel).
        int answer = 0;
        std::optional<std::string> text;

        int ButtonSet() const noexcept { return buttons & kButtonsMask; }
        int Icon() const noexcept { return buttons & kIconMask; }
        int DefaultButton() const noexcept { return buttons & kDefaultButtonMask; }
    };

    using FailureHandler = std::function<void(const std::string& message)>;

    // Scripts the answer of the next message box (the button pressed).
    ScriptedDialogs& ExpectMsgBox(int answer = vbOK);
    // Scripts the answer of the next input box: the text typed, or a cancel.
    ScriptedDialogs& ExpectInputBox(std::string answer);
    ScriptedDialogs& ExpectInputBoxCancel();

    // Every box shown so far, in order (failed ones included).
    std::vector<Box> Boxes() const;
    // The last box; raises std::logic_error when none was shown.
    Box LastBox() const;
    // Scripted answers not used yet.
    std::size_t Pending() const;
    // Failures so far (unscripted boxes, wrong kind, answer not offered).
    std::vector<std::string> Failures() const;
    // Forgets boxes, answers and failures.
    void Clear();

    // Called on every failure before it is thrown; by default it writes the
    // failure to standard error.
    void SetFailureHandler(FailureHandler handler);

    int MessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> InputBox(const InputBoxRequest& request) override;

private:
    struct Answer {
        Kind kind;
        int button = 0;
        std::optional<std::string> text;
    };

    // Records the box and takes its answer, or fails.
    Answer Take(std::unique_lock<std::mutex>& lock, Box box);
    [[noreturn]] void Fail(std::unique_lock<std::mutex>& lock, std::string message);

    mutable std::mutex mutex_;
    std::deque<Answer> answers_;
    std::vector<Box> boxes_;
    std::vector<std::string> failures_;
    FailureHandler onFailure_;
};

} // namespace dlg
