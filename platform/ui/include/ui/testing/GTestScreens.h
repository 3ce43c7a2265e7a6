#pragma once
// GoogleTest side of the headless screens (header only, for test programs):
// installs a HeadlessScreens for the scope of a test, makes its failures
// fail the running test, and fails it when scripts were left unused.
#include <gtest/gtest.h>

#include <ui/Headless.h>

namespace ui::test {

class ScreensGuard {
public:
    ScreensGuard() {
        screens_.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    ~ScreensGuard() {
        if (screens_.Pending() != 0)
            ADD_FAILURE() << screens_.Pending() << " roteiro(s) de tela não usado(s)";
    }
    ScreensGuard(const ScreensGuard&) = delete;
    ScreensGuard& operator=(const ScreensGuard&) = delete;

    HeadlessScreens& operator*() noexcept { return screens_; }
    HeadlessScreens* operator->() noexcept { return &screens_; }

private:
    HeadlessScreens screens_;
};

} // namespace ui::test
