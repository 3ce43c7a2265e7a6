#pragma once
// One field of a label layout.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

class cDPParamImpressoraZebra;

class cDPParamEtiqueaZebra : public rt::Object {
public:
    int16_t Codigo = 0;
    std::shared_ptr<cDPParamImpressoraZebra> Parametro;  // the printer command that prints it
    int32_t TipoParametro = 0;
    int32_t Formatacao = 0;
    std::string Rotulo;  // fixed caption
    std::string TabelaReferencia;  // where the printed value comes from
    std::string CampoReferencia;
    bool Fixo = false;  // prints Rotulo as fixed text
};
