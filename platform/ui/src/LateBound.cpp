// Properties by name, for the procedures that reach controls at run time.
#include <optional>

#include <com/Dispatch.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/Grid.h>

namespace ui {
namespace {

// One published property: how to read it and how to write it, for the
// kinds that have it (a getter answering nothing means "not this kind").
struct Published {
    const char* name;
    std::optional<rt::Variant> (*get)(const Control&);
    // False means that there is nothing to write on this control; SetProperty turns it into
    // NotSupported.
    bool (*set)(Control&, const rt::Variant&);
};

// The first of the kinds that the control is, handed to f; nothing when it
// is none of them.
template <class... Kinds, class F>
std::optional<rt::Variant> GetFrom(const Control& c, F f) {
    // The fold runs over the kinds from left to right, and the test on out makes the first match
    // win. dynamic_cast also accepts classes derived from a listed kind. f is generic, so each
    // kind may return its own type as long as a Variant can be built from it.
    std::optional<rt::Variant> out;
    auto one = [&](auto* x) {
        if (!out && x) out = rt::Variant(f(*x));
    };
    (one(dynamic_cast<const Kinds*>(&c)), ...);
    return out;
}
template <class... Kinds, class F>
bool SetOn(Control& c, F f) {
    // The flag keeps a control that matches two listed kinds, a class and its base for instance,
    // from being written twice.
    bool done = false;
    auto one = [&](auto* x) {
        if (!done && x) f(*x), done = true;
    };
    (one(dynamic_cast<Kinds*>(&c)), ...);
    return done;
}

// Shared lists keep a property's getter and setter on the same kinds. The lambdas are compiled for
// each kind, so a kind added here needs every method used with the list: UI_TEXT_KINDS serves
// Text, SelStart, SelLength and Locked.
#define UI_TEXT_KINDS TextBox, MaskEdBox, ComboBox
#define UI_CAPTION_KINDS Label, CheckBox, OptionButton, CommandButton, Frame
#define UI_FORECOLOR_KINDS Label, TextBox, ComboBox, CheckBox, Frame
#define UI_MAXLENGTH_KINDS TextBox, MaskEdBox
#define UI_BACKCOLOR_KINDS \
    Label, TextBox, MaskEdBox, ComboBox, CheckBox, OptionButton, CommandButton, Frame, PictureBox, Grid

std::optional<rt::Variant> GetText(const Control& c) {
    // ListBox and DatePicker are readable only: SetText leaves them out, so writing their Text by
    // name raises NotSupported.
    return GetFrom<UI_TEXT_KINDS, ListBox, DatePicker>(c, [](auto& x) { return x.Text(); });
}
bool SetText(Control& c, const rt::Variant& v) {
    // The value is converted inside the lambda, which runs only once a kind has matched. A control
    // without the property therefore answers NotSupported, whatever the value is. The other
    // setters built on SetOn work the same way.
    return SetOn<UI_TEXT_KINDS>(c, [&](auto& x) { x.SetText(rt::CStr(v)); });
}
std::optional<rt::Variant> GetCaption(const Control& c) {
    return GetFrom<UI_CAPTION_KINDS>(c, [](auto& x) { return x.Caption(); });
}
bool SetCaption(Control& c, const rt::Variant& v) {
    return SetOn<UI_CAPTION_KINDS>(c, [&](auto& x) { x.SetCaption(rt::CStr(v)); });
}
std::optional<rt::Variant> GetBackColor(const Control& c) {
    return GetFrom<UI_BACKCOLOR_KINDS>(c, [](auto& x) { return x.BackColor(); });
}
bool SetBackColor(Control& c, const rt::Variant& v) {
    return SetOn<UI_BACKCOLOR_KINDS>(c, [&](auto& x) { x.SetBackColor(rt::CLng(v)); });
}
std::optional<rt::Variant> GetForeColor(const Control& c) {
    return GetFrom<UI_FORECOLOR_KINDS>(c, [](auto& x) { return x.ForeColor(); });
}
bool SetForeColor(Control& c, const rt::Variant& v) {
    return SetOn<UI_FORECOLOR_KINDS>(c, [&](auto& x) { x.SetForeColor(rt::CLng(v)); });
}
std::optional<rt::Variant> GetMaxLength(const Control& c) {
    return GetFrom<UI_MAXLENGTH_KINDS>(c, [](auto& x) { return x.MaxLength(); });
}
bool SetMaxLength(Control& c, const rt::Variant& v) {
    return SetOn<UI_MAXLENGTH_KINDS>(c, [&](auto& x) { x.SetMaxLength(rt::CLng(v)); });
}
std::optional<rt::Variant> GetSelStart(const Control& c) {
    return GetFrom<UI_TEXT_KINDS>(c, [](auto& x) { return x.SelStart(); });
}
bool SetSelStart(Control& c, const rt::Variant& v) {
    return SetOn<UI_TEXT_KINDS>(c, [&](auto& x) { x.SetSelStart(rt::CLng(v)); });
}
std::optional<rt::Variant> GetSelLength(const Control& c) {
    return GetFrom<UI_TEXT_KINDS>(c, [](auto& x) { return x.SelLength(); });
}
bool SetSelLength(Control& c, const rt::Variant& v) {
    return SetOn<UI_TEXT_KINDS>(c, [&](auto& x) { x.SetSelLength(rt::CLng(v)); });
}
std::optional<rt::Variant> GetLocked(const Control& c) {
    return GetFrom<UI_TEXT_KINDS>(c, [](auto& x) { return x.Locked(); });
}
bool SetLocked(Control& c, const rt::Variant& v) {
    return SetOn<UI_TEXT_KINDS>(c, [&](auto& x) { x.SetLocked(rt::CBool(v)); });
}
std::optional<rt::Variant> GetListIndex(const Control& c) {
    // CheckListBox is named beside ListControl because it is handled as a family of its own, as in
    // CallListMember.
    return GetFrom<ListControl, CheckListBox>(c, [](auto& x) { return x.ListIndex(); });
}
bool SetListIndex(Control& c, const rt::Variant& v) {
    return SetOn<ListControl, CheckListBox>(c, [&](auto& x) { x.SetListIndex(rt::CLng(v)); });
}
std::optional<rt::Variant> GetListCount(const Control& c) {
    return GetFrom<ListControl, CheckListBox>(c, [](auto& x) { return x.ListCount(); });
}

#undef UI_TEXT_KINDS
#undef UI_CAPTION_KINDS
#undef UI_BACKCOLOR_KINDS
#undef UI_FORECOLOR_KINDS
#undef UI_MAXLENGTH_KINDS

// Value: each kind has its own type of value.
std::optional<rt::Variant> GetValue(const Control& c) {
    // The same name gives different variant types: a check box answers a 16-bit integer, because
    // its state is a number and not a plain yes or no.
    if (auto* x = dynamic_cast<const CheckBox*>(&c)) return rt::Variant(static_cast<int16_t>(x->Value()));
    if (auto* x = dynamic_cast<const OptionButton*>(&c)) return rt::Variant(x->Value());
    if (auto* x = dynamic_cast<const ProgressBar*>(&c)) return rt::Variant(x->Value());
    if (auto* x = dynamic_cast<const DatePicker*>(&c)) return x->Value();
    if (auto* x = dynamic_cast<const DateBox*>(&c)) return x->Value();
    return std::nullopt;
}
bool SetValue(Control& c, const rt::Variant& v) {
    // The comma operator runs the setter first and then answers true. Each kind converts the value
    // its own way, and the two date kinds receive the variant unconverted.
    if (auto* x = dynamic_cast<CheckBox*>(&c)) return x->SetValue(rt::CLng(v)), true;
    if (auto* x = dynamic_cast<OptionButton*>(&c)) return x->SetValue(rt::CBool(v)), true;
    if (auto* x = dynamic_cast<ProgressBar*>(&c)) return x->SetValue(rt::CSng(v)), true;
    if (auto* x = dynamic_cast<DatePicker*>(&c)) return x->SetValue(v), true;
    if (auto* x = dynamic_cast<DateBox*>(&c)) return x->SetValue(v), true;
    return false;
}

std::optional<rt::Variant> GetName(const Control& c) { return rt::Variant(c.Name()); }
std::optional<rt::Variant> GetTag(const Control& c) { return rt::Variant(c.Tag()); }
bool SetTag(Control& c, const rt::Variant& v) { return c.SetTag(rt::CStr(v)), true; }
std::optional<rt::Variant> GetEnabled(const Control& c) {
    // A timer is not visual but does have Enabled, so it is let through here, though not in
    // GetVisible.
    if (!c.IsVisual() && c.Kind() != ControlKind::Timer) return std::nullopt;
    return rt::Variant(c.Enabled());
}
bool SetEnabled(Control& c, const rt::Variant& v) {
    if (!c.IsVisual() && c.Kind() != ControlKind::Timer) return false;
    return c.SetEnabled(rt::CBool(v)), true;
}
std::optional<rt::Variant> GetVisible(const Control& c) {
    if (!c.IsVisual()) return std::nullopt;
    return rt::Variant(c.Visible());
}
bool SetVisible(Control& c, const rt::Variant& v) {
    if (!c.IsVisual()) return false;
    return c.SetVisible(rt::CBool(v)), true;
}
std::optional<rt::Variant> GetTabStop(const Control& c) {
    // TabStop depends on HasTabStop, while TabIndex below is open to every visual control. A
    // visual control without a tab stop therefore has a TabIndex but no TabStop.
    if (!c.HasTabStop()) return std::nullopt;
    return rt::Variant(c.TabStop());
}
bool SetTabStop(Control& c, const rt::Variant& v) {
    if (!c.HasTabStop()) return false;
    return c.SetTabStop(rt::CBool(v)), true;
}
std::optional<rt::Variant> GetTabIndex(const Control& c) {
    if (!c.IsVisual()) return std::nullopt;
    return rt::Variant(c.TabIndex());
}
bool SetTabIndex(Control& c, const rt::Variant& v) {
    if (!c.IsVisual()) return false;
    return c.SetTabIndex(rt::CLng(v)), true;
}

// Refuses every write, so assigning Name or ListCount ends in the same NotSupported error as an
// unknown property.
bool ReadOnly(Control&, const rt::Variant&) { return false; }

// The one list of published properties: Find searches it and ControlDispatch registers each name
// from it, so a new entry is reachable both ways. Invoke looks here before it tries the list
// members, so a property named like one of those would hide it.
const Published kProperties[] = {
    {"Name", GetName, ReadOnly},
    {"Tag", GetTag, SetTag},
    {"Enabled", GetEnabled, SetEnabled},
    {"Visible", GetVisible, SetVisible},
    {"TabStop", GetTabStop, SetTabStop},
    {"TabIndex", GetTabIndex, SetTabIndex},
    {"Text", GetText, SetText},
    {"Caption", GetCaption, SetCaption},
    {"BackColor", GetBackColor, SetBackColor},
    {"SelStart", GetSelStart, SetSelStart},
    {"SelLength", GetSelLength, SetSelLength},
    {"Value", GetValue, SetValue},
    {"ListIndex", GetListIndex, SetListIndex},
    {"ListCount", GetListCount, ReadOnly},
    {"Locked", GetLocked, SetLocked},
    {"ForeColor", GetForeColor, SetForeColor},
    {"MaxLength", GetMaxLength, SetMaxLength},
};

// Indexed properties and methods of the lists, by name: the list members
// the shared procedures call at run time. Answers nothing for a name that
// is none of them or a control that has no such member.
std::optional<rt::Variant> CallListMember(Control& c, std::string_view name, const std::vector<rt::Variant>& args) {
    auto* list = dynamic_cast<ListControl*>(&c);
    auto* checks = dynamic_cast<CheckListBox*>(&c);
    // Nothing, as opposed to an empty Variant, tells Invoke that the member does not exist on this
    // control. Methods without a result return the empty Variant.
    if (!list && !checks) return std::nullopt;
    // Each branch calls this before it touches args, since the indexing below has no check of its
    // own. AddItem with three arguments raises WrongArgumentCount before the list is changed.
    auto count = [&](size_t lo, size_t hi) {
        if (args.size() < lo || args.size() > hi) rt::Raise(rt::errnum::WrongArgumentCount, {}, c.Name());
    };
    if (rt::EqualsText(name, "Clear")) {
        count(0, 0);
        list ? list->Clear() : checks->Clear();
        return rt::Variant();
    }
    if (rt::EqualsText(name, "AddItem")) {
        count(1, 2);
        std::string text = rt::CStr(args[0]);
        // The second argument of AddItem changes meaning with the kind: 5 is the item data for a
        // SuiteComboBox, but the position for the other list controls. The SuiteComboBox test must
        // come before the general branch, or its data would be taken as a position. Left out, it
        // becomes 0 for the data and -1 for the position.
        if (checks) {
            checks->AddItem(std::move(text));
        } else if (auto* suite = dynamic_cast<SuiteComboBox*>(&c)) {
            suite->AddItem(std::move(text), args.size() > 1 ? rt::CLng(args[1]) : 0);  // the item data
        } else {
            list->AddItem(std::move(text), args.size() > 1 ? rt::CLng(args[1]) : -1);  // the position
        }
        return rt::Variant();
    }
    if (rt::EqualsText(name, "RemoveItem")) {
        count(1, 1);
        list ? list->RemoveItem(rt::CLng(args[0])) : checks->RemoveItem(rt::CLng(args[0]));
        return rt::Variant();
    }
    // From here on only a ListControl will do; List and ItemData on a CheckListBox end as not
    // supported.
    if (!list) return std::nullopt;
    if (rt::EqualsText(name, "List")) {
        count(1, 2);
        // One argument reads and two write, so assigning "a" to List(2) arrives as the arguments 2
        // and "a".
        if (args.size() == 1) return rt::Variant(list->List(rt::CLng(args[0])));
        list->SetList(rt::CLng(args[0]), rt::CStr(args[1]));
        return rt::Variant();
    }
    if (rt::EqualsText(name, "ItemData")) {
        count(1, 2);
        if (args.size() == 1) return rt::Variant(list->ItemData(rt::CLng(args[0])));
        list->SetItemData(rt::CLng(args[0]), rt::CLng(args[1]));
        return rt::Variant();
    }
    return std::nullopt;
}

// Must agree with the names CallListMember compares. A name missing here still works through
// Invoke, but a late-bound object would not offer it.
const char* const kListMembers[] = {"Clear", "AddItem", "RemoveItem", "List", "ItemData"};

// A control as a late-bound object: every published property (no argument
// reads, one writes) and the list members.
class ControlDispatch final : public rt::Object, public com::Dispatch {
public:
    // The lambdas keep a reference to the control and do not own it, so this object must not be
    // used after the control is gone. Every name is registered whatever the kind of control;
    // whether it applies is found out at the call, in Invoke.
    explicit ControlDispatch(Control& c) {
        for (const Published& p : kProperties)
            DispatchMember(p.name, [&c, name = std::string(p.name)](std::vector<rt::Variant>& args) {
                // Invoke takes its arguments by value, so the caller's vector stays as it was.
                return c.Invoke(name, args);
            });
        for (const char* m : kListMembers)
            DispatchMember(m, [&c, name = std::string(m)](std::vector<rt::Variant>& args) { return c.Invoke(name, args); });
    }
};

const Published* Find(std::string_view name) {
    for (const Published& p : kProperties)
        if (rt::EqualsText(p.name, name)) return &p;
    // Null lets Invoke go on to the list members, while Property and SetProperty raise.
    return nullptr;
}

// Being noreturn, it lets Property and Invoke end without a return statement.
[[noreturn]] void NotSupported(const Control& c, std::string_view name) {
    rt::Raise(rt::errnum::NotSupported, {}, c.Name() + "." + std::string(name));
}

} // namespace

bool Control::HasProperty(std::string_view name) const {
    const Published* p = Find(name);
    // The property is actually read to find out, so the answer is about reading: a ListBox has
    // Text here even though it cannot be set. List members such as Clear are not properties and
    // answer false.
    return p && p->get(*this).has_value();
}

rt::Variant Control::Property(std::string_view name) const {
    // An unknown name and a known one that this kind lacks fall through to the same error.
    if (const auto* p = Find(name))
        if (auto v = p->get(*this)) return *v;
    NotSupported(*this, name);
}

void Control::SetProperty(std::string_view name, const rt::Variant& value) {
    const auto* p = Find(name);
    if (!p || !p->set(*this, value)) NotSupported(*this, name);
}

rt::Variant Control::Invoke(std::string_view member, std::vector<rt::Variant> args) {
    // For a property the number of arguments picks the action: "Text" with none reads, with one
    // writes, and with two raises WrongArgumentCount, even on a control that has no Text.
    if (Find(member)) {
        if (args.empty()) return Property(member);
        if (args.size() == 1) {
            SetProperty(member, args[0]);
            return rt::Variant();
        }
        rt::Raise(rt::errnum::WrongArgumentCount, {}, Name() + "." + std::string(member));
    }
    // An empty Variant still counts as an answer here, so Clear returns normally.
    if (auto out = CallListMember(*this, member, args)) return *out;
    NotSupported(*this, member);
}

// Each call builds a new object, so two results for the same control are different pointers.
rt::ObjectPtr LateBound(Control& control) { return std::make_shared<ControlDispatch>(control); }

} // namespace ui
