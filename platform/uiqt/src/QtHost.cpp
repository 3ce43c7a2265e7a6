#include "QtHost.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include <QApplication>
#include <QCursor>
#include <QInputDialog>
#include <QMenu>

#include <dlg/Dialogs.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <ui/Controls.h>
#include <ui/Input.h>

#include "Convert.h"
#include "FormWindow.h"

namespace uiqt {
namespace {

QtHost* g_instance = nullptr;

// Qt's activation of a window reaches the model only when it is the user's
// doing; after the model activated a form Qt needs a moment to follow.
constexpr int kActivationLagMs = 1000;
// rt::DoEvents runs Qt's loop at most this often: a mapper calling it for
// every row would otherwise spend its time in the event loop.
constexpr int kEventsEveryMs = 5;

} // namespace

QtHost::QtHost() {
    g_instance = this;
    sinceEvents_.start();
}

QtHost::~QtHost() {
    for (auto& [form, window] : windows_)
        if (window) {
            window->Detach();
            delete window.data();
        }
    windows_.clear();
    if (hourglass_) QApplication::restoreOverrideCursor();
    if (g_instance == this) g_instance = nullptr;
}

QtHost* QtHost::Instance() noexcept { return g_instance; }

FormWindow* QtHost::WindowFor(const ui::Form& form) const noexcept {
    auto it = windows_.find(&form);
    if (it == windows_.end() || !it->second || it->second->Detached()) return nullptr;
    return it->second;
}

void QtHost::Run(const std::function<void()>& action) {
    try {
        ui::detail::HandlerScope scope;
        action();
    } catch (const rt::Error& e) {
        ReportError(e.Number(), e.Description(), e.Source());
    } catch (const std::exception& e) {
        ReportError(0, e.what(), {});
    } catch (...) {
        ReportError(0, "Erro desconhecido.", {});
    }
}

Platform::ErrorHandler QtHost::SetErrorHandler(Platform::ErrorHandler handler) {
    return std::exchange(onError_, std::move(handler));
}

// An error nobody trapped ends at the user's action that raised it: it is
// shown (as the platform's run-time error box) and the screen goes on.
void QtHost::ReportError(int number, const std::string& description, const std::string& source) {
    std::cerr << "[ui_qt] erro não tratado " << number << " (" << source << "): " << description << std::endl;
    if (reporting_) return;
    reporting_ = true;
    try {
        if (onError_) {
            onError_(number, description, source);
        } else {
            std::string text = number ? "Erro em tempo de execução '" + std::to_string(number) + "':\n\n" + description
                                      : description;
            dlg::MsgBox(text, dlg::vbCritical);
        }
    } catch (...) {
    }
    reporting_ = false;
}

FormWindow& QtHost::Ensure(ui::Form& form) {
    if (FormWindow* w = WindowFor(form)) return *w;
    auto* window = new FormWindow(*this, form);
    windows_[&form] = window;
    return *window;
}

void QtHost::Forget(const ui::Form* form, FormWindow* window) {
    auto it = windows_.find(form);
    if (it != windows_.end() && it->second == window) windows_.erase(it);
    if (pendingActivation_ == form) pendingActivation_ = nullptr;
}

void QtHost::SweepWindows() {
    for (auto it = windows_.begin(); it != windows_.end();) {
        FormWindow* w = it->second;
        if (!w || w->Detached() || !w->Form()) {
            if (w) w->Detach();
            if (pendingActivation_ == it->first) pendingActivation_ = nullptr;
            it = windows_.erase(it);
        } else {
            ++it;
        }
    }
}

void QtHost::FlushWindows() {
    for (auto& [form, window] : windows_)
        if (window && !window->Detached()) window->Flush();
}

void QtHost::FormLoaded(ui::Form& form) {
    // A form loaded again after it went without an unload (ResetForms) gets
    // a fresh window.
    if (auto it = windows_.find(&form); it != windows_.end()) {
        if (it->second) it->second->Detach();
        windows_.erase(it);
    }
    // The window exists from the load on (hidden until shown): the form's
    // timers tick on it.
    Ensure(form);
}

void QtHost::FormShown(ui::Form& form, bool modal) { Ensure(form).ShowFromModel(modal); }

void QtHost::FormHidden(ui::Form& form) {
    if (FormWindow* w = WindowFor(form)) w->HideFromModel();
    EndModal(form);
}

void QtHost::FormUnloaded(ui::Form& form) {
    if (FormWindow* w = WindowFor(form)) {
        w->Detach();
        Forget(&form, w);
    }
    EndModal(form);
    // The program ends when its last form is unloaded (a hidden form that is
    // still loaded keeps it going); the registry lets go of the form after
    // this call, so the count is looked at afterwards.
    if (execRunning_)
        QMetaObject::invokeMethod(this, [this] {
            if (execRunning_ && ui::OpenForms().empty()) QCoreApplication::exit(0);
        }, Qt::QueuedConnection);
}

// A form destroyed while its window was up (a member or local form that
// never unloaded): the window lets go of it now, and a form built later at
// the same address is not taken for it.
void QtHost::FormDestroyed(ui::Form& form) {
    if (auto it = windows_.find(&form); it != windows_.end()) {
        if (it->second) it->second->Detach();
        windows_.erase(it);
    }
    if (pendingActivation_ == &form) pendingActivation_ = nullptr;
    EndModal(form);
}

void QtHost::FormActivated(ui::Form& form) {
    FormWindow* w = WindowFor(form);
    if (!w) return;
    if (!w->isActiveWindow()) {
        pendingActivation_ = &form;
        pendingSince_.start();
    }
    w->ActivateFromModel();
}

void QtHost::FormDeactivated(ui::Form&) {}

void QtHost::BringToFront(ui::Form& form) { FormActivated(form); }

void QtHost::WindowActivated(FormWindow& window) {
    ui::Form* form = window.Form();
    if (!form) return;
    if (pendingActivation_ == form) pendingActivation_ = nullptr;
    if (ui::ActiveForm() == form) return;
    if (pendingActivation_ && pendingSince_.elapsed() < kActivationLagMs) return;
    pendingActivation_ = nullptr;
    // A box or dialog is up (the model has no active form then), or a modal
    // form stands above this one: not the user's switch.
    if (!ui::ActiveForm() || !form->Visible()) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window) return;
    for (ui::Form* other : ui::OpenForms())
        if (other != form && other->IsShownModally() && other->Visible()) return;
    window.Dispatch([form] { ui::user::Activate(*form); });
}

void QtHost::RunModal(ui::Form& form) {
    if (!form.IsShownModally()) return;
    QEventLoop loop;
    modal_.push_back({&form, &loop});
    loop.exec(QEventLoop::DialogExec);
    modal_.erase(std::remove_if(modal_.begin(), modal_.end(), [&](const Modal& m) { return m.loop == &loop; }),
                 modal_.end());
}

void QtHost::EndModal(const ui::Form& form) {
    for (const Modal& m : modal_)
        if (m.form == &form) m.loop->quit();
}

int QtHost::RunPopupMenu(ui::ContextMenu& menu) {
    QMenu popup;
    for (int i = 0; i < menu.ItemCount(); ++i) {
        if (!menu.ItemVisible(i)) continue;
        if (menu.ItemCaption(i) == "-") {
            popup.addSeparator();
            continue;
        }
        QAction* a = popup.addAction(Q(menu.ItemCaption(i)));
        a->setEnabled(menu.ItemEnabled(i));
        a->setCheckable(menu.ItemChecked(i));
        a->setChecked(menu.ItemChecked(i));
        a->setData(i);
    }
    QAction* chosen = popup.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : -1;
}

// No certificate store here: the user gives the serial number.
std::string QtHost::PickCertificate(int) {
    QPointer<QInputDialog> owned = new QInputDialog(QApplication::activeWindow());
    QInputDialog& box = *owned;
    box.setWindowTitle(QStringLiteral("Certificado Digital"));
    box.setLabelText(QStringLiteral("Número de série do certificado:"));
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Cancelar"));
    box.setInputMode(QInputDialog::TextInput);
    const bool chosen = box.exec() == QDialog::Accepted && owned;
    std::string serial = chosen ? U(box.textValue().trimmed()) : std::string();
    delete owned.data();
    return serial;
}

// Screen.MousePointer: the hourglass over every window while it is set.
void QtHost::MousePointerChanged(int pointer) {
    const bool wait = pointer == ui::vbHourglass;
    if (wait == hourglass_) return;
    hourglass_ = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtHost::ProcessEvents() {
    if (sinceEvents_.elapsed() < kEventsEveryMs) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    sinceEvents_.restart();
}

void QtHost::Fail(const std::string& message) {
    std::cerr << "[ui_qt] " << message << std::endl;
    throw std::logic_error(message);
}

} // namespace uiqt
