#pragma once
// The platform's file open and save dialogs, behind a process-wide service
// of their own (the rendering installs the real one; tests install
// ScriptedFileDialogs). Each dialog runs between the screen platform's box
// hooks, as a message box does: the active screen is deactivated before it
// and activated after it.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dlg {

// The dialog's Flags, those the screens set.
inline constexpr int cdlOFNReadOnly = 0x1;
inline constexpr int cdlOFNOverwritePrompt = 0x2;
inline constexpr int cdlOFNHideReadOnly = 0x4;
inline constexpr int cdlOFNPathMustExist = 0x800;
inline constexpr int cdlOFNFileMustExist = 0x1000;
// What ShowOpen / ShowSave raise when the user cancels with CancelError on.
inline constexpr int cdlCancel = 32755;

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    std::string title;
    // "Description|pattern|Description|pattern", as the platform took it.
    std::string filter;
    int filterIndex = 1;
    std::string initDir;
    std::string fileName;  // proposed name
    std::string defaultExt;
    int flags = 0;
};

struct FileDialogAnswer {
    std::string fileName;  // full path
    int filterIndex = 1;
};

class FileDialogService {
public:
    virtual ~FileDialogService();
    // Shows the dialog modally: the chosen file, or nothing when the user
    // cancelled.
    virtual std::optional<FileDialogAnswer> ShowFileDialog(const FileDialogRequest& request) = 0;
};

// Installs the process-wide service; returns the one it replaces. Without
// one every dialog raises (there is nobody to answer it).
std::shared_ptr<FileDialogService> SetFileDialogService(std::shared_ptr<FileDialogService> service);
std::shared_ptr<FileDialogService> CurrentFileDialogService();

class ScopedFileDialogService {
public:
    explicit ScopedFileDialogService(std::shared_ptr<FileDialogService> service);
    ~ScopedFileDialogService();
    ScopedFileDialogService(const ScopedFileDialogService&) = delete;
    ScopedFileDialogService& operator=(const ScopedFileDialogService&) = delete;

private:
    std::shared_ptr<FileDialogService> previous_;
};

// The common dialog control as the screens use it: set the properties, call
// ShowOpen or ShowSave, read FileName (and FileTitle, FilterIndex). A cancel
// leaves FileName as it was, or raises cdlCancel when CancelError is set.
class CommonDialog {
public:
    std::string DialogTitle;
    std::string Filter;
    int FilterIndex = 0;
    std::string InitDir;
    std::string FileName;
    std::string FileTitle;  // the chosen file's name without its folder
    std::string DefaultExt;
    int Flags = 0;
    bool CancelError = false;

    // True when a file was chosen.
    bool ShowOpen();
    bool ShowSave();

private:
    bool Run(FileDialogRequest::Kind kind);
};

// The file dialogs of tests: every dialog is recorded as it was asked and
// answered from a queue; an unscripted dialog or one of the other kind is a
// failure, handed to the failure handler and thrown as UnscriptedFileDialog.
class UnscriptedFileDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedFileDialogs : public FileDialogService {
public:
    using FailureHandler = std::function<void(const std::string& message)>;

    ScriptedFileDialogs& ExpectOpen(std::string fileName, int filterIndex = 0);
    ScriptedFileDialogs& ExpectSave(std::string fileName, int filterIndex = 0);
    ScriptedFileDialogs& ExpectCancel(FileDialogRequest::Kind kind);

    const std::vector<FileDialogRequest>& Requests() const noexcept { return requests_; }
    std::size_t Pending() const noexcept { return answers_.size(); }
    const std::vector<std::string>& Failures() const noexcept { return failures_; }
    void SetFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    std::optional<FileDialogAnswer> ShowFileDialog(const FileDialogRequest& request) override;

private:
    struct Answer {
        FileDialogRequest::Kind kind;
        std::optional<FileDialogAnswer> answer;
    };
    std::deque<Answer> answers_;
    std::vector<FileDialogRequest> requests_;
    std::vector<std::string> failures_;
    FailureHandler onFailure_;
};

} // namespace dlg
