#pragma once
// The cities (cadastro_cidades, written by the city registration): the city
// lookup, the code of a city found by name and state, and the check that a
// city carries the codes an electronic invoice needs.

#include <mappers/frame/cMapeador.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cMapCidades : public cMapeador {
public:
    cMapCidades();

    // Over CI, cDPCidades keyed by code. bolPeloCodigoMunicipio looks the
    // municipality code dtoTelaConsulta.Codigo up instead.
    bool ObtemDadosCidades(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, bool bolPeloCodigoMunicipio = false);
    // 0 when no city of that state has that name (compared in capitals and
    // without accents on the stored side only).
    int32_t ObtenhaCodigoCidadePelaDescricao(const std::string& strNomeCidade, const std::string& strEstado);
    // False, after telling which, when the city is missing or lacks its
    // municipality or country code.
    bool ValidaCodigoObrigatorioNFE(int32_t lngCodigo);
    void PreencheComboPesquisaCidade(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                     std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
};
