#pragma once
// The store part of a production header.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPProducaoEmpresa : public rt::Object {
public:
    std::string NomeEmpresa;
    int32_t CodigoEmpresa = 0;
    int32_t NumeroPedido = 0;
    std::string StatusPedido;
    std::string CNPJ;
    std::string InscricaoEstadual;
    std::string TelefoneEmpresa;
    std::string EnderecoEmpresa;
    int32_t CodigoTransportadora = 0;  // the carrier
    std::string NomeTransportadora;
};
