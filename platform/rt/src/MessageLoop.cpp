#include <rt/MessageLoop.h>

#include <utility>

namespace rt {
namespace {
YieldHook& Hook() {
    static YieldHook hook;
    return hook;
}
bool inYield = false;
} // namespace

void SetYieldHook(YieldHook hook) { Hook() = std::move(hook); }

void DoEvents() {
    // A timer handler that itself loops and calls DoEvents must not recurse
    // into the hook without end.
    if (inYield || !Hook()) return;
    inYield = true;
    try {
        YieldHook hook = Hook();  // the hook may replace itself while running
        hook();
    } catch (...) {
        inYield = false;
        throw;
    }
    inYield = false;
}

ScopedYieldHook::ScopedYieldHook(YieldHook hook) : previous_(std::move(Hook())) { Hook() = std::move(hook); }
ScopedYieldHook::~ScopedYieldHook() { Hook() = std::move(previous_); }

} // namespace rt
