#pragma once
// Card terminal of the store.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCadastroPOS : public rt::Object {
public:
    int32_t Empresa = 0;
    int32_t Codigo = 0;
    std::string Descricao;
    std::string Localizacao;
    std::string NumeroSerie;
    uint8_t Inativo = 0;
    int32_t Credenciadora = 0;
};
