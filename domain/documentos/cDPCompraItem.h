#pragma once
// One line of a purchase document.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPCompraItem : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t NumeroPedido = 0;
    std::string CodigoProduto;
    std::string DescricaoProduto;
    std::string CFOP;
    std::string Marca;
    std::string Localizacao;
    std::string Unidade;
    double Quantidade = 0;
    double ValorUnitario = 0;
    double PctICMS = 0;
    double Total = 0;
    double ValorICMS = 0;
    double PrecoCusto = 0;
    // The line's size-grid, batch, stock-address and traceability sub-lines.
    prop::CriadoNaLeitura<rt::Collection> ItensGrade;
    prop::CriadoNaLeitura<rt::Collection> ItensLote;
    prop::CriadoNaLeitura<rt::Collection> ItensEndereco;
    prop::CriadoNaLeitura<rt::Collection> ItensRastreabilidade;
};
