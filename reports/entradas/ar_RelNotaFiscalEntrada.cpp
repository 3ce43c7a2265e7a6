/*
 * Prints invoices grouped under a heading, each optionally followed by a nested layout with its
 * items. DataInitialize picks the source of the rows and hands it to the cursor; FetchData then
 * pulls one invoice per call, fills the fields and, in the detailed presentation, attaches a fresh
 * item layout carrying that invoice's collection. The sums are not added up in code: the footer
 * boxes are bound to the same fields as the detail and marked as sums. Column tables drive
 * headings, boxes and footers, so positions are changed there. ReportEnd and Terminate let go of
 * the rows and then the request.
 */
#include <reports/entradas/ar_RelNotaFiscalEntrada.h>

#include <reports/DataImpressa.h>

#include <core/cErros.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/relatorios/dtoRelNotaFiscalEntrada.h>
#include <domain/relatorios/dtoRelNotaFiscalEntradaItem.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>

#include <rt/Error.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <string>

namespace {

constexpr int kLarguraNFEntrada = 16400;  // landscape A4 inside 180-twip sides

// One column, from which heading, detail box and footer sum are all built. The field name also
// names the controls: ValorIPI gives the box ValorIPI, the label lblValorIPI and the sum
// txtTotalValorIPI. It must therefore be unique within a table and match the name FetchData fills.
struct ColunaNFEntrada {
    const char* campo;
    const char* legenda;  // nullptr: the column has no heading of its own
    int left, width;
    bool valor;  // an amount, right-aligned, summed in the footers
};

// The invoice line, left to right; the supplier's (or billing form's) code
// and name share the heading lblFornededor.
constexpr ColunaNFEntrada kColunasNFEntrada[] = {
    {"NumeroNF", "Numero NF", 0, 1000, false},
    {"IdApresentacao", nullptr, 1060, 700, false},
    {"NomeApresentacao", nullptr, 1800, 3500, false},
    {"DataEmissao", "Emissão", 5360, 960, false},
    {"DataEntrada", "Entrada", 6380, 960, false},
    {"PrazoMedio", "PzM", 7400, 500, false},
    {"ValorOutras", "Vlr.Outras desp.", 7990, 1500, true},
    {"ValorFrete", "Vlr. Frete", 9550, 1100, true},
    {"ValorSeguro", "Vlr. Seguro", 10710, 1100, true},
    {"BaseCalculo", "B. C. ICMS", 11870, 1100, true},
    {"ValorICMS", "Vrl. ICMS", 13030, 1050, true},
    {"ValorIPI", "Vrl. IPI", 14140, 1050, true},
    {"ValorTotal", "Vlr. Total", 15250, 1150, true},
};

// The item line under the invoice: the values stand under the invoice's
// own value columns from the base of calculation on.
constexpr ColunaNFEntrada kColunasNFEntradaItens[] = {
    {"CodigoProduto", "Código", 1060, 1200, false},
    {"DescricaoProduto", "Descrição Produto", 2320, 4640, false},
    {"Unidade", "Und.", 7020, 600, false},
    {"Quantidade", "Quantidade", 7680, 1000, true},
    {"ValorBruto", "Vlr. Bruto", 8740, 1100, true},
    {"Desconto", "Desconto", 9900, 900, true},
    {"BaseCalculo", "B. C. ICMS", 11870, 1100, true},
    {"ValorICMS", "Vrl. ICMS", 13030, 1050, true},
    {"ValorIPI", "Vrl. IPI", 14140, 1050, true},
    {"ValorTotal", "Vlr. Total", 15250, 1150, true},
};

rpt::Alignment AlinhamentoNFEntrada(const ColunaNFEntrada& c) {
    return c.valor ? rpt::Alignment::Right : rpt::Alignment::Left;
}

// The layouts' section builders, for the helpers below.
// A line over the amount columns and, under each, the sum of its field
// since the section's group (or the report) began.
void SomasNFEntrada(rpt::Section& s, std::span<const ColunaNFEntrada> colunas, const std::string& prefixo, int top) {
    // Starts at the right edge and moves left to the first amount column, so the line spans just
    // the amounts: from 7990 for the invoices and from 7680, the quantity, for the items.
    int esquerda = kLarguraNFEntrada;
    for (const ColunaNFEntrada& c : colunas)
        if (c.valor) esquerda = std::min(esquerda, c.left);
    cLayoutRelatorio::Linha(s, "lin" + prefixo, top - 30, esquerda, kLarguraNFEntrada);
    for (const ColunaNFEntrada& c : colunas) {
        // The items' unit values under "Vlr. Bruto" add up to nothing.
        if (!c.valor || std::string_view(c.campo) == "ValorBruto") continue;
        // The prefix keeps two sets of sums apart in one layout: the group footer has
        // txtTotalValorIPI and the report footer txtTotalGeralValorIPI.
        auto& t = cLayoutRelatorio::Caixa(s, prefixo + c.campo, c.left, top, c.width,
                                          cLayoutRelatorio::FormatoValorCurto, rpt::Alignment::Right);
        // Binding to the detail's field is what feeds the sum, so a value FetchData leaves unset
        // would be missing from the footers too.
        t.DataField = c.campo;
        t.Summary = rpt::SummaryType::Sum;
        t.Font.Bold = true;
    }
}

}  // namespace

ar_SubRelNFEntradaItens::ar_SubRelNFEntradaItens() : cLayoutRelatorio("ar_SubRelNFEntradaItens") {
    // No grouping field is given, so the whole collection of one invoice forms a single group,
    // with one heading row and one row of sums.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    for (const ColunaNFEntrada& c : kColunasNFEntradaItens)
        Rotulo(gh, std::string("lbl") + c.campo, c.legenda, c.left, 20, c.width, 220, AlinhamentoNFEntrada(c), true)
            .Font.Size = 7;
    Linha(gh, "linTitulos", 230, kColunasNFEntradaItens[0].left, kLarguraNFEntrada);
    gh.Height = 280;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 220);
    for (const ColunaNFEntrada& c : kColunasNFEntradaItens)
        Caixa(d, c.campo, c.left, 0, c.width, c.valor ? FormatoValorCurto : "", AlinhamentoNFEntrada(c), 220)
            .Font.Size = 7;

    auto& gf = Sections("GroupFooter1");
    SomasNFEntrada(gf, kColunasNFEntradaItens, "txtTotal", 50);
    // SomasNFEntrada sets bold but no size, so the sums are brought down to the items' size
    // afterwards. The cast passes over the line, which is not a text box.
    for (const auto& c : gf.AllControls())
        if (auto* t = dynamic_cast<rpt::TextBox*>(c.get())) t->Font.Size = 7;
    gf.Height = 340;

    // Declared from the table, so a new column is declared by itself, but FetchData must still be
    // given a line to fill it.
    for (const ColunaNFEntrada& c : kColunasNFEntradaItens) Fields.Add(c.campo);
    // Within the sheet's printable width, as the report.
    Estreita(16400, 16100);
}

void ar_SubRelNFEntradaItens::DataInitialize() {
    // colItens has to be assigned before the layout runs; the outer report does so when it creates
    // the layout.
    cursor_.IniciaPorPosicao(colItens);
}

void ar_SubRelNFEntradaItens::FetchData(bool& eof) {
    auto item = cursor_.Proxima<dtoRelNotaFiscalEntradaItem>();
    if (!item) return;
    auto produto = item->DPProduto();
    Campo("CodigoProduto") = produto->Codigo;
    Campo("DescricaoProduto") = produto->Descricao;
    Campo("Unidade") = produto->DPUnidade()->Unidade;
    Campo("Quantidade") = item->Quantidade;
    Campo("ValorBruto") = item->VlrUnitario;
    Campo("Desconto") = item->VlrDesconto;
    Campo("BaseCalculo") = item->VlrBC;
    Campo("ValorICMS") = item->VlrICMS;
    Campo("ValorIPI") = item->VlrIPI;
    Campo("ValorTotal") = item->VlrTotalProduto;
    eof = false;
}

ar_RelNotaFiscalEntrada::ar_RelNotaFiscalEntrada() : cLayoutRelatorio("ar_RelNotaFiscalEntrada") {
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    const int y = 60 + BlocoCabecalho(rh, 60, kLarguraNFEntrada);
    Linha(rh, "linCabecalho", y, 0, kLarguraNFEntrada);
    rh.Height = y + 40;

    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    // The two columns without a heading text, code and name, are skipped here and share the label
    // added after the loop.
    for (const ColunaNFEntrada& c : kColunasNFEntrada)
        if (c.legenda)
            Rotulo(ph, std::string("lbl") + c.campo, c.legenda, c.left, 40, c.width, 240, AlinhamentoNFEntrada(c),
                   true);
    // Spans both columns: from 1060 to the end of the name at 1800 + 3500 = 5300, a width of 4240.
    // It relies on code and name being entries 1 and 2 of the table. The caption is provisional,
    // as DataInitialize sets it for the grouping in use.
    Rotulo(ph, "lblFornededor", "Fornecedor", kColunasNFEntrada[1].left, 40,
           kColunasNFEntrada[2].left + kColunasNFEntrada[2].width - kColunasNFEntrada[1].left, 240,
           rpt::Alignment::Left, true);
    Linha(ph, "linTitulos", 300, 0, kLarguraNFEntrada);
    ph.Height = 340;

    // Grouped on a field FetchData composes from code and name, so two groups with the same name
    // but different codes stay apart.
    auto& gh = AddGroup("ghAgrupador", "gfAgrupador", "Agrupador");
    Caixa(gh, "IdAgrupador", 0, 60, 1000).Font.Bold = true;
    Caixa(gh, "NomeAgrupador", 1060, 60, 8000).Font.Bold = true;
    gh.Height = 340;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    for (const ColunaNFEntrada& c : kColunasNFEntrada)
        Caixa(d, c.campo, c.left, 10, c.width, c.valor ? FormatoValorCurto : "", AlinhamentoNFEntrada(c));
    // Holds the place for the items just below the invoice's boxes; 260 + 20 is the section's
    // height of 280. It stays empty unless FetchData attaches a layout.
    auto& sub = d.Add<rpt::SubReport>("SubRelItens");
    sub.Top = 260;
    sub.Width = kLarguraNFEntrada;
    sub.Height = 20;
    d.Height = 280;

    // AddGroup has already created this footer together with its header, so it is looked up rather
    // than added.
    auto& gf = Sections("gfAgrupador");
    SomasNFEntrada(gf, kColunasNFEntrada, "txtTotal", 60);
    gf.Height = 380;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraNFEntrada, true, "Página:");

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 0);
    SomasNFEntrada(rf, kColunasNFEntrada, "txtTotalGeral", 80);
    rf.Height = 400;

    DeclaraCampos({"Agrupador", "IdAgrupador", "NomeAgrupador", "IdApresentacao", "NomeApresentacao", "NumeroNF",
                   "DataEmissao", "DataEntrada", "PrazoMedio", "ValorSeguro", "ValorOutras", "ValorFrete", "ValorTotal",
                   "BaseCalculo", "ValorICMS", "ValorIPI"});
    // Within the sheet's printable width, its items as well.
    Estreita(16400, 16100);
}

void ar_RelNotaFiscalEntrada::DataInitialize() {
    if (!dtoRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
    // Rows of an earlier run go first, so that leaving early on an empty request does not keep
    // them in the cursor.
    cursor_.Libera();
    // The streamed invoices, taken off the request (which the screen
    // keeps), or the collection.
    auto linhas = std::exchange(dtoRelatorio->Linhas, nullptr);
    if (!linhas) linhas = std::make_shared<LinhasDaColecao>(dtoRelatorio->NotasFiscais(), true);
    // Leaves before the heading, the caption and the cursor are set up, so the message is the only
    // result of an empty request.
    if (linhas->Count() == 0) {
        cErros().Alerta("Não há dados a serem exibidos!", 48);
        return;
    }
    MontaCabecalho(true, dtoRelatorio->NomeRelatorio, dtoRelatorio->FiltrosTela());
    // The invoice line shows the other of the two: grouped by supplier it
    // names the billing form, grouped by billing form the supplier.
    Controle<rpt::Label>("lblFornededor").Caption =
        dtoRelatorio->Agrupador == "Fornecedor" ? "Forma de Faturamento" : "Fornecedor";
    // The text must match exactly, accent included; with any other value just the invoice lines
    // print.
    apresentaItens_ = dtoRelatorio->TipoRelatorio == "Analítico";
    // Handed over last, because the count above still needs the pointer.
    cursor_.Inicia(std::move(linhas));
}

void ar_RelNotaFiscalEntrada::FetchData(bool& eof) {
    auto& sub = Controle<rpt::SubReport>("SubRelItens");
    // Done before the next invoice is read, so the previous items are let go even when there is no
    // next one, and a line without items cannot repeat the earlier ones.
    sub.Report.reset();
    auto nf = cursor_.Proxima<dtoRelNotaFiscalEntrada>();
    if (!nf) return;
    Campo("Agrupador") = nf->IdAgrupador + " - " + nf->NomeAgrupador;
    Campo("IdAgrupador") = nf->IdAgrupador;
    Campo("NomeAgrupador") = nf->NomeAgrupador;
    Campo("IdApresentacao") = nf->IdApresentacao;
    Campo("NomeApresentacao") = nf->NomeApresentacao;
    Campo("NumeroNF") = nf->NumeroNF;
    Campo("DataEmissao") = DataImpressa(nf->DataEmissao);
    Campo("DataEntrada") = DataImpressa(nf->DataEntrada);
    Campo("PrazoMedio") = nf->PrazoMedio;
    Campo("ValorOutras") = nf->VlrOutrasDespesas;
    Campo("ValorSeguro") = nf->VlrSeguro;
    Campo("ValorFrete") = nf->VlrFreteNota;
    Campo("BaseCalculo") = nf->VlrBCICMS;
    Campo("ValorICMS") = nf->VlrICMS;
    Campo("ValorIPI") = nf->VlrIPI;
    Campo("ValorTotal") = nf->VlrTotal;
    if (apresentaItens_) {
        // A new layout for each invoice, given its margins and collection before being attached,
        // so it is complete by the time it is asked for rows.
        auto itens = rpt::New<ar_SubRelNFEntradaItens>();
        // The items print from this layout's margins.
        itens->PageSettings = PageSettings;
        itens->colItens = nf->ColecaoItens();
        sub.Report = itens;
    }
    eof = false;
}

void ar_RelNotaFiscalEntrada::ReportEnd() {
    // The last invoice's items and the row source are released here, while the request is kept.
    Controle<rpt::SubReport>("SubRelItens").Report.reset();
    cursor_.Libera();
}

void ar_RelNotaFiscalEntrada::Terminate() {
    // The request is dropped only at the very end; DataInitialize would raise ObjectNotSet if run
    // after this without a new one.
    dtoRelatorio.reset();
}
