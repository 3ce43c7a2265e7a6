#pragma once
// Lista de preços oferecida a um cliente.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPListaPrecoCliente : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
};
