/*
 * Lays out, loads and previews the printed purchase order, with buyer and supplier side by side
 * above the item lines and the totals. The constructor places the controls at fixed positions;
 * Mostra then loads the order into the shared default instance before showing it. When the report
 * runs, DataInitialize declares the fields and fills the heading, and FetchData hands over one
 * item per call, then writes the money totals once the items run out. CarregaPedido sets the
 * order, company and parameters these steps share, and Terminate drops them. Controls and fields
 * are looked up by name, so the names given at layout and at filling must agree.
 */
#include <reports/compras/ar_PedidoMercadoria.h>

#include <core/ErrosRelatados.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/email/dtoDadosEnvioEmail.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <report/Viewer.h>
#include <ui/Form.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <algorithm>

namespace {

using A = rpt::Alignment;

// The printable width, which both the item columns and the heading fill exactly: the last column
// ends at 9500 + 1150 = 10650, and the supplier's block at 5400 + 1250 + 4000 = 10650. Widening
// either means changing this too.
constexpr int kLargura = 10650;
// Left edge of the supplier's block. The company's values end at 1150 + 4150 = 5300, which leaves
// a gap of 100 between the two.
constexpr int kColunaFornecedor = 5400;
constexpr int kLinha = 260;

// The columns of the item lines: caption, box, field, place, alignment and
// the format the box prints with.
struct ColunaPedido {
    const char* legenda;
    const char* rotulo;
    const char* caixa;
    // Must be one of the names DataInitialize adds to Fields and FetchData fills, since the box
    // takes its text through it.
    const char* campo;
    int left, width;
    A alinhamento;
    const char* formato;
};

// Each column starts at least 50 after the end of the one before: Quantidade runs from 6350 to
// 7450 and Emb. starts at 7500. Moving or widening one shifts those to its right, and Field2 in
// the report footer repeats the left and width of Quantidade to stay under it.
const ColunaPedido kColunas[] = {
    {"Cód.Interno", "lblCodigoProduto", "txt_CodigoProduto", "CodigoProduto", 0, 1100, A::Left, ""},
    {"Cód.Fornecedor", "lblCodFornecedor", "CodFornecedor", "CodFornecedor", 1150, 1300, A::Left, ""},
    {"Descrição", "lblDescricao", "txt_Descricao", "Descricao", 2600, 3200, A::Left, ""},
    {"UN", "lblUnidade", "txt_Unidade", "Unidade", 5850, 450, A::Left, ""},
    {"Quantidade", "lblQuantidade", "txt_Quantidade", "Quantidade", 6350, 1100, A::Right, ""},
    {"Emb.", "lblEmbalagem", "txt_Embalagem", "Embalagem", 7500, 800, A::Right, ""},
    {"Vlr.Unitário", "lblValorUnitario", "txt_ValorUnitario", "ValorUnitario", 8350, 1100, A::Right, "#,##0.0000"},
    {"Valor Total", "lblValorTotal", "txt_ValorTotal", "ValorTotal", 9500, 1150, A::Right, "#,##0.00"},
};

// Two overloads, so that a Currency amount goes into the Variant as it is, without passing through
// a double.
std::string Formata(double valor, const std::string& formato) { return rt::Format(rt::Variant(valor), formato); }
std::string Formata(const rt::Currency& valor, const std::string& formato) {
    return rt::Format(rt::Variant(valor), formato);
}
std::string Mascara(const std::string& texto, const char* mascara) { return rt::Format(rt::Variant(texto), mascara); }

} // namespace

ar_PedidoMercadoria::ar_PedidoMercadoria() : cLayoutRelatorio("ar_PedidoMercadoria") {
    Caption = "Relatório Pedido de Compra";
    DocumentName = "Pedido de Compra";
    PrintWidth = kLargura;

    auto& h = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 4455);
    // A caption and the label or box beside it, on one row, a blank's
    // width and more between them ("Bairro............:" and "CENTRO").
    auto par = [&](const char* nomeLegenda, const char* legenda, int left, int top, int wLegenda, const char* valor,
                   int wValor, const char* campo = nullptr) {
        Rotulo(h, nomeLegenda, legenda, left, top, wLegenda, 240, A::Left, true);
        // With a field name the value is a box bound to that field, filled through Campo; without
        // one it is an empty label whose caption is set by name later. Either way it starts 60
        // after the caption and gives up those 60 in width, so the pair ends at left + wLegenda +
        // wValor. For "txt_empresa" that is a start of 1210, a width of 4090 and an end of 5300.
        if (campo)
            Caixa(h, valor, left + wLegenda + 60, top, wValor - 60).DataField = campo;
        else
            Rotulo(h, valor, "", left + wLegenda + 60, top, wValor - 60);
    };
    Linha(h, "linTopo", 20, 0, kLargura);
    auto& logo = h.Add<rpt::Picture>("Image1");
    logo.Left = 60;
    logo.Top = 80;
    logo.Width = 1800;
    logo.Height = 900;
    par("lblTituloPedido", "Pedido de Compra Nº.:      ", 2000, 120, 3000, "lbl_NumeroPedido", 1400);
    Controle<rpt::Label>("lblTituloPedido").Font.Size = 11;
    Controle<rpt::Label>("lbl_NumeroPedido").Font.Bold = true;
    par("lblStatus", "Status..:", 6500, 120, 900, "lbl_status", 3200);
    par("lblDataPedido", "Data Pedido:", 2000, 480, 1200, "lbl_DataPedido", 1100);
    par("lblDataImpressao", "Impressão..:", 4350, 480, 1150, "lbl_DataImpressao", 1900);
    par("lblDataPrevisao", "Previsão Entrega.:", 7450, 480, 1700, "lbl_DataPrevisao", 1500);
    Linha(h, "linTitulo", 1040, 0, kLargura);

    // The company at the left, the supplier at the right.
    // Room for the longest caption, "Bairro............:".
    constexpr int kLegendaEmpresa = 1150;
    // Each `top += kLinha` among the arguments moves down one row before the pair is placed, while
    // a call passing plain `top` stays on the row of the previous one, as the fax and the postcode
    // do. Ten rows take it from 1100 to 3440, where the notes begin.
    int top = 1100;
    par("lblEmpresa", "Empresa..:", 0, top, kLegendaEmpresa, "txt_empresa", 4150, "NomeEmpresa");
    par("lblComprador", "Comprador..:", 0, top += kLinha, kLegendaEmpresa, "lbl_NomeComprador", 4150);
    par("lblCNPJEmpresa", "CNPJ........:", 0, top += kLinha, kLegendaEmpresa, "lbl_CNPJEmpresa", 4150);
    par("lblInscricaoEmpresa", "Insc.Est...:", 0, top += kLinha, kLegendaEmpresa, "lbl_InscricaoEmpresa", 4150);
    par("lblEnderecoEmpresa", "Endereço.:", 0, top += kLinha, kLegendaEmpresa, "txtEnderecoEmpresa", 4150, "EnderecoEmpresa");
    par("lblBairroEmpresa", "Bairro............:", 0, top += kLinha, kLegendaEmpresa, "txtBairroEmpresa", 4150, "BairroEmpresa");
    par("lblFoneEmpresa", "Fone/Fax:", 0, top += kLinha, kLegendaEmpresa, "lbl_TelefoneEmpresa", 1700);
    Rotulo(h, "lbl_FaxEmpresa", "", 2900, top, 1700);
    // The postcode ends two blanks and more before the supplier's column.
    par("lblCidadeEmpresa", "Cidade......:", 0, top += kLinha, kLegendaEmpresa, "lbl_CidadeEmpresa", 2100);
    par("lblCepEmpresa", "CEP..............:", 3250, top, 1100, "lbl_CepEmpresa", 890);
    par("lblPrazo", "Prazos.....:", 0, top += kLinha, kLegendaEmpresa, "lbl_prazo", 4150);
    Rotulo(h, "lblObservacoes", "Obs.........:", 0, top += kLinha, kLegendaEmpresa, 240, A::Left, true);
    // Five lines of notes, a line of their face under the other, above the
    // header's rule.
    auto& obs = Caixa(h, "txt_observacoes", kLegendaEmpresa, top, 4150, {}, A::Left, 955);
    // Bound to no field: MontaCabecalhoPedidoMercadoria sets the text directly. The box ends at
    // 3440 + 955 = 4395, just above the rule at 4420.
    obs.DataField.clear();
    obs.MultiLine = true;

    // Back to the first row, so the supplier's block starts level with the company's.
    top = 1100;
    const int x = kColunaFornecedor;
    par("lblFornecedor", "Fornecedor..:", x, top, 1250, "txtNomeFornecedor", 4000, "NomeFornecedor");
    par("lblEnderecoFor", "Endereço.....:", x, top += kLinha, 1250, "txtEnderecoFor", 4000, "EnderecoFor");
    par("lblBairroFor", "Bairro..........:", x, top += kLinha, 1250, "txt_bairro", 4000, "BairroFor");
    par("lblCidadeFor", "Cidade.........:", x, top += kLinha, 1250, "txtCidadeFor", 4000, "CidadeFor");
    par("lblFoneFor", "Fone/Fax.....:", x, top += kLinha, 1250, "lbl_FoneFornecedor", 1900);
    Rotulo(h, "lbl_FaxFornecedor", "", x + 3200, top, 1900);
    par("lblVendedor", "Vendedor.....:", x, top += kLinha, 1250, "lbl_NomeVendedor", 4000);
    par("lblTransportadora", "Transport.....:", x, top += kLinha, 1250, "lbl_NomeTransportadora", 4000);
    par("lblTipoFrete", "Tipo Frete....:", x, top += kLinha, 1250, "lbl_TipoFrete", 4000);
    Rotulo(h, "lblObsFornecedor", "Obs..............:", x, top += kLinha, 1250, 240, A::Left, true);
    // Six lines of the supplier's notes.
    auto& obsFor = Caixa(h, "txt_for_observacoes", x + 1250, top, 4000, {}, A::Left, 1145);
    // Also filled directly, and only when bolImpObsFor is set. The notes start at 3180 and end at
    // 3180 + 1145 = 4325, above the header's rule.
    obsFor.DataField.clear();
    obsFor.MultiLine = true;
    Linha(h, "linCabecalho", 4420, 0, kLargura);

    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 315);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    // One table entry makes both the caption in the page header and the box in the detail, with
    // the same left, width and alignment, so the two cannot drift apart.
    for (const auto& c : kColunas) {
        Rotulo(ph, c.rotulo, c.legenda, c.left, 30, c.width, 240, c.alinhamento, true);
        Caixa(d, c.caixa, c.left, 30, c.width, c.formato, c.alinhamento).DataField = c.campo;
    }
    Linha(ph, "linColunas", 295, 0, kLargura);
    AddSection(rpt::SectionKind::PageFooter, "PageFooter", 0);

    // The quantities' sum under their column, its caption just left of
    // it; the money totals on a row of their own below.
    auto& f = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 785);
    Linha(f, "linTotais1", 20, 0, kLargura);
    Rotulo(f, "lblQtdRegistros", "Qtd.Registros.:", 0, 150, 1350, 240, A::Left, true);
    auto& registros = Caixa(f, "Field3", 1350, 150, 700, {}, A::Right);
    registros.DataField = "CodigoProduto";
    registros.Summary = rpt::SummaryType::Count;
    Rotulo(f, "lblQtdTotal", "Qtd.Total.:", 5250, 150, 1050, 240, A::Left, true);
    auto& quantidade = Caixa(f, "Field2", 6350, 150, 1100, "#,##0.00", A::Right);
    quantidade.DataField = "Quantidade";
    quantidade.Summary = rpt::SummaryType::Sum;
    Rotulo(f, "lblTotalImpostos", "Total Impostos:", 4800, 410, 1400, 240, A::Left, true);
    // This box and txt_totalGeral are tied to no field and have no summary; FetchData writes both
    // when it finds no further item.
    Caixa(f, "txt_totalimpostos", 6200, 410, 1400, {}, A::Right).DataField.clear();
    Rotulo(f, "lblTotalGeral", "Total.:", 7900, 410, 800, 240, A::Left, true);
    Caixa(f, "txt_totalGeral", 8700, 410, 1950, {}, A::Right).DataField.clear();
    Linha(f, "linTotais2", 760, 0, kLargura);
}

// Works on the one default instance, which an open preview may already be using. The order is
// loaded before anything is shown, so a failed load opens no window. The previous number and notes
// flag are kept aside because the load reads the new ones from the layout itself.
void ar_PedidoMercadoria::Mostra(int32_t numeroPedido, bool imprimeObsFornecedor, ui::Modality modalidade) {
    auto layout = rpt::DefaultInstance<ar_PedidoMercadoria>();
    const int32_t numeroAntes = layout->lngNumeroPedido;
    const bool observacoesAntes = layout->bolImpObsFor;
    layout->lngNumeroPedido = numeroPedido;
    layout->bolImpObsFor = imprimeObsFornecedor;
    if (!layout->CarregaPedido()) {
        bool previaAberta = false;
        // Looks for a viewer holding this very instance, not just one of the same type; only then
        // is there something to restore instead of release.
        for (ui::Form* f : ui::OpenForms())
            if (auto* v = dynamic_cast<rpt::Viewer*>(f); v && v->Layout() == layout) previaAberta = true;
        if (!previaAberta) {
            layout->Release();
            return;
        }
        // The open preview keeps its order: its tools mail and save that
        // order, to its supplier.
        layout->lngNumeroPedido = numeroAntes;
        layout->bolImpObsFor = observacoesAntes;
        // The failed attempt cleared carregado_ and may have replaced pedido_, so putting the
        // number back is not enough: the former order has to be read again.
        layout->CarregaPedido();
        return;
    }
    rpt::Show(layout, modalidade);
}

// Reads company, parameters, order and supplier e-mails for lngNumeroPedido, and tells whether all
// of it succeeded. carregado_ goes false first and true only as the last step, so neither an early
// return nor an error on the way can leave a half-loaded order marked as ready.
bool ar_PedidoMercadoria::CarregaPedido() {
    carregado_ = false;
    ProtegeChamada(Origem("ActiveReport_DataInitialize"), [&] {
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
        if (!empresa_) rt::Raise(rt::errnum::ObjectNotSet);
        parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(empresa_);
        // Without stored parameters a default-built object stands in, because FetchData reads its
        // formats from it for every row.
        if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
        auto mapa = cCrdMovimento().CrieMapPedidoCompra();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        // A new object for each load, so nothing of an earlier order remains. The number and the
        // company set on it tell the mapper which order to fetch.
        pedido_ = std::make_shared<cDPPedidoCompra>();
        pedido_->NumeroPedido = lngNumeroPedido;
        pedido_->Movimentacao()->Empresa(empresa_);
        const auto antes = ErrosRelatados();
        if (!mapa->ObtemPedidoCompra(pedido_)) {
            // A failure the mapper reported needs no second word.
            if (ErrosRelatados() == antes) cErros().Alerta("Registro não encontrado!", 48);
            return;
        }
        // The supplier is known only once the mapper has filled the order, so the addresses come
        // last. They are kept for ToolbarClick.
        std::string fornecedor = std::to_string(pedido_->DPFornecedor()->Codigo);
        emailFornecedor_ = mapa->ObterEmailsFornecedor(fornecedor);
        carregado_ = true;
    });
    return carregado_;
}

// The fields are declared before the heading is built, since MontaCabecalhoPedidoMercadoria
// already writes to some of them through Campo.
void ar_PedidoMercadoria::DataInitialize() {
    ProtegeChamada(Origem("ActiveReport_DataInitialize"), [&] {
        for (const char* campo : {"CodigoProduto", "Descricao", "Unidade", "Quantidade", "Embalagem", "ValorUnitario",
                                  "ValorTotal", "NomeEmpresa", "BairroFor", "NomeFornecedor", "EnderecoFor",
                                  "CidadeFor", "EnderecoEmpresa", "BairroEmpresa", "CodFornecedor", "TipoFrete"})
            Fields.Add(campo);
        // After Mostra the order is already in memory and is not read twice. The load here serves
        // a run that starts without one, for instance after Terminate has dropped it.
        if (!carregado_ && !CarregaPedido()) return;
        MontaCabecalhoPedidoMercadoria();
        // FetchData increments before it reads, so starting at 0 makes the first row item 1.
        contador_ = 0;
    });
}

// Fills the heading from the loaded order; pedido_ and empresa_ must be set. It may run again on
// the same instance, so values that can be absent are written as blanks to remove what a previous
// order left behind.
void ar_PedidoMercadoria::MontaCabecalhoPedidoMercadoria() {
    ProtegeChamada(Origem("MontaCabecalhoPedidoMercadoria"), [&] {
        // A tool already in the toolbar is not added again, which would otherwise double the
        // buttons when the heading is rebuilt.
        for (const char* ferramenta : {"Gerar PDF", "Gerar Excel", "Gerar Texto", "Gerar RTF", "Email"})
            if (std::find(Tools().begin(), Tools().end(), ferramenta) == Tools().end()) AddTool(ferramenta);
        auto rotulo = [&](const char* nome, std::string texto) { Controle<rpt::Label>(nome).Caption = std::move(texto); };
        auto mov = pedido_->Movimentacao();
        auto empresa = mov->Empresa();
        rotulo("lbl_NumeroPedido", std::to_string(pedido_->NumeroPedido));
        rotulo("lbl_DataPedido", rt::FormatDateTime(rt::Variant(mov->DataCriacao), 2));
        rotulo("lbl_DataPrevisao", rt::FormatDateTime(rt::Variant(mov->DataEntrega), 2));
        Campo("NomeEmpresa") = empresa->Nome;
        // The mask has 14 places: 12345678000190 prints as 12.345.678/0001-90.
        rotulo("lbl_CNPJEmpresa", Mascara(empresa->Cgc, "@@.@@@.@@@/@@@@-@@"));
        rotulo("lbl_InscricaoEmpresa", empresa->InscricaoEstadual);
        Campo("EnderecoEmpresa") = empresa->Logradouro;
        Campo("BairroEmpresa") = empresa->Bairro;
        rotulo("lbl_TelefoneEmpresa", cUtlGeral().FormataTelefone(empresa->Telefone, 2));
        rotulo("lbl_FaxEmpresa", cUtlGeral().FormataTelefone(empresa->Fax, 2));
        rotulo("lbl_CidadeEmpresa", Juntos({empresa->NomeCidade, empresa->Estado}, "-"));
        rotulo("lbl_CepEmpresa", CepOuNada(Mascara(empresa->CEP, "@@.@@@-@@@")));
        rotulo("lbl_status", pedido_->RetornaDescricaoEnumSituacaoPedido(pedido_->SituacaoPedido));
        auto fornecedor = pedido_->DPFornecedor()->DPPessoa();
        // Without the flag the box is emptied rather than skipped, so notes from an earlier run do
        // not stay.
        Controle<rpt::TextBox>("txt_for_observacoes").SetText(bolImpObsFor ? fornecedor->Observacoes : std::string());
        rotulo("lbl_NomeComprador", mov->DPFuncionario()->DPPessoa()->RazaoSocial);
        Campo("NomeFornecedor") = fornecedor->RazaoSocial;
        Campo("EnderecoFor") = fornecedor->Endereco;
        Campo("BairroFor") = fornecedor->Bairro;
        Campo("CidadeFor") = fornecedor->DPCidade()->Descricao;
        rotulo("lbl_FoneFornecedor", fornecedor->Telefone());
        rotulo("lbl_FaxFornecedor", fornecedor->Fax());
        rotulo("lbl_NomeVendedor", pedido_->NomeVendedorFornecedor);
        LancaPrazos();
        // Transport and freight come from the first item: none without items.
        if (auto primeiro = Item(1)) {
            auto transporte = primeiro->DPTransportes();
            rotulo("lbl_NomeTransportadora", transporte->Transportadora()->Nome);
            // Only 1 prints as CIF; every other value prints as FOB.
            rotulo("lbl_TipoFrete", transporte->TipoFrete == 1 ? "1- CIF" : "2- FOB");
        } else {
            rotulo("lbl_NomeTransportadora", "");
            rotulo("lbl_TipoFrete", "");
        }
        // The clock is read once for both parts: two readings around midnight could join one day's
        // date to the next day's time.
        const rt::Date agora = rt::Now();
        rotulo("lbl_DataImpressao",
               rt::FormatDateTime(rt::Variant(agora), 2) + " - " + rt::FormatDateTime(rt::Variant(agora), 3));
        Controle<rpt::TextBox>("txt_observacoes").SetText(mov->Observacao);
        auto& logo = Controle<rpt::Picture>("Image1");
        // Cleared before loading, so a company whose Figura is empty or blank does not show the
        // logo of the previous one.
        logo.Clear();
        if (!rt::Trim(empresa_->Figura).empty()) logo.Load(empresa_->Figura);
    });
}

// Joins the payment terms in collection order: 30, 60 and 90 print as "30 / 60 / 90", and no terms
// leave the label blank. The label is emptied at the start and set only after the loop, so an
// invalid entry leaves it blank instead of showing a partial or old list.
void ar_PedidoMercadoria::LancaPrazos() {
    ProtegeChamada(Origem("LancaPrazos"), [&] {
        auto& rotulo = Controle<rpt::Label>("lbl_prazo");
        rotulo.Caption.clear();
        std::string prazos;
        for (const rt::Variant& v : *pedido_->Movimentacao()->ColecaoPrazos()) {
            auto prazo = v.AsObject<cDPPrazos>();
            if (!prazo) rt::Raise(rt::errnum::ObjectNotSet);
            if (!prazos.empty()) prazos += " / ";
            prazos += std::to_string(prazo->Prazo);
        }
        rotulo.Caption = prazos;
    });
}

// Positions count from 1. No order, or a position outside the list, gives null, which FetchData
// takes as the end of the rows and the heading as an order without items.
std::shared_ptr<cDPItemMovimentacao> ar_PedidoMercadoria::Item(int32_t posicao) const {
    if (!pedido_) return nullptr;
    auto itens = pedido_->Movimentacao()->ItemMovimentacao();
    if (posicao < 1 || posicao > itens->Count()) return nullptr;
    return itens->ItemAs<cDPItemMovimentacao>(rt::Variant(posicao));
}

// Finds the code under which the order's supplier sells the item's product. The product's
// suppliers are keyed by their code as text, so supplier 57 is looked up as "57". The result is
// empty when he is not among them, and also when the lookup fails, so the row still prints.
std::string ar_PedidoMercadoria::BuscaCodigoProdutoFornecedor(const cDPItemMovimentacao& item) {
    return ProtegeChamada(Origem("BuscaCodigoProdutoFornecedor"), std::string(), [&] {
        auto fornecedores = item.cDPProduto()->colFornecedor();
        const std::string chave = std::to_string(pedido_->DPFornecedor()->Codigo);
        // A product this supplier does not sell has no code of his.
        if (fornecedores->Count() == 0 || !fornecedores->Exists(chave)) return std::string();
        // The key goes in as text; a number, as in Item, would pick by position.
        auto f = fornecedores->ItemAs<cDPfornecedor>(rt::Variant(chave));
        if (!f) rt::Raise(rt::errnum::ObjectNotSet);
        return f->CodigoProduto;
    });
}

// Supplies one row per call. eof is only ever set to false here, when an item was found; otherwise
// it keeps the value the caller passed in, and that value ends the report.
void ar_PedidoMercadoria::FetchData(bool& eof) {
    ProtegeChamada(Origem("ActiveReport_FetchData"), [&] {
        ++contador_;
        auto item = Item(contador_);
        // Past the last item: with three items this is the fourth call, and with none it is the
        // first, so an empty order gets its totals too. They are written at this point because the
        // report footer prints after the last row.
        if (!item) {
            if (!pedido_) return;
            auto mov = pedido_->Movimentacao();
            // The tax total is the substitution ICMS plus the IPI, added as Currency: 12.50 and
            // 30.00 give 42.50.
            const rt::Currency impostos = mov->ObtemTotalICMSSubst() + mov->ObtemTotalIPI();
            Controle<rpt::TextBox>("txt_totalimpostos").SetText(Formata(impostos, FormatoValor));
            Controle<rpt::TextBox>("txt_totalGeral").SetText(Formata(pedido_->SomaValorTotalPedido(), FormatoValor));
            return;
        }
        eof = false;
        auto produto = item->cDPProduto();
        Campo("CodFornecedor") = BuscaCodigoProdutoFornecedor(*item);
        Campo("CodigoProduto") = produto->Codigo;
        Campo("Descricao") = produto->Descricao;
        Campo("Unidade") = produto->DPUnidade()->Unidade;
        // Numbers reach the fields as text already formatted, with the decimals the company's
        // parameters ask for. The unit price shown is the item's ValorLiquido, and the row total
        // is its SubTotal as stored, not multiplied out here.
        Campo("Quantidade") = Formata(item->Quantidade, parametros_->FormatoDecimalEstoque);
        Campo("Embalagem") = Formata(produto->Embalagem, parametros_->FormatoDecimalEstoque);
        Campo("ValorUnitario") = Formata(item->ValorLiquido, parametros_->FormatoDecimalCusto);
        Campo("ValorTotal") = Formata(item->SubTotal, parametros_->FormatoDecimalVenda);
    });
}

// Prepares the message for whichever tool was clicked and passes the tool's name on with it and
// the layout. The addresses are those CarregaPedido read, so they belong to the order last loaded.
// After Terminate there is no order, and the recipient's name stays empty.
void ar_PedidoMercadoria::ToolbarClick(const std::string& ferramenta) {
    ProtegeChamada(Origem("ActiveReport_ToolbarClick"), [&] {
        auto email = std::make_shared<dtoDadosEnvioEmail>();
        email->Assunto = "PEDIDO DE COMPRAS";
        email->Emaildestinatario = emailFornecedor_;
        email->NomeDestinatario = pedido_ ? pedido_->DPFornecedor()->DPPessoa()->NomeFantasia : std::string();
        relatorios.GeraPDFExcel(ferramenta, *this, email);
    });
}

// Lets go of the loaded objects. carregado_ must go false with them: otherwise the next
// DataInitialize would skip the load and build the heading from a null order. The order number and
// the notes flag stay, so that load can fetch the same order again.
void ar_PedidoMercadoria::Terminate() {
    ProtegeChamada(Origem("ActiveReport_Terminate"), [&] {
        pedido_.reset();
        empresa_.reset();
        parametros_.reset();
        carregado_ = false;
    });
}
