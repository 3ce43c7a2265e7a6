#pragma once
#include <string>
#include <string_view>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

// The user's input, in the order the platform delivered its events. The
// tests' headless driver and the rendering with real windows both call
// these; a screen never does. Every change they make is reported with
// Origin::User; what the screen's handlers change in reply is Origin::Code.
//
// Input to a form that is not loaded and shown, or that sits behind a modal
// form, is a mistake of the caller: it is reported to the host's Fail.
namespace ui::user {

// The user clicks into the control: Validate of the control losing the
// focus (when this one causes validation; Cancel keeps the focus there), its
// LostFocus, then this one's GotFocus. Returns whether the focus arrived. A
// click leaves a text box's caret where it is (the rendering puts it where
// the click landed); Tab and the screen's SetFocus select the whole text.
bool Focus(Control& control);

// Tab / Shift+Tab: the next (previous) visible, enabled tab stop in tab
// order, wrapping around. A single-line text box reached so has its whole
// text selected before its GotFocus runs: the first key replaces it.
bool Tab(Form& form, bool backwards = false);

// A key pressed and released with the focus where it is: KeyDown (the form's
// first when it previews keys; a KeyCode set to 0 stops it), then for keys
// that type a character (Enter 13, Esc 27, Backspace 8, Space, printable
// characters) KeyPress (form first when previewing; 0 swallows, another
// code replaces), the control's typing behaviour, then KeyUp.
void PressKey(Form& form, int keyCode, int shift = 0);

// The whole keystroke as a window delivers it: PressKey, then what the
// control that had the focus does with the key itself when it still has
// it: Enter or Space on a command button clicks it, Space on a check box
// toggles it, on an option button chooses it and on a check-box list ticks
// or unticks the current item. PressKey alone raises only the key events.
void Keystroke(Form& form, int keyCode, int shift = 0);

// Types the text into the control, character by character: for each,
// KeyDown, KeyPress, the control's typing, KeyUp. A control without the
// focus is clicked into first (Focus), so its caret stays where it was; a
// test of the clerk's path reaches the box by Tab or the screen's Enter
// chain, and what it types then replaces the selected text.
void Type(Control& control, std::string_view text);
// One character (a code from the character set: 'a', 231 for "ç").
void TypeChar(Form& form, int keyAscii);

// A click: the focus moves to the control when it takes focus (Validate,
// LostFocus, GotFocus), then the control's own reaction and Click: a check
// box toggles, an option button is chosen, a button is pressed.
void Click(Control& control);
void DoubleClick(Control& control);

void ChooseItem(ComboBox& combo, int index);
// Chooses the entry with exactly this text; fails when there is none.
void ChooseItem(ComboBox& combo, std::string_view text);
void ChooseItem(ListBox& list, int index);
void DropDown(ComboBox& combo);
void CheckItem(CheckListBox& list, int index, bool checked);
void SelectTab(TabStrip& tabs, int index);
void ClickButton(Toolbar& toolbar, std::string_view caption);
void PickDate(DatePicker& picker, const rt::Variant& value);
void ChooseCode(CodePicker& picker, std::string code);

// Selects the cell, asks RequestEdit on an editable grid, then Click (see
// Grid::UserClickCell).
void ClickCell(Grid& grid, int row, int col);
void DoubleClickCell(Grid& grid, int row, int col);
void ClickHeader(Grid& grid, int col);
// Drags the column's header into the grid's grouping area (shown): the
// rows are grouped by that column too.
void DragHeaderToGroupingArea(Grid& grid, int col);
bool EditCell(Grid& grid, int row, int col, std::string text);
// Selects the row and presses Delete on it.
bool DeleteRow(Grid& grid, int row);
void MouseUp(Grid& grid, int button, int shift, int row, int col);

// The window's close box: QueryUnload with vbFormControlMenu, then Unload.
bool CloseWindow(Form& form);
// The user switches to another open window.
void Activate(Form& form);

} // namespace ui::user
