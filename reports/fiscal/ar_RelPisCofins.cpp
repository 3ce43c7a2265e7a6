#include <reports/fiscal/ar_RelPisCofins.h>

#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>

#include <rt/Error.h>

#include <string_view>
#include <vector>

namespace {

constexpr int kLarguraPisCofins = 10640;

struct ColunaPisCofins {
    const char* campo;
    const char* legenda;
    int width;
    bool valor;
    int left = 0;
};
// Between two columns, two blanks of the values' face (8 points: a blank is
// 50 twips), wider than two of the 7-point headings': the columns never read
// as one, a rate or value aligned right beside the code after it ("0,33" and
// "01") nor one heading beside the next ("Vlr. Pis" and "CST Cofins").
constexpr int kEntreColunasPisCofins = 100;

// The columns side by side from the margin, each as wide as its heading or
// its widest value (a code of ten digits, an NCM of eight, amounts to
// 99.999,99), each heading in its values' box.
std::vector<ColunaPisCofins> Colunas() {
    // The description takes what the codes and rates leave, and wraps over
    // up to three lines: the invoice column after it no longer cuts it.
    std::vector<ColunaPisCofins> cols = {
        {"Codigo", "Cód Produto", 880, false},   {"Descricao", "Descrição", 1570, false},
        {"Nota", "N. Nota", 620, false},         {"NCM", "NCM", 720, false},
        {"CstPis", "CST Pis", 530, false},       {"PercPis", "% Pis", 490, true},
        {"ValorPis", "Vlr. Pis", 720, true},     {"CstCofins", "CST Cofins", 760, false},
        {"PercCofins", "% Cofins", 650, true},   {"ValorCofins", "Vlr. Cofins", 760, true},
        {"Quantidade", "Quantidade", 830, true}, {"ValorTotal", "Vlr. Total", 850, true},
    };
    int left = 60;
    for (ColunaPisCofins& c : cols) {
        c.left = left;
        left += c.width + kEntreColunasPisCofins;
    }
    return cols;
}

bool TotalizadaPisCofins(std::string_view c) {
    return c == "ValorPis" || c == "ValorCofins" || c == "ValorTotal" || c == "Quantidade";
}

} // namespace

cSubRelPisCofins::cSubRelPisCofins(std::string nome, std::string titulo, bool saidas)
    : cLayoutRelatorio(std::move(nome)), saidas_(saidas) {
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1", "Agrupador");
    Caixa(gh, "TipoAgrupamento", 60, 40, 1400).Font.Bold = true;
    Caixa(gh, "NomeAgrupador", 1500, 40, 3000).Font.Bold = true;
    Rotulo(gh, "lblTitulo", std::move(titulo), 60, 300, 4000, 240, rpt::Alignment::Left, true);
    const std::vector<ColunaPisCofins> colunas = Colunas();
    for (const ColunaPisCofins& c : colunas)
        Rotulo(gh, std::string_view(c.campo) == "NCM" ? std::string("lbl_ncm") : std::string("lbl") + c.campo,
               c.legenda, c.left, 580, c.width, 240, c.valor ? rpt::Alignment::Right : rpt::Alignment::Left, true)
            .Font.Size = 7;
    Linha(gh, "linColunas", 840, 60, kLarguraPisCofins - 60);
    gh.Height = 880;

    // A row holds three lines of the description, a line of its face under
    // the other.
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 585);
    for (const ColunaPisCofins& c : colunas) {
        const bool descricao = std::string_view(c.campo) == "Descricao";
        Caixa(d, c.campo, c.left, 10, c.width, c.valor ? FormatoValorCurto : "",
              c.valor ? rpt::Alignment::Right : rpt::Alignment::Left, descricao ? 565 : 240)
            .MultiLine = descricao;
    }

    auto& gf = Sections("GroupFooter1");
    Linha(gf, "linTotais", 20, 60, kLarguraPisCofins - 60);
    Rotulo(gf, "lblTotalGeral", "Total Geral:", 60, 60, 1400, 240, rpt::Alignment::Left, true);
    for (const ColunaPisCofins& c : colunas) {
        if (!TotalizadaPisCofins(c.campo)) continue;
        // The quantity's sum a line under the amounts': beside the total
        // value's, the sums of a month past a million would run together.
        const int top = std::string_view(c.campo) == "Quantidade" ? 320 : 60;
        auto& t = Caixa(gf, std::string("txtTotal") + c.campo, c.left - 300, top, c.width + 300, FormatoValorCurto,
                        rpt::Alignment::Right);
        t.DataField = c.campo;
        t.Summary = rpt::SummaryType::Sum;
        t.Font.Bold = true;
    }
    gf.Height = 660;
}

void cSubRelPisCofins::DataInitialize() {
    if (!dtoRelPisCofins) rt::Raise(rt::errnum::ObjectNotSet);
    DeclaraCampos({"TipoAgrupamento", "Agrupador", "NomeAgrupador", "Codigo", "Descricao", "Nota", "NCM", "CstPis",
                   "PercPis", "ValorPis", "CstCofins", "PercCofins", "ValorCofins", "Quantidade", "ValorTotal"});
    agrupado_ = !dtoRelPisCofins->TipoAgrupamento.empty();
    Controle<rpt::Label>("lbl_ncm").Caption = agrupado_ ? "CFOP" : "NCM";
    // The side's rows as they stream from the mapper, or its collection.
    if (auto& linhas = saidas_ ? dtoRelPisCofins->linhasSaida : dtoRelPisCofins->linhasEntrada)
        cursor_.Inicia(std::move(linhas));
    else
        cursor_.Inicia(saidas_ ? dtoRelPisCofins->colRelPisCofins() : dtoRelPisCofins->colEntrada());
}

void cSubRelPisCofins::FetchData(bool& eof) {
    auto item = cursor_.Proxima<cDPItemMovimentacao>();
    if (!item) return;
    auto produto = item->cDPProduto();
    Campo("Codigo") = produto->Codigo;
    Campo("Descricao") = produto->Descricao;
    Campo("Nota") = item->Movimentacao()->DPNotas()->NumeroNota;
    Campo("NCM") = agrupado_ ? item->CFOP : produto->CodigoNCM;
    Campo("CstPis") = item->CSTPIS;
    Campo("PercPis") = item->ObtenhaValorTributo(eTipoTributo::PIS, eTipoValor::Percentual);
    Campo("ValorPis") = item->ObtenhaValorTributo(eTipoTributo::PIS, eTipoValor::Valor);
    Campo("CstCofins") = item->CstCofins;
    Campo("PercCofins") = item->ObtenhaValorTributo(eTipoTributo::COFINS, eTipoValor::Percentual);
    Campo("ValorCofins") = item->ObtenhaValorTributo(eTipoTributo::COFINS, eTipoValor::Valor);
    Campo("Quantidade") = item->Quantidade;
    Campo("ValorTotal") = item->ValorFinal;
    if (dtoRelPisCofins->TipoAgrupamento == "Por NCM") {
        Campo("Agrupador") = produto->CodigoNCM;
        Campo("NomeAgrupador") = produto->CodigoNCM;
        Campo("TipoAgrupamento") = std::string("Por NCM");
    }
    eof = false;
}

void cSubRelPisCofins::ReportEnd() { cursor_.Libera(); }

ar_SubRelPisCofinsSaida::ar_SubRelPisCofinsSaida()
    : cSubRelPisCofins("ar_SubRelPisCofinsSaida", "NOTAS SAIDAS", true) {}

ar_SubRelPisCofinsEntrada::ar_SubRelPisCofinsEntrada()
    : cSubRelPisCofins("ar_SubRelPisCofinsEntrada", "NOTAS ENTRADAS", false) {}

ar_RelPisCofins::ar_RelPisCofins() : cLayoutRelatorio("ar_RelPisCofins") {
    DocumentName = "Relatório Pis/Cofins";
    constexpr int largura = 10900;
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    const int y = 60 + BlocoCabecalho(ph, 60, largura);
    Linha(ph, "linCabecalho", y, 60, largura - 60);
    ph.Height = y + 40;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    int top = 20;
    for (const char* nome : {"subRelPisCofinsSaida", "SubRelPisCofinsEntrada"}) {
        auto& sub = d.Add<rpt::SubReport>(nome);
        sub.Top = top;
        sub.Width = largura;
        sub.Height = 40;
        top += 60;
    }
    d.Height = top;
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, largura, true);
}

void ar_RelPisCofins::DataInitialize() {
    if (!dtoRelPisCofins) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, dtoRelPisCofins->NomeRelatorio, dtoRelPisCofins->colFiltros());
}

void ar_RelPisCofins::ReportStart() {
    auto saida = rpt::New<ar_SubRelPisCofinsSaida>();
    saida->dtoRelPisCofins = dtoRelPisCofins;
    Controle<rpt::SubReport>("subRelPisCofinsSaida").Report = saida;
    auto entrada = rpt::New<ar_SubRelPisCofinsEntrada>();
    entrada->dtoRelPisCofins = dtoRelPisCofins;
    Controle<rpt::SubReport>("SubRelPisCofinsEntrada").Report = entrada;
}

void ar_RelPisCofins::ReportEnd() {
    Controle<rpt::SubReport>("subRelPisCofinsSaida").Report.reset();
    Controle<rpt::SubReport>("SubRelPisCofinsEntrada").Report.reset();
}
