/*
 * Makes up a product listing of any chosen length and measures one run of it. The layout computes
 * each row from its number, so equal row counts give equal data and no stored list of rows adds to
 * the memory measured. RunOnce builds the layout, runs it and passes the finished document to the
 * caller's writer before it reports the figures. The layout can also be run without RunOnce, as
 * the benchmark loops do.
 */
#pragma once
// The benchmark's listing: five columns on a 240-twip detail, a page header
// and "Página N de M" in the page footer, rows made up as they are fetched.
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>

#include <report/Document.h>

namespace bench {

class arListagem : public rpt::Report {
public:
    explicit arListagem(int rows) : rows_(rows) {
        Name = "arListagem";
        DocumentName = "Listagem de Produtos";
        PageSettings.LeftMargin = PageSettings.RightMargin = 640;
        PageSettings.TopMargin = PageSettings.BottomMargin = 840;
        auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 600);
        auto& titulo = ph.Add<rpt::Label>("lblTitulo");
        titulo.Caption = "Listagem de Produtos";
        titulo.Width = 6000;
        titulo.Height = 300;
        titulo.Font.Bold = true;
        auto& linha = ph.Add<rpt::Line>("linCabecalho");
        linha.Y1 = linha.Y2 = 500;
        linha.X2 = 10600;
        // The detail is exactly as high as its boxes, 240, so rows follow each other with no gap.
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 240);
        Column(d, "txtCodigo", "Codigo", 0, 1000, "000000");
        Column(d, "txtDescricao", "Descricao", 1100, 4400, "");
        Column(d, "txtUnidade", "Unidade", 5600, 600, "");
        Column(d, "txtQuantidade", "Quantidade", 6300, 1800, "#,##0.000").Alignment = rpt::Alignment::Right;
        // Columns stand 100 apart and the last ends at 8200 + 2400 = 10600, where the header's
        // rule ends too. The footer's last box also ends there, at 10100 + 500.
        Column(d, "txtValor", "Valor", 8200, 2400, "##,###,##0.00").Alignment = rpt::Alignment::Right;
        auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 300);
        auto& pagina = pf.Add<rpt::Label>("lblPagina");
        pagina.Caption = "Página";
        pagina.Left = 8600;
        pagina.Width = 700;
        pagina.Height = 240;
        Column(pf, "txtPaginaNumero", "", 9300, 500, "").Summary = rpt::SummaryType::PageNumber;
        auto& de = pf.Add<rpt::Label>("lblDe");
        de.Caption = "de";
        de.Left = 9800;
        de.Width = 300;
        de.Height = 240;
        Column(pf, "txtPaginaTotal", "", 10100, 500, "").Summary = rpt::SummaryType::PageCount;
    }

    void DataInitialize() override {
        // These names must match the fields given to Column and the ones FetchData fills.
        for (const char* f : {"Codigo", "Descricao", "Unidade", "Quantidade", "Valor"}) Fields.Add(f);
        next_ = 0;
    }
    void FetchData(bool& eof) override {
        // With zero or fewer rows the first call already ends the data, since eof is left as it
        // came.
        if (next_ >= rows_) return;
        // Counting up before use numbers the rows from 1 to rows_.
        ++next_;
        Fields["Codigo"].Value = next_;
        Fields["Descricao"].Value = "Produto de demonstração nº " + std::to_string(next_);
        Fields["Unidade"].Value = next_ % 3 ? "UN" : "CX";
        // Repeats every 97 rows, from 0 to 96 * 1.5 = 144; row 97 gives 0 again.
        Fields["Quantidade"].Value = (next_ % 97) * 1.5;
        // The LL makes the product 64-bit; in int it would overflow beyond about 1.74 million
        // rows. Dividing as Decimal gives exact cents: row 3 is 3702 / 100 = 37.02.
        Fields["Valor"].Value = rt::Variant(rt::Decimal::FromInt64(next_ * 1234LL) / rt::Decimal::FromInt64(100));
        eof = false;
    }

private:
    static rpt::TextBox& Column(rpt::Section& s, const char* name, const char* field, int left, int width, const char* format) {
        auto& t = s.Add<rpt::TextBox>(name);
        t.DataField = field;
        t.Left = left;
        t.Width = width;
        t.Height = 240;
        t.OutputFormat = format;
        return t;
    }
    int rows_;
    int next_ = 0;
};

// The benchmarks' child mode: one listing of that many rows laid out and
// handed to write, then its pages, seconds and peak memory on standard
// output (what the memory tests and the comparison script read).
template <class Write>
int RunOnce(int rows, Write&& write) {
    // The time covers building the layout, the run and write, but not freeing the document. If
    // write throws, no figures are printed.
    auto start = std::chrono::steady_clock::now();
    arListagem layout(rows);
    rpt::Document doc = rpt::Run(layout);
    write(doc);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage use{};
    // The peak is the whole process's since it started, in kilobytes on Linux, so a second listing
    // in the same process could not report a lower one.
    getrusage(RUSAGE_SELF, &use);
    std::printf("pages %d seconds %.2f peak_kb %ld\n", doc.PageCount(), seconds, use.ru_maxrss);
    return 0;
}

} // namespace bench
