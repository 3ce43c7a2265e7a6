#pragma once
// One tax-rate slot of a fiscal printer.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPImpressorasFiscaisAliquota : public rt::Object {
public:
    std::string CodigoTributacao;  // the slot code the printer uses
    int32_t FkAliquota = 0;  // the state-tax rate registration it maps to
    int32_t PkCodigoTipoImposto = 0;
    std::string DescricaoAliquota;
};
