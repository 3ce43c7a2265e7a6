#pragma once
// What the parts of the screen model share and nobody outside sees.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

namespace ui {

struct FormAccess {
    static void KeyDown(Form& f, int& keyCode, int shift) { f.Form_KeyDown(keyCode, shift); }
    static void KeyUp(Form& f, int& keyCode, int shift) { f.Form_KeyUp(keyCode, shift); }
    static void KeyPress(Form& f, int& keyAscii) { f.Form_KeyPress(keyAscii); }
    static void Activate(Form& f) { f.Form_Activate(); }
    static void Deactivate(Form& f) { f.Form_Deactivate(); }
    static void SetActiveControl(Form& f, Control* c) { f.active_ = c; }
    static void ForgetWithoutEvents(Form& f);
};

struct ControlAccess {
    static void Notify(Control& c, const Change& change) { c.Notify(change); }
    static void Touch(Control& c) { c.Touch(); }
    static void EnterByKeyboardOrCode(Control& c) { c.EnterByKeyboardOrCode(); }
    static void EnterByClick(Control& c) { c.EnterByClick(); }
};

struct GridAccess {
    static uint64_t RowsVersion(const Grid& g) { return g.rowsVersion_; }
};

struct TimerAccess {
    static void Restart(Timer& t) { t.Restart(); }
};

namespace detail {

struct State {
    Host* host = nullptr;
    std::vector<Form*> loaded;  // load order
    std::unordered_map<Form*, std::shared_ptr<Form>> holds;
    std::vector<Form*> zorder;  // shown forms, the last activated last
    Form* active = nullptr;
    std::vector<Form*> suspended;  // deactivated for a box, innermost last
    std::vector<std::shared_ptr<Form>> graveyard;
    int depth = 0;
    std::vector<std::function<void()>> defaultSlots;
    std::vector<Timer*> timers;
    bool hooksInstalled = false;
    int mousePointer = 0;
    // The control a focus move is bringing the focus to, while the old
    // control's LostFocus runs and before its own GotFocus.
    Control* focusArriving = nullptr;
    // Forms whose Form_Activate is running, innermost last.
    std::vector<Form*> activating;
};

State& S();
void InstallPlatformHooks();
// Around a box, dialog or picker: the active form's Deactivate before it and
// Activate after it.
void BeforeBox();
void AfterBox();
struct BoxScope {
    BoxScope() { BeforeBox(); }
    ~BoxScope() { AfterBox(); }
};
// Why the focus moves. A click leaves the caret where the click put it;
// the keyboard's Tab and Shift+Tab, and the screen's own moves (SetFocus,
// which the Enter and Esc chains use, the first activation), bring the focus
// to an entry box with its whole text selected.
enum class FocusBy { Click, Tab, Code };
// Moves the focus (Validate, LostFocus, GotFocus); false when refused.
bool MoveFocus(Form& form, Control* target, FocusBy by);
void Activate(Form& f);
void Deactivate(Form& f);
void ActivateTop();
void Withdraw(Form& f);
// The modal form on top (the only one taking input), or nullptr.
Form* TopModal();
void Remove(std::vector<Form*>& list, Form* f);

} // namespace detail
} // namespace ui
