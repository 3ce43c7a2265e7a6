#pragma once
// The window of one model form. It observes the form and its controls;
// every change, whoever made it, is only noted and shown at the next
// refresh (one deferred pass per burst of changes), with Qt's signals
// blocked, so a value set by the model never comes back as user input.
// User input reaches the model only through ui::user and the controls'
// User* members, on the model's side of Dispatch.
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QTimer>
#include <QWidget>

#include <ui/Controls.h>
#include <ui/Form.h>

#include "Views.h"

class QKeyEvent;
class QResizeEvent;
class QScrollArea;

namespace uiqt {

class QtHost;

class FormWindow final : public QWidget, public ui::FormObserver {
public:
    FormWindow(QtHost& host, ui::Form& form);
    ~FormWindow() override;

    // The form while it is alive and loaded; nullptr after that.
    ui::Form* Form() const noexcept;
    // The form went away: stop observing it, hide and delete later.
    void Detach();
    bool Detached() const noexcept { return detached_; }

    void ShowFromModel(bool modal);
    void HideFromModel();
    void ActivateFromModel();

    QWidget* WidgetOf(const ui::Control& control) const noexcept;
    View* ViewOf(const ui::Control* control) const noexcept;

    // Runs one piece of user input into the model; errors are reported by
    // the host. Afterwards Qt's focus follows the model's.
    // A key typed into a widget that edits by itself leaves its pending
    // text where it is (commitPending false).
    void Dispatch(const std::function<void()>& action, bool commitPending = true);
    // Whether the view and its control are still there: a handler may
    // destroy a control (an element of a control array), and a box's event
    // loop inside a handler lets the refresh take the view away with it.
    // Compares pointers only, so a view already gone may be asked about.
    bool Holds(const View* view) const noexcept;
    bool HasControl(const ui::Control* control) const noexcept;
    // Watches a widget's keys, focus and mouse for a view.
    void Watch(QWidget* widget, View* view);
    // Refresh now what changed; done deferred after every change.
    void Flush();
    void QueueFlush();

    // For a picture of each page: the strip's page shown with its tab
    // current, whatever page the model has (the model is not told);
    // ShowModelPages shows the model's pages again.
    void ShowPageAlone(const ui::TabStrip& strip, int page);
    void ShowModelPages();

    // ui::FormObserver
    void PropertyChanged(ui::Form& form, ui::Control* control, const ui::Change& change) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build();
    View* AddView(ui::Control& control);
    void SyncControls();
    void AddTimer(ui::Timer& timer);
    void Layout();
    // The form's own rows (container none) a scrolling window lays out
    // apart: the heading fixed above its scroll area, the body within it.
    enum class Rows { All, Heading, Body };
    // `limit`: the width (pixels) rows of buttons laid out in rows wrap at,
    // 0 for seven to a row.
    QSize LayoutChildren(View* container, int top, Rows rows = Rows::All, int limit = 0);
    // The least a sizable window may be made: a scrolling one's heading whole.
    QSize Smallest();
    QSize Room();  // needs a screen
    void RefreshForm();
    void ApplyLook();
    void Place(bool modal);
    void RefreshVisibility();
    void SyncFocus();
    bool HandleKey(View* view, QKeyEvent* event);
    void FocusArrived(View* view, int reason);
    void SyncTimer(ui::Timer& timer);
    // Where the form's own controls sit: the window, or the content of its
    // scroll area when the form scrolls within the screen.
    QWidget* Root() noexcept;
    // The window's size for a content of that size: the content's, or at
    // most the screen's room with scroll bars where the content is larger.
    QSize FitToScreen(QSize content);

    QtHost& host_;
    ui::Form* form_;
    std::weak_ptr<ui::Form> weak_;
    bool shared_ = false;
    bool built_ = false;
    bool detached_ = false;
    bool flushQueued_ = false;
    bool refreshing_ = false;
    bool settingFocus_ = false;
    bool formDirty_ = true, layoutDirty_ = true, visibilityDirty_ = true;
    bool placed_ = false;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    // A scrolling window's heading: the form's own controls declared before
    // its first frame (a title, a search box), kept in sight above the
    // scroll area; and how tall and wide they stand.
    std::unordered_set<const View*> heading_;
    int headingHeight_ = 0, headingWidth_ = 0;
    // How much taller than drawn the toolbars stand: the form's own placed
    // controls stand that much lower.
    int toolbarsTaller_ = 0;
    // A scrolling window's width for its content, set at its first layout
    // from the screen's room: its rows of buttons wrap within it, so no
    // level scroll bar shows, and a later layout (a filter hiding entries)
    // keeps it, so the window does not grow wider.
    int wrap_ = 0;
    std::vector<std::unique_ptr<View>> views_;
    std::unordered_map<const ui::Control*, View*> byControl_;
    std::unordered_map<QObject*, View*> watched_;
    std::unordered_set<View*> dirty_;
    // The control that had the focus at the last focus change: its view
    // shows itself differently without it (a masked box's Format).
    ui::Control* focused_ = nullptr;
    // The form's timers tick on Qt timers of the window: the value layer's
    // clock counts whole seconds, too coarse for a 30 ms timer.
    std::unordered_map<ui::Timer*, std::unique_ptr<QTimer>> timers_;
};

} // namespace uiqt
