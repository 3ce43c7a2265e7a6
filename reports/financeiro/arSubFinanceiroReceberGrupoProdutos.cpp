/*
 * Prints one line per record, grouped by the text in Agrupador, and sums ValorGrupoTitulo per
 * group and for the whole report. The constructor builds headings and detail boxes from one column
 * table, and each box is bound to a declared field by DataField. DataInitialize fills the report
 * header and starts the cursor, so it has to run before the first FetchData. FetchData then moves
 * one record per call into the fields and keeps the current group text in grupo_, and ReportEnd
 * releases the cursor.
 */
#include <reports/financeiro/arSubFinanceiroReceberGrupoProdutos.h>

#include <domain/financeiro/dtoRelFinanceiro.h>
#include <domain/financeiro/dtoRelFinanceiroGrupoProduto.h>

#include <rt/Format.h>

namespace {

// Right-hand limit for the date label, the rules and the page footer. The last column ends at
// 15020 + 1500 = 16520, just inside it.
constexpr int kLarguraGrupoProdutos = 16600;

// One row describes both a heading and its detail box. campo is also the DataField, so it must be
// one of the names given to DeclaraCampos.
struct ColunaGrupoProdutos {
    const char* legenda;
    const char* campo;
    int left, width;
    bool valor;
};
// Neighbouring columns stand 40 apart: the first ends at 60 + 1400 = 1460 and the next starts at
// 1500. Widening one means moving those to its right.
const ColunaGrupoProdutos kColunasGrupoProdutos[] = {
    {"Título", "NumeroTitulo", 60, 1400, false},
    {"Nota Fiscal", "NotaFiscal", 1500, 1200, false},
    {"Cliente", "CodigoCliente", 2740, 800, false},
    {"Nome do Cliente", "NomeCliente", 3580, 3600, false},
    {"Emissão", "Emissao", 7220, 1100, false},
    {"Vencimento", "Vencimento", 8360, 1100, false},
    {"Grupo", "CodigoGrupo", 9500, 800, false},
    {"Nome do Grupo", "NomeGrupo", 10340, 2240, false},
    {"Valor do Grupo no Título", "ValorGrupoTitulo", 12620, 2360, true},
    {"Valor do título", "ValorTitulo", 15020, 1500, true},
};

} // namespace

arSubFinanceiroReceberGrupoProdutos::arSubFinanceiroReceberGrupoProdutos()
    : cLayoutRelatorio("arSubFinanceiroReceberGrupoProdutos") {
    DeclaraCampos({"NumeroTitulo", "NotaFiscal", "CodigoCliente", "NomeCliente", "Emissao", "Vencimento",
                   "CodigoGrupo", "NomeGrupo", "ValorGrupoTitulo", "ValorTitulo", "ValorComissao", "Agrupador",
                   "ValorTotalGeral", "ValorGrupoGeral"});
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 1100);
    Rotulo(rh, "lblEmpresaFixo", "Empresa    :", 60, 60, 1100, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "lblempresa", "", 1200, 60, 6000, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "lbl_cidade", "", 7300, 60, 3000);
    Rotulo(rh, "lbl_data_atual", "", kLarguraGrupoProdutos - 1500, 60, 1440, 240, rpt::Alignment::Right);
    Rotulo(rh, "lblRelatorioFixo", "Relatório   :", 60, 320, 1100, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "lbl_tiporelatorio", "", 1200, 320, 8000, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "lblPeriodoFixo", "Periodo:", 60, 580, 1100, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "lbl_data_inicial", "", 1200, 580, 1600);
    Rotulo(rh, "lbl_data_final", "", 2900, 580, 1600);
    Rotulo(rh, "lblStatusFixo", "Status:", 60, 840, 1100, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "lblStatus", "", 1200, 840, 3000);
    AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);

    // The group follows the field Agrupador, so FetchData has to fill it for each record.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1", "Agrupador");
    gh.Height = 620;
    Rotulo(gh, "lblGhAgrupador", "", 60, 60, kLarguraGrupoProdutos - 120, 260, rpt::Alignment::Left, true);
    for (const ColunaGrupoProdutos& c : kColunasGrupoProdutos)
        Rotulo(gh, std::string("lbl") + c.campo, c.legenda, c.left, 360, c.width, 240,
               c.valor ? rpt::Alignment::Right : rpt::Alignment::Left, true);

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    for (const ColunaGrupoProdutos& c : kColunasGrupoProdutos) {
        // Money is tested first, then the two date fields by name: ValorTitulo gets the money
        // format, Emissao the date format, NomeGrupo none. The std::string wrapping makes the
        // comparison one of text, not of pointers.
        const std::string formato = c.valor ? FormatoValorCurto
                                    : (std::string(c.campo) == "Emissao" || std::string(c.campo) == "Vencimento")
                                        ? "dd/mm/yyyy"
                                        : "";
        auto& t = Caixa(d, std::string("txt") + c.campo, c.left, 20, c.width, formato,
                        c.valor ? rpt::Alignment::Right : rpt::Alignment::Left);
        t.DataField = c.campo;
    }

    auto& gf = Sections("GroupFooter1");
    gf.Height = 360;
    Rotulo(gf, "lblTotalGrupo", "Total do grupo", 10340, 40, 2600, 240, rpt::Alignment::Right, true);
    // Ends at 12980 + 2000 = 14980, the right edge of the ValorGrupoTitulo column (12620 + 2360).
    // The share is summed, not ValorTitulo, which repeats on each line of a split title: 100 split
    // 60 and 40 would count as 200.
    auto& totalGrupo = Caixa(gf, "txtTotalVendaGrupo", 12980, 40, 2000, FormatoValorCurto, rpt::Alignment::Right);
    totalGrupo.DataField = "ValorGrupoTitulo";
    totalGrupo.Summary = rpt::SummaryType::Sum;
    Linha(gf, "linGrupo", 320, 60, kLarguraGrupoProdutos - 60);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraGrupoProdutos, true, "Página:");

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 360);
    Rotulo(rf, "lblTotalGeral", "Total Financeiro Por Grupo", 9340, 60, 3600, 240, rpt::Alignment::Right, true);
    // Bound like the group's total; the section it stands in makes it the grand total.
    auto& total = Caixa(rf, "txtTotalComissao", 12980, 60, 2000, FormatoValorCurto, rpt::Alignment::Right);
    total.DataField = "ValorGrupoTitulo";
    total.Summary = rpt::SummaryType::Sum;
    // Drawn for the sheet's whole width: narrowed within margins of its own.
    Estreita(16600, 16100);
}

void arSubFinanceiroReceberGrupoProdutos::DataInitialize() {
    // An empty request stands in when none was given, since the lines below dereference it.
    if (!dtoRelatorio) dtoRelatorio = std::make_shared<dtoRelFinanceiro>();
    MontaCabecalho(false, "Relatório Financeiro por grupo de produtos");
    Controle<rpt::Label>("lbl_data_inicial").Caption = "De " + rt::Format(rt::Variant(dtoRelatorio->DataInicio), "dd/mm/yyyy");
    Controle<rpt::Label>("lbl_data_final").Caption = "Até " + rt::Format(rt::Variant(dtoRelatorio->DataFinal), "dd/mm/yyyy");
    Controle<rpt::Label>("lblStatus").Caption = dtoRelatorio->Status;
    cursor_.Inicia(linhas, dtoRelatorio->Itens());
    // A new run must not compare its first record with the last group of the previous one.
    grupo_.clear();
}

void arSubFinanceiroReceberGrupoProdutos::FetchData(bool& eof) {
    auto r = cursor_.Proxima<dtoRelFinanceiroGrupoProduto>();
    // At the end of the rows eof stays as the caller passed it; it becomes false only after a
    // record has filled the fields.
    if (!r) return;
    // Compares with the previous record alone, so the records of one group are expected to arrive
    // together.
    if (r->Agrupador != grupo_) {
        grupo_ = r->Agrupador;
        Controle<rpt::Label>("lblGhAgrupador").Caption = grupo_;
    }
    Campo("Agrupador") = grupo_;
    Campo("NumeroTitulo") = r->NumeroTitulo;
    Campo("NotaFiscal") = r->NotaFiscal;
    Campo("CodigoCliente") = r->CodigoCliente;
    Campo("NomeCliente") = r->NomeCliente;
    Campo("Emissao") = r->Emissao;
    Campo("Vencimento") = r->Vencimento;
    Campo("CodigoGrupo") = r->CodigoGrupo;
    Campo("NomeGrupo") = r->NomeGrupo;
    Campo("ValorGrupoTitulo") = r->ValorGrupoTitulo;
    Campo("ValorTitulo") = r->ValorTitulo;
    eof = false;
}

void arSubFinanceiroReceberGrupoProdutos::ReportEnd() { cursor_.Libera(); }
