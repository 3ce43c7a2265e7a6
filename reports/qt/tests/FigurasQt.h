#pragma once
// Where the Qt picture tests put their pictures (the build folder's
// screenshots/) and page 1 of a layout's PDF as a PNG, the PDF kept beside it.

#include <report/Document.h>
#include <reportqt/Render.h>
#include <ui/Form.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace figuras {

inline std::filesystem::path Pasta() {
    const char* bin = std::getenv("PROJECT_BINARY_DIR");
    const std::filesystem::path pasta = std::filesystem::path(bin ? bin : ".") / "screenshots";
    std::filesystem::create_directories(pasta);
    return pasta;
}

// A finished document's page 1 (a preview's, say).
inline void FotografaDocumento(const rpt::Document& doc, const char* nome) {
    const std::filesystem::path pdf = Pasta() / (std::string(nome) + ".pdf");
    const std::filesystem::path png = Pasta() / (std::string(nome) + ".png");
    std::filesystem::remove(png);
    reportqt::WritePdf(doc, pdf);
    if (doc.PageCount() > 0)
        for (const std::string& corte : reportqt::TextsCut(doc, 0))
            ADD_FAILURE() << "texto cortado em " << nome << ".png, " << corte;
    const std::string cmd = "pdftoppm -r 70 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" +
                            (Pasta() / nome).string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_GT(std::filesystem::file_size(png), 0u) << nome;
}

inline void Fotografa(rpt::Report& layout, const char* nome) { FotografaDocumento(rpt::Run(layout), nome); }

// The screen, shown modeless, as a picture; unloaded afterwards.
inline void FotografaTela(ui::Form& tela, const char* nome, uiqt::test::PicturePlatform& plataforma) {
    tela.Show(ui::Modality::Modeless);
    plataforma.ProcessEvents();
    const std::filesystem::path figura = Pasta() / (std::string(nome) + ".png");
    std::filesystem::remove(figura);
    EXPECT_TRUE(uiqt::SaveFormPicture(tela, figura)) << nome;
    tela.Unload();
    plataforma.ProcessEvents();
}

} // namespace figuras
