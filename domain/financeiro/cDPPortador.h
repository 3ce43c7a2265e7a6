#pragma once
// A bearer: the cash box or bank account that holds titles and money.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPPortador : public rt::Object {
public:
    std::string NomeBanco;
    rt::Currency LimiteCredito;
    rt::Currency SaldoNormal;
    rt::Currency SaldoConciliado;
    rt::Currency SaldoNormalCX;
    rt::Currency SaldoConciliadoCX;
    int32_t Codigo = 0;
    int32_t CodigoConfiguracaoBoleto = 0;
    std::string ContaContabil;
};
