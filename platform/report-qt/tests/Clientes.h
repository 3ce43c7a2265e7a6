/*
 * Builds a report whose constructor lays out the bands and whose two overrides feed it ten fixed
 * rows. The controls and the rows meet only through the field names, so a name changed in one
 * place must change in the others. The band heights decide where the pages break, and the tests
 * look for texts in that page order.
 */
#pragma once
// The three-page fixture of the rendering tests.
#include <report/Report.h>
#include <rt/Decimal.h>

namespace reportqt::testing {

// Three pages of accented names, each page's footer "Página N de M", and a
// bar code in the report header.
class arClientes : public rpt::Report {
public:
    arClientes() {
        Name = "arClientes";
        DocumentName = "Relatório de Clientes";
        PageSettings.TopMargin = PageSettings.BottomMargin = 840;
        PageSettings.LeftMargin = PageSettings.RightMargin = 640;
        auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 1200);
        auto& bars = rh.Add<rpt::Barcode>("bcCodigo");
        bars.Caption = "1.234";
        bars.Width = 4000;
        bars.Height = 1000;
        auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 400);
        auto& titulo = ph.Add<rpt::Label>("lblTitulo");
        titulo.Caption = "Relação de clientes";
        titulo.Width = 6000;
        titulo.Height = 300;
        titulo.Font.Bold = true;
        // Ten bands this tall make the three pages: the first ends after the fourth name, and the
        // fifth opens the second.
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 3000);
        auto& nome = d.Add<rpt::TextBox>("txtNome");
        nome.DataField = "Nome";
        nome.Width = 6000;
        nome.Height = 300;
        auto& valor = d.Add<rpt::TextBox>("txtValor");
        valor.DataField = "Valor";
        valor.OutputFormat = "##,###,##0.00";
        valor.Left = 7000;
        valor.Width = 2000;
        valor.Height = 300;
        valor.Alignment = rpt::Alignment::Right;
        // Y1 and Y2 are equal, so the rule is level, 100 above the bottom of the 3000-high band.
        d.Add<rpt::Line>("linSeparador").Y1 = 2900;
        static_cast<rpt::Line&>(d.Controls("linSeparador")).Y2 = 2900;
        static_cast<rpt::Line&>(d.Controls("linSeparador")).X2 = 10000;
        auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 300);
        // The footer's boxes abut, each starting where the last ends (7000 + 700 = 7700), so the
        // four read as one phrase.
        auto add = [&](const char* name, int left, int width) -> rpt::TextBox& {
            auto& t = pf.Add<rpt::TextBox>(name);
            t.Left = left;
            t.Width = width;
            t.Height = 250;
            return t;
        };
        add("lblPagina", 7000, 700).SetText("Página");
        add("txtPaginaNumero", 7700, 300).Summary = rpt::SummaryType::PageNumber;
        add("lblDe", 8000, 300).SetText("de");
        add("txtPaginaTotal", 8300, 300).Summary = rpt::SummaryType::PageCount;
    }
    void DataInitialize() override {
        Fields.Add("Nome");
        Fields.Add("Valor");
    }
    void FetchData(bool& eof) override {
        static const char* nomes[] = {"José Conceição", "Ana Müller", "João Ávila", "Márcia Ângela", "Lúcia Ótima",
                                      "Íris Úrsula", "Açaí Ltda", "Pão & Cia", "Fênix Eletrônica", "Último Cliente"};
        // Leaves eof as the caller passed it: the run ends here only if it came in true.
        if (next_ >= 10) return;
        Fields["Nome"].Value = nomes[next_];
        // Counts in hundredths and divides as decimals: the first row is 123456 / 100 = 1234.56,
        // printed "1.234,56", the tenth 12345.60.
        Fields["Valor"].Value = rt::Variant(rt::Decimal::FromInt64(123456 * (next_ + 1)) / rt::Decimal::FromInt64(100));
        ++next_;
        eof = false;
    }

private:
    // Not reset by DataInitialize, so an instance gives its rows once.
    int next_ = 0;
};

} // namespace reportqt::testing
