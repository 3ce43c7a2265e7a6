/*
 * Funnels message boxes and input boxes through one replaceable service, with the screen
 * platform's hooks around each. MsgBox and InputBox build a request with the title resolved, then
 * call the current service inside AroundBox, which RunBetweenBoxHooks also uses for other dialogs.
 * Service, title and hooks live in one state behind one mutex. They are copied out under the lock
 * and used after it is released, so a hook or a service may call the setters or open another box.
 */
#include <dlg/Dialogs.h>

#include <iostream>
#include <exception>
#include <mutex>
#include <utility>

#include <rt/Error.h>

namespace dlg {
namespace {

// With no screen platform (a headless process, a test that forgot to script
// its boxes) nobody could ever answer: fail at once, and say what was asked.
class HeadlessService final : public DialogService {
public:
    int MessageBox(const MessageBoxRequest& request) override { Refuse("MsgBox", request.title, request.prompt); }
    std::optional<std::string> InputBox(const InputBoxRequest& request) override
    {
        Refuse("InputBox", request.title, request.prompt);
    }

private:
    [[noreturn]] static void Refuse(const char* kind, const std::string& title, const std::string& prompt)
    {
        std::cerr << "[dlg] " << kind << " sem serviço de diálogos: [" << title << "] " << prompt << std::endl;
        rt::Raise(rt::errnum::InvalidProcedureCall,
                  "Nenhum serviço de diálogos instalado; a caixa \"" + title + "\" não pode ser exibida: " + prompt,
                  "dlg");
    }
};

struct State {
    std::mutex mutex;
    std::shared_ptr<DialogService> service;
    std::string title = "Retaguarda";
    Hook before, after, focusReturn;
};

State& TheState()
{
    // Allocated once and never deleted, so code that runs during static destruction still finds a
    // live mutex and state.
    static State* state = new State;
    return *state;
}

// The pointer to member selects which hook is swapped, so one locked routine serves all three
// setters.
Hook Exchange(Hook State::*hook, Hook replacement)
{
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.*hook, std::move(replacement));
}

Hook Current(Hook State::*hook)
{
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    // Returns a copy: the caller runs it without holding the mutex, which is not recursive, and a
    // hook replaced meanwhile stays alive until its call ends.
    return state.*hook;
}

std::string Resolve(std::string_view title)
{
    return title.empty() ? ApplicationTitle() : std::string(title);
}

// Runs one box between the screen platform's hooks: the after hook runs
// also when the box fails; the focus return follows a box that was answered,
// and its errors are ignored.
template <class Show>
auto AroundBox(Show&& show)
{
    // If the before hook throws, After does not exist yet, so neither the box nor the after hook
    // runs.
    if (Hook before = Current(&State::before))
        before();
    struct After {
        // Counted on entry and compared in the destructor: equal means show returned, higher means
        // its exception is unwinding. A plain test for nonzero would misjudge a box opened by a
        // destructor during another unwinding, where 1 on entry and 1 at exit is a success.
        int unwinding = std::uncaught_exceptions();
        // Destructors are noexcept by default; without noexcept(false) an error from the after
        // hook would terminate the process instead of reaching the caller.
        ~After() noexcept(false)
        {
            Hook after = Current(&State::after);
            if (!after)
                return;
            if (std::uncaught_exceptions() == unwinding) {
                after();
                return;
            }
            // The box's own failure is the one the caller must see.
            try {
                after();
            } catch (...) {
            }
        }
    };
    // The inner lambda bounds the life of After: the after hook runs once show has produced its
    // value and before the focus return below.
    auto answer = [&] {
        After after;
        return show();
    }();
    if (Hook focusReturn = Current(&State::focusReturn)) {
        try {
            focusReturn();
        } catch (...) {
        }
    }
    return answer;
}

} // namespace

DialogService::~DialogService() = default;

std::vector<int> AnswersOf(int buttonSet)
{
    switch (buttonSet) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    // Takes vbOKOnly (0) as well as 6 and 7, the remaining values kButtonsMask can leave.
    default: return {vbOK};
    }
}

std::shared_ptr<DialogService> SetService(std::shared_ptr<DialogService> service)
{
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.service, std::move(service));
}

std::shared_ptr<DialogService> Service()
{
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (!state.service)
        state.service = std::make_shared<HeadlessService>();
    return state.service;
}

ScopedService::ScopedService(std::shared_ptr<DialogService> service) : previous_(SetService(std::move(service))) {}

ScopedService::~ScopedService()
{
    // Puts back what was there at construction, so overlapping guards must end in reverse order of
    // creation.
    SetService(std::move(previous_));
}

std::string ApplicationTitle()
{
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.title;
}

void SetApplicationTitle(std::string title)
{
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.title = std::move(title);
}

Hook SetBeforeBoxHook(Hook hook)
{
    return Exchange(&State::before, std::move(hook));
}

Hook SetAfterBoxHook(Hook hook)
{
    return Exchange(&State::after, std::move(hook));
}

Hook SetFocusReturnHook(Hook hook)
{
    return Exchange(&State::focusReturn, std::move(hook));
}

void RunBetweenBoxHooks(const std::function<void()>& show)
{
    // AroundBox keeps the result of show in a variable, which void does not allow, hence the dummy
    // 0.
    AroundBox([&] {
        show();
        return 0;
    });
}

int MsgBox(std::string_view prompt, int buttons, std::string_view title)
{
    MessageBoxRequest request{std::string(prompt), buttons, Resolve(title)};
    // The service is looked up inside the lambda, after the before hook, and the returned pointer
    // keeps it alive until the box closes even if it is replaced meanwhile.
    return AroundBox([&] { return Service()->MessageBox(request); });
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText)
{
    InputBoxRequest request{std::string(prompt), Resolve(title), std::string(defaultText)};
    // A cancel and an empty text both come out as "" here; only the service's own answer tells
    // them apart.
    return AroundBox([&] { return Service()->InputBox(request).value_or(std::string()); });
}

} // namespace dlg
