#pragma once
// Consumer invoice (NFC-e) settings of a store.

#include <cstdint>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class cDPConfiguracaoNFCe : public rt::Object {
public:
    int32_t FKConfiguracaoDocumentoFiscal = 0;
    int32_t Numero = 0;  // next number
    std::string Modelo;
    uint8_t Serie = 0;
    int16_t Ambiente = 0;
    std::string Versao;
    std::string IdTokenCSC;  // identifier of the consumer security code
    std::string CSCSefaz;  // the consumer security code given by the state
    bool ContingenciaOffLine = false;  // the off-line contingency mode is on
    rt::Date DataAtivacaoContigencia;  // when the contingency was switched on
    std::string HoraAtivacaoCondigencia;
    std::string JustificativaContingencia;
    bool ImpressaoResumida = false;
};
