#pragma once
// What every road test from the host's main window to a PDF sets up: the
// test store shared as the company of the session, a folder of its own for
// the PDFs (also the reports' folder), the scripted file dialogs that name
// the file "Gerar PDF" writes, and the guard of the screens left open.
// PdfLido reads a written PDF back as text and keeps its page 1 as
// <build>/screenshots/<figura>.png; each text of that page printed clipped by
// its box or over another text fails the test, as in the layouts' picture
// tests.
#include <mappers/testing/MapeadoresTest.h>

#include <domain/empresa/cDPEmpresas.h>

#include <dlg/FileDialogs.h>
#include <reportqt/Render.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

#include "JanelaPrincipal.h"
#include "SaidaComando.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

class RoteiroDoHost : public MapeadoresTest {
protected:
    // `pasta` names the run's PDF folder under the temporary folder.
    explicit RoteiroDoHost(std::string pasta) : nomePasta_(std::move(pasta)) {}

    void SetUp() override {
        MapeadoresTest::SetUp();
        empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA TESTE LTDA";
        empresa->NomeCidade = "CURITIBA";
        prps.CompartilharObj("5", empresa);
        pastaPdf = std::filesystem::temp_directory_path() / (nomePasta_ + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(pastaPdf);
        std::filesystem::create_directories(pastaPdf);
        setenv("RETAGUARDA_RELATORIOS", (pastaPdf / "Relatorios").c_str(), 1);
        arquivos = std::make_shared<dlg::ScriptedFileDialogs>();
        arquivos->SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
        escopoArquivos_ = std::make_unique<dlg::ScopedFileDialogService>(arquivos);
        // Page 1's texts are measured while the document is at hand: the PDF
        // read back no longer knows their boxes.
        pdfAntes_ = reportqt::SetPdfHook([this](const rpt::Document& doc, const std::filesystem::path& pdf) {
            cortes_[pdf.lexically_normal().string()] = reportqt::TextsCut(doc);
        });
    }

    void TearDown() override {
        reportqt::SetPdfHook(std::move(pdfAntes_));
        escopoArquivos_.reset();
        unsetenv("RETAGUARDA_RELATORIOS");
        std::filesystem::remove_all(pastaPdf);
        MapeadoresTest::TearDown();
    }

    // The main window shown, its open-inventory notice answered.
    std::shared_ptr<host::frm_principal> AbreJanela() {
        auto janela = ui::New<host::frm_principal>(nullptr);
        caixas->ExpectMsgBox();
        janela->Show();
        return janela;
    }

    // The text of a PDF written in the run's folder; with `figura`, its page 1
    // also goes to screenshots/<figura>.png.
    std::string PdfLido(const std::filesystem::path& pdf, const char* figura = nullptr) const {
        EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
        if (auto it = cortes_.find(pdf.lexically_normal().string()); it != cortes_.end()) {
            for (const std::string& corte : it->second)
                ADD_FAILURE() << "texto cortado em " << pdf.filename().string() << ", " << corte;
        } else {
            ADD_FAILURE() << pdf << " não foi escrito pela renderização dos relatórios";
        }
        const std::string lido = SaidaComando("pdftotext -layout '" + pdf.string() + "' -");
        const char* bin = std::getenv("PROJECT_BINARY_DIR");
        if (figura && bin) {
            const auto pasta = std::filesystem::path(bin) / "screenshots";
            std::filesystem::create_directories(pasta);
            const std::string png = (pasta / figura).string();
            std::filesystem::remove(png + ".png");
            SaidaComando("pdftoppm -r 70 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" + png + "'");
            EXPECT_TRUE(std::filesystem::exists(png + ".png")) << png;
        }
        return lido;
    }

    // "Gerar PDF" on the preview; answers the PDF's text, page 1 kept as
    // screenshots/<figura>.png.
    std::string GeraPdf(ui::Form& preview, const char* figura) {
        arquivos->ExpectSave((pastaPdf / figura).string());
        auto* barra = preview.FindControlAs<ui::Toolbar>("tbFerramentas");
        if (!barra) throw std::runtime_error("sem a barra da visualização");
        ui::user::ClickButton(*barra, "Gerar PDF");
        return PdfLido(pastaPdf / (std::string(figura) + ".pdf"), figura);
    }
    // A main-window entry whose preview is modal: "Gerar PDF" on it, then it
    // is closed; answers the PDF's text, page 1 kept as screenshots/<figura>.png.
    std::string ImprimeModal(host::frm_principal& janela, const char* botao, const char* figura) {
        std::string lido;
        telas->ExpectModal("Visualizador", [&](ui::Form& preview) {
            lido = GeraPdf(preview, figura);
            preview.Unload();
        });
        Clica(janela, botao);
        return lido;
    }
    // A PDF's text lines, blanks squeezed, empty lines left out.
    static std::vector<std::string> LinhasDoPdf(const std::string& texto) {
        std::vector<std::string> linhas;
        std::istringstream in(texto);
        for (std::string l; std::getline(in, l);) {
            std::string curta;
            for (char c : l)
                if (c != ' ' || (!curta.empty() && curta.back() != ' ')) curta += c;
            while (!curta.empty() && curta.back() == ' ') curta.pop_back();
            if (!curta.empty()) linhas.push_back(curta);
        }
        return linhas;
    }
    static void Clica(host::frm_principal& janela, const char* botao) {
        ui::CommandButton* b = janela.Botao(botao);
        if (!b) throw std::runtime_error(std::string("sem o botão ") + botao);
        ui::user::Click(*b);
    }

    template <class T>
    static T& Controle(const ui::Form& f, const char* nome) {
        T* c = f.FindControlAs<T>(nome);
        if (!c) throw std::runtime_error(std::string("sem o controle ") + nome);
        return *c;
    }

    std::shared_ptr<cDPEmpresas> empresa;
    ui::test::ScreensGuard telas;
    std::filesystem::path pastaPdf;
    std::shared_ptr<dlg::ScriptedFileDialogs> arquivos;

private:
    std::string nomePasta_;
    std::unique_ptr<dlg::ScopedFileDialogService> escopoArquivos_;
    reportqt::PdfHook pdfAntes_;
    std::map<std::string, std::vector<std::string>> cortes_;  // page 1's cut texts, by PDF written
};
