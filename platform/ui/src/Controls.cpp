/*
 * Implements the state changes of a form's controls: a method checks the new value, stores it,
 * reports it through Assign or Notify and then raises the control's event, if it has one. Where
 * both the program and the person at the screen can change something, the plain setter and its
 * User counterpart meet in a shared routine such as Apply, and the Origin argument tells them
 * apart. State lives in each control's own fields, but timers are also entered in one list in
 * detail::S(), which RunDueTimers works through. SaveDesign copies a control's state and
 * RestoreDesign puts it back, base class first.
 */
#include <ui/Controls.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include "Internal.h"
#include "Text.h"

namespace ui {
namespace {

// Because this never returns, a setter can use it as a one-line guard: the statements behind it
// run only with a value that passed the test.
[[noreturn]] void InvalidValue(const Control& c) { rt::Raise(380, "Valor de propriedade inválido", c.Name()); }
// Valid indexes run from 0 to count - 1, so with three items 2 passes while 3 and -1 raise 381. An
// empty list rejects every index. The one-based collections, toolbar buttons and images, do their
// own checks.
void CheckItemIndex(const Control& c, int index, int count) {
    if (index < 0 || index >= count) rt::Raise(381, "Índice de matriz de propriedades inválido", c.Name());
}

} // namespace

// --- Label -----------------------------------------------------------------

Label::Label(Form* form, std::string name, Placement at) : Control(form, std::move(name), ControlKind::Label, at) {}
// Assign stores the value and reports the given Prop in one step. The one-line setters ignore its
// result, while CheckBox, TabStrip and CodePicker use it to decide whether their event is due.
void Label::SetCaption(std::string caption) { Assign(caption_, std::move(caption), Prop::Caption); }
void Label::SetAlignment(Alignment a) { Assign(align_, a, Prop::Alignment); }
void Label::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }
void Label::SetForeColor(Color c) { Assign(fore_, c, Prop::ForeColor); }
void Label::SetFontBold(bool b) { Assign(bold_, b, Prop::Font); }
// Name, size and bold are separate fields reported under the same Prop::Font, so the report does
// not say which of them moved.
void Label::SetFontName(std::string name) { Assign(font_.name, std::move(name), Prop::Font); }
void Label::SetFontSize(double points) { Assign(font_.size, points, Prop::Font); }
// AutoSize is reported as Prop::Position and the ellipsis as Prop::Caption; neither has a Prop of
// its own here.
void Label::SetAutoSize(bool autoSize) { Assign(autoSize_, autoSize, Prop::Position); }
void Label::SetEllipsis(bool ellipsis) { Assign(ellipsis_, ellipsis, Prop::Caption); }

// --- TextBox ---------------------------------------------------------------

TextBox::TextBox(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::TextBox, at) {}

// Common end of every text change in this class, by code or by typing. Text, caret and selection
// are all in place before Notify and Change run, so a Change handler sees the finished state and
// may set the text again.
void TextBox::Apply(std::string text, Origin origin, int caret) {
    Touch();
    // Has to be worked out before the move below, which leaves text without a dependable content.
    bool changed = text != text_;
    text_ = std::move(text);
    // Clamped against the new text, not the old one, so a caller may pass a caret that a shortened
    // text no longer reaches.
    selStart_ = std::clamp(caret, 0, text::Length(text_));
    selLength_ = 0;
    // Setting the same text still moves the caret and drops the selection, but raises no Change.
    // This also ends the recursion when a Change handler writes back the text it has just read.
    if (!changed) return;
    Notify(Prop::Text, origin);
    Change();
}

void TextBox::SetText(std::string text) {
    // Opens the way for TypeNumber to replace a zero amount as a whole with the next key, as the
    // text now comes from code and not from typing.
    typedSinceCode_ = false;
    Apply(std::move(text), Origin::Code, 0);
}
void TextBox::UserSetText(std::string text) {
    // Taken before the text is moved away. Entered text leaves the caret behind its last
    // character, whereas SetText leaves it at 0. Positions in this class are counted in units of
    // text::Length, so do not mix them with size().
    int caret = text::Length(text);
    Apply(std::move(text), Origin::User, caret);
}
void TextBox::SetLocked(bool value) { Assign(locked_, value, Prop::Locked); }
void TextBox::SetMaxLength(int n) {
    if (n < 0) InvalidValue(*this);
    Assign(maxLength_, n, Prop::MaxLength);
}
void TextBox::SetPasswordChar(std::string ch) { Assign(passwordChar_, std::move(ch), Prop::PasswordChar); }
void TextBox::SetAlignment(Alignment a) { Assign(align_, a, Prop::Alignment); }
void TextBox::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }
void TextBox::SetForeColor(Color c) { Assign(fore_, c, Prop::ForeColor); }
void TextBox::SetFontBold(bool b) { Assign(bold_, b, Prop::Font); }
void TextBox::SetFontName(std::string name) { Assign(font_.name, std::move(name), Prop::Font); }
void TextBox::SetFontSize(double points) { Assign(font_.size, points, Prop::Font); }

// A negative start is an error, but one past the end is cut back: 10 in "abc" becomes 3. The
// selection collapses, so a caller who wants a range sets the start first and the length after it.
void TextBox::SetSelStart(int start) {
    Touch();
    if (start < 0) InvalidValue(*this);
    selStart_ = std::min(start, text::Length(text_));
    selLength_ = 0;
    Notify(Prop::Selection);
}

void TextBox::SetSelLength(int length) {
    Touch();
    if (length < 0) InvalidValue(*this);
    // Limited to what is left behind the caret: in "abcdef" with selStart_ 4, a length of 5
    // becomes 2. The difference cannot go negative because Apply and SetSelStart keep selStart_
    // within the text.
    selLength_ = std::min(length, text::Length(text_) - selStart_);
    Notify(Prop::Selection);
}

std::string TextBox::SelText() const { return text::Sub(text_, selStart_, selLength_); }

// Replaces the selection and puts the caret behind the inserted text. With "abcdef", start 2 and
// length 3, inserting "X" gives "abXf" and caret 3. With nothing selected it is a plain insertion.
void TextBox::SetSelText(std::string text) {
    Touch();
    int caret = selStart_ + text::Length(text);
    Apply(text::Splice(text_, selStart_, selLength_, text), Origin::Code, caret);
}

void TextBox::SelectAll() {
    Touch();
    selStart_ = 0;
    selLength_ = text::Length(text_);
    Notify(Prop::Selection);
}

// Entering a single-line box selects its whole text, so that the next key replaces it; a
// multi-line box keeps its caret and selection.
void TextBox::EnterByKeyboardOrCode() {
    if (!multiLine_) SelectAll();
}

// Unlike entry by keyboard, a click drops an existing selection and leaves selStart_ where it was.
// With nothing selected there is nothing to report.
void TextBox::EnterByClick() {
    if (selLength_ == 0) return;
    Touch();
    selLength_ = 0;
    Notify(Prop::Selection);
}

namespace {
// What the numeric box may hold behind its symbol: an optional leading
// minus, digits and at most one decimal comma.
bool IsNumberEntry(std::string_view s) {
    bool comma = false;
    for (size_t i = 0; i < s.size(); ++i) {
        // A minus counts only in first place: "-12,5" passes, "1-2" falls through to the digit
        // test and is refused.
        if (s[i] == '-' && i == 0) continue;
        if (s[i] == ',' && !comma) {
            comma = true;
            continue;
        }
        if (s[i] < '0' || s[i] > '9') return false;
    }
    // An empty entry, a lone "-" and a trailing comma such as "12," pass too. They have to, since
    // an amount is typed or erased one key at a time and goes through these states.
    return true;
}

// Also true for an empty entry, so TypeNumber treats a box without a number like one that shows
// "0,00"; "0,05" is not zero.
bool IsZeroEntry(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '0' || c == ',' || c == '-'; });
}
} // namespace

// Handles one key in a numeric box. The symbol is taken off the text, the key is applied to the
// bare number, the result is tested, and the symbol is put in front again. A key that would spoil
// the number leaves text, caret and selection as they were.
void TextBox::TypeNumber(int keyAscii) {
    const std::string& symbol = currency_;
    // Zero when the text does not begin with the symbol, for instance after code set a bare
    // number; the symbol then comes back with the first accepted key.
    const int lead = text_.starts_with(symbol) ? text::Length(symbol) : 0;
    std::string number = text::Sub(text_, lead, -1);
    // Anything else is passed over: the symbol's own characters (typing
    // "R$ 10,00" into the box) and whatever is no part of a number.
    if (keyAscii != vbKeyBack && !text::IsDigit(static_cast<char32_t>(keyAscii)) && keyAscii != ',' &&
        keyAscii != '-')
        return;
    // Caret and selection are moved from the whole text to the number behind the symbol. With a
    // lead of 3, a selection from 1 over 5 characters covers 2 of the symbol and 3 of the number,
    // giving start 0 and length 3.
    int start = std::max(0, selStart_ - lead);
    int length = selStart_ < lead ? std::max(0, selLength_ - (lead - selStart_)) : selLength_;
    // The first key after code set a zero amount overwrites it: "R$ 0,00" and the key 5 give "R$
    // 5", not a 5 squeezed in between the zeros. Once a key was accepted this no longer applies,
    // so a user can type "0,05" digit by digit.
    if (!typedSinceCode_ && IsZeroEntry(number)) {
        start = 0;
        length = text::Length(number);
    }
    std::string typed = text::Typed(number, start, length, keyAscii, maxLength_);
    // The test looks at the whole result, not at the key, because a comma or minus is right or
    // wrong depending on what is already there: a second comma in "1,5" is refused.
    if (!IsNumberEntry(typed)) return;
    // Set only for an accepted key, so a refused one does not use up the chance to replace a zero
    // amount.
    typedSinceCode_ = true;
    // start is read here after text::Typed has had it, and then shifted by the symbol's length to
    // get back to a position in the whole text.
    Apply(symbol + typed, Origin::User, start + text::Length(symbol));
}

// Entry point for one typed character. The tests run in a fixed order: locked first, then the
// numeric box with rules of its own, then Enter, and last the filters for ordinary characters. A
// numeric box therefore never gets to the digit and case settings below.
void TextBox::AcceptTypedChar(int keyAscii) {
    if (locked_) return;
    if (maskType_ == TextMaskType::Numeric) {
        TypeNumber(keyAscii);
        return;
    }
    // Enter replaces the selection with a line break of two characters, hence the caret moves on
    // by 2. In a single-line box it falls through and is dropped with the other control
    // characters.
    if (keyAscii == vbKeyReturn && multiLine_) {
        Apply(text::Splice(text_, selStart_, selLength_, "\r\n"), Origin::User, selStart_ + 2);
        return;
    }
    // Backspace is itself a code below 32, so it has to go round the filters or it would be thrown
    // away with the control characters.
    if (keyAscii != vbKeyBack) {
        if (keyAscii < 32) return;
        auto c = static_cast<char32_t>(keyAscii);
        if (digitsOnly_ && !text::IsDigit(c)) return;
        // Done before the character goes into the text, so only what is typed is converted; text
        // set by code keeps its case.
        if (case_ == CharCase::Upper) c = rt::utf8::Upper(c);
        if (case_ == CharCase::Lower) c = rt::utf8::Lower(c);
        keyAscii = static_cast<int>(c);
    }
    // Copies are handed to text::Typed so that selStart_ and selLength_ change only in Apply,
    // together with the text. start then serves as the new caret.
    int start = selStart_, length = selLength_;
    std::string typed = text::Typed(text_, start, length, keyAscii, maxLength_);
    Apply(std::move(typed), Origin::User, start);
}

// --- DateBox ---------------------------------------------------------------

DateBox::DateBox(Form* form, std::string name, Placement at)
    : MaskEdBox(form, std::move(name), ControlKind::DateBox, at) {
    SetPromptChar(" ");
    // The mask has eight digit places, the number that Value insists on.
    SetMask("##/##/####");
}

// Gives a date only for a complete and valid entry, otherwise Null, so a caller can ask at any
// time while the user is still typing.
rt::Variant DateBox::Value() const {
    std::string t = Text();
    // ClipText leaves out the slashes, so a full 05/03/2024 counts 8. A half-typed entry stops
    // here, before the conversion could make a date of the few digits present.
    if (ClipText().size() != 8) return rt::Variant::Null();
    if (!rt::IsDate(rt::Variant(t))) return rt::Variant::Null();
    return rt::Variant(rt::CDate(rt::Variant(t)));
}

void DateBox::SetValue(const rt::Variant& value) {
    Touch();
    if (value.IsNull() || value.IsEmpty()) {
        SetText("");
        return;
    }
    rt::Date d = rt::CDate(value);
    // A zero date is treated like Null, so it does not show up as a real day in the box.
    if (d.IsZero()) {
        SetText("");
        return;
    }
    // Two-digit day and month and a four-digit year fill every place of the mask, so Value can
    // read the text back. A time of day in the value is lost.
    SetText(rt::Format(rt::Variant(d), "dd/mm/yyyy"));
}

// --- DatePicker ------------------------------------------------------------

DatePicker::DatePicker(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::DatePicker, at),
      value_(rt::Today()),
      min_(rt::DateSerial(1601, 1, 1)),
      max_(rt::DateSerial(9999, 12, 31)) {}

// Brings the input to either Null or a date within the range, and only then compares and stores
// it. A refused value raises before value_ is changed.
void DatePicker::Apply(const rt::Variant& value, Origin origin) {
    Touch();
    rt::Variant v;
    if (value.IsNull() || value.IsEmpty()) {
        // Null stands for an unticked box, so it is allowed only while the check box is shown.
        if (!checkBox_) InvalidValue(*this);
        v = rt::Variant::Null();
    } else {
        rt::Date d = rt::CDate(value);
        // Only the day parts are compared: a value at 18:00 on the last permitted day is still
        // within the range, even if max_ itself holds midnight.
        if (d.DatePart() < min_.DatePart() || d.DatePart() > max_.DatePart())
            rt::Raise(35775, "A data informada não está entre MinDate e MaxDate", Name());
        v = rt::Variant(d);
    }
    // Two Nulls or two equal dates end here, without Notify or Change.
    if (v == value_) return;
    value_ = std::move(v);
    Notify(Prop::Value, origin);
    Change();
}

void DatePicker::SetValue(const rt::Variant& value) { Apply(value, Origin::Code); }
void DatePicker::UserSetValue(const rt::Variant& value) { Apply(value, Origin::User); }
void DatePicker::SetShowCheckBox(bool value) {
    Assign(checkBox_, value, Prop::Other);
    // Without the check box Null is no longer a permitted value, so today's date takes its place.
    // It goes through Apply and therefore raises Change like any other change by code.
    if (!value && value_.IsNull()) Apply(rt::Variant(rt::Today()), Origin::Code);
}
// Both limits come in one call, so there is no moment at which the lower one lies above the upper
// one. Equal limits are allowed and leave a single day.
void DatePicker::SetRange(rt::Date min, rt::Date max) {
    Touch();
    if (max < min) InvalidValue(*this);
    min_ = min;
    max_ = max;
    Notify(Prop::Range);
}
void DatePicker::SetCustomFormat(std::string mask) { Assign(format_, std::move(mask), Prop::Mask); }

std::string DatePicker::Text() const {
    // Null has no date to format, so the fixed EmptyText is shown in its place.
    if (value_.IsNull()) return std::string(EmptyText);
    return rt::Format(value_, format_);
}

// --- CheckListBox ----------------------------------------------------------

CheckListBox::CheckListBox(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::CheckListBox, at) {}

int CheckListBox::AddItem(std::string text, std::string key, bool checked) {
    Touch();
    // Tested before anything is added, so a refused item leaves the list as it was. Items without
    // a key are exempt, and any number of them may exist.
    if (!key.empty() && IndexOfKey(key) >= 0) rt::Raise(rt::errnum::KeyAlreadyAssociated, {}, Name());
    items_.push_back({std::move(text), std::move(key), checked});
    int index = ListCount() - 1;
    Notify(Prop::Items, Origin::Code, index);
    return index;
}

void CheckListBox::CheckIndex(int index) const {
    CheckItemIndex(*this, index, ListCount());
}

void CheckListBox::RemoveItem(int index) {
    Touch();
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    if (listIndex_ >= ListCount()) listIndex_ = ListCount() - 1;
    Notify(Prop::Items, Origin::Code, -1);
}

void CheckListBox::Clear() {
    Touch();
    items_.clear();
    listIndex_ = -1;
    Notify(Prop::Items, Origin::Code, -1);
}

const std::string& CheckListBox::ItemText(int index) const {
    CheckIndex(index);
    return items_[index].text;
}
const std::string& CheckListBox::ItemKey(int index) const {
    CheckIndex(index);
    return items_[index].key;
}

// Returns the first match or -1 and raises nothing; the methods that take a key turn -1 into an
// error themselves.
int CheckListBox::IndexOfKey(std::string_view key) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (rt::EqualsText(items_[i].key, key)) return static_cast<int>(i);
    return -1;
}

bool CheckListBox::Checked(int index) const {
    CheckIndex(index);
    return items_[index].checked;
}

// ItemCheck runs only for a real change and after the new state is stored, so a handler that reads
// Checked gets the new value, and one that sets the same state again causes no second event.
void CheckListBox::Apply(int index, bool checked, Origin origin) {
    Touch();
    CheckIndex(index);
    if (items_[index].checked == checked) return;
    items_[index].checked = checked;
    Notify(Prop::ItemState, origin, index);
    ItemCheck(index);
}

void CheckListBox::SetChecked(int index, bool checked) { Apply(index, checked, Origin::Code); }
void CheckListBox::UserSetChecked(int index, bool checked) { Apply(index, checked, Origin::User); }

bool CheckListBox::CheckedByKey(std::string_view key) const {
    int i = IndexOfKey(key);
    // An unknown key is an error here, not simply "unchecked", so a mistyped key does not pass
    // unnoticed. SetCheckedByKey does the same.
    if (i < 0) rt::Raise(rt::errnum::InvalidProcedureCall, {}, Name());
    return items_[i].checked;
}

void CheckListBox::SetCheckedByKey(std::string_view key, bool checked) {
    Touch();
    int i = IndexOfKey(key);
    if (i < 0) rt::Raise(rt::errnum::InvalidProcedureCall, {}, Name());
    SetChecked(i, checked);
}

void CheckListBox::SetListIndex(int index) {
    Touch();
    // -1 is valid and means that no item is current.
    if (index < -1 || index >= ListCount()) InvalidValue(*this);
    Assign(listIndex_, index, Prop::ListIndex);
}

// --- Lists -----------------------------------------------------------------

ListControl::ListControl(Form* form, std::string name, ControlKind kind, Placement at)
    : Control(form, std::move(name), kind, at) {}

// Inserts an entry at a given place, or with -1 where it belongs: at the end, or in sorted
// position if the list is sorted. An index equal to the count also appends. A given index takes
// precedence over the sorting.
void ListControl::AddItem(std::string text, int index) {
    Touch();
    int n = ListCount();
    if (index > n || index < -1) rt::Raise(rt::errnum::InvalidProcedureCall, {}, Name());
    if (index == -1) {
        index = n;
        if (sorted_) {
            // Finds the first entry that sorts behind the new text, so an equal text lands after
            // those already there. The search halves the range each time and relies on the entries
            // being in the order of this same comparison.
            auto it = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& t, const Entry& e) {
                return rt::StrComp(t, e.text, rt::CompareMethod::Text) < 0;
            });
            index = static_cast<int>(it - items_.begin());
        }
    }
    items_.insert(items_.begin() + index, Entry{std::move(text)});
    // Keeps the same entry selected when the new one goes in at or before it: with entry 2
    // selected, inserting at 1 makes it 3. As the selection itself has not changed, no Click
    // follows.
    if (listIndex_ >= index) ++listIndex_;
    // Remembered for callers that need the place of the entry just added, as
    // SuiteComboBox::AddItem does.
    newIndex_ = index;
    Notify(Prop::Items, Origin::Code, index);
    // Hook for derived lists, called last so that entries and selection already agree.
    EntriesChanged();
}

void ListControl::RemoveItem(int index) {
    Touch();
    if (index < 0 || index >= ListCount()) rt::Raise(rt::errnum::InvalidProcedureCall, {}, Name());
    items_.erase(items_.begin() + index);
    // Removing the selected entry leaves nothing selected, while removing one before it moves the
    // index down with its entry. Neither case raises Click.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    Notify(Prop::Items, Origin::Code, -1);
    EntriesChanged();
}

void ListControl::Clear() {
    Touch();
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    Notify(Prop::Items, Origin::Code, -1);
    EntriesChanged();
}

std::string ListControl::List(int index) const {
    // Out of range gives an empty text instead of an error, unlike ItemData. List(-1), the index
    // of a list without selection, can thus be asked for.
    if (index < 0 || index >= ListCount()) return {};
    return items_[index].text;
}

void ListControl::SetList(int index, std::string text) {
    Touch();
    CheckItemIndex(*this, index, ListCount());
    items_[index].text = std::move(text);
    Notify(Prop::Items, Origin::Code, index);
    EntriesChanged();
}

int32_t ListControl::ItemData(int index) const {
    CheckItemIndex(*this, index, ListCount());
    return items_[index].data;
}

void ListControl::SetItemData(int index, int32_t data) {
    Touch();
    CheckItemIndex(*this, index, ListCount());
    items_[index].data = data;
}

int ListControl::IndexOfItemData(int32_t data) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].data == data) return static_cast<int>(i);
    return -1;
}

// Compares exactly, unlike sorting and typing, which use the text comparison. With equal entries
// the first one wins.
int ListControl::IndexOfText(std::string_view text) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text == text) return static_cast<int>(i);
    return -1;
}

// The only way to a new selection that also runs ListIndexChanged. Other methods here write
// listIndex_ directly where no Click must follow.
void ListControl::ApplyListIndex(int index, Origin origin) {
    Touch();
    if (index < -1 || index >= ListCount()) InvalidValue(*this);
    // Choosing the selected entry again raises no event.
    if (index == listIndex_) return;
    listIndex_ = index;
    Notify(Prop::ListIndex, origin);
    ListIndexChanged(origin);
}

void ListControl::SetListIndex(int index) { ApplyListIndex(index, Origin::Code); }
void ListControl::UserSetListIndex(int index) { ApplyListIndex(index, Origin::User); }

// A plain list only reports the click; ComboBox overrides this to bring its text into line first.
void ListControl::ListIndexChanged(Origin) { Click(); }

ComboBox::ComboBox(Form* form, std::string name, Placement at)
    : ListControl(form, std::move(name), ControlKind::ComboBox, at) {}

std::string ComboBox::Text() const {
    // With the DropDownList style the text is read from the selected entry. In the other styles it
    // may be free text that is in no entry, so it comes from text_.
    if (style_ == ComboStyle::DropDownList) return listIndex_ >= 0 ? items_[listIndex_].text : std::string();
    return text_;
}

void ComboBox::ApplyText(std::string text, Origin origin) {
    Touch();
    if (text == text_) return;
    text_ = std::move(text);
    Notify(Prop::Text, origin);
    Change();
}

void ComboBox::SetText(std::string text) {
    Touch();
    // In this style the text can only be one of the entries, so setting it means selecting: an
    // empty text clears the selection, and one that is not in the list raises 383.
    if (style_ == ComboStyle::DropDownList) {
        if (text.empty()) {
            SetListIndex(-1);
            return;
        }
        int i = IndexOfText(text);
        if (i < 0) rt::Raise(383, "A propriedade 'Text' é somente leitura", Name());
        SetListIndex(i);
        return;
    }
    // Written directly, not through SetListIndex, which would raise Click and overwrite the text.
    // A text that matches no entry gives -1. This must precede the next line, which moves the text
    // away.
    listIndex_ = IndexOfText(text);
    ApplyText(std::move(text), Origin::Code);
}

void ComboBox::UserSetText(std::string text) {
    Touch();
    // Input from the screen is silently ignored here, where the same call by code would select an
    // entry or set the text.
    if (style_ == ComboStyle::DropDownList || locked_) return;
    listIndex_ = IndexOfText(text);
    ApplyText(std::move(text), Origin::User);
}

// Takes over the selected entry's text before raising events, so handlers of Click and Change
// already read the new one. Click always comes first.
void ComboBox::ListIndexChanged(Origin origin) {
    std::string now = listIndex_ >= 0 ? items_[listIndex_].text : std::string();
    bool textChanged = now != text_;
    text_ = std::move(now);
    Click();
    // The suite's combos report the change of selection also when the
    // screen makes it.
    if (textChanged || style_ == ComboStyle::DropDownList) Change();
}

// Editing or removing entries can change the selected entry's text, so the stored copy is
// refreshed, without a Change event. In the other styles the text is the user's own and stays.
void ComboBox::EntriesChanged() {
    if (style_ == ComboStyle::DropDownList) text_ = listIndex_ >= 0 ? items_[listIndex_].text : std::string();
}

void ComboBox::SetLocked(bool value) { Assign(locked_, value, Prop::Locked); }
void ComboBox::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }
void ComboBox::SetForeColor(Color c) { Assign(fore_, c, Prop::ForeColor); }
void ComboBox::SetFontName(std::string name) { Assign(font_.name, std::move(name), Prop::Font); }
void ComboBox::SetFontSize(double points) { Assign(font_.size, points, Prop::Font); }

SuiteComboBox::SuiteComboBox(Form* form, std::string name, Placement at) : ComboBox(form, std::move(name), at) {
    SetLibrary(ControlLibrary::Suite);
}

void SuiteComboBox::AddItem(std::string text, int32_t itemData) {
    ComboBox::AddItem(std::move(text));
    // The place is asked for through NewIndex, because in a sorted list the new entry need not be
    // the last one.
    SetItemData(NewIndex(), itemData);
}

void ComboBox::ShowDropDown(bool open) {
    Touch();
    // Only opening raises DropDown, and only when the list was closed. The flag is set before the
    // event, so a handler that calls ShowDropDown(true) again stops here.
    if (dropped_ == open) return;
    dropped_ = open;
    Notify(Prop::DroppedDown);
    if (open) DropDown();
}

void ComboBox::AcceptTypedChar(int keyAscii) {
    if (locked_) return;
    if (style_ == ComboStyle::DropDownList) {
        // Typing a character in a list picks the next entry starting with it.
        if (keyAscii < 32 || items_.empty()) return;
        std::string typed = text::FromCode(keyAscii);
        int n = ListCount();
        for (int step = 1; step <= n; ++step) {
            // Starts behind the selected entry and wraps round, so pressing the same letter again
            // walks through all entries beginning with it. With 4 entries and entry 1 selected the
            // order is 2, 3, 0, 1; with none selected it starts at 0.
            int i = (std::max(listIndex_, -1) + step) % n;
            if (rt::StrComp(rt::Left(items_[i].text, 1), typed, rt::CompareMethod::Text) == 0) {
                UserSetListIndex(i);
                return;
            }
        }
        return;
    }
    // Lets backspace through and drops the other control characters, Enter among them.
    if (keyAscii != vbKeyBack && keyAscii < 32) return;
    std::string t = text::Typed(text_, selStart_, selLength_, keyAscii);
    // The caret is kept aside and written back after UserSetText, since a Change handler runs
    // inside that call.
    int caret = selStart_;
    UserSetText(std::move(t));
    selStart_ = caret;
}

ListBox::ListBox(Form* form, std::string name, Placement at)
    : ListControl(form, std::move(name), ControlKind::ListBox, at) {}

bool ListBox::Selected(int index) const {
    CheckItemIndex(*this, index, ListCount());
    // With multiple selection each entry has its own flag. Otherwise listIndex_ alone decides and
    // the flags are not looked at.
    return multiSelect_ ? items_[index].selected : index == listIndex_;
}

void ListBox::SetSelected(int index, bool value) {
    Touch();
    CheckItemIndex(*this, index, ListCount());
    // In a single-selection list this becomes a change of the list index. Deselecting an entry
    // that is not the selected one does nothing.
    if (!multiSelect_) {
        if (value)
            SetListIndex(index);
        else if (index == listIndex_)
            SetListIndex(-1);
        return;
    }
    if (items_[index].selected == value) return;
    items_[index].selected = value;
    Notify(Prop::ItemState, Origin::Code, index);
    // The entry just switched becomes the current one even when it was deselected, so in a
    // multi-selection list listIndex_ does not say that an entry is selected.
    listIndex_ = index;
    Click();
}

void ListBox::UserSetSelected(int index, bool value) {
    Touch();
    if (!multiSelect_) {
        // The user can move the selection to another entry but cannot take it away, which code can
        // do through SetSelected.
        if (value) UserSetListIndex(index);
        return;
    }
    CheckItemIndex(*this, index, ListCount());
    if (items_[index].selected == value) return;
    items_[index].selected = value;
    Notify(Prop::ItemState, Origin::User, index);
    listIndex_ = index;
    Click();
}

int ListBox::SelCount() const noexcept {
    // A single-selection list counts its index, so the result is 0 or 1.
    if (!multiSelect_) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Entry& e) { return e.selected; }));
}

std::string ListBox::Text() const { return listIndex_ >= 0 ? items_[listIndex_].text : std::string(); }

// --- Buttons ---------------------------------------------------------------

CheckBox::CheckBox(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::CheckBox, at) {}

void CheckBox::SetCaption(std::string caption) { Assign(caption_, std::move(caption), Prop::Caption); }

void CheckBox::Apply(int value, Origin origin) {
    Touch();
    if (value < vbUnchecked || value > vbGrayed) InvalidValue(*this);
    // Click is raised for changes by code as well as by the user, but not when the value stays the
    // same.
    if (Assign(value_, value, Prop::Value, origin)) Click();
}

void CheckBox::SetValue(int value) { Apply(value, Origin::Code); }
// The user only switches between two states: a grayed box becomes unchecked, and no toggle leads
// to grayed.
void CheckBox::UserToggle() { Apply(value_ == vbUnchecked ? vbChecked : vbUnchecked, Origin::User); }
void CheckBox::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }
void CheckBox::SetForeColor(Color c) { Assign(fore_, c, Prop::ForeColor); }

OptionButton::OptionButton(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::OptionButton, at) {}

void OptionButton::SetCaption(std::string caption) { Assign(caption_, std::move(caption), Prop::Caption); }
void OptionButton::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }

// Switches one button and, when it goes on, the others of its group off. The new value is stored
// before the others are visited, and Click comes last, when the group has just one button set.
void OptionButton::Apply(bool value, Origin origin) {
    Touch();
    if (value_ == value) return;
    value_ = value;
    Notify(Prop::Value, origin);
    // Switching a button off touches no other button and raises no Click, so code can leave a
    // group with nothing chosen.
    if (!value) return;
    for (Control* c : Parent().Controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (!other || other == this || !other->value_) continue;
        // A group is made up of the buttons with the same container and the same page of it. Two
        // pages of one tab strip therefore hold separate groups.
        if (other->Container() != Container() || other->ContainerPage() != ContainerPage()) continue;
        other->value_ = false;
        // The others go off as a consequence, so the origin is Code even if the user made the
        // choice, and they raise no Click.
        other->Notify(Prop::Value, Origin::Code);
    }
    Click();
}

void OptionButton::SetValue(bool value) { Apply(value, Origin::Code); }
void OptionButton::UserChoose() { Apply(true, Origin::User); }

CommandButton::CommandButton(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::CommandButton, at) {}
void CommandButton::SetCaption(std::string caption) { Assign(caption_, std::move(caption), Prop::Caption); }
void CommandButton::SetPicture(std::string picture) { Assign(picture_, std::move(picture), Prop::Picture); }
void CommandButton::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }

// --- Toolbar ---------------------------------------------------------------

void ToolbarButton::Changed() {
    // A button reports through its toolbar, naming itself by its one-based index. Without an owner
    // there is nobody to tell, and the setters just store the value.
    if (owner_) ControlAccess::Notify(*owner_, Change{Prop::Buttons, Origin::Code, index_});
}
void ToolbarButton::SetCaption(std::string caption) {
    if (owner_) ControlAccess::Touch(*owner_);
    caption_ = std::move(caption);
    Changed();
}
void ToolbarButton::SetEnabled(bool value) {
    if (owner_) ControlAccess::Touch(*owner_);
    if (enabled_ == value) return;
    enabled_ = value;
    Changed();
}
void ToolbarButton::SetVisible(bool value) {
    if (owner_) ControlAccess::Touch(*owner_);
    if (visible_ == value) return;
    visible_ = value;
    Changed();
}
void ToolbarButton::SetToolTipText(std::string text) {
    if (owner_) ControlAccess::Touch(*owner_);
    toolTip_ = std::move(text);
    Changed();
}
void ToolbarButton::SetImage(std::string key) {
    if (owner_) ControlAccess::Touch(*owner_);
    image_ = std::move(key);
    Changed();
}

Toolbar::Toolbar(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::Toolbar, at) {}

// Adds a button and returns a reference that stays good while more buttons are added, because the
// vector holds pointers and growing it does not move the buttons themselves.
ToolbarButton& Toolbar::AddButton(std::string caption, std::string key, std::string image) {
    Touch();
    if (!key.empty() && ButtonByKey(key)) rt::Raise(35602, "A chave já existe na coleção", Name());
    auto b = std::make_unique<ToolbarButton>();
    b->owner_ = this;
    // Counted before the button is added, so the first one gets 1. Button() expects the same
    // one-based numbers.
    b->index_ = ButtonCount() + 1;
    b->caption_ = std::move(caption);
    b->key_ = std::move(key);
    b->image_ = std::move(image);
    buttons_.push_back(std::move(b));
    Notify(Prop::Buttons, Origin::Code, ButtonCount());
    return *buttons_.back();
}

void Toolbar::SetImageList(const ImageList* images) {
    Touch();
    // Only the pointer is kept, so the image list has to live as long as the toolbar refers to it.
    images_ = images;
    Notify(Prop::Images);
}

ToolbarButton& Toolbar::AddSeparator() {
    ToolbarButton& b = AddButton({});
    b.separator_ = true;
    return b;
}

ToolbarButton& Toolbar::Button(int index) const {
    // One-based: with three buttons 1 to 3 are valid, and 0 raises an error.
    if (index < 1 || index > ButtonCount()) rt::Raise(rt::errnum::SubscriptOutOfRange, {}, Name());
    return *buttons_[index - 1];
}

// Returns null for an unknown key where Button raises an error, so callers have to test the
// result.
ToolbarButton* Toolbar::ButtonByKey(std::string_view key) const noexcept {
    for (auto& b : buttons_)
        if (rt::EqualsText(b->key_, key)) return b.get();
    return nullptr;
}

namespace {
std::string WithoutBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}
} // namespace

// Compares captions with all spaces taken out on both sides, so "Salvar Tudo" finds "SalvarTudo".
// Upper and lower case still count. Separators are passed over, and of several equal captions the
// first wins.
ToolbarButton* Toolbar::ButtonByCaption(std::string_view caption) const noexcept {
    std::string wanted = WithoutBlanks(caption);
    for (auto& b : buttons_)
        if (!b->separator_ && WithoutBlanks(b->caption_) == wanted) return b.get();
    return nullptr;
}

// --- TabStrip --------------------------------------------------------------

TabStrip::TabStrip(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::TabStrip, at) {}

int TabStrip::AddTab(std::string caption) {
    Touch();
    tabs_.push_back({std::move(caption)});
    Notify(Prop::Tabs, Origin::Code, Tabs() - 1);
    return Tabs() - 1;
}

void TabStrip::CheckTab(int index) const {
    CheckItemIndex(*this, index, Tabs());
}

// Changes the page, puts the focus right and then raises TabClick with the page that was left.
// previous has to be read before Assign overwrites it.
void TabStrip::Apply(int index, Origin origin) {
    Touch();
    CheckTab(index);
    int previous = current_;
    if (!Assign(current_, index, Prop::CurrentTab, origin)) return;
    // A control with the focus on the page that went away loses it to the
    // strip.
    if (Control* a = Parent().ActiveControl(); a && a != this && !a->EffectiveVisible()) {
        // The strip takes over the focus if it can. If not, the form is left without an active
        // control, so that keys do not go on to a control nobody can see.
        if (CanTakeFocus())
            detail::MoveFocus(Parent(), this, origin == Origin::User ? detail::FocusBy::Click : detail::FocusBy::Code);
        else
            FormAccess::SetActiveControl(Parent(), nullptr);
    }
    TabClick(previous);
}

void TabStrip::SetTab(int index) { Apply(index, Origin::Code); }
void TabStrip::UserSetTab(int index) {
    Touch();
    CheckTab(index);
    // A click on a disabled or hidden tab is ignored without an error. Code is not held to this:
    // SetTab can bring up such a page.
    if (!tabs_[index].enabled || !tabs_[index].visible) return;
    Apply(index, Origin::User);
}

const std::string& TabStrip::TabCaption(int index) const {
    CheckTab(index);
    return tabs_[index].caption;
}
void TabStrip::SetTabCaption(int index, std::string caption) {
    Touch();
    CheckTab(index);
    tabs_[index].caption = std::move(caption);
    Notify(Prop::Tabs, Origin::Code, index);
}
bool TabStrip::TabEnabled(int index) const {
    CheckTab(index);
    return tabs_[index].enabled;
}
void TabStrip::SetTabEnabled(int index, bool value) {
    Touch();
    CheckTab(index);
    tabs_[index].enabled = value;
    Notify(Prop::Tabs, Origin::Code, index);
}
bool TabStrip::TabVisible(int index) const {
    CheckTab(index);
    return tabs_[index].visible;
}
void TabStrip::SetTabVisible(int index, bool value) {
    Touch();
    CheckTab(index);
    tabs_[index].visible = value;
    Notify(Prop::Tabs, Origin::Code, index);
}

// --- Containers and pictures -----------------------------------------------

Frame::Frame(Form* form, std::string name, Placement at) : Control(form, std::move(name), ControlKind::Frame, at) {}
// For derived kinds: Panel hands its own ControlKind through here and shares the caption and
// colours of a frame.
Frame::Frame(Form* form, std::string name, ControlKind kind, Placement at) : Control(form, std::move(name), kind, at) {}
void Frame::SetCaption(std::string caption) { Assign(caption_, std::move(caption), Prop::Caption); }
void Frame::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }
void Frame::SetForeColor(Color c) { Assign(fore_, c, Prop::ForeColor); }

Panel::Panel(Form* form, std::string name, Placement at) : Frame(form, std::move(name), ControlKind::Panel, at) {}
void Panel::SetAlignment(Alignment a) { Assign(align_, a, Prop::Alignment); }

PictureBox::PictureBox(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::PictureBox, at) {}

void PictureBox::LoadPicture(const std::string& path) {
    Touch();
    if (path.empty()) {
        ClearPicture();
        return;
    }
    std::error_code ec;
    // The error_code form does not throw: a missing file, a folder or an unreadable path all give
    // false and end in error 53. picture_ keeps its old value then.
    if (!std::filesystem::is_regular_file(path, ec)) rt::Raise(53, "Arquivo não encontrado: " + path, Name());
    // Stored and reported even when the path is the same as before, since the file behind it may
    // have new content.
    picture_ = path;
    Notify(Prop::Picture);
}

void PictureBox::ClearPicture() { Assign(picture_, std::string(), Prop::Picture); }
// The key goes into the same field that LoadPicture fills with a path, so the later of the two
// calls wins.
void PictureBox::SetPictureKey(std::string key) { Assign(picture_, std::move(key), Prop::Picture); }
void PictureBox::SetStretch(bool value) { Assign(stretch_, value, Prop::Picture); }
void PictureBox::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }

ImageList::ImageList(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::ImageList, at) {}

int ImageList::Add(std::string key, std::string path) {
    Touch();
    if (!key.empty() && Contains(key)) rt::Raise(35602, "A chave já existe na coleção", Name());
    images_.push_back({std::move(key), std::move(path)});
    Notify(Prop::Images, Origin::Code, Count());
    // The count after adding is also the new image's one-based index, the number that Key and Path
    // take.
    return Count();
}

bool ImageList::Contains(std::string_view key) const noexcept {
    return std::any_of(images_.begin(), images_.end(), [&](const Image& i) { return rt::EqualsText(i.key, key); });
}

// One-based position of the first image with this key. An unknown key raises 35601, so ask
// Contains first if the key may be missing.
int ImageList::Index(std::string_view key) const {
    for (size_t i = 0; i < images_.size(); ++i)
        if (rt::EqualsText(images_[i].key, key)) return static_cast<int>(i) + 1;
    rt::Raise(35601, "Elemento não encontrado", Name());
}

const std::string& ImageList::Key(int index) const {
    if (index < 1 || index > Count()) rt::Raise(35600, "Índice fora dos limites", Name());
    return images_[index - 1].key;
}

const std::string& ImageList::Path(int index) const {
    if (index < 1 || index > Count()) rt::Raise(35600, "Índice fora dos limites", Name());
    return images_[index - 1].path;
}

void ImageList::Clear() {
    Touch();
    images_.clear();
    Notify(Prop::Images);
}

// --- ContextMenu -----------------------------------------------------------

ContextMenu::ContextMenu(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::ContextMenu, at) {}

// Returns a zero-based index, unlike ImageList::Add. Keys are not tested for duplicates here.
int ContextMenu::AddItem(std::string caption, std::string key) {
    Touch();
    items_.push_back({std::move(caption), std::move(key)});
    Notify(Prop::MenuItems, Origin::Code, ItemCount() - 1);
    return ItemCount() - 1;
}

void ContextMenu::CheckIndex(int index) const {
    CheckItemIndex(*this, index, ItemCount());
}

const std::string& ContextMenu::ItemCaption(int index) const {
    CheckIndex(index);
    return items_[index].caption;
}
const std::string& ContextMenu::ItemKey(int index) const {
    CheckIndex(index);
    return items_[index].key;
}
void ContextMenu::SetItemCaption(int index, std::string caption) {
    Touch();
    CheckIndex(index);
    items_[index].caption = std::move(caption);
    Notify(Prop::MenuItems, Origin::Code, index);
}
bool ContextMenu::ItemEnabled(int index) const {
    CheckIndex(index);
    return items_[index].enabled;
}
void ContextMenu::SetItemEnabled(int index, bool value) {
    Touch();
    CheckIndex(index);
    items_[index].enabled = value;
    Notify(Prop::MenuItems, Origin::Code, index);
}
bool ContextMenu::ItemVisible(int index) const {
    CheckIndex(index);
    return items_[index].visible;
}
void ContextMenu::SetItemVisible(int index, bool value) {
    Touch();
    CheckIndex(index);
    items_[index].visible = value;
    Notify(Prop::MenuItems, Origin::Code, index);
}
bool ContextMenu::ItemChecked(int index) const {
    CheckIndex(index);
    return items_[index].checked;
}
void ContextMenu::SetItemChecked(int index, bool value) {
    Touch();
    CheckIndex(index);
    items_[index].checked = value;
    Notify(Prop::MenuItems, Origin::Code, index);
}

// Looks a menu item up by its visible wording: spaces and the & that marks the access key are
// dropped on both sides, so "&Abrir arquivo" is found by "Abrir arquivo". Case counts, the first
// match wins, and -1 means none.
int ContextMenu::IndexOfCaption(std::string_view caption) const {
    auto plain = [](std::string_view s) {
        std::string out;
        for (char c : s)
            if (c != ' ' && c != '&') out += c;
        return out;
    };
    std::string wanted = plain(caption);
    for (size_t i = 0; i < items_.size(); ++i)
        if (plain(items_[i].caption) == wanted) return static_cast<int>(i);
    return -1;
}

// Shows the menu through the host and waits for its answer, then raises ItemClick for the chosen
// item.
void ContextMenu::Popup() {
    Touch();
    detail::HandlerScope scope;
    int chosen = CurrentHost().RunPopupMenu(*this);
    // An index outside the list means no choice was made. The count is taken after the menu has
    // closed, so a menu that shrank in the meantime is covered too.
    if (chosen < 0 || chosen >= ItemCount()) return;
    if (!items_[chosen].enabled || !items_[chosen].visible) return;
    ItemClick(chosen);
}

// --- ProgressBar -----------------------------------------------------------

ProgressBar::ProgressBar(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::ProgressBar, at) {}

void ProgressBar::SetMin(float v) {
    Touch();
    if (v > max_) InvalidValue(*this);
    min_ = v;
    if (value_ < min_) value_ = min_;
    Notify(Prop::Range);
}

void ProgressBar::SetMax(float v) {
    Touch();
    if (v < min_) InvalidValue(*this);
    max_ = v;
    if (value_ > max_) value_ = max_;
    Notify(Prop::Range);
}

void ProgressBar::SetValue(float v) {
    Touch();
    // Unlike a change of the limits, which adjusts the value, setting a value outside them is an
    // error. Both ends are allowed.
    if (v < min_ || v > max_) InvalidValue(*this);
    Assign(value_, v, Prop::Value);
}

// --- PageView --------------------------------------------------------------

PageView::PageView(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::PageView, at) {}

void PageView::SetSource(std::shared_ptr<const PageSource> source) {
    Touch();
    source_ = std::move(source);
    // Pages are numbered from 1, and 0 means there is nothing to show. The new source has to be in
    // place before PageCount is asked.
    page_ = PageCount() > 0 ? 1 : 0;
    Notify(Prop::Range);
}

void PageView::SetPage(int page) {
    Touch();
    // Without pages no number passes, so the 0 set by SetSource stays.
    if (page < 1 || page > PageCount()) InvalidValue(*this);
    Assign(page_, page, Prop::Value);
}

void PageView::SetZoom(int percent) {
    Touch();
    if (percent < 10 || percent > 800) InvalidValue(*this);
    Assign(zoom_, percent, Prop::Value);
}

// --- Timer -----------------------------------------------------------------

Timer::Timer(Form* form, std::string name, Placement at) : Control(form, std::move(name), ControlKind::Timer, at) {
    // Enters the timer in the shared list that NextTimerDue and RunDueTimers go through. The list
    // holds bare pointers, so the destructor has to take the timer out again.
    detail::S().timers.push_back(this);
}

Timer::~Timer() {
    auto& timers = detail::S().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::SetInterval(int milliseconds) {
    Touch();
    if (milliseconds < 0) InvalidValue(*this);
    interval_ = milliseconds;
    Notify(Prop::Interval);
    // A new interval counts from now, even when the value is the same as before.
    Restart();
}

// An interval of 0 stops the timer even while it is enabled, and no timer runs before its form is
// loaded.
bool Timer::Running() const noexcept { return Enabled() && interval_ > 0 && Parent().IsLoaded(); }

void Timer::Restart() { nextDue_ = ClockMilliseconds(rt::Now()) + interval_; }

// An OLE date counts days, with the time as a fraction: 0.5 is noon and gives 43,200,000 ms.
// Rounding is needed because most times have no exact binary fraction and cutting off could lose a
// millisecond.
int64_t ClockMilliseconds(rt::Date d) noexcept { return std::llround(d.ToOle() * 86400000.0); }

// Earliest due time of all running timers, on the scale of ClockMilliseconds, or -1 if none runs.
// The time may already lie in the past.
int64_t NextTimerDue() noexcept {
    int64_t best = -1;
    for (Timer* t : detail::S().timers)
        if (t->Running() && (best < 0 || t->NextDue() < best)) best = t->NextDue();
    return best;
}

// Runs one round of ticks, earliest due first. The due timers are gathered before the first tick,
// since a handler may add or remove timers and would upset a loop over the shared list itself.
void RunDueTimers() {
    detail::HandlerScope scope;
    int64_t now = ClockMilliseconds(rt::Now());
    std::vector<Timer*> due;
    for (Timer* t : detail::S().timers)
        if (t->Running() && t->NextDue() <= now) due.push_back(t);
    // Timers due at the same millisecond keep the order in which they were created.
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->NextDue() < b->NextDue(); });
    for (Timer* t : due) {
        auto& timers = detail::S().timers;
        // A tick may unload a form and with it other timers.
        if (std::find(timers.begin(), timers.end(), t) == timers.end()) continue;
        // An earlier tick of this round may also have stopped this timer or given it a new
        // interval, so what was true when it was gathered is tested again.
        if (!t->Running() || t->NextDue() > now) continue;
        // Ticks missed while the loop was busy come as one, as the
        // platform's timer messages did.
        TimerAccess::Restart(*t);
        // Comes after the restart, so an interval set by the handler is not overwritten. The
        // handler may also destroy the timer, so t must not be used past this call.
        t->Tick();
    }
}

// --- Outside pickers -------------------------------------------------------

CodePicker::CodePicker(Form* form, std::string name, Placement at)
    : Control(form, std::move(name), ControlKind::CodePicker, at) {}

void CodePicker::SetTabela(int table) { Assign(table_, table, Prop::Other); }

// Choosing the code that is already set raises no Change. Limpar passes through here too and so
// raises Change only if there was a code to clear.
void CodePicker::Apply(std::string code, Origin origin) {
    if (Assign(code_, std::move(code), Prop::Text, origin)) Change();
}

void CodePicker::SetCodigo(std::string code) { Apply(std::move(code), Origin::Code); }
void CodePicker::Limpar() { Apply({}, Origin::Code); }
void CodePicker::UserChoose(std::string code) { Apply(std::move(code), Origin::User); }

namespace {
// Built on first use, so a source can be registered at any point of the program's start, whatever
// the order in which its units are initialised.
CodeSource& DefaultCodeSource() {
    static CodeSource source;
    return source;
}
} // namespace

// Returns the source in force until now, so a caller can put it back later.
CodeSource SetCodeSource(CodeSource source) { return std::exchange(DefaultCodeSource(), std::move(source)); }

std::vector<CodeEntry> CodePicker::Codes() const {
    // A source of the picker's own comes before the common one. With neither set the list is
    // empty, which is not an error.
    const CodeSource& source = source_ ? source_ : DefaultCodeSource();
    return source ? source(table_) : std::vector<CodeEntry>{};
}

std::string CodePicker::Descricao() const {
    if (code_.empty()) return {};
    // Asks the source for the whole table on each call and searches it in order. A code that is
    // not in the table gives an empty description.
    for (const CodeEntry& e : Codes())
        if (e.code == code_) return e.description;
    return {};
}

std::string PickCertificate(int mode) {
    detail::HandlerScope scope;
    detail::BoxScope box;
    return CurrentHost().PickCertificate(mode);
}

// --- Design-time state -----------------------------------------------------

// Each kind keeps the fields of its own State() on top of what its base
// keeps; the copy is taken on the first load and put back on every unload.
#define DESIGN_STATE(Kind, Base)                                                  \
    void Kind::SaveDesign() {                                                     \
        Base::SaveDesign();                                                       \
        design_ = detail::SaveState(State());                                     \
    }                                                                             \
    void Kind::RestoreDesign() {                                                  \
        Base::RestoreDesign();                                                    \
        detail::RestoreState(State(), design_);                                   \
    }

// The second name must be the direct base. ComboBox names ListControl, so saving runs through
// Control, ListControl and ComboBox in turn; naming Control there would skip what ListControl
// keeps.
DESIGN_STATE(Label, Control)
DESIGN_STATE(TextBox, Control)
DESIGN_STATE(MaskEdBox, Control)
DESIGN_STATE(DatePicker, Control)
DESIGN_STATE(CheckListBox, Control)
DESIGN_STATE(ListControl, Control)
DESIGN_STATE(ComboBox, ListControl)
DESIGN_STATE(ListBox, ListControl)
DESIGN_STATE(CheckBox, Control)
DESIGN_STATE(OptionButton, Control)
DESIGN_STATE(CommandButton, Control)
DESIGN_STATE(TabStrip, Control)
DESIGN_STATE(Frame, Control)
DESIGN_STATE(Panel, Frame)
DESIGN_STATE(PictureBox, Control)
DESIGN_STATE(ImageList, Control)
DESIGN_STATE(ContextMenu, Control)
DESIGN_STATE(ProgressBar, Control)
DESIGN_STATE(Timer, Control)
DESIGN_STATE(CodePicker, Control)
#undef DESIGN_STATE

void Toolbar::SaveDesign() {
    // Written by hand because the buttons are held by unique_ptr, which cannot be copied along
    // with a vector. The copy holds the buttons by value, so later changes to the live ones do not
    // reach it.
    Control::SaveDesign();
    auto copy = std::make_shared<std::vector<ToolbarButton>>();
    for (auto& b : buttons_) copy->push_back(*b);
    design_ = copy;
}

// The buttons of the design keep their objects: a screen may hold on to
// the button that AddButton gave it in its constructor.
void Toolbar::RestoreDesign() {
    Control::RestoreDesign();
    // Nothing was saved yet, so the buttons stay as they are.
    if (!design_) return;
    // design_ has lost the type of what it holds, so the cast must name exactly the vector type
    // that SaveDesign created.
    const auto& design = *static_cast<std::vector<ToolbarButton>*>(design_.get());
    // Buttons added after the save are destroyed here: with 3 in the design and 5 now, the last
    // two go, and references to them end with them. If there are too few, the new places are null
    // until the loop fills them.
    buttons_.resize(design.size());
    for (size_t i = 0; i < design.size(); ++i) {
        if (!buttons_[i]) buttons_[i] = std::make_unique<ToolbarButton>();
        *buttons_[i] = design[i];
        // The assignment above copied the whole button, owner included, so the link to this
        // toolbar is set afresh.
        buttons_[i]->owner_ = this;
    }
}

// Out of line: inline, a form's controls were destroyed in code of every
// unit that declares a form.
Label::~Label() = default;
TextBox::~TextBox() = default;
MaskEdBox::~MaskEdBox() = default;
DateBox::~DateBox() = default;
DatePicker::~DatePicker() = default;
CheckListBox::~CheckListBox() = default;
ListControl::~ListControl() = default;
ComboBox::~ComboBox() = default;
SuiteComboBox::~SuiteComboBox() = default;
ListBox::~ListBox() = default;
CheckBox::~CheckBox() = default;
OptionButton::~OptionButton() = default;
CommandButton::~CommandButton() = default;
Toolbar::~Toolbar() = default;
TabStrip::~TabStrip() = default;
Frame::~Frame() = default;
Panel::~Panel() = default;
PictureBox::~PictureBox() = default;
ImageList::~ImageList() = default;
ContextMenu::~ContextMenu() = default;
ProgressBar::~ProgressBar() = default;
CodePicker::~CodePicker() = default;
PageView::~PageView() = default;

} // namespace ui
