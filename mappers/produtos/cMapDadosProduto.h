#pragma once
// A product's purchasing and pricing figures per company
// (tb_dados_produto): the row written whole and read back with the
// product's costs.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapDadosProduto.h>

#include <memory>

class cDPDadosProduto;

class cMapDadosProduto : public cMapeador, public cIMapDadosProduto {
public:
    cMapDadosProduto();

    // bolAlterar False inserts the row of Empresa and DPProduto.Codigo,
    // True changes it. True when the row was written (a change that found
    // no row is False).
    rt::Variant PersisteDadosnaTabela(const std::shared_ptr<cDPDadosProduto>& DPDadosProduto, bool bolAlterar) override;
    // Fills the object from its row and the product's costs; no row leaves
    // it as it was. A Null figure (other than the last purchase price)
    // stops the fill there and is reported. Always False: callers use the
    // object.
    bool ObtemDadosProduto(std::shared_ptr<cDPDadosProduto>& DPDadosProduto);
};
