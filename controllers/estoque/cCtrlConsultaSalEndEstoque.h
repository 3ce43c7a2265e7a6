#pragma once
// The stock-address balance screens: products with their address balances,
// one product's balance at an address or over all, transfers, entries and
// withdrawals, and the rewrite of balances after the balance processing.
// Every member forwards to the address mapper; its refusals come back in
// the answer, with its message, and are shown by the screen.

#include <controllers/estoque/ConsultasEnderecoEstoque.h>

#include <rt/Collection.h>
#include <rt/Variant.h>

class cDPFiltrosEnderecoEstoque;
class cDPRetorno;
class cDPSaldoEnderecoEstoque;
class cDPTransferenciaEndEstoque;

class cCtrlConsultaSalEndEstoque : public ConsultasEnderecoEstoque {
public:
    cCtrlConsultaSalEndEstoque() : ConsultasEnderecoEstoque("cCtrlConsultaSalEndEstoque") {}

    std::shared_ptr<rt::Collection> ObterProdutos(std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros);
    std::shared_ptr<rt::Collection> ObterSaldosEnderecoEstoque(std::string& strCodigoProduto);
    std::shared_ptr<cDPSaldoEnderecoEstoque> ObterSaldoEnderecoEstoque(std::string& strCodigoProduto,
                                                                       rt::Variant& lngCodigoEnderecoEstoque);
    std::shared_ptr<cDPRetorno> TransferirSaldoEndereco(std::shared_ptr<cDPTransferenciaEndEstoque>& DPTransferencia);
    // Never part of a transfer.
    std::shared_ptr<cDPRetorno> InserirSaldoEndereco(std::string& strCodigoProduto, int32_t& lngCodigoEndereco,
                                                     double& dblQuantidade);
    std::shared_ptr<cDPRetorno> RetirarSaldoEndereco(std::string& strCodigoProduto, int32_t& lngCodigoEndereco,
                                                     double& dblQuantidade);
    std::shared_ptr<rt::Collection> ObterEnderecoEstoqueComparacaoSaldoMovimento(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros);
    std::shared_ptr<cDPRetorno> AtualizarPapenasSaldoEnderecoEstoque(std::shared_ptr<rt::Collection>& colDtoEndEstoqueProc);
    // 0 on error.
    double ObterSaldoTotalEnderecosEstoque(std::string& strCodigoProduto);
};
