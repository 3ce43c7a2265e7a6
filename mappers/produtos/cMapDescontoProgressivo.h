#pragma once
// Progressive discounts: per-product quantity steps
// (tb_desconto_progressivo_produto), by the product's main unit or one of
// its secondary units with its factor, and per-sale-total steps
// (tb_desconto_progressivo_valor); their saves and deletes with audit rows
// and the step lookups of the sale screens.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapDescontoProgressivo.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPDescontoProgressivoProduto;
class cDPDescontoProgressivoValor;
class cDPRetorno;

class cMapDescontoProgressivo : public cMapeador, public cIMapDescontoProgressivo {
public:
    cMapDescontoProgressivo();

    // Replaces every sale-total step with the collection ("0", "1", ...)
    // in one transaction; an empty collection leaves none.
    std::shared_ptr<cDPRetorno> CriarDescontoValor(std::shared_ptr<rt::Collection>& colDescontoProgressivoValor) override;
    // Highest total first, keyed "0", "1", ...
    std::shared_ptr<rt::Collection> ObtenhaTodosDescontoProgressivoValor() override;
    // The active products (main unit and each secondary unit) matching
    // strCondicao on the field strFiltro ("Nome", "Código", "Código
    // Avançado", "Código de Barras", "Marca", "Código Grupo", "Código
    // Fornecedor", "Fabricante"); Nothing for another field (reported).
    std::shared_ptr<rt::Collection> ObtenhaProdutosDescontoProgressivo(std::string& strFiltro,
                                                                       std::string& strCondicao) override;
    // Every step of one product and unit, highest quantity first.
    std::shared_ptr<rt::Collection> ObtenhaDescontoProgressivoPorProduto(std::string& strCodigoProduto,
                                                                         int32_t& lngCodigoUnidade,
                                                                         bool& bolUnidadeSecundaria,
                                                                         rt::Currency& curFatorConversao) override;
    // The steps of the collection in one transaction; with bolBuscarID a
    // step takes over the highest existing one at or below its quantity.
    std::shared_ptr<cDPRetorno> SalvarDescontoProgressivoProduto(std::shared_ptr<rt::Collection>& colDescontoProgressivoProduto,
                                                                 RefOpcional<bool> bolBuscarID = {}) override;
    std::shared_ptr<cDPRetorno> CriarDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>& objeto,
                                                     bool& bolControleTransacao) override;
    std::shared_ptr<cDPRetorno> EditarDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>& objeto,
                                                      bool& bolControleTransacao) override;
    // Identificador 0: every step of the product, unit and factor (of that
    // quantity when Quantidade is above 0).
    std::shared_ptr<cDPRetorno> ExcluirDescontoProduto(std::shared_ptr<cDPDescontoProgressivoProduto>& objeto,
                                                       bool& bolControleTransacao) override;
    std::shared_ptr<cDPRetorno> ExcluirDescontoProgressivoProduto(
        std::shared_ptr<rt::Collection>& colDescontoProgressivoProduto) override;
    // bolQtdeAproximada: the nearest step at or above the quantity;
    // otherwise the highest at or below it. An empty step when none.
    std::shared_ptr<cDPDescontoProgressivoProduto> ObtenhaDescontoProgressivoPorProdutoQuantidade(
        std::string& strCodigoProduto, int32_t& lngCodigoUnidade, bool& bolUnidadeSecundaria,
        rt::Currency& curFatorConversao, rt::Currency& curQuantidade, bool& bolQtdeAproximada) override;
    // The nearest step at or above the total; with bolBuscarValorInferior
    // the highest strictly below it. An empty step when none.
    std::shared_ptr<cDPDescontoProgressivoValor> ObtenhaDescontoProgressivoPorTotalDaVenda(
        rt::Currency& curTotalDaVenda, bool& bolBuscarValorInferior) override;

private:
    // The write of one step, its audit row and, when controlled, its own
    // transaction.
    std::shared_ptr<cDPRetorno> GravaDescontoProduto(cDPDescontoProgressivoProduto& d, bool alterar,
                                                     bool controleTransacao);
    // Runs corpo in a transaction of its own: committed when its answer is
    // a success, rolled back otherwise (also on an error, which is
    // reported: the answer is then Nothing).
    std::shared_ptr<cDPRetorno> EmTransacao(std::string_view procedimento,
                                            const std::function<std::shared_ptr<cDPRetorno>()>& corpo);
};
