/*
 * Plain record of a route; Quilometro is text, so convert it before calculating.
 */
#pragma once
// Delivery route.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCadastroRotas : public rt::Object {
public:
    int32_t Empresa = 0;
    int32_t ChaveColecao = 0;
    int32_t Codigo = 0;
    std::string Descricao;
    std::string Quilometro;
};
