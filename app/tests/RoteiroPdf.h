/*
 * Gives each test an empty folder under the system's temporary directory, puts scripted file
 * dialogs in place for as long as the test runs, and turns an open preview into searchable text.
 * SetUp has to run before GeraPdf, which needs both the folder and the dialogs. TearDown undoes
 * this before the base class's own.
 */
#pragma once
// The PDF side of a road test: a reports folder of the test's own
// (RETAGUARDA_RELATORIOS), the scripted save dialog, and a preview's
// "Gerar PDF" read back with pdftotext, page 1 kept as
// <build>/screenshots/<figura>.png.

#include <mappers/testing/MapeadoresTest.h>

#include <dlg/FileDialogs.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

#include "SaidaComando.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class RoteiroPdf : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        // The process id keeps test processes running at once out of each other's folder; the
        // removal below clears leftovers under a reused id.
        pastaPdf = std::filesystem::temp_directory_path() / ("roteiro_pdf_" + std::to_string(getpid()));
        std::filesystem::remove_all(pastaPdf);
        std::filesystem::create_directories(pastaPdf);
        setenv("RETAGUARDA_RELATORIOS", (pastaPdf / "Relatorios").c_str(), 1);
        arquivos = std::make_shared<dlg::ScriptedFileDialogs>();
        arquivos->SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
        escopoArquivos = std::make_unique<dlg::ScopedFileDialogService>(arquivos);
    }
    void TearDown() override {
        escopoArquivos.reset();
        unsetenv("RETAGUARDA_RELATORIOS");
        std::filesystem::remove_all(pastaPdf);
        MapeadoresTest::TearDown();
    }

    // "Gerar PDF" on the open preview, saved as <figura>.pdf: its text.
    std::string GeraPdf(ui::Form& preview, const char* figura) {
        namespace fs = std::filesystem;
        // Queued before the click that asks for it, and without an extension: for figura "abc" the
        // answer ends in abc, and abc.pdf is then expected.
        arquivos->ExpectSave((pastaPdf / figura).string());
        auto* barra = preview.FindControlAs<ui::Toolbar>("tbFerramentas");
        if (!barra) {
            ADD_FAILURE() << "sem a barra do visualizador";
            return {};
        }
        ui::user::ClickButton(*barra, "Gerar PDF");
        const fs::path pdf = pastaPdf / (std::string(figura) + ".pdf");
        EXPECT_TRUE(fs::exists(pdf)) << pdf;
        if (const char* bin = std::getenv("PROJECT_BINARY_DIR")) {
            fs::create_directories(fs::path(bin) / "screenshots");
            const fs::path png = fs::path(bin) / "screenshots" / figura;
            // With the old image gone, the check below can only pass on one drawn by this call.
            fs::remove(png.string() + ".png");
            // -singlefile stops pdftoppm from adding a page number to the name.
            SaidaComando("pdftoppm -r 70 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
            EXPECT_TRUE(fs::exists(png.string() + ".png"));
        }
        // -layout keeps a row's columns on one line; the dash sends the text to standard output.
        return SaidaComando("pdftotext -layout '" + pdf.string() + "' -");
    }

    ui::test::ScreensGuard telas;
    std::filesystem::path pastaPdf;
    std::shared_ptr<dlg::ScriptedFileDialogs> arquivos;
    std::unique_ptr<dlg::ScopedFileDialogService> escopoArquivos;
};
