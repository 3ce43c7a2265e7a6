/*
 * Lays out and fills a landscape listing of invoices grouped by supplier, with a sum row for each
 * supplier and one over them all. The outer report takes one supplier group per FetchData call
 * through ProximoFornecedor, which is given the detail layout's type; the detail layout takes the
 * invoices one by one through ProximaNota. Both layouts use the same column and total tables, so
 * the grand totals stand under the invoice columns. Names are plain strings and must agree between
 * the tables, DeclaraCampos and the calls that fill them.
 */
#include <reports/entradas/arEntradasDIFAL.h>

#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Error.h>
#include <rt/Format.h>

namespace {

constexpr int kLarguraDIFAL = 16700;

constexpr ColunaEntrada kColunasDIFAL[] = {
    {"txtNumero", "Número", 120, 800, false, false},
    {"txtDataEntrada", "Dt Entrada", 960, 1000, false, false},
    {"txtChaveAcesso", "Chave de Acesso", 2000, 5300, false, false},
    {"txtCFOP", "CFOP", 7340, 600, false, false},
    {"txtAliqICMSInter", "Aliq Ori", 7980, 850, true, false},
    {"txtAliqICMSIntra", "Aliq Dest", 8870, 850, true, false},
    {"AliquotaDifal", "DIFAL", 9760, 800, true, false},
    // Two blanks and more after the rate's column: "5,00%" and "NAO" apart.
    {"txtBeneficio", "Benefício", 10700, 1400, false, false},
    {"txtValorIPI", "Valor IPI", 12140, 1050, true, true},
    {"txtValorICMS", "Valor ICMS", 13230, 1050, true, true},
    {"txtValorOperacao", "Valor Operação", 14290, 1240, true, true},
    {"txtValorDIFAL", "Valor do DIFAL", 15550, 1180, true, true},
};
// The number is the zero-based position in kColunasDIFAL of the column being summed: 8 is
// txtValorIPI, 11 is txtValorDIFAL. A column inserted before these shifts them, and the numbers
// must follow.
constexpr TotalEntrada kTotaisDIFAL[] = {
    {"txtTotalIPI", 8}, {"txtTotalICMS", 9}, {"txtTotalOperacoes", 10}, {"txtTotalDIFAL", 11}};

// The sign is added after formatting, so the rate must already be a percentage: 5 prints as 5,00%,
// while 0.05 would print as 0,05%.
std::string PercentualDIFAL(double aliquota) {
    return rt::Format(rt::Variant(aliquota), "##,###,##0.00") + "%";
}

} // namespace

arEntradasDIFALDetalhe::arEntradasDIFALDetalhe()
    : cLayoutNotasFornecedor("arEntradasDIFALDetalhe", kColunasDIFAL, kTotaisDIFAL, kLarguraDIFAL) {
    Controle<rpt::TextBox>("txtChaveAcesso").OutputFormat = "@@@@ @@@@ @@@@ @@@@ @@@@ @@@@ @@@@ @@@@ @@@@ @@@@ @@@@";
    // As the report.
    Estreita(16700, 16100);
}

void arEntradasDIFALDetalhe::FetchData(bool& eof) {
    auto n = ProximaNota<cDPNotaEntradaDIFAL>();
    // Leaving without touching eof is how the end is reported; it is cleared only once a whole row
    // has been filled.
    if (!n) return;
    Campo("txtNumero") = n->Numero;
    Campo("txtDataEntrada") = n->DataEntrada;
    Campo("txtChaveAcesso") = n->ChaveAcesso;
    Campo("txtCFOP") = n->CFOP;
    Campo("txtAliqICMSInter") = PercentualDIFAL(n->AliqICMSOri);
    Campo("txtAliqICMSIntra") = PercentualDIFAL(n->AliqICMSDest);
    Campo("AliquotaDifal") = PercentualDIFAL(n->AliqutaUtilizada);
    Campo("txtBeneficio") = n->Beneficio;
    Campo("txtValorIPI") = n->ValorIPI;
    Campo("txtValorICMS") = n->ValorICMS;
    Campo("txtValorOperacao") = n->ValorOperacao;
    Campo("txtValorDIFAL") = n->Difal;
    // The index is the position in kTotaisDIFAL, not the column's: 0 feeds txtTotalIPI and 3 feeds
    // txtTotalDIFAL, so that table and these calls must keep the same order.
    Soma(0, n->ValorIPI);
    Soma(1, n->ValorICMS);
    Soma(2, n->ValorOperacao);
    Soma(3, n->Difal);
    eof = false;
}

arEntradasDIFAL::arEntradasDIFAL() : cLayoutEntradasFornecedor("arEntradasDIFAL") {
    DocumentName = "Entradas com DIFAL";
    PageSettings.Orientation = rpt::Orientation::Landscape;
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    // BlocoCabecalho returns the height it used. If that were 1000, the benefit text would stand
    // at 1060, the line at 1340 and the section would end at 1380.
    int y = 60 + BlocoCabecalho(ph, 60, kLarguraDIFAL);
    Rotulo(ph, "lblUtilizarBeneficio", TextoBeneficio, 120, y, kLarguraDIFAL - 120, 240).Font.Bold = true;
    y += 280;
    Linha(ph, "linCabecalho", y, 60, kLarguraDIFAL);
    ph.Height = y + 40;

    BandaFornecedor("Fornecedor:", kLarguraDIFAL);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraDIFAL, true);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 0);
    cLayoutNotasFornecedor::LinhaDeTotais(rf, kColunasDIFAL, kTotaisDIFAL, "lblTotaisGerais", "Totais Gerais", 80,
                                          kLarguraDIFAL);
    rf.Height = 420;
    // Drawn for the sheet's whole width: narrowed within margins of its own.
    Estreita(16700, 16100);
}

void arEntradasDIFAL::DataInitialize() {
    if (!DPRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, DPRelatorio->Relatorio, DPRelatorio->ColecaoFiltros());
    DeclaraCampos({"txtPeriodo", "txtRodape", "txtDataAtual", "txtCodigoFornecedor", "txtCPFFornecedor",
                   "txtNomeFornecedor", "txtTotalIPI", "txtTotalICMS", "txtTotalOperacoes", "txtTotalDIFAL"});
    Campo("txtPeriodo") = DPRelatorio->Periodo;
    Campo("txtRodape") = DPRelatorio->Versao;
    // Only the visibility changes here; the line below the text and the section's height stay as
    // the constructor set them.
    Controle("lblUtilizarBeneficio").Visible = DPRelatorio->Observacoes;
    IniciaFornecedores();
}

void arEntradasDIFAL::FetchData(bool& eof) {
    auto grupo = ProximoFornecedor<cDPAgrupadorEntradasDIFAL, arEntradasDIFALDetalhe>();
    if (!grupo) return;
    // The grand totals add the totals carried by each group, while the supplier's own sum row adds
    // the invoices as they print.
    SomaGeral("txtTotalIPI", grupo->TotalIPI);
    SomaGeral("txtTotalICMS", grupo->TotalICMS);
    SomaGeral("txtTotalOperacoes", grupo->TotalOperacao);
    SomaGeral("txtTotalDIFAL", grupo->TotalDIFAL);
    eof = false;
}
