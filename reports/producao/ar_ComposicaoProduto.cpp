/*
 * Prints the technical sheet of a product as nested layouts: company and product on top, then one
 * block for each production stage with its items and costs. cDPComposicaoProducao has to be set
 * before the run; DataInitialize fills the header from it and ReportStart passes its stages to the
 * stage layout, whose FetchData gives each stage's collections to two further layouts. The three
 * row layouts walk their collections with cursor_ and clear eof once a row is filled. Stock and
 * cost decimals come from the parameters of the company logged in, so these are loaded before such
 * a figure is formatted.
 */
#include <reports/producao/ar_ComposicaoProduto.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/producao/cDPComposicaoDados.h>
#include <domain/producao/cDPComposicaoProducao.h>
#include <domain/producao/cDPDetalheEtapas.h>
#include <domain/producao/cDPProducaoCustos.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoEtapas.h>
#include <domain/producao/cDPProducaoItens.h>
#include <domain/producao/cDPProducaoProduto.h>

#include <rt/Error.h>
#include <rt/Format.h>

namespace {

using A = rpt::Alignment;
// The full width shared by the layouts here. Each row of header cells adds up to it, such as 5400
// + 2800 + 2800, so widening one cell means narrowing its neighbours.
constexpr int kLarguraFicha = 11000;

} // namespace

ar_ComposicaoProduto::ar_ComposicaoProduto() : cLayoutQuantidade("ar_ComposicaoProduto") {
    DocumentName = "Ficha Técnica";
    PrintWidth = kLarguraFicha;
    DeclaraCampos({"Produto", "TotalGeral", "QtdMinProducao", "UnidadeProduto"});

    auto& h = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 2300);
    auto& titulo = Rotulo(h, "lblTitulo", "FICHA TÉCNICA", 0, 0, kLarguraFicha, 360, A::Center, true);
    titulo.Font.Size = 12;
    // The company cells are labels filled by name in MontaCabecalhoPedidoMercadoria; the product
    // cells below also name a field and get their value through Campo. Renaming a control or field
    // here means renaming it there.
    Celula(h, "lblEmpresa", "EMPRESA", "lbl_empresa", 0, 400, 5400);
    Celula(h, "lblCnpj", "CNPJ", "lbl_cnpj_empresa", 5400, 400, 2800);
    Celula(h, "lblInscricao", "INSC. ESTADUAL", "lbl_inscricao_empresa", 8200, 400, 2800);
    Celula(h, "lblTelefone", "TELEFONE", "lbl_telefone_empresa", 0, 880, 2400);
    Celula(h, "lblEndereco", "ENDEREÇO", "lbl_endereco_empresa", 2400, 880, 8600);
    Rotulo(h, "lblProduto", "PRODUTO", 0, 1460, kLarguraFicha, 240, A::Center, true);
    Celula(h, "lblNome", "NOME", "txtProduto", 0, 1720, 6200, "Produto");
    Celula(h, "lblQtdMin", "QTDE. MIN. PRODUÇÃO", "txtQtdMinProducao", 6200, 1720, 2600, "QtdMinProducao");
    Celula(h, "lblUnidade", "UNIDADE", "txtUnidadeProduto", 8800, 1720, 2200, "UnidadeProduto");

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 40);
    Area(d, "SubRelatorioEtapas", 0, 0, kLarguraFicha);

    auto& f = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 700);
    Rotulo(f, "lbl_tarvo", "", 0, 120, 5000);
    Rotulo(f, "lbl_cidade", "", 5400, 360, 3400, 240, A::Right);
    Rotulo(f, "lbl_dataAtual", "", 8900, 360, 2100);
}

void ar_ComposicaoProduto::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        // Has to come first: the header formats the minimum quantity with parametros_.
        parametros_ = ParametrosDaEmpresaLogada();
        MontaCabecalhoPedidoMercadoria();
    });
}

void ar_ComposicaoProduto::MontaCabecalhoPedidoMercadoria() {
    Protege("MontaCabecalhoPedidoMercadoria", [&] {
        Ferramentas(true);
        // Without the composition, a known error is raised here instead of going on through a null
        // pointer.
        if (!cDPComposicaoProducao) rt::Raise(rt::errnum::ObjectNotSet);
        auto dados = cDPComposicaoProducao->DPComposicaoDados();
        auto empresa = dados->Empresa();
        auto rotulo = [&](const char* nome, std::string texto) { Controle<rpt::Label>(nome).Caption = std::move(texto); };
        rotulo("lbl_empresa", Juntos({CodigoOuNada(empresa->CodigoEmpresa), empresa->NomeEmpresa}, " - "));
        rotulo("lbl_cnpj_empresa", empresa->CNPJ);
        rotulo("lbl_inscricao_empresa", empresa->InscricaoEstadual);
        rotulo("lbl_telefone_empresa", empresa->TelefoneEmpresa);
        rotulo("lbl_endereco_empresa", empresa->EnderecoEmpresa);
        auto produto = dados->Produto();
        Campo("Produto") = Juntos({CodigoOuNada(produto->CodigoProduto), produto->NomeProduto}, " - ");
        Campo("QtdMinProducao") = Qtd(produto->QtdeMinProducao, parametros_->FormatoDecimalEstoque);
        Campo("UnidadeProduto") = produto->UnidadeProduto;
        rotulo("lbl_cidade", CidadeDaData(dados->CidadeEmpresa));
        rotulo("lbl_dataAtual", rt::FormatDateTime(rt::Variant(dados->DataRelatorio), 2));
    });
}

void ar_ComposicaoProduto::ReportStart() {
    Protege("ActiveReport_ReportStart", [&] {
        auto detalhe = std::make_shared<cDPDetalheEtapas>();
        // A missing composition gives a null list of stages, not an error;
        // ar_SubRelComposicaoEtapas likewise starts its cursor with null when it has no detail.
        detalhe->Etapas = cDPComposicaoProducao ? cDPComposicaoProducao->Etapas() : nullptr;
        // Coloca gives back the layout it placed, so the stages can be set on it straight away.
        Coloca<ar_SubRelComposicaoEtapas>(Controle<rpt::SubReport>("SubRelatorioEtapas"))->DPDetalheEtapas = detalhe;
    });
}

void ar_ComposicaoProduto::Terminate() {
    Protege("ActiveReport_Terminate", [&] {
        cDPComposicaoProducao.reset();
        parametros_.reset();
        Controle<rpt::SubReport>("SubRelatorioEtapas").Report.reset();
    });
}

ar_SubRelComposicaoEtapas::ar_SubRelComposicaoEtapas() : cLayoutQuantidade("ar_SubRelComposicaoEtapas") {
    DeclaraCampos({"Etapa", "Observacao", "qtdMaxPerda"});
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 420);
    Linha(d, "linEtapa", 20, 0, kLarguraFicha);
    Caixa(d, "Etapa", 0, 60, 4600).Font.Bold = true;
    Rotulo(d, "lblObs", "OBS.:", 4700, 60, 500, 240, A::Left, true);
    Caixa(d, "Observacao", 5200, 60, 3400);
    Rotulo(d, "lblMaxPerda", "% MAX. PERDA", 8650, 60, 1250, 240, A::Left, true);
    Caixa(d, "qtdMaxPerda", 9900, 60, 1100, {}, A::Right);
    // The costs area starts 40 below the items area; both are reused from stage to stage.
    Area(d, "SubRelItens", 0, 340, kLarguraFicha);
    Area(d, "SubRelCustos", 0, 380, kLarguraFicha);
}

void ar_SubRelComposicaoEtapas::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        cursor_.Inicia(DPDetalheEtapas ? DPDetalheEtapas->Etapas : nullptr);
    });
}

// Reads one stage per call. When none is left it returns without touching eof, which ends the
// rows; eof is set to false at the end, when the fields and both nested layouts already belong to
// the new stage.
void ar_SubRelComposicaoEtapas::FetchData(bool& eof) {
    auto etapa = cursor_.Proxima<cDPProducaoEtapas>();
    if (!etapa) return;
    Campo("Etapa") = "ETAPA:" + etapa->NomeEtapa;
    Campo("Observacao") = etapa->Observacao;
    Campo("qtdMaxPerda") = Qtd(etapa->PorcentagemPerdaMax);
    Coloca<ar_SubRelComposicaoItens>(Controle<rpt::SubReport>("SubRelItens"))->colItens = etapa->ItensProducao();
    auto& custos = Controle<rpt::SubReport>("SubRelCustos");
    // A previous stage without costs may have hidden the area, so it is shown again before this
    // stage is judged.
    custos.Visible = true;
    if (etapa->CustosProducao()->Count() == 0) {
        custos.Visible = false;
        // Hiding is not all: the layout of the previous stage is dropped too, so its costs don't
        // stay attached to a stage that has none.
        custos.Report.reset();
    } else {
        Coloca<ar_SubRelComposicaoCusto>(custos)->colCustos = etapa->CustosProducao();
    }
    eof = false;
}

void ar_SubRelComposicaoEtapas::Terminate() {
    Controle<rpt::SubReport>("SubRelItens").Report.reset();
    Controle<rpt::SubReport>("SubRelCustos").Report.reset();
    cursor_.Libera();
    DPDetalheEtapas.reset();
}

ar_SubRelComposicaoItens::ar_SubRelComposicaoItens() : cLayoutQuantidade("ar_SubRelComposicaoItens") {
    auto& h = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    Rotulo(h, "lblTituloItens", "COMPOSIÇÃO DOS PRODUTOS", 0, 20, kLarguraFicha, 240, A::Center, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // Each column starts 50 after the end of the one before, 0 + 900 then 950, and the last ends
    // at 9450 + 1550 = 11000, the full width. The names in second place must match those
    // DataInitialize declares and FetchData fills.
    Colunas(h, 280, d,
            {{"Código", "CodigoProduto", 0, 900},
             {"Descrição", "DescricaoProduto", 950, 4600},
             {"Und.", "Unidade", 5600, 650},
             {"Quantidade", "Quantidade", 6300, 1500, A::Right},
             {"Custo", "Custo", 7850, 1550, A::Right},
             {"Qtde. Perda", "QtdePerda", 9450, 1550, A::Right}});
}

void ar_SubRelComposicaoItens::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"CodigoProduto", "DescricaoProduto", "Unidade", "Quantidade", "Custo", "QtdePerda"});
        parametros_ = ParametrosDaEmpresaLogada();
        cursor_.Inicia(colItens);
    });
}

void ar_SubRelComposicaoItens::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPProducaoItens>();
    // At the end of the items the collection and the cursor are released here, and eof stays as it
    // came.
    if (!item) {
        colItens.reset();
        cursor_.Libera();
        return;
    }
    Campo("CodigoProduto") = item->CodigoProduto;
    Campo("DescricaoProduto") = item->DescricaoProduto;
    Campo("Unidade") = item->Unidade;
    Campo("Quantidade") = Qtd(item->Quantidade, parametros_->FormatoDecimalEstoque);
    // The Custo column shows the item's TotalCusto, with cost decimals; the two quantities use the
    // stock decimals.
    Campo("Custo") = Qtd(item->TotalCusto, parametros_->FormatoDecimalCusto);
    Campo("QtdePerda") = Qtd(item->QuantidadePerda, parametros_->FormatoDecimalEstoque);
    eof = false;
}

ar_SubRelComposicaoCusto::ar_SubRelComposicaoCusto() : cLayoutQuantidade("ar_SubRelComposicaoCusto") {
    auto& h = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    Rotulo(h, "lblTituloCustos", "COMPOSIÇÃO DOS CUSTOS", 0, 40, kLarguraFicha, 240, A::Center, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // Same positions and widths as the items table, so the two line up under each other; the last
    // column holds the sub-total instead of the loss.
    Colunas(h, 280, d,
            {{"Código", "CodigoCusto", 0, 900},
             {"Descrição", "DescricaoCusto", 950, 4600},
             {"Und.", "UnidadeCusto", 5600, 650},
             {"Quantidade", "QuantidadeCusto", 6300, 1500, A::Right},
             {"Custo", "Custo", 7850, 1550, A::Right},
             {"Sub-Total", "CustoTotal", 9450, 1550, A::Right}});
}

void ar_SubRelComposicaoCusto::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"CodigoCusto", "DescricaoCusto", "UnidadeCusto", "QuantidadeCusto", "Custo", "CustoTotal"});
        parametros_ = ParametrosDaEmpresaLogada();
        cursor_.Inicia(colCustos);
    });
}

void ar_SubRelComposicaoCusto::FetchData(bool& eof) {
    auto custo = cursor_.Proxima<cDPProducaoCustos>();
    if (!custo) {
        colCustos.reset();
        cursor_.Libera();
        return;
    }
    Campo("CodigoCusto") = custo->CodigoCusto;
    Campo("DescricaoCusto") = custo->DescricaoCusto;
    Campo("UnidadeCusto") = custo->UnidadeCusto;
    Campo("QuantidadeCusto") = Qtd(custo->QuantidadeCusto, parametros_->FormatoDecimalEstoque);
    Campo("Custo") = Qtd(custo->Custo, parametros_->FormatoDecimalCusto);
    // The sub-total is printed as stored, not worked out from quantity and cost, so the three
    // figures agree only if the data does.
    Campo("CustoTotal") = Qtd(custo->CustoTotal, parametros_->FormatoDecimalCusto);
    eof = false;
}
