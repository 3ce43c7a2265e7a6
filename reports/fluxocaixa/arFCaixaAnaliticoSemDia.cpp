/*
 * Lays out and fills the cash flow by period: the bearers' balances on top, then the weekly or
 * daily projection with its totals. DataInitialize runs the bearers' block first because the
 * projection takes its opening balance from the total field that block fills. The mapper computes
 * the projection from that balance, and this code only passes the rows on to a sub-report and the
 * totals to their fields.
 */
#include <reports/fluxocaixa/arFCaixaAnaliticoSemDia.h>

#include <reports/fluxocaixa/arSubFCaixa.h>

#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPRelatorioFCaixaResultado.h>
#include <domain/interfaces/cIMapRelatoriosFluxoCaixa.h>

#include <rt/Convert.h>
#include <rt/Format.h>

arFCaixaAnaliticoSemDia::arFCaixaAnaliticoSemDia() : cLayoutFCaixa("arFCaixaAnaliticoSemDia") {
    DocumentName = "Fluxo de Caixa Por Período";
    CabecalhoERodape();
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    Rotulo(d, "lblSaldoPortadores", "Saldo dos Portadores", 0, 40, 4000, 260, rpt::Alignment::Left, true).Font.Size =
        10;
    SubRelatorio(d, "SubPortadores", 320);
    Rotulo(d, "lblTotalPortadores", "Total", 0, 400, 2600, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtSaldoTotalPortadores", 7500, 400, 1500, FormatoValor, rpt::Alignment::Right).Font.Bold = true;
    struct Titulo {
        const char* nome;
        const char* legenda;
        int left, width;
    };
    // Left and width repeat the columns of arSubFCaixaAnaliticoSemDia, so captions stand over
    // their values; a column moved there has to move here as well. The caption at left 0 is the
    // text column and the only one aligned left.
    const Titulo titulos[] = {
        {"lblDtVencimento", "Dt. Vencimento", 0, 1600}, {"lblAReceber", "A Receber", 1700, 1300},
        {"lblAPagar", "A Pagar", 3100, 1300},           {"lblVariacao", "Variação", 4500, 1300},
        {"lblSubTotal", "Sub Total", 5900, 1500},       {"lblSaldoFinal", "Saldo Final", 7500, 1500}};
    for (const Titulo& t : titulos)
        Rotulo(d, t.nome, t.legenda, t.left, 780, t.width, 240, t.left ? rpt::Alignment::Right : rpt::Alignment::Left,
               true);
    SubRelatorio(d, "SubSemanalDiario", 1060);
    Rotulo(d, "lblTotal", "Total", 0, 1140, 1600, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtTotalReceber", 1700, 1140, 1300, FormatoValor, rpt::Alignment::Right).Font.Bold = true;
    Caixa(d, "txtTotalPagar", 3100, 1140, 1300, FormatoValor, rpt::Alignment::Right).Font.Bold = true;
    // Stands under "Sub Total" (left 5900). The variation and the final balance have no total box.
    Caixa(d, "txtTotal", 5900, 1140, 1500, FormatoValor, rpt::Alignment::Right).Font.Bold = true;
    d.Height = 1420;
}

void arFCaixaAnaliticoSemDia::DataInitialize() {
    IniciaDados({"txtEmpresa", "txtRelatorio", "txtPeriodo", "txtSaldoTotalPortadores", "txtTotalReceber",
                 "txtTotalPagar", "txtTotal", "txtRodape"});
    // The returned total is not used: GerarSubSemanalDiario reads the field instead, so this call
    // has to precede it.
    GerarSubPortadores("txtSaldoTotalPortadores");
    GerarSubSemanalDiario();
}

void arFCaixaAnaliticoSemDia::GerarSubSemanalDiario() {
    Bloco("GerarSubSemanalDiario", [&] {
        // The projection starts at the bearers' total as it prints (two
        // decimals), not at its unrounded value.
        const rt::Variant& impresso = Campo("txtSaldoTotalPortadores");
        // Formatting and reading back rounds to what the reader sees: 1234.567 prints with two
        // decimals and comes back as 1234.57. An empty field, left by a bearers' block without
        // data, starts the projection at 0.
        double saldo = impresso.IsEmpty() ? 0.0 : rt::CDbl(rt::Variant(rt::Format(impresso, FormatoValor)));
        std::shared_ptr<cDPRelatorioFCaixaResultado> r;
        // The comparison is with the exact texts of the screen's period combo, accent included.
        // Any other text leaves r null, and the block ends with no rows and no totals.
        if (DPFiltros->TipoPeriodo == "Semanal")
            r = Mapa().ObterRegistrosSemanal(DPFiltros, saldo);
        else if (DPFiltros->TipoPeriodo == "Diário")
            r = Mapa().ObterRegistrosDiario(DPFiltros, saldo);
        if (!r) return;
        auto sub = rpt::New<arSubFCaixaAnaliticoSemDia>();
        sub->colRegistros = r->Registros;
        Controle<rpt::SubReport>("SubSemanalDiario").Report = sub;
        Campo("txtTotalReceber") = r->TotalReceber;
        Campo("txtTotalPagar") = r->TotalPagar;
        Campo("txtTotal") = r->SubTotal;
    });
}
