/*
 * Lays out and fills the general cash-flow report, whose one detail band stacks headings, totals
 * and four sub-reports. The constructor only places named controls; when the data starts,
 * DataInitialize declares the fields by name and runs the blocks one after another. A block asks
 * the mapper for its rows, hands them to a fresh sub-report and copies its totals, where it has
 * them, into the fields. The bearers' total travels from its own block to the forecast through a
 * member, which fixes the order of those two.
 */
#include <reports/fluxocaixa/arFCaixaAnaliticoGeral.h>

#include <reports/fluxocaixa/arSubFCaixa.h>

#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPRelatorioFCaixaResultado.h>
#include <domain/interfaces/cIMapRelatoriosFluxoCaixa.h>

namespace {

// The four amount columns of the portfolios and the forecast.
constexpr int kColunasGeral[] = {2700, 4300, 5900, 7500};

} // namespace

arFCaixaAnaliticoGeral::arFCaixaAnaliticoGeral() : cLayoutFCaixa("arFCaixaAnaliticoGeral") {
    DocumentName = "Fluxo de Caixa Analítico Geral";
    CabecalhoERodape();
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // The counter starts at -1 for the caption over the text column: it sits at left 0, is 2600
    // wide and left-aligned. The next ones take kColunasGeral[0] to [3], right-aligned over the
    // amounts. Names end in the counter plus one, so "lblReceber" yields "lblReceber0" to
    // "lblReceber4". Five captions are the limit; a sixth would read past the array.
    auto titulos = [&](const char* prefixo, int top, std::initializer_list<const char*> legendas) {
        int i = -1;
        for (const char* l : legendas) {
            const int left = i < 0 ? 0 : kColunasGeral[i];
            Rotulo(d, std::string(prefixo) + std::to_string(i + 1), l, left, top, i < 0 ? 2600 : 1500, 240,
                   i < 0 ? rpt::Alignment::Left : rpt::Alignment::Right, true);
            ++i;
        }
    };
    // Field names go to the amount columns in the order given, the first at 2700 and the fourth at
    // 7500, so at most four fit. Their order has to follow the captions above them.
    auto totais = [&](const char* rotulo, int top, std::initializer_list<const char*> campos) {
        Rotulo(d, rotulo, "Total", 0, top, 2600, 240, rpt::Alignment::Left, true);
        int i = 0;
        for (const char* c : campos)
            Caixa(d, c, kColunasGeral[i++], top, 1500, FormatoValor, rpt::Alignment::Right).Font.Bold = true;
    };
    Rotulo(d, "lblCarteiraReceber", "Carteira a Receber", 0, 40, 4000, 260, rpt::Alignment::Left, true).Font.Size = 10;
    titulos("lblReceber", 320, {"Lançados", "Lançados", "Recebidos", "Atrasados", "Saldos"});
    SubRelatorio(d, "SubCarteiraReceber", 600);
    totais("lblTotalReceber", 680,
           {"txtTotalLancadosRec", "txtTotalRecebidos", "txtTotalAtrasadosRec", "txtTotalSaldoRec"});
    Rotulo(d, "lblVariacaoPerc", "Variação %", 3600, 960, 2200, 240, rpt::Alignment::Right, true);
    Caixa(d, "txtVariacaoPerc", 5900, 960, 1500, FormatoValor, rpt::Alignment::Right);
    Rotulo(d, "lblSaldoVariacao", "Saldo com Variação", 3600, 1240, 3800, 240, rpt::Alignment::Right, true);
    Caixa(d, "txtSaldoVariacao", 7500, 1240, 1500, FormatoValor, rpt::Alignment::Right).Font.Bold = true;

    Rotulo(d, "lblCarteiraPagar", "Carteira a Pagar", 0, 1620, 4000, 260, rpt::Alignment::Left, true).Font.Size = 10;
    titulos("lblPagar", 1900, {"Lançados", "Lançados", "Pagos", "Atrasados", "Saldos"});
    SubRelatorio(d, "SubCarteiraPagar", 2180);
    totais("lblTotalPagar", 2260, {"txtTotalLancadosPag", "txtTotalPagos", "txtTotalAtrasadosPag", "txtTotalSaldoPag"});

    Rotulo(d, "lblPortadores", "Portadores", 0, 2640, 4000, 260, rpt::Alignment::Left, true).Font.Size = 10;
    Rotulo(d, "lblSaldoPortadores", "Saldo", 7500, 2640, 1500, 240, rpt::Alignment::Right, true);
    SubRelatorio(d, "SubPortadores", 2920);
    Rotulo(d, "lblTotalPortadores", "Total", 0, 3000, 2600, 240, rpt::Alignment::Left, true);
    Caixa(d, "txtTotalSaldoPortadores", 7500, 3000, 1500, FormatoValor, rpt::Alignment::Right).Font.Bold = true;

    titulos("lblPrevisao", 3380, {"Previsão", "Recebimentos", "Pagamentos", "Sub Saldo", "Saldo Final"});
    SubRelatorio(d, "SubPrevisao", 3660);
    // The band was added with height 0 and gets its real one here: SubPrevisao starts at 3660 and
    // is 40 high, ending at 3700, which leaves 40 below it. A control added further down needs a
    // larger value.
    d.Height = 3740;
}

void arFCaixaAnaliticoGeral::DataInitialize() {
    // Has to come first: it obtains the mapper that Mapa() dereferences and declares the fields
    // the blocks write through Campo. If it raises, no block runs.
    IniciaDados({"txtEmpresa", "txtRelatorio", "txtPeriodo", "txtRodape", "txtTotalLancadosRec", "txtTotalRecebidos",
                 "txtTotalAtrasadosRec", "txtTotalSaldoRec", "txtTotalLancadosPag", "txtTotalPagos",
                 "txtTotalAtrasadosPag", "txtTotalSaldoPag", "txtTotalSaldoPortadores", "txtVariacaoPerc",
                 "txtSaldoVariacao", "txtDataAtual"});
    GerarSubCarteiraReceber();
    GerarSubCarteiraPagar();
    // Kept for GerarSubPrevisao, which must therefore stay after this line. The value is 0 when
    // the bearers' block got no data, and the forecast then starts from zero.
    totalPortadores_ = GerarSubPortadores("txtTotalSaldoPortadores");
    GerarSubPrevisao();
}

void arFCaixaAnaliticoGeral::GerarSubCarteiraReceber() {
    Bloco("GerarSubCarteiraReceber", [&] {
        // The retroactive filter only changes which mapper query is asked; both answers are read
        // the same way below.
        auto r = DPFiltros->Retroativo ? Mapa().ObterCarteiraReceberRetroativa(DPFiltros)
                                       : Mapa().ObterCarteiraReceber(DPFiltros);
        if (!r) return;  // the mapper has said why
        auto sub = rpt::New<arSubFCaixaCarteiraReceber>();
        sub->colRegistros = r->Registros;
        Controle<rpt::SubReport>("SubCarteiraReceber").Report = sub;
        Campo("txtTotalLancadosRec") = r->TotalLancados;
        Campo("txtTotalRecebidos") = r->TotalRecebidos;
        Campo("txtTotalAtrasadosRec") = r->TotalAtrasados;
        Campo("txtTotalSaldoRec") = r->TotalSaldoFinal;
        Campo("txtVariacaoPerc") = DPFiltros->Variacao;
        // The percentage is taken off the balance: 10000 with a variation of 5 gives 10000 - 500 =
        // 9500. A variation of 0 leaves the balance as it is, and a negative one raises it.
        Campo("txtSaldoVariacao") = r->TotalSaldoFinal - r->TotalSaldoFinal * DPFiltros->Variacao / 100;
    });
}

void arFCaixaAnaliticoGeral::GerarSubCarteiraPagar() {
    Bloco("GerarSubCarteiraPagar", [&] {
        auto r = DPFiltros->Retroativo ? Mapa().ObterCarteiraPagarRetroativa(DPFiltros)
                                       : Mapa().ObterCarteiraPagar(DPFiltros);
        // Leaves the sub-report unset and the four totals unfilled; DataInitialize goes on with
        // the bearers.
        if (!r) return;
        auto sub = rpt::New<arSubFCaixaCarteiraPagar>();
        sub->colRegistros = r->Registros;
        Controle<rpt::SubReport>("SubCarteiraPagar").Report = sub;
        Campo("txtTotalLancadosPag") = r->TotalLancados;
        Campo("txtTotalPagos") = r->TotalPagos;
        Campo("txtTotalAtrasadosPag") = r->TotalAtrasados;
        Campo("txtTotalSaldoPag") = r->TotalSaldoFinal;
    });
}

void arFCaixaAnaliticoGeral::GerarSubPrevisao() {
    Bloco("GerarSubPrevisao", [&] {
        auto sub = rpt::New<arSubFCaixaPrevisao>();
        sub->colRegistros = Mapa().ObterPrevisoes(DPFiltros);
        // Set before the sub-report is attached, because its ReportStart copies this value as the
        // opening balance.
        sub->dblTotalPortadores = totalPortadores_;
        Controle<rpt::SubReport>("SubPrevisao").Report = sub;
    });
}
