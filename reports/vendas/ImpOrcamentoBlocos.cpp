/*
 * Builds the blocks a sales document prints around its items: two headers, the customer data, the
 * delivery receipt and the cancellation lines. The constructors place controls at fixed positions;
 * the DataInitialize methods then declare field names and fill them, and the boxes print them
 * through their DataField. The parent has to set the public members before a layout starts,
 * because they are read at that moment. The headers and the customer block read the sale, or an
 * empty one when none was set, while the receipt works from loose numbers and texts handed to it.
 */
#include <reports/vendas/ImpOrcamentoBlocos.h>
#include <reports/TelefoneImpresso.h>
#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPTransportadora.h>

#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

namespace {

using A = rpt::Alignment;


// A block whose parent set no sale works on a default-built one, so the DataInitialize methods can
// follow the sale's links without testing the pointer first. The stand-alone empty sale lives only
// as long as the caller holds it.
std::shared_ptr<cDPVenda> VendaOuVazia(const std::shared_ptr<cDPVenda>& v) {
    return v ? v : std::make_shared<cDPVenda>();
}

// Reads the clock at the moment of the call, so the headers show when the paper was printed. The
// sale's own date goes to txtDataEmissao instead.
std::string Hoje() { return rt::FormatDateTime(rt::Variant(rt::Today()), 2); }
std::string Agora() { return rt::FormatDateTime(rt::Variant(rt::Time()), 3); }

// A caption, then its box bound to the field of the same name, below it.
rpt::TextBox& CaixaComLegenda(rpt::Section& s, const char* legenda, const char* caixa, int left, int top,
                               int width) {
    // Cuts the three-letter prefix to derive the label's name: "txtBairro" gives "Bairro" and then
    // "lblBairro". A name shorter than three characters would make substr throw.
    const std::string nome = std::string(caixa).substr(3);
    // One label breaks the naming pattern: the box txtEnderecoEntrega gets lblEndEntrega, so a
    // lookup by the derived name would not find it.
    auto& l = s.Add<rpt::Label>(nome == "EnderecoEntrega" ? std::string("lblEndEntrega") : "lbl" + nome);
    l.Caption = legenda;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = 200;
    l.Font.Size = 7;
    l.Font.Bold = true;
    auto& t = s.Add<rpt::TextBox>(caixa);
    t.DataField = caixa;
    t.Left = left;
    // The box starts where the 200-high caption ends. Caption and box together take 420, which is
    // the figure to keep in mind when spacing rows.
    t.Top = top + 200;
    t.Width = width;
    t.Height = 220;
    // The box is returned so the caller can adjust it further, as the customer block does to make
    // two of them multi-line.
    return t;
}

} // namespace

// Kinds 5 to 8 are the reprints of 1 to 4, in the same order: 7 is the reprint title of 3. Kind 9
// shares the title of 4. The headers start with kind 0, so a parent that sets none gets the
// default title.
std::string TituloDocumentoVenda(int32_t eTipoImpressao) {
    switch (eTipoImpressao) {
    case 1: return "Orçamento";
    case 2: return "Pedido";
    case 3: return "Pedido cancelado";
    case 4:
    case 9: return "Pedido de separação de estoque";
    case 5: return "Reimpressão de orçamento";
    case 6: return "Reimpressão de Pedido";
    case 7: return "Reimpressão de pedido cancelado";
    case 8: return "Reimpressão de pedido de separação de estoque";
    default: return "Orçamento";
    }
}

// ---- complete header

ImpOrcamentoCabecalhoCompleto::ImpOrcamentoCabecalhoCompleto() : cLayoutDocumentoVenda("ImpOrcamentoCabecalhoCompleto") {
    // Three columns share the band: the logo from 60 to 1760, the store's data from 1900, and the
    // number, value and dates from 8000. The right column's boxes end at 9250 + 1750 = 11000.
    // Moving a box in the middle column means checking it against the right one.
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 1900);
    auto& logo = d.Add<rpt::Picture>("imgLogo");
    logo.Left = 60;
    logo.Top = 60;
    logo.Width = 1700;
    logo.Height = 1100;
    auto& empresa = Caixa(d, "txtEmpresa", 1900, 60, 5600, {}, A::Left, 280);
    empresa.Font.Size = 11;
    empresa.Font.Bold = true;
    Caixa(d, "txtEndereco", 1900, 360, 5600);
    Rotulo(d, "lblSite", "Site", 1900, 620, 1100, 220, A::Left, true);
    Caixa(d, "txtSite", 3000, 620, 4500);
    Rotulo(d, "lblCNPJ", "CNPJ", 1900, 860, 1100, 220, A::Left, true);
    Caixa(d, "txtCNPJ", 3000, 860, 2000);
    Rotulo(d, "lblIE", "Inscrição Estadual", 5000, 860, 1700, 220, A::Left, true);
    // Ends at 6700 + 1350 = 8050, just short of the bar code, which starts at 8100 and covers this
    // height (650 to 1150).
    Caixa(d, "txtInscricaoEstadual", 6700, 860, 1350);
    Rotulo(d, "lblTelefone", "Telefone", 1900, 1100, 1100, 220, A::Left, true);
    Caixa(d, "txtTelefone", 3000, 1100, 2000);
    Rotulo(d, "lblEmail", "E-mail", 5100, 1100, 700, 220, A::Left, true);
    Caixa(d, "txtEmail", 5800, 1100, 2200);
    auto& titulo = Rotulo(d, "lblTitulo", "Orçamento", 8100, 60, 2800, 300, A::Center, true);
    titulo.Font.Size = 12;
    // The number, value and date column: its captions and a date with its
    // time read whole (the e-mail box ends at 8000).
    Rotulo(d, "lblNumero", "Número", 8000, 400, 1250, 220, A::Left, true);
    Caixa(d, "txtNumeroPedido", 9250, 400, 1750, {}, A::Right);
    auto& barra = d.Add<rpt::Barcode>("codigoBarra");
    // Bound to the same field as the number box, so whichever number DataInitialize leaves there,
    // order or note, reaches both the text and the bars.
    barra.DataField = "txtNumeroPedido";
    barra.Left = 8100;
    barra.Top = 650;
    barra.Width = 2800;
    barra.Height = 500;
    barra.ShowCaption = false;
    Rotulo(d, "lblValor", "Valor", 8000, 1200, 1250, 220, A::Left, true);
    Caixa(d, "txtValorTotal", 9250, 1200, 1750, {}, A::Right);
    Rotulo(d, "lblDataEmissao", "Data emissão", 8000, 1440, 1250, 220, A::Left, true);
    // The control's name differs from the field's, so the binding is set by hand; the declared
    // field is txtDataEmissao.
    Caixa(d, "txt_dataEmissao", 9250, 1440, 1750, {}, A::Right).DataField = "txtDataEmissao";
    Caixa(d, "txtData", 1900, 1440, 1200);
    Caixa(d, "txtHora", 3100, 1440, 1200);
    Linha(d, "linCabecalho", 1800, 60, Largura);
}

void ImpOrcamentoCabecalhoCompleto::DataInitialize() {
    ProtegeChamada("ImpOrcamentoCabecalhoCompleto - ActiveReport_DataInitialize", [&] {
        // These names have to match the DataField of the boxes and of the bar code. A new box
        // needs its field added here as well as a value below.
        DeclaraCampos({"txtEmpresa", "txtCNPJ", "txtInscricaoEstadual", "txtNumeroPedido", "txtValorTotal", "txtData",
                       "txtHora", "txtTelefone", "txtEmail", "txtSite", "txtEndereco", "txtDataEmissao"});
        auto venda = VendaOuVazia(DPVenda);
        auto empresa = venda->Empresa();
        auto& logo = Controle<rpt::Picture>("imgLogo");
        // Emptied before loading, so a picture already in the control cannot stay on paper when
        // the load fails.
        logo.Clear();
        // Just the three error numbers tested below count as a missing logo. Any other error is
        // rethrown and leaves the lambda, so none of the fields after this point would be filled.
        try {
            logo.Load(empresa->Figura);
        } catch (const rt::Error& e) {
            // A store without its logo file still prints its header.
            if (e.Number() != 52 && e.Number() != 53 && e.Number() != 76) throw;
            logo.Clear();
        }
        Campo("txtEmpresa") = empresa->Nome;
        Campo("txtCNPJ") = MascaraCgc(empresa->Cgc);
        Campo("txtInscricaoEstadual") = empresa->InscricaoEstadual;
        // A store without an address prints its city alone, not " - CITY".
        Campo("txtEndereco") =
            Juntos({Juntos({empresa->Logradouro, empresa->Bairro}, " "), empresa->NomeCidade}, " - ");
        Campo("txtTelefone") = cUtlGeral().FormataTelefone(empresa->Telefone, 2);
        Campo("txtEmail") = empresa->Email;
        Campo("txtSite") = empresa->Site;
        Campo("txtNumeroPedido") = rt::Format(rt::Variant(venda->NumeroPedido), "#,##0");
        Campo("txtValorTotal") = rt::Format(rt::Variant(venda->Total), FormatoValor);
        Campo("txtData") = Hoje();
        Campo("txtHora") = Agora();
        Campo("txtDataEmissao") = rt::Format(rt::Variant(venda->DataEmissao), "dd/MM/yyyy hh:mm:ss");
        // A sale that already has a document number shows that one instead: order 350 with
        // document 72 prints "Nota" and 72, and the order number no longer appears in this header.
        // It has to come after the first assignment to txtNumeroPedido, which it overwrites. Zero
        // or a negative number means there is no document.
        if (venda->NumeroDocumento > 0) {
            Controle<rpt::Label>("lblNumero").Caption = "Nota";
            Campo("txtNumeroPedido") = rt::Format(rt::Variant(venda->NumeroDocumento), "#,##0");
        }
        // Replaces the caption given in the constructor, which is just a starting text.
        Controle<rpt::Label>("lblTitulo").Caption = TituloDocumentoVenda(eTipoImpressao);
    });
}

// ---- short header

ImpOrcamentoCabecalhoResumido::ImpOrcamentoCabecalhoResumido() : cLayoutDocumentoVenda("ImpOrcamentoCabecalhoResumido") {
    // Number, date and time stand side by side without gaps: 7200 to 8500, 8500 to 9700, 9700 to
    // 10900. Widening one of them makes it overlap the next.
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 820);
    auto& empresa = Caixa(d, "txtEmpresa", 60, 60, 6000, {}, A::Left, 280);
    empresa.Font.Size = 10;
    empresa.Font.Bold = true;
    Caixa(d, "txtCidade", 60, 360, 4000);
    auto& titulo = Rotulo(d, "lblTitulo", "Orçamento", 6200, 60, 4700, 300, A::Center, true);
    titulo.Font.Size = 11;
    Rotulo(d, "lblNumero", "Número", 6200, 400, 1000, 220, A::Left, true);
    Caixa(d, "txtNumeroPedido", 7200, 400, 1300);
    Caixa(d, "txtData", 8500, 400, 1200);
    Caixa(d, "txtHora", 9700, 400, 1200);
    Linha(d, "linCabecalho", 760, 60, Largura);
}

void ImpOrcamentoCabecalhoResumido::DataInitialize() {
    ProtegeChamada("ImpOrcamentoCabecalhoResumido - ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"txtEmpresa", "txtNumeroPedido", "txtData", "txtHora", "txtCidade"});
        auto venda = VendaOuVazia(DPVenda);
        Campo("txtEmpresa") = venda->Empresa()->Nome;
        Campo("txtCidade") = venda->Empresa()->NomeCidade;
        // Plain digits here, without the thousands grouping the complete header applies.
        Campo("txtNumeroPedido") = std::to_string(venda->NumeroPedido);
        Campo("txtData") = Hoje();
        Campo("txtHora") = Agora();
        Controle<rpt::Label>("lblTitulo").Caption = TituloDocumentoVenda(eTipoImpressao);
    });
    // Runs after the first step because it overwrites the number that step stored. The early
    // return leaves just this lambda, and the order number and its caption then stand.
    ProtegeChamada("ImpOrcamentoCabecalhoResumido - DefinirNumero", [&] {
        auto venda = VendaOuVazia(DPVenda);
        if (venda->NumeroDocumento <= 0) return;
        Controle<rpt::Label>("lblNumero").Caption = "Nota";
        Campo("txtNumeroPedido") = std::to_string(venda->NumeroDocumento);
    });
}

// ---- customer

ImpOrcamentoCliente::ImpOrcamentoCliente() : cLayoutDocumentoVenda("ImpOrcamentoCliente") {
    // Rows start 440 apart (20, 460, 900, 1340, 1780). A caption with its box takes 420, so 20
    // stay free between rows. The last row ends at 1780 + 420 = 2200, above the closing rule at
    // 2360.
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 2400);
    CaixaComLegenda(d, "Nome/Razão Social", "txtCliente", 60, 20, 6400);
    CaixaComLegenda(d, "Nome Fantasia", "txtNomeFantasia", 6500, 20, 4400);
    CaixaComLegenda(d, "Endereço", "txtEndereco", 60, 460, 4400);
    CaixaComLegenda(d, "Bairro", "txtBairro", 4500, 460, 2200);
    CaixaComLegenda(d, "Cidade", "txtCidade", 6750, 460, 2200);
    CaixaComLegenda(d, "UF", "txtUF", 9000, 460, 500);
    CaixaComLegenda(d, "CEP", "txtCEP", 9550, 460, 1350);
    CaixaComLegenda(d, "CPF/CNPJ", "txtCPFCNPJ", 60, 900, 2400);
    CaixaComLegenda(d, "I.E/RG", "txtIE", 2500, 900, 2000);
    CaixaComLegenda(d, "Telefone", "txtTelefone", 4550, 900, 1800);
    CaixaComLegenda(d, "Vendedor", "txtVendedor", 6400, 900, 4500);
    CaixaComLegenda(d, "Tipo de pagamento", "txtTpPagamento", 60, 1340, 3500);
    CaixaComLegenda(d, "Transportadora", "txtTransportadora", 3600, 1340, 4200);
    CaixaComLegenda(d, "Entregar", "txtEntregar", 7850, 1340, 900);
    CaixaComLegenda(d, "Observação", "txtObservacao", 60, 1780, 5400).MultiLine = true;
    // The two multi-line boxes share the last row: the notes end at 60 + 5400 = 5460 and the
    // address starts at 5500.
    CaixaComLegenda(d, "Endereço de entrega", "txtEnderecoEntrega", 5500, 1780, 5400).MultiLine = true;
    Linha(d, "linCliente", 2360, 60, Largura);
}

void ImpOrcamentoCliente::DataInitialize() {
    ProtegeChamada("ImpOrcamentoCliente - ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"txtCliente", "txtNomeFantasia", "txtCPFCNPJ", "txtIE", "txtTelefone", "txtCEP", "txtEndereco",
                       "txtBairro", "txtCidade", "txtUF", "txtVendedor", "txtTpPagamento", "txtTransportadora",
                       "txtObservacao", "txtEnderecoEntrega", "txtEntregar"});
        // The data is reached link by link, from sale to client to person to city, and the carrier
        // is taken from the sale. An empty sale goes through the same chain.
        auto venda = VendaOuVazia(DPVenda);
        auto cliente = venda->Cliente();
        auto pessoa = cliente->DPPessoa();
        auto cidade = pessoa->DPCidade();
        // Code and name share one box; the seller, the payment type and the carrier below are
        // printed the same way.
        Campo("txtCliente") = CodigoENome(cliente->Codigo, pessoa->RazaoSocial);
        Campo("txtNomeFantasia") = pessoa->NomeFantasia;
        Campo("txtCPFCNPJ") = pessoa->CNPJ();
        Campo("txtIE") = pessoa->InscricaoEstadual;
        Campo("txtTelefone") = TelefoneImpresso(pessoa->Telefone());
        Campo("txtEndereco") = pessoa->Endereco;
        Campo("txtBairro") = pessoa->Bairro;
        // A client without city, state or postcode prints them empty.
        Campo("txtCidade") = Juntos({cidade->Descricao}, "");
        Campo("txtUF") = Juntos({cidade->Estado}, "");
        Campo("txtCEP") = CepOuNada(cidade->CEP());
        Campo("txtVendedor") = CodigoENome(venda->CodigoVendedor, venda->Vendedor);
        Campo("txtTpPagamento") = CodigoENome(venda->CodigoFormaPagamento, venda->FormaPagamento);
        auto transportadora = venda->Transportadora();
        Campo("txtTransportadora") = CodigoENome(transportadora->Codigo, transportadora->Nome);
        Campo("txtObservacao") = strObservacoes.empty() ? venda->Observacao : strObservacoes;
        // The address is printed here for footer kind 2 alone. With kind 3 it belongs under the
        // receipt, which ImpOrcamentoEntrega fills, so the two blocks do not both show it. Without
        // a print request the box stays empty.
        Campo("txtEnderecoEntrega") =
            DPimpressao && DPimpressao->TipoRodape == 2 ? venda->EnderecoEntrega : std::string();
        Campo("txtEntregar") = std::string(venda->Entregar ? "SIM" : "NÃO");
    });
}

// ---- delivery receipt

ImpOrcamentoEntrega::ImpOrcamentoEntrega() : cLayoutDocumentoVenda("ImpOrcamentoEntrega") {
    // The group exists for its footer, which holds the delivery address; its header takes no
    // height. The footer prints after the detail, which puts the address below the signature
    // lines.
    auto& g = AddGroup("ghEntrega", "gfEnderecoEntrega");
    g.Height = 0;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 1500);
    Linha(d, "linEntrega", 20, 60, Largura);
    Rotulo(d, "lblConferido", "Conferido por:______________________________________", 60, 120, 5200);
    Rotulo(d, "lblConferidoEm", "Em: ___/___/______", 5400, 120, 2000);
    Rotulo(d, "lblRecebemos", "RECEBEMOS A MERCADORIA CORRETA E APTA PARA USO", 60, 460, 6000, 240, A::Left, true);
    Rotulo(d, "lblPedidoNota", "Pedido", 60, 760, 1300, 220, A::Left, true);
    Caixa(d, "txtPedido", 1400, 760, 2000);
    Rotulo(d, "lblValor", "Valor", 3500, 760, 600, 220, A::Left, true);
    Caixa(d, "txtValor", 4100, 760, 1500, {}, A::Right);
    Caixa(d, "txtCliente", 5800, 760, 5100);
    Rotulo(d, "lblDataHora", "Data e Hora do recebimento", 60, 1060, 2600);
    Rotulo(d, "lblDataHoraLinha", "___/___/______   ___:___", 60, 1260, 2600);
    Rotulo(d, "lblAssinaturaLinha", "_____________________________________________", 5800, 1060, 5100);
    Rotulo(d, "lblAssinatura", "Assinatura do cliente", 5800, 1260, 5100, 220, A::Center);
    auto& f = Sections("gfEnderecoEntrega");
    f.Height = 560;
    auto& local = Rotulo(f, "lblLocalEntrega", "Especificação do local de entrega", 60, 40, 4000, 220, A::Left, true);
    // Hidden until DataInitialize finds footer kind 3 and an address to show, so the heading does
    // not stand over an empty box.
    local.Visible = false;
    auto& endereco = Caixa(f, "txtEnderecoEntrega", 60, 280, 10800);
    // The field has a prefix of its own, so the box's binding is set explicitly to the name
    // DataInitialize declares.
    endereco.DataField = "dtEnderecoEntrega";
    endereco.MultiLine = true;
}

// Works from the members the parent copied in, not from a sale. The address part comes last
// because it can be skipped by the early return.
void ImpOrcamentoEntrega::DataInitialize() {
    DeclaraCampos({"txtPedido", "dtEnderecoEntrega", "txtValor", "txtCliente"});
    auto& legenda = Controle<rpt::Label>("lblPedidoNota");
    // Without a note the box shows the order alone; with one it shows both, so order 350 and note
    // 72 print as "350 / 72" under the longer caption.
    if (lngNota <= 0) {
        legenda.Caption = "Pedido";
        Campo("txtPedido") = std::to_string(lngPedido);
    } else {
        legenda.Caption = "Pedido / Nota";
        Campo("txtPedido") = std::to_string(lngPedido) + " / " + std::to_string(lngNota);
    }
    Campo("txtValor") = FormataNumero(dblValor, cDPParametros ? cDPParametros->FormatoDecimalVenda : std::string());
    Campo("txtCliente") = strCliente;
    // For other footer kinds, or without a print request, the heading stays hidden and the address
    // field is left unset, while the footer keeps the 560 height from the constructor.
    if (!DPimpressao || DPimpressao->TipoRodape != 3) return;
    Campo("dtEnderecoEntrega") = strEnderecoEntrega;
    if (!strEnderecoEntrega.empty())
        Controle<rpt::Label>("lblLocalEntrega").Visible = true;
    else
        // Nothing to specify: only the empty address area goes; the receipt
        // and its signature lines stay.
        Sections("gfEnderecoEntrega").Height = 0;
}

// ---- cancellation

ImpOrcamentoCancelamento::ImpOrcamentoCancelamento() : cLayoutDocumentoVenda("ImpOrcamentoCancelamento") {
    // Fixed text and rules only, with blanks to be filled in by hand. No field is declared, which
    // is why this block needs no DataInitialize.
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 700);
    Linha(d, "linCancelamento", 20, 60, Largura);
    Rotulo(d, "lblResponsavel", "Responsável :______________________________________", 60, 300, 5600);
    Rotulo(d, "lblEm", "Em: ___/___/______", 6000, 300, 2000);
    Linha(d, "linCancelamentoFim", 660, 60, Largura);
}
