#pragma once
// Service invoice (NFS-e) settings of a store.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConfiguracaoNFSe : public rt::Object {
public:
    int32_t FKConfiguracaoDocumentoFiscal = 0;
    int16_t Ambiente = 0;
    std::string URLWebservice;
    std::string URLRetornoMunicipio;  // the city's address for looking invoices up
    std::string Versao;
    std::string DiretorioArquivos;  // folder where the invoice files are written
    // Default withholding rates of service invoices.
    double AliquotaPIS = 0;
    double AliquotaCOFINS = 0;
    double AliquotaINSS = 0;
    double AliquotaIR = 0;
    double AliquotaCSLL = 0;
    double AliquotaISS = 0;
    int16_t TimeOutNFSe = 0;
};
