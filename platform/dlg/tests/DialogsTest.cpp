/*
 * Exercises the message box, the input box, the hooks and the default service through the public
 * functions, with a scripted or hand-written service installed for the length of a test. Service,
 * title and hooks are process-wide, so the tests put them back: guards restore the service,
 * TearDown clears the hooks, and the title is reset by hand. Where a failed box is the expected
 * result, the handler that would fail the running test is not used.
 */
#include <dlg/Dialogs.h>
#include <dlg/ScriptedDialogs.h>
#include <dlg/testing/GTestDialogs.h>

#include <gtest/gtest.h>

#include <rt/Error.h>

#include <string>
#include <vector>

namespace {

using dlg::test::ScriptedDialogsGuard;

TEST(MsgBox, RecordsTheBoxByteForByteAndReturnsTheAnswer)
{
    ScriptedDialogsGuard dialogs;
    dialogs->ExpectMsgBox(dlg::vbNo);

    // Accents, line breaks, inner indentation and a trailing space are all there so that any
    // trimming or newline conversion on the way breaks the comparison.
    const std::string texto = "Confirma inclusão do registro?\r\n\r\n  (último passo) ";
    const int resposta = dlg::MsgBox(texto, dlg::vbYesNoCancel + dlg::vbQuestion + dlg::vbDefaultButton3, "Alerta!");

    EXPECT_EQ(resposta, dlg::vbNo);
    const auto box = dialogs->LastBox();
    EXPECT_EQ(box.kind, dlg::ScriptedDialogs::Kind::Message);
    EXPECT_EQ(box.prompt, texto);
    EXPECT_EQ(box.title, "Alerta!");
    // Written with literals, so a changed constant is noticed. The sum is 547, which the masks
    // split again into 3, 32 and 512.
    EXPECT_EQ(box.buttons, 3 + 32 + 512);
    EXPECT_EQ(box.ButtonSet(), dlg::vbYesNoCancel);
    EXPECT_EQ(box.Icon(), dlg::vbQuestion);
    EXPECT_EQ(box.DefaultButton(), dlg::vbDefaultButton3);
    EXPECT_EQ(box.answer, dlg::vbNo);
}

TEST(MsgBox, EmptyTitleIsTheApplicationTitle)
{
    ScriptedDialogsGuard dialogs;
    // One answer for each of the two boxes below; one left over would fail the test when the guard
    // ends.
    dialogs->ExpectMsgBox().ExpectMsgBox();

    dlg::MsgBox("TEXTO 3705 - descrição");
    EXPECT_EQ(dialogs->LastBox().title, "Retaguarda");
    EXPECT_EQ(dialogs->LastBox().buttons, dlg::vbOKOnly);

    dlg::SetApplicationTitle("Loja 7");
    dlg::MsgBox("outra");
    // Reset before the check, which still sees "Loja 7" because the record holds the title
    // resolved when the box was shown.
    dlg::SetApplicationTitle("Retaguarda");
    EXPECT_EQ(dialogs->LastBox().title, "Loja 7");
}

// One row: the whole buttons argument, the scripted answer, and whether the box offers that
// answer. Some rows add icon or default button bits, which must not affect the answers offered.
struct ButtonsCase {
    int buttons;
    int answer;
    bool offered;
};

class ScriptedAnswers : public ::testing::TestWithParam<ButtonsCase> {};

// A script may only press a button that the box shows: a test that answers
// Yes to an OK box has found a wrong box.
TEST_P(ScriptedAnswers, OnlyButtonsTheBoxShows)
{
    const ButtonsCase c = GetParam();
    // ScriptedDialogsGuard would not do here: its handler fails the test on a refused answer, and
    // the refused answer stays queued, which its destructor reports as unused.
    auto dialogs = std::make_shared<dlg::ScriptedDialogs>();
    dlg::ScopedService scope(dialogs);
    std::vector<std::string> reported;
    dialogs->SetFailureHandler([&](const std::string& m) { reported.push_back(m); });
    dialogs->ExpectMsgBox(c.answer);

    if (c.offered) {
        EXPECT_EQ(dlg::MsgBox("x", c.buttons), c.answer);
        EXPECT_TRUE(reported.empty());
    } else {
        EXPECT_THROW(dlg::MsgBox("x", c.buttons), dlg::UnscriptedDialog);
        ASSERT_EQ(reported.size(), 1u);
        // The handler and Failures() must have received the same single message.
        EXPECT_EQ(dialogs->Failures(), reported);
    }
}

// In the second row the argument is 16, whose low bits are 0, so only OK (1) is offered and Yes
// (6) is refused. In the last, vbRetryCancel offers 4 and 2, so OK is refused.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptedAnswers,
                         ::testing::Values(ButtonsCase{dlg::vbOKOnly, dlg::vbOK, true},
                                           ButtonsCase{dlg::vbOKOnly + dlg::vbCritical, dlg::vbYes, false},
                                           ButtonsCase{dlg::vbOKCancel, dlg::vbCancel, true},
                                           ButtonsCase{dlg::vbAbortRetryIgnore, dlg::vbIgnore, true},
                                           ButtonsCase{dlg::vbYesNo + dlg::vbQuestion, dlg::vbYes, true},
                                           ButtonsCase{dlg::vbYesNo + dlg::vbDefaultButton2, dlg::vbCancel, false},
                                           ButtonsCase{dlg::vbYesNoCancel + dlg::vbDefaultButton3, dlg::vbCancel, true},
                                           ButtonsCase{dlg::vbRetryCancel, dlg::vbOK, false}));

TEST(InputBox, TextTypedOrEmptyOnCancel)
{
    ScriptedDialogsGuard dialogs;
    dialogs->ExpectInputBox("Apertei o botão de 'Processar'.").ExpectInputBoxCancel();

    EXPECT_EQ(dlg::InputBox("Descrição da atividade:", "Suporte Técnico", "padrão"), "Apertei o botão de 'Processar'.");
    auto box = dialogs->LastBox();
    EXPECT_EQ(box.kind, dlg::ScriptedDialogs::Kind::Input);
    EXPECT_EQ(box.prompt, "Descrição da atividade:");
    EXPECT_EQ(box.title, "Suporte Técnico");
    EXPECT_EQ(box.defaultText, "padrão");

    // The caller sees only ""; that it was a cancel shows in the record, whose text is absent
    // rather than empty.
    EXPECT_EQ(dlg::InputBox("outra"), "");
    EXPECT_EQ(dialogs->LastBox().title, dlg::ApplicationTitle());
    EXPECT_FALSE(dialogs->LastBox().text.has_value());
}

class HooksTest : public ::testing::Test {
protected:
    // The hooks capture the fixture to reach calls, so they must be gone before it is destroyed.
    // GoogleTest runs TearDown after a failed test body too.
    void TearDown() override
    {
        dlg::SetBeforeBoxHook({});
        dlg::SetAfterBoxHook({});
        dlg::SetFocusReturnHook({});
    }
    std::vector<std::string> calls;
};

TEST_F(HooksTest, BeforeBoxAfterThenFocusReturnAroundEveryBox)
{
    // Logs into the same list as the hooks, so one comparison proves the order of boxes and hooks
    // together.
    class Service : public dlg::DialogService {
    public:
        explicit Service(std::vector<std::string>& calls) : calls_(calls) {}
        int MessageBox(const dlg::MessageBoxRequest&) override
        {
            calls_.push_back("box");
            return dlg::vbOK;
        }
        std::optional<std::string> InputBox(const dlg::InputBoxRequest&) override
        {
            calls_.push_back("input");
            return "t";
        }
        std::vector<std::string>& calls_;
    };
    dlg::ScopedService scope(std::make_shared<Service>(calls));
    dlg::SetBeforeBoxHook([&] { calls.push_back("before"); });
    dlg::SetAfterBoxHook([&] { calls.push_back("after"); });
    dlg::SetFocusReturnHook([&] { calls.push_back("focus"); });

    dlg::MsgBox("a");
    dlg::InputBox("b");
    // Involves no service at all: the hooks must surround whatever function is passed.
    dlg::RunBetweenBoxHooks([&] { calls.push_back("file"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "box", "after", "focus", "before", "input", "after", "focus",
                                               "before", "file", "after", "focus"}));
}

TEST_F(HooksTest, FocusReturnErrorsAreIgnoredAndAfterRunsWhenTheBoxFails)
{
    ScriptedDialogsGuard dialogs;
    dialogs->ExpectMsgBox(dlg::vbOK);
    dlg::SetAfterBoxHook([&] { calls.push_back("after"); });
    // Raises on every focus return; if the error escaped, the answer expected below would never
    // arrive.
    dlg::SetFocusReturnHook([] { rt::Raise(91); });

    EXPECT_EQ(dlg::MsgBox("sem controle ativo"), dlg::vbOK);

    // The box fails (here: an answer the box does not offer); the screen is
    // activated again all the same and the failure reaches the caller.
    dialogs->SetFailureHandler({});
    // With the handler emptied, the coming failure goes to standard error and does not fail this
    // test.
    dialogs->ExpectMsgBox(dlg::vbYes);
    EXPECT_THROW(dlg::MsgBox("só OK"), dlg::UnscriptedDialog);
    // The refused vbYes is still queued, and the guard would report it as unused at the end of the
    // test.
    dialogs->Clear();
    // One entry for the answered box and one for the failed box, where the hook ran while the
    // exception was unwinding.
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "after"}));
}

TEST(DefaultService, WithoutAServiceEveryBoxRaisesInsteadOfWaiting)
{
    // Installing no service empties the slot, so the next box gets the headless service; the guard
    // then restores the previous one.
    dlg::ScopedService none(nullptr);
    try {
        dlg::MsgBox("Registro atualizado com sucesso!", dlg::vbInformation, "Atenção!");
        FAIL() << "a caixa não falhou";
    } catch (const rt::Error& e) {
        // 5 is the number expected for rt::errnum::InvalidProcedureCall, which the headless
        // service raises.
        EXPECT_EQ(e.Number(), 5);
        // The prompt must be part of the error text, so that whoever reads it learns which box
        // could not be shown.
        EXPECT_NE(e.Description().find("Registro atualizado com sucesso!"), std::string::npos);
    }
    EXPECT_THROW(dlg::InputBox("?"), rt::Error);
}

} // namespace
