/*
 * Drives forms through load, show, activation, hide, unload and destruction, with one shared State
 * that records the loaded forms, their stacking, the active one and those set aside by message
 * boxes. Show loads first, tells observers and the host, activates, and for a modal form stays
 * inside the host's loop until the form closes. Unload asks the two cancelable handlers, drops the
 * form from the shared lists and puts its design values back. Handlers can re-enter nearly any of
 * this, so flags are set before outside code is called and are tested again afterwards.
 */
#include <ui/Form.h>

#include <algorithm>
#include <stdexcept>

#include <dlg/Dialogs.h>
#include <rt/Error.h>
#include <rt/MessageLoop.h>
#include <rt/Strings.h>

#include "Internal.h"

namespace ui {
namespace detail {

// Created on first call, so a form that is itself a static object finds it whatever the order of
// static construction.
State& S() {
    static State* state = new State;  // outlives every form, also at exit
    return *state;
}

void EnterHandler() noexcept { ++S().depth; }

// Forms let go during nested handlers are freed when the outermost one returns: going from depth 2
// to 1 frees nothing, going from 1 to 0 empties the graveyard.
void LeaveHandler() {
    State& s = S();
    if (--s.depth == 0 && !s.graveyard.empty()) {
        // The list is moved out first because destroying a form can reach this state again; the
        // shared vector must not be in the middle of its own clearing then.
        auto dead = std::move(s.graveyard);
        s.graveyard.clear();
    }
}

void RegisterDefaultSlot(std::function<void()> reset) { S().defaultSlots.push_back(std::move(reset)); }

void Remove(std::vector<Form*>& list, Form* f) { list.erase(std::remove(list.begin(), list.end(), f), list.end()); }

namespace {

// Stands in while no host is set. Calls that need an answer from a screen throw logic_error
// instead of returning a made-up result.
class DefaultHost : public Host {
public:
    [[noreturn]] void Fail(const std::string& message) override { Refuse(message); }
    void RunModal(Form& form) override { Refuse("formulário modal sem anfitrião de telas: " + form.FormName()); }
    int RunPopupMenu(ContextMenu& menu) override { Refuse("menu sem anfitrião de telas: " + menu.Name()); }
    std::string PickCertificate(int) override { Refuse("seletor de certificado sem anfitrião de telas"); }

private:
    [[noreturn]] static void Refuse(const std::string& message) { throw std::logic_error(message); }
};

} // namespace

void InstallPlatformHooks() {
    State& s = S();
    // Each Form constructor comes through here; the flag keeps the hooks from being set a second
    // time.
    if (s.hooksInstalled) return;
    s.hooksInstalled = true;
    rt::SetYieldHook([] {
        RunDueTimers();
        CurrentHost().ProcessEvents();
    });
    dlg::SetBeforeBoxHook([] { BeforeBox(); });
    dlg::SetAfterBoxHook([] { AfterBox(); });
}

// Pushes one entry per box, null included, so that AfterBox pops the entry of its own box. With a
// box inside a box the inner entry is null, as the form was already deactivated, and the form
// comes back when the outer box closes.
void BeforeBox() {
    State& s = S();
    Form* f = s.active;
    // A box raised by the active form's own Activate (a screen that checks
    // the user's right on every activation and says so) is part of that
    // activation: deactivating the form around it would activate it again
    // afterwards, and the Activate would raise its box once more, without
    // end. The form stays active through the box.
    if (f && std::find(s.activating.begin(), s.activating.end(), f) != s.activating.end()) f = nullptr;
    // Pushed before Deactivate: while the stack is not empty, Show and ActivateTop activate
    // nothing, even if the Deactivate handler opens or hides a form.
    s.suspended.push_back(f);
    if (f) Deactivate(*f);
}

void AfterBox() {
    State& s = S();
    // The stack can be empty here when ResetForms ran while the box was up.
    if (s.suspended.empty()) return;
    Form* f = s.suspended.back();
    s.suspended.pop_back();
    if (f && !s.active && f->IsLoaded() && f->Visible()) Activate(*f);
}

void Deactivate(Form& f) {
    State& s = S();
    if (s.active != &f) return;
    // Cleared before the host and the handler run, so a nested call for the same form returns at
    // the check above.
    s.active = nullptr;
    CurrentHost().FormDeactivated(f);
    HandlerScope scope;
    FormAccess::Deactivate(f);
}

void Activate(Form& f) {
    State& s = S();
    if (s.active == &f) return;
    if (s.active) Deactivate(*s.active);
    Remove(s.zorder, &f);
    // The back of the list is the topmost form; ActivateTop and TopModal search from that end.
    s.zorder.push_back(&f);
    s.active = &f;
    CurrentHost().FormActivated(f);
    HandlerScope scope;
    s.activating.push_back(&f);
    // Pops the entry even when the handler throws. BeforeBox reads this list to tell whether a box
    // comes from a form's own Activate.
    struct Done {
        std::vector<Form*>& list;
        ~Done() { list.pop_back(); }
    } done{s.activating};
    FormAccess::Activate(f);
}

// After the active form went away: the form shown last takes over.
void ActivateTop() {
    State& s = S();
    // With a box open nothing is activated here; AfterBox decides once it closes.
    if (s.active || !s.suspended.empty()) return;
    for (auto it = s.zorder.rbegin(); it != s.zorder.rend(); ++it) {
        if ((*it)->IsLoaded() && (*it)->Visible()) {
            // Activate reorders the list being walked, so the loop has to end here.
            Activate(**it);
            return;
        }
    }
}

void Withdraw(Form& f) {
    State& s = S();
    Remove(s.zorder, &f);
    // Entries are nulled, not erased: the stack must keep one entry per open box or AfterBox would
    // pop the wrong one.
    for (Form*& p : s.suspended)
        if (p == &f) p = nullptr;
    if (s.active == &f) s.active = nullptr;
}

Form* TopModal() {
    State& s = S();
    for (auto it = s.zorder.rbegin(); it != s.zorder.rend(); ++it)
        if ((*it)->IsShownModally()) return *it;
    return nullptr;
}

} // namespace detail

using detail::S;

// Null goes back to the fallback host. The pointer is kept without ownership, so the host must
// outlive its use here.
void SetHost(Host* host) noexcept { S().host = host; }

Host& CurrentHost() noexcept {
    static detail::DefaultHost fallback;
    Host* h = S().host;
    return h ? *h : fallback;
}

void FormAccess::ForgetWithoutEvents(Form& f) {
    auto& s = S();
    // Forms opened modally from this one would otherwise keep a pointer to it after it is gone.
    for (Form* other : s.loaded)
        if (other->owner_ == &f) other->owner_ = nullptr;
    detail::Withdraw(f);
    detail::Remove(s.loaded, &f);
    f.loaded_ = false;
    f.visible_ = false;
    f.modal_ = false;
    f.active_ = nullptr;
    if (auto it = s.holds.find(&f); it != s.holds.end()) {
        // The hold may be the last reference, and the form may be running one of its own methods
        // right now. The graveyard postpones its destruction until the handlers have returned.
        s.graveyard.push_back(std::move(it->second));
        s.holds.erase(it);
    }
}

Form::Form(std::string formName, std::string library) : name_(std::move(formName)), library_(std::move(library)) {
    detail::InstallPlatformHooks();
}

Form::~Form() {
    auto& s = S();
    built_ = false;  // nothing may load it again from here on
    // A form that is not held by a shared pointer (a member or a local) can
    // be destroyed while loaded. The screen's own part is already gone, so
    // no handler of it runs and nothing can refuse: it is unloaded quietly,
    // and the host drops its window before it would point at freed memory.
    if (loaded_) {
        // Read now, because ForgetWithoutEvents clears the active form.
        bool wasActive = s.active == this;
        visible_ = false;
        modal_ = false;
        try {
            CurrentHost().FormUnloaded(*this);
        } catch (...) {
        }
        FormAccess::ForgetWithoutEvents(*this);
        if (wasActive) {
            try {
                detail::ActivateTop();
            } catch (...) {
                // A destructor cannot report it; the form beneath stays
                // inactive until the user chooses it.
            }
        }
    }
    // Reached for forms that were never loaded too. An exception leaving a destructor would end
    // the program, so it is swallowed.
    try {
        CurrentHost().FormDestroyed(*this);
    } catch (...) {
    }
    observers_.clear();
    detail::Withdraw(*this);
    detail::Remove(s.loaded, this);
    s.holds.erase(this);
}

void Form::Notify(Prop prop, Origin origin) {
    if (observers_.empty()) return;
    Change change{prop, origin};
    // Works on a copy, so observers may add or remove themselves while being told. The null
    // control says that the form itself changed.
    auto copy = observers_;
    for (FormObserver* o : copy) o->PropertyChanged(*this, nullptr, change);
}

void Form::Refresh() {
    LoadOnTouch();
    Notify(Prop::Repaint);
}

void Form::ControlChanged(Control& c, const Change& change) {
    // Walks the live list by index, unlike Notify, so an observer added during the walk is told as
    // well and growth of the vector does no harm.
    for (size_t i = 0; i < observers_.size(); ++i) observers_[i]->PropertyChanged(*this, &c, change);
}

void Form::LoadOnTouch() {
    // The flags stop a property set inside Load or Unload from starting another load, and keep a
    // form under destruction from coming back.
    if (loaded_ || !built_ || loading_ || unloading_) return;
    Load();
}

void Form::SetCaption(std::string caption) { Assign(caption_, std::move(caption), Prop::Caption); }

void Form::SetEnabled(bool value) { Assign(enabled_, value, Prop::Enabled); }

void Form::SetKeyPreview(bool value) { Assign(keyPreview_, value, Prop::KeyPreview); }

void Form::Move(int left, int top, int width, int height) {
    // Loading comes first, so the design snapshot taken in Load holds the old position and Unload
    // can return to it.
    LoadOnTouch();
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left, top_ = top, width_ = width, height_ = height;
    Notify(Prop::Position);
}

void Form::SetBackColor(Color c) { Assign(backColor_, c, Prop::BackColor); }

void Form::SetWindow(const WindowLook& look) {
    LoadOnTouch();
    window_ = look;
    Notify(Prop::Other);
}

// Controls may share a name and differ by index, so both must match. Gives null when there is
// none, where ControlByName raises 730.
Control* Form::FindControl(std::string_view name, int index) const noexcept {
    for (Control* c : controls_)
        if (c->Index() == index && rt::EqualsText(c->Name(), name)) return c;
    return nullptr;
}

Control& Form::ControlByName(std::string_view name, int index) const {
    if (Control* c = FindControl(name, index)) return *c;
    rt::Raise(730, "O controle '" + std::string(name) + "' não foi encontrado", name_);
}

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> out;
    for (Control* c : tabOrder_)
        if (c->HasTabStop()) out.push_back(c);
    return out;
}

void Form::Register(Control* c) {
    controls_.push_back(c);
    // The size before the push is the new position: the third control registered gets 2.
    c->tabIndex_ = static_cast<int>(tabOrder_.size());
    tabOrder_.push_back(c);
}

void Form::Unregister(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), c), tabOrder_.end());
    // Closes the gap, keeping each index equal to its position in the list.
    for (size_t i = 0; i < tabOrder_.size(); ++i) tabOrder_[i]->tabIndex_ = static_cast<int>(i);
    if (active_ == c) active_ = nullptr;
}

void Form::RenumberTabs(Control* moved, int wanted) {
    // Taken out before clamping, so the limit is the length without it. With A, B, C, moving A to
    // 2 gives B, C, A; a wanted 9 also ends at 2, and -1 at 0.
    tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), moved), tabOrder_.end());
    wanted = std::clamp(wanted, 0, static_cast<int>(tabOrder_.size()));
    tabOrder_.insert(tabOrder_.begin() + wanted, moved);
    for (size_t i = 0; i < tabOrder_.size(); ++i) tabOrder_[i]->tabIndex_ = static_cast<int>(i);
}

bool Form::IsActive() const noexcept { return S().active == this; }

void Form::AddObserver(FormObserver* observer) {
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void Form::RemoveObserver(FormObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Form::Load() {
    if (loaded_) return;
    detail::HandlerScope scope;
    auto& s = S();
    // Set before any outside code runs, so a touch from the host or from Form_Load does not load
    // again.
    loaded_ = true;
    built_ = true;
    // A form that unloads itself in its Load and goes on setting its
    // controls is not loaded again by them.
    loading_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{loading_};
    activatedOnce_ = false;
    s.loaded.push_back(this);
    // A form owned by a shared pointer is held while loaded, even if its creator lets go. For a
    // member or local form there is nothing to hold, and its destructor cleans up.
    if (auto self = SharedFromThis()) s.holds[this] = std::move(self);
    // Taken on the first load alone, before Form_Load can change anything; later loads start from
    // values that Unload has restored.
    if (!design_) {
        design_ = std::make_unique<Design>(Design{caption_, enabled_, keyPreview_, left_, top_, width_, height_, backColor_});
        for (Control* c : controls_) c->SaveDesign();
    }
    for (Control* c : controls_)
        if (auto* t = dynamic_cast<Timer*>(c)) TimerAccess::Restart(*t);
    CurrentHost().FormLoaded(*this);
    Form_Load();
}

void Form::Show(Modality modality) {
    detail::HandlerScope scope;
    bool modal = modality == Modality::Modal;
    EnsureLoaded();
    if (!loaded_) return;  // it unloaded itself in Load
    if (visible_) {
        if (modal) rt::Raise(400, "O formulário já está sendo exibido; não pode ser mostrado de forma modal", name_);
        CurrentHost().BringToFront(*this);
        // While a box is open the form comes to the front but is not activated.
        if (S().active != this && S().suspended.empty()) detail::Activate(*this);
        return;
    }
    if (!modal && detail::TopModal())
        rt::Raise(401, "Não é possível exibir um formulário não modal enquanto um formulário modal está aberto", name_);
    visible_ = true;
    modal_ = modal;
    // The opener is whichever form is active now; Activate below replaces it, so it must be read
    // first.
    owner_ = modal ? S().active : nullptr;
    Notify(Prop::Visible);
    CurrentHost().FormShown(*this, modal);
    if (S().suspended.empty()) detail::Activate(*this);
    // The Activate handler may have hidden or unloaded the form, so its state is checked again. On
    // the first activation after a load, focus goes to the first usable tab stop unless a handler
    // already chose a control.
    if (loaded_ && visible_ && !activatedOnce_) {
        activatedOnce_ = true;
        if (!active_) {
            auto order = TabOrder();
            for (Control* c : order)
                if (c->TabStop() && c->CanTakeFocus()) {
                    detail::MoveFocus(*this, c, detail::FocusBy::Code);
                    break;
                }
        }
    }
    // A handler may have closed the modal form during activation; entering the host's loop then
    // would wait on a form that is already gone.
    if (!modal || !modal_) return;
    try {
        CurrentHost().RunModal(*this);
    } catch (...) {
        // Hiding before the rethrow lets the form beneath become active again.
        if (modal_) Hide();
        throw;
    }
    // A host that returned with the form still up: it is hidden, so the
    // opener goes on as after a close.
    if (modal_) Hide();
}

void Form::Hide() {
    if (!visible_) return;
    detail::HandlerScope scope;
    visible_ = false;
    modal_ = false;
    Notify(Prop::Visible);
    CurrentHost().FormHidden(*this);
    // Must be read before Withdraw, which clears the active form.
    bool wasActive = S().active == this;
    detail::Withdraw(*this);
    if (wasActive) detail::ActivateTop();
}

// True means the form is not loaded on return; false means a handler canceled it or an unload is
// already running.
bool Form::Unload(int unloadMode) {
    if (!loaded_) return true;
    if (unloading_) return false;
    detail::HandlerScope scope;
    unloading_ = true;
    // Declared after the scope and so destroyed before it: the flag is written while the form is
    // still kept alive.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{unloading_};
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    // Besides canceling, a handler may have called ResetForms, which already forgot this form.
    if (cancel != 0 || !loaded_) return false;
    cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0 || !loaded_) return false;
    bool wasActive = S().active == this;
    bool wasVisible = visible_;
    visible_ = false;
    modal_ = false;
    if (wasVisible) Notify(Prop::Visible);
    CurrentHost().FormUnloaded(*this);
    FormAccess::ForgetWithoutEvents(*this);
    // The next load starts from the design again, as the platform rebuilt
    // its controls; the form's own members keep their values.
    for (Control* c : controls_) c->RestoreDesign();
    // Assigned directly, without notifications, since the host has dropped the window by now.
    if (design_) {
        caption_ = design_->caption;
        enabled_ = design_->enabled;
        keyPreview_ = design_->keyPreview;
        left_ = design_->left, top_ = design_->top, width_ = design_->width, height_ = design_->height;
        backColor_ = design_->backColor;
    }
    if (wasActive) detail::ActivateTop();
    return true;
}

// An empty library name selects all loaded forms, in load order. The result is a copy, so the
// caller may unload while walking it.
std::vector<Form*> OpenForms(std::string_view library) {
    std::vector<Form*> out;
    for (Form* f : S().loaded)
        if (library.empty() || f->Library() == library) out.push_back(f);
    return out;
}

// Goes from the last loaded to the first and returns how many closed. If one of three refuses, the
// result is 2 and that form stays loaded.
int CloseForms(std::string_view library) {
    detail::HandlerScope scope;
    auto forms = OpenForms(library);
    int closed = 0;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        auto& loaded = S().loaded;
        // A form closed by another's Unload is not visited again.
        if (std::find(loaded.begin(), loaded.end(), *it) == loaded.end()) continue;
        if ((*it)->Unload(vbFormCode)) ++closed;
    }
    return closed;
}

Form* FindOpenForm(std::string_view caption) {
    for (Form* f : S().loaded)
        if (f->Caption() == caption) return f;
    return nullptr;
}

Form* ActiveForm() noexcept { return S().active; }

int MousePointer() noexcept { return S().mousePointer; }

void SetMousePointer(int pointer) {
    if (S().mousePointer == pointer) return;
    S().mousePointer = pointer;
    CurrentHost().MousePointerChanged(pointer);
}

// Drops the loaded forms without asking their unload handlers, so none can refuse. The list is
// copied because forgetting a form edits it.
void ResetForms() {
    auto& s = S();
    {
        detail::HandlerScope scope;
        auto forms = s.loaded;
        for (Form* f : forms) FormAccess::ForgetWithoutEvents(*f);
        s.zorder.clear();
        s.suspended.clear();
        s.active = nullptr;
        s.mousePointer = 0;
        for (auto& reset : s.defaultSlots) reset();
    }
}

} // namespace ui
