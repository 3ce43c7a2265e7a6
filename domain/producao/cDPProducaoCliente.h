/*
 * Carries the client's identity and address as plain values, with no link to a client object;
 * CodigoCliente is 0 until set.
 */
#pragma once
// The client part of a production header.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPProducaoCliente : public rt::Object {
public:
    std::string NomeCliente;
    int32_t CodigoCliente = 0;
    std::string CepCliente;
    std::string UFCliente;
    std::string CPF;
    std::string RG;
    std::string BairroCliente;
    std::string EnderecoCliente;
    std::string CidadeCliente;
};
