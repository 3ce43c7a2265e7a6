/*
 * Prints a row per sale and, nested under it, the sale's items with height, width and quantities,
 * closed by a totals line. The outer layout loads the system parameters once, in DataInitialize,
 * and shares them with each item list, which takes its stock and sales number formats from them.
 * Rows come from a cursor over the collection set beforehand; FetchData fills the fields and sets
 * eof to false, or leaves eof alone when the cursor is at its end. The item totals are kept in the
 * fields themselves, as formatted text, and grow with each row.
 */
#include <reports/vendas/relatorios/arVendasAlturaLargura.h>

#include <creators/cCrdCadastros.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Convert.h>
#include <rt/Format.h>

namespace {

constexpr int kLarguraAlturaLargura = 16100;  // landscape A4 within 360-twip margins

struct ColunaItemAlturaLargura {
    const char* legenda;
    const char* campo;
    int left, width;
    bool direita;
};
// The columns start at 600, indented under the sale, and stand 40 twips apart. The last one, at
// 14260 and 1500 wide, falls under the sale's own total, which has the same position in the outer
// layout.
const ColunaItemAlturaLargura kColunasItemAlturaLargura[] = {
    {"Código", "txtCodigoProduto", 600, 1300, false},
    {"Descrição", "txtDescricaoProduto", 1940, 4200, false},
    {"UN", "txtUnidade", 6180, 500, false},
    {"Quantidade", "txtQuantidade", 6720, 1150, true},
    {"Altura", "txtAltura", 7910, 1100, true},
    {"Largura", "txtLargura", 9050, 1100, true},
    {"Qtd  Total", "txtQtdTotal", 10190, 1250, true},
    {"Valor Unitário", "txtValorUnitario", 11480, 1500, true},
    {"Desc. ", "txtDesconto", 13020, 1200, true},
    {"Valor Total", "txtValorTotal", 14260, 1500, true},
};

std::string MostraAlturaLargura(double valor, const std::string& formato) { return rt::Format(rt::Variant(valor), formato); }

} // namespace

arVendasAlturaLarguraItens::arVendasAlturaLarguraItens() : cLayoutRelatorio("arVendasAlturaLarguraItens") {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 300;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    for (const ColunaItemAlturaLargura& c : kColunasItemAlturaLargura) {
        const auto alinhamento = c.direita ? rpt::Alignment::Right : rpt::Alignment::Left;
        Rotulo(gh, std::string("lbl") + (c.campo + 3), c.legenda, c.left, 40, c.width, 240, alinhamento, true);
        Caixa(d, c.campo, c.left, 20, c.width, {}, alinhamento);
    }
    auto& gf = Sections("GroupFooter1");
    gf.Height = 360;
    Linha(gf, "linTotal", 20, 600, kLarguraAlturaLargura - 60);
    Rotulo(gf, "lblTotal", "Total", 600, 60, 1000, 240, rpt::Alignment::Left, true);
    // These three positions repeat those of Qtd Total, Valor Unitário and Valor Total in the
    // column table; moving a column means moving its total too.
    Caixa(gf, "txtTotalQuantidade", 10190, 60, 1250, {}, rpt::Alignment::Right).Font.Bold = true;
    Caixa(gf, "txtTotalUnitario", 11480, 60, 1500, {}, rpt::Alignment::Right).Font.Bold = true;
    Caixa(gf, "txtTotalGeral", 14260, 60, 1500, {}, rpt::Alignment::Right).Font.Bold = true;
}

void arVendasAlturaLarguraItens::DataInitialize() {
    DeclaraCampos({"txtCodigoProduto", "txtDescricaoProduto", "txtUnidade", "txtQuantidade", "txtAltura", "txtLargura",
                   "txtQtdTotal", "txtValorUnitario", "txtDesconto", "txtValorTotal", "txtTotalQuantidade",
                   "txtTotalUnitario", "txtTotalGeral"});
    if (!cDPParametros) cDPParametros = std::make_shared<cDPParametrosSistema>();
    cursor_.Inicia(colItens);
}

// Adds valor to a total that lives only in its field: the shown text is turned back into a number,
// increased and formatted again. After 12.50, an item of 7.25 reads back 12.5 and stores 19.75.
// Each step starts from the text, so the running total carries just the decimals of formato: with
// two decimals, adding 1.004 twice gives 1.00 and then 2.00.
void arVendasAlturaLarguraItens::Acumula(const char* campo, double valor, const std::string& formato) {
    rt::Variant& atual = Campo(campo);
    const std::string mostrado = atual.IsEmpty() ? std::string() : rt::CStr(atual);
    // The field is empty before the first item; empty text counts as zero and does not reach CDbl.
    const double lido = mostrado.empty() ? 0 : rt::CDbl(rt::Variant(mostrado));
    atual = MostraAlturaLargura(lido + valor, formato);
}

void arVendasAlturaLarguraItens::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPVendaItem>();
    if (!item) return;
    const std::string& estoque = cDPParametros->FormatoDecimalEstoque;
    const std::string& venda = cDPParametros->FormatoDecimalVenda;
    Campo("txtCodigoProduto") = item->CodigoProduto;
    Campo("txtDescricaoProduto") = item->DescricaoProduto;
    Campo("txtUnidade") = item->Unidade;
    // An item without measures prints those of a default cDPAlturaLarguraItem. Two quantities are
    // in play: txtQuantidade shows the one in the measures, while txtQtdTotal and the footer use
    // the item's own.
    const cDPAlturaLarguraItem medidas = item->AlturaLargura ? *item->AlturaLargura : cDPAlturaLarguraItem();
    Campo("txtQuantidade") = MostraAlturaLargura(medidas.Quantidade, estoque);
    Campo("txtAltura") = MostraAlturaLargura(medidas.Altura, estoque);
    Campo("txtLargura") = MostraAlturaLargura(medidas.Largura, estoque);
    Campo("txtQtdTotal") = MostraAlturaLargura(item->Quantidade, estoque);
    Campo("txtValorUnitario") = MostraAlturaLargura(item->ValorUnitario, venda);
    // The discount takes the fixed value format of the base layout, while the unit price and the
    // total follow the store's sales format.
    Campo("txtDesconto") = MostraAlturaLargura(item->Desconto, FormatoValor);
    Campo("txtValorTotal") = MostraAlturaLargura(item->Total, venda);
    // The unit prices add up to nothing: the sale's total line leaves their
    // column empty.
    Acumula("txtTotalQuantidade", item->Quantidade, estoque);
    Acumula("txtTotalGeral", item->Total, venda);
    eof = false;
}

void arVendasAlturaLarguraItens::ReportEnd() { cursor_.Libera(); }

arVendasAlturaLargura::arVendasAlturaLargura() : cLayoutRelatorio("arVendasAlturaLargura") {
    DocumentName = "Vendas com Altura e Largura";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    int y = CabecalhoDadosObjeto(ph);
    Linha(ph, "linCabecalho", y + 20, 60, kLarguraAlturaLargura - 60);
    y += 80;
    struct ColunaVenda {
        const char* legenda;
        const char* campo;
        int left, width;
        bool direita;
    };
    const ColunaVenda colunas[] = {{"Número", "txtNumero", 60, 1100, false},
                                   {"Emissão", "txtEmissao", 1200, 1100, false},
                                   {"Cliente", "txtCliente", 2340, 5200, false},
                                   {"CNPJ", "txtCPFCNPJ", 7580, 2100, false},
                                   {"Vendedor", "txtVendedor", 9720, 4300, false},
                                   {"Valor Total", "txtValorTotal", 14260, 1500, true}};
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 360);
    for (const ColunaVenda& c : colunas) {
        const auto alinhamento = c.direita ? rpt::Alignment::Right : rpt::Alignment::Left;
        Rotulo(ph, std::string("lbl") + (c.campo + 3), c.legenda, c.left, y, c.width, 240, alinhamento, true);
        Caixa(d, c.campo, c.left, 40, c.width, {}, alinhamento).Font.Bold = true;
    }
    ph.Height = y + 300;
    RotulosDoFrameOcultos(ph);
    // The issue date goes into its field unformatted and the box shapes it. The cast relies on
    // Caixa having created this control as a text box.
    static_cast<rpt::TextBox&>(d.Controls("txtEmissao")).OutputFormat = "dd/mm/yyyy";
    auto& sub = d.Add<rpt::SubReport>("subRelatorio");
    sub.Top = 320;
    sub.Width = kLarguraAlturaLargura;
    sub.Height = 40;
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraAlturaLargura, false);
}

std::string arVendasAlturaLargura::Documento(const std::string& documento) {
    // The digits alone: a document may come stored or shown with its signs.
    std::string digitos;
    for (char c : documento)
        if (c != '.' && c != '/' && c != '-') digitos += c;
    // Up to 11 digits take the mask of a CPF, more take that of a CNPJ: 11122233344 becomes
    // 111.222.333-44 and 11222333000144 becomes 11.222.333/0001-44. Stripping first keeps the
    // signs from counting: a CPF with them has 14 characters and would be taken for a CNPJ.
    return rt::Format(rt::Variant(digitos), digitos.size() > 11 ? "@@.@@@.@@@/@@@@-@@" : "@@@.@@@.@@@-@@");
}

void arVendasAlturaLargura::DataInitialize() {
    if (!DPRelatorio) DPRelatorio = std::make_shared<cDPRelatorio>();
    MontaCabecalho(true, DPRelatorio->Relatorio);
    // The store's number formats.
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    auto empresa = utilitarios ? utilitarios->CarregaDominioProblemaEmpresa() : nullptr;
    parametros_ = utilitarios ? utilitarios->CarregaDominioProblemaParametrosSistema(empresa) : nullptr;
    // Without utilities or loaded parameters the report runs on default ones, so FetchData and the
    // item lists can rely on parametros_ being set.
    if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
    DeclaraCampos({"txtDataAtual", "txtNumero", "txtEmissao", "txtCliente", "txtCPFCNPJ", "txtVendedor",
                   "txtValorTotal"});
    PreencheCabecalhoDadosObjeto(*DPRelatorio);
    // Comes after the header is filled, so this title stands whatever text the fill put in the
    // field.
    Campo("txtRelatorio") = std::string("Vendas com Altura e Largura");
    cursor_.Inicia(colVendas);
}

void arVendasAlturaLargura::FetchData(bool& eof) {
    auto venda = cursor_.Proxima<cDPVenda>();
    if (!venda) return;
    auto cliente = venda->Cliente();
    Campo("txtNumero") = venda->NumeroDocumento;
    Campo("txtEmissao") = venda->DataEmissao;
    Campo("txtCliente") = Juntos({CodigoOuNada(cliente->Codigo), cliente->DPPessoa()->NomeFantasia}, " - ");
    Campo("txtCPFCNPJ") = Documento(cliente->DPPessoa()->CNPJ());
    Campo("txtVendedor") = Juntos({CodigoOuNada(venda->CodigoVendedor), venda->Vendedor}, " - ");
    Campo("txtValorTotal") = MostraAlturaLargura(venda->Total, parametros_->FormatoDecimalVenda);
    auto itens = rpt::New<arVendasAlturaLarguraItens>();
    itens->cDPParametros = parametros_;
    itens->colItens = venda->Itens();
    auto& sub = Controle<rpt::SubReport>("subRelatorio");
    sub.Report.reset();
    sub.Report = itens;
    eof = false;
}

void arVendasAlturaLargura::ReportEnd() {
    // Drops the last sale's item list before the cursor lets go of the sales.
    Controle<rpt::SubReport>("subRelatorio").Report.reset();
    cursor_.Libera();
}
