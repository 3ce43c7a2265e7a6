#pragma once
// One row of the commission export file.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoRelVendasComPartArquivo : public rt::Object {
public:
    double PrecoMedio = 0;
    std::string VendaDevolucao;  // a sale or a return
    prop::CriadoNaLeitura<rt::Collection> colComissoes;  // cDPMovimentoComissaoParticipante; the export writes up to three
    rt::Date Data;
    std::string NumeroNF;
    std::string Vendedor;
    std::string GrupoProduto;
    std::string CodigoProduto;
    std::string DescricaoProduto;
    double Quantidade = 0;
    std::string Unidade;
    double ValorUnitario = 0;
    double ValorTotal = 0;
    std::string Cliente;
    std::string CNPJ;
    std::string Municipio;
    std::string UF;
    std::string Pais;
    int32_t CodigoVendedor = 0;
    int32_t CodigoCliente = 0;
};
