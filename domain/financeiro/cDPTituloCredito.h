#pragma once
// One credit title of a client.

#include <string>

#include <rt/Object.h>

class cDPTituloCredito : public rt::Object {
public:
    std::string NumeroDocumento;
    std::string DataEmissao;
    std::string DataVencimento;
    double Saldo = 0;
    std::string Observacao;
};
