#pragma once
// The small city controller that the supplier and company screens share:
// whether a city carries the official codes an electronic invoice needs,
// and a city's code found by its name and state.

#include <rt/Object.h>

#include <cstdint>
#include <string>

class cCtrlCadCidades : public rt::Object {
public:
    // True at once unless btUtilizaNFE is 1; with 1, false (after the city
    // mapper's own box) when the city is missing or lacks its municipality
    // or country code.
    bool IniciaValidaCodCidadePais(int32_t lngCodCidade, uint8_t btUtilizaNFE);
    // 0 when no city of that state has that name.
    int32_t ObtenhaCodigoCidadePelaDescricao(std::string& strNomeCidade, std::string& strEstado);
};
