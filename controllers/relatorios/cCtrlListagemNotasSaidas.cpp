/*
 * Checks the filters of the outgoing-notes listing and shows it, with or without the PIS/COFINS
 * rows. Both reports go through CarregaEMostra, which has the mapper load the caller's own dto and
 * hands that same dto to the display. ValidaCampos stands apart: neither report calls it, so a
 * caller that wants the filters checked has to do so first.
 */
#include <controllers/relatorios/cCtrlListagemNotasSaidas.h>

#include <controllers/relatorios/PeriodoRelatorio.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <creators/cCrdRelatorios.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>

#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlListagemNotasSaidas, "Mirtox.cCtrlListagemNotasSaidas");

namespace {

// Loads the listing, lets `antes` add to the request, then shows it.
template <class F>
void CarregaEMostra(std::shared_ptr<dtoTelaListMovSaidas>& dto, cIMapMovimentoSaidas& mapa, F&& antes) {
    // The order matters: antes runs on a dto already loaded, and whatever it adds has to be there
    // before the display receives it.
    mapa.ObtemDadosListagemNotasEmitidas(dto);
    antes();
    auto display = cCrdRelatorios().CrieDisplayRelatorio();
    if (!display) rt::Raise(rt::errnum::ObjectNotSet);
    display->ListagemNotasEmitidas(dto);
}

// Raises instead of returning null, so the reports can dereference the result at once.
std::shared_ptr<cIMapMovimentoSaidas> Saidas() {
    auto mapa = cCrdMovimento().CrieMapMovimentoSaidas();
    if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
    return mapa;
}

}  // namespace

bool cCtrlListagemNotasSaidas::ValidaCampos(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaida) {
    return ProtegeChamada("cCtrlListagemNotasSaidas - ValidaCampos", false, [&] {
        if (!dtoTelaListSaida) rt::Raise(rt::errnum::ObjectNotSet);
        const auto& dto = *dtoTelaListSaida;
        if (!periodo_relatorio::PeriodoValido(dto.DataInicial, dto.DataFinal)) return false;
        // 0 is accepted; only a negative percentage is refused.
        if (dto.Porcentagem < 0) {
            cErros().Alerta("Idicar a Porcentagem %.", 64);
            return false;
        }
        return true;
    });
}

void cCtrlListagemNotasSaidas::relatorio(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) {
    ProtegeChamada("cCtrlListagemNotasSaidas - relatorio", [&] {
        if (!dtoTelaListSaidas) rt::Raise(rt::errnum::ObjectNotSet);
        // The temporary mapper pointer lives until CarregaEMostra returns, so the reference passed
        // stays valid throughout.
        CarregaEMostra(dtoTelaListSaidas, *Saidas(), [] {});
    });
}

void cCtrlListagemNotasSaidas::relatorioPisCofins(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas) {
    ProtegeChamada("cCtrlListagemNotasSaidas - relatorioPisCofins", [&] {
        if (!dtoTelaListSaidas) rt::Raise(rt::errnum::ObjectNotSet);
        auto mapa = Saidas();
        CarregaEMostra(dtoTelaListSaidas, *mapa, [&] {
            // The PIS/COFINS rows of the outgoing documents of the same period.
            auto pis = std::make_shared<dtoRelPisCofins>();
            pis->DataInicial = dtoTelaListSaidas->DataInicial;
            pis->DataFinal = dtoTelaListSaidas->DataFinal;
            pis->BuscaSaida = true;
            if (dtoTelaListSaidas->Empresa) pis->DPEmpresa(dtoTelaListSaidas->Empresa);
            mapa->ObtemRelatorioPISCOFINS(pis);
            // Attached to the dto the display is about to receive, so the extra rows travel with
            // the listing.
            dtoTelaListSaidas->RelPisCofins = pis;
        });
    });
}
