/*
 * Prints one line per band with its share of the whole and sums the bands in the report footer.
 * DataInitialize reads the bands once to add up the number of titles and their value, then starts
 * the cursor for a second pass. FetchData divides each band by those totals, so they must be
 * complete before the first line is read. One column table shapes the headings, the detail boxes
 * and the footer's sums alike.
 */
#include <reports/financeiro/ar_ListInadimplenciaPorFaixa.h>

#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>
#include <domain/financeiro/dtoRelInadimplenciaPorFaixa.h>

#include <rt/Date.h>

namespace {

constexpr int kLarguraInadimplencia = 11400;  // portrait A4 within the margins
// A percent format multiplies by 100 itself, so the fields carry fractions: 0.25 prints as 25%.
constexpr const char* kPercentual = "0.00%";

// campo names the detail box and the field its total sums; formato and direita apply to the
// values, and a total takes the same formato.
struct ColunaInadimplencia {
    const char* campo;
    const char* legenda;
    int left, width;
    const char* formato;
    bool direita;
};
// Columns stand 60 apart: Faixa ends at 60 + 700 = 760 and the next starts at 820. The last ends
// at 9780 + 1500 = 11280.
const ColunaInadimplencia kColunasInadimplencia[] = {
    {"Faixa", "Faixa", 60, 700, "", false},
    {"DataInicioFaixa", "Inicio Período", 820, 1500, "", false},
    {"DataFinalFaixa", "Final Período", 2380, 1500, "", false},
    {"QtdeDias", "Qtde Dias", 3940, 1100, "", true},
    {"QtdeTitulos", "Qtde Títulos", 5100, 1300, "", true},
    {"PercentualTitulos", "Perc. Qtde", 6460, 1300, kPercentual, true},
    {"ValorTitulos", "Valor Títulos", 7820, 1900, cLayoutRelatorio::FormatoValorCurto, true},
    {"PercentualValor", "Perc. Valor", 9780, 1500, kPercentual, true},
};

// The open band ends on this date.
bool SemFim(const rt::Date& d) { return d.ToDouble() == rt::DateSerial(1900, 1, 1).ToDouble(); }

// Gives a fraction of one, not a percentage: 3 titles out of 12 give 0.25.
double Parte(double valor, double total) { return total == 0 ? 0.0 : valor / total; }

} // namespace

ar_ListInadimplenciaPorFaixa::ar_ListInadimplenciaPorFaixa() : cLayoutRelatorio("ar_ListInadimplenciaPorFaixa") {
    DocumentName = "Relatório Inadimplencia Por Faixa de Período";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    int y = 60 + BlocoCabecalho(ph, 60, kLarguraInadimplencia);
    Linha(ph, "linCabecalho", y, 60, kLarguraInadimplencia - 60);
    y += 60;
    for (const ColunaInadimplencia& c : kColunasInadimplencia)
        Rotulo(ph, std::string("lbl") + c.campo, c.legenda, c.left, y, c.width, 240,
               c.direita ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    y += 260;
    Linha(ph, "linColunas", y, 60, kLarguraInadimplencia - 60);
    // The height is known only now, after the headings and the lower rule have been placed.
    ph.Height = y + 40;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    for (const ColunaInadimplencia& c : kColunasInadimplencia)
        Caixa(d, c.campo, c.left, 20, c.width, c.formato, c.direita ? rpt::Alignment::Right : rpt::Alignment::Left);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraInadimplencia, true);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 400);
    Linha(rf, "linTotais", 20, 60, kLarguraInadimplencia - 60);
    Rotulo(rf, "lblTotalGeral", "Total Geral....:", 60, 80, 2300, 240, rpt::Alignment::Left, true);
    for (const ColunaInadimplencia& c : kColunasInadimplencia) {
        // The band's name and dates have nothing to add up, and the footer's caption stands in
        // their place. The other five columns get a sum; the fractions add up to 1, printed as
        // 100%, when the totals are not zero.
        if (c.campo == std::string("Faixa") || c.campo == std::string("DataInicioFaixa") ||
            c.campo == std::string("DataFinalFaixa"))
            continue;
        // The "txtTotal" prefix keeps the name apart from the detail box of the same field, so
        // DataField has to make the link.
        auto& t = Caixa(rf, std::string("txtTotal") + c.campo, c.left, 80, c.width, c.formato, rpt::Alignment::Right);
        t.DataField = c.campo;
        t.Summary = rpt::SummaryType::Sum;
        t.Font.Bold = true;
    }
    // Within the sheet's printable width.
    Estreita(11400, 11280);
}

void ar_ListInadimplenciaPorFaixa::DataInitialize() {
    // Without a DPFaixaPeriodo both the filters and the bands are null: the summing loop is
    // skipped and the totals stay zero.
    MontaCabecalho(true, "Relatório Inadinplencia por Faixa de Periodo",
                   DPFaixaPeriodo ? DPFaixaPeriodo->colFiltros() : nullptr);
    DeclaraCampos({"Faixa", "DataInicioFaixa", "DataFinalFaixa", "QtdeDias", "QtdeTitulos", "PercentualTitulos",
                   "ValorTitulos", "PercentualValor"});
    // Reset because the loop adds to them; a second run would otherwise double the totals and
    // halve each share.
    totalTitulos_ = 0;
    totalValor_ = rt::Currency();
    auto bandas = DPFaixaPeriodo ? DPFaixaPeriodo->colPeriodosFaixa() : nullptr;
    if (bandas)
        for (const rt::Variant& v : *bandas) {
            auto b = v.AsObject<dtoRelInadimplenciaPorFaixa>();
            // An item of another type is left out of the totals.
            if (!b) continue;
            totalTitulos_ += b->QtdeTitulos;
            totalValor_ = totalValor_ + b->ValorTitulos;
        }
    // Started after the summing pass, so no line is fetched before the totals are ready.
    cursor_.Inicia(bandas);
}

void ar_ListInadimplenciaPorFaixa::FetchData(bool& eof) {
    auto b = cursor_.Proxima<dtoRelInadimplenciaPorFaixa>();
    // No band left: eof stays as it was passed in, and only a filled line sets it to false.
    if (!b) return;
    const bool aberta = SemFim(b->DataFinal);
    Campo("Faixa") = b->Identificador;
    Campo("DataInicioFaixa") = b->DataInicial;
    // Both fields are assigned for an open band as well, so it cannot show the end date or day
    // count of the band before it.
    Campo("DataFinalFaixa") = aberta ? rt::Variant() : rt::Variant(b->DataFinal);
    Campo("QtdeDias") = aberta ? rt::Variant::Null() : rt::Variant(b->QtdeDias);
    Campo("QtdeTitulos") = b->QtdeTitulos;
    // The counts turn into doubles as arguments, so 3 of 12 gives 0.25 where an integer division
    // would give 0.
    Campo("PercentualTitulos") = Parte(b->QtdeTitulos, totalTitulos_);
    Campo("ValorTitulos") = b->ValorTitulos;
    Campo("PercentualValor") = Parte(b->ValorTitulos.ToDouble(), totalValor_.ToDouble());
    eof = false;
}
