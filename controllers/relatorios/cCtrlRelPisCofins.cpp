#include <controllers/relatorios/cCtrlRelPisCofins.h>

#include <controllers/relatorios/PeriodoRelatorio.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdMovimento.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/cIMapMovimentoEntradas.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>

#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelPisCofins, "Mirtox.cCtrlRelPisCofins");

void cCtrlRelPisCofins::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada("cCtrlRelPisCofins - PreencheComboPesquisa", [&] {
        if (auto mapa = cCrdMovimento().CrieMapMovimentoSaidas())
            mapa->PreencheCBORelPisCofins(colColecaoMetaDados, cDPMetaDado);
    });
}

bool cCtrlRelPisCofins::ObtemDados(std::shared_ptr<dtoRelPisCofins>& dtoRelPisC) {
    return ProtegeChamada("cCtrlRelPisCofins - ObtemDados", false, [&] {
        if (!dtoRelPisC) rt::Raise(rt::errnum::ObjectNotSet);
        if (!periodo_relatorio::PeriodoValido(dtoRelPisC->DataInicial, dtoRelPisC->DataFinal)) return false;
        // A side without invoices in the period is an empty section, not a
        // refusal: the mappers report their own failures.
        if (dtoRelPisC->BuscaSaida)
            if (auto mapa = cCrdMovimento().CrieMapMovimentoSaidas()) mapa->ObtemRelatorioPISCOFINS(dtoRelPisC);
        if (dtoRelPisC->BuscaEntrada)
            if (auto mapa = cCrdMovimento().CrieMapMovimentoEntradas()) mapa->ObtemRelatorioPISCOFINS(dtoRelPisC);
        return true;
    });
}
