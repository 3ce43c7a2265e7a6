#pragma once
// One Qt platform for the whole test program (a QApplication lives once per
// process), off-screen unless a display is set, with errors that escape a
// screen's handler recorded instead of shown.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <ui/Form.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

namespace uiqt::testing {

struct RecordedError {
    int number;
    std::string description;
};

inline std::vector<RecordedError>& Errors() {
    static std::vector<RecordedError> errors;
    return errors;
}

inline Platform& TestPlatform() {
    static Platform* platform = [] {
        if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* p = new Platform();
        p->SetErrorHandler([](int number, const std::string& description, const std::string&) {
            Errors().push_back({number, description});
        });
        return p;
    }();
    return *platform;
}

// Runs the event loop until the condition holds (or a few seconds passed).
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        TestPlatform().ProcessEvents();
        QTest::qWait(5);
    }
    return true;
}

// Runs action once a modal dialog is up (the dialog's own event loop runs
// meanwhile, so this has to be armed before the dialog is opened).
// With a class name, only a dialog of that class counts.
inline void WhenModal(std::function<void(QWidget&)> action, const char* className = nullptr) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, action, className] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (!className || modal->inherits(className))) {
            poll->stop();
            poll->deleteLater();
            action(*modal);
        }
    });
    poll->start();
}

// Types the text character by character: for each its key (Latin-1 keys
// carry the upper-case code, as Qt's keyboard layer gives them) and the
// character, with Shift for an upper-case one. The Shift key itself is not
// pressed apart (its own KeyDown and KeyUp would reach the model as the
// platform raised them), which is what the headless driver's Type models.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar ch : text) {
        const QChar upper = ch.toUpper();
        const int key = upper.unicode() < 0x100 ? int(upper.unicode()) : int(Qt::Key_unknown);
        const Qt::KeyboardModifiers mods = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, mods, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

inline std::filesystem::path BuildFolder() {
    const char* dir = std::getenv("PROJECT_BINARY_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

class QtScreensTest : public ::testing::Test {
protected:
    // The pictures the tests save have their captions checked.
    uiqt::test::PictureCheck pictures_;

    void SetUp() override {
        TestPlatform();
        Errors().clear();
    }
    void TearDown() override {
        ui::ResetForms();
        TestPlatform().ProcessEvents();
        for (const RecordedError& e : Errors()) ADD_FAILURE() << "erro não tratado " << e.number << ": " << e.description;
    }

    // Shows the form and waits until its window is up and active.
    QWidget& ShowAndWait(ui::Form& form) {
        form.Show();
        TestPlatform().ProcessEvents();
        QWidget* window = WindowOf(form);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        TestPlatform().ProcessEvents();
        return *window;
    }
};

} // namespace uiqt::testing
