/*
 * Places the columns of a landscape sales listing and fills them one product row at a time. The
 * constructor builds headings and detail boxes from one table and leaves subtotals and totals to
 * the engine's summary boxes, so the fetch code holds no running sums. At the start of a run
 * DataInitialize declares the fields, resets the walk and decides whether the supplier bands show.
 * FetchData then takes the next row from the stream if there is one, or else from the recordset,
 * and passes it to PreencheLinha. It clears eof when a row was filled; returning without touching
 * it ends the report.
 */
#include <reports/vendas/relatorios/ar_relatorio_vendas_geral.h>

#include <core/cUtlGeral.h>
#include <domain/relatorios/cDPLinhaVendaGeral.h>
#include <domain/relatorios/dtoRelVendaGeral.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

namespace {

constexpr int kLarguraVendaGeral = 16400;  // landscape A4 within 200-twip margins

// One printed column. Heading and detail box share an entry and so stay aligned, but the footer
// sums repeat the left and width as literals: moving QtdeVendas from 12700 means moving its
// subtotal and its total as well.
struct ColunaVendaGeral {
    const char* legenda;
    const char* caixa;
    const char* campo;
    int left, width;
    bool direita;
};
const ColunaVendaGeral kColunasVendaGeral[] = {
    {"Código", "txt_codigoProduto", "CodigoProduto", 60, 1500, false},
    {"Referência", "txt_referenciaProduto", "ReferenciaProduto", 1600, 1500, false},
    {"Cor", "txt_corProduto", "CorProduto", 3140, 1200, false},
    {"Tamanho", "txt_tamanhoProduto", "TamanhoProduto", 4380, 1000, false},
    {"Descrição", "txt_descricaoProduto", "DescricaoProduto", 5420, 5600, false},
    {"Qtde Estoque", "txt_qtdeEstoque", "QtdeEstoque", 11060, 1600, true},
    {"Qtde Vendas", "txt_qtdeVendas", "QtdeVendas", 12700, 1600, true},
    {"Valor Venda", "txt_valorVendas", "ValorVendas", 14340, 1800, true},
};

double NuloZero(const rt::Variant& v) { return rt::CDbl(cUtlGeral().TrataNulos(v, false)); }

} // namespace

ar_relatorio_vendas_geral::ar_relatorio_vendas_geral() : cLayoutRelatorio("ar_relatorio_vendas_geral") {
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 0);
    rh.Height = BlocoCabecalho(rh, 60, kLarguraVendaGeral) + 120;
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 320);
    // The group follows the Agrupador field, so the rows must arrive ordered by supplier. A
    // supplier coming back after another one would open a second group with its own subtotal.
    auto& gh = AddGroup("ghAgrupador", "gfAgrupador", "Agrupador");
    gh.Height = 300;
    Rotulo(gh, "lblAgrupador", "Fornecedor:", 60, 40, 10000, 240, rpt::Alignment::Left, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    for (const ColunaVendaGeral& c : kColunasVendaGeral) {
        const auto alinhamento = c.direita ? rpt::Alignment::Right : rpt::Alignment::Left;
        // The label's name skips the four characters of the box's prefix, so "txt_corProduto"
        // gives "lblcorProduto". A box name in the table therefore needs a prefix of that length.
        Rotulo(ph, std::string("lbl") + (c.caixa + 4), c.legenda, c.left, 40, c.width, 240, alinhamento, true);
        auto& t = Caixa(d, c.caixa, c.left, 10, c.width, {}, alinhamento);
        t.DataField = c.campo;
        // The string_view makes this a comparison of text; two bare char pointers would be
        // compared by address.
        if (std::string_view(c.campo) == "ValorVendas") t.OutputFormat = FormatoValor;
    }
    Linha(ph, "linColunas", 280, 60, kLarguraVendaGeral - 60);
    // Returns the box it adds, so that a caller can still change its format or alignment. The same
    // field is summed per supplier in gfAgrupador and over the whole report in ReportFooter.
    auto soma = [](rpt::Section& s, const char* nome, const char* campo, int left, int width, int top,
                   rpt::SummaryType tipo = rpt::SummaryType::Sum) -> rpt::TextBox& {
        auto& t = Caixa(s, nome, left, top, width, {}, rpt::Alignment::Right);
        t.DataField = campo;
        t.Summary = tipo;
        t.Font.Bold = true;
        return t;
    };
    auto& gf = Sections("gfAgrupador");
    gf.Height = 320;
    Rotulo(gf, "lblSubTotal", "Sub Total do Fornecedor: ", 5420, 40, 5600, 240, rpt::Alignment::Right, true);
    soma(gf, "txtSubQtdeEstoque", "QtdeEstoque", 11060, 1600, 40);
    soma(gf, "txtSubQtdeVendas", "QtdeVendas", 12700, 1600, 40);
    soma(gf, "txtSubValorVendas", "ValorVendas", 14340, 1800, 40).OutputFormat = FormatoValor;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraVendaGeral, true, "Página:");

    // Each grand total under the column it sums, its caption just left of
    // it: one row per total, stepping right with the columns.
    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 900);
    Linha(rf, "linTotais", 20, 60, kLarguraVendaGeral - 60);
    Rotulo(rf, "lblTotEstoque", "Tot. Estoque", 9800, 60, 1200, 240, rpt::Alignment::Right, true);
    soma(rf, "txtTotQtdeEstoque", "QtdeEstoque", 11060, 1600, 60);
    Rotulo(rf, "lblTotVendas", "Tot. Vendas", 11060, 320, 1600, 240, rpt::Alignment::Right, true);
    soma(rf, "txtTotQtdeVendas", "QtdeVendas", 12700, 1600, 320);
    Rotulo(rf, "lblTotValorVendas", "Tot.valor Vendas", 12700, 580, 1600, 240, rpt::Alignment::Right, true);
    soma(rf, "txtTotValorVendas", "ValorVendas", 14340, 1800, 580).OutputFormat = FormatoValor;
    Rotulo(rf, "lblTotItens", "Tot. Itens", 60, 60, 1200, 240, rpt::Alignment::Left, true);
    soma(rf, "txtTotItens", "CodigoProduto", 1300, 900, 60, rpt::SummaryType::Count).Alignment = rpt::Alignment::Left;
    // Within the sheet's printable width.
    Estreita(16400, 16150);
}

void ar_relatorio_vendas_geral::DataInitialize() {
    // The heading, the grouping test and PreencheLinha read the filters without a null check, so a
    // caller that hands none gets a default object.
    if (!dtoVendaGeral) dtoVendaGeral = std::make_shared<dtoRelVendaGeral>();
    MontaCabecalho(true, "Relatório Vendas Geral", dtoVendaGeral->colFiltros());
    DeclaraCampos({"Agrupador", "NomeAgrupador", "CodigoProduto", "DescricaoProduto", "ReferenciaProduto", "CorProduto",
                   "TamanhoProduto", "QtdeEstoque", "QtdeVendas", "ValorVendas"});
    linha_ = 0;
    fornecedor_.clear();
    const bool agrupa = dtoVendaGeral->ComFiltroPorFornecedor;
    Sections("ghAgrupador").Visible = agrupa;
    Sections("gfAgrupador").Visible = agrupa;
    if (linhas) {
        cursor_.Inicia(linhas);
        return;
    }
    if (rsVendaGeral) rsVendaGeral->MoveFirst();
}

void ar_relatorio_vendas_geral::FetchData(bool& eof) {
    if (linhas) {
        for (;;) {
            auto linha = cursor_.Proxima<cDPLinhaVendaGeral>();
            if (!linha) return;
            // Skipped rows are passed over inside the same call, because returning without a row
            // would end the report.
            if (rt::CStr(cUtlGeral().TrataNulos(linha->Ordem, true)) != "V") continue;
            PreencheLinha(*linha);
            eof = false;
            return;
        }
    }
    if (!rsVendaGeral) return;
    ado::Recordset& rs = *rsVendaGeral;
    // The row counter follows the recordset's position, the skipped rows too.
    for (;;) {
        // Raised before the test, so the count starts at 1: with three records the fourth pass
        // finds 4 > 3 and ends the report.
        if (++linha_ > rs.RecordCount() || rs.Eof()) return;
        if (rt::CStr(cUtlGeral().TrataNulos(rs("ordem"), true)) == "V") break;
        rs.MoveNext();
    }
    PreencheLinha(*cDPLinhaVendaGeral::DoRegistro(rs));
    rs.MoveNext();
    eof = false;
}

void ar_relatorio_vendas_geral::PreencheLinha(const cDPLinhaVendaGeral& l) {
    // Without grouping each row carries the same blank key, so the group does not break between
    // rows.
    std::string chave = " ";
    if (dtoVendaGeral->ComFiltroPorFornecedor) {
        const std::string codigo = rt::CStr(cUtlGeral().TrataNulos(l.CodigoFornecedor, true));
        const std::string nome = rt::CStr(cUtlGeral().TrataNulos(l.NomeFornecedor, true));
        // The key keeps both parts; the heading prints the ones there are.
        chave = codigo + " - " + nome;
        if (chave != fornecedor_) {
            fornecedor_ = chave;
            Controle<rpt::Label>("lblAgrupador").Caption = "Fornecedor: " + Juntos({codigo, nome}, " - ");
        }
    }
    Campo("Agrupador") = chave;
    Campo("CodigoProduto") = l.CodigoProduto;
    Campo("DescricaoProduto") = l.NomeProduto;
    Campo("ReferenciaProduto") = l.Referencia;
    Campo("CorProduto") = l.Cor;
    Campo("TamanhoProduto") = l.Locacao2;
    Campo("QtdeEstoque") = NuloZero(l.QuantidadeEstoque);
    Campo("QtdeVendas") = NuloZero(l.QuantidadeVenda) - NuloZero(l.QuantidadeDevolvida);
    // Net of discounts on both sides: 500 sold with 50 off, less 100 returned that had carried 10
    // off, gives 450 - 90 = 360. More returned than sold gives a negative value.
    Campo("ValorVendas") = (NuloZero(l.ValorVenda) - NuloZero(l.DescontoProduto)) -
                           (NuloZero(l.ValorBrutoDevolvido) - NuloZero(l.DescontoProdutoDevolvido));
}

void ar_relatorio_vendas_geral::ReportEnd() {
    // The cursor lets go of the stream before the stream itself is dropped. The recordset is kept
    // until Terminate, since DataInitialize can rewind it.
    cLayoutRelatorio::ReportEnd();
    cursor_.Libera();
    linhas.reset();
}

void ar_relatorio_vendas_geral::Terminate() {
    rsVendaGeral.reset();
    linhas.reset();
}
