#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <rt/Object.h>
#include <ui/Control.h>

namespace ui {

class Form;
class ContextMenu;

// Observes one form: its own properties (control == nullptr) and those of
// every control on it.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void PropertyChanged(Form& form, Control* control, const Change& change) = 0;
};

// What renders the model: the headless test driver, or the rendering with
// real windows. One host per process (SetHost).
class Host {
public:
    virtual ~Host() = default;
    virtual void FormLoaded(Form&) {}
    virtual void FormShown(Form&, bool modal) {}
    virtual void FormHidden(Form&) {}
    virtual void FormUnloaded(Form&) {}
    // The form object is going away (after FormUnloaded when it was still
    // loaded): nothing keyed by its address may be used again.
    virtual void FormDestroyed(Form&) {}
    virtual void FormActivated(Form&) {}
    virtual void FormDeactivated(Form&) {}
    // A shown form shown again: brought to the front.
    virtual void BringToFront(Form&) {}
    // Runs while the form is shown modally and returns once it is hidden or
    // unloaded (headless: the test's script for the form; with windows: a
    // nested event loop). Nested to any depth.
    virtual void RunModal(Form& form) = 0;
    // A context menu popped up by code: returns the index of the chosen
    // entry (its Click has not run yet) or -1 when the menu was dismissed.
    virtual int RunPopupMenu(ContextMenu& menu) = 0;
    // The certificate picker: the chosen certificate's serial number, empty
    // when the user gave up.
    virtual std::string PickCertificate(int mode) = 0;
    // Screen.MousePointer changed (vbDefault, vbHourglass).
    virtual void MousePointerChanged(int pointer) {}
    // rt::DoEvents: handle the pending window events (after the timers ran).
    virtual void ProcessEvents() {}
    // A modal form, box or picker that nobody scripted, or another mistake of
    // a test; the headless host fails the test.
    virtual void Fail(const std::string& message) = 0;
};

// The host in use. Without one a modal show, a popup or a picker fails
// through the default host, which throws std::logic_error.
void SetHost(Host* host) noexcept;
Host& CurrentHost() noexcept;

enum class Modality { Modeless = 0, Modal = 1 };

// How the window looks, for the rendering (the model does nothing with it).
struct WindowLook {
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    int borderStyle = 2;      // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog
    int startUpPosition = 0;  // 0 manual, 1 centre of the owner, 2 centre of the screen
    // A window whose content may be larger than the screen (a menu of many entries): at most
    // the screen's size, it scrolls what follows its heading (the rows above its first frame).
    bool scrollsWithinScreen = false;
};

// A form (screen or dialog). Screens derive from it, keep their controls as
// members and override the Form_ handlers they need:
//
//   class cadastro_pais : public ui::Form {
//   public:
//       cadastro_pais() : Form("cadastro_pais", "Fenrow") { SetCaption("Cadastro de Países"); }
//       ui::TextBox txtCodigo{this, "txtCodigo"};
//   protected:
//       void Form_Load() override;
//   };
//
// Forms are shared objects: create them with ui::New<T>() or reach the one
// default instance with ui::DefaultInstance<T>(). A loaded form is also held
// by the open-forms registry, so a modeless screen lives on after its opener
// let go, until it is unloaded.
class Form : public rt::Object, public std::enable_shared_from_this<Form> {
public:
    // formName: the form's name ("cadastro_fornecedor"), for scripts and
    // error texts. library: the deliverable it belongs to ("Fenrow"), for the
    // per-library registry that FechaTelas closes.
    explicit Form(std::string formName, std::string library = {});
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& FormName() const noexcept { return name_; }
    const std::string& Library() const noexcept { return library_; }

    // The window caption: also the identity of the open-screen check.
    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const noexcept { return visible_; }
    // Form-level key handlers see every key before the control with the focus.
    bool KeyPreview() const noexcept { return keyPreview_; }
    void SetKeyPreview(bool value);
    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    void Move(int left, int top, int width, int height);
    Color BackColor() const noexcept { return backColor_; }
    void SetBackColor(Color c);
    const WindowLook& Window() const noexcept { return window_; }
    void SetWindow(const WindowLook& look);

    // The control with the focus (nullptr when none).
    Control* ActiveControl() const noexcept { return active_; }
    // Every control in declaration order.
    const std::vector<Control*>& Controls() const noexcept { return controls_; }
    // By name, case-insensitive as the platform compared control names; with
    // an index, the element of a control array. nullptr when absent.
    Control* FindControl(std::string_view name, int index = -1) const noexcept;
    // As FindControl, but raises 730 when absent.
    Control& ControlByName(std::string_view name, int index = -1) const;
    template <class T>
    T* FindControlAs(std::string_view name, int index = -1) const noexcept {
        return dynamic_cast<T*>(FindControl(name, index));
    }
    // The focusable controls in tab order (TabIndex ascending).
    std::vector<Control*> TabOrder() const;

    // Life cycle.
    bool IsLoaded() const noexcept { return loaded_; }
    // Loads the form (Form_Load) when it is not loaded; what touching a
    // member of an unloaded form does. A form may unload itself in Load.
    void Load();
    void EnsureLoaded() {
        if (!loaded_) Load();
    }
    // Loads when needed, shows and activates. Modal: returns when the form
    // has been hidden or unloaded. Modeless on a shown form brings it to the
    // front (a modal show of a shown modeless form raises 400).
    void Show(Modality modality = Modality::Modeless);
    void Show(int style) { Show(style == vbModal ? Modality::Modal : Modality::Modeless); }
    // Hides without unloading; ends a modal show.
    void Hide();
    // QueryUnload (may cancel), Unload (may cancel), then the controls lose
    // the form. Returns false when the form refused and stays loaded.
    bool Unload(int unloadMode = vbFormCode);
    bool IsShownModally() const noexcept { return modal_; }
    // The form that was active when this one was shown modally (its owner
    // window), nullptr otherwise.
    Form* ModalOwner() const noexcept { return modal_ ? owner_ : nullptr; }
    bool IsActive() const noexcept;

    // Draws the window at once, with whatever changed so far (a screen that
    // shows a message before a long operation goes on).
    void Refresh();

    void AddObserver(FormObserver* observer);
    void RemoveObserver(FormObserver* observer);

    // The shared pointer the registry and the instances hold (empty for a
    // form that was not created by ui::New or DefaultInstance).
    std::shared_ptr<Form> SharedFromThis() noexcept { return weak_from_this().lock(); }

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_KeyDown(int& KeyCode, int Shift) {}
    virtual void Form_KeyUp(int& KeyCode, int Shift) {}
    virtual void Form_KeyPress(int& KeyAscii) {}

    void Notify(Prop prop, Origin origin = Origin::Code);

private:
    friend class Control;
    friend struct FormAccess;
    template <class T, class... A>
    friend std::shared_ptr<T> New(A&&... args);
    // A member of the form was touched: loads it unless it is unloaded on
    // purpose for now (being built, loading, unloading, being destroyed).
    void LoadOnTouch();
    // Sets a property of the form and reports the change when the value
    // differs, after loading the form as any touch does.
    template <class T, class V>
    void Assign(T& field, V&& value, Prop prop) {
        LoadOnTouch();
        if (field == value) return;
        field = std::forward<V>(value);
        Notify(prop);
    }
    void Register(Control* c);
    void Unregister(Control* c);
    void ControlChanged(Control& c, const Change& change);
    void RenumberTabs(Control* moved, int wanted);

    std::string name_;
    std::string library_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = false;
    bool keyPreview_ = false;
    bool loaded_ = false;
    bool modal_ = false;
    bool activatedOnce_ = false;
    bool unloading_ = false;
    // Built: ui::New returned it, or it was loaded once. Before that the
    // derived constructor is still setting up the design.
    bool built_ = false;
    bool loading_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Color backColor_ = vbButtonFace;
    Control* active_ = nullptr;
    Form* owner_ = nullptr;
    WindowLook window_;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    std::vector<FormObserver*> observers_;
    struct Design {
        std::string caption;
        bool enabled = true, keyPreview = false;
        int left = 0, top = 0, width = 0, height = 0;
        Color backColor = vbButtonFace;
    };
    std::unique_ptr<Design> design_;
};

// --- Registry of loaded forms -------------------------------------------

// Loaded forms in the order they were loaded; of one library, or of all
// when library is empty.
std::vector<Form*> OpenForms(std::string_view library = {});
// FechaTelas: unloads every loaded form of the library once, from the last
// loaded to the first; a form that refuses stays open and is not retried.
// Returns how many were unloaded.
int CloseForms(std::string_view library);
// A loaded form of any library whose caption is exactly this text.
Form* FindOpenForm(std::string_view caption);
// The active form (none while a message box or dialog is up, unless the
// form's own Activate raised it).
Form* ActiveForm() noexcept;
// Screen.MousePointer: the pointer over every form (vbDefault, vbHourglass).
int MousePointer() noexcept;
void SetMousePointer(int pointer);

// --- Instances ----------------------------------------------------------

template <class T, class... A>
std::shared_ptr<T> New(A&&... args) {
    static_assert(std::is_base_of_v<Form, T>);
    auto form = std::make_shared<T>(std::forward<A>(args)...);
    static_cast<Form&>(*form).built_ = true;
    return form;
}

namespace detail {
// Lets ResetForms drop every default instance.
void RegisterDefaultSlot(std::function<void()> reset);
template <class T>
std::shared_ptr<T>& DefaultSlot() {
    static std::shared_ptr<T> slot;
    static const bool registered = (RegisterDefaultSlot([] { slot.reset(); }), true);
    (void)registered;
    return slot;
}
} // namespace detail

// The one default instance of a form class: created on first use, loaded
// when touched (Form_Load runs before the caller sees it). After
// ReleaseDefaultInstance the next touch builds and loads a fresh one.
template <class T>
T& DefaultInstance() {
    auto& slot = detail::DefaultSlot<T>();
    if (!slot) slot = New<T>();
    T& form = *slot;
    form.EnsureLoaded();
    return form;
}
template <class T>
bool HasDefaultInstance() noexcept {
    return static_cast<bool>(detail::DefaultSlot<T>());
}
// Set <form> = Nothing: drops the default instance (a loaded form stays
// loaded and held by the registry until it is unloaded).
template <class T>
void ReleaseDefaultInstance() {
    detail::DefaultSlot<T>().reset();
}

// How an opener gets its screen: a fresh instance per call, or the shared
// default instance (shown again, it is brought forward).
enum class InstancePolicy { FreshPerCall, Shared };
template <class T>
std::shared_ptr<T> Instance(InstancePolicy policy) {
    if (policy == InstancePolicy::FreshPerCall) return New<T>();
    DefaultInstance<T>();
    return detail::DefaultSlot<T>();
}

// Tests: unloads every form without events, drops the default instances and
// stops the timers.
void ResetForms();

} // namespace ui
