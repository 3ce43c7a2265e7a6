#pragma once
// Request of the general sales listing.

#include <memory>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPProduto;

class dtoRelVendaGeral : public rt::Object {
public:
    bool ComFiltroPorFornecedor = false;
    std::shared_ptr<cDPProduto> DPProduto;
    rt::Currency QuantidadeVenda;
    rt::Currency ValorVenda;
    prop::CriadoNaLeitura<rt::Collection> colFiltros;  // cDPFiltroRelatorio header lines
};
