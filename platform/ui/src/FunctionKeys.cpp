/*
 * Maps key and modifier combinations to actions, trying bindings in the order they were added; the
 * first match decides, even when its button is unavailable.
 */
#include <ui/FunctionKeys.h>

namespace ui {

bool ButtonAvailable(const Control& button) noexcept { return button.EffectiveVisible() && button.EffectiveEnabled(); }

FunctionKeys& FunctionKeys::Bind(int keyCode, const Control& button, Action action, int shift) {
    bindings_.push_back({keyCode, shift, &button, std::move(action)});
    return *this;
}

FunctionKeys& FunctionKeys::Bind(int keyCode, Action action, int shift) {
    bindings_.push_back({keyCode, shift, nullptr, std::move(action)});
    return *this;
}

bool FunctionKeys::Handle(int keyCode, int shift) const {
    for (const Binding& b : bindings_) {
        if (b.key != keyCode || b.shift != (shift & (vbShiftMask | vbCtrlMask | vbAltMask))) continue;
        if (b.button && !ButtonAvailable(*b.button)) return false;
        // Runs a copy, so the action may change the bindings, which could otherwise destroy it
        // while it runs.
        auto action = b.action;
        action();
        return true;
    }
    return false;
}

} // namespace ui
