#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rt/Date.h>
#include <rt/Variant.h>
#include <ui/Control.h>

namespace ui {

// Texts count characters (UTF-8), as the language's strings do: SelStart,
// SelLength and MaxLength are in characters.

class Label : public Control {
public:
    ~Label() override;
    Label(Form* form, std::string name, Placement at = {});
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    Alignment TextAlignment() const noexcept { return align_; }
    void SetAlignment(Alignment a);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);
    Color ForeColor() const noexcept { return fore_; }
    void SetForeColor(Color c);
    bool FontBold() const noexcept { return bold_; }
    void SetFontBold(bool b);
    const std::string& FontName() const noexcept { return font_.name; }
    void SetFontName(std::string name);
    double FontSize() const noexcept { return font_.size; }
    void SetFontSize(double points);
    // Auto-size: the rendering sizes the label to its caption again at every
    // change of it; without, a label keeps the width it was given and cuts
    // its caption there (one given no width is measured like an auto-size one).
    bool AutoSize() const noexcept { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // A single-line caption wider than the label ends in "…" where the room
    // ends, instead of being cut through a letter (for a name of any length
    // in a label of fixed width).
    bool Ellipsis() const noexcept { return ellipsis_; }
    void SetEllipsis(bool ellipsis);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    std::string caption_;
    Alignment align_ = Alignment::Left;
    Color back_ = vbButtonFace;
    Color fore_ = vbWindowText;
    bool bold_ = false;
    bool autoSize_ = false;
    bool ellipsis_ = false;
    FontFace font_;
    auto State() { return std::tie(caption_, align_, back_, fore_, bold_, autoSize_, ellipsis_, font_); }
    std::shared_ptr<void> design_;
};

enum class CharCase { Normal, Upper, Lower };

// The suite text box's mask type: 1 is its numeric box (decimal numbers).
enum class TextMaskType { None = 0, Numeric = 1 };

// The text box, with the suite's upper-case and digits-only variants
// (CharCase, DigitsOnly) that act on typed characters, and its numeric box
// (MaskType Numeric): digits, one decimal comma and a leading minus sign,
// behind an optional currency symbol ("R$ ") that always stays in front.
// The characters of the symbol may be typed and are passed over. A number
// set by code that is zero ("0,00", "R$ 0,00") gives way to the first
// character typed, so typing "1,5" into "0,00" reads "1,5".
class TextBox : public Control {
public:
    ~TextBox() override;
    TextBox(Form* form, std::string name, Placement at = {});

    const std::string& Text() const noexcept { return text_; }
    // Change fires when the text differs; the caret goes to the start.
    void SetText(std::string text);
    bool Locked() const noexcept { return locked_; }
    void SetLocked(bool value);
    // Typing stops at MaxLength characters (0: no limit); code may set more.
    int MaxLength() const noexcept { return maxLength_; }
    void SetMaxLength(int n);
    // Shown instead of every character (empty: the text itself).
    const std::string& PasswordChar() const noexcept { return passwordChar_; }
    void SetPasswordChar(std::string ch);
    CharCase Case() const noexcept { return case_; }
    void SetCase(CharCase c) noexcept { case_ = c; }
    bool DigitsOnly() const noexcept { return digitsOnly_; }
    void SetDigitsOnly(bool value) noexcept { digitsOnly_ = value; }
    TextMaskType MaskType() const noexcept { return maskType_; }
    void SetMaskType(TextMaskType type) noexcept { maskType_ = type; }
    const std::string& CurrencySymbol() const noexcept { return currency_; }
    void SetCurrencySymbol(std::string symbol) noexcept { currency_ = std::move(symbol); }
    bool MultiLine() const noexcept { return multiLine_; }
    void SetMultiLine(bool value) noexcept { multiLine_ = value; }
    Alignment TextAlignment() const noexcept { return align_; }
    void SetAlignment(Alignment a);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);
    Color ForeColor() const noexcept { return fore_; }
    void SetForeColor(Color c);
    bool FontBold() const noexcept { return bold_; }
    void SetFontBold(bool b);
    const std::string& FontName() const noexcept { return font_.name; }
    void SetFontName(std::string name);
    double FontSize() const noexcept { return font_.size; }
    void SetFontSize(double points);

    int SelStart() const noexcept { return selStart_; }
    void SetSelStart(int start);
    int SelLength() const noexcept { return selLength_; }
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection (Change when the text differs).
    void SetSelText(std::string text);
    void SelectAll();

    Event<> Change;

    void AcceptTypedChar(int keyAscii) override;
    // The user replaced the whole text (a paste, or the rendering's edit).
    void UserSetText(std::string text);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;
    // Selects the whole text, except in a multi-line box (a note would be
    // lost to the first key).
    void EnterByKeyboardOrCode() override;
    // Keeps the caret where it was and drops a selection an earlier Tab left.
    void EnterByClick() override;

private:
    void Apply(std::string text, Origin origin, int caret);
    void TypeNumber(int keyAscii);
    std::string text_;
    bool locked_ = false;
    int maxLength_ = 0;
    std::string passwordChar_;
    CharCase case_ = CharCase::Normal;
    bool digitsOnly_ = false;
    TextMaskType maskType_ = TextMaskType::None;
    std::string currency_;
    bool typedSinceCode_ = false;
    bool multiLine_ = false;
    Alignment align_ = Alignment::Left;
    Color back_ = vbWindowBackground;
    Color fore_ = vbWindowText;
    bool bold_ = false;
    FontFace font_;
    int selStart_ = 0;
    int selLength_ = 0;
    auto State() { return std::tie(text_, locked_, maxLength_, passwordChar_, case_, digitsOnly_, maskType_, currency_, typedSinceCode_, multiLine_, align_, back_, fore_, bold_, font_, selStart_, selLength_); }
    std::shared_ptr<void> design_;
};

// The masked edit. Mask characters: # digit, 9 optional digit, ? letter,
// A letter or digit, a optional letter or digit, & any character, C any
// optional character, > and < upper/lower case from there on, \ the next
// character literally; anything else is a literal. Text shows the literals
// and the prompt character in the empty places; ClipText only what was
// entered. Without a mask it is a plain text box.
class MaskEdBox : public Control {
public:
    ~MaskEdBox() override;
    MaskEdBox(Form* form, std::string name, Placement at = {});

    const std::string& Mask() const noexcept { return mask_; }
    // Keeps what was entered (the digits of a CPF switched to a CNPJ mask,
    // a phone switched between 10 and 11 digits), as far as the new mask has
    // places for it.
    void SetMask(std::string mask);
    std::string Text() const;
    // With a mask: fills the places from the text, skipping the literals
    // (given or not) and leaving blanks and prompts empty; a character no
    // place accepts, or more characters than places, raise 380.
    void SetText(std::string_view text);
    std::string ClipText() const;
    const std::string& PromptChar() const noexcept { return prompt_; }
    void SetPromptChar(std::string ch);
    // A mask of rt::Format ("dd/MM/yyyy") for showing the entry while the
    // box does not have the focus: FormattedText. Text and ClipText stay
    // what was entered.
    const std::string& Format() const noexcept { return format_; }
    void SetFormat(std::string mask);
    // The text shown without the focus: with a Format, the entry (complete,
    // and a number or a date for the format's kind) formatted; else Text.
    std::string FormattedText() const;
    int MaxLength() const noexcept { return maxLength_; }
    void SetMaxLength(int n);
    bool Locked() const noexcept { return locked_; }
    void SetLocked(bool value);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);
    Alignment TextAlignment() const noexcept { return align_; }
    void SetAlignment(Alignment a);
    int SelStart() const noexcept { return selStart_; }
    void SetSelStart(int start);
    int SelLength() const noexcept { return selLength_; }
    void SetSelLength(int length);
    std::string SelText() const;
    void SelectAll();

    Event<> Change;

    void AcceptTypedChar(int keyAscii) override;
    void UserSetText(std::string_view text);

protected:
    MaskEdBox(Form* form, std::string name, ControlKind kind, Placement at);
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct Slot {
        bool literal = false;
        char32_t ch = 0;   // the literal, or what was entered (0: empty)
        char kind = 0;     // mask character of a place
        int caseMode = 0;  // 1 upper, -1 lower
    };
    void Parse();
    bool Accepts(const Slot& s, char32_t c) const noexcept;
    char32_t Cased(const Slot& s, char32_t c) const noexcept;
    void Fill(std::string_view text);
    void Apply(std::string_view text, Origin origin);
    void Changed(const std::string& before, Origin origin);
    std::string mask_;
    std::vector<Slot> slots_;
    std::string plain_;  // the text when there is no mask
    std::string prompt_ = "_";
    std::string format_;
    int maxLength_ = 0;
    bool locked_ = false;
    Color back_ = vbWindowBackground;
    Alignment align_ = Alignment::Left;
    int selStart_ = 0;
    int selLength_ = 0;
    auto State() { return std::tie(mask_, slots_, plain_, prompt_, format_, maxLength_, locked_, back_, align_, selStart_, selLength_); }
    std::shared_ptr<void> design_;
};

// The suite's date box: a masked "##/##/####" with blanks as prompts, so an
// empty box reads "  /  /    " (the text the screens compare against).
class DateBox : public MaskEdBox {
public:
    ~DateBox() override;
    static constexpr std::string_view EmptyText = "  /  /    ";
    DateBox(Form* form, std::string name, Placement at = {});
    bool IsEmpty() const { return ClipText().empty(); }
    // The date typed (a Date), or Null while the box is empty or incomplete
    // or holds no valid date.
    rt::Variant Value() const;
    // A date (or a text that is one) fills the box as dd/mm/yyyy; Null,
    // Empty or a zero date empties it.
    void SetValue(const rt::Variant& value);
};

// The date picker. With ShowCheckBox the value may be Null (unchecked).
class DatePicker : public Control {
public:
    ~DatePicker() override;
    static constexpr std::string_view EmptyText = "  /  /    ";
    DatePicker(Form* form, std::string name, Placement at = {});
    // A Date, or Null when the check box is shown and unchecked.
    const rt::Variant& Value() const noexcept { return value_; }
    // Outside MinDate..MaxDate raises 35775; Null needs ShowCheckBox.
    void SetValue(const rt::Variant& value);
    bool ShowCheckBox() const noexcept { return checkBox_; }
    void SetShowCheckBox(bool value);
    rt::Date MinDate() const noexcept { return min_; }
    rt::Date MaxDate() const noexcept { return max_; }
    void SetRange(rt::Date min, rt::Date max);
    // A format mask of rt::Format ("dd/mm/yyyy" unless set).
    const std::string& CustomFormat() const noexcept { return format_; }
    void SetCustomFormat(std::string mask);
    // The value in the format, or "  /  /    " when Null.
    std::string Text() const;

    Event<> Change;
    Event<> DropDown;
    Event<> CloseUp;

    void UserSetValue(const rt::Variant& value);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void Apply(const rt::Variant& value, Origin origin);
    rt::Variant value_;
    bool checkBox_ = false;
    rt::Date min_;
    rt::Date max_;
    std::string format_ = "dd/mm/yyyy";
    auto State() { return std::tie(value_, checkBox_, min_, max_, format_); }
    std::shared_ptr<void> design_;
};

// A list of items with check boxes, each item with an optional text key.
class CheckListBox : public Control {
public:
    ~CheckListBox() override;
    CheckListBox(Form* form, std::string name, Placement at = {});
    // Returns the new item's index (from 0). A duplicate key raises 457.
    int AddItem(std::string text, std::string key = {}, bool checked = false);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const noexcept { return static_cast<int>(items_.size()); }
    const std::string& ItemText(int index) const;
    const std::string& ItemKey(int index) const;
    // -1 when no item has the key (compared case-insensitively).
    int IndexOfKey(std::string_view key) const;
    bool Checked(int index) const;
    // ItemCheck fires when the state changes.
    void SetChecked(int index, bool checked);
    bool CheckedByKey(std::string_view key) const;
    void SetCheckedByKey(std::string_view key, bool checked);
    int ListIndex() const noexcept { return listIndex_; }
    void SetListIndex(int index);

    Event<int> ItemCheck;  // the item's index

    void UserSetChecked(int index, bool checked);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct Item {
        std::string text, key;
        bool checked = false;
    };
    void CheckIndex(int index) const;
    void Apply(int index, bool checked, Origin origin);
    std::vector<Item> items_;
    int listIndex_ = -1;
    auto State() { return std::tie(items_, listIndex_); }
    std::shared_ptr<void> design_;
};

// Entries of a combo or list box: text plus a 32-bit item data.
class ListControl : public Control {
public:
    ~ListControl() override;
    // index -1 appends (or, when Sorted, inserts in order). NewIndex tells
    // where the entry went.
    void AddItem(std::string text, int index = -1);
    // Raises 5 for an index out of range.
    void RemoveItem(int index);
    // Removes every entry; ListIndex becomes -1.
    void Clear();
    int ListCount() const noexcept { return static_cast<int>(items_.size()); }
    // The entry's text; "" out of range, as the platform answered.
    std::string List(int index) const;
    void SetList(int index, std::string text);
    // Out of range raises 381.
    int32_t ItemData(int index) const;
    void SetItemData(int index, int32_t data);
    int NewIndex() const noexcept { return newIndex_; }
    bool Sorted() const noexcept { return sorted_; }
    void SetSorted(bool value) noexcept { sorted_ = value; }
    int ListIndex() const noexcept { return listIndex_; }
    // -1 to ListCount-1 (else 380). A change by code fires Click (and the
    // combo's Change), as a user's choice does.
    void SetListIndex(int index);
    void UserSetListIndex(int index);
    // The first entry with this item data, or -1.
    int IndexOfItemData(int32_t data) const;
    // The first entry with exactly this text, or -1.
    int IndexOfText(std::string_view text) const;

protected:
    ListControl(Form* form, std::string name, ControlKind kind, Placement at);
    virtual void ListIndexChanged(Origin origin);
    virtual void EntriesChanged() {}
    struct Entry {
        std::string text;
        int32_t data = 0;
        bool selected = false;
    };
    std::vector<Entry> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    bool sorted_ = false;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void ApplyListIndex(int index, Origin origin);
    auto State() { return std::tie(items_, listIndex_, newIndex_, sorted_); }
    std::shared_ptr<void> design_;
};

enum class ComboStyle { DropDownCombo = 0, Simple = 1, DropDownList = 2 };

class ComboBox : public ListControl {
public:
    ~ComboBox() override;
    ComboBox(Form* form, std::string name, Placement at = {});
    ComboStyle Style() const noexcept { return style_; }
    void SetStyle(ComboStyle style) noexcept { style_ = style; }
    // The chosen entry's text; in the editable styles whatever was typed.
    std::string Text() const;
    // Editable styles: the text (Change when it differs; ListIndex follows
    // an entry of exactly that text). Drop-down list: selects the entry with
    // that text (Click), "" deselects, another text raises 383.
    void SetText(std::string text);
    bool Locked() const noexcept { return locked_; }
    void SetLocked(bool value);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);
    Color ForeColor() const noexcept { return fore_; }
    void SetForeColor(Color c);
    const std::string& FontName() const noexcept { return font_.name; }
    void SetFontName(std::string name);
    double FontSize() const noexcept { return font_.size; }
    void SetFontSize(double points);
    int SelStart() const noexcept { return selStart_; }
    void SetSelStart(int start) { selStart_ = start; }
    int SelLength() const noexcept { return selLength_; }
    void SetSelLength(int length) { selLength_ = length; }
    // Opens or closes the drop-down list (opening raises DropDown).
    bool DroppedDown() const noexcept { return dropped_; }
    void ShowDropDown(bool open = true);

    Event<> Change;
    Event<> DropDown;

    void AcceptTypedChar(int keyAscii) override;
    void UserSetText(std::string text);

protected:
    void ListIndexChanged(Origin origin) override;
    void EntriesChanged() override;
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void ApplyText(std::string text, Origin origin);
    ComboStyle style_ = ComboStyle::DropDownCombo;
    std::string text_;
    bool locked_ = false;
    Color back_ = vbWindowBackground;
    Color fore_ = vbWindowText;
    FontFace font_;
    bool dropped_ = false;
    int selStart_ = 0, selLength_ = 0;
    auto State() { return std::tie(style_, text_, locked_, back_, fore_, font_, dropped_, selStart_, selLength_); }
    std::shared_ptr<void> design_;
};

// The suite's combo box: its AddItem takes the entry's item data, where the
// standard combo's takes the position. Its family is the suite's.
class SuiteComboBox : public ComboBox {
public:
    ~SuiteComboBox() override;
    SuiteComboBox(Form* form, std::string name, Placement at = {});
    // Appends (or inserts in order when Sorted) with that item data.
    void AddItem(std::string text, int32_t itemData = 0);
};

class ListBox : public ListControl {
public:
    ~ListBox() override;
    ListBox(Form* form, std::string name, Placement at = {});
    // 0 single choice, 1 simple and 2 extended multiple choice.
    int MultiSelect() const noexcept { return multiSelect_; }
    void SetMultiSelect(int mode) noexcept { multiSelect_ = mode; }
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    int SelCount() const noexcept;
    // The chosen entry's text ("" when none).
    std::string Text() const;

    void UserSetSelected(int index, bool value);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    int multiSelect_ = 0;
    auto State() { return std::tie(multiSelect_); }
    std::shared_ptr<void> design_;
};

class CheckBox : public Control {
public:
    ~CheckBox() override;
    CheckBox(Form* form, std::string name, Placement at = {});
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    // vbUnchecked, vbChecked or vbGrayed; other values raise 380. A change
    // by code fires Click, as a user's click does.
    int Value() const noexcept { return value_; }
    void SetValue(int value);
    bool IsChecked() const noexcept { return value_ == vbChecked; }
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);
    Color ForeColor() const noexcept { return fore_; }
    void SetForeColor(Color c);

    // The user's click: unchecked becomes checked, anything else unchecked.
    void UserToggle();

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void Apply(int value, Origin origin);
    std::string caption_;
    int value_ = vbUnchecked;
    Color back_ = vbButtonFace;
    Color fore_ = vbWindowText;
    auto State() { return std::tie(caption_, value_, back_, fore_); }
    std::shared_ptr<void> design_;
};

// Option buttons exclude each other among the buttons of the same container
// (the same frame, panel, tab page, or the form itself).
class OptionButton : public Control {
public:
    ~OptionButton() override;
    OptionButton(Form* form, std::string name, Placement at = {});
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    bool Value() const noexcept { return value_; }
    // True clears the others of the group; becoming True by code fires
    // Click, as a user's click does.
    void SetValue(bool value);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);

    void UserChoose();

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void Apply(bool value, Origin origin);
    std::string caption_;
    bool value_ = false;
    Color back_ = vbButtonFace;
    auto State() { return std::tie(caption_, value_, back_); }
    std::shared_ptr<void> design_;
};

class CommandButton : public Control {
public:
    ~CommandButton() override;
    CommandButton(Form* form, std::string name, Placement at = {});
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    // The picture file or image-list key shown on the button.
    const std::string& Picture() const noexcept { return picture_; }
    void SetPicture(std::string picture);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    std::string caption_;
    std::string picture_;
    Color back_ = vbButtonFace;
    auto State() { return std::tie(caption_, picture_, back_); }
    std::shared_ptr<void> design_;
};

class Toolbar;
class ImageList;

class ToolbarButton {
public:
    int Index() const noexcept { return index_; }  // from 1
    const std::string& Key() const noexcept { return key_; }
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value);
    const std::string& ToolTipText() const noexcept { return toolTip_; }
    void SetToolTipText(std::string text);
    // Key of the picture in the toolbar's image list.
    const std::string& Image() const noexcept { return image_; }
    void SetImage(std::string key);
    const std::string& Tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool IsSeparator() const noexcept { return separator_; }

private:
    friend class Toolbar;
    void Changed();
    Toolbar* owner_ = nullptr;
    int index_ = 0;
    std::string key_, caption_, toolTip_, image_, tag_;
    bool enabled_ = true, visible_ = true, separator_ = false;
};

class Toolbar : public Control {
public:
    ~Toolbar() override;
    Toolbar(Form* form, std::string name, Placement at = {});
    ToolbarButton& AddButton(std::string caption, std::string key = {}, std::string image = {});
    ToolbarButton& AddSeparator();
    int ButtonCount() const noexcept { return static_cast<int>(buttons_.size()); }
    // From 1; out of range raises 9.
    ToolbarButton& Button(int index) const;
    ToolbarButton* ButtonByKey(std::string_view key) const noexcept;
    // The screens tell buttons apart by caption with the blanks ignored.
    ToolbarButton* ButtonByCaption(std::string_view caption) const noexcept;
    // Where the buttons' image keys are looked up.
    const ImageList* Images() const noexcept { return images_; }
    void SetImageList(const ImageList* images);

    Event<ToolbarButton&> ButtonClick;

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    friend class ToolbarButton;
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
    const ImageList* images_ = nullptr;
    std::shared_ptr<void> design_;
};

// The tab strip (pages from 0). Controls sit on a page through Page(i).
class TabStrip : public Control {
public:
    ~TabStrip() override;
    TabStrip(Form* form, std::string name, Placement at = {});
    int AddTab(std::string caption);
    int Tabs() const noexcept { return static_cast<int>(tabs_.size()); }
    // The current page; a change fires TabClick with the previous page.
    int Tab() const noexcept { return current_; }
    void SetTab(int index);
    const std::string& TabCaption(int index) const;
    void SetTabCaption(int index, std::string caption);
    bool TabEnabled(int index) const;
    void SetTabEnabled(int index, bool value);
    bool TabVisible(int index) const;
    void SetTabVisible(int index, bool value);
    Placement Page(int index) { return Placement(*this, index); }

    Event<int> TabClick;  // PreviousTab

    void UserSetTab(int index);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct TabInfo {
        std::string caption;
        bool enabled = true, visible = true;
    };
    void CheckTab(int index) const;
    void Apply(int index, Origin origin);
    std::vector<TabInfo> tabs_;
    int current_ = 0;
    auto State() { return std::tie(tabs_, current_); }
    std::shared_ptr<void> design_;
};

// Frame (group box) and panel: containers. Disabling one makes its children
// unreachable without changing their own Enabled.
class Frame : public Control {
public:
    ~Frame() override;
    Frame(Form* form, std::string name, Placement at = {});
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);
    Color ForeColor() const noexcept { return fore_; }
    void SetForeColor(Color c);

protected:
    Frame(Form* form, std::string name, ControlKind kind, Placement at);
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    std::string caption_;
    Color back_ = vbButtonFace;
    Color fore_ = vbWindowText;
    auto State() { return std::tie(caption_, back_, fore_); }
    std::shared_ptr<void> design_;
};

class Panel : public Frame {
public:
    ~Panel() override;
    Panel(Form* form, std::string name, Placement at = {});
    Alignment TextAlignment() const noexcept { return align_; }
    void SetAlignment(Alignment a);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    Alignment align_ = Alignment::Center;
    auto State() { return std::tie(align_); }
    std::shared_ptr<void> design_;
};

// Picture box and image control.
class PictureBox : public Control {
public:
    ~PictureBox() override;
    PictureBox(Form* form, std::string name, Placement at = {});
    // The file shown, or the key of the image shown ("" when none).
    const std::string& Picture() const noexcept { return picture_; }
    // LoadPicture: an empty path clears; a file that does not exist raises 53.
    void LoadPicture(const std::string& path);
    // The image of that key in the form's image lists (a legend's icon
    // beside the grid that shows it), as a button's picture by key.
    void SetPictureKey(std::string key);
    void ClearPicture();
    bool Stretch() const noexcept { return stretch_; }
    void SetStretch(bool value);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    std::string picture_;
    bool stretch_ = false;
    Color back_ = vbButtonFace;
    auto State() { return std::tie(picture_, stretch_, back_); }
    std::shared_ptr<void> design_;
};

// Images by key (positions from 1, as the platform's list counted them).
class ImageList : public Control {
public:
    ~ImageList() override;
    ImageList(Form* form, std::string name, Placement at = {});
    // Returns the position. A duplicate key raises 35602.
    int Add(std::string key, std::string path = {});
    int Count() const noexcept { return static_cast<int>(images_.size()); }
    // The position of the key; an unknown key raises 35601.
    int Index(std::string_view key) const;
    bool Contains(std::string_view key) const noexcept;
    const std::string& Key(int index) const;
    const std::string& Path(int index) const;
    void Clear();

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct Image {
        std::string key, path;
    };
    std::vector<Image> images_;
    auto State() { return std::tie(images_); }
    std::shared_ptr<void> design_;
};

// A menu popped up by code (PopupMenu). Popup blocks until the user chose
// an entry or dismissed the menu; the chosen entry's ItemClick runs then.
class ContextMenu : public Control {
public:
    ~ContextMenu() override;
    ContextMenu(Form* form, std::string name, Placement at = {});
    int AddItem(std::string caption, std::string key = {});  // index from 0
    int ItemCount() const noexcept { return static_cast<int>(items_.size()); }
    const std::string& ItemCaption(int index) const;
    const std::string& ItemKey(int index) const;
    void SetItemCaption(int index, std::string caption);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool value);
    bool ItemVisible(int index) const;
    void SetItemVisible(int index, bool value);
    bool ItemChecked(int index) const;
    void SetItemChecked(int index, bool value);
    // The index of the entry with this caption (blanks and "&" ignored), -1.
    int IndexOfCaption(std::string_view caption) const;
    void Popup();

    Event<int> ItemClick;

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct Item {
        std::string caption, key;
        bool enabled = true, visible = true, checked = false;
    };
    void CheckIndex(int index) const;
    std::vector<Item> items_;
    auto State() { return std::tie(items_); }
    std::shared_ptr<void> design_;
};

class ProgressBar : public Control {
public:
    ~ProgressBar() override;
    ProgressBar(Form* form, std::string name, Placement at = {});
    // Singles, as the platform's bar kept them (a screen sets done / total
    // * 100 without rounding).
    float Min() const noexcept { return min_; }
    float Max() const noexcept { return max_; }
    void SetMin(float v);
    void SetMax(float v);
    float Value() const noexcept { return value_; }
    // Outside Min..Max raises 380.
    void SetValue(float v);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    float min_ = 0, max_ = 100, value_ = 0;
    auto State() { return std::tie(min_, max_, value_); }
    std::shared_ptr<void> design_;
};

// A timer ticks on the value layer's clock (rt::Now) whenever the message
// loop runs: rt::DoEvents in long operations, or the rendering's loop. It
// ticks while it is enabled, its interval is above 0 and its form is loaded;
// enabling it or changing the interval starts a new interval.
class Timer : public Control {
public:
    Timer(Form* form, std::string name, Placement at = {});
    ~Timer() override;
    int Interval() const noexcept { return interval_; }
    void SetInterval(int milliseconds);
    bool Running() const noexcept;

    Event<> Tick;

    // Milliseconds of rt::Now at which it ticks next (for the hosts).
    int64_t NextDue() const noexcept { return nextDue_; }

protected:
    void EnabledChanged() override { Restart(); }
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    friend struct TimerAccess;
    void Restart();
    int interval_ = 0;
    int64_t nextDue_ = 0;
    auto State() { return std::tie(interval_); }
    std::shared_ptr<void> design_;
};

// Fires every timer that is due at rt::Now(), each once, in the order they
// fall due. What the yield hook of rt::DoEvents runs.
void RunDueTimers();
// Milliseconds of a date on the timers' scale.
int64_t ClockMilliseconds(rt::Date d) noexcept;
// The earliest due time of a running timer, or -1 when none runs.
int64_t NextTimerDue() noexcept;

// One code a code picker offers: the code and what it stands for.
struct CodeEntry {
    std::string code, description;
    bool operator==(const CodeEntry&) const = default;
};
// Where code pickers find the codes of a table (CFOP, CST, origin, the
// revenue-nature tables 23 to 28...): a query by table number.
using CodeSource = std::function<std::vector<CodeEntry>(int table)>;
// The source of every picker that was not handed one of its own (the host
// installs it; none: pickers offer nothing). Returns the previous one.
CodeSource SetCodeSource(CodeSource source);

// The outside code picker: a table number selects the list it offers, and
// the chosen code is read and written as text. The user picks from the
// list or types a code.
class CodePicker : public Control {
public:
    ~CodePicker() override;
    CodePicker(Form* form, std::string name, Placement at = {});
    int Tabela() const noexcept { return table_; }
    void SetTabela(int table);
    const std::string& Codigo() const noexcept { return code_; }
    void SetCodigo(std::string code);  // Change when it differs
    void Limpar();                     // empties the code
    // This picker's own source (a query the screen hands it), before the
    // process-wide one.
    void SetCodeSource(CodeSource source) { source_ = std::move(source); }
    // What the table offers now (asked of the source on every call).
    std::vector<CodeEntry> Codes() const;
    // The chosen code's description ("" when the table does not list it).
    std::string Descricao() const;

    Event<> Change;

    void UserChoose(std::string code);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    void Apply(std::string code, Origin origin);
    int table_ = 0;
    std::string code_;
    CodeSource source_;
    auto State() { return std::tie(table_, code_); }
    std::shared_ptr<void> design_;
};

// Pages of a finished document as a page view shows them: how many, and
// each one's size in twips. What draws a page is the rendering's (the Qt
// binding asks the painter registered for the source).
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int PageCount() const = 0;
    // index from 0
    virtual int PageWidth(int index) const = 0;
    virtual int PageHeight(int index) const = 0;
};

// A print preview's page area: one page of its source at a time, at a zoom
// in percent. Only the page shown is drawn.
class PageView : public Control {
public:
    ~PageView() override;
    PageView(Form* form, std::string name, Placement at = {});
    const std::shared_ptr<const PageSource>& Source() const noexcept { return source_; }
    // A new source shows its first page.
    void SetSource(std::shared_ptr<const PageSource> source);
    int PageCount() const noexcept { return source_ ? source_->PageCount() : 0; }
    // The page shown, from 1 (0 when there are none); outside 1..PageCount
    // raises 380.
    int Page() const noexcept { return page_; }
    void SetPage(int page);
    // 10 to 800 percent; anything else raises 380.
    int Zoom() const noexcept { return zoom_; }
    void SetZoom(int percent);

private:
    std::shared_ptr<const PageSource> source_;
    int page_ = 0, zoom_ = 100;
};

// The outside certificate picker: a modal choice; the serial number of the
// chosen certificate, or "" when the user gave up. The active form is
// deactivated around it, as around every box.
std::string PickCertificate(int mode = 0);

} // namespace ui
