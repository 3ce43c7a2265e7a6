/*
 * Holds what the cash-flow layouts have in common: page header and footer, the start of the data,
 * and the bearers' block. A derived constructor calls CabecalhoERodape before adding its own
 * detail; its DataInitialize calls IniciaDados before any block, since that sets the mapper the
 * blocks use.
 */
#include <reports/fluxocaixa/cLayoutFCaixa.h>

#include <reports/fluxocaixa/arSubFCaixa.h>

#include <creators/cCrdMovimento.h>
#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPSaldoPortadores.h>
#include <domain/interfaces/cIMapRelatoriosFluxoCaixa.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Date.h>
#include <rt/Error.h>

void cLayoutFCaixa::CabecalhoERodape() {
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    Rotulo(ph, "lblEmpresas", "Empresas", 0, 60, 1000, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtEmpresa", 1040, 60, 6000).Font.Bold = true;
    Caixa(ph, "txtDataAtual", Largura - 1500, 60, 1500, "dd/mm/yyyy", rpt::Alignment::Right);
    Rotulo(ph, "lblRelatorio", "Relatório", 0, 340, 1000, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txtRelatorio", 1040, 340, 5000).Font.Bold = true;
    Rotulo(ph, "lblReferente", "Referente a ", 0, 620, 1000, 240);
    Caixa(ph, "txtPeriodo", 1040, 620, 5000);
    Linha(ph, "linCabecalho", 920, 0, Largura);
    ph.Height = 980;
    RotulosDoFrameOcultos(ph);
    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Campo, Largura, false);
}

void cLayoutFCaixa::IniciaDados(std::initializer_list<const char*> campos) {
    // Checked before anything is built: both are dereferenced later, and whoever creates the
    // layout has to set them before showing it.
    if (!DPRelatorio || !DPFiltros) rt::Raise(rt::errnum::ObjectNotSet);
    // The empty collection stands for the filter lines, of which these reports print none.
    MontaCabecalho(true, DPRelatorio->Relatorio, std::make_shared<rt::Collection>());
    DeclaraCampos(campos);
    PreencheCabecalhoDadosObjeto(*DPRelatorio);
    Fields.Add("txtDataAtual").Value = rt::Today();
    mapa_ = cCrdMovimento().CrieMapRelatoriosFluxoCaixa();
    // Raised outside any Bloco, so it ends the data start; Mapa() dereferences the pointer without
    // a test of its own.
    if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
}

// The total field's name is a parameter because the two reports call theirs differently, while the
// sub-report must be named "SubPortadores" in both.
double cLayoutFCaixa::GerarSubPortadores(const char* campoTotal) {
    double total = 0;
    Bloco("GerarSubPortadores", [&] {
        auto saldos = Mapa().ObterSaldosPortadores(DPFiltros->Empresa, DPFiltros->Portadores, DPFiltros->TipoSaldo);
        if (!saldos) return;  // the mapper has said why
        auto sub = rpt::New<arSubFCaixaAnaliticoPortadores>();
        sub->colRegistros = saldos->Portadores;
        Controle<rpt::SubReport>("SubPortadores").Report = sub;
        Campo(campoTotal) = saldos->SaldoTotal;
        // Assigned last, so a failure earlier in the block still answers 0.
        total = saldos->SaldoTotal;
    });
    return total;
}

// Places the sub-report alone, across the full width; captions are added by the caller.
rpt::SubReport& cLayoutFCaixa::SubRelatorio(rpt::Section& d, const char* nome, int top) {
    auto& sub = d.Add<rpt::SubReport>(nome);
    sub.Top = top;
    sub.Width = Largura;
    sub.Height = 40;
    return sub;
}
