#pragma once
// One card payment of a consumer electronic invoice.

#include <string>

#include <rt/Object.h>

class cDPTEFNFCE : public rt::Object {
public:
    std::string NumeroAutorizacao;
    std::string Bandeira;  // card brand
    std::string CNPJ;  // of the card company
    std::string FormaPagamento;  // payment form code
    double ValorPagamento = 0;
    bool isTEF = false;  // paid through the card terminal integration
};
