#pragma once
// The cities (cadastro_cidades, written by the city registration): the city
// lookup, the code of a city found by name and state, and the check that a
// city carries the codes an electronic invoice needs.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCidades.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cMapCidades : public cMapeador, public cIMapCidades {
public:
    cMapCidades();

    // Over CI, cDPCidades keyed by code. bolPeloCodigoMunicipio looks the
    // municipality code dtoTelaConsulta.Codigo up instead.
    bool ObtemDadosCidades(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, bool bolPeloCodigoMunicipio = false) override;
    // 0 when no city of that state has that name (compared in capitals and
    // without accents on the stored side only).
    int32_t ObtenhaCodigoCidadePelaDescricao(std::string& strNomeCidade, std::string& strEstado) override;
    // False, after telling which, when the city is missing or lacks its
    // municipality or country code.
    bool ValidaCodigoObrigatorioNFE(int32_t lngCodigo) override;
    void PreencheComboPesquisaCidade(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                     std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
};
