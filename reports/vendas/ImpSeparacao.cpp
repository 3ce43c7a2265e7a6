/*
 * Builds the slip from two cooperating layouts: an outer page that stacks sub-report areas, and a
 * row layout that prints one line per sale item. The outer DataInitialize loads the company
 * parameters, then places a new child in each area and hands it data from the print request. The
 * row layout walks the item collection with its cursor, copies the item into the declared fields
 * and hangs the detail blocks under the row. One column table gives both the headings of the page
 * and the boxes of the rows their positions, so the two stay aligned.
 */
#include <reports/vendas/ImpSeparacao.h>
#include <reports/vendas/ImpOrcamento.h>
#include <reports/vendas/ImpOrcamentoBlocos.h>
#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPParametrosSistema.h>

namespace {

using A = rpt::Alignment;

// The last column ends at 9150 + 1850 = 11000, which is exactly Largura, so widening one column
// means taking the space from another. The outer layout places the rows at left 0, which keeps
// these positions true for headings and boxes alike.
constexpr ColunaItemVenda kColunasSeparacao[] = {
    {"lblCodigo", "Código", "txtCodigoProduto", 60, 1300, A::Left},
    {"lblDescricao", "Descrição", "txtDescricaoProduto", 1400, 4300, A::Left},
    {"lblMarca", "Marca", "txtMarca", 5750, 1500, A::Left},
    {"lblUnidade", "UN", "txtUnidade", 7300, 500, A::Left},
    {"lblQuantidade", "QTD", "txtQuantidade", 7850, 1200, A::Right},
    {"lblLocalizacao", "Localização", "txtValorUnitario", 9150, 1850, A::Left},
};

} // namespace

// The span views the static table itself; nothing is copied, and it stays valid for as long as the
// program runs.
std::span<const ColunaItemVenda> ColunasSeparacao() { return kColunasSeparacao; }

// ---- item rows

ImpSeparacaoItens::ImpSeparacaoItens() : cLayoutDocumentoVenda("ImpSeparacaoItens") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    for (const auto& c : kColunasSeparacao) Caixa(d, c.caixa, c.left, 20, c.width, {}, c.alinhamento);
    // The location prints in a box named txtValorUnitario, so the box is bound by hand to the
    // field txtLocalizacao, the one DataInitialize declares and FetchData fills.
    Controle<rpt::TextBox>("txtValorUnitario").DataField = "txtLocalizacao";
    // The tops 250, 260 and 270 set the order of the blocks under the row: traceability, stock
    // address, lots.
    Area(d, "impOrcamentoRastreabilidade", 700, 250);
    Area(d, "SubEnderecoEstoque", 700, 260);
    Area(d, "ImpOrcamentoLote", 700, 270);
}

void ImpSeparacaoItens::DataInitialize() {
    DeclaraCampos({"txtCodigoProduto", "txtDescricaoProduto", "txtMarca", "txtUnidade", "txtQuantidade",
                   "txtLocalizacao"});
    cursor_.Inicia(colItens);
}

// Leaving without touching eof is what ends the rows; it is set to false only after an item was
// fetched and its fields were filled.
void ImpSeparacaoItens::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPVendaItem>();
    if (!item) return;
    Campo("txtCodigoProduto") = item->CodigoProduto;
    Campo("txtDescricaoProduto") = item->DescricaoProduto;
    Campo("txtMarca") = item->Marca;
    Campo("txtUnidade") = item->Unidade;
    Campo("txtQuantidade") = FormataNumero(item->Quantidade, cDPParametros ? cDPParametros->FormatoDecimalEstoque : "");
    Campo("txtLocalizacao") = item->Localizacao;
    // Nothing of the row before stays.
    Controle<rpt::SubReport>("impOrcamentoRastreabilidade").Report.reset();
    Controle<rpt::SubReport>("ImpOrcamentoLote").Report.reset();
    // Lots take precedence over traceability: an item with two lots and five identifiers prints
    // the two lots and no identifiers. The stock address is placed in both cases, and its area
    // needs no reset above because ColocaEnderecoEstoque empties it first.
    if (item->ItensLote()->Count() == 0)
        Protege("CriarRastreabilidade", [&] { CriarRastreabilidade(*item); });
    else
        Protege("CriarGrade", [&] { CriarGrade(*item); });
    Protege("CriarEnderecoEstoque", [&] { CriarEnderecoEstoque(*item); });
    eof = false;
}

void ImpSeparacaoItens::CriarRastreabilidade(const cDPVendaItem& item) {
    if (item.ItensRastreabilidade()->Count() == 0) return;
    Coloca<impOrcamentoRastreabilidade>(Controle<rpt::SubReport>("impOrcamentoRastreabilidade"))->colItens =
        item.ItensRastreabilidade();
}

// Places the lot block, not the size grid. It has no test for an empty collection because
// FetchData calls it only when the item has lots.
void ImpSeparacaoItens::CriarGrade(const cDPVendaItem& item) {
    Coloca<ImpOrcamentoLote>(Controle<rpt::SubReport>("ImpOrcamentoLote"))->colItens = item.ItensLote();
}

void ImpSeparacaoItens::CriarEnderecoEstoque(const cDPVendaItem& item) {
    ColocaEnderecoEstoque(Controle<rpt::SubReport>("SubEnderecoEstoque"), item.ItensEndereco(), item.Codigo);
}

// ---- the slip

ImpSeparacao::ImpSeparacao() : cLayoutDocumentoVenda("ImpSeparacao") {
    Caption = "Separação de estoque";
    CabecalhoOculto(AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0));
    AddGroup("ghAgrupador", "gfEntrega");
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 400);
    Area(d, "ImpOrcamentoCabecalho", 0, 0);
    Area(d, "ImpOrcamentoCliente", 0, 30);
    for (const auto& c : kColunasSeparacao)
        Rotulo(d, c.rotulo, c.legenda, c.left, 100, c.width, 220, c.alinhamento, true);
    Linha(d, "linColunas", 330, 60, Largura);
    Area(d, "ImpSeparacaoItens", 0, 360);
    // The delivery block sits in the group footer that AddGroup created, so it comes after the
    // detail that holds the items.
    auto& entrega = Sections("gfEntrega");
    entrega.Height = 20;
    Area(entrega, "ImpOrcamentoEntrega", 0, 0);
    RodapeDocumento(AddSection(rpt::SectionKind::PageFooter, "PageFooter", 0));
}

std::shared_ptr<cDPVenda> ImpSeparacao::Venda() const { return VendaDoPedido(DPimpressao); }

void ImpSeparacao::DataInitialize() {
    MontaCabecalho(true, "Impressão Pedido", nullptr);
    // Must come before CriarItens and CriarEntrega, which pass these parameters on to their
    // children.
    parametros_ = ParametrosDaEmpresaLogada();
    Protege("CriarCabecalho", [&] { CriarCabecalho(); });
    Protege("CriarCliente", [&] { CriarCliente(); });
    Protege("CriarItens", [&] { CriarItens(); });
    Protege("CriarEntrega", [&] { CriarEntrega(); });
}

void ImpSeparacao::CriarCabecalho() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoCabecalho");
    area.Report.reset();
    auto c = Coloca<ImpOrcamentoCabecalhoResumido>(area);
    c->DPVenda = Venda();
    c->eTipoImpressao = static_cast<int32_t>(DPimpressao->TipoImpressao);
}

void ImpSeparacao::CriarCliente() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoCliente");
    area.Report.reset();
    auto c = Coloca<ImpOrcamentoCliente>(area);
    c->DPVenda = Venda();
    c->DPimpressao = DPimpressao;
}

void ImpSeparacao::CriarItens() {
    auto& area = Controle<rpt::SubReport>("ImpSeparacaoItens");
    area.Report.reset();
    auto itens = Coloca<ImpSeparacaoItens>(area);
    itens->cDPParametros = parametros_;
    itens->colItens = Venda()->Itens();
}

void ImpSeparacao::CriarEntrega() {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoEntrega");
    // Emptied before the test, so that a request without the receipt leaves nothing in the area.
    // Footer kind 3 on a cancelled order ends here; the same kind on another order goes on to
    // place the block.
    area.Report.reset();
    if (!ComReciboDeEntrega(*DPimpressao)) return;
    auto e = Coloca<ImpOrcamentoEntrega>(area);
    e->cDPParametros = parametros_;
    e->DPimpressao = DPimpressao;
    e->lngPedido = Venda()->NumeroPedido;
    e->dblValor = Venda()->Total;
}
