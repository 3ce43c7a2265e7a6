/*
 * Lays out two printed documents from one goods-entry purchase: a full mirror with installments,
 * items and totals, and a slip with the items alone. A shared base layout draws the company
 * heading, the invoice and supplier block and the footer, and each document adds its own bands to
 * it. Constructors only place named controls; values come in DataInitialize, so DPCompra must be
 * set before the report runs. DataInitialize fills the heading first, then puts child layouts into
 * the sub-report areas and hands them the purchase or its items. The item layouts walk their
 * collection through a cursor, one FetchData per row, and hang further sub-reports under each
 * item. Terminate lets the purchase go.
 */
#include <reports/compras/ImpEntradaMercadorias.h>
#include <reports/TelefoneImpresso.h>
#include <reports/vendas/ImpSeparacao.h>

#include <core/ProtegeChamada.h>
#include <domain/documentos/cDPCompra.h>
#include <domain/documentos/cDPCompraItem.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>

#include <rt/Date.h>
#include <rt/Format.h>

namespace {

using A = rpt::Alignment;

// A caption over its box, the way the invoice and totals blocks are drawn.
struct CampoComLegenda {
    // Null in the filler entries of a row with fewer than six captions; the loops over the table
    // test this to find where a row ends.
    const char* legenda;
    // Names both the text box and the field that feeds it. It must start with a three-letter
    // prefix, because the caption's control name is made by cutting those three characters and
    // putting "lbl" before the rest.
    const char* caixa;
    // Position and width in twips. The totals table leaves both at zero, since its constructor
    // computes the places from the index.
    int left, width;
};

// The invoice and supplier block, row by row.
const CampoComLegenda kLinhasEntrada[][6] = {
    {{"Numero NF", "txtNumeroNF", 60, 1300},
     {"Série", "txtSerieNF", 1400, 800},
     {"Modelo", "txtModeloNF", 2250, 800},
     {"Data Emissão", "txtDataEmissao", 3100, 1400},
     {"Data Entrada", "txtDataEntrada", 4550, 1400},
     {"Forma Faturamento", "txtFormaFaturamento", 6000, 4950}},
    {{"Razão Social/Fornecedor", "txtRazaoSocial", 60, 10890}},
    {{"Nome Fantasia", "txtNomeFantasia", 60, 3300},
     {"CPF/CNPJ", "txtCPFCNPJ", 3400, 2000},
     {"I.E/RG", "txtIE", 5450, 1800},
     {"Telefone", "txtTelefone", 7300, 1900},
     {"CEP", "txtCEP", 9250, 1700}},
    {{"Endereço", "txtEndereco", 60, 4900}, {"Bairro", "txtBairro", 5000, 2700}, {"Cidade/UF", "txtCidade", 7750, 3200}},
    {{"Observação", "txtObservacao", 60, 10890}},
};
// One caption of 220 and the box under it. The five rows therefore start at 40, 520, 1000, 1480
// and 1960.
constexpr int kAlturaLinhaEntrada = 480;

// The totals: the first row's six, then the second's, left to right.
const CampoComLegenda kTotais[] = {
    {"B.CALCULO ICMS", "txtBaseCalculoICMS"},     {"VALOR DO ICMS", "txtValorDoIcms"},
    {"BC.SUBSTIT. ICMS", "txtBaseSubstituicao"},  {"VALOR SUBST. ICMS", "txtValorSubstituicao"},
    {"VALOR DO IPI", "txtValorIPI"},              {"TOTAL PRODUTOS", "txtTotalProdutos"},
    {" VALOR DO FRETE", "txtValorFrete"},         {"VALOR DO SEGURO", "txtValorSeguro"},
    {"OUTRAS DESPESAS", "txtOutrasDespesas"},     {"VALOR DO DESCONTO", "txtValorDesconto"},
    {"QUANTIDADES", "txtQuantidadeTotal"},        {"TOTAL DA  NOTA", "txtTotalDaNota"},
};

// One entry drives the heading, the box and the declared field of a column, so heading and value
// cannot drift apart. The last column ends at 10000 + 950 = 10950, the same right edge as the
// invoice block.
const ColunaItemVenda kColunasItens[] = {
    {"lblPedido", "PED.", "txtPedido", 60, 600, A::Left},
    {"lblCodigo", "Código", "txtCodigoProduto", 700, 900, A::Left},
    {"lblDescricao", "DESCRIÇÃO", "txtDescricaoProduto", 1650, 2700, A::Left},
    {"lblCFOP", "CFOP", "txtCFOP", 4400, 500, A::Left},
    {"lblUnidade", " UN", "txtUnidade", 4950, 400, A::Left},
    {"lblQuantidade", "QUANTIDADE", "txtQuantidade", 5400, 900, A::Right},
    {"lblValorUnitario", "VLR.UNITÁRIO", "txtValorUnitario", 6350, 950, A::Right},
    {"lblValorTotal", "VALOR TOTAL", "txtValorTotal", 7350, 950, A::Right},
    {"lblPCTICMS", "% ICMS", "txtPCTICMS", 8350, 650, A::Right},
    {"lblVlrICMS", "VLR.ICMS", "txtVlrICMS", 9050, 900, A::Right},
    {"lblPrecoCusto", "P.CUSTO", "txtPrecoCusto", 10000, 950, A::Right},
};

// Quantities and percentages go through the same format as the money values.
std::string Valor(double v) { return FormataNumero(v, cLayoutRelatorio::FormatoValor); }

std::string Data(const rt::Date& d) { return rt::FormatDateTime(rt::Variant(d), 2); }

// A supplier row that is gone leaves no city nor state: nothing, not " - ".
std::shared_ptr<cDPCompraItem> ItemDaEntrada(CursorChaveado& cursor) { return cursor.Proxima<cDPCompraItem>(); }

} // namespace

// ---- what the mirror and the slip share

cLayoutEntradaMercadoria::cLayoutEntradaMercadoria(std::string nome, const char* rodape)
    : cLayoutDocumentoVenda(std::move(nome)) {
    // Section and group names are part of the contract with the derived layouts: the mirror's
    // constructor looks up ghParcelamento and gfTotalizadores by name to fill them. The base
    // constructor runs first, so those bands already exist by then.
    Caption = "Espelho entrada de mercadoria";
    AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    auto& empresa = AddGroup("ghDadosEmpresa", "gfFim");
    empresa.Height = 560;
    Rotulo(empresa, "lblEmpresaCabecalho", "Empresa:", 60, 40, 1000, 240, A::Left, true);
    // The binding is cleared because CriarCabecalho writes the text straight into this box, not
    // through a field; txtRelatorio below is treated the same way.
    Caixa(empresa, "txtEmpresa", 1100, 40, 6500).DataField.clear();
    Rotulo(empresa, "lbl_data_atual", "", Largura - 1500, 40, 1440, 240, A::Right);
    Rotulo(empresa, "lblRelatorioCabecalho", "Relatório:", 60, 290, 1000, 240, A::Left, true);
    Caixa(empresa, "txtRelatorio", 1100, 290, 5500).DataField.clear();
    Rotulo(empresa, "lbl_cidade", "", 6700, 290, 4240, 240, A::Right);
    Linha(empresa, "linEmpresa", 545, 60, Largura);
    // The frame's header controls, below the heading: they never print.
    const int oculto = empresa.Height + 60;
    // With the band 560 high, the hidden rows start at 620, 920 and 1220. Raising the band's
    // height after this point could bring them into the printed area.
    Rotulo(empresa, "lblempresa", "", 1100, oculto, 3000);
    Rotulo(empresa, "lbl_tiporelatorio", "", 4200, oculto, 3000);
    Rotulo(empresa, "lbl_datarodape", "", 7300, oculto, 2000);
    Rotulo(empresa, "lblEmpresaFixo", "Empresa:", 60, oculto + 300, 1000);
    Rotulo(empresa, "lblRelatorioFixo", "Relatório:", 1100, oculto + 300, 1000);
    Rotulo(empresa, "lblFiltrosFixo", "Filtros:", 2200, oculto + 300, 1000);
    for (auto [nome, campo] : {std::pair{"lbl_filtro", "Filtro"}, {"lbl_filtronome", "FiltroNome"},
                               {"lbl_filtro1", "Filtro1"}})
        Caixa(empresa, nome, 60, oculto + 600, 3000).DataField = campo;

    auto& entrada = AddGroup("ghDadosCliente", "gfTotalizadores");
    int top = 40;
    for (const auto& linha : kLinhasEntrada) {
        for (const auto& c : linha) {
            // Short rows are padded with zeroed entries, so the first null caption ends the row.
            // The supplier name row, for instance, draws one pair and stops.
            if (!c.legenda) break;
            // Skipping three characters turns "txtNumeroNF" into "lblNumeroNF".
            Rotulo(entrada, std::string("lbl") + (c.caixa + 3), c.legenda, c.left, top, c.width, 220, A::Left, true)
                .Font.Size = 7;
            Caixa(entrada, c.caixa, c.left, top + 220, c.width);
        }
        top += kAlturaLinhaEntrada;
    }
    // Two rows high, the entry's rule under it: its three lines keep an em
    // of their face apart.
    auto& observacao = Controle<rpt::TextBox>("txtObservacao");
    // The box starts at 1960 + 220 = 2180 and ends at 2660. After the loop top is 2440, so the
    // band is 2730 high and its rule lies at 2680, 20 twips under the box. A change to the row
    // height or to this height has to keep that gap.
    observacao.Height = 480;
    observacao.MultiLine = true;
    observacao.TightLines = true;
    // The rule under the last row 50 twips above the band's end, clear of
    // the items' headings under it.
    entrada.Height = top + 290;
    Linha(entrada, "linEntrada", entrada.Height - 50, 60, Largura);

    // These bands start with no height. The mirror gives height to ghParcelamento and
    // gfTotalizadores in its own constructor, while the slip leaves them all closed.
    AddGroup("ghParcelamento", "GroupFooter1").Height = 0;
    Sections("GroupFooter1").Height = 0;
    Sections("gfTotalizadores").Height = 0;
    Sections("gfFim").Height = 0;

    auto& secaoRodape = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 560);
    Linha(secaoRodape, "linRodape", 20, 60, Largura);
    // The heading's accents stand above its box, a clear pixel under the rule.
    Rotulo(secaoRodape, "lblDocumento", rodape, 60, 75, Largura - 60, 225, A::Center, true);
    Rotulo(secaoRodape, "lblRodape", cRelatorios::TextoRodape(), 60, 300, Largura - 60, 220);
}

// Raises the object-not-set error when no purchase was handed over, so callers can use the result
// without testing it. The returned pointer shares ownership with DPCompra.
std::shared_ptr<cDPCompra> cLayoutEntradaMercadoria::Compra() const {
    if (!DPCompra) rt::Raise(rt::errnum::ObjectNotSet);
    return DPCompra;
}

// First step of DataInitialize in both documents. MontaCabecalho has to run before CriarCabecalho,
// which overwrites the city it wrote, and titulo_ has to be set before CriarCabecalho prints it.
void cLayoutEntradaMercadoria::MontaEntrada(const char* titulo) {
    MontaCabecalho(true, "Espelho - Entrada de Mercadoria", nullptr);
    titulo_ = titulo;
    Protege("CriarCabecalho", [&] { CriarCabecalho(); });
    Protege("CriarDadosEntrada", [&] { CriarDadosEntrada(); });
}

void cLayoutEntradaMercadoria::CriarCabecalho() {
    auto empresa = Compra()->Empresa();
    Controle<rpt::TextBox>("txtEmpresa").SetText(empresa->Fantasia);
    // Over the city the frame's header wrote alone.
    Controle<rpt::Label>("lbl_cidade").Caption = Juntos({empresa->NomeCidade, empresa->Estado}, " - ");
    Controle<rpt::Label>("lbl_data_atual").Caption = rt::FormatDateTime(rt::Variant(rt::Now()), 2);
    Controle<rpt::TextBox>("txtRelatorio").SetText(titulo_);
}

void cLayoutEntradaMercadoria::CriarDadosEntrada() {
    // The table that drew the boxes also declares their fields. A box added to it needs a value
    // assigned below as well.
    for (const auto& linha : kLinhasEntrada)
        for (const auto& c : linha)
            if (c.legenda) Fields.Add(c.caixa);
    // The pointer is kept in a local so that the reference taken from it stays valid through the
    // whole method.
    auto compra = Compra();
    const auto& c = *compra;
    Campo("txtNumeroNF") = c.NumeroNF;
    Campo("txtSerieNF") = c.Serie;
    Campo("txtModeloNF") = c.Modelo;
    Campo("txtDataEmissao") = Data(c.DataEmissao);
    Campo("txtDataEntrada") = Data(c.DataEntrada);
    Campo("txtFormaFaturamento") = CodigoENome(c.CodigoFormaFaturamento, c.FormaFaturamento);
    auto fornecedor = compra->Fornecedor();
    auto pessoa = fornecedor->DPPessoa();
    auto cidade = pessoa->DPCidade();
    Campo("txtRazaoSocial") = CodigoENome(fornecedor->Codigo, pessoa->RazaoSocial);
    Campo("txtNomeFantasia") = pessoa->NomeFantasia;
    Campo("txtCPFCNPJ") = pessoa->CNPJ();
    Campo("txtIE") = pessoa->InscricaoEstadual;
    // The phone comes from the purchase itself, unlike the supplier data around it, which is read
    // from the person's registration.
    Campo("txtTelefone") = TelefoneImpresso(c.TelefoneFornecedor);
    Campo("txtCEP") = CepOuNada(cidade->CEP());
    Campo("txtEndereco") = pessoa->Endereco;
    Campo("txtBairro") = pessoa->Bairro;
    Campo("txtCidade") = Juntos({cidade->Descricao, cidade->Estado}, " - ");
    Campo("txtObservacao") = c.Observacao;
}

// After this Compra() raises, so nothing may ask for the purchase once the report has ended.
void cLayoutEntradaMercadoria::Terminate() { DPCompra.reset(); }

// ---- installments

ImpEntradaMercadoriasParcelamento::ImpEntradaMercadoriasParcelamento()
    : cLayoutParcelasTresPorLinha("ImpEntradaMercadoriasParcelamento") {}

std::shared_ptr<rt::Collection> ImpEntradaMercadoriasParcelamento::Parcelas() const {
    // A missing purchase gives a null collection here instead of the error Compra() raises in the
    // parent layout.
    return DPCompra ? DPCompra->Parcelamento() : nullptr;
}

// ---- the mirror's item rows

ImpEntradaMercadoriasItens::ImpEntradaMercadoriasItens() : cLayoutDocumentoVenda("ImpEntradaMercadoriasItens") {
    // The headings sit in a group header and the boxes in the detail, both placed from
    // kColunasItens so that they line up.
    auto& h = AddGroup("ghCabecalhoItens", "gfCabecalhoItens");
    h.Height = 300;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    for (const auto& c : kColunasItens) {
        Rotulo(h, c.rotulo, c.legenda, c.left, 40, c.width, 220, c.alinhamento, true).Font.Size = 6;
        Caixa(d, c.caixa, c.left, 20, c.width, {}, c.alinhamento);
    }
    // The headings' rule 35 twips above the band's end, clear of the first row.
    Linha(h, "linCabecalhoItens", 265, 60, Largura);
    // Empty slots under the item's row, found again by name for each row. Their left edges follow
    // the columns: 700 is the product code's, 5400 the quantity's. The ImpOrcamentoLote slot
    // serves both lots and tracking, one at a time.
    Area(d, "ImpOrcamentoGrade", 700, 250);
    Area(d, "ImpOrcamentoLote", 5400, 260);
    Area(d, "SubEnderecoEstoque", 700, 270);
}

void ImpEntradaMercadoriasItens::DataInitialize() {
    for (const auto& c : kColunasItens) Fields.Add(c.caixa);
    // colItens must already be set: the parent assigns it right after placing this layout in its
    // area.
    cursor_.Inicia(colItens);
}

void ImpEntradaMercadoriasItens::FetchData(bool& eof) {
    auto item = ItemDaEntrada(cursor_);
    // Returning with eof untouched is what ends the rows; it is set to false only at the bottom,
    // once a row has been filled.
    if (!item) return;
    Campo("txtPedido") = CodigoOuNada(item->NumeroPedido);
    Campo("txtCodigoProduto") = item->CodigoProduto;
    Campo("txtDescricaoProduto") = item->DescricaoProduto;
    Campo("txtCFOP") = item->CFOP;
    Campo("txtUnidade") = item->Unidade;
    Campo("txtQuantidade") = Valor(item->Quantidade);
    Campo("txtValorUnitario") = Valor(item->ValorUnitario);
    Campo("txtValorTotal") = Valor(item->Total);
    Campo("txtPCTICMS") = Valor(item->PctICMS);
    Campo("txtVlrICMS") = Valor(item->ValorICMS);
    Campo("txtPrecoCusto") = Valor(item->PrecoCusto);
    Protege("CriarGrade", [&] { CriarGrade(*item); });
    // Lots win over tracking, because both use the same area. An item with 2 lots and 3 tracking
    // rows prints only the lots; with no lots, CriarRastreabilidade runs and prints the 3 rows.
    if (item->ItensLote()->Count() == 0)
        Protege("CriarRastreabilidade", [&] { CriarRastreabilidade(*item); });
    else
        Protege("CriarLote", [&] { CriarLote(*item); });
    Protege("CriarEnderecoEstoque", [&] { CriarEnderecoEstoque(*item); });
    eof = false;
}

void ImpEntradaMercadoriasItens::CriarGrade(const cDPCompraItem& item) {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoGrade");
    // The same control serves every row, so it is emptied before the count is tested. Otherwise an
    // item without a grid would print the grid of the item before it.
    area.Report.reset();
    if (item.ItensGrade()->Count() > 0) Coloca<ImpOrcamentoGrade>(area)->colItens = item.ItensGrade();
}

void ImpEntradaMercadoriasItens::CriarRastreabilidade(const cDPCompraItem& item) {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoLote");
    // The reset comes before the test here too, and it also clears a lot layout left by the
    // previous item, since the two share this area.
    area.Report.reset();
    if (item.ItensRastreabilidade()->Count() > 0)
        Coloca<impOrcamentoRastreabilidade>(area)->colItens = item.ItensRastreabilidade();
}

void ImpEntradaMercadoriasItens::CriarLote(const cDPCompraItem& item) {
    auto& area = Controle<rpt::SubReport>("ImpOrcamentoLote");
    area.Report.reset();
    // No count test is needed: FetchData calls this only when the item has lots.
    Coloca<ImpOrcamentoLote>(area)->colItens = item.ItensLote();
}

void ImpEntradaMercadoriasItens::CriarEnderecoEstoque(const cDPCompraItem& item) {
    ColocaEnderecoEstoque(Controle<rpt::SubReport>("SubEnderecoEstoque"), item.ItensEndereco(), item.Codigo);
}

// ---- the mirror

ImpEntradaMercadorias::ImpEntradaMercadorias()
    : cLayoutEntradaMercadoria("ImpEntradaMercadorias", "ESPELHO - ENTRADA DE MERCADORIAS") {
    // The base created this band closed; it is opened here to hold the installments, ahead of the
    // detail that holds the items.
    auto& parcelas = Sections("ghParcelamento");
    parcelas.Height = 20;
    Area(parcelas, "ImpEntradaMercadoriasParcelamento", 0, 0);
    Area(AddSection(rpt::SectionKind::Detail, "Detail", 20), "ImpEntradaMercadoriasItens", 0, 0);
    auto& totais = Sections("gfTotalizadores");
    totais.Height = 1060;
    Linha(totais, "linTotalizadores", 20, 60, Largura);
    // Six equal columns across the width; the integer division leaves any remainder unused at the
    // right. Each box is then made 60 twips narrower than its column to keep neighbours apart.
    const int largura = (Largura - 60) / 6;
    for (size_t i = 0; i < std::size(kTotais); ++i) {
        // The index gives the place: entry 7, the insurance value, falls in column 1 of the second
        // row, so its left is 60 + largura and its top 60 + 480 = 540, with the box at 760.
        // Reordering kTotais therefore moves the totals on paper.
        const int left = 60 + static_cast<int>(i % 6) * largura;
        const int top = 60 + static_cast<int>(i / 6) * 480;
        Rotulo(totais, std::string("lbl") + (kTotais[i].caixa + 3), kTotais[i].legenda, left, top, largura - 60, 220,
               A::Right, true)
            .Font.Size = 7;
        Caixa(totais, kTotais[i].caixa, left, top + 220, largura - 60, {}, A::Right);
    }
}

void ImpEntradaMercadorias::DataInitialize() {
    // Must come first, as it writes the heading and declares the entry block's fields. The steps
    // after it each fill one band and do not depend on one another.
    MontaEntrada("ENTRADA DE MERCADORIA");
    Protege("CriarParcelamento", [&] { CriarParcelamento(); });
    Protege("CriarItens", [&] { CriarItens(); });
    Protege("CriarTotalizadores", [&] { CriarTotalizadores(); });
}

void ImpEntradaMercadorias::CriarParcelamento() {
    // Without installments the block is left as it is: empty.
    if (Compra()->Parcelamento()->Count() == 0) return;
    auto& area = Controle<rpt::SubReport>("ImpEntradaMercadoriasParcelamento");
    area.Report.reset();
    // The child receives the whole purchase and picks out the installments itself, through
    // Parcelas().
    Coloca<ImpEntradaMercadoriasParcelamento>(area)->DPCompra = Compra();
}

void ImpEntradaMercadorias::CriarItens() {
    auto& area = Controle<rpt::SubReport>("ImpEntradaMercadoriasItens");
    area.Report.reset();
    Coloca<ImpEntradaMercadoriasItens>(area)->colItens = Compra()->Itens();
}

void ImpEntradaMercadorias::CriarTotalizadores() {
    for (const auto& t : kTotais) Fields.Add(t.caixa);
    // The reference outlasts the temporary pointer because DPCompra still holds the purchase until
    // Terminate.
    const auto& c = *Compra();
    // Paired with kTotais by position alone: entry 9 is the discount in both, entry 10 the
    // quantities. The loop below runs to the length of kTotais, so an entry added, removed or
    // moved in one list needs the same change in the other.
    const double valores[] = {c.BCIcms, c.ValorICMS,      c.BCSubstituicao, c.ValorSubstituicao, c.Ipi,         c.TotalProdutos,
                              c.Frete,  c.ValorSeguro,    c.OutrasDespesas, c.Desconto,          c.Quantidades, c.Total};
    for (size_t i = 0; i < std::size(kTotais); ++i) Campo(kTotais[i].caixa) = Valor(valores[i]);
}

// ---- the slip's item rows

ImpSeparacaoEntradaMercadoriasItens::ImpSeparacaoEntradaMercadoriasItens()
    : cLayoutDocumentoVenda("ImpSeparacaoEntradaMercadoriasItens") {
    AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    // The slip's constructor draws its headings from these same columns and puts this layout at
    // left 0, which keeps boxes and headings aligned.
    for (const auto& c : ColunasSeparacao()) Caixa(d, c.caixa, c.left, 20, c.width, {}, c.alinhamento);
    // The column keeps its control name but prints the item's location: the box is bound to the
    // txtLocalizacao field, and no txtValorUnitario field is declared in this layout.
    Controle<rpt::TextBox>("txtValorUnitario").DataField = "txtLocalizacao";
    Area(d, "ImpOrcamentoLote", 5400, 250);
    Area(d, "SubEnderecoEstoque", 700, 260);
    AddSection(rpt::SectionKind::PageFooter, "PageFooter", 0);
}

void ImpSeparacaoEntradaMercadoriasItens::DataInitialize() {
    DeclaraCampos({"txtCodigoProduto", "txtDescricaoProduto", "txtMarca", "txtUnidade", "txtQuantidade",
                   "txtLocalizacao"});
    cursor_.Inicia(colItens);
}

void ImpSeparacaoEntradaMercadoriasItens::FetchData(bool& eof) {
    auto item = ItemDaEntrada(cursor_);
    // As in the mirror's rows, leaving eof alone ends the report.
    if (!item) return;
    Campo("txtCodigoProduto") = item->CodigoProduto;
    Campo("txtDescricaoProduto") = item->DescricaoProduto;
    Campo("txtMarca") = item->Marca;
    Campo("txtUnidade") = item->Unidade;
    Campo("txtQuantidade") = Valor(item->Quantidade);
    Campo("txtLocalizacao") = item->Localizacao;
    // Run under the name CriarGrade, this step fills the lot area. The area is emptied first so
    // that an item without lots does not repeat those of the row before.
    Protege("CriarGrade", [&] {
        auto& area = Controle<rpt::SubReport>("ImpOrcamentoLote");
        area.Report.reset();
        if (item->ItensLote()->Count() > 0) Coloca<ImpOrcamentoLote>(area)->colItens = item->ItensLote();
    });
    Protege("CriarEnderecoEstoque", [&] {
        ColocaEnderecoEstoque(Controle<rpt::SubReport>("SubEnderecoEstoque"), item->ItensEndereco(), item->Codigo);
    });
    eof = false;
}

// ---- the slip

ImpSeparacaoEntradaMercadorias::ImpSeparacaoEntradaMercadorias()
    : cLayoutEntradaMercadoria("ImpSeparacaoEntradaMercadorias", "SEPARAÇÃO - ENTRADA DE MERCADORIAS") {
    // The slip has a single detail carrying the column headings, with the item rows in a
    // sub-report at 340, below the rule at 300.
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 400);
    for (const auto& c : ColunasSeparacao())
        Rotulo(d, c.rotulo, c.legenda, c.left, 60, c.width, 220, c.alinhamento, true);
    Linha(d, "linColunas", 300, 60, Largura);
    Area(d, "ImpSeparacaoItens", 0, 340);
}

void ImpSeparacaoEntradaMercadorias::DataInitialize() {
    // Only the heading and the items are filled; the installment and totals bands stay at the zero
    // height the base gave them.
    MontaEntrada("SEPARAÇÃO - ENTRADA DE MERCADORIAS");
    ProtegeChamada("ImpSeparacao - CriarItens", [&] { CriarItens(); });
}

void ImpSeparacaoEntradaMercadorias::CriarItens() {
    auto& area = Controle<rpt::SubReport>("ImpSeparacaoItens");
    area.Report.reset();
    // The child shares the purchase's own item collection and starts its cursor on it later, in
    // its DataInitialize.
    Coloca<ImpSeparacaoEntradaMercadoriasItens>(area)->colItens = Compra()->Itens();
}
