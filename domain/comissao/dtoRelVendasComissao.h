#pragma once
// Request and result of the sales-with-commission listing.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class cCondicao;
class cDPPedidoVenda;

// One sale of the listing as the layout prints it: the sale (its invoice,
// client and participants) and its supplier lines (cObjetoDinamico:
// "NomeFornecedor", "Valor", "Percentual"; none when it has no supplier).
class cLinhaVendaComissao : public rt::Object {
public:
    std::shared_ptr<cDPPedidoVenda> Venda;
    std::shared_ptr<rt::Collection> Fornecedores;
};

class dtoRelVendasComissao : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colFornecedores;  // the suppliers of each listed sale, by its invoice sequence
    prop::CriadoNaLeitura<rt::Collection> colFiltros;  // cDPFiltroRelatorio header lines
    std::shared_ptr<cCondicao> Condicao;  // assembled by the movement mapper from the other fields
    prop::CriadoNaLeitura<rt::Collection> colVendas;  // cDPPedidoVenda
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    int32_t CodFuncionario = 0;  // 0 for all
    rt::Date DataInicial;
    rt::Date DataFinal;
    int32_t CodFornecedor = 0;  // 0 for all
};
