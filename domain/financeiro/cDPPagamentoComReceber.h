#pragma once
// The payment of a supplier with receivables.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPPagamentoComReceber : public rt::Object {
public:
    int32_t CodigoFornecedor = 0;
    std::string NomeFornecedor;
    std::string DataMovimentacao;
    int32_t Portador = 0;
    std::string NomePortador;
    int32_t Terminal = 0;
    int32_t Usuario = 0;
    int32_t AberturaCaixa = 0;
    std::shared_ptr<rt::Collection> Titulos;  // the receivables handed over; none until set
    bool CaixaDiario = false;
};
