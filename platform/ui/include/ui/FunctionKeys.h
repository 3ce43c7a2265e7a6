#pragma once
#include <functional>
#include <vector>

#include <ui/Control.h>

namespace ui {

// A key acts only while its button is available: shown and reachable (its
// own Visible and Enabled and those of its containers).
bool ButtonAvailable(const Control& button) noexcept;

// The function keys of a form, each bound to the button it stands for:
//
//   keys_.Bind(vbKeyF2, ubInserir, [this] { Inserir(); })
//        .Bind(vbKeyF7, [this] { Unload(); });
//   void Form_KeyDown(int& KeyCode, int Shift) override { keys_.Handle(KeyCode, Shift); }
class FunctionKeys {
public:
    using Action = std::function<void()>;
    // The action runs only while the button is available.
    FunctionKeys& Bind(int keyCode, const Control& button, Action action, int shift = 0);
    // The action always runs.
    FunctionKeys& Bind(int keyCode, Action action, int shift = 0);
    // Runs the action bound to the key and shift state; true when one ran.
    // The key code is left as it is (the screen decides whether to swallow).
    bool Handle(int keyCode, int shift = 0) const;

private:
    struct Binding {
        int key, shift;
        const Control* button;
        Action action;
    };
    std::vector<Binding> bindings_;
};

} // namespace ui
