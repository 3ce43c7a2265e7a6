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
        dtoRelPisCofins& d = *dtoRelPisC;
        d.linhasSaida.reset();
        d.linhasEntrada.reset();
        if (!periodo_relatorio::PeriodoValido(d.DataInicial, d.DataFinal)) return false;
        // Each side's rows stream from its mapper's cursor as the report
        // prints them; their count and first block are read here. A side
        // without invoices in the period is an empty section, not a
        // refusal; a side whose rows could not be read (the mapper told
        // why) is no report at all.
        std::shared_ptr<LinhasRelatorio> saidas, entradas;
        if (d.BuscaSaida)
            if (auto mapa = cCrdMovimento().CrieMapMovimentoSaidas())
                if (!(saidas = mapa->LinhasRelatorioPISCOFINS(dtoRelPisC))) return false;
        if (d.BuscaEntrada)
            if (auto mapa = cCrdMovimento().CrieMapMovimentoEntradas())
                if (!(entradas = mapa->LinhasRelatorioPISCOFINS(dtoRelPisC))) return false;
        d.linhasSaida = std::move(saidas);
        d.linhasEntrada = std::move(entradas);
        return true;
    });
}
