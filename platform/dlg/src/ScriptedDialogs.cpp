/*
 * Stands in for the user in tests: the Expect calls queue answers and each box takes the one at
 * the front. MessageBox and InputBox turn the request into a Box and pass it, with the lock held,
 * to Take, which records it, checks the queued answer against it, and then either completes the
 * record or ends in Fail. One mutex guards the queue, the records and the failure handler.
 */
#include <dlg/ScriptedDialogs.h>

#include <algorithm>
#include <iostream>

namespace dlg {
namespace {

std::string Describe(const ScriptedDialogs::Box& box)
{
    if (box.kind == ScriptedDialogs::Kind::Input)
        return "InputBox título \"" + box.title + "\" texto \"" + box.prompt + "\" padrão \"" + box.defaultText + "\"";
    // Shows the whole buttons argument as a number: vbYesNo + vbQuestion reads 36.
    return "MsgBox título \"" + box.title + "\" botões " + std::to_string(box.buttons) + " texto \"" + box.prompt + "\"";
}

} // namespace

ScriptedDialogs& ScriptedDialogs::ExpectMsgBox(int answer)
{
    std::lock_guard lock(mutex_);
    answers_.push_back({Kind::Message, answer, std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectInputBox(std::string answer)
{
    std::lock_guard lock(mutex_);
    answers_.push_back({Kind::Input, 0, std::move(answer)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectInputBoxCancel()
{
    std::lock_guard lock(mutex_);
    // The missing text marks the cancel, as distinct from ExpectInputBox(""), which is an empty
    // text typed and confirmed.
    answers_.push_back({Kind::Input, 0, std::nullopt});
    return *this;
}

std::vector<ScriptedDialogs::Box> ScriptedDialogs::Boxes() const
{
    std::lock_guard lock(mutex_);
    return boxes_;
}

ScriptedDialogs::Box ScriptedDialogs::LastBox() const
{
    std::lock_guard lock(mutex_);
    if (boxes_.empty())
        throw std::logic_error("nenhuma caixa de diálogo foi exibida");
    return boxes_.back();
}

std::size_t ScriptedDialogs::Pending() const
{
    std::lock_guard lock(mutex_);
    return answers_.size();
}

std::vector<std::string> ScriptedDialogs::Failures() const
{
    std::lock_guard lock(mutex_);
    return failures_;
}

void ScriptedDialogs::Clear()
{
    // The failure handler is kept; only the queue and the records are emptied.
    std::lock_guard lock(mutex_);
    answers_.clear();
    boxes_.clear();
    failures_.clear();
}

void ScriptedDialogs::SetFailureHandler(FailureHandler handler)
{
    std::lock_guard lock(mutex_);
    onFailure_ = std::move(handler);
}

void ScriptedDialogs::Fail(std::unique_lock<std::mutex>& lock, std::string message)
{
    failures_.push_back(message);
    // The handler is copied and the mutex released before the call, so a handler may itself call
    // Failures() or Boxes() without deadlock.
    FailureHandler handler = onFailure_;
    lock.unlock();
    if (handler)
        handler(message);
    else
        std::cerr << "[dlg] " << message << std::endl;
    throw UnscriptedDialog(message);
}

ScriptedDialogs::Answer ScriptedDialogs::Take(std::unique_lock<std::mutex>& lock, Box box)
{
    // Copied, not moved, because the checks and failure texts below still read box. A box that
    // fails keeps answer 0 and no text in its record.
    boxes_.push_back(box);
    if (answers_.empty())
        Fail(lock, "caixa não roteirizada: " + Describe(box));
    // Only read here: when a check fails the answer stays queued and Pending() still counts it.
    const Answer answer = answers_.front();
    if (answer.kind != box.kind)
        Fail(lock, std::string("a resposta roteirizada é de ") + (answer.kind == Kind::Input ? "InputBox" : "MsgBox") +
                       ", veio " + Describe(box));
    if (box.kind == Kind::Message) {
        // For example vbYesNo + vbDefaultButton2 is 260, its button set is 4, and the buttons
        // offered are 6 and 7, so a scripted vbCancel (2) fails.
        const std::vector<int> offered = AnswersOf(box.ButtonSet());
        if (std::find(offered.begin(), offered.end(), answer.button) == offered.end())
            Fail(lock, "a resposta roteirizada " + std::to_string(answer.button) + " não é um botão de " + Describe(box));
    }
    answers_.pop_front();
    // The last record is still this box, since the lock has been held since it was added.
    boxes_.back().answer = answer.button;
    boxes_.back().text = answer.text;
    return answer;
}

int ScriptedDialogs::MessageBox(const MessageBoxRequest& request)
{
    // A unique_lock rather than a lock_guard, because Fail has to release it before calling the
    // handler.
    std::unique_lock lock(mutex_);
    Box box;
    box.kind = Kind::Message;
    box.prompt = request.prompt;
    box.title = request.title;
    box.buttons = request.buttons;
    return Take(lock, std::move(box)).button;
}

std::optional<std::string> ScriptedDialogs::InputBox(const InputBoxRequest& request)
{
    std::unique_lock lock(mutex_);
    Box box;
    box.kind = Kind::Input;
    box.prompt = request.prompt;
    box.title = request.title;
    box.defaultText = request.defaultText;
    return Take(lock, std::move(box)).text;
}

} // namespace dlg
