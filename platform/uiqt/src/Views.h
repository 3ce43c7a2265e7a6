#pragma once
// One view per model control: the Qt widget that shows it, refreshed from
// the model, and the user input of that widget turned into the model's
// user actions. Kinds without a widget (timers, image lists, context menus)
// have no view.
#include <functional>
#include <memory>
#include <vector>

#include <QSize>
#include <QWidget>

#include <ui/Control.h>

namespace uiqt {

class FormWindow;

// How the automatic layout places a control that has no size of its own.
enum class Flow { Label, Field, Button, Check, Block, Toolbar };

class View {
public:
    View(FormWindow& window, ui::Control& control) : window_(window), control_(control) {}
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    ui::Control& Control() const noexcept { return control_; }
    QWidget* Widget() const noexcept { return widget_; }
    // Where the children of a container go (nullptr: not a container).
    virtual QWidget* ChildArea() { return nullptr; }
    // The first pixel row below a container's own caption or tabs.
    virtual int ContentTop() const { return 0; }
    // What gets Qt's focus when the model gives the control the focus.
    virtual QWidget* FocusTarget() { return widget_; }

    // Re-reads everything shown from the model.
    virtual void Refresh() = 0;
    // Called at once on every change of the control (before the deferred
    // Refresh); the grid uses it to coalesce its row and cell changes.
    virtual void Changed(const ui::Change&) {}

    // Typed characters and editing keys are the model's alone: the widget
    // shows the result (text kinds).
    virtual bool ModelTypes() const { return false; }
    // Arrow, page and home/end keys go on to the widget after the model saw
    // them (lists, combos, tab strips); the widget's own reaction then
    // arrives as the user's choice.
    virtual bool WidgetNavigates() const { return false; }
    // The widget edits by itself and reports the result (the code picker).
    virtual bool WidgetTypesToo() const { return false; }
    // Keys the view handles itself instead of the model's typing (caret
    // movement, clipboard, Delete in text kinds). True when handled.
    virtual bool EditKey(int keyCode, int shift) { return false; }
    // After the model saw Space or Enter on the control: what the platform's
    // control did on them (a button clicks, a check box toggles).
    virtual void KeyActivated(int keyAscii) {}
    // The grid moves its selection itself.
    virtual bool Navigate(int keyCode, int shift) { return false; }
    // The user's mouse let go in the widget: a text kind takes the caret.
    virtual void MouseReleased() {}
    // A click is bringing the focus here; `move` runs the model's focus move
    // (Validate, LostFocus, GotFocus). A text box then takes the caret where
    // the button went down (MousePressed, which comes next), unless its
    // GotFocus chose a selection of its own.
    virtual void ClickFocus(const std::function<void()>& move) { move(); }
    // The mouse button went down in the widget at this point of it.
    virtual void MousePressed(QPoint) {}
    // Before any other input reaches the model: what the widget holds and
    // the model does not yet (the code typed into the code picker).
    virtual void CommitPending() {}

    virtual Flow FlowKind() const { return Flow::Field; }
    // The size the automatic layout gives a control without one.
    virtual QSize AutoSize() const;

protected:
    // Runs a piece of the user's input into the model (FormWindow::Dispatch).
    // True when this view and its control are still there afterwards; only
    // then may the caller touch either again.
    bool Input(const std::function<void()>& action);

    FormWindow& window_;
    ui::Control& control_;
    QWidget* widget_ = nullptr;
};

std::unique_ptr<View> MakeView(FormWindow& window, ui::Control& control);
std::unique_ptr<View> MakeGridView(FormWindow& window, ui::Control& control);

} // namespace uiqt
