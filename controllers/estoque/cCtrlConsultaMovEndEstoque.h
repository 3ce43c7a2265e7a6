#pragma once
// The stock-address movement screen: the movements of the addresses for a
// period, read by the address report mapper, and their printout with the
// logged company's header.

#include <controllers/estoque/ConsultasEnderecoEstoque.h>

#include <rt/Collection.h>

class cDPFiltrosEnderecoEstoque;

class cCtrlConsultaMovEndEstoque : public ConsultasEnderecoEstoque {
public:
    cCtrlConsultaMovEndEstoque() : ConsultasEnderecoEstoque("cCtrlConsultaMovEndEstoque") {}

    std::shared_ptr<rt::Collection> ObterMovimentacoes(std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros);
    // Header "Movimentações de Endereço de Estoque", period "<ini> até <fim>",
    // and the rows the screen already has.
    void Imprimir(std::string& strDataInicial, std::string& strDataFinal, std::shared_ptr<rt::Collection>& colRegistros);
};
