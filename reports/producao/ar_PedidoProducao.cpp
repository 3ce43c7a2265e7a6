/*
 * Prints a production order as nested reports: the order at the top, a list of its stages, one
 * block per stage, and inside each block the items and the costs. Data flows downwards: each level
 * places its child in a subreport area and then sets the child's public members, which the child
 * reads when its own run begins. The two options byChkAnalitico and byMetodoInd travel the same
 * way and choose the item columns. Person blocks and batch tables hang off the same areas
 * mechanism. In FetchData a row exists only when eof is set to false, and references are dropped
 * once the data is used up or the report ends.
 */
#include <reports/producao/ar_PedidoProducao.h>
#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <domain/documentos/cDPPedidoDados.h>
#include <domain/producao/cDPDetalheEtapas.h>
#include <domain/producao/cDPPedidoProducao.h>
#include <domain/producao/cDPProducaoCliente.h>
#include <domain/producao/cDPProducaoCustos.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoEtapas.h>
#include <domain/producao/cDPProducaoItens.h>
#include <domain/producao/cDPProducaoProduto.h>
#include <domain/producao/cDPProducaoTecnico.h>
#include <domain/producao/cDPProducaoVendedor.h>

#include <rt/Error.h>
#include <rt/Format.h>

namespace {

using A = rpt::Alignment;
// Common width of the order and its nested reports. The item and cost columns start at 60 and end
// at 10940, which leaves 60 free on either side for the frame lines at 0 and 11000.
constexpr int kLarguraPedido = 11000;

// What a person block prints, whichever kind of person it is.
struct PessoaPedido {
    // FetchData fills this struct by position, so the order of the members is a rule: code, name,
    // cpf, rg, endereco, cep, bairro, cidade, uf, cargo. Two swapped strings would still compile
    // and print under the wrong label.
    int32_t codigo = 0;
    std::string nome, cpf, rg, endereco, cep, bairro, cidade, uf, cargo;
};

// A person block's names: layout, title, field and the labels' suffix.
struct TipoPessoaPedido {
    const char* layout;
    const char* titulo;
    const char* campo;
    // Appended to the label names: "tecnico" gives lbl_cpf_tecnico, lbl_rg_tecnico and so on. The
    // constructor and FetchData build the names the same way and must stay in step.
    const char* sufixo;
    // When false, the job title cell is neither created by the constructor nor looked up by
    // FetchData.
    bool comCargo;
};

// The kind's numeric value is the index into the table, so the rows must stand in the order of the
// Tipo values, and a new kind needs a row of its own. The table is static, which keeps the
// returned reference valid after the call.
const TipoPessoaPedido& TipoPessoa(ar_SubRelProducaoPessoa::Tipo tipo) {
    static const TipoPessoaPedido tipos[] = {
        {"ar_SubRelProducaoCliente", "CLIENTE", "Cliente", "cliente", false},
        {"ar_SubRelProducaoTecnico", "TÉCNICO", "Tecnico", "tecnico", true},
        {"ar_SubRelProducaoVendedor", "VENDEDOR", "Vendedor", "vendedor", true},
    };
    return tipos[static_cast<int>(tipo)];
}

// The three item forms: the columns after code, description, unit and
// quantity.
enum FormaItens { kAnalitico, kComConversao, kSemConversao };
// Indexed by FormaItens, so both lists must keep the same order. The names do double duty:
// LayoutItens hands one out, and the item report's constructor compares its own name with them to
// find its form.
const char* const kLayoutsItens[] = {"ar_SubRelProducaoAnalítico", "ar_SubRelProducaoComConversaoSintético",
                                     "ar_SubRelProducaoSemConversaoSintético"};

} // namespace

// Builds the fixed layout only. Cells with a field name are filled through Campo, the others as
// labels by name, and the three totals at the end as text boxes by name.
ar_PedidoProducao::ar_PedidoProducao() : cLayoutQuantidade("ar_PedidoProducao") {
    DocumentName = "Pedido de Produção";
    PrintWidth = kLarguraPedido;
    DeclaraCampos({"Produto", "QtdProducao", "QtdMinProducao", "QtdTotalProducao", "PercMaxPerda", "UnidadeProduto",
                   "DtEntrega", "QtdEstoque"});

    auto& h = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 3180);
    auto& titulo = Rotulo(h, "lblTitulo", "PEDIDO DE PRODUÇÃO", 0, 0, kLarguraPedido, 360, A::Center, true);
    titulo.Font.Size = 12;
    Celula(h, "lblStatus", "STATUS", "lbl_status", 9200, 0, 1800);
    Celula(h, "lblEmpresa", "EMPRESA", "lbl_empresa", 0, 480, 5000);
    Celula(h, "lblCnpj", "CNPJ", "lbl_cnpj_empresa", 5000, 480, 2200);
    Celula(h, "lblInscricao", "INSC. ESTADUAL", "lbl_inscricao_empresa", 7200, 480, 2000);
    Celula(h, "lblNumero", "NÚMERO DO PEDIDO", "lbl_numero_producao", 9200, 480, 1800);
    Celula(h, "lblTelefone", "TELEFONE", "lbl_telefone_empresa", 0, 960, 2400);
    Celula(h, "lblEndereco", "ENDEREÇO", "lbl_endereco_empresa", 2400, 960, 8600);
    // The person areas stand client, salesperson, technician on the page, whatever order they are
    // filled in. An area whose person has code 0 is hidden later.
    Area(h, "SubReportCliente", 0, 1460, kLarguraPedido);
    Area(h, "SubReportVendedor", 0, 1500, kLarguraPedido);
    Area(h, "SubReportTecnico", 0, 1540, kLarguraPedido);
    Rotulo(h, "lblProduto", "PRODUTO", 0, 1600, kLarguraPedido, 240, A::Center, true);
    Celula(h, "lblNome", "NOME", "txtProduto", 0, 1860, 5000, "Produto");
    Celula(h, "lblQtdProducao", "QTDE. A PRODUZIR", "txtQtdProducao", 5000, 1860, 2000, "QtdProducao");
    Celula(h, "lblUnidade", "UNIDADE", "txtUnidadeProduto", 7000, 1860, 1200, "UnidadeProduto");
    Celula(h, "lblQtdMin", "QTDE. MIN. PRODUÇÃO", "txtQtdMinProducao", 8200, 1860, 2800, "QtdMinProducao");
    Celula(h, "lblQtdTotal", "QTDE. TOTAL PRODUÇÃO", "txtQtdTotalProducao", 0, 2340, 2800, "QtdTotalProducao");
    Celula(h, "lblPercPerda", "% MÁXIMA DE PERDA", "txtPercMaxPerda", 2800, 2340, 2600, "PercMaxPerda");
    Celula(h, "lblEstoque", "ESTOQUE", "txtQtdEstoque", 5400, 2340, 2800, "QtdEstoque");
    Celula(h, "lblDtEntrega", "DT. ENTREGA", "txtDtEntrega", 8200, 2340, 2800, "DtEntrega");
    Rotulo(h, "lblLotes", "LOTES PRODUZIDOS", 0, 2880, kLarguraPedido, 240, A::Left, true);
    Area(h, "SubReportLotePrincipal", 0, 3140, kLarguraPedido);

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 40);
    Area(d, "SubRelatorioPedidoProducao", 0, 0, kLarguraPedido);

    auto& f = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 1500);
    Rotulo(f, "lblTotaisPedido", "TOTAIS PEDIDO", 0, 80, kLarguraPedido, 240, A::Center, true);
    // Adds one line of the closing totals. A null conector leaves out the colon; only the general
    // quantity does so. The box's DataField is cleared because its text is written directly with
    // SetText and not through a declared field.
    const auto total = [&](const char* legenda, const char* nomeLegenda, const char* conector, const char* caixa,
                           int top) {
        Rotulo(f, nomeLegenda, legenda, 0, top, 2600, 240, A::Left, true);
        if (conector) Rotulo(f, conector, ":", 2600, top, 200);
        Caixa(f, caixa, 2800, top, 2200, {}, A::Right).DataField.clear();
    };
    total("TOTAL QTDE. GERAL.", "lblTotalQtdeGeral", nullptr, "txt_qtde_geral", 380);
    total("TOTAL CUSTO UNIT.", "lbl_total_custo_unit", "lbl_conector_unit", "txt_custo_unit", 640);
    total("TOTAL CUSTO", "lbl_total_custo", "lbl_conector_custo", "txt_total_custo", 900);
    Rotulo(f, "lbl_tarvo", "", 0, 1200, 5000);
    Rotulo(f, "lbl_cidade", "", 5400, 1200, 3400, 240, A::Right);
    Rotulo(f, "lbl_dataAtual", "", 8900, 1200, 2100);
}

void ar_PedidoProducao::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] { MontaCabecalhoPedidoMercadoria(); });
}

// Fills everything outside the stage list: company, person blocks, product, main batches and
// closing totals. It also decides which person blocks and cost totals are visible.
void ar_PedidoProducao::MontaCabecalhoPedidoMercadoria() {
    Protege("MontaCabecalhoPedidoMercadoria", [&] {
        Ferramentas(true);
        // Raised before the first use of the order, since each step below reads from it.
        if (!cDPPedidoProducao) rt::Raise(rt::errnum::ObjectNotSet);
        auto dados = cDPPedidoProducao->DPPedidoDados();
        auto e = dados->Empresa();
        auto rotulo = [&](const char* nome, std::string texto) { Controle<rpt::Label>(nome).Caption = std::move(texto); };
        rotulo("lbl_empresa", Juntos({CodigoOuNada(e->CodigoEmpresa), e->NomeEmpresa}, " - "));
        rotulo("lbl_status", e->StatusPedido);
        rotulo("lbl_numero_producao", std::to_string(e->NumeroPedido));
        rotulo("lbl_telefone_empresa", e->TelefoneEmpresa);
        rotulo("lbl_inscricao_empresa", e->InscricaoEstadual);
        rotulo("lbl_cnpj_empresa", e->CNPJ);
        rotulo("lbl_endereco_empresa", e->EnderecoEmpresa);

        // A person of code 0 has no block.
        auto pessoa = [&](const char* area, int32_t codigo, ar_SubRelProducaoPessoa::Tipo tipo) {
            // The area is emptied first, so a hidden one holds no report from an earlier fill. For
            // code 0 the lambda returns null and the caller's if skips the assignment. The code is
            // read through the person object before this test, so an absent person must be an
            // object with code 0, not a null pointer.
            auto& sub = Controle<rpt::SubReport>(area);
            sub.Report.reset();
            sub.Visible = codigo != 0;
            return codigo != 0 ? Coloca<ar_SubRelProducaoPessoa>(sub, tipo) : nullptr;
        };
        using Tipo = ar_SubRelProducaoPessoa::Tipo;
        // Each block gets just the pointer that matches its Tipo. The block raises an error on
        // reading if that pointer is empty.
        if (auto b = pessoa("SubReportCliente", dados->Cliente()->CodigoCliente, Tipo::Cliente))
            b->DPProducaoCliente = dados->Cliente();
        if (auto b = pessoa("SubReportTecnico", dados->Tecnico()->CodigoTecnico, Tipo::Tecnico))
            b->DPProducaoTecnico = dados->Tecnico();
        if (auto b = pessoa("SubReportVendedor", dados->Vendedor()->CodigoVendedor, Tipo::Vendedor))
            b->DPProducaoVendedor = dados->Vendedor();

        auto p = dados->Produto();
        Campo("Produto") = Juntos({CodigoOuNada(p->CodigoProduto), p->NomeProduto}, " - ");
        Campo("QtdProducao") = Qtd(p->QtdeProducao);
        Campo("QtdMinProducao") = Qtd(p->QtdeMinProducao);
        Campo("QtdTotalProducao") = Qtd(p->QtdeTotal);
        // The percentage goes through the same quantity formatter as the amounts around it.
        Campo("PercMaxPerda") = Qtd(p->PercMaxPerda);
        Campo("UnidadeProduto") = p->UnidadeProduto;
        // An order with no delivery date shows the box empty, not the zero date's 30/12/1899.
        Campo("DtEntrega") = p->DataEntrega.ToOle() == 0 ? std::string()
                                                          : rt::FormatDateTime(rt::Variant(p->DataEntrega), 2);
        Campo("QtdEstoque") = Qtd(p->QtdeEstoque);
        rotulo("lbl_cidade", CidadeDaData(dados->CidadeEmpresa));
        rotulo("lbl_dataAtual", rt::FormatDateTime(rt::Variant(dados->DataRelatorio), 2));

        // The batch table keeps the sales documents' own margins.
        auto& lotes = Controle<rpt::SubReport>("SubReportLotePrincipal");
        // Emptied before the test, so an order without main batches, whether the list is null or
        // has no entries, keeps no table here.
        lotes.Report.reset();
        const auto& principal = cDPPedidoProducao->LotePrincipal;
        if (principal && principal->Count() > 0) {
            lotes.Visible = true;
            auto tabela = rpt::New<ImpOrcamentoLote>();
            tabela->colItens = principal;
            lotes.Report = tabela;
        }

        Controle<rpt::TextBox>("txt_qtde_geral").SetText(Qtd(dados->TotalQuantidade));
        // Only the exact value 1 prints the cost totals. Captions, colons and boxes are switched
        // together so that no stray colon remains; the general quantity above prints in either
        // case.
        const bool custos = dados->ImprimeTotalCustos == 1;
        for (const char* nome : {"lbl_total_custo_unit", "lbl_total_custo", "lbl_conector_unit", "lbl_conector_custo",
                                 "txt_custo_unit", "txt_total_custo"})
            Controle(nome).Visible = custos;
        if (custos) {
            Controle<rpt::TextBox>("txt_custo_unit").SetText(Qtd(dados->TotalQuantidadeUnit));
            Controle<rpt::TextBox>("txt_total_custo").SetText(Qtd(dados->TotalCusto));
        }
    });
}

// Packs the stages and the two options into one object for the stage list. Both options must be
// set on this report before it starts. With no order the stage collection is null and the child is
// still placed.
void ar_PedidoProducao::ReportStart() {
    Protege("ActiveReport_ReportStart", [&] {
        auto detalhe = std::make_shared<cDPDetalheEtapas>();
        detalhe->Etapas = cDPPedidoProducao ? cDPPedidoProducao->Etapas() : nullptr;
        detalhe->ChkAnalitico = byChkAnalitico;
        detalhe->MetodoInd = byMetodoInd;
        // The child is placed first and given its data afterwards, in time for its DataInitialize,
        // which reads the object.
        Coloca<ar_SubRelProducaoEtapas>(Controle<rpt::SubReport>("SubRelatorioPedidoProducao"))->DPDetalheEtapas =
            detalhe;
    });
}

// Drops the order and then the child reports, which hold references of their own to parts of it.
void ar_PedidoProducao::Terminate() {
    Protege("ActiveReport_Terminate", [&] {
        cDPPedidoProducao.reset();
        for (const char* area : {"SubRelatorioPedidoProducao", "SubReportLotePrincipal", "SubReportCliente",
                                 "SubReportTecnico", "SubReportVendedor"})
            Controle<rpt::SubReport>(area).Report.reset();
    });
}

// One class serves three layouts: the table row for the kind supplies the layout name, the title,
// the single field and the label suffix.
ar_SubRelProducaoPessoa::ar_SubRelProducaoPessoa(Tipo tipo)
    : cLayoutQuantidade(TipoPessoa(tipo).layout), tipo_(tipo) {
    const TipoPessoaPedido& t = TipoPessoa(tipo);
    const std::string s = t.sufixo;
    // Only the name is a field; the other values are written as label captions, so they need no
    // declaration.
    DeclaraCampos({t.campo});
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 1300);
    Rotulo(d, "lblTituloPessoa", t.titulo, 0, 40, kLarguraPedido, 240, A::Center, true);
    Celula(d, "lblNomePessoa", "RAZÃO SOCIAL/NOME", (std::string("txt") + t.campo).c_str(), 0, 300, 5000, t.campo);
    // Kept as named strings so that the character pointers passed to Celula below stay valid
    // throughout each call.
    const std::string cpf = "lbl_cpf_" + s, rg = "lbl_rg_" + s, endereco = "lbl_endereco_" + s, cep = "lbl_cep_" + s,
                      bairro = "lbl_bairro_" + s, cidade = "lbl_cidade_" + s, uf = "lbl_uf_" + s,
                      cargo = "lbl_cargo_" + s;
    Celula(d, "lblCpf", "CPF/CNPJ", cpf.c_str(), 5000, 300, 2200);
    // A job title of 20 characters reads whole; the identity number needs less.
    Celula(d, "lblRg", "REGISTRO GERAL", rg.c_str(), 7200, 300, 1600);
    // Fills the end of the row, 8800 + 2200 = 11000. For a client that stretch stays blank.
    if (t.comCargo) Celula(d, "lblCargo", "CARGO", cargo.c_str(), 8800, 300, 2200);
    Celula(d, "lblEnderecoPessoa", "ENDEREÇO", endereco.c_str(), 0, 780, 4200);
    Celula(d, "lblCep", "CEP", cep.c_str(), 4200, 780, 1300);
    Celula(d, "lblBairro", "BAIRRO", bairro.c_str(), 5500, 780, 2200);
    Celula(d, "lblCidadePessoa", "CIDADE", cidade.c_str(), 7700, 780, 2600);
    Celula(d, "lblUf", "UF", uf.c_str(), 10300, 780, 700);
}

// Produces exactly one row: copies the person into the common struct and prints from there, so the
// code below the branches does not depend on the kind.
void ar_SubRelProducaoPessoa::FetchData(bool& eof) {
    // The second call leaves eof as the caller passed it and so ends the block. Without the flag
    // the same person would be delivered on each call.
    if (lido_) return;
    // Set before the data is read, so a call that raises below is not tried again by the next one.
    lido_ = true;
    PessoaPedido p;
    // Kind and pointer must agree. A technician block given only a client pointer falls through to
    // the error at the end.
    if (tipo_ == Tipo::Cliente && DPProducaoCliente) {
        const auto& c = *DPProducaoCliente;
        // A client has no job title, so the last member stays an empty string.
        p = {c.CodigoCliente, c.NomeCliente, c.CPF, c.RG, c.EnderecoCliente, c.CepCliente, c.BairroCliente,
             c.CidadeCliente, c.UFCliente, {}};
    } else if (tipo_ == Tipo::Tecnico && DPProducaoTecnico) {
        const auto& c = *DPProducaoTecnico;
        p = {c.CodigoTecnico, c.NomeTecnico, c.CPF, c.RG, c.EnderecoTecnico, c.CepTecnico, c.BairroTecnico,
             c.CidadeTecnico, c.UFTecnico, c.CargoTecnico};
    } else if (tipo_ == Tipo::Vendedor && DPProducaoVendedor) {
        const auto& c = *DPProducaoVendedor;
        p = {c.CodigoVendedor, c.NomeVendedor, c.CPF, c.RG, c.EnderecoVendedor, c.CepVendedor, c.BairroVendedor,
             c.CidadeVendedor, c.UFVendedor, c.CargoVendedor};
    } else {
        rt::Raise(rt::errnum::ObjectNotSet);
    }
    const TipoPessoaPedido& t = TipoPessoa(tipo_);
    const std::string s = t.sufixo;
    Campo(t.campo) = Juntos({CodigoOuNada(p.codigo), p.nome}, " - ");
    // Pairs each label with the address of a member of p. The pointers are good only while p
    // lives, which covers the loop below.
    const std::pair<std::string, const std::string*> rotulos[] = {
        {"lbl_cpf_" + s, &p.cpf},       {"lbl_rg_" + s, &p.rg},         {"lbl_endereco_" + s, &p.endereco},
        {"lbl_cep_" + s, &p.cep},       {"lbl_bairro_" + s, &p.bairro}, {"lbl_cidade_" + s, &p.cidade},
        {"lbl_uf_" + s, &p.uf}};
    // A field the person does not have prints empty, not the 0 it was read as.
    for (const auto& [nome, valor] : rotulos) Controle<rpt::Label>(nome).Caption = Juntos({*valor}, "");
    // Must follow the loop, which has already written this caption as plain text; this replaces it
    // with the result of CepOuNada.
    Controle<rpt::Label>("lbl_cep_" + s).Caption = CepOuNada(p.cep);
    if (t.comCargo) Controle<rpt::Label>("lbl_cargo_" + s).Caption = p.cargo;
    eof = false;
}

// Just one of the three is normally set for a block; resetting an empty pointer has no effect.
void ar_SubRelProducaoPessoa::Terminate() {
    DPProducaoCliente.reset();
    DPProducaoTecnico.reset();
    DPProducaoVendedor.reset();
}

// One row per stage. The row holds either the stage's block or, for a stage without content, an
// empty frame made of two side lines and a base line.
ar_SubRelProducaoEtapas::ar_SubRelProducaoEtapas() : cLayoutQuantidade("ar_SubRelProducaoEtapas") {
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    Area(d, "SubReportDetEtapas", 0, 0, kLarguraPedido);
    for (auto [nome, x] : {std::pair{"l_esq", 0}, std::pair{"l_dir", kLarguraPedido}}) {
        // The line is created with both ends at the same x and one y, so it has no length until Y2
        // is set. Setting Y2 and Height to 300 turns it into a vertical side.
        auto& l = Linha(d, nome, 0, x, x);
        l.Y2 = l.Height = 300;
    }
    Linha(d, "l_base", 290, 0, kLarguraPedido);
}

// Copies the options out of the data object for use on each stage. With no object both become 0,
// which LayoutItens maps to the form without conversion.
void ar_SubRelProducaoEtapas::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        cursor_.Inicia(DPDetalheEtapas ? DPDetalheEtapas->Etapas : nullptr);
        metodoInd_ = DPDetalheEtapas ? DPDetalheEtapas->MetodoInd : 0;
        chkAnalitico_ = DPDetalheEtapas ? DPDetalheEtapas->ChkAnalitico : 0;
    });
}

// Prepares the shared row for the next stage. Area, side lines and height are the same controls
// for each stage, so all of them are set on each call, for both outcomes.
void ar_SubRelProducaoEtapas::FetchData(bool& eof) {
    auto etapa = cursor_.Proxima<cDPProducaoEtapas>();
    if (!etapa) return;
    auto& sub = Controle<rpt::SubReport>("SubReportDetEtapas");
    // One of the two lists is enough: a stage with costs and no items still gets its block.
    const bool comConteudo = etapa->ItensProducao()->Count() > 0 || etapa->CustosProducao()->Count() > 0;
    // Otherwise an empty stage would still hold the block of the stage before it.
    sub.Report.reset();
    sub.Visible = comConteudo;
    // A stage with neither items nor costs is an empty framed row.
    Controle("l_esq").Visible = Controle("l_dir").Visible = !comConteudo;
    // An empty stage keeps the full 300 of the frame; a stage with content starts from 40, the
    // area being at the top.
    Sections("Detail").Height = comConteudo ? 40 : 300;
    if (comConteudo) {
        // Each stage needs a new block, because a block delivers its single row once and then
        // refuses further reads.
        auto bloco = Coloca<ar_SubRelProducaoDetEtapas>(sub);
        bloco->DPEtapas = etapa;
        bloco->byMetodoInd = metodoInd_;
        bloco->byChkAnalitico = chkAnalitico_;
    }
    eof = false;
}

// Drops the last stage's block, the cursor and the data object, in that order.
void ar_SubRelProducaoEtapas::Terminate() {
    Controle<rpt::SubReport>("SubReportDetEtapas").Report.reset();
    cursor_.Libera();
    DPDetalheEtapas.reset();
}

// Lays out one stage: name and observation, the items, the costs, then three totals. The two areas
// stand between the composition heading and the totals heading, items at 600 and costs at 640.
ar_SubRelProducaoDetEtapas::ar_SubRelProducaoDetEtapas() : cLayoutQuantidade("ar_SubRelProducaoDetEtapas") {
    DeclaraCampos({"Etapa", "Observacao", "TotalCustos", "TotalProdutos", "TotalGeral"});
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 1400);
    Linha(d, "linEtapa", 20, 0, kLarguraPedido);
    Caixa(d, "Etapa", 0, 60, 5000).Font.Bold = true;
    Rotulo(d, "lblObs", "OBS.:", 5100, 60, 500, 240, A::Left, true);
    Caixa(d, "Observacao", 5600, 60, 5400);
    Rotulo(d, "lblComposicao", "COMPOSIÇÃO DOS PRODUTOS", 0, 340, kLarguraPedido, 240, A::Center, true);
    Area(d, "SubReportItensProducao", 0, 600, kLarguraPedido);
    Area(d, "SubReportCustosProducao", 0, 640, kLarguraPedido);
    Rotulo(d, "lblTotaisEtapa", "TOTAIS DA ETAPA", 0, 720, kLarguraPedido, 240, A::Center, true);
    Celula(d, "lblTotalCustos", "TOTAL CUSTOS", "txtTotalCustos", 0, 880, 3600, "TotalCustos");
    Celula(d, "lblTotalProdutos", "TOTAL PRODUTOS", "txtTotalProdutos", 3600, 880, 3700, "TotalProdutos");
    Celula(d, "lblTotalGeral", "TOTAL GERAL", "txtTotalGeral", 7300, 880, 3700, "TotalGeral");
    // Celula is called without an alignment, so the amounts are set to the right afterwards.
    for (const char* total : {"txtTotalCustos", "txtTotalProdutos", "txtTotalGeral"})
        Controle<rpt::TextBox>(total).Alignment = A::Right;
}

// The analytic option wins over the method. For example (1, 1) gives the analytic form, (0, 1) the
// form with conversion, and (0, 0) or (0, 2) the form without it.
const char* ar_SubRelProducaoDetEtapas::LayoutItens(int16_t chkAnalitico, int16_t metodoInd) {
    if (chkAnalitico == 1) return kLayoutsItens[kAnalitico];
    return kLayoutsItens[metodoInd == 1 ? kComConversao : kSemConversao];
}

// Adds to whatever the caller passes in, so both variables must start at 0. Product costs count
// only in the analytic form: with items costing 10 and 5 and one cost of 3, the analytic form
// gives 15 and 3, hence a grand total of 18; the other forms give 0 and 3, hence 3.
void ar_SubRelProducaoDetEtapas::CalculaTotais(double& produtos, double& custos) {
    Protege("CalculaTotais", [&] {
        if (byChkAnalitico == 1)
            for (const rt::Variant& v : *DPEtapas->ItensProducao()) {
                auto item = v.AsObject<cDPProducaoItens>();
                // An entry of another type is an error and is not skipped, as skipping it would
                // leave the total too low without notice.
                if (!item) rt::Raise(rt::errnum::TypeMismatch);
                produtos += item->TotalCusto;
            }
        for (const rt::Variant& v : *DPEtapas->CustosProducao()) {
            auto custo = v.AsObject<cDPProducaoCustos>();
            if (!custo) rt::Raise(rt::errnum::TypeMismatch);
            custos += custo->CustoTotal;
        }
    });
}

// Delivers the stage as a single row. Totals, texts and both child reports are taken from DPEtapas
// before it is released near the end, so a new use of the stage belongs above that reset.
void ar_SubRelProducaoDetEtapas::FetchData(bool& eof) {
    if (lido_ || !DPEtapas) return;
    lido_ = true;
    auto& custos = Controle<rpt::SubReport>("SubReportCustosProducao");
    custos.Visible = true;
    double totalProdutos = 0, totalCustos = 0;
    CalculaTotais(totalProdutos, totalCustos);
    Campo("Etapa") = "ETAPA:" + DPEtapas->NomeEtapa;
    Campo("Observacao") = DPEtapas->Observacao;
    // The layout name passed here decides the columns of the item report; its constructor works
    // out the form from it.
    Coloca<ar_SubRelProducaoItens>(Controle<rpt::SubReport>("SubReportItensProducao"),
                                   LayoutItens(byChkAnalitico, byMetodoInd))
        ->colItens = DPEtapas->ItensProducao();
    // With no costs the area ends up hidden and empty, which also leaves out the heading of the
    // costs, since that belongs to the child.
    custos.Report.reset();
    if (DPEtapas->CustosProducao()->Count() == 0)
        custos.Visible = false;
    else
        Coloca<ar_SubRelProducaoCusto>(custos)->colCustos = DPEtapas->CustosProducao();
    // Costs and products are formatted separately, and the grand total is formatted from the
    // unrounded sum, not from the two printed texts.
    Campo("TotalCustos") = Qtd(totalCustos);
    Campo("TotalProdutos") = Qtd(totalProdutos);
    Campo("TotalGeral") = Qtd(totalCustos + totalProdutos);
    // The children have already been given their collections, so the stage itself is no longer
    // needed.
    DPEtapas.reset();
    eof = false;
}

void ar_SubRelProducaoDetEtapas::Terminate() {
    Controle<rpt::SubReport>("SubReportItensProducao").Report.reset();
    Controle<rpt::SubReport>("SubReportCustosProducao").Report.reset();
}

// Works out the form by comparing the layout name with the known ones. A name that matches none
// keeps the starting value, the analytic form. The columns then depend on the form, and
// DataInitialize and FetchData must declare and fill the same fields for it.
ar_SubRelProducaoItens::ar_SubRelProducaoItens(const char* nome) : cLayoutQuantidade(nome), forma_(kAnalitico) {
    for (int f = 0; f < 3; ++f)
        if (Name == kLayoutsItens[f]) forma_ = f;
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // The three column sets differ in widths but share their right edge: 9550 + 1390, 8750 + 2190
    // and 9400 + 1540 all make 10940.
    if (forma_ == kAnalitico)
        Colunas(gh, 20, d,
                {{"Código", "CodigoProduto", 60, 900},
                 {"Descrição", "NomeProduto", 1000, 3600},
                 {"Und.", "Unidade", 4650, 600},
                 {"Quantidade", "Quantidade", 5300, 1400, A::Right},
                 {"Qtde. Perda", "QtdePerda", 6750, 1400, A::Right},
                 {"Qtde. Sobra", "QtdeSobra", 8200, 1300, A::Right},
                 {"Total Custos", "TotalCustos", 9550, 1390, A::Right}});
    else if (forma_ == kComConversao)
        Colunas(gh, 20, d,
                {{"Código", "CodigoProduto", 60, 900},
                 {"Descrição", "NomeProduto", 1000, 4900},
                 {"Und.", "Unidade", 5950, 700},
                 {"Quantidade", "Quantidade", 6700, 2000, A::Right},
                 {"Qtde. Composição", "QuantidadeComposicao", 8750, 2190, A::Right}});
    else
        Colunas(gh, 20, d,
                {{"Código", "CodigoProduto", 60, 900},
                 {"Descrição", "NomeProduto", 1000, 4200},
                 {"Und.", "Unidade", 5250, 700},
                 {"Quantidade", "Quantidade", 6000, 1600, A::Right},
                 {"Qtde. Composição", "QuantidadeComposicao", 7650, 1700, A::Right},
                 {"Diferença", "Diferenca", 9400, 1540, A::Right}});
    d.Height = AlturaLinha;
    // Holds the batch table of the current item. It starts in line with the first column at 60 and
    // ends at the right frame line.
    Area(d, "SubReportLoteItens", 60, 280, kLarguraPedido - 60);
    for (auto [nome, x] : {std::pair{"l_esq", 0}, std::pair{"l_dir", kLarguraPedido}}) {
        // Vertical sides of a row, one text line high to begin with; FetchData stretches them for
        // an item with batches.
        auto& l = Linha(d, nome, 0, x, x);
        l.Y2 = l.Height = AlturaLinha;
        // The rows' sides go on up to the headings' rule.
        auto& lado = Linha(gh, std::string(nome) + "Cabecalho", Controle<rpt::Line>("linGroupHeader1").Y1, x, x);
        // Takes the height the heading has after Colunas has laid it out, so this loop has to stay
        // below the column setup. The height of the line is the distance from the rule to the
        // bottom of the heading.
        lado.Y2 = gh.Height;
        lado.Height = lado.Y2 - lado.Y1;
    }
}

// Declares just the fields of the current form. The difference column belongs to the form without
// conversion alone, and the composed quantity to both forms that are not analytic.
void ar_SubRelProducaoItens::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"CodigoProduto", "NomeProduto", "Unidade", "Quantidade"});
        if (forma_ == kAnalitico)
            DeclaraCampos({"QtdePerda", "QtdeSobra", "TotalCustos"});
        else
            DeclaraCampos({"QuantidadeComposicao"});
        if (forma_ == kSemConversao) DeclaraCampos({"Diferenca"});
        // The sides of the heading show only when rows follow, so a stage that has costs but no
        // items gets no loose strokes.
        const bool itens = colItens && colItens->Count() > 0;
        Controle("l_esqCabecalho").Visible = Controle("l_dirCabecalho").Visible = itens;
        cursor_.Inicia(colItens);
    });
}

void ar_SubRelProducaoItens::FetchData(bool& eof) {
    // Each row gets a batch table of its own.
    auto& lotes = Controle<rpt::SubReport>("SubReportLoteItens");
    // Done before the cursor moves, so that even the call that finds no further item leaves no
    // table of the previous one behind.
    lotes.Report.reset();
    auto item = cursor_.Proxima<cDPProducaoItens>();
    // Ends the list with eof untouched. Collection and cursor are released in Terminate.
    if (!item) return;
    Campo("CodigoProduto") = item->CodigoProduto;
    Campo("NomeProduto") = item->DescricaoProduto;
    Campo("Unidade") = item->Unidade;
    Campo("Quantidade") = Qtd(item->Quantidade);
    // Losses, leftovers and costs exist as fields only in the analytic form; the branches mirror
    // the declarations in DataInitialize.
    if (forma_ == kAnalitico) {
        Campo("QtdePerda") = Qtd(item->QuantidadePerda);
        Campo("QtdeSobra") = Qtd(item->QuantidadeSobra);
        Campo("TotalCustos") = Qtd(item->TotalCusto);
    } else {
        Campo("QuantidadeComposicao") = Qtd(item->QuantidadeComposicao);
    }
    if (forma_ == kSemConversao) Campo("Diferenca") = Qtd(item->Diferenca);
    // Height of the side lines for a row without batches.
    int altura = AlturaLinha;
    if (item->Lotes && item->Lotes->Count() > 0) {
        auto tabela = rpt::New<ImpOrcamentoLote>();
        tabela->colItens = item->Lotes;
        lotes.Report = tabela;
        // The sides are stretched to take in the heading and a row of the batch table.
        altura = ImpOrcamentoLote::AlturaCabecalho + ImpOrcamentoLote::AlturaLinha;
    }
    // Set for each row, so the row after an item with batches goes back to the plain height.
    for (const char* nome : {"l_esq", "l_dir"}) {
        auto& l = Controle<rpt::Line>(nome);
        l.Y2 = l.Height = altura;
    }
    // The table has taken its own reference by now, so the item can let go of the list. This
    // changes the item itself: a second pass over the same items would find no batches to print.
    item->Lotes.reset();
    eof = false;
}

// The batch table of the last item goes together with the collection and the cursor.
void ar_SubRelProducaoItens::Terminate() {
    Controle<rpt::SubReport>("SubReportLoteItens").Report.reset();
    colItens.reset();
    cursor_.Libera();
}

// The title fills 40 to 280 and the column headings start right at 280. The last column ends at
// 9550 + 1390 = 10940, level with the item columns above.
ar_SubRelProducaoCusto::ar_SubRelProducaoCusto() : cLayoutQuantidade("ar_SubRelProducaoCusto") {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    Rotulo(gh, "lblTituloCustos", "COMPOSIÇÃO DOS CUSTOS", 0, 40, kLarguraPedido, 240, A::Center, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    Colunas(gh, 280, d,
            {{"Código", "CodigoCusto", 60, 900},
             {"Descrição", "NomeCusto", 1000, 3400},
             {"Und.", "UnidadeCusto", 4450, 600},
             {"Quantidade", "QuantidadeCusto", 5100, 1400, A::Right},
             {"Qtde. Composição", "QuantidadeComposicao", 6550, 1500, A::Right},
             {"Custo Unit.", "Custo", 8100, 1400, A::Right},
             {"Custo Total", "CustoTotal", 9550, 1390, A::Right}});
}

// The field names must match those given to Colunas and those filled in FetchData. The collection
// is set by the stage block before this runs.
void ar_SubRelProducaoCusto::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"CodigoCusto", "NomeCusto", "UnidadeCusto", "QuantidadeCusto", "QuantidadeComposicao", "Custo",
                       "CustoTotal"});
        cursor_.Inicia(colCustos);
    });
}

// Delivers one cost per call and sets eof to false only when there is one.
void ar_SubRelProducaoCusto::FetchData(bool& eof) {
    auto custo = cursor_.Proxima<cDPProducaoCustos>();
    if (!custo) {
        // This report lets go of its collection and cursor on the call that finds no further cost.
        colCustos.reset();
        cursor_.Libera();
        return;
    }
    Campo("CodigoCusto") = custo->CodigoCusto;
    Campo("NomeCusto") = custo->DescricaoCusto;
    Campo("UnidadeCusto") = custo->UnidadeCusto;
    Campo("QuantidadeCusto") = Qtd(custo->QuantidadeCusto);
    Campo("QuantidadeComposicao") = Qtd(custo->QuantidadeComposicao);
    Campo("Custo") = Qtd(custo->Custo);
    // Printed as stored, not recomputed from quantity and unit cost; CalculaTotais adds up this
    // same member, so rows and stage total rest on the same values.
    Campo("CustoTotal") = Qtd(custo->CustoTotal);
    eof = false;
}
