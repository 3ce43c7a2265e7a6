/*
 * Answers two questions about a city through a mapper created for the call, keeping no state, and
 * gives false or 0 when a needed mapper is not available.
 */
#include <controllers/cadastros/cCtrlCadCidades.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCidades.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlCadCidades, "Mirtox.cCtrlCadCidades");

bool cCtrlCadCidades::IniciaValidaCodCidadePais(int32_t lngCodCidade, uint8_t btUtilizaNFE) {
    return ProtegeChamada("cCtrlCadCidades - IniciaValidaCodCidadePais", false, [&] {
        // The flag is tested before the mapper is created, so with 0 or 2 no lookup runs and any
        // city code passes.
        if (btUtilizaNFE != 1) return true;
        auto mapa = cCrdCadastros().CrieMapCidades();
        return mapa && mapa->ValidaCodigoObrigatorioNFE(lngCodCidade);
    });
}

int32_t cCtrlCadCidades::ObtenhaCodigoCidadePelaDescricao(std::string& strNomeCidade, std::string& strEstado) {
    return ProtegeChamada("cCtrlCadCidades - ObtenhaCodigoCidadePelaDescricao", int32_t{0}, [&]() -> int32_t {
        auto mapa = cCrdCadastros().CrieMapCidades();
        return mapa ? mapa->ObtenhaCodigoCidadePelaDescricao(strNomeCidade, strEstado) : 0;
    });
}
