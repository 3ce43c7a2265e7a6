/*
 * Saves a country and reads one by its key, with a new mapper for each call and no check or
 * question before the save.
 */
#include <controllers/cadastros/cCtrlCadastroPais.h>

#include <controllers/cadastros/MostraRetorno.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/cadastros/cDPPais.h>
#include <domain/interfaces/cIMapPais.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlCadastroPais, "Mirtox.cCtrlCadastroPais");

std::shared_ptr<cDPRetorno> cCtrlCadastroPais::SalvarPais(std::shared_ptr<cDPPais>& DPPais) {
    return ProtegeChamada(Origem("SalvarPais"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = cCrdCadastros().CrieMapPais();
        auto r = mapa ? mapa->Salvar(DPPais) : nullptr;
        // The outcome is shown here, also when r is null for want of a mapper, and the same r is
        // then returned. The caller should not show it a second time.
        retorno_cadastro::MostraRetorno(r, "País salvo com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPPais> cCtrlCadastroPais::ObterPais(int32_t lngIdentificador) {
    return ProtegeChamada(Origem("ObterPais"), std::shared_ptr<cDPPais>(), [&] {
        auto mapa = cCrdCadastros().CrieMapPais();
        return mapa ? mapa->ObterPais(lngIdentificador) : nullptr;
    });
}
