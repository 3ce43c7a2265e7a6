/*
 * Prints the analysis of a sales goal in up to three nested levels: the master writes the page
 * header with three date ranges, its sub-report prints a comparison line per seller, and, when
 * products are requested, each seller line carries a further sub-report of product lines by group
 * and subgroup. The two inner reports share a base that lays out the ten amount columns, filters
 * quotas by kind, computes goals and percentages and sets up the footer totals. The same
 * dtoRelatorio is handed down the levels and must be set before a report runs.
 */
#include <reports/metas/ar_RelMovimentoMetaVendas.h>

#include <core/Enumeracoes.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/dtoCotaApuracao.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int kLarguraMeta = 16100;  // landscape A4 within margins of 360
constexpr int kColunaDescricao = 3200;
constexpr int kPrimeiraColuna = 3300;
// The tenth column starts at 3300 + 9 * 1280 = 14820 and, 1230 wide, ends at 16050, inside the
// 16100 width.
constexpr int kPassoColuna = 1280;
constexpr const char* kFormatoMeta = "#,##0.00";

// The ten amount columns, left to right, with their captions; the block
// each belongs to starts at PERÍODO (0), ACUMULADO (3) and GERAL (7).
struct ColunaMeta {
    const char* campo;
    const char* legenda;
};
// The master's block headings address these columns by index, so moving an entry means changing
// the blocks there too. The names must match the fields PreencheLinha fills.
constexpr std::array<ColunaMeta, 10> kColunasMeta = {{
    {"VendaPeriodo", "Venda"},
    {"MetaPeriodo", "Objetivo"},
    {"ApuradoPeriodo", "% Realizado"},
    {"VendaAcumulado", "Venda"},
    {"MetaAcumulado", "Objetivo"},
    {"ApuradoAcumulado", "% Realizado"},
    {"VendaAcumuladoAnterior", "Vnd. Anterior"},
    {"MetaGeral", "Objetivo"},
    {"ApuradoGeral", "% Realizado"},
    {"VendaGeralAnterior", "Vnd. Anterior"},
}};

// The percentage columns with the sales and the goal they compare (the
// whole goal's sales print in no column).
struct ColunaPercentual {
    const char *percentual, *venda, *meta;
};
constexpr std::array<ColunaPercentual, 3> kPercentuais = {{
    {"ApuradoPeriodo", "VendaPeriodo", "MetaPeriodo"},
    {"ApuradoAcumulado", "VendaAcumulado", "MetaAcumulado"},
    {"ApuradoGeral", "VendaGeral", "MetaGeral"},
}};

int EsquerdaColunaMeta(size_t coluna) { return kPrimeiraColuna + static_cast<int>(coluna) * kPassoColuna; }

// part ÷ whole × 100, 0 over a whole of 0.
double Percentual(double parte, double todo) { return todo != 0 ? parte / todo * 100 : 0.0; }

std::string Data(const rt::Date& d) { return rt::Format(rt::Variant(d), "dd/mm/yyyy"); }

} // namespace

// --- the comparison line ---

cLayoutLinhaMeta::cLayoutLinhaMeta(std::string nome) : cLayoutRelatorio(std::move(nome)) {}

void cLayoutLinhaMeta::CaixasDaLinha(rpt::Section& s, int top) {
    cLayoutRelatorio::Caixa(s, "Produto", 60, top, kColunaDescricao);
    for (size_t i = 0; i < kColunasMeta.size(); ++i)
        cLayoutRelatorio::Caixa(s, kColunasMeta[i].campo, EsquerdaColunaMeta(i), top, kPassoColuna - 50, kFormatoMeta,
                       rpt::Alignment::Right);
}

// The prefix starts each control name, so a report with two total footers needs a different one
// for each, as with "txtSubGrupo" and "txtGrupo".
void cLayoutLinhaMeta::TotaisDaLinha(rpt::Section& s, const char* prefixo, const char* legenda) {
    cLayoutRelatorio::Linha(s, std::string("lin") + prefixo, 20, 60, kLarguraMeta - 60);
    cLayoutRelatorio::Rotulo(s, std::string("lbl") + prefixo, legenda, 60, 60, kColunaDescricao, 240, rpt::Alignment::Left,
                    true);
    for (size_t i = 0; i < kColunasMeta.size(); ++i) {
        auto& t = cLayoutRelatorio::Caixa(s, std::string(prefixo) + kColunasMeta[i].campo, EsquerdaColunaMeta(i), 60, kPassoColuna - 50,
                                 kFormatoMeta, rpt::Alignment::Right);
        t.DataField = kColunasMeta[i].campo;
        t.Summary = rpt::SummaryType::Sum;
        // A percentage total is the block's sales over its goal, not a sum
        // of percentages.
        for (const auto& [percentual, venda, meta] : kPercentuais)
            if (std::string_view(kColunasMeta[i].campo) == percentual) {
                // Lines of 50 sold against 100 and 30 against 300 total 80 over 400, which is 20
                // %; adding their 50 % and 10 % would give 60 %.
                t.DataField = venda;
                t.RatioDivisor = meta;
                t.Summary = rpt::SummaryType::Ratio;
            }
        t.Font.Bold = true;
    }
    s.Height = 360;
}

void cLayoutLinhaMeta::DeclaraCamposDaLinha() {
    Fields.Add("Produto");
    for (const ColunaMeta& c : kColunasMeta) Fields.Add(c.campo);
    // No box shows this field; it exists so that the ratio total of ApuradoGeral has sales to add.
    Fields.Add("VendaGeral");
}

// Keeps the order of the collection. A null collection gives an empty list, and entries that are
// not objects or are quotas of another kind are left out.
std::vector<std::shared_ptr<dtoCotaApuracao>> cLayoutLinhaMeta::DoTipo(const std::shared_ptr<rt::Collection>& c,
                                                                      int tipo) {
    std::vector<std::shared_ptr<dtoCotaApuracao>> r;
    if (!c) return r;
    for (const rt::Variant& v : *c) {
        auto cota = v.IsObject() ? v.AsObject<dtoCotaApuracao>() : nullptr;
        if (cota && static_cast<int>(cota->ETipoCota) == tipo) r.push_back(cota);
    }
    return r;
}

// Turns one quota into the fields of a line. The shares are fractions of the quota, not
// percentages: a quota of 1000 with a share of 0.25 gives a period goal of 250, and sales of 200
// against it give 80 %.
void cLayoutLinhaMeta::PreencheLinha(const dtoCotaApuracao& cota) {
    const double valorCota = cota.ValorCota.ToDouble();
    // A share of 0 counts the whole quota.
    const double partePeriodo = cota.PercentualMetaPeiodo.ToDouble() == 0 ? 1.0 : cota.PercentualMetaPeiodo.ToDouble();
    const double parteAcumulado =
        cota.PercentualMetaAcumulado.ToDouble() == 0 ? 1.0 : cota.PercentualMetaAcumulado.ToDouble();
    const double metaPeriodo = valorCota * partePeriodo;
    const double metaAcumulado = valorCota * parteAcumulado;
    Campo("Produto") = Juntos({cota.IDCadastro, cota.NomeCota}, " - ");
    Campo("VendaPeriodo") = cota.ValorVendaPeriodo;
    Campo("MetaPeriodo") = metaPeriodo;
    Campo("ApuradoPeriodo") = Percentual(cota.ValorVendaPeriodo.ToDouble(), metaPeriodo);
    Campo("VendaAcumulado") = cota.ValorVendaAcumulado;
    Campo("MetaAcumulado") = metaAcumulado;
    Campo("ApuradoAcumulado") = Percentual(cota.ValorVendaAcumulado.ToDouble(), metaAcumulado);
    Campo("VendaAcumuladoAnterior") = cota.ValorVendaAcumuladoAnterior;
    Campo("MetaGeral") = cota.ValorCota;
    // The whole goal is compared without a share, so this percentage and MetaGeral use the full
    // quota.
    Campo("ApuradoGeral") = Percentual(cota.ValorVendaGeral.ToDouble(), valorCota);
    Campo("VendaGeral") = cota.ValorVendaGeral;
    Campo("VendaGeralAnterior") = cota.ValorVendaGeralAnterior;
}

// --- product lines ---

ar_SubRelMetaVendasCotaProduto::ar_SubRelMetaVendasCotaProduto() : cLayoutLinhaMeta("ar_SubRelMetaVendasCotaProduto") {
    auto& gh = AddGroup("GroupHeaderGrupo", "GroupFooterGrupo", "AgrupadorGrupo");
    Rotulo(gh, "lblGrupo", "", 60, 40, 9000, 240, rpt::Alignment::Left, true);
    gh.Height = 300;
    auto& sh = AddGroup("GroupHeaderSubGrupo", "GroupFooterSubGrupo", "AgrupadorSubGrupo");
    Rotulo(sh, "lblSubGrupo", "", 300, 40, 9000, 240, rpt::Alignment::Left, true);
    sh.Height = 300;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    CaixasDaLinha(d, 10);
    // AddGroup has created both footers under these names, so the totals can be laid out only
    // after it.
    TotaisDaLinha(Sections("GroupFooterSubGrupo"), "txtSubGrupo", "TOTAL DO SUBGRUPO");
    TotaisDaLinha(Sections("GroupFooterGrupo"), "txtGrupo", "TOTAL DO GRUPO");
}

void ar_SubRelMetaVendasCotaProduto::DataInitialize() {
    if (!dtoRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
    DeclaraCamposDaLinha();
    Fields.Add("AgrupadorGrupo");
    Fields.Add("AgrupadorSubGrupo");
    // With a NivelSubGrupo below 1 each line's own GrupoCota serves as the group, so the
    // subgroup's heading and total are hidden rather than repeating the group's.
    const bool comSubGrupo = dtoRelatorio->NivelSubGrupo >= 1;
    Sections("GroupHeaderSubGrupo").Visible = comSubGrupo;
    Sections("GroupFooterSubGrupo").Visible = comSubGrupo;
    // Product items of another kind print no line.
    linhas_ = DoTipo(ColecaoItens, static_cast<int>(ETipoCota::CotaProduto));
    posicao_ = 0;
    grupo_.clear();
    subGrupo_.clear();
}

// Derives the parent group's code from a subgroup code: its first NivelGrupo characters followed
// by NivelSubGrupo zeros. With levels 2 and 3, "01005" becomes "01000". FetchData calls it only
// with a NivelSubGrupo of 1 or more, which keeps the zero count from being negative.
void ar_SubRelMetaVendasCotaProduto::ObterDPGrupo(const std::string& subGrupo, std::string& codigo,
                                                  std::string& nome) {
    Protege("ObterDPGrupo", [&] {
        const auto nivel = static_cast<size_t>(std::max<int16_t>(dtoRelatorio->NivelGrupo, 0));
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->Codigo = subGrupo.substr(0, nivel) + std::string(static_cast<size_t>(dtoRelatorio->NivelSubGrupo), '0');
        auto mapa = cCrdCadastros().CrieMapGrupoProduto();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        // Set before the lookup, so that a group not found leaves the derived code with an empty
        // name and its lines still group together.
        codigo = rt::Trim(pedido->Codigo);
        nome.clear();
        if (!mapa->ObtemDadosGrupo(pedido)) return;
        auto grupos = pedido->colecao();
        if (grupos->Count() == 0) return;
        // The group found, not a new empty one.
        auto grupo = grupos->ItemAs<cDPGrupo>(rt::Variant(1));
        if (!grupo) return;
        codigo = rt::Trim(grupo->Codigo);
        nome = grupo->Nome;
    });
}

void ar_SubRelMetaVendasCotaProduto::FetchData(bool& eof) {
    if (posicao_ >= linhas_.size()) return;
    const dtoCotaApuracao& cota = *linhas_[posicao_++];
    const std::string subGrupo = rt::Trim(cota.GrupoCota);
    std::string grupo = subGrupo;
    // Captions change only when the code differs from the previous line's. Nothing here sorts the
    // lines, so a code that returns after another one sets its caption again.
    if (dtoRelatorio->NivelSubGrupo < 1) {
        if (grupo != grupo_) Controle<rpt::Label>("lblGrupo").Caption = "Grupo: " + Juntos({cota.GrupoCota, cota.NomeGrupoCota}, " - ");
    } else {
        if (subGrupo != subGrupo_)
            Controle<rpt::Label>("lblSubGrupo").Caption = "SubGrupo: " + Juntos({cota.GrupoCota, cota.NomeGrupoCota}, " - ");
        std::string nome;
        ObterDPGrupo(subGrupo, grupo, nome);
        if (grupo != grupo_) Controle<rpt::Label>("lblGrupo").Caption = "Grupo: " + Juntos({grupo, nome}, " - ");
    }
    // Stored after the comparisons; any earlier, each line would be compared with itself and no
    // caption would change.
    grupo_ = grupo;
    subGrupo_ = subGrupo;
    Campo("AgrupadorGrupo") = grupo;
    Campo("AgrupadorSubGrupo") = subGrupo;
    PreencheLinha(cota);
    eof = false;
}

// --- seller lines ---

ar_SubRelMetaVendaVendedorProduto::ar_SubRelMetaVendaVendedorProduto()
    : cLayoutLinhaMeta("ar_SubRelMetaVendaVendedorProduto") {
    auto& gh = AddGroup("GroupHeaderVendedor", "GroupFooterVendedor", "Agrupador");
    Rotulo(gh, "lblVendedor", "", 60, 40, 9000, 240, rpt::Alignment::Left, true);
    gh.Height = 320;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    CaixasDaLinha(d, 10);
    auto& sub = d.Add<rpt::SubReport>("SubRelMetaVendaProdutoVendedor");
    sub.Left = 0;
    sub.Top = 260;
    sub.Width = kLarguraMeta;
    sub.Height = 20;
    TotaisDaLinha(Sections("GroupFooterVendedor"), "txtVendedor", "TOTAL DO VENDEDOR");
}

// The detail is built 260 high and the sub-report sits at 260 with a height of 20, so 280 takes it
// in. Without products the section keeps the height of the line alone. A missing dtoRelatorio is
// passed over here, since DataInitialize raises for it.
void ar_SubRelMetaVendaVendedorProduto::ReportStart() {
    // The product lines grow below the seller's line.
    if (dtoRelatorio && dtoRelatorio->ApresentarProdutos) Sections("Detail").Height = 280;
}

void ar_SubRelMetaVendaVendedorProduto::DataInitialize() {
    if (!dtoRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
    DeclaraCamposDaLinha();
    Fields.Add("Agrupador");
    linhas_ = DoTipo(dtoRelatorio->DPMetaVendas()->ColecaoCotaVendedores(), static_cast<int>(ETipoCota::CotaVendedor));
    posicao_ = 0;
}

void ar_SubRelMetaVendaVendedorProduto::FetchData(bool& eof) {
    auto& sub = Controle<rpt::SubReport>("SubRelMetaVendaProdutoVendedor");
    // Cleared on each fetch, before the end test, so a seller never shows the products of the one
    // before.
    sub.Report.reset();
    if (posicao_ >= linhas_.size()) return;
    const auto& cota = linhas_[posicao_++];
    auto& rotulo = Controle<rpt::Label>("lblVendedor");
    // With products the seller's name is the group value, so heading and total follow the seller;
    // without them one constant value keeps all sellers in a single group with one heading and one
    // total.
    if (dtoRelatorio->ApresentarProdutos) {
        Campo("Agrupador") = cota->NomeCota;
        rotulo.Caption = "Vendedor: " + Juntos({cota->IDCadastro, cota->NomeCota}, " - ");
    } else {
        Campo("Agrupador") = std::string("Vendedor");
        rotulo.Caption = "Vendedores: ";
    }
    PreencheLinha(*cota);
    if (dtoRelatorio->ApresentarProdutos) {
        // The nested report needs both members before it runs: its DataInitialize raises without
        // dtoRelatorio and reads the quotas from ColecaoItens.
        auto produtos = rpt::New<ar_SubRelMetaVendasCotaProduto>();
        produtos->ColecaoItens = cota->ColecaoItens();
        produtos->dtoRelatorio = dtoRelatorio;
        sub.Report = produtos;
    }
    eof = false;
}

void ar_SubRelMetaVendaVendedorProduto::ReportEnd() { Controle<rpt::SubReport>("SubRelMetaVendaProdutoVendedor").Report.reset(); }

// --- the master ---

ar_RelMovimentoMetaVendas::ar_RelMovimentoMetaVendas() : cLayoutRelatorio("ar_RelMovimentoMetaVendas") {
    DocumentName = "Analise meta de vendas";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader");
    // y is the running top of the next row, so a row added here pushes down those after it and the
    // final section height.
    int y = 60 + BlocoCabecalhoPeriodo(ph, 60, kLarguraMeta);
    Linha(ph, "linCabecalho", y, 60, kLarguraMeta - 60);
    y += 60;
    // Each block is a first column and a column count, together covering the ten columns: the
    // second starts at 3300 + 3 * 1280 = 7140 and is 4 * 1280 - 50 = 5070 wide.
    const struct {
        const char* nome;
        size_t primeira, colunas;
    } blocos[] = {{"lblBlocoPeriodo", 0, 3}, {"lblBlocoAcumulado", 3, 4}, {"lblBlocoGeral", 7, 3}};
    for (const auto& b : blocos)
        Rotulo(ph, b.nome, "", EsquerdaColunaMeta(b.primeira), y, static_cast<int>(b.colunas) * kPassoColuna - 50, 240,
               rpt::Alignment::Center, true);
    y += 260;
    Rotulo(ph, "lblProduto", "Descrição", 60, y, kColunaDescricao, 240, rpt::Alignment::Left, true);
    for (size_t i = 0; i < kColunasMeta.size(); ++i)
        Rotulo(ph, std::string("lbl") + kColunasMeta[i].campo, kColunasMeta[i].legenda, EsquerdaColunaMeta(i), y,
               kPassoColuna - 50, 240, rpt::Alignment::Right, true);
    y += 260;
    Linha(ph, "linColunas", y, 60, kLarguraMeta - 60);
    ph.Height = y + 40;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 60);
    auto& sub = d.Add<rpt::SubReport>("SubRelMetaVendaCotaVendedor");
    sub.Left = 0;
    sub.Top = 20;
    sub.Width = kLarguraMeta;
    sub.Height = 20;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter");
    RodapePadrao(pf, Rodape::Rotulo, kLarguraMeta, true, "Página:");
}

void ar_RelMovimentoMetaVendas::DataInitialize() {
    if (!dtoRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, "Relatório análise da meta de vendas", colFiltros);
    // Gives the text of the filter with that key, or an empty text when the collection, the key or
    // the object is missing, so the header line stays blank instead of failing.
    const auto linha = [&](const char* chave) -> std::string {
        if (!colFiltros || !colFiltros->Exists(chave)) return {};
        auto f = colFiltros->ItemAs<cDPFiltroRelatorio>(rt::Variant(chave));
        return f ? f->Filtro + f->Condicao : std::string();
    };
    Controle<rpt::Label>("lblPeriodoInicio").Caption = linha("1");
    Controle<rpt::Label>("lblPeriodoFim").Caption = linha("2");
    Controle("SubRelMetaVendaCotaVendedor").Visible = dtoRelatorio->ApresentarVendedores;
    const auto meta = dtoRelatorio->DPMetaVendas();
    Controle<rpt::Label>("lblBlocoPeriodo").Caption =
        "PERÍODO: " + Data(dtoRelatorio->DataInicial) + " ATÉ " + Data(dtoRelatorio->DataFinal);
    // Runs from the goal's own start to the report's final date, while the general block spans the
    // whole goal up to DataEncerramento.
    Controle<rpt::Label>("lblBlocoAcumulado").Caption =
        "ACUMULADO: " + Data(meta->DataInicio) + " ATÉ " + Data(dtoRelatorio->DataFinal);
    Controle<rpt::Label>("lblBlocoGeral").Caption =
        "GERAL: " + Data(meta->DataInicio) + " ATÉ " + Data(meta->DataEncerramento);
}

// The sellers' report is attached once for the whole run, as the master fetches no rows of its
// own. When sellers are not requested or dtoRelatorio is missing, the sub-report stays empty; in
// the latter case DataInitialize raises.
void ar_RelMovimentoMetaVendas::ReportStart() {
    auto& sub = Controle<rpt::SubReport>("SubRelMetaVendaCotaVendedor");
    sub.Report.reset();
    if (!dtoRelatorio || !dtoRelatorio->ApresentarVendedores) return;
    auto vendedores = rpt::New<ar_SubRelMetaVendaVendedorProduto>();
    vendedores->dtoRelatorio = dtoRelatorio;
    sub.Report = vendedores;
}

void ar_RelMovimentoMetaVendas::ReportEnd() { Controle<rpt::SubReport>("SubRelMetaVendaCotaVendedor").Report.reset(); }
