#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace ui {

namespace detail {
// Every handler call runs inside a scope; forms released while handlers are
// on the stack are kept alive until the outermost scope ends.
void EnterHandler() noexcept;
void LeaveHandler();
struct HandlerScope {
    HandlerScope() noexcept { EnterHandler(); }
    ~HandlerScope() { LeaveHandler(); }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};
} // namespace detail

// One handler per event, as the language binds one procedure per event name.
// Arguments the handler may change (KeyAscii, Cancel) are passed by reference.
//
//   txtCodigo.KeyPress = [this](int& KeyAscii) { txtCodigo_KeyPress(KeyAscii); };
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class F>
    Event& operator=(F&& handler) {
        handler_ = Handler(std::forward<F>(handler));
        return *this;
    }
    Event& operator=(std::nullptr_t) {
        handler_ = nullptr;
        return *this;
    }
    explicit operator bool() const noexcept { return static_cast<bool>(handler_); }

    // Raises the event (does nothing without a handler).
    void operator()(Args... args) const {
        if (!handler_) return;
        detail::HandlerScope scope;
        auto keep = handler_;  // the handler may rebind itself
        keep(std::forward<Args>(args)...);
    }

private:
    Handler handler_;
};

// Who made a change: code of the screen, or the user through the input
// driver. A rendering observes both and never turns a Code change back into
// user input.
enum class Origin { Code, User };

// What changed, for observers (the rendering, the tests).
enum class Prop {
    Caption,
    Text,
    Value,
    Enabled,
    Visible,
    Locked,
    TabIndex,
    TabStop,
    Position,
    Tag,
    ToolTip,
    BackColor,
    ForeColor,
    Font,
    Alignment,
    MaxLength,
    PasswordChar,
    Selection,
    Mask,
    Items,       // list entries added, removed or cleared (index = the entry, -1 all)
    ItemState,   // an entry's check or selection (index = the entry)
    ListIndex,
    DroppedDown,
    Picture,
    Range,       // Min / Max
    Interval,
    CurrentTab,
    Tabs,        // tab captions, enabled or visible (index = the tab)
    Buttons,     // toolbar buttons (index = the button)
    MenuItems,
    Images,
    Focus,       // the form's ActiveControl
    KeyPreview,
    GridStructure,  // columns
    GridRows,       // rows added, removed, sorted or cleared (row = the row, -1 all)
    GridCell,       // one cell (row, col)
    GridSelection,
    GridRedraw,
    GridSort,
    GroupingArea,
    Repaint,     // the form asks to be drawn now (Form::Refresh)
    Other,
};

struct Change {
    Prop prop = Prop::Other;
    Origin origin = Origin::Code;
    int index = -1;  // list entry, tab, button
    int row = -1;    // grid row and column in the grid's own numbering
    int col = -1;
};

// Colours as the platform keeps them: 0x00BBGGRR.
using Color = int32_t;
constexpr Color RGB(int r, int g, int b) noexcept { return (b << 16) | (g << 8) | r; }
inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbYellow = 0x00FFFF;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbBlue = 0xFF0000;
inline constexpr Color vbGreen = 0x00FF00;
// System colours (the high bit set): window background and window text.
inline constexpr Color vbWindowBackground = static_cast<Color>(0x80000005u);
inline constexpr Color vbWindowText = static_cast<Color>(0x80000008u);
inline constexpr Color vbButtonFace = static_cast<Color>(0x8000000Fu);
inline constexpr Color vbHighlight = static_cast<Color>(0x8000000Du);
inline constexpr Color vbHighlightText = static_cast<Color>(0x8000000Eu);
inline constexpr Color vbButtonText = static_cast<Color>(0x80000012u);
inline constexpr Color vbGrayText = static_cast<Color>(0x80000011u);
inline constexpr Color vbInfoBackground = static_cast<Color>(0x80000018u);

// A control's font; the screens' "MS Sans Serif" and "Tahoma" are the
// application's font.
struct FontFace {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool operator==(const FontFace&) const = default;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

} // namespace ui
