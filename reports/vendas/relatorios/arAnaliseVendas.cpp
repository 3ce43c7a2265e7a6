/*
 * Prints the sales analysis broken down by one, two or three references. The outer report picks
 * the level layout from the references that are filled and places it as a sub-report; a layout
 * above level 1 prints its item as a heading and nests a new layout of the next level down under
 * it, until level 1 prints the columns of figures. DPNivel and DPReferencias are handed down at
 * each step, before the child runs. The levels share one constructor, one totals footer and one
 * column table, and differ by nivel_ and by the child that NovoSubNivel makes.
 */
#include <reports/vendas/relatorios/arAnaliseVendas.h>

#include <domain/relatorios/cDPAnaliseVendasNivel.h>
#include <domain/relatorios/cDPAnaliseVendasNivelItem.h>
#include <domain/relatorios/cDPAnaliseVendasReferencias.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Format.h>

namespace {

// A4 is about 16838 twips wide in landscape; less two margins of 360 that leaves 16118, rounded
// down to 16100. The last column ends at 14820 + 1000 = 15820, inside it.
constexpr int kLarguraAnalise = 16100;  // landscape A4 within 360-twip margins

// The figures of an item and of a level, column by column.
struct ColunaAnalise {
    const char* legenda;
    const char* rotulo;
    // campo and total each name both a box and the field that feeds it, so DataInitialize can
    // declare the fields from this same table.
    const char* campo;
    const char* total;
    int left, width;
    // Pointers to members let one loop read the right figure for each column: for the first one,
    // (*item).*n.item is item->QtdVenda. A new column needs just a row in the table, with both
    // pointers set.
    double cDPAnaliseVendasNivelItem::*item;
    double cDPAnaliseVendasNivel::*nivel;
};
// The quantity column holds "Qtds Vendidas", its caption by product.
const ColunaAnalise kColunasAnalise[] = {
    {"Qtd Venda", "lblQtdVenda", "txtQtdVenda", "txtQtdVendaTotal", 5100, 1500, &cDPAnaliseVendasNivelItem::QtdVenda, &cDPAnaliseVendasNivel::QtdVendaTotal},
    {"Qtd Dev", "lblQtdDev", "txtQtdDev", "txtQtdDevTotal", 6640, 1000, &cDPAnaliseVendasNivelItem::QtdDev, &cDPAnaliseVendasNivel::QtdDevTotal},
    {"Vrl Bruto", "lblVlrBruto", "txtVlrBruto", "txtVlrBrutoTotal", 7680, 1250, &cDPAnaliseVendasNivelItem::VlrBruto, &cDPAnaliseVendasNivel::VlrBrutoTotal},
    {"Vlr Desc", "lblVlrDesc", "txtVlrDesc", "txtVlrDescTotal", 8970, 1100, &cDPAnaliseVendasNivelItem::VlrDesc, &cDPAnaliseVendasNivel::VlrDescTotal},
    {"%Desc", "lblPercDesc", "txtPercDesc", "txtPercDescTotal", 10110, 800, &cDPAnaliseVendasNivelItem::PercDesc, &cDPAnaliseVendasNivel::PercDescTotal},
    {"Vlr Liquido", "lblVlrLiquido", "txtVlrLiquido", "txtVlrLiquidoTotal", 10950, 1250, &cDPAnaliseVendasNivelItem::VlrLiquido,
     &cDPAnaliseVendasNivel::VlrLiquidoTotal},
    {"Vlr Custo", "lblCusto", "txtCusto", "txtCustoTotal", 12240, 1250, &cDPAnaliseVendasNivelItem::Custo, &cDPAnaliseVendasNivel::CustoTotal},
    {"Vlr Lucro", "lblVlrLucro", "txtVlrLucro", "txtVlrLucroTotal", 13530, 1250, &cDPAnaliseVendasNivelItem::VlrLucro, &cDPAnaliseVendasNivel::VlrLucroTotal},
    {"%Lucro", "lblPercLucro", "txtPercLucro", "txtPercLucroTotal", 14820, 1000, &cDPAnaliseVendasNivelItem::PercLucro, &cDPAnaliseVendasNivel::PercLucroTotal},
};

// Quantities, amounts and percentages all go through this one format.
std::string ValorAnalise(double v) { return rt::Format(rt::Variant(v), cLayoutRelatorio::FormatoValor); }

} // namespace

// The references run from the outermost group to the innermost. With primary "Produto" and
// secondary "Condição de Pagamento" the title ends in "Condição de Pagamento/Produto". A tertiary
// reference without a secondary is left out, which matches the layout GerarRelatorio picks.
std::string cLayoutAnaliseVendasNivel::Titulo(const cDPAnaliseVendasReferencias& r) {
    std::string t = "Análise de Vendas - ";
    if (!r.ReferenciaSecundaria.empty()) {
        if (!r.ReferenciaTerciaria.empty()) t += r.ReferenciaTerciaria + "/";
        t += r.ReferenciaSecundaria + "/";
    }
    return t + r.ReferenciaPrimaria;
}

// Level 1 gets column headings and one line of figures per item. The other levels get a bold item
// line with a sub-report under it and no figures in the row; theirs appear only in the totals
// footer.
cLayoutAnaliseVendasNivel::cLayoutAnaliseVendasNivel(std::string nome, int nivel)
    : cLayoutRelatorio(std::move(nome)), nivel_(nivel) {
    auto& gh = AddGroup("HeaderDetalhe", "FooterDetalhe");
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    if (nivel_ == 1) {
        gh.Height = 300;
        Rotulo(gh, "lblCodigo", "Código", 60, 40, 1300, 240, rpt::Alignment::Left, true);
        Rotulo(gh, "txtReferencia", "", 1400, 40, 3600, 240, rpt::Alignment::Left, true);
        for (const ColunaAnalise& n : kColunasAnalise)
            Rotulo(gh, n.rotulo, n.legenda, n.left, 40, n.width, 240, rpt::Alignment::Right, true);
        Caixa(d, "txtCodigo", 60, 20, 1300);
        Caixa(d, "txtDescricao", 1400, 20, 3600);
        for (const ColunaAnalise& n : kColunasAnalise) Caixa(d, n.campo, n.left, 20, n.width, {}, rpt::Alignment::Right);
    } else {
        // The item of this level, then its own breakdown.
        Caixa(d, "txtReferencia", 60, 20, 1700).Font.Bold = true;
        Caixa(d, "txtCodigo", 1800, 20, 1400).Font.Bold = true;
        Caixa(d, "txtDescricao", 3240, 20, 8000).Font.Bold = true;
        Linha(d, "linItem", 280, 60, kLarguraAnalise - 60);
        // The area starts at 320, below the rule at 280, and the detail grows from 280 to 380 to
        // hold it.
        auto& sub = d.Add<rpt::SubReport>("subRelatorio");
        sub.Left = 0;
        sub.Top = 320;
        sub.Width = kLarguraAnalise;
        sub.Height = 40;
        d.Height = 380;
    }
    auto& gf = Sections("FooterDetalhe");
    gf.Height = 320;
    Linha(gf, "linTotais", 20, 60, kLarguraAnalise - 60);
    // Ends at 60 + 4940 = 5000, just short of the first figure column at 5100.
    Caixa(gf, "txtDescricaoTotalizador", 60, 60, 4940).Font.Bold = true;
    for (const ColunaAnalise& n : kColunasAnalise) Caixa(gf, n.total, n.left, 60, n.width, {}, rpt::Alignment::Right).Font.Bold = true;
}

// Compares the exact text, accents included, with the primary and secondary references. The
// tertiary one is not looked at, and without references the answer is false.
bool cLayoutAnaliseVendasNivel::Referencia(const char* nome) const {
    return DPReferencias && (DPReferencias->ReferenciaPrimaria == nome || DPReferencias->ReferenciaSecundaria == nome);
}

// Level 1 is the innermost breakdown and takes the primary reference; in a three-level report the
// outermost layout is level 3 and takes the tertiary.
std::string cLayoutAnaliseVendasNivel::ReferenciaDoNivel() const {
    if (!DPReferencias) return {};
    switch (nivel_) {
    case 1: return DPReferencias->ReferenciaPrimaria;
    case 2: return DPReferencias->ReferenciaSecundaria;
    default: return DPReferencias->ReferenciaTerciaria;
    }
}

void cLayoutAnaliseVendasNivel::DataInitialize() {
    Fields.Add("txtReferencia");
    Fields.Add("txtCodigo");
    Fields.Add("txtDescricao");
    Fields.Add("txtDescricaoTotalizador");
    for (const ColunaAnalise& n : kColunasAnalise) {
        Fields.Add(n.campo);
        Fields.Add(n.total);
    }
    if (nivel_ == 1) {
        // On level 1 txtReferencia is a label in the group header, so its caption is set directly.
        // On the other levels the same name is a box in the detail, fed by the field in FetchData;
        // asking for a label there would not match the control.
        Controle<rpt::Label>("txtReferencia").Caption = ReferenciaDoNivel();
        if (Referencia("Produto")) Controle<rpt::Label>("lblQtdVenda").Caption = "Qtds Vendidas";
        // The heading goes blank together with the row figure and the total, which FetchData and
        // PreencheTotais leave out by the same test.
        if (Referencia("Condição de Pagamento")) Controle<rpt::Label>("lblQtdDev").Caption.clear();
    }
    // Has to follow the declaration of the fields, since it writes to them.
    PreencheTotais();
    // Linhas, when present, is read instead of Itens, and FetchData makes the same test to know
    // that the totals may still change.
    if (DPNivel && DPNivel->Linhas)
        cursor_.Inicia(DPNivel->Linhas);
    else
        cursor_.Inicia(DPNivel ? DPNivel->Itens : nullptr);
}

void cLayoutAnaliseVendasNivel::PreencheTotais() {
    // Set before the test for a level, so the footer has its caption even when there are no totals
    // to fill.
    Campo("txtDescricaoTotalizador") = "Totais " + ReferenciaDoNivel();
    if (!DPNivel) return;
    // The returned quantity means nothing for a payment condition; the
    // three-level breakdown prints it all the same.
    const bool semDevolucao = nivel_ != 3 && Referencia("Condição de Pagamento");
    // The string_view makes the comparison one of text; two const char pointers compared directly
    // would compare addresses.
    for (const ColunaAnalise& n : kColunasAnalise)
        if (!(semDevolucao && std::string_view(n.total) == "txtQtdDevTotal")) Campo(n.total) = ValorAnalise((*DPNivel).*n.nivel);
}

void cLayoutAnaliseVendasNivel::FetchData(bool& eof) {
    // The cursor's position is compared with the count after this fetch, so with 40 streamed rows
    // the totals are filled again on the 40th, in time for the footer.
    auto item = cursor_.Proxima<cDPAnaliseVendasNivelItem>();
    if (!item) return;
    // Items that stream bring their level's totals, whole with the last;
    // the footer prints the fields of the last row.
    if (DPNivel && DPNivel->Linhas && cursor_.Posicao() == DPNivel->Linhas->Count()) PreencheTotais();
    Campo("txtCodigo") = item->Codigo;
    Campo("txtDescricao") = item->Descricao;
    if (nivel_ == 1) {
        for (const ColunaAnalise& n : kColunasAnalise) Campo(n.campo) = ValorAnalise((*item).*n.item);
        // Comes after the loop because the loop has just written a number in this field.
        if (Referencia("Condição de Pagamento")) Campo("txtQtdDev") = std::string();
    } else {
        Campo("txtReferencia") = ReferenciaDoNivel();
        // A new child for each item, so nothing of the previous item's breakdown remains. Level 1
        // does not reach this branch, which is what ends the nesting.
        auto filho = NovoSubNivel();
        // An item without a breakdown gets an empty level, so the child still has one to read its
        // totals from.
        filho->DPNivel = item->SubNivel ? item->SubNivel : std::make_shared<cDPAnaliseVendasNivel>();
        filho->DPReferencias = DPReferencias;
        Controle<rpt::SubReport>("subRelatorio").Report = filho;
    }
    eof = false;
}

void cLayoutAnaliseVendasNivel::ReportEnd() {
    // The level 1 layout has no control of this name, hence the test.
    if (nivel_ != 1) Controle<rpt::SubReport>("subRelatorio").Report.reset();
    cursor_.Libera();
}

arAnaliseVendasPrimario::arAnaliseVendasPrimario() : cLayoutAnaliseVendasNivel("arAnaliseVendasPrimario", 1) {}

arAnaliseVendasSecundario::arAnaliseVendasSecundario()
    : cLayoutAnaliseVendasNivel("arAnaliseVendasSecundario", 2) {}

// The nesting steps down one level at a time: the tertiary layout makes secondary ones, and these
// make primary ones. The child's level must be lower than its parent's, or the nesting would not
// end.
std::shared_ptr<cLayoutAnaliseVendasNivel> arAnaliseVendasSecundario::NovoSubNivel() {
    return rpt::New<arAnaliseVendasPrimario>();
}

arAnaliseVendasTerciario::arAnaliseVendasTerciario() : cLayoutAnaliseVendasNivel("arAnaliseVendasTerciario", 3) {}

std::shared_ptr<cLayoutAnaliseVendasNivel> arAnaliseVendasTerciario::NovoSubNivel() {
    return rpt::New<arAnaliseVendasSecundario>();
}

arAnaliseVendas::arAnaliseVendas() : cLayoutRelatorio("arAnaliseVendas") {
    DocumentName = "Relatório de Análise de Vendas";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    // The heading block returns the height it reached, and the rule and the section height follow
    // from it: if it ended at 1000, the rule would be at 1020 and the section 1080 high.
    const int y = CabecalhoDadosObjeto(ph);
    Linha(ph, "linCabecalho", y + 20, 60, kLarguraAnalise - 60);
    ph.Height = y + 80;
    RotulosDoFrameOcultos(ph);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 100);
    auto& sub = d.Add<rpt::SubReport>("subRelatorio");
    sub.Width = kLarguraAnalise;
    sub.Height = 60;
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraAnalise, false);
}

void arAnaliseVendas::DataInitialize() {
    MontaCabecalho(true, std::string());
    DeclaraCampos({"txtMarca", "txtDataAtual"});
    // Both defaults must be in place before the lines below, which dereference them. A missing
    // DPNivel is replaced later, in GerarRelatorio.
    if (!DPRelatorio) DPRelatorio = std::make_shared<cDPRelatorio>();
    if (!DPReferencias) DPReferencias = std::make_shared<cDPAnaliseVendasReferencias>();
    PreencheCabecalhoDadosObjeto(*DPRelatorio);
    Campo("txtRelatorio") = cLayoutAnaliseVendasNivel::Titulo(*DPReferencias);
    Protege("GerarRelatorio", [&] { GerarRelatorio(); });
}

void arAnaliseVendas::GerarRelatorio() {
    std::shared_ptr<cLayoutAnaliseVendasNivel> nivel;
    // The secondary reference is tested first: with it empty, the one-level layout is used
    // whatever the tertiary holds. Primary and secondary alone give two levels, and all three
    // filled give three.
    if (DPReferencias->ReferenciaSecundaria.empty())
        nivel = rpt::New<arAnaliseVendasPrimario>();
    else if (DPReferencias->ReferenciaTerciaria.empty())
        nivel = rpt::New<arAnaliseVendasSecundario>();
    else
        nivel = rpt::New<arAnaliseVendasTerciario>();
    nivel->DPNivel = DPNivel ? DPNivel : std::make_shared<cDPAnaliseVendasNivel>();
    nivel->DPReferencias = DPReferencias;
    Controle<rpt::SubReport>("subRelatorio").Report = nivel;
}

// Drops the whole chain of nested layouts, which the outermost level holds through its own
// sub-report.
void arAnaliseVendas::ReportEnd() { Controle<rpt::SubReport>("subRelatorio").Report.reset(); }
