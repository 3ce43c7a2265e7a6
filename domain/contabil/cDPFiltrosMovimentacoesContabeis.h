#pragma once
// Filter of the accounting-movement and trial-balance printouts.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

class cDPFiltrosMovimentacoesContabeis : public rt::Object {
public:
    std::string DataInicial;
    std::string DataFinal;
    ETipoMovimento TipoMovimentacao{};
    int32_t NumeroMovimentacao = 0;
    std::string ContaContabil;
    std::string TipoConta;
    std::string Ordenacao;
    bool SaldoAnterior = false;
    bool BalanceteAnalitico = false;
};
