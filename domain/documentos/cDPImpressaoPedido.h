#pragma once
// A request to print a sale.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

class cDPVenda;

class cDPImpressaoPedido : public rt::Object {
public:
    std::shared_ptr<cDPVenda> Venda;
    int32_t TipoCabecalho = 0;  // header layout
    int32_t TipoRodape = 0;  // footer layout
    eImpressaoVenda TipoImpressao{};
    std::string Observacoes;
    bool ImpressaoTermica = false;  // print on a thermal printer
    bool ImprimeDireto = false;  // print without preview
    std::string Impressora;  // printer name
    bool OrcamentoPedido = false;  // the document is a quote
    std::string CasasDecimaisVenda;  // number format of prices
    std::string CasasDecimaisEstoque;  // number format of quantities
    bool ImprimirNomeFantasiaCliente = false;
    bool ImprimirPedidoViaEstoquista = false;  // print the stock keeper's copy
    int32_t QuantidadeImpressao = 0;  // number of copies
    int16_t DefineImpressaoDeVia = 0;  // which copy is printed
};
