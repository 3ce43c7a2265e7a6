#pragma once
// Request and answer of the product listing report.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>

class dtoListProduto : public rt::Object {
public:
    int32_t TotalProdutosAtivos = 0;
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    prop::CriadoNaLeitura<rt::Collection> colProdutos;
    std::string Condicao;
    std::string Agrupador;
    std::string TipoAgrupamento;
    std::string NomeAgrupador;
    std::string TipoPreco;
    std::string NomeRelatorio;
    prop::CriadoNaLeitura<rt::Collection> colFiltros;
    std::string Ordenacao;
    int32_t TotalProdutosInativos = 0;
    bool ApresentarDescontoProgressivo = false;
};
