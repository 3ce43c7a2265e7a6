#pragma once
// The frame every report of this library shares: the page header (company,
// city, date, report name, footer date and time), the printed summary of
// the filters chosen on the filter screen, the export tools of the preview
// and the sending of a report by e-mail as a PDF attachment.
//
//     void DataInitialize() override {
//         relatorios.MontaCabecalho(*this, true, "Relatório de Vendas", colFiltros);
//     }
//     void ToolbarClick(const std::string& tool) override { relatorios.GeraPDFExcel(tool, *this, dadosEmail); }
//
// A layout carries the labels lblempresa, lbl_cidade, lbl_data_atual and
// lbl_tiporelatorio (page header) and lbl_datarodape (page footer); for the
// filter summary, text boxes bound to "Filtro", "FiltroNome", "Filtro1" and
// "FiltroNome1". Every member traps its errors and reports them; nothing
// reaches the layout or the screen.
//
// The exports write the pages shown: the document of the preview whose tool
// was pressed (else the open preview of the layout), never a second run.

#include <rt/Collection.h>

#include <memory>
#include <string>

class dtoDadosEnvioEmail;

namespace rpt {
class Document;
class Report;
} // namespace rpt

namespace ui {
class Form;
} // namespace ui

class cRelatorios {
public:
    // strRazaoFantasia "Fantasia" shows the company's trade name, anything
    // else its corporate name. The filters print two to a row, caption and
    // value, each row's four texts padded with line breaks to the lines the
    // tallest prints, so that a value that wraps keeps the next caption
    // level with its own value.
    void MontaCabecalho(rpt::Report& actRelatorio, bool bolComFiltro, const std::string& strNomeRelatorio,
                        const std::shared_ptr<rt::Collection>& colFiltro, const std::string& strRazaoFantasia = {});
    // A preview tool pressed: "Email" mails the report (no request: an empty
    // one, the mail screen still opens); "Gerar PDF", "Gerar Excel" (.xlsx),
    // "Gerar Texto", "Gerar RTF", "Gerar HTML" save it where the user says.
    void GeraPDFExcel(const std::string& Button, rpt::Report& frmForm,
                      std::shared_ptr<dtoDadosEnvioEmail> dtoDadosEmail = nullptr);
    // The report as a PDF handed to the movement display's mail screen; the
    // file exists only while the screen is open.
    void ChamarTelaEmail(rpt::Report& frmForm, std::shared_ptr<dtoDadosEnvioEmail> dtoDadosEmail);
    // The screen's controls that carry a Tag, as filter lines ("1", "2", ...).
    void VerificaFiltrosSelecionados(const ui::Form& frmForm, std::shared_ptr<rt::Collection>& colFiltros);

    // The footer's fixed company text (lbl_tarvo, lblRodape): the setting
    // RETAGUARDA_RODAPE_RELATORIOS, empty when unset.
    static std::string TextoRodape();

private:
    // The pages of the layout's open preview; raises when it is not open.
    static const rpt::Document& PaginasMostradas(const rpt::Report& layout);
};
