#pragma once
// One cash opening (one shift of a cash register).

#include <cstdint>
#include <optional>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class cDPCaixa : public rt::Object {
public:
    int32_t PK = 0;
    int32_t CodigoFuncionario = 0;  // the cashier
    std::string NomeFuncionario;
    int32_t Terminal = 0;
    rt::Date DataAbertura;
    rt::Date DataFechamento;
    std::string HoraAbertura;
    std::string HoraFechamento;
    double GavetaInicial = 0;  // money in the drawer at opening
    double GavetaFinal = 0;  // at closing
    double Transferencia = 0;  // amount transferred at closing
    bool CaixaFechado = false;
    int32_t NumeroMovimento = 0;
    // An open opening's species figures as the closing screen read them
    // (none when they were not read): the closing refuses when the
    // register's movements no longer come to them.
    std::optional<std::string> FigurasLidas;
};
