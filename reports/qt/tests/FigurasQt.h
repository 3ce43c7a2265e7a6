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
#include <functional>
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
    for (const std::string& corte : reportqt::TextsCut(doc))
        ADD_FAILURE() << "texto cortado em " << nome << ".pdf, " << corte;
    const std::string cmd = "pdftoppm -r 70 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" +
                            (Pasta() / nome).string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_GT(std::filesystem::file_size(png), 0u) << nome;
}

inline void Fotografa(rpt::Report& layout, const char* nome) { FotografaDocumento(rpt::Run(layout), nome); }

// The screen, shown modeless, as a picture; `verifica` looks at the shown
// window before it is unloaded.
inline void FotografaTela(ui::Form& tela, const char* nome, uiqt::test::PicturePlatform& plataforma,
                          const std::function<void()>& verifica = {}) {
    tela.Show(ui::Modality::Modeless);
    plataforma.ProcessEvents();
    const std::filesystem::path figura = Pasta() / (std::string(nome) + ".png");
    std::filesystem::remove(figura);
    EXPECT_TRUE(uiqt::SaveFormPicture(tela, figura)) << nome;
    if (verifica) verifica();
    tela.Unload();
    plataforma.ProcessEvents();
}

} // namespace figuras
