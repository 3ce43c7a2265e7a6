/*
 * Lays out and fills a listing of invoices grouped by rural producer, with the company and title
 * in a report header instead of a page header. The constructors fix the geometry, DataInitialize
 * fills the heading and starts the run over the groups, and then each FetchData call delivers one
 * row: a producer in the outer report, an invoice in the detail layout. Invoice sums are kept by
 * the detail layout through Soma, and the grand sums by the outer report through SomaGeral.
 */
#include <reports/entradas/arEntradasFunRural.h>

#include <domain/fiscal/cDPAgrupadorEntradasFunRural.h>
#include <domain/fiscal/cDPEntradaFunRural.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Date.h>
#include <rt/Error.h>

namespace {

constexpr int kLarguraFunRural = 11500;

constexpr ColunaEntrada kColunasFunRural[] = {
    {"txtDtEmissao", "Data de Emissão", 120, 1500, false, false},
    {"txtDtEntrada", "Data de Entrada", 1700, 1500, false, false},
    {"txtNumero", "Nº Nota", 3280, 1100, false, false},
    {"txtValorNota", "Valor Nota", 4460, 1600, true, true},
    {"txtValorProdutos", "Valor dos Produtos", 6140, 1800, true, true},
    {"txtAliquota", "Alíquota", 8020, 1100, true, true},
    {"txtValorFundo", "Valor do Fundo", 9200, 1600, true, true},
};
// Positions in kColunasFunRural, counted from zero. Position 5, the rate, is passed over because
// adding up rates has no meaning, so the third total points to 6.
constexpr TotalEntrada kTotaisFunRural[] = {{"txtTotalNotas", 3}, {"txtTotalProdutos", 4}, {"txtTotalFundos", 6}};

} // namespace

arEntradasFunRuralDetalhe::arEntradasFunRuralDetalhe()
    : cLayoutNotasFornecedor("arEntradasFunRuralDetalhe", kColunasFunRural, kTotaisFunRural, kLarguraFunRural) {
    // As the report.
    Estreita(11500, 11200);
}

void arEntradasFunRuralDetalhe::FetchData(bool& eof) {
    auto n = ProximaNota<cDPEntradaFunRural>();
    // At the end of the invoices eof keeps the value it came in with; only a filled row clears it.
    if (!n) return;
    Campo("txtDtEmissao") = n->dtEmissao;
    Campo("txtDtEntrada") = n->DtEntrada;
    Campo("txtNumero") = n->Numero;
    Campo("txtValorNota") = n->ValorNota;
    Campo("txtValorProdutos") = n->ValorProdutos;
    Campo("txtAliquota") = n->Aliquota;
    Campo("txtValorFundo") = n->ValorFundo;
    // Numbered by place in kTotaisFunRural, so the fund's value is 2 here although its column is
    // 6.
    Soma(0, n->ValorNota);
    Soma(1, n->ValorProdutos);
    Soma(2, n->ValorFundo);
    eof = false;
}

arEntradasFunRural::arEntradasFunRural() : cLayoutEntradasFornecedor("arEntradasFunRural") {
    DocumentName = "Entradas com FunRural";
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    Rotulo(rh, "lblTituloEmpresa", "Empresa", 120, 60, 1000, 240, rpt::Alignment::Left, true);
    Caixa(rh, "txtEmpresa", 1160, 60, 7400).Font.Bold = true;
    // Set back from the right edge by its own width: 11500 - 1500 puts it at 10000, clear of the
    // company box, which ends at 8560.
    Caixa(rh, "txtDataAtual", kLarguraFunRural - 1500, 60, 1500, "dd/mm/yyyy", rpt::Alignment::Right);
    Rotulo(rh, "lblTituloRelatorio", "Relatório", 120, 340, 1000, 240, rpt::Alignment::Left, true);
    Caixa(rh, "txtRelatorio", 1160, 340, 5000).Font.Bold = true;
    Rotulo(rh, "lblReferencia", "Referente a ", 6300, 340, 1100, 240);
    Caixa(rh, "txtPeriodo", 7400, 340, kLarguraFunRural - 7400);
    Linha(rh, "linCabecalho", 640, 60, kLarguraFunRural);
    rh.Height = 700;
    RotulosDoFrameOcultos(rh);

    BandaFornecedor("Produtor:", kLarguraFunRural);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraFunRural, false);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 0);
    // Built from the detail layout's own tables, and narrowed below by the same pair of widths, so
    // that the grand totals stay in line with the invoice columns. The literal 11500 there must
    // follow kLarguraFunRural.
    cLayoutNotasFornecedor::LinhaDeTotais(rf, kColunasFunRural, kTotaisFunRural, "lblTotaisGerais", "Totais Gerais", 80,
                                          kLarguraFunRural);
    rf.Height = 420;
    // Within the sheet's printable width.
    Estreita(11500, 11200);
}

void arEntradasFunRural::DataInitialize() {
    // The request must be assigned before the report runs, since everything below reads from it.
    if (!DPRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
    // No filter collection is passed, unlike in a listing that shows the screen's filters.
    MontaCabecalho(true, DPRelatorio->Relatorio, nullptr);
    DeclaraCampos({"txtEmpresa", "txtRelatorio", "txtPeriodo", "txtRodape", "txtDataAtual", "txtReferencia",
                   "txtCodigoFornecedor", "txtCPFFornecedor", "txtNomeFornecedor", "txtTotalNotas", "txtTotalProdutos",
                   "txtTotalFundos"});
    PreencheCabecalhoDadosObjeto(*DPRelatorio);
    // Written after the heading has been filled from the request, so the day of printing is the
    // value that stays.
    Campo("txtDataAtual") = rt::Today();
    IniciaFornecedores();
}

void arEntradasFunRural::FetchData(bool& eof) {
    auto grupo = ProximoFornecedor<cDPAgrupadorEntradasFunRural, arEntradasFunRuralDetalhe>();
    if (!grupo) return;
    // Each name must be both a total in kTotaisFunRural and a field declared in DataInitialize.
    // The amounts are the group's own totals, added once per producer.
    SomaGeral("txtTotalNotas", grupo->TotalValorNotas);
    SomaGeral("txtTotalProdutos", grupo->TotalValorProdutos);
    SomaGeral("txtTotalFundos", grupo->TotalValorFundos);
    eof = false;
}
