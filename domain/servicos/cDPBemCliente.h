#pragma once
// One of the client's goods brought in for service.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPBemCliente : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string Descricao;
    std::string Unidade;
    std::string NumeroSerie;
    rt::Currency Quantidade;
};
