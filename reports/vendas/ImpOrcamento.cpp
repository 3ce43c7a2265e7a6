/*
 * Prints a sale as a quote or a related document, put together from smaller layouts. ImpOrcamento
 * sets up bands that hold empty sub-report areas; when its data is initialised it fills them from
 * one print request, handing on the sale and, where needed, the logged-in company's parameters.
 * The item and installment layouts then deliver rows until their collections run out, while the
 * totals are set once. The parameters must be read before the blocks that use them, and the
 * cancellation comes after the delivery receipt because both use the same area.
 */
#include <reports/vendas/ImpOrcamento.h>
#include <reports/vendas/ImpOrcamentoBlocos.h>
#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/financeiro/cDPVendaParcelamento.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>

#include <rt/Format.h>

namespace {

using A = rpt::Alignment;

// Picks the number pattern from the company's parameters: the sale decimals for amounts, the stock
// decimals for quantities. Without parameters the pattern is empty.
std::string Formato(const std::shared_ptr<cDPParametrosSistema>& p, bool venda) {
    if (!p) return {};
    return venda ? p->FormatoDecimalVenda : p->FormatoDecimalEstoque;
}

// Columns of the item rows: heading and box share the place. The
// amounts' columns hold their headings and a value of seven digits whole;
// the description gives them the room.
const ColunaItemVenda kColunas[] = {
    {"lblCodigo", "Código", "txtCodigoProduto", 60, 1200, A::Left},
    {"lblReferencia", "Referencia", "txtCodigoReferencia", 700, 1150, A::Left},
    {"lblDescricao", "Descrição", "txtDescricaoProduto", 1300, 3300, A::Left},
    {"lblMarca", " Marca", "txtMarca", 4650, 1200, A::Left},
    {"lblUnidade", " UN", "txtUnidade", 5900, 500, A::Left},
    {"lblQuantidade", "Quantidade", "txtQuantidade", 6450, 1100, A::Right},
    {"lblValorUnitario", "Valor Unitário", "txtValorUnitario", 7600, 1300, A::Right},
    {"lblDesconto", "Desc. ", "txtDesconto", 8950, 800, A::Right},
    {"lblValorTotal", "Valor Total", "txtValorTotal", 9800, 1200, A::Right},
};

} // namespace

// ---- item rows

ImpOrcamentoItens::ImpOrcamentoItens() : cLayoutDocumentoVenda("ImpOrcamentoItens") {
    auto& h = AddGroup("ghCabecalhoItens", "gfCabecalhoItens");
    h.Height = 300;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    // One table row makes both the heading and the value box, so left edge, width and alignment
    // cannot drift apart between the two bands.
    for (const auto& c : kColunas) {
        Rotulo(h, c.rotulo, c.legenda, c.left, 40, c.width, 220, c.alinhamento, true);
        Caixa(d, c.caixa, c.left, 20, c.width, {}, c.alinhamento);
    }
    // Hidden until Colunas finds the setting, because the places in the table overlap: the code
    // runs from 60 to 1260, the reference from 700 to 1850, and the description starts at 1300.
    Controle("lblReferencia").Visible = false;
    Controle("txtCodigoReferencia").Visible = false;
    // The headings' rule 35 twips above the band's end, clear of the first row.
    Linha(h, "linCabecalhoItens", 265, 60, Largura);
    // The item's details, under its row.
    Area(d, "ImpOrcamentoGrade", 700, 250);
    // Detalhes looks the three areas up by these names, so a name changed here must change there
    // too.
    Area(d, "ImpOrcamentoLote", 700, 260);
    Area(d, "impOrcamentoRastreabilidade", 700, 270);
}

// Fits the columns to the company's settings. The reference is dealt with first, since the brand's
// rules measure from wherever the description then starts. Without parameters the constructor's
// places stand.
void ImpOrcamentoItens::Colunas() {
    // A negative left or width leaves that measure as it is.
    auto lugar = [&](const char* nome, int left, int width) {
        auto& c = Controle(nome);
        if (left >= 0) c.Left = left;
        if (width >= 0) c.Width = width;
    };
    // Where the brand's column ends: a description widened over it stops there.
    const int fimMarca = Controle("lblMarca").Left + Controle("lblMarca").Width;
    if (cDPParametros && cDPParametros->ImpressaoCodigoReferencia) {
        Controle("lblReferencia").Visible = true;
        Controle("txtCodigoReferencia").Visible = true;
        // Narrowed to 600, the code ends at 660, short of the reference at 700.
        lugar("lblCodigo", -1, 600);
        lugar("txtCodigoProduto", -1, 600);
        // The reference takes the description's start; the description keeps its end.
        const int largura = Controle("lblDescricao").Left + Controle("lblDescricao").Width - 1900;
        // Width worked out before the move: 1300 + 3300 - 1900 = 2700, so the description still
        // ends at 4600, now starting just after the reference's end at 1850.
        lugar("lblDescricao", 1900, largura);
        lugar("txtDescricaoProduto", 1900, largura);
    }
    // Read after the reference's move, so it is 1300 without the reference and 1900 with it.
    const int descricao = Controle("lblDescricao").Left;
    // Values other than 2 and 5, and missing parameters, keep brand and discount in view.
    switch (cDPParametros ? cDPParametros->ImpressaoSemMarcaDescontoOrcamento : 0) {
    case 2:
        for (const char* n : {"lblMarca", "lblDesconto", "txtMarca", "txtDesconto"}) Controle(n).Visible = false;
        lugar("lblDescricao", -1, fimMarca - descricao);
        // The unit value's heading over the discount's place, not the total's.
        lugar("lblValorUnitario", -1, Controle("lblDesconto").Left + Controle("lblDesconto").Width -
                                          Controle("lblValorUnitario").Left);
        break;
    case 5:
        // Only the brand goes, the discount stays. The description takes the brand's room: 5850 -
        // 1300 = 4550 wide, or 3950 when the reference is shown.
        Controle("lblMarca").Visible = false;
        Controle("txtMarca").Visible = false;
        lugar("lblDescricao", -1, fimMarca - descricao);
        lugar("txtDescricaoProduto", -1, fimMarca - descricao);
        break;
    default: break;
    }
}

void ImpOrcamentoItens::DataInitialize() {
    // The names are those of the boxes in kColunas and those FetchData fills; a column added to
    // the table needs its name in all three places.
    DeclaraCampos({"txtCodigoProduto", "txtCodigoReferencia", "txtDescricaoProduto", "txtMarca", "txtUnidade",
                   "txtQuantidade", "txtValorUnitario", "txtDesconto", "txtValorTotal"});
    // colItens must be set by the time this runs; CriarItens assigns it right after placing the
    // layout.
    cursor_.Inicia(colItens);
    Colunas();
}

void ImpOrcamentoItens::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPVendaItem>();
    // Leaves eof as the caller passed it; only a row that was filled sets it to false.
    if (!item) return;
    Campo("txtCodigoProduto") = item->CodigoProduto;
    Campo("txtCodigoReferencia") = item->CodigoReferencia;
    Campo("txtDescricaoProduto") = item->DescricaoProduto;
    Campo("txtMarca") = item->Marca;
    Campo("txtUnidade") = item->Unidade;
    // Quantities use the stock decimals and prices the sale decimals, while the discount has the
    // fixed FormatoValor whatever the company sets.
    Campo("txtQuantidade") = FormataNumero(item->Quantidade, Formato(cDPParametros, false));
    Campo("txtValorUnitario") = FormataNumero(item->ValorUnitario, Formato(cDPParametros, true));
    Campo("txtDesconto") = FormataNumero(item->Desconto, FormatoValor);
    Campo("txtValorTotal") = FormataNumero(item->Total, Formato(cDPParametros, true));
    // Done for each row, since the sub-reports beneath it belong to this item alone.
    Detalhes(*item);
    eof = false;
}

// Chooses the blocks under an item's row. A grid is placed whenever there is one. Lots come before
// traceability, and the height and width measure is considered only when the item has neither: an
// item with two lots and one traceability entry shows its lots and not the entry.
void ImpOrcamentoItens::Detalhes(const cDPVendaItem& item) {
    auto& grade = Controle<rpt::SubReport>("ImpOrcamentoGrade");
    auto& lote = Controle<rpt::SubReport>("ImpOrcamentoLote");
    auto& rastro = Controle<rpt::SubReport>("impOrcamentoRastreabilidade");
    // Nothing of the row before stays.
    rastro.Report.reset();
    lote.Report.reset();
    grade.Report.reset();
    if (item.ItensGrade()->Count() > 0) Coloca<ImpOrcamentoGrade>(grade)->colItens = item.ItensGrade();
    if (item.ItensLote()->Count() > 0) {
        Coloca<ImpOrcamentoLote>(lote)->colItens = item.ItensLote();
    } else if (item.ItensRastreabilidade()->Count() == 0) {
        // A missing measure or a quantity of zero places nothing. The measure has no area of its
        // own and uses the grid's.
        if (item.AlturaLargura && item.AlturaLargura->Quantidade > 0) {
            // The measure's layout also gets the parameters, unlike the grid, lot and traceability
            // layouts, which take just their collection.
            auto medida = Coloca<ImpOrcamentoAlturaLarguraItens>(grade);
            medida->cDPParametros = cDPParametros;
            medida->cDPAlturaLargura = item.AlturaLargura;
        }
    } else {
        Coloca<impOrcamentoRastreabilidade>(rastro)->colItens = item.ItensRastreabilidade();
    }
}

// ---- installments

cLayoutParcelasTresPorLinha::cLayoutParcelasTresPorLinha(std::string nome) : cLayoutDocumentoVenda(std::move(nome)) {
    auto& h = AddGroup("ghCabRelatorio", "gfCabRelatorio");
    h.Height = 260;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 240);
    // Each third must hold a set 3500 twips wide: the value starts 2400 into it and is 1100 wide.
    const int terco = Largura / 3;
    for (int i = 1; i <= 3; ++i) {
        const int x = 60 + (i - 1) * terco;
        // The suffix 1 to 3 ties a set's headings and boxes to the fields that DataInitialize adds
        // and FetchData fills.
        const std::string n = std::to_string(i);
        Rotulo(h, "lblDocumento" + n, "Documento", x, 20, 1200, 220, A::Left, true);
        Rotulo(h, "lblVencimento" + n, "Vencimento", x + 1250, 20, 1100, 220, A::Left, true);
        Rotulo(h, "lblValor" + n, "Valor R$ ", x + 2400, 20, 1100, 220, A::Right, true);
        Caixa(d, "txtDocumento" + n, x, 0, 1200);
        Caixa(d, "txtVencimento" + n, x + 1250, 0, 1100);
        Caixa(d, "txtValor" + n, x + 2400, 0, 1100, {}, A::Right);
    }
}

void cLayoutParcelasTresPorLinha::DataInitialize() {
    for (int i = 1; i <= 3; ++i)
        for (const char* c : {"txtDocumento", "txtVencimento", "txtValor"}) Fields.Add(c + std::to_string(i));
    // Counts from 1 because it also serves as the collection's key; set here so that a new run
    // starts at the first installment.
    contador_ = 1;
}

// Puts up to three installments in one row. With five, the first call places 1 to 3, the second 4
// and 5 and blanks the third set, and the next finds the counter at 6 and ends the report.
void cLayoutParcelasTresPorLinha::FetchData(bool& eof) {
    auto parcelas = Parcelas();
    // A missing collection is treated as an empty one and gives no rows.
    if (!parcelas) parcelas = std::make_shared<rt::Collection>();
    if (contador_ > parcelas->Count()) return;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        if (contador_ > parcelas->Count()) {
            // Blanked on purpose: otherwise the last row would still hold the values of the row
            // above in its unused sets.
            for (const char* c : {"txtDocumento", "txtVencimento", "txtValor"}) Campo(c + n) = std::string();
            continue;
        }
        // Found by key, not by position, so the collection must be keyed "1", "2" and so on
        // without gaps. An entry that yields no object raises an error instead of printing an
        // empty set.
        auto p = parcelas->ItemAs<cDPVendaParcelamento>(rt::Variant(std::to_string(contador_)));
        if (!p) rt::Raise(rt::errnum::ObjectNotSet);
        Campo("txtDocumento" + n) = p->NumeroDocumento;
        Campo("txtVencimento" + n) = p->DataVencimento;
        Campo("txtValor" + n) = FormataNumero(p->ValorVencimento, FormatoValor);
        // Moves on only after an installment is placed, so a blank set does not advance it.
        ++contador_;
    }
    eof = false;
}

ImpOrcamentoParcelamento::ImpOrcamentoParcelamento() : cLayoutParcelasTresPorLinha("ImpOrcamentoParcelamento") {}

std::shared_ptr<rt::Collection> ImpOrcamentoParcelamento::Parcelas() const {
    // Null without a sale; FetchData turns that into no rows.
    return DPVenda ? DPVenda->Parcelamento() : nullptr;
}

// ---- totals

ImpOrcamentoTotalizadores::ImpOrcamentoTotalizadores() : cLayoutDocumentoVenda("ImpOrcamentoTotalizadores") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 560);
    Linha(d, "linTotalizadores", 20, 60, Largura);
    const struct {
        const char* legenda;
        const char* caixa;
    } totais[] = {{"Itens", "txtItens"},
                  {"Quantidades", "txtQuantidades"},
                  {"Frete", "txtFrete"},
                  {"Despesas/Impostos", "txtImpostos"},
                  {"Desconto", "txtDesconto"},
                  {"Total dos produtos", "txtTotalProdutos"},
                  {"Total geral", "txtTotalGeral"}};
    // The 7 is the number of entries in totais and must change with it. The 40 twips taken off
    // each width below keep neighbouring columns apart.
    const int largura = (Largura - 60) / 7;
    int x = 60;
    for (const auto& t : totais) {
        // The label's name comes from its box: "txtFrete" loses its first three letters and
        // becomes "lblFrete".
        Rotulo(d, "lbl" + std::string(t.caixa).substr(3), t.legenda, x, 60, largura - 40, 220, A::Right, true)
            .Font.Size = 7;
        Caixa(d, t.caixa, x, 300, largura - 40, {}, A::Right);
        x += largura;
    }
}

// The values are set here because they make up a single row; this layout has no FetchData of its
// own.
void ImpOrcamentoTotalizadores::DataInitialize() {
    DeclaraCampos({"txtItens", "txtQuantidades", "txtFrete", "txtImpostos", "txtDesconto", "txtTotalProdutos",
                   "txtTotalGeral"});
    // Without a sale a new, empty one supplies the values, so the lines below need no null checks.
    auto v = DPVenda ? DPVenda : std::make_shared<cDPVenda>();
    const std::string estoque = Formato(cDPParametros, false), venda = Formato(cDPParametros, true);
    Campo("txtItens") = FormataNumero(v->QtdItens, estoque);
    Campo("txtQuantidades") = FormataNumero(v->Quantidades, estoque);
    Campo("txtFrete") = FormataNumero(v->Frete, venda);
    Campo("txtImpostos") = FormataNumero(v->Impostos, venda);
    Campo("txtDesconto") = FormataNumero(v->Desconto, FormatoValor);
    Campo("txtTotalProdutos") = FormataNumero(v->TotalProdutos, venda);
    Campo("txtTotalGeral") = FormataNumero(v->Total, venda);
    // The same value, 2, takes the discount column out of the item rows in Colunas.
    if (cDPParametros && cDPParametros->ImpressaoSemMarcaDescontoOrcamento == 2)
        Controle("txtDesconto").Visible = false;
}

// ---- the document

ImpOrcamento::ImpOrcamento() : cLayoutDocumentoVenda("ImpOrcamento") {
    Caption = "Impressão de orçamento";
    CabecalhoOculto(AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0));
    // Groups nest in the order added, so their footers close in reverse. The company's group is
    // outermost, which puts its footer gfEntrega after gfTotalizadores; changing the order of
    // these calls moves blocks on the page.
    Area(AddGroup("ghDadosEmpresa", "gfEntrega"), "ImpOrcamentoCabecalho", 0, 0);
    Area(AddGroup("ghDadosCliente", "gfTotalizadores"), "ImpOrcamentoCliente", 0, 0);
    Area(AddGroup("ghParcelamento", "GroupFooter1"), "ImpOrcamentoParcelamento", 0, 0);
    // The whole item list is one sub-report in the detail band; its rows belong to
    // ImpOrcamentoItens, not to this layout.
    Area(AddSection(rpt::SectionKind::Detail, "Detail", 20), "ImpOrcamentoItens", 0, 0);
    Area(Sections("gfTotalizadores"), "ImpOrcamentoTotalizadores", 0, 0);
    Area(Sections("gfEntrega"), "ImpOrcamentoEntrega", 0, 0);
    for (const char* s : {"ghDadosEmpresa", "ghDadosCliente", "ghParcelamento", "gfTotalizadores", "gfEntrega"})
        Sections(s).Height = 20;
    RodapeDocumento(AddSection(rpt::SectionKind::PageFooter, "PageFooter", 0));
}

std::shared_ptr<cDPVenda> ImpOrcamento::Venda() const { return VendaDoPedido(DPimpressao); }

void ImpOrcamento::DataInitialize() {
    MontaCabecalho(true, "Impressão Pedido", nullptr);
    // Needed before the blocks below: the items, the totals and the delivery receipt are handed
    // this pointer.
    parametros_ = ParametrosDaEmpresaLogada();
    Protege("CriarCabecalho", [&] { CriarCabecalho(); });
    Protege("CriarCliente", [&] { CriarCliente(); });
    Protege("CriarParcelamento", [&] { CriarParcelamento(); });
    Protege("CriarItens", [&] { CriarItens(); });
    Protege("CriarTotalizadores", [&] { CriarTotalizadores(); });
    Protege("CriarEntrega", [&] { CriarEntrega(); });
    // Must stay after CriarEntrega, whose area it empties and takes over.
    Protege("CriarCancelamento", [&] { CriarCancelamento(); });
}

void ImpOrcamento::CriarCabecalho() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoCabecalho");
    area.Report.reset();
    // The number goes on to the header as its title: type 1 with OrcamentoPedido set becomes 2,
    // and any other type passes unchanged, with or without the flag.
    const int32_t tipo = static_cast<int32_t>(DPimpressao->TipoImpressao);
    // A quote printed as an order carries the order's title.
    const int32_t titulo = tipo == 1 && DPimpressao->OrcamentoPedido ? 2 : tipo;
    // Zero selects the full header, any other value the short one; both get the same sale and
    // title.
    if (DPimpressao->TipoCabecalho != 0) {
        auto c = Coloca<ImpOrcamentoCabecalhoResumido>(area);
        c->DPVenda = Venda();
        c->eTipoImpressao = titulo;
    } else {
        auto c = Coloca<ImpOrcamentoCabecalhoCompleto>(area);
        c->DPVenda = Venda();
        c->eTipoImpressao = titulo;
    }
}

void ImpOrcamento::CriarCliente() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoCliente");
    area.Report.reset();
    auto c = Coloca<ImpOrcamentoCliente>(area);
    c->DPVenda = Venda();
    c->DPimpressao = DPimpressao;
    // The notes come from the print request, not from the sale.
    c->strObservacoes = DPimpressao->Observacoes;
}

void ImpOrcamento::CriarParcelamento() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoParcelamento");
    area.Report.reset();
    // Leaves the area empty, so a sale without installments does not print their headings either.
    if (Venda()->Parcelamento()->Count() == 0) return;
    Coloca<ImpOrcamentoParcelamento>(area)->DPVenda = Venda();
}

void ImpOrcamento::CriarItens() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoItens");
    area.Report.reset();
    auto itens = Coloca<ImpOrcamentoItens>(area);
    // Set after the layout is placed and before it runs: its DataInitialize reads both the
    // parameters and the items.
    itens->cDPParametros = parametros_;
    itens->colItens = Venda()->Itens();
}

void ImpOrcamento::CriarTotalizadores() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoTotalizadores");
    area.Report.reset();
    auto t = Coloca<ImpOrcamentoTotalizadores>(area);
    t->cDPParametros = parametros_;
    t->DPVenda = Venda();
}

void ImpOrcamento::CriarEntrega() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoEntrega");
    area.Report.reset();
    // Leaves the area empty when the request calls for no receipt.
    if (!ComReciboDeEntrega(*DPimpressao)) return;
    auto venda = Venda();
    auto e = Coloca<ImpOrcamentoEntrega>(area);
    e->cDPParametros = parametros_;
    e->DPimpressao = DPimpressao;
    // The receipt gets single values from the sale instead of the sale itself, so a new entry on
    // it needs a line here.
    e->lngPedido = venda->NumeroPedido;
    e->lngNota = venda->NumeroDocumento;
    e->dblValor = venda->Total;
    e->strCliente = venda->Cliente()->DPPessoa()->NomeFantasia;
    e->strEnderecoEntrega = venda->EnderecoEntrega;
}

void ImpOrcamento::CriarCancelamento() {
    // For other kinds of print the area keeps whatever CriarEntrega put there.
    if (DPimpressao->TipoImpressao != eImpressaoVenda::ImpressaoCancelamento) return;
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoEntrega");
    // Drops a receipt placed a moment before, so a cancellation prints its own block in that spot.
    area.Report.reset();
    Coloca<ImpOrcamentoCancelamento>(area);
}
