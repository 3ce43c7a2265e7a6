// The file open and save dialogs: what a screen asks, what it reads back,
// and the screen's deactivation around them.
#include <gtest/gtest.h>

#include <dlg/FileDialogs.h>
#include <rt/Error.h>
#include <ui/Form.h>
#include <ui/testing/GTestScreens.h>

namespace {

// Logs its own activation events, so a test can see what a dialog does to the screen beneath it.
class Exportacao : public ui::Form {
public:
    Exportacao() : Form("exportacao", "Teste") {}
    std::vector<std::string> log;

protected:
    void Form_Activate() override { log.push_back("Activate"); }
    void Form_Deactivate() override { log.push_back("Deactivate"); }
};

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // Failure messages are collected here, so a test that provokes a failing dialog can count
        // them.
        dialogs->SetFailureHandler([this](const std::string& m) { failures.push_back(m); });
        form = ui::New<Exportacao>();
        form->Show();
        // Drops the events of the first Show, leaving only those caused by dialogs.
        form->log.clear();
    }
    ui::test::ScreensGuard screens;
    std::shared_ptr<dlg::ScriptedFileDialogs> dialogs = std::make_shared<dlg::ScriptedFileDialogs>();
    // Declared after dialogs because it is built from it; the scripted service then stands in for
    // the length of each test.
    dlg::ScopedFileDialogService scope{dialogs};
    std::shared_ptr<Exportacao> form;
    std::vector<std::string> failures;
};

TEST_F(FileDialogs, SaveDialogRecordsTheRequestAndGivesTheChosenFile) {
    // The 2 is the filter the scripted user picks; it replaces the FilterIndex of 1 set below.
    dialogs->ExpectSave("/tmp/relatorios/vendas.pdf", 2);
    dlg::CommonDialog cd;
    cd.DialogTitle = "Exportar relatório";
    // Description and pattern alternate and the index counts pairs from 1, so 2 means PDF.
    cd.Filter = "Excel (*.xls)|*.xls|PDF (*.pdf)|*.pdf";
    cd.FilterIndex = 1;
    cd.InitDir = "/tmp/relatorios";
    cd.Flags = dlg::cdlOFNOverwritePrompt;
    ASSERT_TRUE(cd.ShowSave());
    EXPECT_EQ(cd.FileName, "/tmp/relatorios/vendas.pdf");
    EXPECT_EQ(cd.FileTitle, "vendas.pdf");
    EXPECT_EQ(cd.FilterIndex, 2);
    ASSERT_EQ(dialogs->Requests().size(), 1u);
    // The request keeps what the screen asked for, while cd already holds the answer.
    const dlg::FileDialogRequest& r = dialogs->Requests()[0];
    EXPECT_EQ(r.kind, dlg::FileDialogRequest::Kind::Save);
    EXPECT_EQ(r.title, "Exportar relatório");
    EXPECT_EQ(r.filter, "Excel (*.xls)|*.xls|PDF (*.pdf)|*.pdf");
    EXPECT_EQ(r.flags, dlg::cdlOFNOverwritePrompt);
    EXPECT_EQ(form->log, (std::vector<std::string>{"Deactivate", "Activate"}));
}

TEST_F(FileDialogs, CancelKeepsTheFileNameOrRaisesWithCancelError) {
    // One cancel for each ShowOpen below.
    dialogs->ExpectCancel(dlg::FileDialogRequest::Kind::Open).ExpectCancel(dlg::FileDialogRequest::Kind::Open);
    dlg::CommonDialog cd;
    cd.FileName = "logo.jpg";
    EXPECT_FALSE(cd.ShowOpen());
    EXPECT_EQ(cd.FileName, "logo.jpg");
    // From here on a cancel arrives as an rt::Error instead of a false result, so reaching FAIL
    // means nothing was raised.
    cd.CancelError = true;
    try {
        cd.ShowOpen();
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), dlg::cdlCancel);
    }
    // Two dialogs with two events each make 4, so the screen is reactivated even when the cancel
    // leaves by exception.
    EXPECT_EQ(form->log.size(), 4u) << "deactivated and activated around both";
    EXPECT_TRUE(form->IsActive());
}

TEST_F(FileDialogs, UnscriptedOrWrongKindFails) {
    dlg::CommonDialog cd;
    EXPECT_THROW(cd.ShowOpen(), dlg::UnscriptedFileDialog);
    // An open is queued but a save is asked for: the kind must match, not just the number of
    // queued answers.
    dialogs->ExpectOpen("/tmp/a.txt");
    EXPECT_THROW(cd.ShowSave(), dlg::UnscriptedFileDialog);
    // Each failure both throws and reports to the handler, giving one message for the empty script
    // and one for the wrong kind.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_TRUE(form->IsActive()) << "the screen is activated again after a failed dialog";
}

TEST(FileDialogsWithoutService, RaiseInsteadOfWaitingForever) {
    // Runs outside the fixture with a null service, so there is nothing to answer and ShowOpen has
    // to raise.
    dlg::ScopedFileDialogService none{nullptr};
    dlg::CommonDialog cd;
    EXPECT_THROW(cd.ShowOpen(), rt::Error);
}

} // namespace
