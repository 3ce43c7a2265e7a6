/*
 * Prints the batches moved for one order, as a main report with one child report inside its
 * detail. The caller sets DPControleExpedicao before the run; DataInitialize copies company,
 * client, place and date from it, and ReportStart places the child and hands it the movement
 * heading and the batch collection. The child then walks that collection through its cursor, one
 * batch per FetchData call. Both reports share the page width constant and drop their references
 * to the data when they end, so another run needs the data set again.
 */
#include <reports/producao/ar_ControleExpedicaoPedido.h>

#include <core/ProtegeChamada.h>
#include <domain/documentos/cDPControleExpedicao.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Error.h>
#include <rt/Format.h>

namespace {

using A = rpt::Alignment;
// Shared by the main report and its child so that their edges line up. The cells of each header
// row add up to it, for example 5400 + 2800 + 2800 = 11000, and the child's last column ends at
// 9300 + 1700 = 11000. A change here means resizing those cells and columns too.
constexpr int kLarguraExpedicao = 11000;

} // namespace

// Company cells are created without a field name and are later filled as labels, by control name.
// Client cells carry a field name as last argument and are filled through Campo. A renamed cell
// must therefore be renamed in MontaCabecalhoControleExpedicao as well.
ar_ControleExpedicaoPedido::ar_ControleExpedicaoPedido() : cLayoutQuantidade("ar_ControleExpedicaoPedido") {
    DocumentName = "Controle De Expedição";
    PrintWidth = kLarguraExpedicao;
    DeclaraCampos({"Cliente", "Cgc", "Rg_insc", "Endereco", "Bairro", "UF", "Cidade"});

    auto& h = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 2520);
    auto& titulo = Rotulo(h, "lblTitulo", "CONTROLE EXPEDIÇÃO", 0, 0, kLarguraExpedicao, 360, A::Center, true);
    titulo.Font.Size = 12;
    Celula(h, "lblEmpresa", "EMPRESA", "lbl_empresa", 0, 400, 5400);
    Celula(h, "lblCnpj", "CNPJ", "lbl_cnpj_empresa", 5400, 400, 2800);
    Celula(h, "lblInscricao", "INSC. ESTADUAL", "lbl_inscricao_empresa", 8200, 400, 2800);
    Celula(h, "lblTelefone", "TELEFONE", "lbl_telefone_empresa", 0, 880, 2400);
    Celula(h, "lblEndereco", "ENDEREÇO", "lbl_endereco_empresa", 2400, 880, 6400);
    Celula(h, "lblNumeroPedido", "NUMERO PEDIDO", "lbl_numero_pedido", 8800, 880, 2200);
    Rotulo(h, "lblCliente", "CLIENTE", 0, 1420, kLarguraExpedicao, 240, A::Center, true);
    Celula(h, "lblNome", "NOME", "txtCliente", 0, 1680, 5400, "Cliente");
    Celula(h, "lblRg", "RG/INSC. ESTADUAL", "txtRg_insc", 5400, 1680, 2800, "Rg_insc");
    Celula(h, "lblCpf", "CPF/CNPJ", "txtCgc", 8200, 1680, 2800, "Cgc");
    Celula(h, "lblEnderecoCliente", "ENDERECO", "txtEndereco", 0, 2160, 4400, "Endereco");
    Celula(h, "lblBairro", "BAIRRO", "txtBairro", 4400, 2160, 2600, "Bairro");
    Celula(h, "lblUf", "UF", "txtUF", 7000, 2160, 800, "UF");
    Celula(h, "lblCidade", "CIDADE", "txtCidade", 7800, 2160, 3200, "Cidade");
    h.Height = 2700;

    AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 40);
    // The child report with the batch lines goes here; ReportStart finds this area by its name.
    Area(d, "SubRelatorioControleExpedicao", 0, 0, kLarguraExpedicao);
    AddSection(rpt::SectionKind::PageFooter, "PageFooter", 0);

    auto& f = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 1500);
    Rotulo(f, "lbl_tarvo", "", 0, 200, 5000);
    // Place and date start blank and get their captions together with the heading data.
    Rotulo(f, "lbl_cidade", "", 5400, 200, 3400, 240, A::Right);
    Rotulo(f, "lbl_dataAtual", "", 8900, 200, 2100);
    Linha(f, "linAssinatura", 1100, 3000, 8000);
    Rotulo(f, "lblAssinatura", "ASSINATURA DO RESPONSÁVEL", 3000, 1165, 5000, 240, A::Center, true);
}

// The whole code is compared, with case, so "SI" cannot be taken for "S" and "si" falls through to
// the general heading.
std::string ar_ControleExpedicaoPedido::RetornaTipoMovimento(const std::string& codigo) {
    return ProtegeChamada(Name + " - RetornaTipoMovimento", std::string(), [&] {
        if (codigo == "I") return std::string("Movimento lotes - Entrada indústria");
        if (codigo == "SI") return std::string("Movimento lotes - Saída indústria");
        if (codigo == "S") return std::string("Movimento lotes - Saída Vendas / Outras");
        if (codigo == "E") return std::string("Movimento lotes - Entrada Compras / Outroas");
        return std::string("Movimento lotes");
    });
}

void ar_ControleExpedicaoPedido::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] { MontaCabecalhoControleExpedicao(); });
}

void ar_ControleExpedicaoPedido::MontaCabecalhoControleExpedicao() {
    Protege("MontaCabecalhoControleExpedicao", [&] {
        Ferramentas(true);
        // Without the data object there is nothing to head the sheet with, so this raises before
        // the first dereference. ReportStart treats the same case differently and simply returns.
        if (!DPControleExpedicao) rt::Raise(rt::errnum::ObjectNotSet);
        auto e = DPControleExpedicao->Empresa();
        auto rotulo = [&](const char* nome, std::string texto) { Controle<rpt::Label>(nome).Caption = std::move(texto); };
        // Code and name are joined by a bare hyphen, here and for the client below.
        rotulo("lbl_empresa", Juntos({CodigoOuNada(e->CodigoEmpresa), e->NomeEmpresa}, "-"));
        rotulo("lbl_telefone_empresa", e->TelefoneEmpresa);
        rotulo("lbl_inscricao_empresa", e->InscricaoEstadual);
        rotulo("lbl_cnpj_empresa", e->CNPJ);
        rotulo("lbl_endereco_empresa", e->EnderecoEmpresa);
        rotulo("lbl_numero_pedido", std::to_string(e->NumeroPedido));
        auto c = DPControleExpedicao->Cliente();
        Campo("Cliente") = Juntos({CodigoOuNada(c->CodigoCliente), c->NomeCliente}, "-");
        Campo("Cgc") = c->CPF;
        Campo("Rg_insc") = c->RG;
        Campo("Endereco") = c->EnderecoCliente;
        Campo("Bairro") = c->BairroCliente;
        Campo("UF") = Juntos({c->UFCliente}, "");
        Campo("Cidade") = Juntos({c->CidadeCliente}, "");
        rotulo("lbl_cidade", CidadeDaData(DPControleExpedicao->CidadeEmpresa));
        rotulo("lbl_dataAtual", rt::FormatDateTime(rt::Variant(DPControleExpedicao->DataRelatorio), 2));
    });
}

// The child is placed before the data is tested, so with no data the area still holds a child,
// with an empty heading and no collection. Heading and collection have to be set here because the
// child reads both in its own DataInitialize.
void ar_ControleExpedicaoPedido::ReportStart() {
    Protege("ActiveReport_ReportStart", [&] {
        auto itens = Coloca<ar_SubRelExpedicaoItens>(Controle<rpt::SubReport>("SubRelatorioControleExpedicao"));
        if (!DPControleExpedicao) return;
        itens->strTipoMovimento = RetornaTipoMovimento(DPControleExpedicao->TipoMovimento);
        itens->colItens = DPControleExpedicao->Itens();
    });
}

// Releases the order's data and the child report, which holds its own reference to the batches.
void ar_ControleExpedicaoPedido::Terminate() {
    Protege("ActiveReport_Terminate", [&] {
        DPControleExpedicao.reset();
        Controle<rpt::SubReport>("SubRelatorioControleExpedicao").Report.reset();
    });
}

ar_SubRelExpedicaoItens::ar_SubRelExpedicaoItens() : cLayoutQuantidade("ar_SubRelExpedicaoItens") {
    DeclaraCampos({"CodigoProduto", "Nomeproduto", "Lote", "Quantidade", "DtVencimento"});
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    // The caption ends at 40 + 240 = 280, which leaves a gap of 40 before the column headings at
    // 320.
    Rotulo(gh, "txtTipoMovimento", "", 0, 40, kLarguraExpedicao, 240, A::Center, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // The description box reads "NomeProduto": fields match whatever the case.
    Colunas(gh, 320, d,
            {{"Código", "CodigoProduto", 0, 1200},
             {"Descrição", "NomeProduto", 1250, 4700},
             {"Lote", "Lote", 6000, 1800},
             {"Dt. Vencimento", "DtVencimento", 7850, 1400},
             {"Quantidade", "Quantidade", 9300, 1700, A::Right}});
}

// Runs after the parent has filled colItens and strTipoMovimento; values set later would reach
// neither the cursor nor the heading.
void ar_SubRelExpedicaoItens::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        cursor_.Inicia(colItens);
        Controle<rpt::Label>("txtTipoMovimento").Caption = strTipoMovimento;
    });
}

// Delivers one batch per call. Only a delivered row sets eof to false; at the end of the
// collection eof keeps the value the caller passed in.
void ar_SubRelExpedicaoItens::FetchData(bool& eof) {
    auto lote = cursor_.Proxima<cDPLote>();
    if (!lote) {
        // The references go as soon as the last batch has been read, without waiting for
        // Terminate.
        colItens.reset();
        cursor_.Libera();
        return;
    }
    auto produto = lote->DPProduto();
    Campo("CodigoProduto") = produto->Codigo;
    Campo("Nomeproduto") = produto->Descricao;
    Campo("Lote") = lote->NumeroLote;
    Campo("Quantidade") = Qtd(lote->Quantidade);
    Campo("DtVencimento") = rt::FormatDateTime(rt::Variant(lote->DataVencimento), 2);
    eof = false;
}

// Repeats the release made at the end of FetchData, for a run that stops before the last batch.
// Resetting an already empty pointer does nothing.
void ar_SubRelExpedicaoItens::Terminate() {
    colItens.reset();
    cursor_.Libera();
}
