/*
 * Builds the stock-address movement reports and feeds them row by row. The constructors place
 * sections, captions and boxes whose names match the fields; DataInitialize then declares those
 * fields, loads the stock format, zeroes the sums and starts the cursor. After that, each
 * FetchData call turns one record into field values and carries the running sums forward, so a
 * footer prints whatever the last row left in the fields. The synthetic layout goes one level
 * deeper: per block it creates a detail report, gives it the block's items and hangs it on its
 * sub-report control.
 */
#include <reports/estoque/arMovimentacaoEndEstoque.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPAgrupadorEnderecoEstoque.h>
#include <domain/produtos/cDPResultadoMovEndEstoque.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Error.h>

namespace {

using AM = rpt::Alignment;
// Page widths that bound the column tables. The last analytic column ends at 14850 + 1100 = 15950,
// inside 16000; the last detail column ends at 9300 + 1500 = 10800, inside 11000.
constexpr int kLarguraAnalitico = 16000;
constexpr int kLarguraSintetico = 11000;

using ColunaMovimento = cLayoutEstoque::Coluna;

// A row reads: caption label name, caption text, box name, left, width, numeric or not. The box
// name has to appear among the fields declared in DataInitialize, since FetchData fills the column
// through that name.
const ColunaMovimento kColunasAnalitico[] = {
    {"lblDocumento", "Documento", "txtNumeroDocumento", 200, 1200, true},
    {"lblCodigoProduto", "Código", "txtCodigoProduto", 1500, 1300, false},
    {"lblProduto", "Produto", "txtDescricaoProduto", 2850, 4000, false},
    {"lblUN", "UN", "txtUN", 6900, 500, false},
    {"lblQuantidade", "Quantidade", "txtQuantidade", 7450, 1400, true},
    {"lblCodigoEndereco", "Código", "txtCodigoEndereco", 8950, 800, true},
    {"lblEndereco", "Endereço de Estoque", "txtEndereco", 9850, 2700, false},
    {"lblTipoMovimentacao", "Tipo de Movimentação", "txtTipoMovimentacao", 12600, 2200, false},
    {"lblData", "Data", "txtData", 14850, 1100, false},
};

// The detail's columns: code, the reference, entries, exits, balance.
const ColunaMovimento kColunasDetalhe[] = {
    {"lblCodigo", "Código", "txtCodigo", 360, 1300, false},
    {"lblReferencia", "", "txtDescricao", 1700, 4300, false},
    {"lblEntradas", "Entradas", "txtTotalEntradas", 6100, 1500, true},
    {"lblSaidas", "Saídas", "txtTotalSaidas", 7700, 1500, true},
    {"lblSaldoFinal", "Saldo Final", "txtSaldoFinal", 9300, 1500, true},
};

// N is deduced from the table, so adding or removing a column needs no count to be corrected here.
template <std::size_t N>
void LegendasMovimento(rpt::Section& s, const ColunaMovimento (&colunas)[N], int top) {
    cLayoutEstoque::Legendas(s, colunas, N, top);
}

rpt::TextBox& CaixaMovimento(rpt::Section& s, const char* nome, int left, int top, int width, bool numero) {
    return cLayoutEstoque::CaixaColuna(s, nome, left, top, width, numero);
}

// Entries, exits and balance boxes under the detail's three number columns.
void TotaisMovimento(rpt::Section& s, int top, const char* entradas, const char* saidas, const char* saldo) {
    // The names are given by the caller because the two footers use different fields, but their
    // order must be entries, exits, balance. The i + 2 skips the code and reference columns: i = 0
    // takes left 6100 and width 1500 from "Entradas", so moving a column in the table moves its
    // total too.
    const char* nomes[] = {entradas, saidas, saldo};
    for (int i = 0; i < 3; ++i) {
        const ColunaMovimento& c = kColunasDetalhe[i + 2];
        CaixaMovimento(s, nomes[i], c.left, top, c.width, true).Font.Bold = true;
    }
}

} // namespace

// Relies on formato_, so it is meaningful only after data initialisation has loaded the format.
std::string cLayoutMovimentacaoEndereco::Estoque(double valor) const { return Formata(valor, formato_); }

// Shared start of the two top-level layouts. The caller's header object is handed to DPRelatorio
// before the header helper runs, and the format is in place before the caller writes its first
// zero totals.
void cLayoutMovimentacaoEndereco::IniciaDados(std::initializer_list<const char*> campos) {
    DPRelatorio = cDPRelatorio;
    formato_ = FormatoEstoqueDaEmpresa(parametros_);
    IniciaCabecalhoDadosObjeto(campos);
}

// ---- analytic

arMovimentacaoEndEstoqueAnalitico::arMovimentacaoEndEstoqueAnalitico()
    : cLayoutMovimentacaoEndereco("arMovimentacaoEndEstoqueAnalitico") {
    DocumentName = "Movimentações de Endereço de Estoque Analítico";
    // Created with height 0 because the header block's height is known only once it has been
    // built; y then positions the captions and the rule, and the final height is set from it.
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    const int y = CabecalhoDadosObjeto(ph, kLarguraAnalitico);
    LegendasMovimento(ph, kColunasAnalitico, y + 20);
    Linha(ph, "linColunas", y + 280, 60, kLarguraAnalitico - 60);
    ph.Height = y + 320;
    RotulosDoFrameOcultos(ph);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    for (const ColunaMovimento& c : kColunasAnalitico) CaixaMovimento(d, c.campo, c.left, 10, c.width, c.numero);
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraAnalitico, false);
    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 900);
    Linha(rf, "linTotais", 20, 6000, 8900);
    struct Total {
        const char* rotulo;
        const char* legenda;
        const char* campo;
    };
    // Three stacked lines at 60, 330 and 600, which fit the footer's 900. The boxes use left 7450
    // and width 1400, the same as the "Quantidade" column, so the totals stand under the figures
    // they sum.
    int top = 60;
    for (const Total& t : {Total{"lblTotalEntradas", "Entradas", "txtTotalEntradas"},
                           Total{"lblTotalSaidas", "Saídas", "txtTotalSaidas"},
                           Total{"lblSaldoFinal", "Saldo Final", "txtSaldoFinal"}}) {
        Rotulo(rf, t.rotulo, t.legenda, 6000, top, 1400, 240, AM::Left, true);
        CaixaMovimento(rf, t.campo, 7450, top, 1400, true).Font.Bold = true;
        top += 270;
    }
}

void arMovimentacaoEndEstoqueAnalitico::DataInitialize() {
    IniciaDados({"txtNumeroDocumento", "txtCodigoProduto", "txtDescricaoProduto", "txtUN", "txtCodigoEndereco",
                 "txtQuantidade", "txtEndereco", "txtTipoMovimentacao", "txtData", "txtTotalEntradas",
                 "txtTotalSaidas", "txtSaldoFinal"});
    // Sums restart with the run, and the footer fields get formatted zeros at once: a report
    // without movements prints zeros instead of blank totals.
    entradas_ = saidas_ = 0;
    Campo("txtTotalEntradas") = Estoque(0);
    Campo("txtTotalSaidas") = Estoque(0);
    Campo("txtSaldoFinal") = Estoque(0);
    cursor_.Inicia(linhas, colRegistros);
}

void arMovimentacaoEndEstoqueAnalitico::FetchData(bool& eof) {
    auto r = cursor_.Proxima<cDPResultadoMovEndEstoque>();
    // Only a row that was read sets eof to false. At the end of the data the method leaves eof as
    // the caller passed it, together with the fields, so the footer still finds the last totals.
    if (!r) return;
    // A sale by coupon has no invoice number: none prints empty.
    Campo("txtNumeroDocumento") = CodigoOuNada(r->NumeroDocumento);
    Campo("txtCodigoProduto") = r->CodigoProduto;
    Campo("txtDescricaoProduto") = r->DescricaoProduto;
    Campo("txtUN") = r->Unidade;
    Campo("txtQuantidade") = Estoque(r->Quantidade);
    Campo("txtCodigoEndereco") = r->CodigoEndereco;
    Campo("txtEndereco") = r->DescricaoEndereco;
    Campo("txtTipoMovimentacao") = r->TipoMovimentacao;
    Campo("txtData") = r->Data;
    // Direction comes from the sign alone, not from TipoMovimentacao. Quantities 10, -3 and 0 give
    // entries 10, exits 3 and balance 7; the zero takes the exits branch and adds nothing.
    if (r->Quantidade > 0)
        entradas_ = Soma(entradas_, r->Quantidade, formato_);
    else
        saidas_ = Soma(saidas_, -r->Quantidade, formato_);
    Campo("txtTotalEntradas") = Estoque(entradas_);
    Campo("txtTotalSaidas") = Estoque(saidas_);
    Campo("txtSaldoFinal") = Estoque(entradas_ - saidas_);
    eof = false;
}

// Drops the collection through the base, then the cursor's source and the stream, so the finished
// report does not keep its data. Another run needs its data handed over again.
void arMovimentacaoEndEstoqueAnalitico::ReportEnd() {
    cLayoutMovimentacaoEndereco::ReportEnd();
    cursor_.Libera();
    linhas.reset();
}

// ---- synthetic

arMovimentacaoEndEstoqueSintetico::arMovimentacaoEndEstoqueSintetico()
    : cLayoutMovimentacaoEndereco("arMovimentacaoEndEstoqueSintetico") {
    DocumentName = "Movimentações de Endereço de Estoque Sintético";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    // No column captions here: they belong to the detail report's group header, beneath each block
    // title.
    ph.Height = CabecalhoDadosObjeto(ph, kLarguraSintetico, false) + 40;
    RotulosDoFrameOcultos(ph);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 360);
    CaixaMovimento(d, "txtReferencia", 60, 40, 2000, false).Font.Bold = true;
    CaixaMovimento(d, "txtCodigoAgrupador", 2100, 40, 1300, false).Font.Bold = true;
    CaixaMovimento(d, "txtDescricaoAgrupador", 3450, 40, 6000, false).Font.Bold = true;
    // Starts below the title line, which stands at 40, and stays empty until FetchData assigns the
    // block's report.
    auto& sub = d.Add<rpt::SubReport>("SubReport1");
    sub.Top = 320;
    sub.Width = kLarguraSintetico;
    sub.Height = 20;
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraSintetico, false);
    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 360);
    Linha(rf, "linTotalGeral", 20, 6100, 10800);
    Rotulo(rf, "lblTotalGeral", "Total Geral", 1700, 60, 2000, 240, AM::Left, true);
    TotaisMovimento(rf, 60, "txtTotalEntradas", "txtTotalSaidas", "txtSaldoTotal");
}

void arMovimentacaoEndEstoqueSintetico::DataInitialize() {
    IniciaDados({"txtReferencia", "txtCodigoAgrupador", "txtDescricaoAgrupador", "txtTotalEntradas", "txtTotalSaidas",
                 "txtSaldoTotal"});
    entradas_ = saidas_ = 0;
    Campo("txtTotalEntradas") = Estoque(0);
    Campo("txtTotalSaidas") = Estoque(0);
    Campo("txtSaldoTotal") = Estoque(0);
    cursor_.Inicia(colRegistros);
}

void arMovimentacaoEndEstoqueSintetico::FetchData(bool& eof) {
    auto bloco = cursor_.Proxima<cDPAgrupadorEnderecoEstoque>();
    if (!bloco) return;
    Campo("txtReferencia") = strReferencia;
    Campo("txtCodigoAgrupador") = bloco->Codigo;
    Campo("txtDescricaoAgrupador") = bloco->Descricao;
    // A new detail instance per block keeps one block's cursor and sums apart from the next one's.
    // Its items and strReferencia are set before it is attached, because its own DataInitialize
    // reads both.
    auto detalhe = rpt::New<arMovimentacaoEndEstoqueDetalhe>();
    detalhe->colRegistros = bloco->Itens;
    detalhe->strReferencia = strReferencia;
    Controle<rpt::SubReport>("SubReport1").Report = detalhe;
    // The grand total adds the totals stored in the block, whereas the detail's footer adds the
    // lines itself. The two agree only while a block's totals match its items.
    entradas_ = Soma(entradas_, bloco->TotalEntradas, formato_);
    saidas_ = Soma(saidas_, bloco->TotalSaidas, formato_);
    Campo("txtTotalEntradas") = Estoque(entradas_);
    Campo("txtTotalSaidas") = Estoque(saidas_);
    Campo("txtSaldoTotal") = Estoque(entradas_ - saidas_);
    eof = false;
}

// ---- a block's lines

arMovimentacaoEndEstoqueDetalhe::arMovimentacaoEndEstoqueDetalhe()
    : cLayoutMovimentacaoEndereco("arMovimentacaoEndEstoqueDetalhe") {
    // AddGroup makes header and footer together; the footer is fetched by name further down, once
    // the detail section exists.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    LegendasMovimento(gh, kColunasDetalhe, 20);
    Linha(gh, "linColunas", 260, 360, 10800);
    gh.Height = 300;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 250);
    for (const ColunaMovimento& c : kColunasDetalhe) CaixaMovimento(d, c.campo, c.left, 5, c.width, c.numero);
    auto& gf = Sections("GroupFooter1");
    Linha(gf, "linTotal", 20, 6100, 10800);
    Rotulo(gf, "lblTotal", "Total", 1700, 60, 1500, 240, AM::Left, true);
    // The sums need names of their own, as txtTotalEntradas, txtTotalSaidas and txtSaldoFinal are
    // already the line's values in this layout.
    TotaisMovimento(gf, 60, "txtSomaEntradas", "txtSomaSaidas", "txtSomaSaldo");
    gf.Height = 360;
}

void arMovimentacaoEndEstoqueDetalhe::DataInitialize() {
    // Loads the format directly instead of through IniciaDados, since a nested report has no page
    // header to fill.
    formato_ = FormatoEstoqueDaEmpresa(parametros_);
    DeclaraCampos({"txtCodigo", "txtDescricao", "txtTotalEntradas", "txtTotalSaidas", "txtSaldoFinal",
                   "txtSomaEntradas", "txtSomaSaidas", "txtSomaSaldo"});
    // Blocks by product list addresses, blocks by address list products.
    Controle<rpt::Label>("lblReferencia").Caption = strReferencia == "Produto" ? "Endereço de Estoque" : "Produto";
    entradas_ = saidas_ = 0;
    Campo("txtSomaEntradas") = Estoque(0);
    Campo("txtSomaSaidas") = Estoque(0);
    Campo("txtSomaSaldo") = Estoque(0);
    cursor_.Inicia(colRegistros);
}

void arMovimentacaoEndEstoqueDetalhe::FetchData(bool& eof) {
    auto r = cursor_.Proxima<cDPResultadoMovEndEstoque>();
    if (!r) return;
    // Must test the same text as the caption choice in DataInitialize, or the heading would not
    // fit the rows. Any value other than exactly "Produto" lists products.
    if (strReferencia == "Produto") {
        Campo("txtCodigo") = r->CodigoEndereco;
        Campo("txtDescricao") = r->DescricaoEndereco;
    } else {
        Campo("txtCodigo") = r->CodigoProduto;
        Campo("txtDescricao") = r->DescricaoProduto;
    }
    Campo("txtTotalEntradas") = Estoque(r->TotalEntradas);
    Campo("txtTotalSaidas") = Estoque(r->TotalSaidas);
    Campo("txtSaldoFinal") = Estoque(r->TotalEntradas - r->TotalSaidas);
    entradas_ = Soma(entradas_, r->TotalEntradas, formato_);
    saidas_ = Soma(saidas_, r->TotalSaidas, formato_);
    Campo("txtSomaEntradas") = Estoque(entradas_);
    Campo("txtSomaSaidas") = Estoque(saidas_);
    Campo("txtSomaSaldo") = Estoque(entradas_ - saidas_);
    eof = false;
}
