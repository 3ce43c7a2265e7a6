#pragma once
// What a document's preview sends out, read back as text: "Gerar PDF"
// through a scripted save dialog into a folder of the test's own, and
// "Email" through a movement display that keeps the request and the text of
// the attached PDF while it exists. For the tests that check which pages and
// which recipient a preview's tools act on.

#include <com/Registry.h>
#include <domain/email/dtoDadosEnvioEmail.h>
#include <domain/interfaces/cIDisplayMovimento.h>

#include <dlg/FileDialogs.h>
#include <report/Viewer.h>
#include <reportqt/Render.h>
#include <ui/Input.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class ExportacoesDaPrevia {
public:
    struct Envio {
        dtoDadosEnvioEmail pedido;
        std::string textoAnexo;  // the attachment's text, blanks squeezed
    };

    explicit ExportacoesDaPrevia(const std::string& nome)
        : pasta_(std::filesystem::temp_directory_path() / (nome + "_" + std::to_string(getpid()))),
          arquivos_(std::make_shared<dlg::ScriptedFileDialogs>()), escopo_(arquivos_),
          movimento_("Holvex.cDisplayMovimentos", [] { return rt::ObjectPtr(std::make_shared<Gravador>()); }) {
        std::filesystem::remove_all(pasta_);
        std::filesystem::create_directories(pasta_);
        arquivos_->SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
        Envios().clear();
        // Every page written is measured while its boxes are known.
        hookAntes_ = reportqt::SetPdfHook([](const rpt::Document& doc, const std::filesystem::path& pdf) {
            for (const std::string& corte : reportqt::TextsCut(doc))
                ADD_FAILURE() << "texto cortado em " << pdf.filename().string() << ", " << corte;
        });
    }
    ~ExportacoesDaPrevia() {
        reportqt::SetPdfHook(std::move(hookAntes_));
        std::filesystem::remove_all(pasta_);
    }

    // A PDF's text as pdftotext lays it out, each run of blanks made one.
    static std::string TextoPdf(const std::filesystem::path& pdf) {
        std::string bruto;
        if (FILE* p = popen(("pdftotext -layout '" + pdf.string() + "' - 2>&1").c_str(), "r")) {
            char buf[4096];
            for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) bruto.append(buf, n);
            pclose(p);
        }
        std::string texto;
        for (char c : bruto)
            if (c != ' ' || texto.empty() || texto.back() != ' ') texto += c;
        return texto;
    }

    // "Gerar PDF" on the preview, saved as <nome>.pdf: its text.
    std::string GeraPdf(rpt::Viewer& previa, const std::string& nome) {
        arquivos_->ExpectSave((pasta_ / nome).string());
        ui::user::ClickButton(previa.tbFerramentas, "Gerar PDF");
        const auto pdf = pasta_ / (nome + ".pdf");
        EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
        return TextoPdf(pdf);
    }

    // "Gerar Texto" on the preview, saved as <nome>.txt: the file.
    std::string GeraTexto(rpt::Viewer& previa, const std::string& nome) {
        arquivos_->ExpectSave((pasta_ / nome).string());
        ui::user::ClickButton(previa.tbFerramentas, "Gerar Texto");
        std::ifstream in(pasta_ / (nome + ".txt"), std::ios::binary);
        EXPECT_TRUE(in) << nome;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // "Email" on the preview: the one request the mail screen got.
    Envio Email(rpt::Viewer& previa) {
        Envios().clear();
        ui::user::ClickButton(previa.tbFerramentas, "Email");
        EXPECT_EQ(Envios().size(), 1u);
        return Envios().empty() ? Envio{} : Envios().front();
    }

private:
    class Gravador : public cIDisplayMovimento {
    public:
        void EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>& dto) override {
            Envios().push_back({*dto, TextoPdf(dto->LocalAnexo)});
        }
    };
    static std::vector<Envio>& Envios() {
        static std::vector<Envio> e;
        return e;
    }

    std::filesystem::path pasta_;
    std::shared_ptr<dlg::ScriptedFileDialogs> arquivos_;
    dlg::ScopedFileDialogService escopo_;
    com::ScopedClassRegistration movimento_;
    reportqt::PdfHook hookAntes_;
};
