/*
 * Prints a stock-taking item by item in groups, each closed by its item count. The constructor
 * lays out the sections from one column table, DataInitialize picks the item source and starts
 * cursor_ on it, FetchData turns one item per call into field values, and ReportEnd lets the data
 * go. The request has to be set before the run; the streamed rows are optional and win over the
 * request's own items. Nothing is sorted here, so the rows of one group must already arrive
 * together.
 */
#include <reports/estoque/ar_RelatorioBalanco.h>

#include <reports/estoque/cLayoutEstoque.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPItemBalanco.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Error.h>
#include <rt/Format.h>

#include <iterator>

namespace {

constexpr int kLarguraBalanco = 10800;

// Headings and detail boxes are both built from this table, so a column moved here moves in both.
// Columns stand 30 twips apart (60 + 1100 = 1160, the next at 1190) and the last ends at 9440 +
// 1300 = 10740, where the rules end too.
const cLayoutEstoque::Coluna kColunasBalanco[] = {
    {"lblCodigo", "Código", "Codigo", 60, 1100, false},
    {"lblCodigoBarras", "Código Barras", "CodigoBarras", 1190, 1500, false},
    {"lblDescricao", "Descrição", "Descricao", 2720, 3300, false},
    {"lblUN", "Un", "UN", 6050, 500, false},
    {"lblEstoque", "Est.Ant.Balanço", "Estoque", 6580, 1500, true},
    {"lblContagem", "Contagem", "Contagem", 8110, 1300, true},
    {"lblDiferenca", "Diferença", "Diferenca", 9440, 1300, true},
};

} // namespace

ar_RelatorioBalanco::ar_RelatorioBalanco() : cLayoutRelatorio("ar_RelatorioBalanco") {
    DocumentName = "Relatório de Balanço";
    // Starts at height 0, because the height depends on what BlocoCabecalho returns; it is set
    // below, 40 under the rule.
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    const int y = 60 + BlocoCabecalho(ph, 60, kLarguraBalanco);
    Linha(ph, "linCabecalho", y, 60, kLarguraBalanco - 60);
    ph.Height = y + 40;

    auto& gh = AddGroup("gh_agrupador", "gf_agrupador", "Agrupador");
    auto& tipo = Caixa(gh, "txt_tipoagrupamento", 60, 60, 1300);
    tipo.DataField = "TipoAgrupamento";
    tipo.Font.Bold = true;
    auto& nome = Caixa(gh, "txt_nomeagrupador", 1400, 60, 6000);
    nome.DataField = "NomeAgrupador";
    nome.Font.Bold = true;
    auto& agrupador = Caixa(gh, "txt_agrupador", 7500, 60, 1500);
    agrupador.DataField = "Agrupador";
    // The group key is bound but hidden: the reader sees the kind and name boxes instead.
    agrupador.Visible = false;
    cLayoutEstoque::Legendas(gh, kColunasBalanco, std::size(kColunasBalanco), 360, 8);
    Linha(gh, "linColunas", 620, 60, kLarguraBalanco - 60);
    gh.Height = 660;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    cLayoutEstoque::Caixas(d, kColunasBalanco, std::size(kColunasBalanco), 10, 8);

    auto& gf = Sections("gf_agrupador");
    Linha(gf, "linTotal", 20, 60, kLarguraBalanco - 60);
    Rotulo(gf, "lblTotalItens", "Total de Itens:", 60, 60, 1400, 240, rpt::Alignment::Left, true);
    auto& total = Caixa(gf, "txtTotalItens", 1500, 60, 1000);
    total.DataField = "Codigo";
    total.Summary = rpt::SummaryType::Count;
    total.Font.Bold = true;
    gf.Height = 360;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraBalanco, true);
}

void ar_RelatorioBalanco::DataInitialize() {
    if (!dtoRelBalanco) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, "Relatório de Balanço", dtoRelBalanco->colFiltros());
    DeclaraCampos({"Codigo", "CodigoBarras", "Descricao", "UN", "Estoque", "Contagem", "Diferenca",
                   "TipoAgrupamento", "Agrupador", "NomeAgrupador"});
    formato_ = dtoRelBalanco->DPParamSistema ? dtoRelBalanco->DPParamSistema->FormatoDecimalEstoque : std::string();
    if (linhas)
        cursor_.Inicia(linhas);
    else
        cursor_.IniciaPorPosicao(dtoRelBalanco->DPBalanco()->ItemBalanco());  // keyed by product
}

void ar_RelatorioBalanco::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPItemBalanco>();
    if (!item) return;
    auto produto = item->DPProduto();
    auto texto = [&](const rt::Currency& q) { return rt::Format(rt::Variant(q), formato_); };
    Campo("Codigo") = produto->Codigo;
    Campo("CodigoBarras") = produto->CodigoBarras;
    Campo("Descricao") = produto->Descricao;
    Campo("UN") = produto->DPUnidade()->Unidade;
    Campo("Estoque") = texto(item->EstoqueDia);
    // The count is rebuilt, not read: 10 in stock with a difference of -3 gives 7.
    Campo("Contagem") = texto(item->EstoqueDia + item->DiferencaEstoque);
    Campo("Diferenca") = texto(item->DiferencaEstoque);
    const std::string& tipo = dtoRelBalanco->TipoAgrupamento;
    // The kind is compared as exact text. With another value the three group fields stay
    // unassigned, so the key never changes and the items form one group.
    if (tipo == "Por Grupo") {
        Campo("TipoAgrupamento") = tipo;
        // The code is the key, so two product groups that share a name stay apart.
        Campo("Agrupador") = produto->DPGrupo()->Codigo;
        Campo("NomeAgrupador") = Juntos({produto->DPGrupo()->Codigo, produto->DPGrupo()->Nome}, " - ");
    } else if (tipo == "Por Marca") {
        Campo("TipoAgrupamento") = tipo;
        Campo("Agrupador") = produto->Marca;
        Campo("NomeAgrupador") = produto->Marca;
    }
    eof = false;
}

void ar_RelatorioBalanco::ReportEnd() {
    cursor_.Libera();
    linhas.reset();
    dtoRelBalanco.reset();
}
