#pragma once
// GoogleTest side of the scripted dialogs (header only, for test programs):
// installs a ScriptedDialogs for the scope of a test, makes every failure of
// it fail the running test, and at the end fails the test when scripted
// answers were left unused.
#include <memory>

#include <gtest/gtest.h>

#include <dlg/ScriptedDialogs.h>

namespace dlg::test {

class ScriptedDialogsGuard {
public:
    ScriptedDialogsGuard() : dialogs_(std::make_shared<ScriptedDialogs>()), scope_(dialogs_)
    {
        dialogs_->SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    ~ScriptedDialogsGuard()
    {
        if (dialogs_->Pending() != 0)
            ADD_FAILURE() << dialogs_->Pending() << " resposta(s) roteirizada(s) de caixa de diálogo não usada(s)";
    }
    ScriptedDialogsGuard(const ScriptedDialogsGuard&) = delete;
    ScriptedDialogsGuard& operator=(const ScriptedDialogsGuard&) = delete;

    ScriptedDialogs& operator*() const noexcept { return *dialogs_; }
    ScriptedDialogs* operator->() const noexcept { return dialogs_.get(); }
    const std::shared_ptr<ScriptedDialogs>& Get() const noexcept { return dialogs_; }

private:
    std::shared_ptr<ScriptedDialogs> dialogs_;
    ScopedService scope_;
};

} // namespace dlg::test
