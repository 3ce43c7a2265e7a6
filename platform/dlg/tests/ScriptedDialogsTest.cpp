/*
 * Exercises scripted message and input boxes through the free functions dlg::MsgBox and
 * dlg::InputBox, which reach whichever service is installed at the time. A ScopedService or a
 * ScriptedDialogsGuard installs the script for one scope. The first tests check the script itself:
 * a box with no fitting answer throws and is recorded. The guard tests check that such faults also
 * reach GoogleTest and that the earlier service comes back.
 */
#include <dlg/ScriptedDialogs.h>
#include <dlg/testing/GTestDialogs.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <rt/Error.h>

namespace {

TEST(ScriptedDialogs, UnscriptedBoxThrowsPastTheUsualErrorTrapAndIsRecorded)
{
    auto dialogs = std::make_shared<dlg::ScriptedDialogs>();
    dlg::ScopedService scope(dialogs);
    std::vector<std::string> reported;
    dialogs->SetFailureHandler([&](const std::string& m) { reported.push_back(m); });

    bool trappedAsRunTimeError = false;
    try {
        // The inner catch plays the part of application code that traps run-time errors.
        // UnscriptedDialog must pass it by, so it may not derive from rt::Error.
        try {
            dlg::MsgBox("Deseja sair?", dlg::vbYesNo + dlg::vbQuestion, "Alerta!");
        } catch (const rt::Error&) {
            trappedAsRunTimeError = true;
        }
    } catch (const dlg::UnscriptedDialog& e) {
        EXPECT_NE(std::string(e.what()).find("Deseja sair?"), std::string::npos);
    }
    EXPECT_FALSE(trappedAsRunTimeError);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_EQ(dialogs->Boxes()[0].prompt, "Deseja sair?");
}

TEST(ScriptedDialogs, AnswerOfTheOtherKindIsAFailure)
{
    auto dialogs = std::make_shared<dlg::ScriptedDialogs>();
    dlg::ScopedService scope(dialogs);
    dialogs->SetFailureHandler([](const std::string&) {});

    dialogs->ExpectInputBox("texto");
    EXPECT_THROW(dlg::MsgBox("ok?"), dlg::UnscriptedDialog);
    dialogs->Clear();
    dialogs->ExpectMsgBox(dlg::vbOK);
    EXPECT_THROW(dlg::InputBox("nome?"), dlg::UnscriptedDialog);
    // Two calls failed, yet one failure is expected: Clear drops the first along with the unused
    // answer.
    EXPECT_EQ(dialogs->Failures().size(), 1u);
}

// The GoogleTest guard fails the running test even when the code under test
// swallows every exception, and fails it for answers left unused.
TEST(ScriptedDialogsGuard, SwallowedUnscriptedBoxStillFailsTheTest)
{
    // The guard lives inside the block so that what its destructor reports is captured too.
    EXPECT_NONFATAL_FAILURE(
        {
            dlg::test::ScriptedDialogsGuard dialogs;
            try {
                dlg::MsgBox("Registro excluído!");
            } catch (...) {
            }
        },
        "Registro excluído!");
}

TEST(ScriptedDialogsGuard, UnusedAnswersFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            dlg::test::ScriptedDialogsGuard dialogs;
            dialogs->ExpectMsgBox(dlg::vbYes);
        },
        "não usada");
}

TEST(ScriptedDialogsGuard, RestoresThePreviousService)
{
    auto outer = std::make_shared<dlg::ScriptedDialogs>();
    dlg::ScopedService scope(outer);
    {
        // The inner guard must end before the last check, which expects the outer service again.
        dlg::test::ScriptedDialogsGuard inner;
        EXPECT_EQ(dlg::Service(), inner.Get());
    }
    EXPECT_EQ(dlg::Service(), outer);
}

} // namespace
