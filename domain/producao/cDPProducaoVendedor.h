/*
 * Carries the same set of fields as cDPProducaoTecnico, but the two share no base of their own, so
 * a field added to one does not reach the other.
 */
#pragma once
// The seller part of a production header.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPProducaoVendedor : public rt::Object {
public:
    std::string NomeVendedor;
    int32_t CodigoVendedor = 0;
    std::string CepVendedor;
    std::string UFVendedor;
    std::string CPF;
    std::string RG;
    std::string BairroVendedor;
    std::string EnderecoVendedor;
    std::string CidadeVendedor;
    std::string CargoVendedor;
};
