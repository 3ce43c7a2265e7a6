#pragma once
// Transport manifest (MDF-e) settings of a store.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConfiguracaoMDFe : public rt::Object {
public:
    int32_t FKConfiguracaoDocumentoFiscal = 0;
    int32_t Numero = 0;
    std::string Modelo;
    uint8_t Serie = 0;
    int16_t Ambiente = 0;
    std::string Versao;
    int16_t TipoEmitente = 0;
    int16_t TipoEmissao = 0;
    int16_t RNTRC = 0;  // the carrier's national road-cargo registration
};
