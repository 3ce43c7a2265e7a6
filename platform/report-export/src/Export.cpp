/*
 * Chooses the writer for a format and wraps it in the two ways the user reaches it. Saving goes
 * from the tool's caption to a format, then through the dialog to a file name and on to Exporta.
 * Mailing always writes a PDF, into a private folder that lasts only as long as the mail screen
 * call.
 */
#include <reportexport/Export.h>

#include <cstdlib>
#include <unistd.h>

#include <dlg/FileDialogs.h>
#include <reportqt/Render.h>
#include <rt/Error.h>
#include <rt/Strings.h>

namespace rpt {

namespace fs = std::filesystem;

const char* ExtensaoDe(FormatoExportacao formato) noexcept {
    switch (formato) {
    case FormatoExportacao::Pdf: return ".pdf";
    case FormatoExportacao::Planilha: return ".xlsx";
    case FormatoExportacao::Rtf: return ".rtf";
    case FormatoExportacao::Html: return ".html";
    case FormatoExportacao::Texto: return ".txt";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

void Exporta(const Document& doc, FormatoExportacao formato, const fs::path& arquivo) {
    switch (formato) {
    case FormatoExportacao::Pdf: return reportqt::WritePdf(doc, arquivo);
    case FormatoExportacao::Planilha: return ExportaPlanilha(doc, arquivo);
    case FormatoExportacao::Rtf: return ExportaRtf(doc, arquivo);
    case FormatoExportacao::Html: return ExportaHtml(doc, arquivo);
    case FormatoExportacao::Texto: return ExportaTexto(doc, arquivo);
    }
}

std::optional<FormatoExportacao> FormatoDaFerramenta(std::string_view caption) {
    // Captions must match exactly, case included; "gerar pdf" is no export.
    if (caption == "Gerar PDF") return FormatoExportacao::Pdf;
    if (caption == "Gerar Excel") return FormatoExportacao::Planilha;
    if (caption == "Gerar RTF") return FormatoExportacao::Rtf;
    if (caption == "Gerar HTML") return FormatoExportacao::Html;
    if (caption == "Gerar Texto") return FormatoExportacao::Texto;
    return std::nullopt;
}

fs::path PastaRelatorios() {
    fs::path pasta;
    // An empty setting counts as unset.
    if (const char* setting = std::getenv("RETAGUARDA_RELATORIOS"); setting && *setting) {
        pasta = setting;
    } else {
        const char* home = std::getenv("HOME");
        pasta = fs::path(home && *home ? home : fs::temp_directory_path().c_str()) / "Relatorios";
    }
    std::error_code ec;
    fs::create_directories(pasta, ec);
    // The outcome is judged by whether the folder is there, not by the creation's error code, so a
    // plain file of that name also raises.
    if (!fs::is_directory(pasta, ec)) rt::Raise(76, "Não foi possível criar a pasta dos relatórios " + pasta.string() + ".");
    return pasta;
}

std::string NomeArquivo(const Document& doc) {
    std::string nome = doc.Title();
    for (char& c : nome)
        if (c == '/' || static_cast<unsigned char>(c) < 32 || c == 127) c = '-';
    return nome;
}

std::optional<fs::path> ExportaPorFerramenta(const Document& doc, std::string_view caption) {
    const auto formato = FormatoDaFerramenta(caption);
    // Leaves before the reports folder is made or a dialog is shown.
    if (!formato) return std::nullopt;
    const std::string extensao = ExtensaoDe(*formato);
    dlg::CommonDialog dialogo;
    dialogo.DialogTitle = "Selecionar local para salvar";
    dialogo.Filter = "*" + extensao + "|*" + extensao;
    dialogo.InitDir = PastaRelatorios().string();
    dialogo.FileName = NomeArquivo(doc);
    if (!dialogo.ShowSave() || dialogo.FileName.empty()) return std::nullopt;
    std::string nome = dialogo.FileName;
    // The length is checked first, as the subtraction would wrap around for a name shorter than
    // the extension. For Excel, "lista.XLSX" stays as it is and "lista.xls" becomes
    // "lista.xls.xlsx".
    const bool temExtensao = nome.size() >= extensao.size() &&
                             rt::EqualsText(std::string_view(nome).substr(nome.size() - extensao.size()), extensao);
    if (!temExtensao) nome += extensao;
    Exporta(doc, *formato, nome);
    return fs::path(nome);
}

void EnviaPdfAnexo(const Document& doc, const std::function<void(const fs::path&)>& openMailScreen) {
    std::string modelo = (fs::temp_directory_path() / "retaguarda-anexo-XXXXXX").string();
    // mkdtemp replaces the X's in place, so modelo holds the real folder name from here on and
    // must be a writable buffer.
    if (!mkdtemp(modelo.data())) rt::Raise(75, "Não foi possível criar a pasta temporária do anexo.");
    // The folder goes on every way out, with whatever is in it.
    struct Pasta {
        fs::path caminho;
        ~Pasta() {
            // With an error code the removal does not throw, which matters when the destructor
            // runs during another exception.
            std::error_code ec;
            fs::remove_all(caminho, ec);
        }
    } pasta{modelo};
    const fs::path anexo = pasta.caminho / (NomeArquivo(doc) + ".pdf");
    reportqt::WritePdf(doc, anexo);
    // The folder is removed when this function returns, so the callback has to finish with the
    // file before it returns.
    openMailScreen(anexo);
}

} // namespace rpt
