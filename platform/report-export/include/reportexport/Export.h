#pragma once
// The exports of finished report documents: PDF (the Qt rendering's),
// spreadsheet, RTF, HTML and text, each written from the pages as they were
// laid out (the layout never runs again) through a temporary name renamed
// at the end; and the report frame's two protocols around them: saving by
// a viewer tool's caption, and a PDF attachment for the e-mail screen.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <report/Document.h>

namespace rpt {

enum class FormatoExportacao { Pdf, Planilha, Rtf, Html, Texto };

// ".pdf", ".xlsx", ".rtf", ".html", ".txt".
const char* ExtensaoDe(FormatoExportacao formato) noexcept;

// Writes the document in the format to the file; a failure raises a
// run-time error with a Portuguese text, leaves no partial file and keeps
// an existing one.
void Exporta(const Document& doc, FormatoExportacao formato, const std::filesystem::path& arquivo);

// The writers. Spreadsheet: a row per printed line, columns from the texts'
// left edges, the page header once and no page footers; numbers and dates
// are typed cells with their format, texts stay text. Text: UTF-8 with CR
// LF, a character per twipsPorColuna, a form feed between pages.
void ExportaPlanilha(const Document& doc, const std::filesystem::path& arquivo);
void ExportaRtf(const Document& doc, const std::filesystem::path& arquivo);
void ExportaHtml(const Document& doc, const std::filesystem::path& arquivo);
inline constexpr int TwipsPorColunaTexto = 100;
void ExportaTexto(const Document& doc, const std::filesystem::path& arquivo, int twipsPorColuna = TwipsPorColunaTexto);

// The format of a viewer tool: "Gerar PDF", "Gerar Excel", "Gerar Texto",
// "Gerar RTF", "Gerar HTML"; nothing for any other caption.
std::optional<FormatoExportacao> FormatoDaFerramenta(std::string_view caption);

// Where reports are saved: the folder of RETAGUARDA_RELATORIOS, by default
// ~/Relatorios; made when missing.
std::filesystem::path PastaRelatorios();

// The document's title as a file name: "/" and control characters become
// "-".
std::string NomeArquivo(const Document& doc);

// The report frame's save: for an export tool's caption, the save dialog
// ("Selecionar local para salvar", filter "*.ext|*.ext", the reports folder,
// the title proposed), then the export to the name chosen with the
// extension appended when it is missing (in any case). Returns the file
// written; nothing for a caption of no export or a cancel. A failure raises.
std::optional<std::filesystem::path> ExportaPorFerramenta(const Document& doc, std::string_view caption);

// The report frame's e-mail attachment: writes "<title>.pdf" into a new
// folder of its own (mode 0700) under the temporary directory, calls
// openMailScreen with its path (the screen is modal) and removes the file
// and the folder afterwards, also when the call raises.
void EnviaPdfAnexo(const Document& doc, const std::function<void(const std::filesystem::path&)>& openMailScreen);

} // namespace rpt
