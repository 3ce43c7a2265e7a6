#pragma once
// The progressive-discount controller of the two tier screens (by sale
// total, by product quantity) and the sale screens: the tier lists checked
// and saved after one question, product tiers deleted, the products that
// can receive tiers searched, and the tier lookups.
//
// The screens hand the tiers over keyed "0", "1", ... in their order; a
// list that lacks one of those keys is a fault of the caller (error report,
// false).

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPDescontoProgressivoProduto;
class cDPDescontoProgressivoValor;
class cDPRetorno;

class cCtrlDescontoProgressivo : public rt::Object {
public:
    // No object when the user answers No to "Deseja salvar estes registros?".
    // The value tiers replace the stored table; the outcome is shown.
    std::shared_ptr<cDPRetorno> SalvarDescontoValor(std::shared_ptr<rt::Collection>& colDescontoProgressivoValor);
    // The two product saves and the delete hand the outcome back unshown.
    std::shared_ptr<cDPRetorno> SalvarDescontoProduto(std::shared_ptr<rt::Collection>& colDescontoProgressivo);
    std::shared_ptr<cDPRetorno> SalvarDescontoProdutoEmMassa(std::shared_ptr<rt::Collection>& colDescontoProgressivo);
    std::shared_ptr<cDPRetorno> ExcluirDescontoProduto(std::shared_ptr<rt::Collection>& colDescontoProgressivoValor);

    // Highest value first.
    std::shared_ptr<rt::Collection> ObtenhaTodosDescontoProgressivoValor();
    // Highest quantity first; the factor restricts the rows of a secondary unit only.
    std::shared_ptr<rt::Collection> ObtenhaDescontoProgressivoPorProduto(std::string strCodigoProduto,
                                                                         int32_t lngCodigoUnidade,
                                                                         bool bolUnidadeSecundaria,
                                                                         rt::Currency curFatorConversao);
    // The next tier the quantity could reach: the smallest at or above it.
    std::shared_ptr<cDPDescontoProgressivoProduto> ObtenhaDescontoProgressivoPorQtdeAproximada(
        std::string strCodigoProduto, int32_t lngCodigoUnidade, bool bolUnidadeSecundaria,
        rt::Currency curFatorConversao, rt::Currency curQuantidade);
    // The tier the quantity has reached: the largest at or below it.
    std::shared_ptr<cDPDescontoProgressivoProduto> ObtenhaDescontoProgressivoPorQtdeInferior(
        std::string strCodigoProduto, int32_t lngCodigoUnidade, bool bolUnidadeSecundaria,
        rt::Currency curFatorConversao, rt::Currency curQuantidade);
    // bolBuscarValorInferior: the largest tier strictly below the total;
    // otherwise the smallest at or above it.
    std::shared_ptr<cDPDescontoProgressivoValor> ObtenhaDescontoProgressivoPorTotalDaVenda(rt::Currency curTotalDaVenda,
                                                                                           bool bolBuscarValorInferior);
    // An empty collection (after the alert) for a blank condition, or for a
    // code filter ("Código", "Código Fornecedor", "Fabricante") given text.
    std::shared_ptr<rt::Collection> ObtenhaProdutosDescontoProgressivo(std::string strFiltro, std::string strCondicao);

    bool ValidaCamposDescontoProgressivoValor(const std::shared_ptr<rt::Collection>& colDescontoProgressivoValor);
    bool ValidaCamposDescontoProgressivoProduto(const std::shared_ptr<rt::Collection>& colDescontoProgressivoProduto);
};
