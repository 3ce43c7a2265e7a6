/*
 * Carries a file dialog from the properties of CommonDialog to the installed service and back.
 * ShowOpen and ShowSave share Run, which copies the properties into a request, shows it through
 * ShowBetweenHooks and writes the answer back only when a file was chosen. The service slot has a
 * mutex of its own, while the hooks are those of the message boxes. ScriptedFileDialogs is a
 * service that takes its answers from a queue.
 */
#include <dlg/FileDialogs.h>

#include <iostream>
#include <mutex>
#include <utility>

#include <dlg/Dialogs.h>
#include <rt/Error.h>

namespace dlg {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<FileDialogService>& Slot() {
    // Never deleted, so the slot stays usable during static destruction.
    static auto* slot = new std::shared_ptr<FileDialogService>;
    return *slot;
}

std::optional<FileDialogAnswer> ShowBetweenHooks(const FileDialogRequest& request) {
    // This copy keeps the service alive while its dialog is open, even if the slot changes. A
    // missing service raises before any hook runs, whereas the headless message box service fails
    // between the hooks.
    auto service = CurrentFileDialogService();
    if (!service)
        rt::Raise(rt::errnum::InvalidProcedureCall,
                  "Nenhum serviço de diálogos de arquivo instalado; o diálogo \"" + request.title +
                      "\" não pode ser exibido",
                  "dlg");
    // RunBetweenBoxHooks returns nothing, so the lambda hands the answer out through this
    // variable.
    std::optional<FileDialogAnswer> answer;
    RunBetweenBoxHooks([&] { answer = service->ShowFileDialog(request); });
    return answer;
}

std::string FileTitleOf(const std::string& path) {
    // Accepts both separators: "C:\dados\nota.txt" gives "nota.txt". A path without one is
    // returned whole, and one that ends in a separator gives an empty title.
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

FileDialogService::~FileDialogService() = default;

std::shared_ptr<FileDialogService> SetFileDialogService(std::shared_ptr<FileDialogService> service) {
    std::lock_guard lock(Mutex());
    return std::exchange(Slot(), std::move(service));
}

std::shared_ptr<FileDialogService> CurrentFileDialogService() {
    std::lock_guard lock(Mutex());
    return Slot();
}

ScopedFileDialogService::ScopedFileDialogService(std::shared_ptr<FileDialogService> service)
    : previous_(SetFileDialogService(std::move(service))) {}

ScopedFileDialogService::~ScopedFileDialogService() { SetFileDialogService(std::move(previous_)); }

bool CommonDialog::ShowOpen() { return Run(FileDialogRequest::Kind::Open); }
bool CommonDialog::ShowSave() { return Run(FileDialogRequest::Kind::Save); }

bool CommonDialog::Run(FileDialogRequest::Kind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = DialogTitle;
    request.filter = Filter;
    // Filters count from 1; an unset (0) or negative index asks for the first one, without
    // changing the property itself.
    request.filterIndex = FilterIndex > 0 ? FilterIndex : 1;
    request.initDir = InitDir;
    request.fileName = FileName;
    request.defaultExt = DefaultExt;
    request.flags = Flags;
    std::optional<FileDialogAnswer> answer = ShowBetweenHooks(request);
    if (!answer) {
        // CancelError decides only how the cancel is reported; FileName, FileTitle and FilterIndex
        // are untouched either way.
        if (CancelError) rt::Raise(cdlCancel, "Cancelar foi selecionado.", "CommonDialog");
        return false;
    }
    // The chosen name and filter stay in the properties, so the next dialog of the same object
    // proposes them again.
    FileName = answer->fileName;
    FileTitle = FileTitleOf(FileName);
    FilterIndex = answer->filterIndex;
    return true;
}

ScriptedFileDialogs& ScriptedFileDialogs::ExpectOpen(std::string fileName, int filterIndex) {
    answers_.push_back({FileDialogRequest::Kind::Open, FileDialogAnswer{std::move(fileName), filterIndex}});
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::ExpectSave(std::string fileName, int filterIndex) {
    answers_.push_back({FileDialogRequest::Kind::Save, FileDialogAnswer{std::move(fileName), filterIndex}});
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::ExpectCancel(FileDialogRequest::Kind kind) {
    answers_.push_back({kind, std::nullopt});
    return *this;
}

std::optional<FileDialogAnswer> ScriptedFileDialogs::ShowFileDialog(const FileDialogRequest& request) {
    // Recorded before any check, so Requests() also holds the dialogs that fail.
    requests_.push_back(request);
    const char* kind = request.kind == FileDialogRequest::Kind::Open ? "abrir" : "salvar";
    auto fail = [&](std::string message) {
        failures_.push_back(message);
        if (onFailure_)
            onFailure_(message);
        else
            std::cerr << "[dlg] " << message << std::endl;
        // Callers rely on this throw to stop: after the empty check below, going on would call
        // front() on an empty queue.
        throw UnscriptedFileDialog(message);
    };
    if (answers_.empty()) fail(std::string("diálogo de arquivo (") + kind + ") não roteirizado: " + request.title);
    Answer next = std::move(answers_.front());
    // Removed before the kind is compared, so a dialog of the wrong kind still uses up its answer.
    answers_.pop_front();
    if (next.kind != request.kind)
        fail(std::string("diálogo de arquivo (") + kind + ") quando o roteiro esperava o outro tipo: " + request.title);
    // Index 0, the default of ExpectOpen and ExpectSave, means the filter stays as asked: a
    // request with 2 is answered with 2.
    if (next.answer && next.answer->filterIndex == 0) next.answer->filterIndex = request.filterIndex;
    return next.answer;
}

} // namespace dlg
