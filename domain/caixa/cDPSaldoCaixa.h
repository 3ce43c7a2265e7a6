#pragma once
// The balance of one cash species.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPSaldoCaixa : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> TitulosDaEspecie;  // the titles received in that species
    int16_t Especie = 0;
    std::string Descricao;
    double ValorVendas = 0;
    double ValorSaidas = 0;
    double ValorEntradas = 0;
    int32_t PortadorDestino = 0;  // the bearer the species goes to
};
