/*
 * Gives the model's controls their Qt widgets and keeps the two in step, with the model as the
 * authority. MakeView picks a View subclass by control kind; Refresh copies the model's state into
 * the widget, and the widget's signals travel back through View::Input, which dispatches them on
 * the form's window. A dispatched action may run form code that destroys the view, so whatever
 * touches members afterwards first needs Input or FormWindow::Holds to say the view is still
 * there. Refresh methods either block the widget's signals, listen to signals only the user
 * causes, or compare with the model, so that a refresh does not come back as input.
 */
#include "Views.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <type_traits>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QStandardItemModel>
#include <QStyle>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/Input.h>
#include <uiqt/PageView.h>

#include "Convert.h"
#include "FormWindow.h"
#include "Pictures.h"

namespace uiqt {

View::~View() = default;

// The fallback size for views that do not override it. It relies on widget_, which the subclass
// constructors here set; the base class itself creates no widget.
QSize View::AutoSize() const { return widget_->sizeHint(); }

// Returns whether this view outlived the action. A caller may go on to Refresh or read members
// only after true; after false even window_ is out of reach, which is why the window and the own
// address are held in locals.
bool View::Input(const std::function<void()>& action) {
    // Nothing of this view is read after the dispatch until it is known to
    // be alive.
    FormWindow& window = window_;
    const View* self = this;
    window.Dispatch(action);
    return window.Holds(self);
}

namespace {

// A line of text is at least 21 pixels tall: a size hint of 18 gives 21, one of 27 stays 27.
int LineHeight(const QWidget& w) { return std::max(21, w.sizeHint().height()); }

// The error_code overload turns an unreadable or malformed path into false instead of an
// exception, so a picture key that is no path simply fails the test.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// A missing key gives a null icon, which IconOf takes as the sign to search on.
QIcon IconIn(const ui::ImageList& images, const std::string& key) {
    if (!images.Contains(key)) return {};
    return PictureOf(images, images.Index(key));
}

// The picture of a file path, or of a key in the given image list (or else
// in any image list of the form).
QIcon IconOf(const ui::Form& form, const std::string& keyOrPath, const ui::ImageList* list = nullptr) {
    if (keyOrPath.empty()) return {};
    // An existing file wins over an image key of the same name, since the path is tried before the
    // lists.
    if (IsFile(keyOrPath)) return QIcon(Q(keyOrPath));
    // With a list given its answer is final, even a null icon: neither the form's other lists nor
    // the drawn pictures are tried. ToolbarView relies on a null icon here to tell that a button
    // has no picture.
    if (list) return IconIn(*list, keyOrPath);
    // Without a list, the form's image lists are searched in the order of Controls(), and the
    // first one that yields a non-null icon decides.
    for (ui::Control* c : form.Controls())
        if (c->Kind() == ui::ControlKind::ImageList)
            if (QIcon icon = IconIn(*static_cast<ui::ImageList*>(c), keyOrPath); !icon.isNull()) return icon;
    return DrawnPicture(keyOrPath);
}

// Items of a list widget, rebuilt only when the model's differ.
template <class Text>
void SyncItems(QListWidget& list, int count, Text text, bool checkable) {
    // Equal count and texts leave the items alone, and with them the current row, selection and
    // scroll position. Check marks are not compared; CheckListView sets them after this call.
    // Callers block the list's signals first, because clear() and the refill move the current row.
    bool same = list.count() == count;
    for (int i = 0; same && i < count; ++i) same = list.item(i)->text() == Q(text(i));
    if (same) return;
    list.clear();
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(Q(text(i)), &list);
        if (checkable) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
}

// --- Text kinds ----------------------------------------------------------------

template <class Box>
class EditView final : public View {
    // Chooses between the two boxes this template serves, ui::TextBox and ui::MaskEdBox. In an if
    // constexpr on it the branch not taken is never instantiated, so it may call members the other
    // box does not have.
    static constexpr bool kText = std::is_same_v<Box, ui::TextBox>;

public:
    // Creates either line_ or plain_ and leaves the other null; the rest of the class branches on
    // which one is set. MultiLine is read only here, so changing it later does not swap the widget
    // of an existing view.
    EditView(FormWindow& window, Box& box) : View(window, box), box_(box) {
        bool multi = false;
        if constexpr (kText) multi = box.MultiLine();
        if (multi) {
            plain_ = new QPlainTextEdit;
            plain_->setTabChangesFocus(true);
            widget_ = plain_;
            // The text area of a QPlainTextEdit receives its mouse events on the viewport, not on
            // the widget itself, so both are watched.
            window.Watch(plain_->viewport(), this);
        } else {
            line_ = new QLineEdit;
            // QLineEdit's own default limit of 32767 characters would silently cut longer model
            // texts in setText; this raises it to 16777216.
            line_->setMaxLength(1 << 24);  // the model limits what is typed
            line_->setDragEnabled(false);
            widget_ = line_;
        }
        // A drop or the context menu's Paste would change the widget's text without passing
        // through the model, and the next Refresh would wipe it out.
        widget_->setAcceptDrops(false);
        widget_->setContextMenuPolicy(Qt::NoContextMenu);
        window.Watch(widget_, this);
    }

    bool ModelTypes() const override { return true; }
    Flow FlowKind() const override { return Flow::Field; }

    QSize AutoSize() const override {
        if (plain_) return {260, 64};
        if constexpr (!kText) {
            if (!box_.Mask().empty()) {
                // Room for the masked text counted in digit widths: ten characters at 7 pixels
                // give 10 * 7 + 14 = 84, while four give 42 and are raised to the minimum of 80.
                int chars = static_cast<int>(rt::Len(box_.Text()));
                return {std::max(80, line_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 14),
                        LineHeight(*line_)};
            }
        }
        return {200, LineHeight(*line_)};
    }

    void Refresh() override {
        // A masked box shows its Format while it does not have the focus.
        QString text = Q(box_.Text());
        if constexpr (!kText) {
            if (!box_.HasFocus()) text = Q(box_.FormattedText());
        }
        // The selection shows only while the box has the focus, as the
        // platform's edit hid it (a box left after Tab selected it keeps its
        // selection, unseen).
        const int start = box_.SelStart(), length = box_.HasFocus() ? box_.SelLength() : 0;
        if (line_) {
            // The text goes in before the selection, because setText drops the selection and moves
            // the cursor to the end. Comparing first spares an unchanged box the reset of its undo
            // history.
            if (line_->text() != text) line_->setText(text);
            if constexpr (kText)
                line_->setEchoMode(box_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
            line_->setReadOnly(box_.Locked());
            line_->setAlignment(AlignmentOf(box_.TextAlignment()));
            if (length > 0)
                line_->setSelection(start, length);
            else {
                line_->deselect();
                line_->setCursorPosition(start);
            }
        } else {
            if (plain_->toPlainText() != text) plain_->setPlainText(text);
            plain_->setReadOnly(box_.Locked());
            QTextCursor cursor = plain_->textCursor();
            // The first setPosition moves cursor and anchor together, the second only the cursor,
            // which makes the selection. Both are limited to the text, since Qt refuses a position
            // beyond it: start 8 and length 5 in a text of 10 select the last two characters.
            cursor.setPosition(std::min<int>(start, text.size()));
            if (length > 0) cursor.setPosition(std::min<int>(start + length, text.size()), QTextCursor::KeepAnchor);
            plain_->setTextCursor(cursor);
        }
        ApplyBackColor(*widget_, box_.BackColor(), QPalette::Base);
        if constexpr (kText) {
            ApplyForeColor(*widget_, box_.ForeColor(), QPalette::Text);
            ApplyFont(*widget_, FontOf(box_.FontName(), box_.FontSize(), box_.FontBold()));
        }
    }

    // Takes over the caret keys, Delete and Ctrl+A, C, V and X, and returns true so that they
    // count as handled, even when the box ends up unchanged. The model sees the key press first;
    // the edit follows only if the view is still there and the box kept the focus, as the form's
    // key handler may unload the form or move on.
    bool EditKey(int code, int shift) override {
        const bool ctrl = shift & ui::vbCtrlMask;
        const bool extend = shift & ui::vbShiftMask;
        const bool caret = code == ui::vbKeyLeft || code == ui::vbKeyRight || code == ui::vbKeyHome || code == ui::vbKeyEnd;
        // The letter codes are reached by their distance from vbKeyA, for example 'V' - 'A' = 21.
        // This assumes that the model's key codes run in alphabetical order.
        const bool clip = ctrl && (code == ui::vbKeyA + ('C' - 'A') || code == ui::vbKeyA + ('V' - 'A') ||
                                   code == ui::vbKeyA + ('X' - 'A') || code == ui::vbKeyA);
        if (!caret && !clip && code != ui::vbKeyDelete) return false;
        ui::Form& form = box_.Parent();
        // A local reference, because the lambda asks the window about this view after PressKey,
        // when window_ may already be gone.
        FormWindow& window = window_;
        Input([&] {
            ui::user::PressKey(form, code, shift);
            if (!window.Holds(this) || !box_.HasFocus()) return;
            // Ctrl cancels the extension, so Ctrl+Shift+Right moves the caret by one character and
            // selects nothing. With Alt held a caret key gets no further than PressKey, and Delete
            // edits only when no modifier is down.
            if (caret && !(shift & ui::vbAltMask)) MoveCaret(code, extend && !ctrl);
            else if (clip) Clipboard(code);
            else if (code == ui::vbKeyDelete && shift == 0) DeleteForward();
        });
        return true;
    }

    // Carries the caret or selection that the mouse made in the widget over to the model. Without
    // this the next Refresh would put the model's old selection back.
    void MouseReleased() override {
        int start = 0, length = 0;
        if (line_) {
            if (line_->hasSelectedText()) {
                start = line_->selectionStart();
                length = static_cast<int>(line_->selectedText().size());
            } else {
                start = line_->cursorPosition();
            }
        } else {
            QTextCursor c = plain_->textCursor();
            start = c.selectionStart();
            length = c.selectionEnd() - c.selectionStart();
        }
        if (start == box_.SelStart() && length == box_.SelLength()) return;
        // The left end becomes the fixed one, whichever way the mouse was dragged. After dragging
        // over positions 2 to 5, Shift+Left moves the right end to 4 and leaves start 2, length 2.
        anchor_ = start;
        box_.SetSelStart(start);
        box_.SetSelLength(length);
    }

    // Runs the focus change and notes whether the mouse press may then place the caret. It may
    // only if the box got the focus and its selection came through untouched, so a selection made
    // by the form's focus code survives the click. A box left with 4 characters selected counts as
    // length 0 while unfocused, so on return its selection differs and is kept.
    void ClickFocus(const std::function<void()>& move) override {
        const int start = box_.SelStart(), length = box_.HasFocus() ? box_.SelLength() : 0;
        FormWindow& window = window_;
        move();
        if (!window.Holds(this)) return;
        // Masked boxes keep their caret where the model has it.
        caretAtPress_ = kText && line_ && box_.HasFocus() && box_.SelStart() == start && box_.SelLength() == length;
    }

    void MousePressed(QPoint at) override {
        // The permission from ClickFocus is good for one press: exchange reads and clears it
        // together. It is granted only when line_ exists, so the multi-line box returns here and
        // line_ is not null below.
        if (!std::exchange(caretAtPress_, false)) return;
        anchor_ = line_->cursorPositionAt(at);
        box_.SetSelStart(anchor_);
    }

private:
    // The caret keys act on the model's selection (start and length, with
    // the end that does not move remembered here).
    void MoveCaret(int code, bool extend) {
        const int n = static_cast<int>(rt::Len(box_.Text()));
        const int s = box_.SelStart(), l = box_.SelLength();
        // The remembered end counts only while it still matches an end of the selection. When
        // nothing is selected, or code such as SelectAll moved the selection elsewhere, the start
        // becomes the fixed end.
        if (l == 0 || (anchor_ != s && anchor_ != s + l)) anchor_ = s;
        // The moving end is the one opposite the anchor. With start 3, length 2 and anchor 5 the
        // cursor is at 3; Shift+Left takes it to 2, which is stored as start 2, length 3.
        int cursor = anchor_ == s ? s + l : s;
        switch (code) {
        // Without Shift, an arrow on a selection collapses it to the end on that side instead of
        // moving a character further: Left over positions 3 to 5 lands on 3, Right on 5. Otherwise
        // the step stops at 0 or at the text's length.
        case ui::vbKeyLeft: cursor = (!extend && l > 0) ? s : std::max(0, cursor - 1); break;
        case ui::vbKeyRight: cursor = (!extend && l > 0) ? s + l : std::min(n, cursor + 1); break;
        case ui::vbKeyHome: cursor = 0; break;
        default: cursor = n; break;
        }
        // Bringing the anchor to the cursor makes the length below come out as 0, which is how an
        // unextended move drops the selection.
        if (!extend) anchor_ = cursor;
        box_.SetSelStart(std::min(anchor_, cursor));
        box_.SetSelLength(std::abs(cursor - anchor_));
    }

    // Handles Ctrl+A first, then copy and cut, and takes what is left as paste. EditKey lets only
    // those four letters through, so no other code is expected here.
    void Clipboard(int code) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (code == ui::vbKeyA) {
            box_.SelectAll();
            return;
        }
        if (code != ui::vbKeyA + ('V' - 'A')) {
            bool hidden = false;
            if constexpr (kText) hidden = !box_.PasswordChar().empty();
            // A box with a password character gives nothing to the clipboard, and an empty
            // selection leaves the clipboard's content as it was.
            if (hidden || box_.SelLength() == 0) return;
            clipboard->setText(Q(box_.SelText()));
            // Copy ends here, and so does a cut in a locked box: the text has reached the
            // clipboard but stays in the box.
            if (code == ui::vbKeyA + ('C' - 'A') || box_.Locked()) return;
            Replace("");
            return;
        }
        if (box_.Locked()) return;
        std::string text = U(clipboard->text());
        // A one-line box takes the clipboard only up to the first line break, so "ab\ncd" pastes
        // as "ab". With no break find_first_of returns npos and the whole text is kept.
        if (!plain_) text = text.substr(0, text.find_first_of("\r\n"));
        Replace(std::move(text));
    }

    // What the user pasted or cut: the selection replaced, as one change.
    void Replace(std::string with) {
        // Text, start and length are all taken before UserSetText, because that call changes the
        // text they refer to.
        const std::string text = box_.Text();
        const int s = box_.SelStart(), l = box_.SelLength();
        if constexpr (kText) {
            if (int max = box_.MaxLength(); max > 0) {
                // The selected characters give up their places to the new ones. With MaxLength 10,
                // 8 characters in the box and 3 of them selected, there is room for 10 - (8 - 3) =
                // 5. A text already over the limit leaves room 0, and a MaxLength of 0 means no
                // limit.
                int room = std::max<int>(0, max - (static_cast<int>(rt::Len(text)) - l));
                with = rt::Left(with, room);
            }
            // rt::Mid counts from 1 while SelStart counts from 0, hence the + 1. For "abcdef" with
            // start 2 and length 2, Left gives "ab" and Mid from 5 gives "ef", with the new text
            // between them.
            box_.UserSetText(rt::Left(text, s) + with + rt::Mid(text, s + l + 1));
            box_.SetSelStart(s + static_cast<int>(rt::Len(with)));
        } else {
            // A masked edit takes the pasted text into its places; one it
            // cannot take is refused as the platform's control did, with a beep.
            try {
                // An empty string is a cut, which hands over the text without its selection.
                // Pasted text goes in alone and is not spliced in at the caret, so the mask judges
                // the clipboard's text as a whole.
                box_.UserSetText(with.empty() ? rt::Left(text, s) + rt::Mid(text, s + l + 1) : with);
            } catch (const rt::Error&) {
                QApplication::beep();
            }
        }
    }

    // For a masked box the body compiles to nothing, so Delete changes no text there beyond what
    // the model's PressKey does.
    void DeleteForward() {
        if constexpr (kText) {
            if (box_.Locked()) return;
            const std::string text = box_.Text();
            const int s = box_.SelStart(), l = box_.SelLength();
            // With the caret at the end and nothing selected there is nothing to remove, and
            // UserSetText is not called for a change that did not happen.
            if (l == 0 && s >= rt::Len(text)) return;
            // A selection is removed whole, otherwise the one character after the caret: "abcd"
            // with start 1 and no selection becomes "a" + Mid from 3, that is "acd".
            box_.UserSetText(rt::Left(text, s) + rt::Mid(text, s + std::max(l, 1) + 1));
            box_.SetSelStart(s);
        }
    }

    Box& box_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    // The end of the selection that stays put while Shift extends it, as a position from 0. It may
    // go stale when the model moves the selection; MoveCaret checks it before use.
    int anchor_ = 0;
    bool caretAtPress_ = false;
};

// --- Static kinds -----------------------------------------------------------------

class LabelView final : public View {
public:
    LabelView(FormWindow& window, ui::Label& label) : View(window, label), label_(label) {
        widget_ = text_ = new QLabel;
        // By default QLabel guesses whether a text is rich text; plain format shows a caption
        // containing tags literally.
        text_->setTextFormat(Qt::PlainText);
    }
    Flow FlowKind() const override { return Flow::Label; }
    void Refresh() override {
        // The font first: the wrap and the ellipsis are measured in it.
        ApplyFont(*text_, FontOf(label_.FontName(), label_.FontSize(), label_.FontBold()));
        // A label drawn taller than two lines wraps its caption.
        bool wrap = label_.Height() > 0 && Px(label_.Height()) > 2 * text_->fontMetrics().height();
        QString caption = Q(label_.Caption());
        // The ellipsis is worked out from the model's full caption on each refresh, not from the
        // text on show, so a label made wider gets its hidden words back. A width of 0 or less
        // means there is nothing to measure against, and the caption stays whole.
        if (label_.Ellipsis() && !wrap && label_.Width() > 0)
            caption = text_->fontMetrics().elidedText(caption, Qt::ElideRight, Px(label_.Width()));
        text_->setText(caption);
        text_->setWordWrap(wrap);
        // Wrapped text starts at the top of its area, a single line sits in the middle of the
        // height. With a font 16 pixels high the change comes above 32 pixels.
        text_->setAlignment(AlignmentOf(label_.TextAlignment()) | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
        ApplyBackColor(*text_, label_.BackColor(), QPalette::Window);
        ApplyForeColor(*text_, label_.ForeColor(), QPalette::WindowText);
    }

private:
    ui::Label& label_;
    QLabel* text_;
};

class PictureView final : public View {
public:
    PictureView(FormWindow& window, ui::PictureBox& box) : View(window, box), box_(box) {
        widget_ = label_ = new QLabel;
        label_->setAlignment(Qt::AlignCenter);
    }
    Flow FlowKind() const override { return Flow::Block; }
    QSize AutoSize() const override { return {64, 64}; }
    void Refresh() override {
        // The picture is loaded only when the model's string changes, not on every refresh. A file
        // rewritten under the same path therefore keeps its old image until Picture changes.
        if (shown_ != box_.Picture()) {
            shown_ = box_.Picture();
            if (shown_.empty())
                label_->setPixmap(QPixmap());
            else if (IsFile(shown_))
                label_->setPixmap(QPixmap(Q(shown_)));
            else
                label_->setPixmap(IconOf(box_.Parent(), shown_).pixmap(16, 16));
        }
        label_->setScaledContents(box_.Stretch());
        ApplyBackColor(*label_, box_.BackColor(), QPalette::Window);
    }

private:
    ui::PictureBox& box_;
    QLabel* label_;
    std::string shown_;
};

class ProgressView final : public View {
public:
    ProgressView(FormWindow& window, ui::ProgressBar& bar) : View(window, bar), bar_(bar) {
        widget_ = progress_ = new QProgressBar;
        progress_->setTextVisible(false);
    }
    Flow FlowKind() const override { return Flow::Block; }
    QSize AutoSize() const override { return {260, 18}; }
    void Refresh() override {
        // Qt's bar counts whole steps: the model's singles in hundredths.
        progress_->setRange(qRound(bar_.Min() * 100), qRound(std::max(bar_.Min(), bar_.Max()) * 100));
        // The range is set first because QProgressBar ignores a value outside it. A value of 12.34
        // becomes step 1234; a Max below Min was raised to Min above, which leaves an empty range
        // rather than a reversed one.
        progress_->setValue(qRound(bar_.Value() * 100));
    }

private:
    ui::ProgressBar& bar_;
    QProgressBar* progress_;
};

// --- Page view ---------------------------------------------------------------------

std::vector<PagePainter>& PagePainters() {
    // A static inside the function is built on first use, so RegisterPagePainter may be called
    // from another file's static initialisation without finding the list unconstructed.
    static std::vector<PagePainter> painters;
    return painters;
}

// The sheet of the page shown, white on the area's grey, sized by the zoom;
// painted only when Qt asks for it, and only that page.
class PageCanvas final : public QWidget {
public:
    explicit PageCanvas(ui::PageView& view) : view_(view) {}
    QSize SheetSize() const {
        const ui::PageSource* source = view_.Source().get();
        // The view counts pages from 1 and the source from 0, hence the - 1 in the calls below.
        // With no source or no current page the sheet shrinks to nothing.
        if (!source || view_.Page() < 1) return {0, 0};
        // Turns the source's page units into pixels: a width of 12000 gives 800 pixels at zoom 100
        // and 400 at zoom 50. paintEvent has to use the same factor, or the drawing would not fit
        // the sheet.
        const double scale = view_.Zoom() / 100.0 / 15.0;
        return {qRound(source->PageWidth(view_.Page() - 1) * scale), qRound(source->PageHeight(view_.Page() - 1) * scale)};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ui::PageSource* source = view_.Source().get();
        if (!source || view_.Page() < 1) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Filled before the scale is set, because rect() is in widget pixels. After painter.scale
        // the page painters draw in the same units as PageWidth and PageHeight.
        painter.fillRect(rect(), Qt::white);
        const double scale = view_.Zoom() / 100.0 / 15.0;
        painter.scale(scale, scale);
        // Painters are tried in the order they were registered, and the first to return true has
        // drawn the page. If none does, the sheet stays white.
        for (const auto& paint : PagePainters())
            if (paint(painter, *source, view_.Page() - 1)) break;
    }

private:
    ui::PageView& view_;
};

class PageViewView final : public View {
public:
    PageViewView(FormWindow& window, ui::PageView& view) : View(window, view), view_(view) {
        auto* area = new QScrollArea;
        widget_ = area;
        area->setBackgroundRole(QPalette::Dark);
        area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        canvas_ = new PageCanvas(view);
        canvas_->setObjectName(QStringLiteral("pagina"));
        // The scroll area takes ownership of the canvas here; canvas_ remains a plain pointer for
        // Refresh. The area does not resize the canvas, so the size set in Refresh decides when
        // scroll bars appear.
        area->setWidget(canvas_);
    }
    Flow FlowKind() const override { return Flow::Block; }
    QSize AutoSize() const override { return {320, 240}; }
    void Refresh() override {
        canvas_->setFixedSize(canvas_->SheetSize());
        // Asked for explicitly, because moving to a page of the same size changes no geometry and
        // Qt would have no reason to repaint.
        canvas_->update();
    }

private:
    ui::PageView& view_;
    PageCanvas* canvas_;
};

// --- Buttons ------------------------------------------------------------------------

class ButtonView final : public View {
public:
    ButtonView(FormWindow& window, ui::CommandButton& button) : View(window, button), button_(button) {
        widget_ = push_ = new QPushButton;
        push_->setAutoDefault(false);
        // The click itself moves the focus, through the model.
        push_->setFocusPolicy(Qt::TabFocus);
        QObject::connect(push_, &QPushButton::clicked, [this] { Click(); });
        window.Watch(push_, this);
    }
    Flow FlowKind() const override { return Flow::Button; }
    QSize AutoSize() const override {
        QSize s = push_->sizeHint();
        // Leaves 8 pixels around the hinted width within a minimum: a hint of 60 gives 84, one of
        // 90 gives 98.
        return {std::max(84, s.width() + 8), std::max(25, s.height())};
    }
    void Refresh() override {
        push_->setText(Q(button_.Caption()));
        push_->setIcon(IconOf(button_.Parent(), button_.Picture()));
        ApplyBackColor(*push_, button_.BackColor(), QPalette::Button);
    }
    // The key is not looked at: any activation passed on to a button clicks it, whereas the check
    // box and the option button accept only the space bar.
    void KeyActivated(int) override { Click(); }

private:
    void Click() {
        // The result is dropped on purpose. The click may well unload the form, and nothing of
        // this view is used afterwards.
        Input([this] { ui::user::Click(button_); });
    }
    ui::CommandButton& button_;
    QPushButton* push_;
};

class CheckView final : public View {
public:
    CheckView(FormWindow& window, ui::CheckBox& box) : View(window, box), box_(box) {
        widget_ = check_ = new QCheckBox;
        // Needed to show the model's greyed value as partially checked. It also makes Qt step
        // through three states on a user's click, which the Refresh in Click corrects.
        check_->setTristate(true);
        check_->setFocusPolicy(Qt::TabFocus);
        // Unlike the state signals, clicked is not sent for setCheckState, so Refresh needs no
        // signal blocker and does not loop back into Click.
        QObject::connect(check_, &QCheckBox::clicked, [this] { Click(); });
        window.Watch(check_, this);
    }
    Flow FlowKind() const override { return Flow::Check; }
    void Refresh() override {
        check_->setText(Q(box_.Caption()));
        check_->setCheckState(box_.Value() == ui::vbChecked   ? Qt::Checked
                              : box_.Value() == ui::vbGrayed ? Qt::PartiallyChecked
                                                             : Qt::Unchecked);
        ApplyBackColor(*check_, box_.BackColor(), QPalette::Window);
        ApplyForeColor(*check_, box_.ForeColor(), QPalette::WindowText);
    }
    void KeyActivated(int keyAscii) override {
        if (keyAscii == ' ') Click();
    }

private:
    void Click() {
        // Qt already flipped its box; the model decides, the refresh shows it.
        if (Input([this] { ui::user::Click(box_); })) Refresh();
    }
    ui::CheckBox& box_;
    QCheckBox* check_;
};

class OptionView final : public View {
public:
    OptionView(FormWindow& window, ui::OptionButton& option) : View(window, option), option_(option) {
        widget_ = radio_ = new QRadioButton;
        radio_->setAutoExclusive(false);  // the model keeps the group
        radio_->setFocusPolicy(Qt::TabFocus);
        QObject::connect(radio_, &QRadioButton::clicked, [this] { Click(); });
        window.Watch(radio_, this);
    }
    Flow FlowKind() const override { return Flow::Check; }
    void Refresh() override {
        radio_->setText(Q(option_.Caption()));
        radio_->setChecked(option_.Value());
        ApplyBackColor(*radio_, option_.BackColor(), QPalette::Window);
    }
    void KeyActivated(int keyAscii) override {
        if (keyAscii == ' ') Click();
    }

private:
    void Click() {
        // With exclusiveness off, Qt unchecks a radio button that is clicked while checked.
        // Refresh sets it back to the model's Value, so clicking the chosen option leaves it
        // chosen on screen.
        if (Input([this] { ui::user::Click(option_); })) Refresh();
    }
    ui::OptionButton& option_;
    QRadioButton* radio_;
};

class ToolbarView final : public View {
public:
    ToolbarView(FormWindow& window, ui::Toolbar& toolbar) : View(window, toolbar), toolbar_(toolbar) {
        widget_ = bar_ = new QToolBar;
        bar_->setFocusPolicy(Qt::NoFocus);
        bar_->setMovable(false);
        bar_->setFloatable(false);
    }
    Flow FlowKind() const override { return Flow::Toolbar; }
    void Refresh() override {
        // The strip is rebuilt as a whole on every refresh, and the click handlers of the new
        // actions remember only a position in the model's button list.
        bar_->clear();
        bool pictures = false;
        // Toolbar buttons are numbered from 1, so the last index equals ButtonCount().
        for (int i = 1; i <= toolbar_.ButtonCount(); ++i) {
            ui::ToolbarButton& b = toolbar_.Button(i);
            if (b.IsSeparator()) {
                bar_->addSeparator()->setVisible(b.Visible());
                continue;
            }
            QIcon icon = IconOf(toolbar_.Parent(), b.Image(), toolbar_.Images());
            pictures = pictures || !icon.isNull();
            QAction* action = bar_->addAction(icon, Q(b.Caption()));
            action->setToolTip(Q(b.ToolTipText().empty() ? b.Caption() : b.ToolTipText()));
            action->setEnabled(b.Enabled());
            action->setVisible(b.Visible());
            QObject::connect(action, &QAction::triggered, [this, i] { Click(i); });
        }
        // One picture is enough to switch the whole bar to text under icons; buttons without one
        // then show their text alone.
        bar_->setToolButtonStyle(pictures ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
        // The bar makes new tool buttons for the actions added above, so their focus policy has to
        // be set again after each rebuild. A button that took the focus would pull it out of the
        // control being edited.
        for (QToolButton* b : bar_->findChildren<QToolButton*>()) b->setFocusPolicy(Qt::NoFocus);
    }

private:
    void Click(int index) {
        Input([this, index] {
            // The index dates from the last Refresh and the model may have fewer buttons by now;
            // one past the end is dropped.
            if (index > toolbar_.ButtonCount()) return;
            ui::ToolbarButton& b = toolbar_.Button(index);
            // The screens tell buttons apart by caption; a button the caption
            // does not name alone is clicked directly.
            if (!b.Caption().empty() && toolbar_.ButtonByCaption(b.Caption()) == &b) {
                ui::user::ClickButton(toolbar_, b.Caption());
            } else if (toolbar_.EffectiveVisible() && toolbar_.EffectiveEnabled() && b.Enabled() && b.Visible()) {
                // Reached by a button with an empty caption, or by one sharing its caption with
                // the button that ButtonByCaption returns. ButtonClick is called directly here, so
                // the states of bar and button are tested first.
                toolbar_.ButtonClick(b);
            }
        });
    }
    ui::Toolbar& toolbar_;
    QToolBar* bar_;
};

// --- Containers ---------------------------------------------------------------------

class FrameView final : public View {
public:
    FrameView(FormWindow& window, ui::Frame& frame) : View(window, frame), frame_(frame) {
        widget_ = box_ = new QGroupBox;
    }
    QWidget* ChildArea() override { return box_; }
    // Height of the title line plus 8 pixels: a font 16 pixels high puts the content at 24.
    int ContentTop() const override { return box_->fontMetrics().height() + 8; }
    Flow FlowKind() const override { return Flow::Block; }
    QSize AutoSize() const override { return {120, 40}; }
    void Refresh() override {
        box_->setTitle(Q(frame_.Caption()));
        ApplyBackColor(*box_, frame_.BackColor(), QPalette::Window);
        ApplyForeColor(*box_, frame_.ForeColor(), QPalette::WindowText);
    }

private:
    ui::Frame& frame_;
    QGroupBox* box_;
};

class PanelView final : public View {
public:
    PanelView(FormWindow& window, ui::Panel& panel) : View(window, panel), panel_(panel) {
        widget_ = label_ = new QLabel;
        label_->setTextFormat(Qt::PlainText);
        label_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
    QWidget* ChildArea() override { return label_; }
    // A panel without a caption keeps only 2 pixels free at the top; one with a caption keeps a
    // text line plus 6.
    int ContentTop() const override { return panel_.Caption().empty() ? 2 : label_->fontMetrics().height() + 6; }
    Flow FlowKind() const override { return Flow::Block; }
    QSize AutoSize() const override {
        QSize s = label_->sizeHint();
        return {std::max(120, s.width() + 12), std::max(24, s.height() + 6)};
    }
    void Refresh() override {
        label_->setText(Q(panel_.Caption()));
        label_->setAlignment(AlignmentOf(panel_.TextAlignment()));
        ApplyBackColor(*label_, panel_.BackColor(), QPalette::Window);
        ApplyForeColor(*label_, panel_.ForeColor(), QPalette::WindowText);
    }

private:
    ui::Panel& panel_;
    QLabel* label_;
};

// The tab strip: the tabs across the top of a page frame; the controls of
// every page sit on the strip itself (their positions count from its top,
// tabs included) and show while their page is the current one.
class TabArea final : public QWidget {
public:
    TabArea() {
        page = new QFrame(this);
        page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        bar = new QTabBar(this);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        bar->setFocusPolicy(Qt::TabFocus);
    }
    QTabBar* bar;
    QFrame* page;
    int BarHeight() const { return bar->sizeHint().height(); }

protected:
    // The page frame starts one pixel above the bar's lower edge so that their borders meet. With
    // a bar of 30 in an area of 200, the frame begins at 29 and is 171 high; an area shorter than
    // the bar gives it height 0, not a negative one.
    void resizeEvent(QResizeEvent* e) override {
        int h = BarHeight();
        bar->setGeometry(0, 0, width(), h);
        page->setGeometry(0, h - 1, width(), std::max(0, height() - h + 1));
        // The form's controls are children of this area too, so they are siblings of the frame,
        // which would cover them if it were not at the bottom of the stack.
        page->lower();
        QWidget::resizeEvent(e);
    }
};

class TabView final : public View {
public:
    TabView(FormWindow& window, ui::TabStrip& tabs) : View(window, tabs), tabs_(tabs) {
        widget_ = area_ = new TabArea;
        QObject::connect(area_->bar, &QTabBar::currentChanged, [this](int index) {
            // Qt reports -1 when no tab is left, and an index equal to the model's is no switch;
            // neither is passed on. After a real one, Refresh moves the bar back if the form's
            // code refused the change.
            if (index < 0 || index == tabs_.Tab()) return;
            if (Input([this, index] { ui::user::SelectTab(tabs_, index); })) Refresh();
        });
        window.Watch(area_->bar, this);
    }
    QWidget* ChildArea() override { return area_; }
    QWidget* FocusTarget() override { return area_->bar; }
    int ContentTop() const override { return area_->BarHeight() + 6; }
    bool WidgetNavigates() const override { return true; }
    Flow FlowKind() const override { return Flow::Block; }
    QSize AutoSize() const override { return {std::max(320, area_->bar->sizeHint().width() + 8), 120}; }
    void Refresh() override {
        // Adding the first tab, or removing or hiding the current one, makes Qt change the current
        // index. Unblocked, that would reach the model as the user's choice of tab.
        QSignalBlocker block(area_->bar);
        while (area_->bar->count() > tabs_.Tabs()) area_->bar->removeTab(area_->bar->count() - 1);
        while (area_->bar->count() < tabs_.Tabs()) area_->bar->addTab(QString());
        for (int i = 0; i < tabs_.Tabs(); ++i) {
            area_->bar->setTabText(i, Q(tabs_.TabCaption(i)));
            area_->bar->setTabEnabled(i, tabs_.TabEnabled(i));
            area_->bar->setTabVisible(i, tabs_.TabVisible(i));
        }
        // The current tab is set last, because disabling or hiding tabs above can make Qt move to
        // another one by itself.
        if (tabs_.Tabs() > 0) area_->bar->setCurrentIndex(tabs_.Tab());
    }

private:
    ui::TabStrip& tabs_;
    TabArea* area_;
};

// --- Lists ---------------------------------------------------------------------------

class ListView final : public View {
public:
    ListView(FormWindow& window, ui::ListBox& list) : View(window, list), list_(list) {
        widget_ = items_ = new QListWidget;
        QObject::connect(items_, &QListWidget::currentRowChanged, [this](int row) {
            // This signal serves single selection only; itemPressed below serves multiple
            // selection. A row that already is the model's ListIndex is not chosen again.
            if (list_.MultiSelect() || row < 0 || row == list_.ListIndex()) return;
            Input([this, row] { ui::user::ChooseItem(list_, row); });
        });
        QObject::connect(items_, &QListWidget::itemPressed, [this](QListWidgetItem* item) {
            if (!list_.MultiSelect()) return;
            // The row is worked out before the dispatch: the action may lead to a rebuilt list,
            // which deletes the item pointed to.
            int row = items_->row(item);
            if (Input([this, row] { ui::user::ChooseItem(list_, row); })) Refresh();
        });
        window.Watch(items_, this);
    }
    bool WidgetNavigates() const override { return !list_.MultiSelect(); }
    QSize AutoSize() const override { return {200, 96}; }
    void Refresh() override {
        // Both the rebuild in SyncItems and setCurrentRow move the current row, which the handler
        // above would otherwise pass on as a choice.
        QSignalBlocker block(items_);
        items_->setSelectionMode(list_.MultiSelect() ? QAbstractItemView::MultiSelection
                                                     : QAbstractItemView::SingleSelection);
        SyncItems(*items_, list_.ListCount(), [this](int i) { return list_.List(i); }, false);
        if (list_.MultiSelect()) {
            for (int i = 0; i < list_.ListCount(); ++i) items_->item(i)->setSelected(list_.Selected(i));
        } else if (list_.ListIndex() < 0) {
            // Qt keeps the selected rows and the current row separately, so both are reset when
            // the model has no choice.
            items_->clearSelection();
            items_->setCurrentRow(-1);
        } else {
            items_->setCurrentRow(list_.ListIndex());
        }
    }

private:
    ui::ListBox& list_;
    QListWidget* items_;
};

class CheckListView final : public View {
public:
    CheckListView(FormWindow& window, ui::CheckListBox& list) : View(window, list), list_(list) {
        widget_ = items_ = new QListWidget;
        QObject::connect(items_, &QListWidget::itemChanged, [this](QListWidgetItem* item) {
            int row = items_->row(item);
            bool checked = item->checkState() == Qt::Checked;
            // itemChanged comes for any change to an item, not just its check mark. Comparing with
            // the model lets through only a real toggle, and the range test drops a row the model
            // no longer has.
            if (row < 0 || row >= list_.ListCount() || checked == list_.Checked(row)) return;
            if (Input([this, row, checked] { ui::user::CheckItem(list_, row, checked); })) Refresh();
        });
        window.Watch(items_, this);
    }
    bool WidgetNavigates() const override { return true; }
    QSize AutoSize() const override { return {200, 96}; }
    void KeyActivated(int keyAscii) override {
        int row = items_->currentRow();
        if (keyAscii != ' ' || row < 0 || row >= list_.ListCount()) return;
        // The new state is the opposite of the model's, not of the item's, so a mark in the widget
        // that lags behind cannot send the wrong value.
        Input([this, row] { ui::user::CheckItem(list_, row, !list_.Checked(row)); });
    }
    void Refresh() override {
        QSignalBlocker block(items_);
        SyncItems(*items_, list_.ListCount(), [this](int i) { return list_.ItemText(i); }, true);
        for (int i = 0; i < list_.ListCount(); ++i)
            items_->item(i)->setCheckState(list_.Checked(i) ? Qt::Checked : Qt::Unchecked);
        // The index is tested at both ends before use. With no valid ListIndex the widget keeps
        // its own current row, which is the one KeyActivated toggles.
        if (list_.ListIndex() >= 0 && list_.ListIndex() < list_.ListCount()) items_->setCurrentRow(list_.ListIndex());
    }

private:
    ui::CheckListBox& list_;
    QListWidget* items_;
};

// The combo's list opening and closing go to the model as they happen.
class ModelCombo final : public QComboBox {
public:
    std::function<bool()> beforeShow;
    std::function<void()> afterHide;
    void showPopup() override {
        // A false answer keeps the list closed; with no callback set the combo behaves as plain
        // Qt.
        if (beforeShow && !beforeShow()) return;
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // Called last, since the model's reaction may destroy the combo.
        if (afterHide) afterHide();
    }
};

class ComboView final : public View {
public:
    ComboView(FormWindow& window, ui::ComboBox& combo) : View(window, combo), combo_(combo) {
        widget_ = box_ = new ModelCombo;
        box_->setInsertPolicy(QComboBox::NoInsert);
        box_->setMaxVisibleItems(16);
        // Opening runs the model's part first: focus, then ShowDropDown, then a refresh with the
        // items the form may just have filled in. The list opens only if the view is still there
        // afterwards; a locked combo does not get that far.
        box_->beforeShow = [this] {
            if (combo_.Locked()) return false;
            if (!Input([this] {
                    if (!combo_.HasFocus() && combo_.CanTakeFocus()) ui::user::Focus(combo_);
                    if (combo_.HasFocus()) combo_.ShowDropDown(true);
                }))
                return false;
            // The screens fill a list in its DropDown: show what it holds now.
            Refresh();
            // The model has the last word: if the focus was refused, or the form's code closed the
            // list again, DroppedDown() is false and Qt's popup stays shut.
            return combo_.DroppedDown();
        };
        // Closing the list can run form code as well, so the window is activated only if the view
        // survived and the window is still visible; a form hidden by that code is not brought
        // back.
        box_->afterHide = [this] {
            if (!Input([this] { combo_.ShowDropDown(false); })) return;
            // Not every platform gives the activation back after a popup.
            if (box_->window()->isVisible()) box_->window()->activateWindow();
        };
        // Only the user's choice sends activated, and it comes even when the same entry is picked
        // again. The index is checked against the model because its list may have changed while
        // the popup was open.
        QObject::connect(box_, &QComboBox::activated, [this](int index) {
            if (Input([this, index] {
                    if (index >= 0 && index < combo_.ListCount()) combo_.UserSetListIndex(index);
                }))
                Refresh();
        });
        window.Watch(box_, this);
        Editable();
    }
    bool ModelTypes() const override { return box_->isEditable(); }
    bool WidgetNavigates() const override { return true; }
    QSize AutoSize() const override { return {200, LineHeight(*box_)}; }
    void Changed(const ui::Change& change) override {
        if (change.prop == ui::Prop::Items) itemsDirty_ = true;
    }
    void Refresh() override {
        QSignalBlocker block(box_);
        Editable();
        // Comparing counts alone would miss three entries replaced by three others, so Changed
        // records that the items were touched. The flag starts out true, which makes the first
        // Refresh fill the list.
        if (itemsDirty_ || box_->count() != combo_.ListCount()) {
            itemsDirty_ = false;
            QStringList texts;
            texts.reserve(combo_.ListCount());
            for (int i = 0; i < combo_.ListCount(); ++i) texts << Q(combo_.List(i));
            box_->clear();
            box_->addItems(texts);
        }
        // Goes before the text below, because selecting an entry writes its caption into the edit
        // line. The model's Text, which may match no entry, has to be written over it.
        box_->setCurrentIndex(combo_.ListIndex());
        if (box_->isEditable()) {
            QLineEdit* line = box_->lineEdit();
            QString text = Q(combo_.Text());
            if (line->text() != text) line->setText(text);
            line->setReadOnly(combo_.Locked());
            line->setCursorPosition(std::min<int>(combo_.SelStart(), text.size()));
        }
        ApplyBackColor(*box_, combo_.BackColor(), QPalette::Base);
        ApplyForeColor(*box_, combo_.ForeColor(), QPalette::Text);
        ApplyFont(*box_, FontOf(combo_.FontName(), combo_.FontSize(), false));
    }

private:
    void Editable() {
        bool editable = combo_.Style() != ui::ComboStyle::DropDownList;
        // Leaves early when nothing changes: turning editing off and on would throw away the line
        // edit along with the user's caret.
        if (box_->isEditable() == editable) return;
        box_->setEditable(editable);
        if (editable) {
            // Qt creates a new line edit each time the combo becomes editable, so these settings
            // and the Watch have to be made again for it. The completer is removed because it
            // would fill in text that the model never received.
            box_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
            box_->lineEdit()->setDragEnabled(false);
            box_->lineEdit()->setAcceptDrops(false);
            box_->setCompleter(nullptr);
            window_.Watch(box_->lineEdit(), this);
        }
    }
    ui::ComboBox& combo_;
    ModelCombo* box_;
    bool itemsDirty_ = true;
};

// --- Pickers ----------------------------------------------------------------------------

class DatePickerView final : public View {
public:
    DatePickerView(FormWindow& window, ui::DatePicker& picker) : View(window, picker), picker_(picker) {
        widget_ = new QWidget;
        auto* row = new QHBoxLayout(widget_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        check_ = new QCheckBox;
        check_->setFocusPolicy(Qt::NoFocus);
        text_ = new QLineEdit;
        text_->setReadOnly(true);
        text_->setContextMenuPolicy(Qt::NoContextMenu);
        button_ = new QToolButton;
        button_->setArrowType(Qt::DownArrow);
        button_->setFocusPolicy(Qt::NoFocus);
        row->addWidget(check_);
        row->addWidget(text_, 1);
        row->addWidget(button_);
        QObject::connect(button_, &QToolButton::clicked, [this] { Drop(); });
        QObject::connect(check_, &QCheckBox::clicked, [this](bool on) {
            FormWindow& window = window_;
            if (Input([this, on, &window] {
                    if (!picker_.HasFocus() && picker_.CanTakeFocus()) ui::user::Focus(picker_);
                    if (!window.Holds(this)) return;
                    // Ticking the box brings back the last date shown, or today if there has been
                    // none; clearing it sets Null. Focus may have run form code, hence the check
                    // just before.
                    picker_.UserSetValue(on ? rt::Variant(last_.IsZero() ? rt::Today() : last_) : rt::Variant::Null());
                }))
                Refresh();
        });
        window.Watch(text_, this);
    }
    QWidget* FocusTarget() override { return text_; }
    QSize AutoSize() const override { return {140, LineHeight(*text_)}; }
    void Refresh() override {
        check_->setVisible(picker_.ShowCheckBox());
        QSignalBlocker block(check_);
        check_->setChecked(!picker_.Value().IsNull());
        // Only a real date is remembered, so last_ outlives a Null value and serves both the check
        // box and the calendar's starting day.
        if (const rt::Date* d = picker_.Value().TryGet<rt::Date>()) last_ = *d;
        text_->setText(Q(picker_.Text()));
        // The text is greyed only when the check box is on show and cleared. A Null value without
        // a check box stays enabled, as the user would have no box to tick.
        text_->setEnabled(!picker_.Value().IsNull() || !picker_.ShowCheckBox());
    }
    bool Navigate(int keyCode, int shift) override {
        if (keyCode == ui::vbKeyF4 || (keyCode == ui::vbKeyDown && (shift & ui::vbAltMask))) {
            Drop();
            return true;
        }
        return false;
    }

private:
    // The calendar drops down as the platform's picker did: DropDown, the
    // choice, CloseUp.
    void Drop() {
        FormWindow& window = window_;
        const bool alive = Input([this, &window] {
            if (!picker_.HasFocus() && picker_.CanTakeFocus()) ui::user::Focus(picker_);
            if (!window.Holds(this)) return;
            picker_.DropDown();
            if (!window.Holds(this)) return;
            rt::Date start = last_.IsZero() ? rt::Today() : last_;
            QMenu popup;
            auto* calendar = new QCalendarWidget;
            calendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
            calendar->setGridVisible(true);
            calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
            auto qdate = [](rt::Date d) { return QDate(rt::Year(d), rt::Month(d), rt::Day(d)); };
            // The limits are read after DropDown, so a form that adjusts them in that event gets
            // them applied. They go in before the selected date, which is then set against the
            // picker's own range.
            calendar->setDateRange(qdate(picker_.MinDate()), qdate(picker_.MaxDate()));
            calendar->setSelectedDate(qdate(start));
            auto* action = new QWidgetAction(&popup);
            // The action takes ownership of the calendar and belongs to the popup, so both go when
            // the popup leaves scope.
            action->setDefaultWidget(calendar);
            popup.addAction(action);
            QDate chosen;
            QObject::connect(calendar, &QCalendarWidget::clicked, [&](QDate d) {
                chosen = d;
                popup.close();
            });
            // clicked covers the mouse, activated also the Enter key. Either one stores the date
            // and closes the popup, which lets exec return.
            QObject::connect(calendar, &QCalendarWidget::activated, [&](QDate d) {
                chosen = d;
                popup.close();
            });
            popup.exec(widget_->mapToGlobal(QPoint(0, widget_->height())));
            if (!window.Holds(this)) return;
            // Dismissing the popup leaves chosen invalid: the value stays as it was, and CloseUp
            // still runs to match the DropDown above.
            if (chosen.isValid())
                picker_.UserSetValue(rt::Variant(rt::DateSerial(chosen.year(), chosen.month(), chosen.day())));
            picker_.CloseUp();
        });
        if (alive) Refresh();
    }
    ui::DatePicker& picker_;
    QCheckBox* check_;
    QLineEdit* text_;
    QToolButton* button_;
    rt::Date last_;
};

class CodePickerView final : public View {
public:
    CodePickerView(FormWindow& window, ui::CodePicker& picker) : View(window, picker), picker_(picker) {
        widget_ = line_ = new QLineEdit;
        line_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(line_, &QLineEdit::editingFinished, [this] {
            std::string code = U(line_->text());
            // editingFinished comes on Enter and again when the focus leaves. A code the model
            // already has, perhaps through CommitPending or the list, is not chosen a second time.
            if (code == picker_.Codigo()) return;
            Input([this, code] { ui::user::ChooseCode(picker_, code); });
        });
        // The drop list: "code - description" per entry, filtered by the
        // code typed; a pick puts the code in and chooses it.
        codes_ = new QStandardItemModel(line_);
        completer_ = new QCompleter(codes_, line_);
        // Matching and the picked text use the bare code kept under UserRole, while the popup
        // shows the longer caption. Typing "12" therefore finds codes that begin with 12, and a
        // pick delivers the code without its description.
        completer_->setCompletionRole(Qt::UserRole);
        completer_->setCaseSensitivity(Qt::CaseInsensitive);
        completer_->setCompletionMode(QCompleter::PopupCompletion);
        completer_->setMaxVisibleItems(12);
        line_->setCompleter(completer_);
        QObject::connect(completer_, qOverload<const QString&>(&QCompleter::activated), line_, [this](const QString& code) {
            line_->setText(code);
            const std::string chosen = U(code);
            if (chosen != picker_.Codigo()) Input([this, chosen] { ui::user::ChooseCode(picker_, chosen); });
        });
        drop_ = line_->addAction(line_->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        drop_->setToolTip(QStringLiteral("Lista de códigos"));
        QObject::connect(drop_, &QAction::triggered, line_, [this] { OpenList(); });
        window.Watch(line_, this);
    }

    // The whole list of the table, asked of the source now.
    void OpenList() {
        if (!Input([this] {
                if (!picker_.HasFocus() && picker_.CanTakeFocus()) ui::user::Focus(picker_);
            }))
            return;
        // Refilled even if the table number is unchanged, unlike in Refresh, so entries added
        // since the last fill appear.
        FillList();
        // An empty prefix matches every entry, so the button shows the whole list whatever is
        // typed in the line.
        completer_->setCompletionPrefix(QString());
        completer_->complete();
    }
    bool WidgetTypesToo() const override { return true; }
    QSize AutoSize() const override { return {140, LineHeight(*line_)}; }
    // Leaving the picker (Tab, a click elsewhere) chooses what was typed
    // before the focus moves.
    void CommitPending() override {
        std::string code = U(line_->text());
        // Only a picker that has the model's focus commits, and only a code that differs. The
        // model is called directly, not through Input, and nothing of the view is read after it.
        if (code != picker_.Codigo() && picker_.HasFocus()) ui::user::ChooseCode(picker_, std::move(code));
    }
    void Changed(const ui::Change& change) override {
        // Marks that the model's code was set, which lets Refresh overwrite the line even while
        // the user types. With "45" typed over a chosen "12", a change of some other property
        // leaves "45" standing.
        if (change.prop == ui::Prop::Text || change.prop == ui::Prop::Value) codeDirty_ = true;
    }
    void Refresh() override {
        // What the user is typing stays until it is chosen, unless the
        // model set another code meanwhile.
        if (codeDirty_ || !line_->hasFocus()) {
            codeDirty_ = false;
            QString code = Q(picker_.Codigo());
            if (line_->text() != code) line_->setText(code);
        }
        // The entries are fetched again only when the picker points to another table; table_
        // starts at -1, so any other table number fills the list on the first Refresh.
        if (table_ != picker_.Tabela()) FillList();
    }

private:
    void FillList() {
        table_ = picker_.Tabela();
        codes_->clear();
        for (const ui::CodeEntry& e : picker_.Codes()) {
            auto* item = new QStandardItem(Q(e.code + " - " + e.description));
            // The caption joins code and description for display; the code alone goes under
            // UserRole, the role the completer matches and returns. Without it a pick would put
            // the whole caption into the line.
            item->setData(Q(e.code), Qt::UserRole);
            codes_->appendRow(item);
        }
    }

    ui::CodePicker& picker_;
    QLineEdit* line_;
    QStandardItemModel* codes_;
    QCompleter* completer_;
    QAction* drop_;
    int table_ = -1;
    bool codeDirty_ = true;
};

} // namespace

// Painters stay registered for the life of the program and are asked in the order added, so one
// that accepts every page hides those registered after it.
void RegisterPagePainter(PagePainter painter) { PagePainters().push_back(std::move(painter)); }

// The casts are unchecked: Kind() must tell the control's true type. A null result means the
// control has no widget of its own, and the caller has to allow for it.
std::unique_ptr<View> MakeView(FormWindow& window, ui::Control& c) {
    using K = ui::ControlKind;
    switch (c.Kind()) {
    case K::Label: return std::make_unique<LabelView>(window, static_cast<ui::Label&>(c));
    case K::TextBox: return std::make_unique<EditView<ui::TextBox>>(window, static_cast<ui::TextBox&>(c));
    case K::MaskEdBox:
    // A date box is handled as a masked box, so both kinds share one view and the same rules for
    // pasting and showing the Format.
    case K::DateBox: return std::make_unique<EditView<ui::MaskEdBox>>(window, static_cast<ui::MaskEdBox&>(c));
    case K::DatePicker: return std::make_unique<DatePickerView>(window, static_cast<ui::DatePicker&>(c));
    case K::CheckListBox: return std::make_unique<CheckListView>(window, static_cast<ui::CheckListBox&>(c));
    case K::ComboBox: return std::make_unique<ComboView>(window, static_cast<ui::ComboBox&>(c));
    case K::CheckBox: return std::make_unique<CheckView>(window, static_cast<ui::CheckBox&>(c));
    case K::ListBox: return std::make_unique<ListView>(window, static_cast<ui::ListBox&>(c));
    case K::OptionButton: return std::make_unique<OptionView>(window, static_cast<ui::OptionButton&>(c));
    case K::CommandButton: return std::make_unique<ButtonView>(window, static_cast<ui::CommandButton&>(c));
    case K::Toolbar: return std::make_unique<ToolbarView>(window, static_cast<ui::Toolbar&>(c));
    case K::TabStrip: return std::make_unique<TabView>(window, static_cast<ui::TabStrip&>(c));
    case K::Frame: return std::make_unique<FrameView>(window, static_cast<ui::Frame&>(c));
    case K::Panel: return std::make_unique<PanelView>(window, static_cast<ui::Panel&>(c));
    case K::PictureBox: return std::make_unique<PictureView>(window, static_cast<ui::PictureBox&>(c));
    case K::ProgressBar: return std::make_unique<ProgressView>(window, static_cast<ui::ProgressBar&>(c));
    case K::Grid: return MakeGridView(window, c);
    case K::CodePicker: return std::make_unique<CodePickerView>(window, static_cast<ui::CodePicker&>(c));
    case K::PageView: return std::make_unique<PageViewView>(window, static_cast<ui::PageView&>(c));
    // These kinds show nothing in the form's area: image lists are searched by IconOf, and a
    // context menu is built when QtHost::RunPopupMenu runs it.
    case K::ImageList:
    case K::ContextMenu:
    case K::Timer: return nullptr;
    }
    return nullptr;
}

} // namespace uiqt
