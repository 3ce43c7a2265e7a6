#pragma once
// Trial-balance request.

#include <string>

#include <rt/Object.h>

class dtoRelatorioBalancete : public rt::Object {
public:
    std::string IdFechamentoContabil;
    std::string DataInicial;
    std::string DataFinal;
    bool Sintetico = false;
    bool Paisagem = false;
    bool MostrarCreditosDebito = false;
    bool AcumularSaldoContasDeResultado = false;
    bool RelatorioPorMovimentacao = false;
    bool ExibirSaldoAnterior = false;
};
