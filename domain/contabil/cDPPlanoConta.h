#pragma once
// Conta do plano de contas como telas e títulos a carregam.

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
