#pragma once
// The use of a client's credit titles in a sale. The two title lists exist
// from construction; a set replaces them and a read never creates one.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPTituloCredito;

class cDPAproveitamentoCredito : public rt::Object {
public:
    int32_t Sequencia = 0;
    int32_t NumeroPedido = 0;
    int32_t NumeroNota = 0;
    std::string SerieNota;
    int32_t CodigoPortador = 0;
    std::string NomePortador;  // the holder of the titles
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    std::shared_ptr<rt::Collection> Titulos = std::make_shared<rt::Collection>();  // the client's credit titles
    std::shared_ptr<rt::Collection> TitulosSelecionados = std::make_shared<rt::Collection>();  // those chosen
    double CreditoUtilizado = 0;
    double ValorVenda = 0;  // the sale's value
    std::shared_ptr<cDPTituloCredito> TituloCreditoUtilizado;
    int32_t NumeroMovimentoCaixa = 0;  // the cash movement of the sale
};
