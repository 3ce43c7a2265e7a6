#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include <vector>

#include <rt/Object.h>
#include <rt/Variant.h>
#include <ui/Keys.h>
#include <ui/Types.h>

namespace ui {

class Form;
class Control;

namespace detail {
// Copies of a control's fields, for the design-time state a form puts back
// when it unloads.
template <class... T>
std::shared_ptr<void> SaveState(std::tuple<T&...> fields) {
    return std::make_shared<std::tuple<T...>>(fields);
}
template <class... T>
void RestoreState(std::tuple<T&...> fields, const std::shared_ptr<void>& saved) {
    if (saved) fields = *static_cast<const std::tuple<T...>*>(saved.get());
}
} // namespace detail

enum class ControlKind {
    Label,
    TextBox,
    MaskEdBox,
    DateBox,
    DatePicker,
    CheckListBox,
    ComboBox,
    CheckBox,
    ListBox,
    OptionButton,
    CommandButton,
    Toolbar,
    TabStrip,
    Frame,
    Panel,
    PictureBox,
    ImageList,
    ContextMenu,
    ProgressBar,
    Timer,
    Grid,
    CodePicker,
    PageView,
};

// "TextBox", "ComboBox", ... (what TypeName gives for the kind's standard
// control; Control::TypeName tells the families apart).
const char* KindName(ControlKind kind) noexcept;

// Which set of controls a control comes from: the platform's standard
// controls, or the suite's (the shared procedures treat them by different
// rules). The suite's date box and its grid (GridFamily::Data) are the
// suite's; the others are standard unless a screen says so.
enum class ControlLibrary { Standard, Suite };

// Where a control sits: on the form (no container), in a frame or panel, or
// on one page of a tab strip.
struct Placement {
    Control* container = nullptr;
    int page = -1;
    Placement() = default;
    Placement(Control& c) : container(&c) {}  // NOLINT: implicit on purpose
    Placement(Control& c, int tabPage) : container(&c), page(tabPage) {}
};

// What every control has: name, kind, Tag, tab order, visibility, enabled
// state, position and size (twips), and the focus and key events of the
// kinds that take the focus.
//
// Controls are members of their form and are constructed with it:
//   ui::TextBox txtCodigo{this, "txtCodigo"};
//   ui::TextBox txtNome{this, "txtNome", fraDados};        // inside a frame
//   ui::Frame frm_dados{this, "frm_dados", SSTab1.Page(0)}; // on a tab page
class Control {
public:
    using ChangeHook = std::function<void(Control&, const Change&)>;

    Control(Form* form, std::string name, ControlKind kind, Placement at = {});
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const noexcept { return name_; }
    ControlKind Kind() const noexcept { return kind_; }
    ControlLibrary Library() const noexcept { return library_; }
    // A design flag: the screen's constructor says which control it drew.
    void SetLibrary(ControlLibrary library) noexcept { library_ = library; }
    // A design flag: a bar across its container (the window, for a control
    // of the form), drawn as wide as the container's inside whatever width
    // it was given; a rendering whose window is wider than the form's own
    // width (a margin past its widest control) stretches it to the edge.
    bool SpansWidth() const noexcept { return spansWidth_; }
    void SetSpansWidth(bool value) noexcept { spansWidth_ = value; }
    // Its counterpart down: a frame that fills its container (the window)
    // reaches the container's bottom edge, the window's margin under its
    // lowest control included.
    bool SpansHeight() const noexcept { return spansHeight_; }
    void SetSpansHeight(bool value) noexcept { spansHeight_ = value; }
    // The class name the platform's TypeName answers ("TextBox",
    // "USTextBoxEx", "USFlexGrid", ...).
    std::string TypeName() const;
    Form& Parent() const noexcept { return *form_; }
    Control* Container() const noexcept { return container_; }
    int ContainerPage() const noexcept { return page_; }
    void SetContainer(Placement at);
    // The element number inside a control array, -1 when not in one.
    int Index() const noexcept { return index_; }
    void SetIndex(int index) noexcept { index_ = index; }

    // What the platform's control of this kind publishes: a visual control
    // has Visible, Enabled and a position; only some kinds take the focus
    // (and have TabStop). The shared focus procedures ask these.
    bool IsVisual() const noexcept;
    bool HasTabStop() const noexcept;

    const std::string& Tag() const noexcept { return tag_; }
    void SetTag(std::string tag);
    // Unique per form; setting one renumbers the others as the platform did.
    int TabIndex() const noexcept { return tabIndex_; }
    void SetTabIndex(int index);
    bool TabStop() const noexcept { return tabStop_; }
    void SetTabStop(bool value);
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value);
    // A control's own Enabled: a disabled frame leaves it as it was (see
    // EffectiveEnabled for what the user can reach).
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    void SetLeft(int v) { Move(v, top_, width_, height_); }
    void SetTop(int v) { Move(left_, v, width_, height_); }
    void SetWidth(int v) { Move(left_, top_, v, height_); }
    void SetHeight(int v) { Move(left_, top_, width_, v); }
    void Move(int left, int top, int width, int height);
    const std::string& ToolTipText() const noexcept { return toolTip_; }
    void SetToolTipText(std::string text);
    // Whether moving the focus away from the control before this one raises
    // that control's Validate.
    bool CausesValidation() const noexcept { return causesValidation_; }
    void SetCausesValidation(bool value) noexcept { causesValidation_ = value; }

    // Shown: itself and every container visible, a tab page only while it is
    // the strip's current tab.
    bool EffectiveVisible() const noexcept;
    // Reachable: itself, every container and the form enabled.
    bool EffectiveEnabled() const noexcept;
    // A focusable kind, shown and reachable, on a loaded and shown form.
    bool CanTakeFocus() const noexcept;
    bool HasFocus() const noexcept;
    // Moves the focus here (old LostFocus, then GotFocus). Raises 5 when the
    // control cannot take the focus. A Validate of the control that has the
    // focus may refuse the move; the focus then stays where it was.
    void SetFocus();

    Event<> Click;
    Event<> DblClick;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<bool&> Validate;          // Cancel
    Event<int&, int> KeyDown;       // KeyCode (0 swallows), Shift
    Event<int&, int> KeyUp;         // KeyCode, Shift
    Event<int&> KeyPress;           // KeyAscii (0 swallows, another code replaces)

    // Late-bound access by the property's name, as the shared procedures
    // reach any control ("BackColor", "SelStart", "Text", "Caption", "Value",
    // "ListIndex", "Enabled", ...; case-insensitive). A property the kind
    // does not publish raises 438.
    bool HasProperty(std::string_view name) const;
    rt::Variant Property(std::string_view name) const;
    void SetProperty(std::string_view name, const rt::Variant& value);
    // A call by name: a published property (no argument reads it, one
    // writes it), or a list member: Clear, AddItem(text[, position; the
    // suite combo: item data]), RemoveItem(i), List(i[, text]),
    // ItemData(i[, data]). Raises 438 for a member the kind lacks, 450 for
    // a wrong number of arguments.
    rt::Variant Invoke(std::string_view member, std::vector<rt::Variant> args = {});

    // Called after every property change of this control (after the form's
    // observers). Meant for a rendering or a test; one hook per control.
    void SetChangeHook(ChangeHook hook) { hook_ = std::move(hook); }

    // Used by the input driver: the text-entry behaviour of the kind for one
    // typed character that got through KeyPress (text kinds override).
    virtual void AcceptTypedChar(int keyAscii) {}

protected:
    // Every member that changes the control calls this first: touching a
    // control of an unloaded form loads the form (Form_Load runs), and the
    // change then lands on the loaded form, as on the platform. Nothing
    // happens while the form is being built or is inside its own Load or
    // Unload, so what the constructor sets stays the design.
    void Touch();
    void Notify(Prop prop, Origin origin = Origin::Code, int index = -1);
    void Notify(const Change& change);
    // Sets a property field and reports the change when the value differs.
    template <class T, class V>
    bool Assign(T& field, V&& value, Prop prop, Origin origin = Origin::Code) {
        Touch();
        if (field == value) return false;
        field = std::forward<V>(value);
        Notify(prop, origin);
        return true;
    }
    virtual void EnabledChanged() {}
    // The focus arrives by Tab, Shift+Tab or the screen's code (not by a
    // click), just before GotFocus: an entry box selects its whole text so
    // that the first key typed replaces what it shows.
    virtual void EnterByKeyboardOrCode() {}
    // The focus arrives by a click, just before GotFocus: a selection left
    // from an earlier visit gives way to the caret (the rendering puts the
    // caret where the click landed).
    virtual void EnterByClick() {}
    // The state the control had when its form first loaded (what the form's
    // constructor set up: its design), put back when the form unloads, as the
    // platform built the controls afresh on every load. Kinds with fields of
    // their own extend both.
    virtual void SaveDesign();
    virtual void RestoreDesign();

private:
    friend class Form;
    friend struct ControlAccess;
    Form* form_;
    std::string name_;
    ControlKind kind_;
    ControlLibrary library_ = ControlLibrary::Standard;
    bool spansWidth_ = false;
    bool spansHeight_ = false;
    Control* container_ = nullptr;
    int page_ = -1;
    int index_ = -1;
    std::string tag_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    bool visible_ = true;
    bool enabled_ = true;
    bool causesValidation_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string toolTip_;
    ChangeHook hook_;
    std::shared_ptr<void> design_;
    auto State() {
        return std::tie(tag_, tabStop_, visible_, enabled_, causesValidation_, left_, top_, width_, height_, toolTip_);
    }
};

// The control as a late-bound object for com::CallByName (members as
// Control::Invoke answers them). It refers to the control: it must not be
// used once the control is gone.
rt::ObjectPtr LateBound(Control& control);

} // namespace ui
