#pragma once
// Stock addresses (tb_endereco_estoque) and the balances of the products kept
// at them (tb_endereco_estoque_saldo): the registration, the balance reads,
// the manual changes of a balance with their adjustment, movement 'T' and
// audit rows, the comparison of the balances with the movement log and the
// rebalance. Made by cCrdCadastros.CrieMapEnderecoEstoque; one level of the
// shared connection for the object's life. The writes answer a cDPRetorno
// with the message the screen shows.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapEnderecoEstoque.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPMovimentacaoEndEstoque;

class cMapEnderecoEstoque : public cMapeador, public cIMapEnderecoEstoque {
public:
    cMapEnderecoEstoque();

    // The registration, each in a transaction of its own with its audit
    // row. A delete leaves the address's balances and movements as they are.
    std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) override;
    // CodigoRegistro: the key this very insert got.
    std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) override;
    std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) override;
    // Nothing when no address has that key.
    std::shared_ptr<cDPEnderecoEstoque> ObterRegistro(int32_t& lngCodigo) override;
    // The products of the balance screen with their stock; the group and
    // product filters are patterns (LIKE) of the typed text.
    std::shared_ptr<rt::Collection> ObterProdutos(std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) override;
    // The balance reads compare the product code for equality.
    std::shared_ptr<rt::Collection> ObterSaldosEnderecoEstoque(std::string& strCodigoProduto) override;
    // An empty object (code 0, balance 0) when the product has no balance
    // at the address.
    std::shared_ptr<cDPSaldoEnderecoEstoque> ObterSaldoEnderecoEstoque(std::string& strCodigoProduto,
                                                                       rt::Variant& lngCodigoEndereco) override;
    std::shared_ptr<cDPRetorno> TransferirEnderecoEstoque(
        std::shared_ptr<cDPTransferenciaEndEstoque>& DPTransferencia) override;
    // Each True argument keeps the addresses that allow that kind.
    std::shared_ptr<rt::Collection> ObterRegistrosPorTipoMovimento(bool& bolEntrada, bool& bolSaida,
                                                                   bool& bolOutras) override;
    // Adds the quantity to the balance, creating it when missing; with
    // bolTransferencia True inside the caller's transaction.
    std::shared_ptr<cDPRetorno> InserirSaldoEnderecoEstoque(std::string& strCodigoProduto, int32_t& lngCodigoEstoque,
                                                            double& dblQuantidade,
                                                            RefOpcional<bool> bolTransferencia = {}) override;
    // Adds the (negative) quantity to an existing balance.
    std::shared_ptr<cDPRetorno> RetirarQuantidade(std::string& strCodigoProduto, int32_t& lngCodigoEstoque,
                                                  double& dblQuantidade) override;
    // The movement log summed per product and address against the stored
    // balance, keyed "produto:endereço"; numeric product codes first, by
    // number, the others after them as text.
    std::shared_ptr<rt::Collection> ObterComparacaoSaldoMovimento(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) override;
    // Every balance brought to its movement sum, in one transaction; no
    // adjustment, movement or audit rows.
    std::shared_ptr<cDPRetorno> AtualizaApenasSaldoEnderecoEstoque(
        std::shared_ptr<rt::Collection>& colDtoEnderecoEstoqueProc) override;
    double ObterSaldoTotalDosEnderecosEstoque(std::string& strCodigoProduto) override;

    // True when the movement log holds any movement of the address.
    bool VerificaMovimentacao(int32_t fk_endereco_estoque);

private:
    // The adjustment row, its movement 'T' naming it and the audit row, in
    // the caller's transaction.
    std::shared_ptr<cDPRetorno> InserirAcertoEnderecoEstoque(const std::string& produto, int32_t endereco,
                                                             double quantidade);
    std::shared_ptr<cDPRetorno> InserirMovimentoEnderecoEstoque(const cDPMovimentacaoEndEstoque& movimento);
    std::shared_ptr<rt::Collection> PreencheColDtoEnderecoEstoqueProc(ado::Recordset& rs);

    std::shared_ptr<cDPRetorno> GravaRegistro(cDPEnderecoEstoque& endereco, bool alterar);
    bool ExisteSaldo(const std::string& produto, int32_t endereco);
    // quantidade = quantidade + the change; True when the row changed.
    bool SomaAoSaldo(const std::string& produto, int32_t endereco, double quantidade);
};
