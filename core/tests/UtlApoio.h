#pragma once
// Shared set-up of the utility procedure tests: Brazilian regional
// settings, a fixed clock (16/12/2026 10:30), every box scripted.

#include <core/cUtlGeral.h>

#include <dlg/testing/GTestDialogs.h>
#include <rt/Date.h>
#include <rt/Locale.h>

#include <gtest/gtest.h>

#include <string>

class UtlTest : public ::testing::Test {
protected:
    UtlTest()
        : locale_(rt::Locale::PtBR()),
          relogio_(rt::Date(rt::DateFromParts(2026, 12, 16, 10, 30, 0).ToOle())) {}

    // A failure that reaches the error sink ends in the "Suporte Técnico"
    // box; the test scripts it and checks the origin the report names.
    void EsperaRelatorio() { dialogs->ExpectInputBox(""); }
    void ConfereRelatorio(const std::string& origem) {
        auto caixa = dialogs->LastBox();
        EXPECT_EQ(caixa.title, "Suporte Técnico");
        EXPECT_NE(caixa.prompt.find("Origem: " + origem + "\r\n"), std::string::npos) << caixa.prompt;
    }

    rt::ScopedLocale locale_;
    rt::ScopedClock relogio_;
    dlg::test::ScriptedDialogsGuard dialogs;
    cUtlGeral utl;
};
