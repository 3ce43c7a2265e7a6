/*
 * Supplies six fixed sales and a report layout that prints them, so that tests of the exports have
 * a document whose every text is known. The constructor places captions and boxes in three
 * sections; each detail box names the field it prints. DataInitialize declares those fields and
 * rewinds, then every FetchData call copies one sale into them until the list is used up. The
 * field names tie the three together and must agree.
 */
#pragma once
// The exports' three-page fixture: a page header of captions, two sales a
// page (accents, a code with leading zeros, amounts, a date, a text that
// looks like markup) and "Página N de M" in the page footer.
#include <string>
#include <vector>

#include <report/Report.h>
#include <rt/Date.h>

namespace exporta::testing {

// valor is only pointed at, so its text must live as long as the sale, as the literals below do.
struct Venda {
    std::string codigo, cliente;
    const char* valor;  // invariant decimal text
};

inline std::vector<Venda> Vendas() {
    return {{"000123", "José Conceição", "1234.50"}, {"000124", "<b> & Cia", "-0.50"},
            {"000125", "Márcia Ângela", "10"},      {"000126", "Lúcia Ótima", "20.25"},
            {"000127", "Açaí Ltda", "30"},          {"000128", "Último Cliente", "40"}};
}

class arVendas : public rpt::Report {
public:
    arVendas() {
        Name = "arVendas";
        Caption = "Relatório de Vendas";
        PageSettings.TopMargin = PageSettings.BottomMargin = 840;
        PageSettings.LeftMargin = PageSettings.RightMargin = 640;
        auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 600);
        Caption_(ph, "lblCodigo", "Código", 0, 1000);
        Caption_(ph, "lblCliente", "Cliente", 1200, 3000);
        Caption_(ph, "lblValor", "Valor", 4400, 1500).Alignment = rpt::Alignment::Right;
        Caption_(ph, "lblData", "Data", 6200, 1400);
        auto& linha = ph.Add<rpt::Line>("linCabecalho");
        // Equal Y values make the rule horizontal; 400 puts it under the captions, which are 250
        // high, and inside the 600 of the header.
        linha.Y1 = linha.Y2 = 400;
        linha.X2 = 10000;
        // The height sets the paging: two details take 12000 and a third would need 18000.
        // Changing it, the margins or the number of sales can change the three pages.
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 6000);
        Box(d, "txtCodigo", "Codigo", 0, 1000, "");
        Box(d, "txtCliente", "Cliente", 1200, 3000, "");
        Box(d, "txtValor", "Valor", 4400, 1500, "##,###,##0.00").Alignment = rpt::Alignment::Right;
        Box(d, "txtData", "Data", 6200, 1400, "dd/mm/yyyy");
        auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 300);
        Caption_(pf, "lblPagina", "Página", 7000, 700);
        // This number comes from Summary; no fetched field feeds it.
        Box(pf, "txtPaginaNumero", "", 7700, 300, "").Summary = rpt::SummaryType::PageNumber;
        Caption_(pf, "lblDe", "de", 8000, 300);
        Box(pf, "txtPaginaTotal", "", 8300, 300, "").Summary = rpt::SummaryType::PageCount;
    }
    void DataInitialize() override {
        for (const char* f : {"Codigo", "Cliente", "Valor", "Data"}) Fields.Add(f);
        next_ = 0;
    }
    void FetchData(bool& eof) override {
        // Built once and shared by every layout of this type, while next_ belongs to each, so two
        // layouts do not disturb each other's place.
        static const auto vendas = Vendas();
        // Returning without touching eof ends the data; only a delivered row clears it.
        if (next_ >= vendas.size()) return;
        const auto& v = vendas[next_++];
        Fields["Codigo"].Value = v.codigo;
        Fields["Cliente"].Value = v.cliente;
        Fields["Valor"].Value = rt::Variant(rt::Decimal::Parse(v.valor));
        Fields["Data"].Value = rt::DateSerial(2025, 3, 5);
        eof = false;
    }

private:
    // Returns the new label so that the caller can set one more property in the same statement, as
    // the right-aligned "Valor" does.
    static rpt::Label& Caption_(rpt::Section& s, const char* name, const char* caption, int left, int width) {
        auto& l = s.Add<rpt::Label>(name);
        l.Caption = caption;
        l.Left = left;
        l.Width = width;
        l.Height = 250;
        return l;
    }
    static rpt::TextBox& Box(rpt::Section& s, const char* name, const char* field, int left, int width, const char* format) {
        auto& t = s.Add<rpt::TextBox>(name);
        t.DataField = field;
        t.Left = left;
        t.Width = width;
        t.Height = 250;
        t.OutputFormat = format;
        return t;
    }
    std::size_t next_ = 0;
};

} // namespace exporta::testing
