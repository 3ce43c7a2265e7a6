#include <reports/compras/ar_RelPedidoMercadoriaAnalitico.h>

#include <reports/estoque/cLayoutEstoque.h>
#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <core/ProtegeChamada.h>
#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>

#include <rt/Error.h>
#include <rt/Format.h>

#include <iterator>
#include <string_view>

namespace {

constexpr int kLarguraPedido = 10700;

const cLayoutEstoque::Coluna kColunasPedido[] = {
    {"lblCodigoProduto", "", "CodigoProduto", 60, 800, false},
    {"lblDescricao", "Descrição", "Descricao", 890, 2500, false},
    {"lblQuantidadePedida", "Qtd.Pedida", "QuantidadePedida", 3420, 1000, true},
    {"lblQuantidadeRecebida", "Qtd.Recebida", "QuantidadeRecebida", 4450, 1000, true},
    {"lblQuantidadePendente", "Qtd.Pendente", "QuantidadePendente", 5480, 1000, true},
    {"lblPrecoUnitario", "Prç.Unitário", "PrecoUnitario", 6510, 1000, true},
    {"lblTotalPendente", "Total Pendente", "TotalPendente", 7540, 1130, true},
    {"lblStatus", "Status", "Status", 8770, 900, false},
    {"lblTotalPedido", "", "TotalPedido", 9700, 1000, true},
};

// Wide enough for each bold caption whole.
const cLayoutEstoque::Coluna kColunasSintetico[] = {
    {"lblCodigoProduto", "Cód.Produto", "CodigoProduto", 60, 1300, false},
    {"lblDescricao", "Descrição", "Descricao", 1390, 2600, false},
    {"lblQuantidadePedida", "Qtd.Pedida", "QuantidadePedida", 4020, 1200, true},
    {"lblQuantidadeRecebida", "Qtd.Recebida", "QuantidadeRecebida", 5250, 1350, true},
    {"lblQuantidadePendente", "Qtd.Pendente", "QuantidadePendente", 6630, 1350, true},
    {"lblPrecoUnitario", "Preço Unitário", "PrecoUnitario", 8010, 1350, true},
    {"lblTotalPendente", "Total Pendente", "TotalPendente", 9370, 1330, true},
};

std::string DataCurta(const rt::Date& d) { return d.IsZero() ? std::string() : rt::Format(rt::Variant(d), "dd/mm/yyyy"); }

std::string Texto(const rt::Currency& v, const std::string& formato) { return rt::Format(rt::Variant(v), formato); }

} // namespace

// ---- the orders and their items

ar_SubRelPedidoMercAnalitico::ar_SubRelPedidoMercAnalitico() : cLayoutRelatorio("ar_SubRelPedidoMercAnalitico") {
    auto& gh = AddGroup("gh_agrupador", "gf_agrupador", "Agrupador");
    struct Cabeca {
        const char* rotulo;
        const char* legenda;
        const char* valor;
        int left, top, width;
    };
    for (const Cabeca& c : {Cabeca{"lblPedido", "Pedido Nº....:      ", "lbl_NumeroPedido", 60, 60, 1500},
                            Cabeca{"lblFornecedor", "Fornecedor.....:", nullptr, 3000, 60, 6000},
                            Cabeca{"lblDataPedido", "Data do Pedido.:", "lbl_DataPedido", 60, 320, 1500},
                            Cabeca{"lblPrevisao", "Previsão Entrega:", "lbl_DataPrevisao", 3000, 320, 1500},
                            Cabeca{"lblObs", "Obs................:", "txt_observacoes", 60, 580, 8800},
                            Cabeca{"lblPrazos", "Prazos............:", "lbl_prazo", 60, 840, 8800}}) {
        Rotulo(gh, c.rotulo, c.legenda, c.left, c.top, 1800, 240, rpt::Alignment::Left, true).Font.Size = 8;
        if (c.valor)
            Rotulo(gh, c.valor, "", c.left + 1860, c.top, c.width).Font.Size = 8;
        else
            Caixa(gh, "NomeFornecedor", c.left + 1860, c.top, c.width - 300).Font.Size = 8;
    }
    Linha(gh, "linPedido", 1110, 60, kLarguraPedido - 60);
    gh.Height = 1150;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 250);
    cLayoutEstoque::Caixas(d, kColunasPedido, std::size(kColunasPedido), 10, 7);
    for (const char* valor : {"TotalPendente", "TotalPedido"}) Controle<rpt::TextBox>(valor).OutputFormat = FormatoValorCurto;

    auto& gf = Sections("gf_agrupador");
    Linha(gf, "linTotais", 20, 60, kLarguraPedido - 60);
    // Each sum under the column it sums, its caption just left of it: the
    // pending total first, the order's products' total a row below.
    Rotulo(gf, "lblTotalPendente", "Total Pendente:", 5980, 60, 1500, 240, rpt::Alignment::Right, true);
    auto& totalPendente = Caixa(gf, "txtTotalPendente", 7540, 60, 1130, FormatoValorCurto, rpt::Alignment::Right);
    totalPendente.DataField = "TotalPendente";
    totalPendente.Summary = rpt::SummaryType::Sum;
    totalPendente.Font.Bold = true;
    Rotulo(gf, "lblTotalProdutos", "Total dos Produtos do Pedido:", 6640, 320, 3000, 240, rpt::Alignment::Right, true);
    auto& totalPedido = Caixa(gf, "txtTotalPedido", 9700, 320, 1000, FormatoValorCurto, rpt::Alignment::Right);
    totalPedido.DataField = "TotalPedido";
    totalPedido.Summary = rpt::SummaryType::Sum;
    totalPedido.Font.Bold = true;
    gf.Height = 660;
}

void ar_SubRelPedidoMercAnalitico::DataInitialize() {
    if (!dtoTelaPedC) rt::Raise(rt::errnum::ObjectNotSet);
    DeclaraCampos({"CodigoProduto", "Descricao", "QuantidadePedida", "QuantidadeRecebida", "QuantidadePendente",
                   "PrecoUnitario", "TotalPendente", "Status", "NomeFornecedor", "Agrupador", "TotalPedido"});
    parametros_ = ParametrosDaEmpresaLogada();
    linha_ = 0;
}

void ar_SubRelPedidoMercAnalitico::FetchData(bool& eof) {
    ++linha_;
    auto linhas = dtoTelaPedC->colGeral();
    if (linha_ > linhas->Count()) return;
    auto item = linhas->ItemAs<cDPItemMovimentacao>(rt::Variant(linha_));
    if (!item) rt::Raise(rt::errnum::TypeMismatch);
    auto mov = item->Movimentacao();
    auto pedido = mov->PedidoCompra();
    if (pedido->NumeroPedido != 0) {
        ProtegeChamada("ar_SubRelPedidoMercAnalitico - MontaCabecalhoPedido", [&] {
            Controle<rpt::Label>("lbl_NumeroPedido").Caption = std::to_string(pedido->NumeroPedido);
            Campo("NomeFornecedor") = pedido->DPFornecedor()->DPPessoa()->RazaoSocial;
            Controle<rpt::Label>("lbl_DataPedido").Caption = DataCurta(mov->DataCriacao);
            Controle<rpt::Label>("lbl_DataPrevisao").Caption = DataCurta(mov->DataEntrega);
            Controle<rpt::Label>("txt_observacoes").Caption = mov->Observacao;
            ProtegeChamada("ar_SubRelPedidoMercAnalitico - LancaPrazos", [&] {
                std::string prazos;
                for (const rt::Variant& v : *mov->ColecaoPrazos())
                    if (auto p = v.AsObject<cDPPrazos>()) prazos += (prazos.empty() ? "" : " / ") + std::to_string(p->Prazo);
                Controle<rpt::Label>("lbl_prazo").Caption = prazos;
            });
        });
    }
    const std::string estoque = parametros_ ? parametros_->FormatoDecimalEstoque : std::string();
    const std::string venda = parametros_ ? parametros_->FormatoDecimalVenda : std::string();
    const rt::Currency recebida = item->DPItemPedidoCompra()->QuantidadeRecebida;
    const rt::Currency pendente = item->Quantidade - recebida;
    Campo("Agrupador") = pedido->NumeroPedido;
    Campo("CodigoProduto") = item->cDPProduto()->Codigo;
    Campo("Descricao") = item->cDPProduto()->Descricao;
    Campo("QuantidadePedida") = Texto(item->Quantidade, estoque);
    Campo("QuantidadeRecebida") = Texto(recebida, estoque);
    Campo("QuantidadePendente") = Texto(pendente, estoque);
    Campo("PrecoUnitario") = Texto(item->ValorLiquido, venda);
    Campo("TotalPendente") = item->ValorLiquido * pendente;
    Campo("TotalPedido") = item->SubTotal;
    Campo("Status") = pedido->RetornaDescricaoEnumSituacaoPedido(item->DPItemPedidoCompra()->SituacaoItem);
    eof = false;
}

void ar_SubRelPedidoMercAnalitico::ReportEnd() {
    dtoTelaPedC.reset();
    parametros_.reset();
}

ar_RelPedidoMercadoriaAnalitico::ar_RelPedidoMercadoriaAnalitico() : cLayoutRelatorio("ar_RelPedidoMercadoriaAnalitico") {
    DocumentName = "Relatório de Pedido de Compra por Pedido";
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    const int y = 60 + BlocoCabecalho(rh, 60, kLarguraPedido);
    rh.Height = y + 20;
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    Linha(ph, "linTopo", 20, 60, kLarguraPedido - 60);
    cLayoutEstoque::Legendas(ph, kColunasPedido, std::size(kColunasPedido), 60, 6);
    Linha(ph, "linColunas", 320, 60, kLarguraPedido - 60);
    ph.Height = 360;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    auto& sub = d.Add<rpt::SubReport>("subanalitico");
    sub.Top = 0;
    sub.Width = kLarguraPedido;
    sub.Height = 40;
    d.Height = 60;
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraPedido, true);
    AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 0);
}

void ar_RelPedidoMercadoriaAnalitico::ReportStart() {
    auto& sub = Controle<rpt::SubReport>("subanalitico");
    sub.Report.reset();
    auto itens = rpt::New<ar_SubRelPedidoMercAnalitico>();
    // A child prints from its own margin: the listing's, so that the orders
    // start at its rules and each value stands under its column's heading.
    itens->PageSettings.LeftMargin = PageSettings.LeftMargin;
    itens->dtoTelaPedC = dtoTelaPC;
    sub.Report = itens;
}

void ar_RelPedidoMercadoriaAnalitico::DataInitialize() {
    if (!dtoTelaPC) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, "Relatório de Pedido de Compra por Pedido", dtoTelaPC->colFiltros());
}

void ar_RelPedidoMercadoriaAnalitico::ReportEnd() {
    Controle<rpt::SubReport>("subanalitico").Report.reset();
    dtoTelaPC.reset();
}

// ---- one line per product

ar_RelatorioPedidosMercadoriaSintetico::ar_RelatorioPedidosMercadoriaSintetico()
    : cLayoutRelatorio("ar_RelatorioPedidosMercadoriaSintetico") {
    DocumentName = "Relação de Pedidos de compra";
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    const int y = 60 + BlocoCabecalho(rh, 60, kLarguraPedido);
    rh.Height = y + 20;
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    Linha(ph, "linTopo", 20, 60, kLarguraPedido - 60);
    cLayoutEstoque::Legendas(ph, kColunasSintetico, std::size(kColunasSintetico), 60, 8);
    Linha(ph, "linColunas", 320, 60, kLarguraPedido - 60);
    ph.Height = 360;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 250);
    cLayoutEstoque::Caixas(d, kColunasSintetico, std::size(kColunasSintetico), 10, 8);
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraPedido, true);
    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 400);
    Linha(rf, "linTotalGeral", 20, 60, kLarguraPedido - 60);
    Rotulo(rf, "lblTotalGeral", "TOTAL GERAL.:", 60, 60, 1500, 240, rpt::Alignment::Left, true);
    // Under the columns that add up; unit prices summed mean nothing.
    for (const auto& c : kColunasSintetico) {
        if (!c.numero || std::string_view(c.campo) == "PrecoUnitario") continue;
        auto& t = Caixa(rf, std::string("txtTotal") + c.campo, c.left, 60, c.width, {}, rpt::Alignment::Right);
        t.DataField = c.campo;
        t.Summary = rpt::SummaryType::Sum;
        t.Font.Bold = true;
        t.Font.Size = 8;
    }
}

void ar_RelatorioPedidosMercadoriaSintetico::DataInitialize() {
    if (!dtoTelaRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, "Relação de Pedidos de compra", dtoTelaRelatorio->colFiltros());
    DeclaraCampos({"CodigoProduto", "Descricao", "QuantidadePedida", "QuantidadeRecebida", "QuantidadePendente",
                   "PrecoUnitario", "TotalPendente"});
    parametros_ = ParametrosDaEmpresaLogada();
    linha_ = 0;
    // Each total with its column's decimals: the quantities in the stock
    // format, the pending value in the sale format.
    for (const char* quantidade : {"QuantidadePedida", "QuantidadeRecebida", "QuantidadePendente"})
        Controle<rpt::TextBox>(std::string("txtTotal") + quantidade).OutputFormat = parametros_->FormatoDecimalEstoque;
    Controle<rpt::TextBox>("txtTotalTotalPendente").OutputFormat = parametros_->FormatoDecimalVenda;
}

void ar_RelatorioPedidosMercadoriaSintetico::FetchData(bool& eof) {
    ++linha_;
    auto linhas = dtoTelaRelatorio->colGeral();
    if (linha_ > linhas->Count()) return;
    // By position: the rows are keyed by their product's code.
    auto item = linhas->ItemAs<cDPItemMovimentacao>(rt::Variant(linha_));
    if (!item) rt::Raise(rt::errnum::TypeMismatch);
    const std::string estoque = parametros_ ? parametros_->FormatoDecimalEstoque : std::string();
    const std::string venda = parametros_ ? parametros_->FormatoDecimalVenda : std::string();
    const rt::Currency recebida = item->DPItemPedidoCompra()->QuantidadeRecebida;
    const rt::Currency pendente = item->Quantidade - recebida;
    Campo("CodigoProduto") = item->cDPProduto()->Codigo;
    Campo("Descricao") = item->cDPProduto()->Descricao;
    Campo("QuantidadePedida") = Texto(item->Quantidade, estoque);
    Campo("QuantidadeRecebida") = Texto(recebida, estoque);
    Campo("QuantidadePendente") = Texto(pendente, estoque);
    Campo("PrecoUnitario") = Texto(item->ValorLiquido, venda);
    // What is still to come, summed over the product's items as the by-order
    // layout counts each: nothing for a product received in full.
    Campo("TotalPendente") = Texto(item->DPItemPedidoCompra()->ValorPendente, venda);
    eof = false;
}

void ar_RelatorioPedidosMercadoriaSintetico::ReportEnd() { parametros_.reset(); }
