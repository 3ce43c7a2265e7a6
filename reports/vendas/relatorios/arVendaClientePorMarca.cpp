/*
 * Prints a block per brand with its eight totals and, nested under it, a row per client with the
 * same eight figures. DataInitialize of the outer layout creates the mapper and reads the brand
 * list; FetchData then queries the mapper for one brand at a time and hands the client rows of the
 * answer to a new inner layout. One table of captions, positions and member pointers drives the
 * boxes, fields and values of both levels. The mapper and the brand list are members because they
 * are needed until ReportEnd releases them.
 */
#include <reports/vendas/relatorios/arVendaClientePorMarca.h>

#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/relatorios/cDPFiltrosVendas.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/relatorios/cDPRelatorioVenda.h>
#include <domain/relatorios/cDPRelatorioVendaItem.h>

#include <rt/Format.h>

namespace {

constexpr int kLarguraMarca = 16100;  // landscape A4 within 360-twip margins

// The eight figures of a brand and of a client, column by column.
struct FiguraMarca {
    const char* legenda;
    const char* campo;
    int left;
    // Pointers to members let the same table entry read a figure from the brand's totals and from
    // a client's row; both sides must be of type double.
    double cDPRelatorioVenda::*marca;
    double cDPRelatorioVendaItem::*cliente;
};
// An entry added here gets its field, box and value at both levels without further change, as the
// constructors, DataInitialize and FetchData loop over this table. The last column ends at 14700 +
// 1360 = 16060, which leaves no room for a ninth at this spacing.
const FiguraMarca kFigurasMarca[] = {
    {"Vlr Itens", "txtValorItens", 4900, &cDPRelatorioVenda::ValorItem, &cDPRelatorioVendaItem::ValorItem},
    {"Vlr Devoluções", "txtValorDevolucoes", 6300, &cDPRelatorioVenda::ValorDevolvido,
     &cDPRelatorioVendaItem::ValorDevolvido},
    {"Vlr Liquido", "txtValorLiquido", 7700, &cDPRelatorioVenda::ValorSubTotal, &cDPRelatorioVendaItem::ValorSubTotal},
    {"Vlr Desc", "txtValorDesconto", 9100, &cDPRelatorioVenda::ValorDesconto, &cDPRelatorioVendaItem::ValorDesconto},
    {"% Desc", "txtPercDesconto", 10500, &cDPRelatorioVenda::PercDesconto, &cDPRelatorioVendaItem::PercDesconto},
    {"Custo", "txtValorCusto", 11900, &cDPRelatorioVenda::ValorCusto, &cDPRelatorioVendaItem::ValorCusto},
    {"Impostos", "txtValorImpostos", 13300, &cDPRelatorioVenda::ValorImpostos, &cDPRelatorioVendaItem::ValorImpostos},
    {"% Lucro", "txtPercLucro", 14700, &cDPRelatorioVenda::PercLucro, &cDPRelatorioVendaItem::PercLucro},
};
// Eight columns 1400 apart, the last ending inside the page.
constexpr int kLarguraFiguraMarca = 1360;

std::string ValorMarca(double v) { return rt::Format(rt::Variant(v), cLayoutRelatorio::FormatoValor); }

} // namespace

arSubVendaClientePorMarca::arSubVendaClientePorMarca() : cLayoutRelatorio("arSubVendaClientePorMarca") {
    DocumentName = "arSubVendaClientePorMarca";
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    // The text boxes start at 60 and 1100 to stand under the captions that the outer layout
    // prints; move both together.
    Caixa(d, "txtCodigoCliente", 60, 10, 1000);
    Caixa(d, "txtCliente", 1100, 10, 3700);
    for (const FiguraMarca& f : kFigurasMarca)
        Caixa(d, f.campo, f.left, 10, kLarguraFiguraMarca, {}, rpt::Alignment::Right);
}

void arSubVendaClientePorMarca::DataInitialize() {
    DeclaraCampos({"txtCodigoCliente", "txtCliente"});
    for (const FiguraMarca& f : kFigurasMarca) Fields.Add(f.campo);
    cursor_.Inicia(colVendas);
}

void arSubVendaClientePorMarca::FetchData(bool& eof) {
    auto c = cursor_.Proxima<cDPRelatorioVendaItem>();
    if (!c) return;
    Campo("txtCodigoCliente") = c->CodigoCliente;
    Campo("txtCliente") = c->Cliente;
    // For the txtValorCusto entry this reads c->ValorCusto.
    for (const FiguraMarca& f : kFigurasMarca) Campo(f.campo) = ValorMarca((*c).*f.cliente);
    eof = false;
}

void arSubVendaClientePorMarca::ReportEnd() { cursor_.Libera(); }

arVendaClientePorMarca::arVendaClientePorMarca() : cLayoutRelatorio("arVendaClientePorMarca") {
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    const int y = CabecalhoDadosObjeto(ph);
    Linha(ph, "linCabecalho", y + 20, 60, kLarguraMarca - 60);
    ph.Height = y + 80;
    RotulosDoFrameOcultos(ph);

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // The captions sit in the detail, not in the page header, so they are printed again for each
    // brand.
    Rotulo(d, "lblMarca", "Marca", 60, 60, 900, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtMarca", 1000, 60, 6000).Font.Bold = true;
    Rotulo(d, "lblCodigo", "Código", 60, 340, 1000, 240, rpt::Alignment::Left, true);
    Rotulo(d, "lblCliente", "Cliente", 1100, 340, 3700, 240, rpt::Alignment::Left, true);
    for (const FiguraMarca& f : kFigurasMarca) {
        Rotulo(d, std::string("lbl") + (f.campo + 3), f.legenda, f.left, 340, kLarguraFiguraMarca, 240,
               rpt::Alignment::Right, true);
        Caixa(d, f.campo, f.left, 620, kLarguraFiguraMarca, {}, rpt::Alignment::Right).Font.Bold = true;
    }
    Rotulo(d, "lblTotal", "Total", 1100, 620, 1000, 240, rpt::Alignment::Left, true);
    Linha(d, "linTotal", 880, 60, kLarguraMarca - 60);
    auto& sub = d.Add<rpt::SubReport>("SubClientes");
    sub.Top = 920;
    sub.Width = kLarguraMarca;
    sub.Height = 40;
    d.Height = 1000;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, kLarguraMarca, false);
}

void arVendaClientePorMarca::DataInitialize() {
    if (!DPRelatorio) DPRelatorio = std::make_shared<cDPRelatorio>();
    if (!DPFiltros) DPFiltros = std::make_shared<cDPFiltrosVendas>();
    MontaCabecalho(true, DPRelatorio->Relatorio);
    DeclaraCampos({"txtMarca", "txtDataAtual"});
    for (const FiguraMarca& f : kFigurasMarca) Fields.Add(f.campo);
    PreencheCabecalhoDadosObjeto(*DPRelatorio);
    mapa_ = cCrdMovimento().CrieMapRelatoriosVenda();
    // FetchData uses mapa_ without a test: a brand can only come from a list that this mapper
    // returned.
    marcas_ = mapa_ ? mapa_->ObterMarcas(DPFiltros) : nullptr;
    cursor_.Inicia(marcas_);
}

void arVendaClientePorMarca::FetchData(bool& eof) {
    auto marca = cursor_.Proxima<cDPMarca>();
    if (!marca) return;
    int32_t codigo = marca->Codigo;
    auto resultado = mapa_->ObterClientesPelaMarca(codigo, DPFiltros);
    // A brand for which the mapper returns nothing still gets its block, with the values of a
    // default-constructed result and that result's Vendas as its client list.
    if (!resultado) resultado = std::make_shared<cDPRelatorioVenda>();
    Campo("txtMarca") = marca->Descricao;
    for (const FiguraMarca& f : kFigurasMarca) Campo(f.campo) = ValorMarca((*resultado).*f.marca);
    auto clientes = rpt::New<arSubVendaClientePorMarca>();
    clientes->colVendas = resultado->Vendas;
    auto& sub = Controle<rpt::SubReport>("SubClientes");
    sub.Report.reset();
    sub.Report = clientes;
    eof = false;
}

// Lets go of the users before what they use: the last client list, the cursor, the brands, then
// the mapper.
void arVendaClientePorMarca::ReportEnd() {
    Controle<rpt::SubReport>("SubClientes").Report.reset();
    cursor_.Libera();
    marcas_.reset();
    mapa_.reset();
}
