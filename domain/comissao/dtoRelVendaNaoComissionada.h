/*
 * Flat row of plain values for the invoice, client, seller and product; Quantidade and Valor start
 * at zero and are set independently, neither being computed from the other.
 */
#pragma once
// One sold item that earned no commission.

#include <cstdint>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class dtoRelVendaNaoComissionada : public rt::Object {
public:
    int32_t CodigoCliente = 0;
    int32_t CodigoFuncionario = 0;  // the seller
    std::string NumeroNota;
    rt::Date DataEmissao;
    std::string CodigoProduto;
    std::string DescricaoProduto;
    std::string GrupoProduto;
    double Quantidade = 0;
    double Valor = 0;
    std::string NomeCliente;
    std::string Municipio;
    std::string UF;
    std::string NomeFuncionario;
};
