/*
 * Plays the part of the person at the screen: each entry point turns a key, a click or a choice
 * into the control calls and form events it sets off, in order. Most pointer actions pass through
 * FocusForClick, which moves the focus first and drops the action when that fails. Keys run
 * through KeyDownPhase, KeyPressPhase and KeyUpPhase. Handlers may close the form or move the
 * focus along the way, so several steps ask IsLoaded, HasFocus or Reachable again before going on.
 */
#include <ui/Input.h>

#include <rt/Strings.h>

#include "Internal.h"

namespace ui::user {
namespace {

using detail::HandlerScope;

// A form that is not open, or that lies behind another modal form, is an error of the caller and
// goes to the host's Fail. A hidden or disabled control is not: the click functions just do
// nothing then.
void Allow(Form& form) {
    if (!form.IsLoaded() || !form.Visible())
        CurrentHost().Fail("entrada do usuário num formulário que não está aberto: " + form.FormName());
    Form* top = detail::TopModal();
    if (top && top != &form)
        CurrentHost().Fail("entrada do usuário em " + form.FormName() + " atrás do formulário modal " + top->FormName());
}

bool Reachable(const Control& c) { return c.EffectiveVisible() && c.EffectiveEnabled(); }

// Takes the focus for a click; false when the control cannot be reached or
// a Validate kept the focus where it was.
bool FocusForClick(Control& c) {
    Allow(c.Parent());
    if (!Reachable(c)) return false;
    // A control without a tab stop can still be clicked; the focus then stays where it is. So true
    // does not prove that the control has the focus, which is why DeleteRow asks again.
    if (!c.HasTabStop() || c.HasFocus()) return true;
    return detail::MoveFocus(c.Parent(), &c, detail::FocusBy::Click);
}

// The character a key types, 0 for keys that type none.
int CharOf(int keyCode, int shift) {
    // With Ctrl or Alt held no character results, so PressKey skips KeyPressPhase.
    if (shift & (vbCtrlMask | vbAltMask)) return 0;
    switch (keyCode) {
    case vbKeyReturn:
    case vbKeyEscape:
    case vbKeyBack:
    case vbKeySpace: return keyCode;
    default: break;
    }
    if (keyCode >= '0' && keyCode <= '9') return keyCode;
    // Letter key codes equal the capital letters, and the small ones lie 32 higher: key 65 gives
    // 'a' (97), or 'A' (65) with Shift.
    if (keyCode >= 'A' && keyCode <= 'Z') return (shift & vbShiftMask) ? keyCode : keyCode + 32;
    // These codes map onto the digits in order: 101 gives '0' + 5, which is '5'.
    if (keyCode >= 96 && keyCode <= 105) return '0' + (keyCode - 96);
    switch (keyCode) {
    case 106: return '*';
    case 107: return '+';
    case 109: return '-';
    case 110: return ',';
    case 111: return '/';
    default: return 0;
    }
}

// The key code of a typed character (0 when no single key stands for it).
int KeyOf(int keyAscii, int& shift) {
    shift = 0;
    // The reverse of CharOf: 'a' and 'A' both come from key 65 and differ only in the shift.
    if (keyAscii >= 'a' && keyAscii <= 'z') return keyAscii - 32;
    if (keyAscii >= 'A' && keyAscii <= 'Z') {
        shift = vbShiftMask;
        return keyAscii;
    }
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == vbKeyReturn || keyAscii == vbKeyEscape ||
        keyAscii == vbKeyBack || keyAscii == vbKeySpace)
        return keyAscii;
    // Punctuation and accented letters end here, and TypeChar then sends KeyPress alone, without
    // KeyDown or KeyUp.
    return 0;
}

void KeyDownPhase(Form& form, Control* target, int keyCode, int shift) {
    auto* grid = target && target->Kind() == ControlKind::Grid ? static_cast<Grid*>(target) : nullptr;
    // Taken before any handler runs, so that the Delete test below can tell whether one of them
    // changed the rows.
    const uint64_t rows = grid ? GridAccess::RowsVersion(*grid) : 0;
    int kc = keyCode;
    // With KeyPreview the form sees the key before the control and may change it, or set it to 0
    // to end this phase. kc is a local copy, so the caller does not learn of it and KeyPressPhase
    // still follows.
    if (form.KeyPreview()) FormAccess::KeyDown(form, kc, shift);
    if (kc == 0) return;
    // Without a focused control the form gets the key, unless KeyPreview has already given it the
    // key once.
    if (target) {
        target->KeyDown(kc, shift);
    } else if (!form.KeyPreview()) {
        FormAccess::KeyDown(form, kc, shift);
    }
    // Delete removes the selected row only on a grid that allows it, and not
    // when a KeyDown handler already changed the rows (a screen that removes
    // the row itself, or keeps its empty last row).
    if (kc == vbKeyDelete && grid && grid->AllowDelete() && form.IsLoaded() &&
        GridAccess::RowsVersion(*grid) == rows && grid->IsDataRow(grid->SelectedRow()))
        grid->UserDeleteRow(grid->SelectedRow());
}

// The character goes to the control that had the focus when the key went
// down, even if a KeyDown handler moved the focus.
void KeyPressPhase(Form& form, Control* target, int keyAscii) {
    int ka = keyAscii;
    if (form.KeyPreview()) FormAccess::KeyPress(form, ka);
    if (ka == 0) return;
    if (target) {
        target->KeyPress(ka);
        // The handlers can replace the character: if one turns 'a' into 'A', the control receives
        // 'A'; if one sets 0, nothing is entered.
        if (ka != 0) target->AcceptTypedChar(ka);
    } else if (!form.KeyPreview()) {
        FormAccess::KeyPress(form, ka);
    }
}

// The key comes up where the focus is now.
void KeyUpPhase(Form& form, int keyCode, int shift) {
    if (!form.IsLoaded()) return;
    int kc = keyCode;
    if (form.KeyPreview()) FormAccess::KeyUp(form, kc, shift);
    if (kc == 0) return;
    if (Control* now = form.ActiveControl())
        now->KeyUp(kc, shift);
    else if (!form.KeyPreview())
        FormAccess::KeyUp(form, kc, shift);
}

} // namespace

bool Focus(Control& control) {
    Allow(control.Parent());
    // Asking for the focus on a control that cannot take it is an error here, unlike in
    // FocusForClick. False is left for a move that MoveFocus refuses.
    if (!control.CanTakeFocus())
        CurrentHost().Fail("o controle " + control.Name() + " não pode receber o foco");
    return detail::MoveFocus(control.Parent(), &control, detail::FocusBy::Click);
}

bool Tab(Form& form, bool backwards) {
    Allow(form);
    std::vector<Control*> order;
    for (Control* c : form.TabOrder())
        if (c->TabStop() && c->CanTakeFocus()) order.push_back(c);
    if (order.empty()) return false;
    Control* now = form.ActiveControl();
    int at = -1;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == now) at = static_cast<int>(i);
    int n = static_cast<int>(order.size());
    int next;
    if (at < 0) {
        // Not on a tab stop: the next by tab index from where the focus is.
        int from = now ? now->TabIndex() : -1;
        // The scan relies on TabOrder being sorted by tab index. With stops at 1, 4 and 7 and the
        // focus at 5, forward finds 7 and backward finds 4. When no stop lies beyond, this default
        // wraps to the first or last one.
        next = backwards ? n - 1 : 0;
        for (int i = 0; i < n; ++i) {
            int k = backwards ? n - 1 - i : i;
            if (backwards ? order[k]->TabIndex() < from : order[k]->TabIndex() > from) {
                next = k;
                break;
            }
        }
    } else {
        // Adding n keeps the remainder from going negative: backwards from stop 0 of 4, (0 - 1 +
        // 4) % 4 is 3.
        next = backwards ? (at - 1 + n) % n : (at + 1) % n;
    }
    return detail::MoveFocus(form, order[next], detail::FocusBy::Tab);
}

void PressKey(Form& form, int keyCode, int shift) {
    Allow(form);
    HandlerScope scope;
    // Tab moves the focus without any key event; with Ctrl or Alt held it runs through the phases
    // like other keys.
    if (keyCode == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask))) {
        Tab(form, (shift & vbShiftMask) != 0);
        return;
    }
    Control* target = form.ActiveControl();
    KeyDownPhase(form, target, keyCode, shift);
    if (int ch = CharOf(keyCode, shift); ch != 0 && form.IsLoaded()) KeyPressPhase(form, target, ch);
    KeyUpPhase(form, keyCode, shift);
}

void Keystroke(Form& form, int keyCode, int shift) {
    Allow(form);
    HandlerScope scope;
    // Remembered before the key is pressed: if a handler moves the focus away, the HasFocus test
    // below fails and the key clicks neither the old control nor the new one.
    Control* target = form.ActiveControl();
    PressKey(form, keyCode, shift);
    if (!target || !form.IsLoaded() || !target->HasFocus() || (shift & (vbCtrlMask | vbAltMask))) return;
    const bool enter = keyCode == vbKeyReturn, space = keyCode == vbKeySpace;
    switch (target->Kind()) {
    case ControlKind::CommandButton:
        if (enter || space) Click(*target);
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        if (space) Click(*target);
        break;
    case ControlKind::CheckListBox:
        if (auto& list = static_cast<CheckListBox&>(*target); space && list.ListIndex() >= 0)
            CheckItem(list, list.ListIndex(), !list.Checked(list.ListIndex()));
        break;
    default: break;
    }
}

void TypeChar(Form& form, int keyAscii) {
    Allow(form);
    HandlerScope scope;
    int shift = 0;
    int keyCode = KeyOf(keyAscii, shift);
    Control* target = form.ActiveControl();
    // Enter or Space typed this way clicks nothing; that reaction belongs to Keystroke.
    if (keyCode) KeyDownPhase(form, target, keyCode, shift);
    if (form.IsLoaded()) KeyPressPhase(form, target, keyAscii);
    if (keyCode) KeyUpPhase(form, keyCode, shift);
}

void Type(Control& control, std::string_view text) {
    Form& form = control.Parent();
    Allow(form);
    HandlerScope scope;
    if (!control.HasFocus() && !Focus(control))
        CurrentHost().Fail("o foco não chegou a " + control.Name() + " para digitar");
    for (size_t i = 0; i < text.size();) {
        // TypeChar looks up the focused control for each code point, so if a handler moves the
        // focus halfway, the rest of the text goes to the new control.
        char32_t cp = rt::utf8::Next(text, i);
        if (!form.IsLoaded()) return;
        TypeChar(form, static_cast<int>(cp));
    }
}

void Click(Control& control) {
    HandlerScope scope;
    if (!FocusForClick(control)) return;
    switch (control.Kind()) {
    case ControlKind::CheckBox: static_cast<CheckBox&>(control).UserToggle(); break;
    case ControlKind::OptionButton: static_cast<OptionButton&>(control).UserChoose(); break;
    default: control.Click(); break;
    }
}

void DoubleClick(Control& control) {
    HandlerScope scope;
    Click(control);
    // The first click may have closed the form or made the control unreachable, and then the
    // double click is dropped.
    if (control.Parent().IsLoaded() && Reachable(control)) control.DblClick();
}

void DropDown(ComboBox& combo) {
    HandlerScope scope;
    if (!FocusForClick(combo)) return;
    combo.ShowDropDown(true);
}

void ChooseItem(ComboBox& combo, int index) {
    HandlerScope scope;
    if (!FocusForClick(combo)) return;
    // -1 is accepted for a combo, while the list version below refuses it.
    if (index < -1 || index >= combo.ListCount())
        CurrentHost().Fail("o item " + std::to_string(index) + " não existe em " + combo.Name());
    combo.ShowDropDown(true);
    combo.UserSetListIndex(index);
    combo.ShowDropDown(false);
}

void ChooseItem(ComboBox& combo, std::string_view text) {
    int i = combo.IndexOfText(text);
    // An unknown text has to stop here, since the overload below would take an index of -1 as
    // valid.
    if (i < 0) CurrentHost().Fail("o item \"" + std::string(text) + "\" não existe em " + combo.Name());
    ChooseItem(combo, i);
}

void ChooseItem(ListBox& list, int index) {
    HandlerScope scope;
    if (!FocusForClick(list)) return;
    if (index < 0 || index >= list.ListCount())
        CurrentHost().Fail("o item " + std::to_string(index) + " não existe em " + list.Name());
    // In a multi-select list a click flips the item, so choosing the same index twice restores it.
    if (list.MultiSelect())
        list.UserSetSelected(index, !list.Selected(index));
    else
        list.UserSetListIndex(index);
}

void CheckItem(CheckListBox& list, int index, bool checked) {
    HandlerScope scope;
    if (!FocusForClick(list)) return;
    list.UserSetChecked(index, checked);
}

void SelectTab(TabStrip& tabs, int index) {
    HandlerScope scope;
    if (!FocusForClick(tabs)) return;
    tabs.UserSetTab(index);
}

void ClickButton(Toolbar& toolbar, std::string_view caption) {
    HandlerScope scope;
    Allow(toolbar.Parent());
    ToolbarButton* b = toolbar.ButtonByCaption(caption);
    if (!b) CurrentHost().Fail("o botão \"" + std::string(caption) + "\" não existe em " + toolbar.Name());
    // A toolbar button does not move the focus, hence no FocusForClick. b is used right after the
    // null test, so this relies on Fail not returning.
    if (!Reachable(toolbar) || !b->Enabled() || !b->Visible()) return;
    toolbar.ButtonClick(*b);
}

void PickDate(DatePicker& picker, const rt::Variant& value) {
    HandlerScope scope;
    if (!FocusForClick(picker)) return;
    picker.DropDown();
    picker.UserSetValue(value);
    picker.CloseUp();
}

void ChooseCode(CodePicker& picker, std::string code) {
    HandlerScope scope;
    if (!FocusForClick(picker)) return;
    picker.UserChoose(std::move(code));
}

void ClickCell(Grid& grid, int row, int col) {
    HandlerScope scope;
    if (!FocusForClick(grid)) return;
    grid.UserClickCell(row, col);
    if (grid.Parent().IsLoaded()) grid.Click();
}

void DoubleClickCell(Grid& grid, int row, int col) {
    HandlerScope scope;
    ClickCell(grid, row, col);
    if (grid.Parent().IsLoaded() && Reachable(grid)) grid.DblClick();
}

void ClickHeader(Grid& grid, int col) {
    HandlerScope scope;
    if (!FocusForClick(grid)) return;
    grid.UserHeaderClick(col);
}

void DragHeaderToGroupingArea(Grid& grid, int col) {
    HandlerScope scope;
    // Dragging a header leaves the focus where it is, so no Validate or LostFocus is set off by
    // it.
    Allow(grid.Parent());
    if (!Reachable(grid)) return;
    grid.UserGroupBy(col);
}

bool EditCell(Grid& grid, int row, int col, std::string text) {
    HandlerScope scope;
    if (!FocusForClick(grid)) return false;
    grid.UserSelectCell(row, col);
    return grid.UserEditCell(row, col, std::move(text));
}

bool DeleteRow(Grid& grid, int row) {
    HandlerScope scope;
    // PressKey sends Delete to the active control, so the grid must really hold the focus and not
    // merely be clickable.
    if (!FocusForClick(grid) || !grid.HasFocus()) return false;
    grid.UserSelectCell(row, grid.SelectedCol());
    int before = grid.DataRowCount();
    PressKey(grid.Parent(), vbKeyDelete);
    // The row count decides, so the answer is also true when a KeyDown handler removed the row
    // itself.
    return grid.DataRowCount() < before;
}

void MouseUp(Grid& grid, int button, int shift, int row, int col) {
    HandlerScope scope;
    Allow(grid.Parent());
    if (!Reachable(grid)) return;
    grid.UserMouseUp(button, shift, row, col);
}

bool CloseWindow(Form& form) {
    Allow(form);
    return form.Unload(vbFormControlMenu);
}

void Activate(Form& form) {
    Allow(form);
    HandlerScope scope;
    detail::Activate(form);
}

} // namespace ui::user
