#pragma once
// One receivable of the bearer-transfer screens.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPContasReceberTransferir : public rt::Object {
public:
    int32_t NumeroDocumento = 0;
    std::string NumeroDuplicata;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    int32_t CodigoTipoDocumento = 0;
    std::string DescricaoTipoDocumento;
    int32_t PortadorOrigem = 0;  // current bearer
    int32_t PortadorDestino = 0;  // bearer to move to
    std::string DataEntrada;
    std::string DataVencimento;
    double ValorTitulo = 0;
    int16_t Especie = 0;
};
