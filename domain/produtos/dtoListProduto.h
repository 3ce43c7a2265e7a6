#pragma once
// Request and answer of the product listing report.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/relatorios/LinhasRelatorio.h>

class cCondicao;

class dtoListProduto : public rt::Object {
public:
    int32_t TotalProdutosAtivos = 0;
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    prop::CriadoNaLeitura<rt::Collection> colProdutos;
    // The products of a print as they stream from the mapper's cursor (the
    // count read up front); without them the layout prints colProdutos. The
    // layout takes them off the request.
    std::shared_ptr<LinhasRelatorio> linhasProdutos;
    // The products listed: a condition over the product lookup's fields,
    // never SQL text.
    std::shared_ptr<cCondicao> Condicao;
    std::string Agrupador;
    std::string TipoAgrupamento;
    std::string NomeAgrupador;
    std::string TipoPreco;
    std::string NomeRelatorio;
    prop::CriadoNaLeitura<rt::Collection> colFiltros;
    std::string Ordenacao;  // one column of the product lookup's fields, " DESC" allowed
    int32_t TotalProdutosInativos = 0;
    bool ApresentarDescontoProgressivo = false;
};
