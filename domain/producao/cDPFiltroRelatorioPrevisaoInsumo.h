#pragma once
// Filter of the input forecast and of its selection lookups.

#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPFiltroRelatorioPrevisaoInsumo : public rt::Object {
public:
    std::string PesquisarPor;
    std::string Campo;  // "Codigo" by code; for suppliers "Razao Social" by name
    std::string Criterio;  // the comparison word, as in cDPFiltroRelatorio
    std::string tipo;
    std::string Condicao;  // the value searched
    // The chosen codes; an empty list means no restriction.
    prop::CriadoNaLeitura<rt::Collection> colecaoProdutos;
    prop::CriadoNaLeitura<rt::Collection> colecaoFornecedor;
    prop::CriadoNaLeitura<rt::Collection> colecaoNumeroPedidos;
    prop::CriadoNaLeitura<rt::Collection> colecaoMarcas;
    prop::CriadoNaLeitura<rt::Collection> colecaoGrupo;

    rt::Date DataInicial;
    rt::Date DataFinal;
};
