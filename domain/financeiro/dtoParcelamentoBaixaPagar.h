#pragma once
// Result of the payable-instalment dialog: the settlement of payables split
// into instalments of one species and bearer.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoParcelamentoBaixaPagar : public rt::Object {
public:
    std::string NomePessoa;
    int32_t CodigoPessoa = 0;
    int32_t CodigoEspecie = 0;  // cash species
    std::string NomeEspecie;
    int16_t CodigoPortador = 0;
    std::string NomePortador;
    rt::Currency ValorEspecie;  // amount to split
    prop::CriadoNaLeitura<rt::Collection> ListaParcelamento;  // the instalments
};
