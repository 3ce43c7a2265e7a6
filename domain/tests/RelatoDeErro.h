#pragma once
// The error handler asks the user what they were doing in an input box whose
// prompt names the failure's number and origin; these helpers script and
// check that box.

#include <string>

#include <gtest/gtest.h>

#include <dlg/ScriptedDialogs.h>

inline void EsperaRelato(dlg::ScriptedDialogs& caixas) { caixas.ExpectInputBoxCancel(); }

inline void ConfereRelato(const dlg::ScriptedDialogs& caixas, int32_t numero, const std::string& origem) {
    const auto caixa = caixas.LastBox();
    EXPECT_NE(caixa.prompt.find("Alerta: " + std::to_string(numero)), std::string::npos) << caixa.prompt;
    EXPECT_NE(caixa.prompt.find("Origem: " + origem + "\r"), std::string::npos) << caixa.prompt;
}
