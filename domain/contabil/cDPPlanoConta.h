#pragma once
// Chart-of-accounts entry as screens and titles carry it.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPPlanoConta : public rt::Object {
public:
    int32_t ChaveColecao = 0;
    int32_t IDConta = 0;
    int32_t ContaReduzida = 0;
    std::string ContaContabil;
    std::string Descricao;
};
