#pragma once
// The secondary-unit controller of the product registration and the sale
// screens: the product loaded through the registration display, the
// secondary unit a sale asks for (by abbreviation or by bar code, the user
// choosing when several match), automatic bar codes kept unique, the save
// and delete of a unit, and the product marked as changed after a save.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPProduto;
class cDPUnidadeMedida;
class cDPUnidadeSecundaria;

class cCtrlUnidadeSecundaria : public rt::Object {
public:
    // By its code, or picked in the product lookup (inactive ones included).
    bool ObtemDadosProduto(std::shared_ptr<cDPProduto>& DPProduto);
    // The product's units of that abbreviation, priced from its sale price.
    bool BuscaUnidadeSecundaria(std::shared_ptr<rt::Collection>& colColecao,
                                const std::shared_ptr<cDPProduto>& DPProduto, std::string strSigla);
    std::shared_ptr<cDPUnidadeSecundaria> ObtenhaUnidadeSecundariaEspecifica(int32_t lngCodigoUnidadeSecundaria);
    // The product's automatic units of that bar code.
    bool buscaUSpeloCodBarras(std::shared_ptr<rt::Collection>& colColecao, const std::shared_ptr<cDPProduto>& DPProduto,
                              std::string strCodigoBarras);
    bool buscaUnidadeMedida(std::shared_ptr<cDPUnidadeMedida>& DPUnidade);
    // alterar: an update of the stored unit; otherwise an insert.
    bool Salvar(std::shared_ptr<cDPProduto>& DPProduto, std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria,
                bool alterar);
    bool Excluir(std::shared_ptr<cDPProduto>& DPProduto, std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria);
    // The unit of DPUnidadeSecundaria's abbreviation, put into
    // DPUnidadeSecundaria. The product is reloaded but keeps the caller's
    // price; its main unit needs no search; bolValidacao only asks whether
    // the unit exists. Several candidates are offered to the user; leaving
    // the choice without a pick is false, without a message.
    bool obtenhaUnidadeSecundaria(std::shared_ptr<cDPProduto>& DPProduto,
                                  std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria, bool bolValidacao);
    // The first automatic unit of DPUnidadeSecundaria's bar code.
    bool obtenhaUSpeloCodBarras(std::shared_ptr<cDPProduto>& DPProduto,
                                std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria);
    bool buscaCodigoBarras(std::shared_ptr<cDPProduto>& DPProduto, std::shared_ptr<rt::Collection>& colColecao);
};
