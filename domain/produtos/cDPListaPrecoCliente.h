#pragma once
// Price list offered for a client.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPListaPrecoCliente : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
};
