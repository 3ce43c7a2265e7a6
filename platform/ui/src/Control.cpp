/*
 * Holds the behaviour that controls of different kinds share: registration with their form, change
 * reports, visibility and enabled state worked out through their containers, and the moving of the
 * focus. A control joins its form on construction and leaves it on destruction, so the form has to
 * outlive it. Changes reported through Notify reach the form first, then the control's own hook.
 * SetFocus checks that the control can take the focus and hands over to detail::MoveFocus, which
 * runs Validate, LostFocus and GotFocus in that order and copes with handlers that move the focus
 * again.
 */
#include <ui/Control.h>

#include <utility>

#include <rt/Error.h>

#include <ui/Grid.h>

#include "Internal.h"

namespace ui {

// Some names differ from the enumerator, as with DatePicker, which gives "DTPicker". A value
// without a case falls out of the switch and gives "Control".
const char* KindName(ControlKind kind) noexcept {
    switch (kind) {
    case ControlKind::Label: return "Label";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::MaskEdBox: return "MaskEdBox";
    case ControlKind::DateBox: return "DateBox";
    case ControlKind::DatePicker: return "DTPicker";
    case ControlKind::CheckListBox: return "CheckListBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::Toolbar: return "Toolbar";
    case ControlKind::TabStrip: return "SSTab";
    case ControlKind::Frame: return "Frame";
    case ControlKind::Panel: return "SSPanel";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::ImageList: return "ImageList";
    case ControlKind::ContextMenu: return "Menu";
    case ControlKind::ProgressBar: return "ProgressBar";
    case ControlKind::Timer: return "Timer";
    case ControlKind::Grid: return "Grid";
    case ControlKind::CodePicker: return "SeletorCodigo";
    case ControlKind::PageView: return "PageView";
    }
    return "Control";
}

Control::Control(Form* form, std::string name, ControlKind kind, Placement at)
    : form_(form), name_(std::move(name)), kind_(kind), container_(at.container), page_(at.page) {
    // Set before Register, so the form already sees the final library of a date box.
    if (kind == ControlKind::DateBox) library_ = ControlLibrary::Suite;
    form_->Register(this);
}

std::string Control::TypeName() const {
    if (kind_ == ControlKind::Grid) {
        // The cast is unchecked: it relies on kind Grid being given to Grid objects alone. The
        // family decides a grid's name, whatever its library.
        switch (static_cast<const Grid*>(this)->Family()) {
        case GridFamily::List: return "vbalGrid";
        case GridFamily::Flex: return "MSHFlexGrid";
        case GridFamily::Data: return "USFlexGrid";
        }
    }
    if (library_ == ControlLibrary::Suite) {
        switch (kind_) {
        case ControlKind::Label: return "USLabel";
        case ControlKind::TextBox: return "USTextBoxEx";
        case ControlKind::DateBox: return "USDatePicker";
        case ControlKind::ComboBox: return "USComboBox";
        case ControlKind::CheckBox: return "USCheckBox";
        case ControlKind::OptionButton: return "USOptionButton";
        case ControlKind::CommandButton: return "USButton";
        case ControlKind::TabStrip: return "USTab";
        case ControlKind::Frame: return "USGroupBox";
        // Suite controls of other kinds keep the plain name: a DatePicker is still "DTPicker".
        default: break;
        }
    }
    return KindName(kind_);
}

Control::~Control() { form_->Unregister(this); }

void Control::SetContainer(Placement at) {
    Touch();
    container_ = at.container;
    page_ = at.page;
    Notify(Prop::Position);
}

bool Control::IsVisual() const noexcept {
    switch (kind_) {
    case ControlKind::ImageList:
    case ControlKind::ContextMenu:
    case ControlKind::Timer: return false;
    default: return true;
    }
}

// Goes by kind alone; the TabStop property set through SetTabStop plays no part here, so a control
// with that property off can still pass CanTakeFocus.
bool Control::HasTabStop() const noexcept {
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::MaskEdBox:
    case ControlKind::DateBox:
    case ControlKind::DatePicker:
    case ControlKind::CheckListBox:
    case ControlKind::ComboBox:
    case ControlKind::CheckBox:
    case ControlKind::ListBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::TabStrip:
    case ControlKind::Grid:
    case ControlKind::CodePicker: return true;
    default: return false;
    }
}

void Control::Touch() { form_->LoadOnTouch(); }

// Row and column stay at -1; a change to a grid cell needs the overload that takes a whole Change.
void Control::Notify(Prop prop, Origin origin, int index) { Notify(Change{prop, origin, index}); }

void Control::Notify(const Change& change) {
    form_->ControlChanged(*this, change);
    if (hook_) hook_(*this, change);
}

void Control::SaveDesign() { design_ = detail::SaveState(State()); }
// Puts back what the last SaveDesign stored, so SaveDesign has to run first.
void Control::RestoreDesign() { detail::RestoreState(State(), design_); }

void Control::SetTag(std::string tag) { Assign(tag_, std::move(tag), Prop::Tag); }

void Control::SetTabIndex(int index) {
    // Comes before the range check, so even a negative index that raises error 380 has touched the
    // form.
    Touch();
    if (index < 0) rt::Raise(380, "Valor de propriedade inválido", name_);
    form_->RenumberTabs(this, index);
    Notify(Prop::TabIndex);
}

void Control::SetTabStop(bool value) { Assign(tabStop_, value, Prop::TabStop); }
void Control::SetVisible(bool value) { Assign(visible_, value, Prop::Visible); }

void Control::SetEnabled(bool value) {
    if (Assign(enabled_, value, Prop::Enabled)) EnabledChanged();
}

void Control::Move(int left, int top, int width, int height) {
    Touch();
    // An unchanged rectangle is not reported. Otherwise the four values are stored before Notify,
    // so observers never see a half-moved control.
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left, top_ = top, width_ = width, height_ = height;
    Notify(Prop::Position);
}

void Control::SetToolTipText(std::string text) { Assign(toolTip_, std::move(text), Prop::ToolTip); }

// Climbs the container chain, testing each container's own flag and, under a tab strip, the page.
// For a text box in a frame on page 2 of a strip showing tab 0, the first step passes the frame
// and the second compares 0 with 2 and returns false. A negative page skips the tab test.
bool Control::EffectiveVisible() const noexcept {
    if (!visible_) return false;
    for (const Control* c = this; c->container_; c = c->container_) {
        const Control* up = c->container_;
        if (!up->visible_) return false;
        if (c->page_ >= 0 && up->kind_ == ControlKind::TabStrip) {
            auto* strip = static_cast<const TabStrip*>(up);
            if (strip->Tab() != c->page_) return false;
        }
    }
    return true;
}

// Needs the form, the control and its whole container chain enabled. The current tab doesn't
// matter here; EffectiveVisible covers that.
bool Control::EffectiveEnabled() const noexcept {
    if (!enabled_ || !form_->Enabled()) return false;
    for (const Control* c = container_; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

bool Control::CanTakeFocus() const noexcept {
    return HasTabStop() && form_->IsLoaded() && form_->Visible() && EffectiveVisible() && EffectiveEnabled();
}

bool Control::HasFocus() const noexcept { return form_->ActiveControl() == this; }

void Control::SetFocus() {
    if (!CanTakeFocus()) rt::Raise(rt::errnum::InvalidProcedureCall, {}, name_);
    // The result is dropped: when a Validate handler cancels, the focus stays where it was and no
    // error is raised.
    detail::MoveFocus(*form_, this, detail::FocusBy::Code);
}

namespace detail {

// Does not test whether the target can take the focus; callers check that first. A null target
// takes the focus away without validation, though the old control still gets LostFocus. Moving to
// the control that already has the focus succeeds without raising events.
bool MoveFocus(Form& form, Control* target, FocusBy by) {
    Control* old = form.ActiveControl();
    if (old == target) return true;
    HandlerScope scope;
    State& s = S();
    // A LostFocus that takes the focus back (a field that cannot be left
    // until it holds a valid value) moves it away from a control that never
    // got its GotFocus: that control neither validates nor loses the focus,
    // so its exit routine does not run for a visit it never had.
    bool oldArriving = old && old == s.focusArriving;
    // The target's CausesValidation decides, not that of the control being left, so a button with
    // it off can be reached from a field holding an invalid value.
    if (old && target && target->CausesValidation() && !oldArriving) {
        bool cancel = false;
        old->Validate(cancel);
        if (cancel) return false;
    }
    // Set before LostFocus runs, so that handler already sees the new active control, and a
    // different one afterwards shows that the handler moved the focus.
    FormAccess::SetActiveControl(form, target);
    // The focus report goes out on the form (a rendering moves its focus).
    const Origin origin = by == FocusBy::Code ? Origin::Code : Origin::User;
    if (target) ControlAccess::Notify(*target, Change{Prop::Focus, origin});
    if (old && !oldArriving) {
        // Marks the target as arriving while LostFocus runs. Going from A to B, if A's LostFocus
        // calls A.SetFocus, the nested call finds B as the old control and arriving, skips its
        // Validate and LostFocus, and gives A its GotFocus.
        Control* outer = std::exchange(s.focusArriving, target);
        struct Restore {
            Control*& slot;
            Control* value;
            // Restores the outer value even if LostFocus throws, and before GotFocus starts, so a
            // target that moves the focus on from its own GotFocus is validated and left as usual.
            ~Restore() { slot = value; }
        } restore{s.focusArriving, outer};
        old->LostFocus();
    }
    // False when LostFocus sent the focus elsewhere; the nested move has then raised its own
    // GotFocus, and this target gets none.
    if (target && form.ActiveControl() == target) {
        // Before GotFocus, so that a screen's own rule for the box (a date
        // that selects its day and month, a caret put at the start) wins.
        if (by == FocusBy::Click)
            ControlAccess::EnterByClick(*target);
        else
            ControlAccess::EnterByKeyboardOrCode(*target);
        target->GotFocus();
    }
    // Compared again because GotFocus may have moved the focus on; the caller then gets false
    // although the target did have it for a moment.
    return form.ActiveControl() == target;
}

} // namespace detail
} // namespace ui
