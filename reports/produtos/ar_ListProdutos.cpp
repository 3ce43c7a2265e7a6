/*
 * Lays out the product listing and, under a product that has them, its progressive-discount steps.
 * The constructors build the sections and controls; DataInitialize then checks the request,
 * declares the fields and starts the cursor, and FetchData loads one product per call into the
 * fields the controls show. FetchData also leaves the product's steps in passos_, and Format
 * passes them to a fresh sub-report for the Detail section, so a row must be fetched before it is
 * formatted. A filled row sets eof to false; returning without touching it ends the data.
 */
#include <reports/produtos/ar_ListProdutos.h>

#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/dtoListProduto.h>

#include <rt/Error.h>
#include <rt/Format.h>

namespace {

constexpr int kLarguraListagem = 11066;  // the portrait sheet between its margins

// Each row holds the label's control name, its caption and the field printed beside it. The text
// box takes the label's name with the first three characters swapped: lblQtdAtivos gives
// txtQtdAtivos. The constructor creates the boxes and DataInitialize hides them by this same rule,
// so a label name here needs a three-letter prefix.
constexpr const char* kContagensListagem[][3] = {
    {"lblQtdAtivos", "Quantidade de produto ativos:", "QuantidadeProdutosAtivos"},
    {"lblQtdInativos", "Quantidade de produtos inativos", "QuantidadeProdutosInativos"},
    {"lblQtdGeral", "Quantidade geral:", "QuantidadeProdutosGeral"},
};

} // namespace

// The page header and footer have no height, so the column headings go in the group header, whose
// group is given no field to break on. The detail boxes bear the same names as the fields in
// DataInitialize and get no DataField here, so keep the names in step.
ar_SubDescontoProgressivo::ar_SubDescontoProgressivo() : cLayoutRelatorio("ar_SubDescontoProgressivo") {
    AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 280;
    Rotulo(gh, "lblUnidadeDesconto", "UN", 1400, 20, 1500, 240, rpt::Alignment::Left, true);
    Rotulo(gh, "lblQuantidade", "Quantidade", 3000, 20, 1500, 240, rpt::Alignment::Right, true);
    Rotulo(gh, "lblPercentualDesconto", "% Desconto liberado", 4600, 20, 2000, 240, rpt::Alignment::Right, true);
    Rotulo(gh, "lblPercentualApresentacao", "% Apresentação", 6700, 20, 1800, 240, rpt::Alignment::Right, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 240);
    Caixa(d, "Unidade", 1400, 0, 1500);
    Caixa(d, "Quantidade", 3000, 0, 1500, {}, rpt::Alignment::Right);
    Caixa(d, "PercentualDescontoLiberado", 4600, 0, 2000, {}, rpt::Alignment::Right);
    Caixa(d, "PercentualApresentacao", 6700, 0, 1800, {}, rpt::Alignment::Right);
    Sections("GroupFooter1").Height = 60;
    AddSection(rpt::SectionKind::PageFooter, "PageFooter", 0);
}

// linha_ goes back to 1 so that a run starts from the first step. Without the utilities object the
// report stops with ObjectNotSet, while missing parameters only leave the quantity format empty.
void ar_SubDescontoProgressivo::DataInitialize() {
    DeclaraCampos({"Unidade", "Quantidade", "PercentualDescontoLiberado", "PercentualApresentacao"});
    linha_ = 1;
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
    auto parametros = utilitarios->CarregaDominioProblemaParametrosSistema(utilitarios->CarregaDominioProblemaEmpresa());
    formatoEstoque_ = parametros ? parametros->FormatoDecimalEstoque : std::string();
}

// With no collection, or once the last step has been read, eof is left as it came and the steps
// end. With three steps, linha_ 1 to 3 give rows and 4 ends. Only this report's own pointer is
// dropped; the parent's passos_ still holds the collection.
void ar_SubDescontoProgressivo::FetchData(bool& eof) {
    if (!colDescontoProgressivo || linha_ > colDescontoProgressivo->Count()) {
        colDescontoProgressivo.reset();
        return;
    }
    // The number becomes text because steps are looked up by key, not by position: the second step
    // is the one keyed "2". The keys must therefore run from 1 to Count without a gap.
    auto passo = colDescontoProgressivo->ItemAs<cDPDescontoProgressivoProduto>(rt::Variant(std::to_string(linha_)));
    if (!passo) rt::Raise(rt::errnum::TypeMismatch);
    Campo("Unidade") = passo->DPProduto()->DPUnidade()->Unidade;
    Campo("Quantidade") = rt::Format(rt::Variant(passo->Quantidade), formatoEstoque_);
    Campo("PercentualDescontoLiberado") = rt::Format(rt::Variant(passo->PercentualDesconto), "##,#####0.00000");
    Campo("PercentualApresentacao") = rt::Format(rt::Variant(passo->PercentualApresentacao), "##,###,##0.00");
    ++linha_;
    eof = false;
}

ar_ListProdutos::ar_ListProdutos() : cLayoutRelatorio("ar_ListProdutos") {
    DocumentName = "Listagem de Produtos";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    // The block's returned height is added to the 60 it starts at, so the rule below it and the
    // section's height follow if the block grows.
    const int y = 60 + BlocoCabecalho(ph, 60, kLarguraListagem);
    Linha(ph, "linCabecalho", y, 60, kLarguraListagem - 60);
    ph.Height = y + 60;

    // A new group starts when Agrupador changes between rows, so the rows must arrive sorted by
    // it. The screen's sort orders put the grouping column first for this reason.
    auto& gh = AddGroup("gh_agrupador", "gf_agrupador", "Agrupador");
    Caixa(gh, "txt_tipoagrupamento", 60, 40, 1600).Font.Bold = true;
    Controle<rpt::TextBox>("txt_tipoagrupamento").DataField = "TipoAgrupamento";
    Caixa(gh, "txt_agrupador", 1700, 40, 1500).DataField = "Agrupador";
    auto& nome = Caixa(gh, "txt_nomeagrupador", 3300, 40, 6000);
    nome.DataField = "NomeAgrupador";
    nome.Font.Bold = true;
    Rotulo(gh, "lblCodigo", "Código", 60, 340, 1300, 240, rpt::Alignment::Left, true);
    Rotulo(gh, "lblDescricao", "Descrição", 1400, 340, 4000, 240, rpt::Alignment::Left, true);
    Rotulo(gh, "lblUnidade", "UN", 5450, 340, 600, 240, rpt::Alignment::Left, true);
    Rotulo(gh, "lblNCM", "NCM", 6100, 340, 1200, 240, rpt::Alignment::Left, true);
    Rotulo(gh, "lblGrupo", "Grupo", 7350, 340, 2200, 240, rpt::Alignment::Left, true);
    Rotulo(gh, "lblPrecoVenda", "Preço Venda", 9600, 340, 1400, 240, rpt::Alignment::Right, true);
    Linha(gh, "linColunas", 600, 60, kLarguraListagem - 60);
    gh.Height = 640;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
    Caixa(d, "txtCodigo", 60, 20, 1300).DataField = "CodigoProduto";
    Caixa(d, "txtDescricao", 1400, 20, 4000).DataField = "DescricaoProduto";
    Caixa(d, "txtPrecoVenda", 9600, 20, 1400, FormatoValorCurto, rpt::Alignment::Right).DataField = "PrecoVenda";
    Caixa(d, "txtUnidade", 5450, 20, 600).DataField = "Unidade";
    Caixa(d, "txtNCM", 6100, 20, 1200).DataField = "NCM";
    Caixa(d, "txtGrupo", 7350, 20, 2200).DataField = "GrupoProduto";
    // The steps print in a strip at the foot of the row: 280 + 20 reaches the Detail height of
    // 300. The strip has no report until Format gives it one.
    auto& sub = d.Add<rpt::SubReport>("ImpDescontoProgressivo");
    sub.Left = 0;
    sub.Top = 280;
    sub.Width = kLarguraListagem;
    sub.Height = 20;

    auto& gf = Sections("gf_agrupador");
    Linha(gf, "linContagens", 20, 60, kLarguraListagem - 60);
    // The three counts stand at 60, 320 and 580; top leaves the loop at 840, which makes the
    // footer 900 high. A further row in the table makes the footer taller by itself.
    int top = 60;
    for (const auto& [rotulo, legenda, campo] : kContagensListagem) {
        Rotulo(gf, rotulo, legenda, 60, top, 3200, 240, rpt::Alignment::Left, true);
        Caixa(gf, std::string("txt") + (rotulo + 3), 3300, top, 1200, "#,##0", rpt::Alignment::Right).DataField = campo;
        top += 260;
    }
    gf.Height = top + 60;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraListagem, true);
}

// The controls already exist, so the discount kind is made by hiding and renaming them. The
// streamed rows are given up to the cursor with std::move: treat the request's linhasProdutos as
// spent afterwards.
void ar_ListProdutos::DataInitialize() {
    if (!dtoListagem) rt::Raise(rt::errnum::ObjectNotSet);
    const auto& dto = *dtoListagem;
    MontaCabecalho(true, dto.NomeRelatorio, dtoListagem->colFiltros());
    DeclaraCampos({"TipoAgrupamento", "Agrupador", "NomeAgrupador", "CodigoProduto", "DescricaoProduto", "Unidade",
                   "NCM", "GrupoProduto", "PrecoVenda", "QuantidadeProdutosAtivos", "QuantidadeProdutosInativos",
                   "QuantidadeProdutosGeral"});
    // Set once, and not touched by FetchData, so the figures are not those of the group they print
    // under. With 120 active and 30 inactive products, the general count is 150.
    Campo("QuantidadeProdutosAtivos") = dto.TotalProdutosAtivos;
    Campo("QuantidadeProdutosInativos") = dto.TotalProdutosInativos;
    Campo("QuantidadeProdutosGeral") = dto.TotalProdutosAtivos + dto.TotalProdutosInativos;
    if (dto.ApresentarDescontoProgressivo) {
        Controle("lblUnidade").Visible = false;
        Controle("txtUnidade").Visible = false;
        Controle<rpt::Label>("lblNCM").Caption = "Marca";
        // This has to follow MontaCabecalho, so that the discount title stands whatever that call
        // wrote in the heading.
        Controle<rpt::Label>("lbl_tiporelatorio").Caption = "Listagem de Produtos com Desconto Progressivo";
        for (const auto& [rotulo, legenda, campo] : kContagensListagem) {
            Controle(rotulo).Visible = false;
            Controle(std::string("txt") + (rotulo + 3)).Visible = false;
        }
    }
    // The products as they stream from the mapper, or the collection. No
    // product found: none, and the data ends at once.
    cursor_.Inicia(std::move(dtoListagem->linhasProdutos), dtoListagem->colProdutos());
}

void ar_ListProdutos::FetchData(bool& eof) {
    auto produto = cursor_.Proxima<cDPProduto>();
    if (!produto) return;
    const auto& dto = *dtoListagem;
    Campo("CodigoProduto") = produto->Codigo;
    Campo("DescricaoProduto") = produto->Descricao;
    Campo("Unidade") = produto->DPUnidade()->Unidade;
    Campo("NCM") = produto->CodigoNCM;
    Campo("GrupoProduto") = produto->DPGrupo()->Nome;
    Campo("PrecoVenda") = produto->PrecoVarejo;
    Campo("TipoAgrupamento") = dto.TipoAgrupamento;
    // The texts must match the entries of the screen's grouping combo. Its "Selecione" matches no
    // branch, so both group fields stay unset and the whole listing falls into one group.
    if (dto.TipoAgrupamento == "Por NCM") {
        Campo("Agrupador") = produto->CodigoNCM;
        Campo("NomeAgrupador") = produto->CodigoNCM;
    } else if (dto.TipoAgrupamento == "Por Grupo") {
        Campo("Agrupador") = produto->DPGrupo()->Nome;
        Campo("NomeAgrupador") = produto->DPGrupo()->Nome;
    } else if (dto.TipoAgrupamento == "Por Tributação") {
        // The break is on the tax group's code while the name is only shown, so two neighbouring
        // tax groups with the same name stay apart.
        Campo("Agrupador") = produto->CodGrupoTributacao;
        Campo("NomeAgrupador") = produto->GrupoTributacao;
    }
    // Cleared for every row; otherwise a product without steps would print those of the product
    // before it.
    passos_.reset();
    if (produto->DescontoProgressivo && produto->DescontoProgressivo->Count() > 0) {
        Campo("NCM") = produto->Marca;
        passos_ = produto->DescontoProgressivo;
    }
    eof = false;
}

void ar_ListProdutos::Format(rpt::Section& secao) {
    if (secao.Name != "Detail") return;
    Protege("CriarDescontoProgressivo", [&] {
        auto& sub = Controle<rpt::SubReport>("ImpDescontoProgressivo");
        // The previous row's child is removed first, so leaving early for a product without steps
        // leaves the strip empty.
        sub.Report.reset();
        if (!passos_) return;
        auto filho = rpt::New<ar_SubDescontoProgressivo>();
        filho->colDescontoProgressivo = passos_;
        sub.Report = filho;
    });
}

void ar_ListProdutos::ReportEnd() {
    Controle<rpt::SubReport>("ImpDescontoProgressivo").Report.reset();
    cursor_.Libera();
    passos_.reset();
}
