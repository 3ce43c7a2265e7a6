#pragma once
// A label layout of the thermal label printer.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPEtiquetaZebra : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> parametros;  // cDPParamEtiqueaZebra, the fields printed
    int32_t Codigo = 0;
    std::string Descricao;
    int16_t Modelo = 0;  // printer model
    int16_t LarguraArea = 0;  // printable area
    int16_t AlturaArea = 0;
    int16_t Velocidade = 0;  // print speed
    int16_t Densidade = 0;  // print darkness
    std::string CampoFonte;
    int16_t QuantidadePorFileira = 0;  // labels per row
    int16_t LarguraEtiqueta = 0;
    int16_t GapVertical = 0;
    int16_t GapHorizontal = 0;
    std::string TabelaFonte;
    bool Padrao = false;  // the default layout
};
