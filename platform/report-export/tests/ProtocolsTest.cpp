/*
 * Checks what happens around an export: which dialog a tool's caption opens, what folder, name and
 * filter it proposes, which file gets written, and how long a mailed PDF exists. Scripted dialogs
 * stand in for the user, so a test queues the answer first, then calls the export, then reads the
 * recorded request. Each test has its own document and starts from an empty folder, to which an
 * environment variable points the reports folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <dlg/FileDialogs.h>
#include <reportexport/Export.h>
#include <rt/Error.h>

#include "Vendas.h"

namespace fs = std::filesystem;

namespace {

// A report with a title of its own choosing, and a reports folder of the test's.
class Protocols : public ::testing::Test {
protected:
    // The folder is removed, not created, so a test can see the export make the reports folder
    // itself. The failure handler turns a complaint of the scripted dialogs into a failure of the
    // running test.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("report_export_protocols_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        setenv("RETAGUARDA_RELATORIOS", (dir_ / "Relatorios").c_str(), 1);
        dialogs_ = std::make_shared<dlg::ScriptedFileDialogs>();
        dialogs_->SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
        scope_ = std::make_unique<dlg::ScopedFileDialogService>(dialogs_);
    }
    // The variable belongs to the whole process and would otherwise reach whatever runs next.
    void TearDown() override {
        scope_.reset();
        unsetenv("RETAGUARDA_RELATORIOS");
        fs::remove_all(dir_);
    }
    static rpt::Document Run(const std::string& documentName, const std::string& caption = "Relatório de Vendas") {
        exporta::testing::arVendas layout;
        layout.DocumentName = documentName;
        layout.Caption = caption;
        return rpt::Run(layout);
    }
    fs::path dir_;
    std::shared_ptr<dlg::ScriptedFileDialogs> dialogs_;
    std::unique_ptr<dlg::ScopedFileDialogService> scope_;
};

TEST_F(Protocols, EachExportToolSavesWithItsExtensionAndOtherCaptionsDoNothing) {
    rpt::Document doc = Run("Vendas");
    struct Case {
        const char* tool;
        const char* extension;
        const char* magic;  // the file's first bytes
    } cases[] = {{"Gerar PDF", ".pdf", "%PDF"}, {"Gerar Excel", ".xlsx", "PK"}, {"Gerar RTF", ".rtf", "{\\rtf1"},
                 {"Gerar HTML", ".html", "<!DOCTYPE html>"}, {"Gerar Texto", ".txt", " "}};
    for (const auto& c : cases) {
        // The answer has no extension, so the one on the written file comes from the tool.
        dialogs_->ExpectSave((dir_ / "vendas").string());
        auto written = rpt::ExportaPorFerramenta(doc, c.tool);
        ASSERT_TRUE(written) << c.tool;
        EXPECT_EQ(*written, dir_ / (std::string("vendas") + c.extension));
        std::ifstream in(*written, std::ios::binary);
        // Sized to the expected bytes; a shorter file leaves NULs at the end and the comparison
        // fails.
        std::string head(std::strlen(c.magic), '\0');
        in.read(head.data(), head.size());
        EXPECT_EQ(head, c.magic) << c.tool;
        const auto& asked = dialogs_->Requests().back();
        EXPECT_EQ(asked.kind, dlg::FileDialogRequest::Kind::Save);
        EXPECT_EQ(asked.title, "Selecionar local para salvar");
        EXPECT_EQ(asked.filter, std::string("*") + c.extension + "|*" + c.extension);
        EXPECT_EQ(asked.initDir, (dir_ / "Relatorios").string());
        EXPECT_EQ(asked.fileName, "Vendas");
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "Relatorios"));  // made when missing
    const auto asked = dialogs_->Requests().size();
    // Captions match exactly, case included: "gerar pdf" is not "Gerar PDF". The unchanged request
    // count shows that no dialog was opened either.
    for (const char* other : {"Email", "Imprimir", "gerar pdf", ""}) EXPECT_FALSE(rpt::ExportaPorFerramenta(doc, other)) << other;
    EXPECT_EQ(dialogs_->Requests().size(), asked);
}

TEST_F(Protocols, TheExtensionIsAppendedOnlyWhenMissingInAnyCase) {
    rpt::Document doc = Run("Vendas");
    fs::create_directories(dir_);
    struct Case {
        const char* typed;
        const char* written;
    } cases[] = {{"vendas", "vendas.xlsx"}, {"Vendas.XLSX", "Vendas.XLSX"}, {"vendas.xlsx", "vendas.xlsx"},
                 {"vendas.xls", "vendas.xls.xlsx"}};
    for (const auto& c : cases) {
        dialogs_->ExpectSave((dir_ / c.typed).string());
        // Only the whole extension counts as present: "vendas.xls" becomes "vendas.xls.xlsx",
        // while "Vendas.XLSX" keeps its own case. An empty result compares unequal to any path.
        EXPECT_EQ(rpt::ExportaPorFerramenta(doc, "Gerar Excel"), dir_ / c.written) << c.typed;
        EXPECT_TRUE(fs::exists(dir_ / c.written)) << c.written;
    }
}

TEST_F(Protocols, ACancelWritesNothing) {
    rpt::Document doc = Run("Vendas");
    dialogs_->ExpectCancel(dlg::FileDialogRequest::Kind::Save);
    EXPECT_FALSE(rpt::ExportaPorFerramenta(doc, "Gerar PDF"));
    // The folder exists even after a cancel, as is_empty throws on a missing path.
    EXPECT_TRUE(fs::is_empty(dir_ / "Relatorios"));
}

TEST_F(Protocols, TheProposedNameIsTheTitleMadeAFileName) {
    struct Case {
        const char* documentName;
        const char* caption;
        const char* proposed;
    } cases[] = {{"Vendas 01/2025", "x", "Vendas 01-2025"}, {"", "Relatório Pedido de Compra", "Relatório Pedido de Compra"},
                 {"Linha\r\nDupla", "", "Linha--Dupla"}, {"", "", "arVendas"}};
    // The document name comes first, then the caption, then the layout's own name. Characters
    // unfit for a file name become one '-' each, so CR LF gives "--".
    for (const auto& c : cases) {
        rpt::Document doc = Run(c.documentName, c.caption);
        // A cancel is enough here, since the proposed name is already in the recorded request.
        dialogs_->ExpectCancel(dlg::FileDialogRequest::Kind::Save);
        rpt::ExportaPorFerramenta(doc, "Gerar RTF");
        EXPECT_EQ(dialogs_->Requests().back().fileName, c.proposed);
        EXPECT_EQ(rpt::NomeArquivo(doc), c.proposed);
    }
}

TEST_F(Protocols, TheMailedPdfLivesInAPrivateFolderOnlyDuringTheCall) {
    rpt::Document doc = Run("Pedido de Compra");
    // The callback returns normally in the first pass and raises in the second; the file and its
    // folder must be gone after both.
    for (bool fails : {false, true}) {
        fs::path seen;
        auto open = [&](const fs::path& anexo) {
            seen = anexo;
            EXPECT_EQ(anexo.filename(), "Pedido de Compra.pdf");
            EXPECT_TRUE(fs::is_regular_file(anexo));
            std::ifstream in(anexo, std::ios::binary);
            std::string head(4, '\0');
            in.read(head.data(), 4);
            EXPECT_EQ(head, "%PDF");
            struct stat st{};
            ASSERT_EQ(stat(anexo.parent_path().c_str(), &st), 0);
            // The mask drops the file type bits and leaves the permissions: the owner has full
            // access, group and others none.
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            EXPECT_EQ(anexo.parent_path().parent_path(), fs::temp_directory_path());
            if (fails) rt::Raise(91);
        };
        if (fails)
            EXPECT_THROW(rpt::EnviaPdfAnexo(doc, open), rt::Error);
        else
            rpt::EnviaPdfAnexo(doc, open);
        // An empty path means the callback never ran, and the two checks below would then pass
        // without proving anything.
        ASSERT_FALSE(seen.empty());
        EXPECT_FALSE(fs::exists(seen)) << fails;
        EXPECT_FALSE(fs::exists(seen.parent_path())) << fails;
    }
}

} // namespace
