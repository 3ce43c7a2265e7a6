/*
 * Declares the calls that maintain stock addresses, the product balances held in them and the
 * transfers of that stock. Address records travel as cDPEnderecoEstoque and filters as
 * cDPFiltrosEnderecoEstoque, and the calls that write report through a cDPRetorno. Apart from the
 * total balance, which is a plain number, the results are pointers that are null on this base.
 */
#pragma once
// Contract of cMapEnderecoEstoque (Jarnel), made by
// cCrdCadastros.CrieMapEnderecoEstoque. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/interfaces/RefOpcional.h>

// Forward declarations are enough here, since an empty shared_ptr can be returned for an
// incomplete type. A source file that reads members of these classes or creates their objects
// needs the full definitions.
class cDPEnderecoEstoque;
class cDPFiltrosEnderecoEstoque;
class cDPRetorno;
class cDPSaldoEnderecoEstoque;
class cDPTransferenciaEndEstoque;

class cIMapEnderecoEstoque : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPEnderecoEstoque> ObterRegistro(int32_t& lngCodigo) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterProdutos(std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterSaldosEnderecoEstoque(std::string& strCodigoProduto) {
        return nullptr;
    }
    // The address arrives as a Variant although its prefix is the one used for int32_t elsewhere.
    // An int32_t variable does not bind to rt::Variant&, so a caller holding a plain code puts it
    // in a Variant first.
    virtual std::shared_ptr<cDPSaldoEnderecoEstoque> ObterSaldoEnderecoEstoque(std::string& strCodigoProduto,
                                                                               rt::Variant& lngCodigoEndereco) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> TransferirEnderecoEstoque(
        std::shared_ptr<cDPTransferenciaEndEstoque>& DPTransferencia) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterRegistrosPorTipoMovimento(bool& bolEntrada, bool& bolSaida,
                                                                           bool& bolOutras) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> InserirSaldoEnderecoEstoque(std::string& strCodigoProduto,
                                                                    int32_t& lngCodigoEstoque, double& dblQuantidade,
                                                                    RefOpcional<bool> bolTransferencia = {}) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> RetirarQuantidade(std::string& strCodigoProduto, int32_t& lngCodigoEstoque,
                                                          double& dblQuantidade) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterComparacaoSaldoMovimento(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> AtualizaApenasSaldoEnderecoEstoque(
        std::shared_ptr<rt::Collection>& colDtoEnderecoEstoqueProc) {
        return nullptr;
    }
    // The 0 given here looks the same as a total that really is zero, so unlike the null of the
    // other readers it does not show that no implementation answered.
    virtual double ObterSaldoTotalDosEnderecosEstoque(std::string& strCodigoProduto) { return 0; }
};
