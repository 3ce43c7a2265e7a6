#include <ui/Headless.h>

#include <algorithm>
#include <iostream>

#include <ui/Controls.h>

#include "Internal.h"

namespace ui {

HeadlessScreens::HeadlessScreens() : previous_(detail::S().host) { SetHost(this); }

HeadlessScreens::~HeadlessScreens() {
    ResetForms();
    clock_.reset();
    SetHost(previous_);
}

HeadlessScreens& HeadlessScreens::ExpectModal(std::string formNameOrCaption, Script script) {
    modal_.push_back({std::move(formNameOrCaption), std::move(script)});
    return *this;
}

HeadlessScreens& HeadlessScreens::ExpectPopup(std::string menuName, std::string caption) {
    popups_.push_back({std::move(menuName), std::move(caption)});
    return *this;
}

HeadlessScreens& HeadlessScreens::ExpectCertificate(std::string serialNumber) {
    certificates_.push_back(std::move(serialNumber));
    return *this;
}

std::size_t HeadlessScreens::Pending() const noexcept {
    return modal_.size() + popups_.size() + certificates_.size();
}

void HeadlessScreens::Record(const std::string& message) {
    failures_.push_back(message);
    if (onFailure_)
        onFailure_(message);
    else
        std::cerr << "[ui] " << message << std::endl;
}

void HeadlessScreens::Fail(const std::string& message) {
    Record(message);
    throw UnscriptedScreen(message);
}

void HeadlessScreens::FormLoaded(Form& f) { log_.push_back("Load " + f.FormName()); }
void HeadlessScreens::FormShown(Form& f, bool modal) { log_.push_back((modal ? "ShowModal " : "Show ") + f.FormName()); }
void HeadlessScreens::FormHidden(Form& f) { log_.push_back("Hide " + f.FormName()); }
void HeadlessScreens::FormUnloaded(Form& f) { log_.push_back("Unload " + f.FormName()); }
void HeadlessScreens::FormActivated(Form& f) { log_.push_back("Activate " + f.FormName()); }
void HeadlessScreens::FormDeactivated(Form& f) { log_.push_back("Deactivate " + f.FormName()); }

void HeadlessScreens::RunModal(Form& form) {
    auto it = std::find_if(modal_.begin(), modal_.end(), [&](const Expected& e) {
        return e.name == form.FormName() || (!form.Caption().empty() && e.name == form.Caption());
    });
    if (it == modal_.end())
        Fail("formulário modal não roteirizado: " + form.FormName() + " (\"" + form.Caption() + "\")");
    Script script = std::move(it->script);
    modal_.erase(it);
    script(form);
    if (form.IsShownModally())
        Record("o formulário modal " + form.FormName() + " continua aberto depois do seu roteiro");
    log_.push_back("EndModal " + form.FormName());
}

int HeadlessScreens::RunPopupMenu(ContextMenu& menu) {
    auto it = std::find_if(popups_.begin(), popups_.end(), [&](const Popup& p) { return p.menu == menu.Name(); });
    if (it == popups_.end()) Fail("menu não roteirizado: " + menu.Name());
    std::string caption = std::move(it->caption);
    popups_.erase(it);
    log_.push_back("Popup " + menu.Name());
    if (caption.empty()) return -1;
    int index = menu.IndexOfCaption(caption);
    if (index < 0) Fail("o menu " + menu.Name() + " não tem a entrada \"" + caption + "\"");
    return index;
}

std::string HeadlessScreens::PickCertificate(int) {
    if (certificates_.empty()) Fail("escolha de certificado não roteirizada");
    std::string serial = std::move(certificates_.front());
    certificates_.erase(certificates_.begin());
    return serial;
}

void HeadlessScreens::StartClock(rt::Date start) {
    nowMs_ = ClockMilliseconds(start);
    clock_.reset();
    clock_ = std::make_unique<rt::ScopedClock>([this] { return Now(); });
    // Timers of forms loaded before the clock was started count from the
    // machine's time; from here on they count from the virtual one.
    for (Timer* t : detail::S().timers) TimerAccess::Restart(*t);
}

rt::Date HeadlessScreens::Now() const noexcept { return rt::Date(static_cast<double>(nowMs_) / 86400000.0); }

void HeadlessScreens::Advance(int milliseconds) {
    if (!clock_) Fail("Advance sem relógio virtual: chame StartClock antes");
    int64_t target = nowMs_ + milliseconds;
    for (;;) {
        int64_t due = NextTimerDue();
        if (due < 0 || due > target) break;
        nowMs_ = std::max(nowMs_, due);
        RunDueTimers();
    }
    nowMs_ = target;
    RunDueTimers();
}

} // namespace ui
