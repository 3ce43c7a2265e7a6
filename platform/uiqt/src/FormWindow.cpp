#include "FormWindow.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QWindow>

#include <ui/Controls.h>
#include <ui/Input.h>

#include "Convert.h"
#include "QtHost.h"

namespace uiqt {
namespace {

// The platform's key code of a Qt key (0: none).
int KeyCodeOf(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : ui::vbKey0 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return ui::vbKeyA + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return ui::vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::vbKeyReturn;
    case Qt::Key_Escape: return ui::vbKeyEscape;
    case Qt::Key_Backspace: return ui::vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ui::vbKeyTab;
    case Qt::Key_Space: return ui::vbKeySpace;
    case Qt::Key_PageUp: return ui::vbKeyPageUp;
    case Qt::Key_PageDown: return ui::vbKeyPageDown;
    case Qt::Key_End: return ui::vbKeyEnd;
    case Qt::Key_Home: return ui::vbKeyHome;
    case Qt::Key_Left: return ui::vbKeyLeft;
    case Qt::Key_Up: return ui::vbKeyUp;
    case Qt::Key_Right: return ui::vbKeyRight;
    case Qt::Key_Down: return ui::vbKeyDown;
    case Qt::Key_Insert: return ui::vbKeyInsert;
    case Qt::Key_Delete: return ui::vbKeyDelete;
    case Qt::Key_Shift: return ui::vbKeyShift;
    case Qt::Key_Control: return ui::vbKeyControl;
    case Qt::Key_Alt: return ui::vbKeyMenu;
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    case Qt::Key_Plus: return keypad ? 107 : 0;
    case Qt::Key_Minus: return keypad ? 109 : 0;
    case Qt::Key_Slash: return keypad ? 111 : 0;
    default: return 0;
    }
}

bool IsNavigation(int code) {
    return code == ui::vbKeyLeft || code == ui::vbKeyRight || code == ui::vbKeyUp || code == ui::vbKeyDown ||
           code == ui::vbKeyHome || code == ui::vbKeyEnd || code == ui::vbKeyPageUp || code == ui::vbKeyPageDown ||
           code == ui::vbKeyF4;
}

// The character a key types (0: none, or Ctrl/Alt held). Enter, Escape and
// Backspace type none here: they go to the model as keys, and the model
// turns them into their characters itself.
char32_t TypedChar(const QKeyEvent& e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    const QList<uint> text = e.text().toUcs4();
    if (text.size() != 1) return 0;
    const uint cp = text.front();
    if (cp < 32 || cp == 127) return 0;
    return cp;
}

} // namespace

FormWindow::FormWindow(QtHost& host, ui::Form& form) : QWidget(nullptr), host_(host), form_(&form) {
    weak_ = form.weak_from_this();
    shared_ = !weak_.expired();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(Q(form.FormName()));
    form.AddObserver(this);
    for (ui::Control* c : form.Controls())
        if (c->Kind() == ui::ControlKind::Timer) AddTimer(static_cast<ui::Timer&>(*c));
}

void FormWindow::AddTimer(ui::Timer& t) {
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, &t] {
        if (!HasControl(&t) || !t.Running()) return;
        host_.Run([&t] { t.Tick(); });
    });
    timers_[&t] = std::move(timer);
    SyncTimer(t);
}

// Enabling a timer or changing its interval starts a new interval.
void FormWindow::SyncTimer(ui::Timer& timer) {
    auto it = timers_.find(&timer);
    if (it == timers_.end()) {
        // A timer made after the window (an element of a control array)
        // gets its Qt timer at the next refresh.
        QueueFlush();
        return;
    }
    if (timer.Running() && !detached_)
        it->second->start(timer.Interval());
    else
        it->second->stop();
}

FormWindow::~FormWindow() {
    if (!detached_) {
        detached_ = true;
        if (!shared_ || !weak_.expired()) form_->RemoveObserver(this);
    }
    watched_.clear();
    views_.clear();
}

ui::Form* FormWindow::Form() const noexcept {
    if (detached_) return nullptr;
    if (shared_ && weak_.expired()) return nullptr;
    return form_->IsLoaded() ? form_ : nullptr;
}

void FormWindow::Detach() {
    if (detached_) return;
    detached_ = true;
    for (auto& [t, timer] : timers_) timer->stop();
    if (!shared_ || !weak_.expired()) form_->RemoveObserver(this);
    hide();
    deleteLater();
}

QWidget* FormWindow::WidgetOf(const ui::Control& control) const noexcept {
    View* v = ViewOf(&control);
    return v ? v->Widget() : nullptr;
}

View* FormWindow::ViewOf(const ui::Control* control) const noexcept {
    auto it = byControl_.find(control);
    return it == byControl_.end() ? nullptr : it->second;
}

bool FormWindow::HasControl(const ui::Control* control) const noexcept {
    if (!control || !Form()) return false;
    const std::vector<ui::Control*>& controls = form_->Controls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

bool FormWindow::Holds(const View* view) const noexcept {
    auto it = std::find_if(views_.begin(), views_.end(), [view](const std::unique_ptr<View>& v) { return v.get() == view; });
    return it != views_.end() && HasControl(&view->Control());
}

void FormWindow::Watch(QWidget* widget, View* view) {
    if (!widget) return;
    watched_[widget] = view;
    widget->installEventFilter(this);
}

void FormWindow::Dispatch(const std::function<void()>& action, bool commitPending) {
    if (!Form()) return;
    // Keep the form alive while its handlers run, even if one unloads it.
    auto keep = weak_.lock();
    host_.Run([&] {
        if (View* v = ViewOf(form_->ActiveControl()); v && commitPending) v->CommitPending();
        if (form_->IsLoaded()) action();
    });
    if (!detached_) QueueFlush();
}

// --- Building --------------------------------------------------------------

View* FormWindow::AddView(ui::Control& c) {
    auto view = MakeView(*this, c);
    if (!view) return nullptr;
    View* v = view.get();
    byControl_[&c] = v;
    views_.push_back(std::move(view));
    return v;
}

void FormWindow::Build() {
    if (built_) return;
    built_ = true;
    if (form_->Window().scrollsWithinScreen) {
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        content_ = new QWidget;
        scroll_->setWidget(content_);
    }
    for (ui::Control* c : form_->Controls()) AddView(*c);
    if (scroll_)
        for (auto& v : views_) {
            if (v->Control().Container() || v->FlowKind() == Flow::Toolbar) continue;
            if (v->ChildArea()) break;
            heading_.insert(v.get());
        }
    for (auto& v : views_) {
        QWidget* parent = heading_.count(v.get()) ? this : Root();
        if (ui::Control* container = v->Control().Container())
            if (View* cv = ViewOf(container))
                if (QWidget* area = cv->ChildArea()) parent = area;
        v->Widget()->setParent(parent);
    }
    for (auto& v : views_) v->Refresh();
    Layout();
    RefreshForm();
    RefreshVisibility();
    dirty_.clear();
    formDirty_ = layoutDirty_ = visibilityDirty_ = false;
}

// Controls made or destroyed after the window was built (elements of a
// control array): the model reports neither, so the list is compared.
void FormWindow::SyncControls() {
    const std::vector<ui::Control*>& controls = form_->Controls();
    std::unordered_set<const ui::Control*> present(controls.begin(), controls.end());
    for (auto it = views_.begin(); it != views_.end();) {
        View* v = it->get();
        if (present.count(&v->Control())) {
            ++it;
            continue;
        }
        for (auto w = watched_.begin(); w != watched_.end();) w = w->second == v ? watched_.erase(w) : std::next(w);
        dirty_.erase(v);
        byControl_.erase(&v->Control());
        heading_.erase(v);
        QWidget* widget = v->Widget();
        it = views_.erase(it);
        delete widget;
        layoutDirty_ = true;
    }
    for (auto t = timers_.begin(); t != timers_.end();) t = present.count(t->first) ? std::next(t) : timers_.erase(t);
    for (ui::Control* c : controls) {
        if (c->Kind() == ui::ControlKind::Timer && !timers_.count(static_cast<ui::Timer*>(c)))
            AddTimer(static_cast<ui::Timer&>(*c));
        if (byControl_.count(c)) continue;
        View* v = AddView(*c);
        if (!v) continue;
        QWidget* parent = Root();
        if (View* cv = ViewOf(c->Container()))
            if (QWidget* area = cv->ChildArea()) parent = area;
        v->Widget()->setParent(parent);
        v->Refresh();
        layoutDirty_ = visibilityDirty_ = true;
    }
}

void FormWindow::RefreshForm() {
    setWindowTitle(Q(form_->Caption()));
    setEnabled(form_->Enabled());
    ApplyBackColor(*this, form_->BackColor(), QPalette::Window);
    ApplyLook();
}

// The window's border, buttons and close box as the form declares them.
void FormWindow::ApplyLook() {
    const ui::WindowLook& look = form_->Window();
    Qt::WindowFlags flags = look.borderStyle == 3 ? Qt::Dialog : Qt::Window;
    if (look.borderStyle == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (look.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (look.controlBox && look.minButton && look.borderStyle != 3) flags |= Qt::WindowMinimizeButtonHint;
        if (look.controlBox && look.maxButton && look.borderStyle == 2) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (flags != windowFlags()) {
        // Qt hides a window whose flags change.
        const bool shown = isVisible();
        setWindowFlags(flags);
        if (shown) show();
    }
    if (look.borderStyle == 2)
        setMinimumSize(Smallest()), setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    else
        setFixedSize(size());
}

// The first showing: centred on the owner or the screen when the form asks
// for it; a modal form stays above the window it was opened from.
void FormWindow::Place(bool modal) {
    QWidget* owner = nullptr;
    if (modal)
        if (ui::Form* o = form_->ModalOwner()) owner = host_.WindowFor(*o);
    if (owner) {
        winId();
        owner->winId();
        if (windowHandle() && owner->windowHandle()) windowHandle()->setTransientParent(owner->windowHandle());
    }
    if (placed_) return;
    placed_ = true;
    // A window that asks for no place of its own opens over the main window
    // (the first one shown), not wherever the window system puts it.
    QWidget* anchor = owner;
    if (!anchor)
        for (ui::Form* other : ui::OpenForms())
            if (other != form_ && other->Visible())
                if (FormWindow* w = host_.WindowFor(*other); w && w->isVisible()) {
                    anchor = w;
                    break;
                }
    const int position = form_->Window().startUpPosition;
    const bool ownPlace = position == 0 && (form_->Left() > 0 || form_->Top() > 0);
    QScreen* screen = anchor ? anchor->screen() : this->screen();
    // A window's position is its frame's (pos, move); the frame's size is
    // only known once shown: until then, the anchor's frame is taken.
    QSize border = frameGeometry().size() - size();
    if (border.isEmpty() && anchor) border = anchor->frameGeometry().size() - anchor->size();
    QRect frame(pos(), size() + border);
    if (position == 2 || (!anchor && position == 1)) {
        if (screen) frame.moveCenter(screen->availableGeometry().center());
    } else if (anchor && !ownPlace) {
        frame.moveCenter(anchor->frameGeometry().center());
    }
    // Whatever the place, the window opens inside the screen (its top left
    // corner first, when it is larger than the screen).
    if (screen) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    }
    move(frame.topLeft());
}

namespace {

bool HasOwnSize(const ui::Control& c) { return c.Width() > 0 && c.Height() > 0; }

// A label sized by its caption: auto-size, or given no width to keep.
bool MeasuredLabel(const ui::Control& c) {
    if (c.Kind() != ui::ControlKind::Label) return false;
    return static_cast<const ui::Label&>(c).AutoSize() || c.Width() <= 0;
}

} // namespace

// Controls with a position and size (twips) sit where the screen put them;
// controls without one (screens written only against the model) are laid
// out in rows in declaration order: a label beside the field after it,
// buttons and check boxes side by side, everything else on its own row.
QSize FormWindow::LayoutChildren(View* container, int top, Rows rows, int limit) {
    ui::Control* owner = container ? &container->Control() : nullptr;
    std::vector<View*> kids;
    for (auto& v : views_)
        if (v->Control().Container() == owner && (owner || v->FlowKind() != Flow::Toolbar) &&
            (rows == Rows::All || heading_.count(v.get()) == (rows == Rows::Heading)))
            kids.push_back(v.get());

    int pages = 1;
    if (owner && owner->Kind() == ui::ControlKind::TabStrip)
        pages = std::max(1, static_cast<ui::TabStrip*>(owner)->Tabs());
    const int margin = 8, gap = 6;
    QSize total(0, 0);
    for (int page = 0; page < pages; ++page) {
        std::vector<View*> placed, flowing;
        for (View* k : kids) {
            if (pages > 1 && k->Control().ContainerPage() != page) continue;
            // A hidden control laid out in rows leaves no gap in its row.
            if (!HasOwnSize(k->Control()) && !k->Control().Visible()) continue;
            (HasOwnSize(k->Control()) ? placed : flowing).push_back(k);
        }
        int right = 0, bottom = top;
        for (View* k : placed) {
            const ui::Control& c = k->Control();
            QRect r(Px(c.Left()), Px(c.Top()), Px(c.Width()), Px(c.Height()));
            if (!owner) r.translate(0, toolbarsTaller_);
            if (MeasuredLabel(c)) r.setWidth(k->AutoSize().width());
            k->Widget()->setGeometry(r);
            if (k->ChildArea()) LayoutChildren(k, k->ContentTop());
            right = std::max(right, r.right() + 1);
            bottom = std::max(bottom, r.bottom() + 1);
        }
        int y = (placed.empty() ? top : bottom) + gap;
        auto sizeOf = [&](View* k) {
            QSize s = k->AutoSize();
            // A label given a width keeps it and cuts its caption there.
            if (k->Control().Kind() == ui::ControlKind::Label && !MeasuredLabel(k->Control())) s.setWidth(Px(k->Control().Width()));
            if (k->ChildArea()) {
                // A container stands at the margin and keeps one inside it.
                QSize inner = LayoutChildren(k, k->ContentTop(), Rows::All, limit > 0 ? limit - 2 * margin : 0);
                s = s.expandedTo(QSize(inner.width() + margin, inner.height() + margin));
            }
            return s;
        };
        for (size_t i = 0; i < flowing.size();) {
            std::vector<View*> row{flowing[i]};
            Flow kind = flowing[i]->FlowKind();
            size_t j = i + 1;
            if (kind == Flow::Label && j < flowing.size() && flowing[j]->FlowKind() == Flow::Field) {
                row.push_back(flowing[j++]);
            } else if (kind == Flow::Button || kind == Flow::Check) {
                // Side by side while of the same kind (check boxes apart from
                // option buttons, which form a group): seven to a row, or as
                // many as the row's width holds.
                int right = margin + sizeOf(flowing[i]).width();
                while (j < flowing.size() && flowing[j]->FlowKind() == kind &&
                       flowing[j]->Control().Kind() == flowing[i]->Control().Kind()) {
                    if (limit > 0) {
                        const int next = right + gap + sizeOf(flowing[j]).width();
                        if (next > limit) break;
                        right = next;
                    } else if (row.size() >= 7) {
                        break;
                    }
                    row.push_back(flowing[j++]);
                }
            }
            int x = margin, rowHeight = 0;
            for (size_t n = 0; n < row.size(); ++n) {
                QSize s = sizeOf(row[n]);
                if (row.size() == 2 && n == 0 && kind == Flow::Label) s.setWidth(std::max(s.width(), 120));
                rowHeight = std::max(rowHeight, s.height());
                row[n]->Widget()->setGeometry(x, y, s.width(), s.height());
                x += s.width() + gap;
            }
            // Labels sit on the text line of the field beside them.
            for (View* r : row)
                if (r->FlowKind() == Flow::Label && row.size() > 1) {
                    QRect g = r->Widget()->geometry();
                    r->Widget()->setGeometry(g.x(), y, g.width(), std::min(rowHeight, 22));
                }
            right = std::max(right, x - gap);
            y += rowHeight + gap;
            i = j;
        }
        bottom = std::max(bottom, flowing.empty() ? bottom : y - gap);
        total = total.expandedTo(QSize(right, bottom));
    }
    return total;
}

// Toolbars stand across the top of the window, as tall as the screen drew
// them (the controls below were placed under that height).
void FormWindow::Layout() {
    int top = 0;
    std::vector<View*> toolbars;
    for (auto& v : views_)
        if (v->FlowKind() == Flow::Toolbar && !v->Control().Container()) toolbars.push_back(v.get());
    auto heightOf = [](View* t) {
        const ui::Control& c = t->Control();
        return std::max(t->AutoSize().height(), HasOwnSize(c) ? Px(c.Height()) : 0);
    };
    // A toolbar drawn taller than the screen drew it (its buttons' captions
    // under their pictures) moves the form's own controls down by the
    // difference: placed under the drawn height, the bar covered their tops.
    int drawn = 0;
    for (View* t : toolbars) {
        top += heightOf(t);
        drawn += HasOwnSize(t->Control()) ? Px(t->Control().Height()) : heightOf(t);
    }
    toolbarsTaller_ = std::max(0, top - drawn);
    // A heading stands above the scroll area, the rest scrolls under it.
    const bool apart = scroll_ && !heading_.empty();
    // The content's width: the screen's room less the frame of the scroll
    // area, its upright bar and the margins.
    if (scroll_ && wrap_ == 0 && screen())
        wrap_ = Room().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * scroll_->frameWidth() - 16;
    QSize heading(0, 0);
    if (apart) heading = LayoutChildren(nullptr, top, Rows::Heading, wrap_);
    // A row's gap under the heading, so that an entry scrolled under it is
    // seen cut by the scroll area's edge, not by the search box.
    headingHeight_ = apart ? heading.height() + 6 : 0;
    headingWidth_ = apart ? heading.width() : 0;
    QSize content = LayoutChildren(nullptr, apart ? 0 : top, apart ? Rows::Body : Rows::All, wrap_);
    if (wrap_ > 0) content.setWidth(std::max(content.width(), wrap_));
    int width = std::max(content.width(), heading.width()) + 8, height = headingHeight_ + content.height() + 8;
    // The form's own size includes its border and caption.
    if (form_->Width() > 0) width = std::max(width, Px(form_->Width()) - 8);
    if (form_->Height() > 0) height = std::max(height, Px(form_->Height()) - 30 + toolbarsTaller_);
    // Laid out again while shown (a caption grew): the window only grows. A
    // scrolling window compares its fitted size (scroll bars included) with
    // its own, below.
    if (isVisible() && !scroll_) {
        width = std::max(width, this->width());
        height = std::max(height, this->height());
    }
    for (View* t : toolbars) width = std::max(width, t->AutoSize().width());
    int y = 0;
    for (View* t : toolbars) {
        int h = heightOf(t);
        t->Widget()->setGeometry(0, y, width, h);
        y += h;
    }
    // A fixed border is fixed again by ApplyLook, at the new size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (scroll_) {
        content_->resize(content.width() + 8, std::max(content.height() + 8, y));
        QSize fitted = FitToScreen(QSize(width, height));
        if (isVisible()) fitted = fitted.expandedTo(size());
        width = fitted.width();
        height = fitted.height();
        scroll_->setGeometry(0, headingHeight_, width, height - headingHeight_);
    }
    resize(width, height);
    // A bar across its container reaches its edge, the window's margin
    // past the widest control included (containers come before what they
    // hold, so a bar in a stretched frame reaches the frame's new edge); a
    // frame that fills it down reaches its bottom edge so.
    for (auto& v : views_) {
        const ui::Control& c = v->Control();
        if ((!c.SpansWidth() && !c.SpansHeight()) || !HasOwnSize(c)) continue;
        if (QWidget* bar = v->Widget(); bar && bar->parentWidget()) {
            const QWidget* in = bar->parentWidget();
            bar->resize(c.SpansWidth() ? std::max(bar->width(), in->width() - bar->x()) : bar->width(),
                        c.SpansHeight() ? std::max(bar->height(), in->height() - bar->y()) : bar->height());
        }
    }
    if (form_->Left() > 0 || form_->Top() > 0) move(Px(form_->Left()), Px(form_->Top()));
}

// A window that scrolls its content keeps the scroll area as large as itself,
// under its heading.
void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (scroll_) scroll_->setGeometry(0, headingHeight_, width(), height() - headingHeight_);
}

// A window made smaller than its heading would cut the search box or hide
// it, and nothing scrolls it back: it keeps the heading whole and, under it,
// the upright scroll bar's two arrows above the level one; never more than
// the screen's room.
QSize FormWindow::Smallest() {
    if (!scroll_ || headingHeight_ == 0) return QSize(0, 0);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize smallest(headingWidth_ + 8, headingHeight_ + 3 * bar);
    if (screen()) smallest = smallest.boundedTo(Room());
    return smallest;
}

QWidget* FormWindow::Root() noexcept { return content_ ? content_ : static_cast<QWidget*>(this); }

// What the screen leaves for the window inside its frame.
QSize FormWindow::Room() {
    // The frame's size is known once shown; before, a title bar's worth.
    QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0) frame = QSize(16, 40);
    return screen()->availableGeometry().size() - frame;
}

QSize FormWindow::FitToScreen(QSize content) {
    if (!screen()) return content;
    const QSize room = Room();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize fitted(std::min(content.width(), room.width()), std::min(content.height(), room.height()));
    // A scroll bar takes room from the other side, which may then need one too.
    for (int pass = 0; pass < 2; ++pass) {
        if (fitted.width() < content.width()) fitted.setHeight(std::min(content.height() + bar, room.height()));
        if (fitted.height() < content.height()) fitted.setWidth(std::min(content.width() + bar, room.width()));
    }
    return fitted;
}

void FormWindow::RefreshVisibility() {
    for (auto& v : views_) {
        const ui::Control& c = v->Control();
        bool visible = c.Visible();
        if (ui::Control* owner = c.Container(); owner && owner->Kind() == ui::ControlKind::TabStrip && c.ContainerPage() >= 0)
            visible = visible && static_cast<ui::TabStrip*>(owner)->Tab() == c.ContainerPage();
        v->Widget()->setVisible(visible);
        v->Widget()->setEnabled(c.Enabled());
    }
}

void FormWindow::ShowPageAlone(const ui::TabStrip& strip, int page) {
    for (auto& v : views_) {
        const ui::Control& c = v->Control();
        if (c.Container() == &strip && c.ContainerPage() >= 0)
            v->Widget()->setVisible(c.Visible() && c.ContainerPage() == page);
    }
    if (View* v = ViewOf(&strip))
        if (auto* bar = v->Widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            QSignalBlocker block(bar);
            bar->setCurrentIndex(page);
        }
}

void FormWindow::ShowModelPages() {
    RefreshVisibility();
    for (auto& v : views_)
        if (v->Control().Kind() == ui::ControlKind::TabStrip) v->Refresh();
}

// --- Model to window ---------------------------------------------------------

void FormWindow::PropertyChanged(ui::Form&, ui::Control* control, const ui::Change& change) {
    if (detached_) return;
    if (!control) {
        if (change.prop == ui::Prop::Repaint) {
            // Now, not when the event loop next runs: the screen goes on
            // working without returning to it.
            Flush();
            repaint();
            return;
        }
        if (change.prop == ui::Prop::Position) layoutDirty_ = true;
        if (change.prop != ui::Prop::Focus) formDirty_ = true;
        QueueFlush();
        return;
    }
    if (control->Kind() == ui::ControlKind::Timer) {
        if (change.prop == ui::Prop::Enabled || change.prop == ui::Prop::Interval)
            SyncTimer(static_cast<ui::Timer&>(*control));
        return;
    }
    if (!built_) return;
    View* v = ViewOf(control);
    if (!v) {
        QueueFlush();  // perhaps a control made after the window
        return;
    }
    v->Changed(change);
    dirty_.insert(v);
    if (change.prop == ui::Prop::Focus) {
        if (View* before = focused_ != control ? ViewOf(focused_) : nullptr) dirty_.insert(before);
        focused_ = control;
    }
    switch (change.prop) {
    case ui::Prop::Visible:
        if (!HasOwnSize(*control)) layoutDirty_ = true;
        visibilityDirty_ = true;
        break;
    case ui::Prop::Enabled:
    case ui::Prop::CurrentTab: visibilityDirty_ = true; break;
    case ui::Prop::Position: layoutDirty_ = true; break;
    case ui::Prop::Caption:
    case ui::Prop::Font:
        // A label sized by its caption takes its new size, and the controls
        // laid out after it move with it.
        if (MeasuredLabel(*control)) layoutDirty_ = true;
        break;
    default: break;
    }
    QueueFlush();
}

void FormWindow::QueueFlush() {
    if (flushQueued_ || detached_) return;
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { Flush(); }, Qt::QueuedConnection);
}

void FormWindow::Flush() {
    flushQueued_ = false;
    if (!Form() || !built_) return;
    refreshing_ = true;
    SyncControls();
    auto dirty = std::move(dirty_);
    dirty_.clear();
    for (View* v : dirty) v->Refresh();
    if (layoutDirty_) Layout();
    if (formDirty_ || layoutDirty_) RefreshForm();
    if (visibilityDirty_) RefreshVisibility();
    formDirty_ = layoutDirty_ = visibilityDirty_ = false;
    refreshing_ = false;
    SyncFocus();
}

void FormWindow::SyncFocus() {
    if (!isVisible() || !form_->IsLoaded()) return;
    QWidget* target = this;
    if (View* v = ViewOf(form_->ActiveControl()))
        if (QWidget* t = v->FocusTarget(); t && t->isVisibleTo(this) && t->isEnabled()) target = t;
    // A widget inside the target (a grid's cell editor, an editable combo's
    // line) has the focus on the control's behalf.
    QWidget* now = focusWidget();
    if (now && (now == target || target->isAncestorOf(now)) && (!isActiveWindow() || QApplication::focusWidget() == now))
        return;
    settingFocus_ = true;
    target->setFocus(Qt::OtherFocusReason);
    settingFocus_ = false;
    if (scroll_ && content_->isAncestorOf(target)) scroll_->ensureWidgetVisible(target);
}

void FormWindow::ShowFromModel(bool modal) {
    Build();
    if (modal != (windowModality() == Qt::ApplicationModal)) {
        if (isVisible()) hide();
        setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    }
    Flush();
    Place(modal);
    show();
    raise();
    activateWindow();
    SyncFocus();
}

void FormWindow::HideFromModel() { hide(); }

void FormWindow::ActivateFromModel() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

// --- Window to model ----------------------------------------------------------

void FormWindow::FocusArrived(View* view, int reason) {
    if (settingFocus_ || !view) return;
    ui::Form* form = Form();
    if (!form) return;
    // Only a click (or a mnemonic) moves the focus on the user's behalf; Qt
    // moving it for its own reasons (a window activated, a widget hidden, a
    // popup closed) is put back where the model has it.
    if (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) {
        ui::Control& c = view->Control();
        if (form->ActiveControl() != &c && c.CanTakeFocus())
            view->ClickFocus([this, &c] { Dispatch([&c] { ui::user::Focus(c); }); });
    }
    QueueFlush();
}

bool FormWindow::HandleKey(View* view, QKeyEvent* event) {
    ui::Form* form = Form();
    if (!form) return true;
    const int code = KeyCodeOf(*event);
    const int shift = ShiftOf(event->modifiers());
    const char32_t ch = TypedChar(*event);
    ui::Control* control = view ? &view->Control() : nullptr;

    if (view && view->EditKey(code, shift)) return true;
    const bool typesToo = view && view->WidgetTypesToo();
    const bool typing = typesToo && (ch != 0 || IsNavigation(code) || code == ui::vbKeyBack || code == ui::vbKeyDelete);
    // A key handler may destroy the control (or unload the form): the key
    // is then nobody's.
    auto gone = [&] { return detached_ || (view && !Holds(view)); };
    if (ch != 0) {
        Dispatch([form, ch] { ui::user::TypeChar(*form, static_cast<int>(ch)); }, !typing);
        if (gone()) return true;
        if (view && ch == U' ' && control->HasFocus()) view->KeyActivated(' ');
        return !typesToo;
    }
    if (code == 0) return false;
    Dispatch([form, code, shift] { ui::user::PressKey(*form, code, shift); }, !typing);
    if (gone()) return true;
    if (view && code == ui::vbKeyReturn && control->HasFocus()) view->KeyActivated(ui::vbKeyReturn);
    if (view && !Holds(view)) return true;
    if (view && IsNavigation(code)) {
        if (view->Navigate(code, shift)) return true;
        if (view->WidgetNavigates() || view->WidgetTypesToo()) return false;
    }
    if (view && view->WidgetTypesToo() && (code == ui::vbKeyBack || code == ui::vbKeyDelete)) return false;
    return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    auto it = watched_.find(watched);
    if (it == watched_.end() || detached_) return QWidget::eventFilter(watched, event);
    View* view = it->second;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
        event->type() == QEvent::ShortcutOverride) {
        // A key that a widget inside this one (a grid's cell editor) did not
        // take comes up here: it was that widget's, not the control's.
        QWidget* focus = QApplication::focusWidget();
        auto* w = static_cast<QWidget*>(watched);
        if (focus && focus != w && w->isAncestorOf(focus) && !watched_.count(focus)) return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: return HandleKey(view, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: return !view->WidgetNavigates() && !view->WidgetTypesToo();
    case QEvent::ShortcutOverride: {
        // Keys the model handles must not be taken by shortcuts on the way.
        auto* key = static_cast<QKeyEvent*>(event);
        if (view->ModelTypes() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) event->accept();
        return false;
    }
    case QEvent::FocusIn: FocusArrived(view, static_cast<QFocusEvent*>(event)->reason()); return false;
    case QEvent::MouseButtonPress:
        if (auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton)
            view->MousePressed(mouse->position().toPoint());
        return false;
    case QEvent::MouseButtonRelease:
        QMetaObject::invokeMethod(this, [this, view] {
            if (Holds(view) && !refreshing_) view->MouseReleased();
        }, Qt::QueuedConnection);
        return false;
    case QEvent::ContextMenu: return view->ModelTypes();
    default: return QWidget::eventFilter(watched, event);
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(nullptr, event)) QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window goes only when the model unloads the form (QueryUnload and
    // Unload may refuse).
    event->ignore();
    if (ui::Form* form = Form()) Dispatch([form] { ui::user::CloseWindow(*form); });
}

void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !detached_) host_.WindowActivated(*this);
    QWidget::changeEvent(event);
}

} // namespace uiqt
