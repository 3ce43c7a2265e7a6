#pragma once
#include <functional>

namespace rt {

// Long loops call DoEvents so that the screen platform can run its timers
// (a progress bar moved by a 30 ms timer). The screen platform installs the
// hook; without one DoEvents does nothing. Mappers and rules only see this.
using YieldHook = std::function<void()>;
void SetYieldHook(YieldHook hook);  // empty to remove
void DoEvents();

class ScopedYieldHook {
public:
    explicit ScopedYieldHook(YieldHook hook);
    ~ScopedYieldHook();
    ScopedYieldHook(const ScopedYieldHook&) = delete;
    ScopedYieldHook& operator=(const ScopedYieldHook&) = delete;

private:
    YieldHook previous_;
};

} // namespace rt
