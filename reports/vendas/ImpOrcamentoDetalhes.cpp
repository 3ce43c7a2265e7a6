/*
 * Holds the helpers shared by the sales layouts and the small layouts that print an item's
 * details: lots, grid, measured size, traceability and stock address. A parent puts a layout into
 * a sub-report area and hands it a collection or a measure before it starts. The row layouts start
 * over in DataInitialize; FetchData then fills the fields for one row and sets eof to false, or
 * returns without touching eof to end the rows. Lots and grid use two levels, an outer layout with
 * the headings and an inner one with the rows.
 */
#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <core/ProtegeChamada.h>
#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/estoque/cDPItemMovimentacaoGrade.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPRastreabilidade.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>

#include <rt/Format.h>

namespace {

using A = rpt::Alignment;

// Where the lot and grid columns sit, in the parent's headings and in the rows alike.
constexpr int kColuna1 = 1200, kColuna2 = 3200, kColuna3 = 4800;

} // namespace

std::string FormataNumero(double valor, const std::string& formato) {
    return rt::Format(rt::Variant(valor), formato);
}

// The area runs from its left edge to the right limit of the page, so only left and top are chosen
// by the caller. The height is nominal: the number of rows is not known when the control is
// created.
rpt::SubReport& cLayoutDocumentoVenda::Area(rpt::Section& s, const char* nome, int left, int top) {
    auto& sub = s.Add<rpt::SubReport>(nome);
    sub.Left = left;
    sub.Top = top;
    sub.Width = Largura - left;
    sub.Height = 20;
    return sub;
}

void cLayoutDocumentoVenda::ColocaEnderecoEstoque(rpt::SubReport& area,
                                                  const std::shared_ptr<rt::Collection>& enderecos,
                                                  int32_t codigoItem) {
    // The area is emptied before the test, so an item without addresses does not print those of
    // the item before it. A null collection and an empty one are treated alike.
    area.Report.reset();
    if (!enderecos || enderecos->Count() == 0) return;
    auto e = Coloca<ImpSeparacaoEnderecoEstoque>(area);
    e->colItens = enderecos;
    // A bare item that carries the code is enough, since the code is what FetchData reads to pick
    // the address.
    e->itemVenda = std::make_shared<cDPVendaItem>();
    e->itemVenda->Codigo = codigoItem;
}

void cLayoutDocumentoVenda::CabecalhoOculto(rpt::Section& cabecalho) {
    cabecalho.Height = 0;
    RotulosDoFrameOcultos(cabecalho);
}

// One line of text framed by two rules. The texts take 85 to 305, between the rules at 20 and 320,
// and the left one ends at 60 + 3900 = 3960, before the notice starts at 4000.
void cLayoutDocumentoVenda::RodapeDocumento(rpt::Section& rodape) {
    rodape.Height = 400;
    Linha(rodape, "linRodape1", 20, 60, Largura);
    // The notice's accents stand above its box, a clear pixel under the rule
    // over it.
    Rotulo(rodape, "lblRodape", cRelatorios::TextoRodape(), 60, 85, 3900, 220);
    Rotulo(rodape, "lblAviso", "NÃO É VÁLIDO COMO DOCUMENTO FISCAL E GARANTIA DE MERCADORIA", 4000, 85,
           Largura - 4000, 220, rpt::Alignment::Right, true);
    Linha(rodape, "linRodape2", 320, 60, Largura);
}

std::shared_ptr<cDPVenda> cLayoutDocumentoVenda::VendaDoPedido(const std::shared_ptr<cDPImpressaoPedido>& pedido) {
    // A missing print request is an error, but a request without a sale is not: it yields an empty
    // sale, so callers get a usable pointer either way.
    if (!pedido) rt::Raise(rt::errnum::ObjectNotSet);
    return pedido->Venda ? pedido->Venda : std::make_shared<cDPVenda>();
}

// Footer kind 2 brings the receipt for any print kind, cancellations included. Kind 3 brings it
// except on a cancellation, and other footer kinds never do.
bool cLayoutDocumentoVenda::ComReciboDeEntrega(const cDPImpressaoPedido& pedido) {
    return pedido.TipoRodape == 2 ||
           (pedido.TipoRodape == 3 && pedido.TipoImpressao != eImpressaoVenda::ImpressaoCancelamento);
}

std::string cLayoutDocumentoVenda::CodigoENome(int32_t codigo, const std::string& nome) {
    // The separator appears only between two parts that are present, so a missing name leaves the
    // code alone, without a trailing dash.
    return Juntos({CodigoOuNada(codigo), nome}, " - ");
}

// ---- lots

ImpOrcamentoLoteItens::ImpOrcamentoLoteItens() : cLayoutDocumentoVenda("ImpOrcamentoLoteItens") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", ImpOrcamentoLote::AlturaLinha);
    // The columns leave 100 between them: 1200 + 1900 = 3100 before 3200, and 3200 + 1500 = 4700
    // before 4800. The headings in ImpOrcamentoLote use the same positions and widths, so change
    // both together.
    Caixa(d, "txtNumero", kColuna1, 0, 1900);
    Caixa(d, "txtVencimento", kColuna2, 0, 1500);
    Caixa(d, "txtQtd", kColuna3, 0, 1500, {}, A::Right);
}

void ImpOrcamentoLoteItens::DataInitialize() {
    DeclaraCampos({"txtNumero", "txtVencimento", "txtQtd"});
    cursor_.Inicia(colItens);
}

// Fills one lot per call. When the cursor gives no more, eof is left as it came in, which ends the
// rows, and both the member and the cursor let go of the collection.
void ImpOrcamentoLoteItens::FetchData(bool& eof) {
    auto lote = cursor_.Proxima<cDPLote>();
    if (!lote) {
        // Printed once: the next row's block gets a collection of its own.
        colItens.reset();
        cursor_.Libera();
        return;
    }
    Campo("txtNumero") = lote->NumeroLote;
    Campo("txtVencimento") = rt::FormatDateTime(rt::Variant(lote->DataVencimento), 2);
    // Lots print with four decimals fixed here, so 2.5 shows four places even where the store's
    // stock format asks for fewer.
    Campo("txtQtd") = rt::Format(rt::Variant(lote->Quantidade), "##,###,##0.0000");
    eof = false;
}

ImpOrcamentoLote::ImpOrcamentoLote() : cLayoutDocumentoVenda("ImpOrcamentoLote") {
    auto& h = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", AlturaCabecalho);
    Rotulo(h, "lblLote", "Lote", kColuna1, 20, 1900, 220, A::Left, true);
    Rotulo(h, "lblVencimento", "Vencimento", kColuna2, 20, 1500, 220, A::Left, true);
    Rotulo(h, "lblQuantidade", "Quantidade", kColuna3, 20, 1500, 220, A::Right, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 20);
    // The area's name is the key by which DataInitialize and Terminate find it again.
    Area(d, "ImpOrcamentoLoteItens", 0, 0);
}

void ImpOrcamentoLote::DataInitialize() {
    auto& sub = Controle<rpt::SubReport>("ImpOrcamentoLoteItens");
    sub.Report.reset();
    auto linhas = rpt::New<ImpOrcamentoLoteItens>();
    // Moves the collection into the inner layout, which leaves this one's member null. The parent
    // therefore has to set colItens again before another run, or that run has no lots to print.
    linhas->colItens = std::move(colItens);
    sub.Report = linhas;
}

// Drops the inner layout and also a collection that was set but never handed over.
void ImpOrcamentoLote::Terminate() {
    Controle<rpt::SubReport>("ImpOrcamentoLoteItens").Report.reset();
    colItens.reset();
}

// ---- grid

ImpOrcamentoGradeItens::ImpOrcamentoGradeItens() : cLayoutDocumentoVenda("ImpOrcamentoGradeItens") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 220);
    Caixa(d, "txtTamanho", kColuna1, 0, 1900);
    Caixa(d, "txtQuantidade", kColuna2, 0, 1500, {}, A::Right);
    Caixa(d, "txtCor", kColuna3, 0, 3000);
}

void ImpOrcamentoGradeItens::DataInitialize() {
    DeclaraCampos({"txtTamanho", "txtQuantidade", "txtCor"});
    cursor_.Inicia(colItens);
}

void ImpOrcamentoGradeItens::FetchData(bool& eof) {
    auto grade = cursor_.Proxima<cDPItemMovimentacaoGrade>();
    // No more rows: eof stays as received. Unlike the lots, the collection is kept after printing.
    if (!grade) return;
    Campo("txtTamanho") = grade->Tamanho;
    Campo("txtQuantidade") = rt::Format(rt::Variant(grade->Quantidade), FormatoValor);
    Campo("txtCor") = grade->Cor;
    eof = false;
}

ImpOrcamentoGrade::ImpOrcamentoGrade() : cLayoutDocumentoVenda("ImpOrcamentoGrade") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    Rotulo(d, "lblTamanho", "Tamanho", kColuna1, 20, 1900, 220, A::Left, true);
    Rotulo(d, "lblQuantidade", "Quantidade", kColuna2, 20, 1500, 220, A::Right, true);
    Rotulo(d, "lblCor", "Cor", kColuna3, 20, 3000, 220, A::Left, true);
    // The rows begin at 250, just below the headings, which end at 20 + 220 = 240.
    Area(d, "ImpOrcamentoGradeItens", 0, 250);
}

void ImpOrcamentoGrade::DataInitialize() {
    auto& sub = Controle<rpt::SubReport>("ImpOrcamentoGradeItens");
    sub.Report.reset();
    auto linhas = rpt::New<ImpOrcamentoGradeItens>();
    // Shared with the inner layout rather than moved, so this layout still holds the grid
    // afterwards.
    linhas->colItens = colItens;
    sub.Report = linhas;
}

// ---- measured size

ImpOrcamentoAlturaLarguraItens::ImpOrcamentoAlturaLarguraItens() : cLayoutDocumentoVenda("ImpOrcamentoAlturaLarguraItens") {
    auto& h = AddGroup("GroupHeader1", "GroupFooter1");
    h.Height = 240;
    Rotulo(h, "lblQuantidade", "Quantidade", kColuna1, 20, 1500, 220, A::Right, true);
    Rotulo(h, "lblComprimento", "Comprimento", kColuna2, 20, 1500, 220, A::Right, true);
    Rotulo(h, "lblAltura", "Altura", kColuna3, 20, 1500, 220, A::Right, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 220);
    // Filled directly, not through fields.
    for (auto [nome, left] : {std::pair{"txtQuantidade", kColuna1}, {"txtLargura", kColuna2}, {"txtAltura", kColuna3}})
        Caixa(d, nome, left, 0, 1500, {}, A::Right).DataField.clear();
}

void ImpOrcamentoAlturaLarguraItens::DataInitialize() {
    const std::string formato = cDPParametros ? cDPParametros->FormatoDecimalEstoque : std::string();
    // Without a measure the boxes show the values of a default-built one. The texts are set
    // straight on the controls, so there are no fields to declare.
    auto medida = cDPAlturaLargura ? cDPAlturaLargura : std::make_shared<cDPAlturaLarguraItem>();
    Controle<rpt::TextBox>("txtQuantidade").SetText(FormataNumero(medida->Quantidade, formato));
    Controle<rpt::TextBox>("txtAltura").SetText(FormataNumero(medida->Altura, formato));
    Controle<rpt::TextBox>("txtLargura").SetText(FormataNumero(medida->Largura, formato));
}

// ---- traceability

impOrcamentoRastreabilidade::impOrcamentoRastreabilidade() : cLayoutDocumentoVenda("impOrcamentoRastreabilidade") {
    auto& h = AddGroup("GroupHeader1", "GroupFooter1");
    h.Height = 240;
    Rotulo(h, "lblIdentificacao", "Identificação Rastreabilidade", kColuna1, 20, 2800, 220, A::Left, true);
    Rotulo(h, "lblDescricao", "Descrição", 5200, 20, 3400, 220, A::Left, true);
    Rotulo(h, "lblQuantidade", "Quantidade", 8800, 20, 1500, 220, A::Right, true);
    // The bar code under the identifier ends 50 twips above the band's end:
    // clear of the next entry, or of what prints under the sub-report (the
    // stock address of a slip, the totals' rule).
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 680);
    // As wide as the bar code below it; both end at 5000, before the description at 5200.
    Caixa(d, "txtIdentificador", kColuna1, 0, 3800);
    Caixa(d, "txtDescricao", 5200, 0, 3400);
    Caixa(d, "txtQtd", 8800, 0, 1500, {}, A::Right);
    auto& barra = d.Add<rpt::Barcode>("codigoBarra");
    barra.DataField = "txtCodigoBarra";
    barra.Left = kColuna1;
    barra.Top = 230;
    barra.Width = 3800;
    barra.Height = 400;
    barra.ShowCaption = false;
}

void impOrcamentoRastreabilidade::DataInitialize() {
    ProtegeChamada("ImpOrcamentoRastreabilidades - ActiveReport_DataInitialize", [&] {
        // Taken from the logged-in company instead of being set by the parent, and read once per
        // run so that FetchData does not look it up for every row.
        parametros_ = ParametrosDaEmpresaLogada();
        DeclaraCampos({"txtIdentificador", "txtDescricao", "txtQtd", "txtCodigoBarra"});
        cursor_.Inicia(colItens);
    });
}

void impOrcamentoRastreabilidade::FetchData(bool& eof) {
    ProtegeChamada("ImpOrcamentoRastreabilidades - ActiveReport_FetchData", [&] {
        auto r = cursor_.Proxima<cDPRastreabilidade>();
        // Leaves the lambda alone; eof is captured by reference and keeps its incoming value,
        // which ends the rows.
        if (!r) return;
        Campo("txtIdentificador") = r->Identificador;
        Campo("txtDescricao") = r->Descricao;
        Campo("txtQtd") = FormataNumero(r->QtdAtual, parametros_ ? parametros_->FormatoDecimalEstoque : "");
        // The identifier a second time, under the separate field the bar code is bound to.
        Campo("txtCodigoBarra") = r->Identificador;
        eof = false;
    });
}

// ---- stock address

ImpSeparacaoEnderecoEstoque::ImpSeparacaoEnderecoEstoque() : cLayoutDocumentoVenda("ImpSeparacaoEnderecoEstoque") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 240);
    Rotulo(d, "lblEndereco", "END. ESTOQUE :", kColuna1, 0, 1500, 220, A::Left, true);
    // The boxes follow each other closely: this one ends at 2750 + 4300 = 7050, the QTD label
    // takes 7200 to 7700, and the quantity starts right there.
    Caixa(d, "txtDescricao", kColuna1 + 1550, 0, 4300);
    Rotulo(d, "lblQtd", "QTD", 7200, 0, 500, 220, A::Left, true);
    Caixa(d, "txtQuantidade", 7700, 0, 1500, {}, A::Right);
}

void ImpSeparacaoEnderecoEstoque::DataInitialize() {
    DeclaraCampos({"txtDescricao", "txtQuantidade"});
    // Both counters go back to their starting values, so that a second run is not stopped by what
    // the first one left in them.
    contador_ = 1;
    ultimoItem_ = 0;
}

// Prints one address per item, however many the collection holds. With code 7 and three addresses,
// the first call prints a row and leaves contador_ at 2 and ultimoItem_ at 7; the second call
// finds the same code and stops. The contador_ > 1 part lets the first row through when the code
// is 0, which equals the starting ultimoItem_.
void ImpSeparacaoEnderecoEstoque::FetchData(bool& eof) {
    if (!colItens || contador_ > colItens->Count()) return;
    const int32_t codigo = itemVenda ? itemVenda->Codigo : 0;
    if (ultimoItem_ == codigo && contador_ > 1) return;
    // The entry is the one under the item's own key; the sales mapper keeps a
    // line's addresses by position, and then the first one is the line's.
    const std::string chave = std::to_string(codigo);
    // The key is passed as text, so it is looked up as a key and not as a position.
    auto e = colItens->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant(colItens->Exists(chave) ? chave : "1"));
    if (!e) rt::Raise(rt::errnum::ObjectNotSet);
    Campo("txtDescricao") = Juntos({CodigoOuNada(e->CodigoEnderecoEstoque), e->DescricaoEnderecoEstoque}, " - ");
    Campo("txtQuantidade") = FormataNumero(e->Saldo, FormatoValor);
    ++contador_;
    ultimoItem_ = codigo;
    eof = false;
}
