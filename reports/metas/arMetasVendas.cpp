/*
 * Builds two landscape reports on sales goals: one prints a line per goal, the other a heading per
 * seller with a nested report of that seller's lines. Both share a page header and a cursor that
 * the common DataInitialize starts, so the derived versions call it first. Each FetchData takes
 * the next item, fills the fields and clears eof. A running accumulator rewrites the total fields
 * after each line, so the footer prints what the last line left there.
 */
#include <reports/metas/arMetasVendas.h>

#include <domain/metas/cDPAgrupadorMetasVendas.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPRelatorioMetasVendas.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Error.h>
#include <rt/Format.h>

#include <array>

namespace {

constexpr int kLarguraMetas = 16000;  // landscape A4, no side margins
// The six columns fit the width: the last starts at 6000 + 5 * 1650 = 14250 and, 1590 wide, ends
// at 15840, short of 16000.
constexpr int kPrimeiroValor = 6000;
constexpr int kPassoValor = 1650;

std::string Texto(double valor) { return rt::Format(rt::Variant(valor), cLayoutRelatorio::FormatoValor); }
double DuasCasas(double valor) { return rt::Round(valor, 2); }
double Divide(double parte, double todo) { return todo != 0 ? parte / todo : 0.0; }

// The six value columns: the line's field, its caption and the footer's total.
struct ColunaMetas {
    const char* campo;
    const char* legenda;
    const char* total;
};
// The array order is the print order. The names must match those TotaisMetas::Linha writes, since
// it addresses the fields by literal name and not through this table.
constexpr std::array<ColunaMetas, 6> kColunasMetas = {{
    {"txtVendasAtuais", "Vendas Atuais", "txtTotalVendasAtuais"},
    {"txtMediaVendas", "Média Vendas", "txtMediaTotalVendas"},
    {"txtProjecao", "Projeção", "txtProjecaoTotal"},
    {"txtProjecaoFinal", "Projeção Final", "txtProjecaoTotalFinal"},
    {"txtMeta", "Meta", "txtMetaTotal"},
    {"txtConclusao", "Conclusão", "txtConclusaoTotal"},
}};

int Esquerda(size_t i) { return kPrimeiroValor + static_cast<int>(i) * kPassoValor; }

// The column captions of a block of lines; the reference column's caption
// is lblReferencia.
int Colunas(rpt::Section& s, int top, const char* referencia) {
    cLayoutRelatorio::Rotulo(s, "lblCodigo", "Código", 60, top, 1200, 240, rpt::Alignment::Left, true);
    cLayoutRelatorio::Rotulo(s, "lblReferencia", referencia, 1300, top, 4500, 240, rpt::Alignment::Left, true);
    // Skipping three characters turns "txtMeta" into "Meta", so its caption label is named
    // "lblMeta"; a field name therefore needs a three-letter prefix.
    for (size_t i = 0; i < kColunasMetas.size(); ++i)
        cLayoutRelatorio::Rotulo(s, std::string("lbl") + (kColunasMetas[i].campo + 3), kColunasMetas[i].legenda, Esquerda(i),
                        top, kPassoValor - 60, 240, rpt::Alignment::Right, true);
    cLayoutRelatorio::Linha(s, "linColunas", top + 260, 0, kLarguraMetas);
    // Callers use the result as the section's height: a top of 900 gives 1200 in the page header,
    // 40 gives 340 in the nested report.
    return top + 300;
}

void CaixasDaLinha(rpt::Section& s) {
    cLayoutRelatorio::Caixa(s, "txtCodigo", 60, 20, 1200);
    cLayoutRelatorio::Caixa(s, "txtNome", 1300, 20, 4500);
    for (size_t i = 0; i < kColunasMetas.size(); ++i)
        cLayoutRelatorio::Caixa(s, kColunasMetas[i].campo, Esquerda(i), 20, kPassoValor - 60, {}, rpt::Alignment::Right);
}

void Totais(rpt::Section& s) {
    cLayoutRelatorio::Linha(s, "linTotal", 20, 0, kLarguraMetas);
    cLayoutRelatorio::Rotulo(s, "lblTotal", "Total", 60, 60, 1200, 240, rpt::Alignment::Left, true);
    for (size_t i = 0; i < kColunasMetas.size(); ++i)
        cLayoutRelatorio::Caixa(s, kColunasMetas[i].total, Esquerda(i), 60, kPassoValor - 60, {}, rpt::Alignment::Right)
            .Font.Bold = true;
    s.Height = 380;
}

// The total fields start as formatted zeros, so a report without lines still has a footer to
// print; the line's own fields get no starting value.
void DeclaraLinha(rpt::FieldList& campos) {
    campos.Add("txtCodigo");
    campos.Add("txtNome");
    for (const ColunaMetas& c : kColunasMetas) {
        campos.Add(c.campo);
        campos.Add(c.total).Value = rt::Variant(Texto(0));
    }
    campos["txtConclusaoTotal"].Value = rt::Variant(Texto(0) + "%");
}

} // namespace

// --- the running totals ---

void TotaisMetas::Zera() { vendas_ = projecao_ = projecaoFinal_ = meta_ = 0; }

// The line's fields take the item's values, while the totals are rebuilt from the accumulators.
// Call it once per line: a second call for the same line would add it twice.
void TotaisMetas::Linha(rpt::FieldList& campos, const cDPMetaVendas& m, int16_t diasCorridos) {
    campos["txtCodigo"].Value = rt::Variant(m.Codigo);
    campos["txtNome"].Value = rt::Variant(m.Nome);
    campos["txtVendasAtuais"].Value = rt::Variant(Texto(m.VendasAtuais));
    campos["txtMediaVendas"].Value = rt::Variant(Texto(m.MediaVendas));
    campos["txtProjecao"].Value = rt::Variant(Texto(m.Projecao));
    campos["txtProjecaoFinal"].Value = rt::Variant(Texto(m.ProjecaoFinal));
    campos["txtMeta"].Value = rt::Variant(Texto(m.Meta));
    campos["txtConclusao"].Value = rt::Variant(Texto(m.Conclusao) + "%");
    // The totals add the values as they print.
    vendas_ = DuasCasas(vendas_ + DuasCasas(m.VendasAtuais));
    // Rounding each addend first makes the footer agree with the printed column: 10.004 and 10.004
    // print as 10.00 each and total 20.00, where the raw sum would show 20.01. The outer rounding
    // removes the binary residue of the addition.
    projecao_ = DuasCasas(projecao_ + DuasCasas(m.Projecao));
    projecaoFinal_ = DuasCasas(projecaoFinal_ + DuasCasas(m.ProjecaoFinal));
    meta_ = DuasCasas(meta_ + DuasCasas(m.Meta));
    campos["txtTotalVendasAtuais"].Value = rt::Variant(Texto(vendas_));
    campos["txtProjecaoTotal"].Value = rt::Variant(Texto(projecao_));
    campos["txtProjecaoTotalFinal"].Value = rt::Variant(Texto(projecaoFinal_));
    campos["txtMetaTotal"].Value = rt::Variant(Texto(meta_));
    // The average is worked out from the total, not by adding the lines' averages: 300 sold over
    // 10 days gives 30.
    campos["txtMediaTotalVendas"].Value = rt::Variant(Texto(Divide(vendas_, diasCorridos)));
    // Completion compares the projected final total with the goal total, not the sales so far: 900
    // projected against a goal of 1000 gives 90 %.
    campos["txtConclusaoTotal"].Value = rt::Variant(Texto(100 * Divide(projecaoFinal_, meta_)) + "%");
}

// --- the header of the two top layouts ---

cLayoutMetasVendas::cLayoutMetasVendas(std::string nome, bool comColunas) : cLayoutRelatorio(std::move(nome)) {
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader");
    Rotulo(ph, "lblEmpresas", "Empresas", 60, 60, 1300, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtEmpresa", 1400, 60, 8000).Font.Bold = true;
    Rotulo(ph, "lblRelatorio", "Relatório", 60, 320, 1300, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtRelatorio", 1400, 320, 8000).Font.Bold = true;
    Rotulo(ph, "lblReferente", "Referente a ", 60, 580, 1300, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtPeriodo", 1400, 580, 5000);
    Rotulo(ph, "lblDiasCorridos", "Dias Corridos", 10000, 580, 1500, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtDiasCorridos", 11600, 580, 1500);
    Linha(ph, "linCabecalho", 860, 0, kLarguraMetas);
    // The layout with a nested report passes false, because its column captions come from the
    // nested report's own header.
    ph.Height = comColunas ? Colunas(ph, 900, "Vendedor") : 900;
    RotulosDoFrameOcultos(ph);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter");
    RodapePadrao(pf, Rodape::Campo, kLarguraMetas, false);
}

void cLayoutMetasVendas::DataInitialize() {
    if (!DPRelatorio || !DPMetasVendas) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, DPRelatorio->Relatorio, std::make_shared<rt::Collection>());
    PreencheCabecalhoDadosObjeto(*DPRelatorio);
    DeclaraCampos({"txtDiasCorridos"});
    Campo("txtDiasCorridos") =
        std::to_string(DPMetasVendas->DiasCorridos) + "/" + std::to_string(DPMetasVendas->DiasTotais);
    cursor_.IniciaPorPosicao(DPMetasVendas->Itens);
}

// --- goals by value ---

arMetasVendas::arMetasVendas() : cLayoutMetasVendas("arMetasVendas", true) {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    CaixasDaLinha(d);
    Totais(AddSection(rpt::SectionKind::ReportFooter, "ReportFooter"));
}

void arMetasVendas::DataInitialize() {
    cLayoutMetasVendas::DataInitialize();
    DeclaraLinha(Fields);
    // Clears what an earlier run accumulated, so a second run of the same object does not start
    // from old totals.
    totais_.Zera();
}

// eof is cleared only after a line has been filled; at the end of the items it stays as the caller
// passed it.
void arMetasVendas::FetchData(bool& eof) {
    auto linha = cursor_.Proxima<cDPMetaVendas>();
    if (!linha) return;
    totais_.Linha(Fields, *linha, DPMetasVendas->DiasCorridos);
    eof = false;
}

// --- a seller's products or suppliers ---

arMetasVendasAgrupadoItens::arMetasVendasAgrupadoItens() : cLayoutRelatorio("arMetasVendasAgrupadoItens") {
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader");
    rh.Height = Colunas(rh, 40, "Produto");
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    CaixasDaLinha(d);
    Totais(AddSection(rpt::SectionKind::ReportFooter, "ReportFooter"));
}

// colItens, intTipoMetas and intDiasCorridos must be set between construction and this call, as
// arMetasVendasAgrupado::FetchData does.
void arMetasVendasAgrupadoItens::DataInitialize() {
    DeclaraLinha(Fields);
    // The constructor can only put a provisional "Produto", as the goal type is assigned after it
    // has run.
    Controle<rpt::Label>("lblReferencia").Caption = intTipoMetas == 1 ? "Produto" : "Fornecedor";
    totais_.Zera();
    cursor_.IniciaPorPosicao(colItens);
}

void arMetasVendasAgrupadoItens::FetchData(bool& eof) {
    auto linha = cursor_.Proxima<cDPMetaVendas>();
    if (!linha) return;
    totais_.Linha(Fields, *linha, intDiasCorridos);
    eof = false;
}

// --- goals by product or supplier ---

arMetasVendasAgrupado::arMetasVendasAgrupado() : cLayoutMetasVendas("arMetasVendasAgrupado", false) {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail");
    Caixa(d, "txtCodigo", 60, 40, 1200).Font.Bold = true;
    Caixa(d, "txtNome", 1300, 40, 6000).Font.Bold = true;
    auto& sub = d.Add<rpt::SubReport>("subReport");
    sub.Left = 0;
    sub.Top = 320;
    sub.Width = kLarguraMetas;
    sub.Height = 40;
    d.Height = 420;
}

void arMetasVendasAgrupado::DataInitialize() {
    cLayoutMetasVendas::DataInitialize();
    DeclaraCampos({"txtCodigo", "txtNome"});
}

void arMetasVendasAgrupado::FetchData(bool& eof) {
    auto& sub = Controle<rpt::SubReport>("subReport");
    // Dropped before the end test, so neither a new seller nor the final call keeps the previous
    // seller's nested report.
    sub.Report.reset();
    auto vendedor = cursor_.Proxima<cDPAgrupadorMetasVendas>();
    if (!vendedor) return;
    Campo("txtCodigo") = vendedor->Codigo;
    Campo("txtNome") = vendedor->Nome;
    // A fresh nested report per seller brings its own cursor and totals, so its footer counts that
    // seller alone.
    auto itens = rpt::New<arMetasVendasAgrupadoItens>();
    itens->colItens = vendedor->Itens;
    itens->intTipoMetas = DPMetasVendas->TipoMetas;
    itens->intDiasCorridos = DPMetasVendas->DiasCorridos;
    sub.Report = itens;
    eof = false;
}

// Covers a run that ends without the last fetch, which would have cleared the nested report.
void arMetasVendasAgrupado::ReportEnd() { Controle<rpt::SubReport>("subReport").Report.reset(); }
