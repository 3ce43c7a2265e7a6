/*
 * Lays out and fills the stock value reports: a plain product list, a grouped one, and the
 * sub-reports nested in them. Constructors place the controls, DataInitialize declares fields and
 * starts the cursor, and each FetchData call takes one object from the cursor, writes its fields
 * and clears eof. A grouped row hands its products to a new detail report, and a product row hands
 * its addresses to a new address report, passing the number mask and price kind down. One column
 * table drives captions, boxes, field names and totals, so they stay aligned. The two top-level
 * reports also keep running sums and let go of their stream in ReportEnd.
 */
#include <reports/estoque/arEstoqueFinanceiro.h>

#include <domain/estoque/cDPEstoqueFinanceiroAgrupador.h>
#include <domain/estoque/cDPEstoqueFinanceiroItem.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>

#include <rt/Error.h>

namespace {

// The last column of the table below ends exactly here: 8000 + 1000 = 9000.
constexpr int kLarguraFinanceiro = 9000;
using AF = rpt::Alignment;


// The product columns; the unit cost's caption is the layout's.
const cLayoutEstoque::Coluna kColunasFinanceiro[] = {
    {"lblCodigo", "Código", "txtCodigo", 60, 900, false},
    {"lblDescricao", "Descrição", "txtDescricao", 1000, 2300, false},
    {"lblUnidade", "UN", "txtUnidade", 3350, 400, false},
    {"lblQtd", "Quantidade", "txtQtd", 3750, 1000, true},
    {"lblCustoUnitario", "", "CustoUnitario", 4800, 950, true},
    {"lblCustoTotal", "Custo Total", "CustoTotal", 5800, 1050, true},
    {"lblVlrUnitario", "Preço Venda", "txtVlrUnitario", 6950, 1000, true},
    {"lblVlrTotal", "Vlr. Total", "txtVlrTotal", 8000, 1000, true},
};
// The five summed columns.
const int kSomadasFinanceiro[] = {3, 4, 5, 6, 7};
constexpr double kFonteFinanceiro = 7;

// The unit cost caption is blank in the table, so it is set after Legendas has created the label.
// The 8 passed here and in CaixasFinanceiro is the table's row count and must change with it.
void LegendasFinanceiro(rpt::Section& s, int top, const char* custoUnitario) {
    cLayoutEstoque::Legendas(s, kColunasFinanceiro, 8, top, kFonteFinanceiro);
    dynamic_cast<rpt::Label&>(s.Controls("lblCustoUnitario")).Caption = custoUnitario;
}

rpt::TextBox& CaixaFinanceiro(rpt::Section& s, const std::string& nome, int left, int top, int width, bool numero) {
    return cLayoutEstoque::CaixaColuna(s, nome, left, top, width, numero, kFonteFinanceiro);
}

void CaixasFinanceiro(rpt::Section& s, int top) { cLayoutEstoque::Caixas(s, kColunasFinanceiro, 8, top, kFonteFinanceiro); }

// The totals' boxes under the number columns: the quantity, the total cost
// and the total value. A unit cost or a sale price added over products adds
// up to nothing, so none prints under those two columns.
void TotaisFinanceiro(rpt::Section& s, int top, const char* const (&nomes)[5]) {
    // These positions go through kSomadasFinanceiro to the table: 2 gives column 5, the total
    // cost. Its box starts at 5800 - 100 = 5700 and is 1150 wide, so the right edge stays at 6850
    // under the column while a longer sum gets room on the left.
    for (int i : {0, 2, 4}) {
        const auto& c = kColunasFinanceiro[kSomadasFinanceiro[i]];
        CaixaFinanceiro(s, nomes[i], c.left - 100, top, c.width + 100, true).Font.Bold = true;
    }
}

// Same order as kSomadasFinanceiro and as the values given to SomasFinanceiro. The two unit
// entries become fields and are summed, though TotaisFinanceiro draws no box for them.
const char* const kTotaisFinanceiro[5] = {"txtQtdTotal", "TotalizadorCustoUnitario", "TotalizadorCustoTotal",
                                          "txtVlrUnitarioTotal", "txtVlrTotalGeral"};

// The name is the one each FetchData looks up to attach the nested report, so it must be the same
// in every layout that calls this.
void SubFinanceiro(rpt::Section& d, int top) {
    auto& sub = d.Add<rpt::SubReport>("SubReport1");
    sub.Top = top;
    sub.Width = kLarguraFinanceiro;
    sub.Height = 20;
}

void CamposDoItemFinanceiro(rpt::FieldList& campos, const cDPEstoqueFinanceiroItem& item, const std::string& m) {
    campos["txtCodigo"].Value = item.Codigo;
    campos["txtDescricao"].Value = item.Descricao;
    campos["txtUnidade"].Value = item.Unidade;
    campos["txtQtd"].Value = cLayoutEstoque::Formata(item.Qtd, m);
    campos["CustoUnitario"].Value = cLayoutEstoque::Formata(item.CustoUnitario, m);
    campos["CustoTotal"].Value = cLayoutEstoque::Formata(item.CustoTotal, m);
    campos["txtVlrUnitario"].Value = cLayoutEstoque::Formata(item.VlrUnitario, m);
    campos["txtVlrTotal"].Value = cLayoutEstoque::Formata(item.VlrTotal, m);
}

// The product's address balances under it, or nothing.
void EnderecosDoItemFinanceiro(rpt::SubReport& sub, const cDPEstoqueFinanceiroItem& item, const std::string& mascara,
                               const std::string& tipoPreco) {
    // The same control serves row after row, so it is emptied first; otherwise a product without
    // addresses would keep the previous product's.
    sub.Report.reset();
    if (!item.Enderecos || item.Enderecos->Count() == 0) return;
    auto enderecos = rpt::New<arEstoqueFinanceiroEnderecos>();
    enderecos->strCasasDecimais = mascara;
    enderecos->strTipoPreco = tipoPreco;
    enderecos->colItens = item.Enderecos;
    sub.Report = enderecos;
}

void DeclaraCamposFinanceiro(rpt::FieldList& campos) {
    for (const auto& c : kColunasFinanceiro) campos.Add(c.campo);
}

// The running number lives in somas and the field gets only its text, so nothing is ever read back
// from formatted text. Quantities 2 and then 3 leave somas[0] at 5. The field is rewritten on each
// row, so after the last one it holds the total the footer needs.
void SomasFinanceiro(rpt::FieldList& campos, double (&somas)[5], const double (&valores)[5], const std::string& m) {
    for (int i = 0; i < 5; ++i) {
        somas[i] = cLayoutEstoque::Soma(somas[i], valores[i], m);
        campos[kTotaisFinanceiro[i]].Value = cLayoutEstoque::Formata(somas[i], m);
    }
}

} // namespace

// ---- the plain list

arEstoqueFinanceiro::arEstoqueFinanceiro() : cLayoutEstoqueFinanceiro("arEstoqueFinanceiro") {
    // Created with height 0 because the space needed is known only once CabecalhoDadosObjeto
    // returns y; captions, line and final height are all offsets from it.
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    const int y = CabecalhoDadosObjeto(ph, kLarguraFinanceiro);
    LegendasFinanceiro(ph, y + 20, "Custo Unt.");
    Linha(ph, "linColunas", y + 290, 60, kLarguraFinanceiro - 60);
    ph.Height = y + 320;
    RotulosDoFrameOcultos(ph);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    CaixasFinanceiro(d, 20);
    SubFinanceiro(d, 280);
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraFinanceiro, false);
    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 360);
    Linha(rf, "linTotal", 20, 3900, kLarguraFinanceiro - 60);
    Rotulo(rf, "lblTotal", "Total", 1000, 60, 1500, 240, AF::Left, true);
    TotaisFinanceiro(rf, 60, kTotaisFinanceiro);
}

void arEstoqueFinanceiro::DataInitialize() {
    IniciaCabecalhoDadosObjeto({});
    DeclaraCamposFinanceiro(Fields);
    // Starting from zero here lets the same report run again without carrying over old sums, and
    // an empty list prints a formatted zero instead of a blank.
    for (int i = 0; i < 5; ++i) {
        somas_[i] = 0;
        Fields.Add(kTotaisFinanceiro[i]).Value = Formata(0, strCasasDecimais);
    }
    cursor_.Inicia(linhas, colItens);
}

void arEstoqueFinanceiro::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPEstoqueFinanceiroItem>();
    // With no item left, eof stays as the caller set it; only a fetched row sets it to false.
    if (!item) return;
    CamposDoItemFinanceiro(Fields, *item, strCasasDecimais);
    SomasFinanceiro(Fields, somas_, {item->Qtd, item->CustoUnitario, item->CustoTotal, item->VlrUnitario, item->VlrTotal},
                    strCasasDecimais);
    EnderecosDoItemFinanceiro(Controle<rpt::SubReport>("SubReport1"), *item, strCasasDecimais, strTipoPreco);
    eof = false;
}

void arEstoqueFinanceiro::ReportEnd() {
    cLayoutEstoqueFinanceiro::ReportEnd();
    // The cursor lets go of the stream before the report drops its own pointer. With linhas null,
    // a later run that is given no new stream falls back to colItens.
    cursor_.Libera();
    linhas.reset();
}

// ---- grouped

arEstoqueFinanceiroAgrupado::arEstoqueFinanceiroAgrupado() : cLayoutEstoqueFinanceiro("arEstoqueFinanceiroAgrupado") {
    // No column captions here: each group's detail report draws its own above its products.
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    ph.Height = CabecalhoDadosObjeto(ph, kLarguraFinanceiro) + 40;
    RotulosDoFrameOcultos(ph);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 640);
    CaixaFinanceiro(d, "txtCodigoAgrupador", 60, 40, 900, false).Font.Bold = true;
    CaixaFinanceiro(d, "txtAgrupador", 1000, 40, 5000, false).Font.Bold = true;
    SubFinanceiro(d, 300);
    Rotulo(d, "lblTotalGrupo", "Total", 1000, 340, 1500, 240, AF::Left, true);
    // These repeat the product column names without clashing, because the detail report has its
    // own Fields; here they hold the group's totals.
    const char* const grupo[5] = {"txtQtd", "CustoUnitario", "CustoTotal", "txtVlrUnitario", "txtVlrTotal"};
    TotaisFinanceiro(d, 340, grupo);
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraFinanceiro, false);
    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 360);
    Linha(rf, "linTotalGeral", 20, 3900, kLarguraFinanceiro - 60);
    Rotulo(rf, "lblTotalGeral", "Total Geral", 1000, 60, 1500, 240, AF::Left, true);
    TotaisFinanceiro(rf, 60, kTotaisFinanceiro);
}

void arEstoqueFinanceiroAgrupado::DataInitialize() {
    IniciaCabecalhoDadosObjeto({"txtCodigoAgrupador", "txtAgrupador", "txtCodigo", "txtQtd", "CustoUnitario",
                                "CustoTotal", "txtVlrUnitario", "txtVlrTotal"});
    for (int i = 0; i < 5; ++i) {
        somas_[i] = 0;
        Fields.Add(kTotaisFinanceiro[i]).Value = Formata(0, strCasasDecimais);
    }
    cursor_.Inicia(linhas, colItens);
}

void arEstoqueFinanceiroAgrupado::FetchData(bool& eof) {
    auto g = cursor_.Proxima<cDPEstoqueFinanceiroAgrupador>();
    if (!g) return;
    Campo("txtCodigoAgrupador") = g->Codigo;
    Campo("txtAgrupador") = g->Descricao;
    // A new detail report for each group, so no cursor or field carries over from the one before.
    auto detalhe = rpt::New<arEstoqueFinanceiroAgrupadoDetalhe>();
    detalhe->strCasasDecimais = strCasasDecimais;
    detalhe->strTipoPreco = strTipoPreco;
    if (g->Linhas)
        detalhe->linhas = g->Linhas;
    else
        detalhe->colItens = g->Itens;
    Controle<rpt::SubReport>("SubReport1").Report = detalhe;
    // The totals are read from the group object, not added up from the items, so they must already
    // be complete when the group arrives, before the detail report has walked its Linhas.
    Campo("txtQtd") = Formata(g->QtdTotal, strCasasDecimais);
    Campo("CustoUnitario") = Formata(g->CustoUnitarioTotal, strCasasDecimais);
    Campo("CustoTotal") = Formata(g->CustoGeralTotal, strCasasDecimais);
    Campo("txtVlrUnitario") = Formata(g->VlrUnitarioTotal, strCasasDecimais);
    Campo("txtVlrTotal") = Formata(g->VlrTotalGeral, strCasasDecimais);
    // The grand total adds group totals: groups of 10 and 5 give 15.
    SomasFinanceiro(Fields, somas_,
                    {g->QtdTotal, g->CustoUnitarioTotal, g->CustoGeralTotal, g->VlrUnitarioTotal, g->VlrTotalGeral},
                    strCasasDecimais);
    eof = false;
}

void arEstoqueFinanceiroAgrupado::ReportEnd() {
    cLayoutEstoqueFinanceiro::ReportEnd();
    cursor_.Libera();
    linhas.reset();
    // The last group's list holds the walk (and, were it left unfinished,
    // the cursor's connection) while the preview stays open.
    Controle<rpt::SubReport>("SubReport1").Report.reset();
}

// Captions sit in a group header because this report is nested and has no page header of its own.
arEstoqueFinanceiroAgrupadoDetalhe::arEstoqueFinanceiroAgrupadoDetalhe()
    : cLayoutEstoqueFinanceiro("arEstoqueFinanceiroAgrupadoDetalhe") {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    LegendasFinanceiro(gh, 20, "Custo Unit.");
    Linha(gh, "linColunas", 270, 60, kLarguraFinanceiro - 60);
    gh.Height = 300;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    CaixasFinanceiro(d, 20);
    SubFinanceiro(d, 280);
}

// No sums are set up: the band that holds this report prints the group's total.
void arEstoqueFinanceiroAgrupadoDetalhe::DataInitialize() {
    DeclaraCamposFinanceiro(Fields);
    cursor_.Inicia(linhas, colItens);
}

void arEstoqueFinanceiroAgrupadoDetalhe::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPEstoqueFinanceiroItem>();
    if (!item) return;
    CamposDoItemFinanceiro(Fields, *item, strCasasDecimais);
    EnderecosDoItemFinanceiro(Controle<rpt::SubReport>("SubReport1"), *item, strCasasDecimais, strTipoPreco);
    eof = false;
}

// ---- address balances and their value

arEstoqueFinanceiroEnderecos::arEstoqueFinanceiroEnderecos() : cLayoutEstoqueFinanceiro("arEstoqueFinanceiroEnderecos") {
    // Quantity, unit value and total value use the same left edges and widths as the product's
    // quantity, unit cost and total cost, so the address figures line up under them.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    Rotulo(gh, "lblEnderecoEstoque", "Endereço de Estoque", 1000, 0, 2700, 220, AF::Left, true).Font.Size = 7;
    Rotulo(gh, "lblQuantidade", "Quantidade", 3750, 0, 1000, 220, AF::Right, true).Font.Size = 7;
    Rotulo(gh, "lblValorUnitario", "", 4800, 0, 950, 220, AF::Right, true).Font.Size = 7;
    Rotulo(gh, "lblValorTotal", "Valor Total", 5800, 0, 1050, 220, AF::Right, true).Font.Size = 7;
    gh.Height = 230;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 230);
    CaixaFinanceiro(d, "txtCodigoEndereco", 1000, 0, 500, false);
    CaixaFinanceiro(d, "txtDescricaoEndereco", 1550, 0, 2150, false);
    CaixaFinanceiro(d, "txtSaldo", 3750, 0, 1000, true);
    CaixaFinanceiro(d, "txtValorFinanceiro", 4800, 0, 950, true);
    CaixaFinanceiro(d, "txtValorTotal", 5800, 0, 1050, true);
}

void arEstoqueFinanceiroEnderecos::DataInitialize() {
    DeclaraCampos({"txtCodigoEndereco", "txtDescricaoEndereco", "txtSaldo", "txtValorFinanceiro", "txtValorTotal"});
    // Set here and not in the constructor, because strTipoPreco is assigned only after the report
    // is created. The comparison is exact, so an empty text or "varejo" in lower case gives "Preço
    // Custo".
    Controle<rpt::Label>("lblValorUnitario").Caption =
        strTipoPreco == "Atacado" || strTipoPreco == "Varejo" ? "Preço Lista" : "Preço Custo";
    cursor_.Inicia(colItens);
}

void arEstoqueFinanceiroEnderecos::FetchData(bool& eof) {
    auto s = cursor_.Proxima<cDPSaldoEnderecoEstoque>();
    if (!s) return;
    Campo("txtCodigoEndereco") = s->CodigoEnderecoEstoque;
    Campo("txtDescricaoEndereco") = s->DescricaoEnderecoEstoque;
    Campo("txtSaldo") = Formata(s->Saldo, strCasasDecimais);
    Campo("txtValorFinanceiro") = Formata(s->ValorFinanceiro, strCasasDecimais);
    // Multiplies the unrounded numbers, so the printed figures may not multiply out exactly: with
    // two decimals, 10 at 1.234 shows 1.23 as unit value but 12.34 as total.
    Campo("txtValorTotal") = Formata(s->Saldo * s->ValorFinanceiro, strCasasDecimais);
    eof = false;
}
