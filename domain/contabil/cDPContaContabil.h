#pragma once
// Ledger account.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPContaContabil : public rt::Object {
public:
    std::string NumeroConta;
    std::string ContaReduzida;
    std::string Digito;
    std::string TipoConta;
    std::string CreditoDebito;
    std::string Descricao;
    int16_t ContaMestre = 0;
    std::shared_ptr<rt::Collection> EsquemaCC;
};
