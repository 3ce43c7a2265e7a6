/*
 * Collects the search criteria as text, single codes and lists of codes, leaving it to the reader
 * to combine them. Dates are strings here, not rt::Date.
 */
#pragma once
// Filter of the address-movement report and lookup.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosEnderecoEstoque : public rt::Object {
public:
    std::string DataInicial;
    std::string DataFinal;
    std::string NumeroDocumento;
    std::string CodigoGrupoProduto;
    int32_t CodigoEnderecoEstoque = 0;
    std::string CodigoProduto;
    std::string TipoOrdenacao;
    std::string TipoMovimentacao;
    std::string TipoRelatorio;
    // The three lists are made with the filter, so a new one has empty lists, not null ones.
    std::shared_ptr<rt::Collection> Produtos = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Grupos = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Enderecos = std::make_shared<rt::Collection>();
};
