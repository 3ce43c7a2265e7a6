#pragma once
// A client's licence to buy controlled products.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPCliente.h>

class cDPLicencaProdutoPF : public rt::Object {
public:
    int16_t Identificador = 0;
    std::string Licenca;
    rt::Date DataValidade;
    prop::CriadoNaLeitura<rt::Collection> colProdutos;
    prop::CriadoNaLeitura<cDPCliente> DPCliente;
    int32_t IDLicencaCliente = 0;
    int32_t IDProdutoControlado = 0;
    std::string CodigoProduto;
    std::string DescricaoProduto;
};
