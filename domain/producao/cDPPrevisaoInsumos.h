#pragma once
// One raw material of the input forecast: what the open orders need of it
// against its stock.

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>

class cDPPrevisaoInsumos : public rt::Object {
public:
    prop::CriadoNaLeitura<::cDPProduto> cDPProduto;  // the raw material
    prop::CriadoNaLeitura<rt::Collection> colecaoPrevisaoInsumosSubItens;  // cDPPrevisaoInsumosSubItens
    // The quantity needed; QuantidadeNecessaria is a second name of it.
    rt::Currency QtdNecessaria() const { return qtdNecessaria_; }
    void QtdNecessaria(rt::Currency valor) { qtdNecessaria_ = valor; }
    rt::Currency QtdEstoque;
    rt::Currency QtdEstoqueMinimo;
    rt::Currency NumeroPedido;
    rt::Currency QuantidadeNecessaria() const { return qtdNecessaria_; }
    void QuantidadeNecessaria(rt::Currency valor) { qtdNecessaria_ = valor; }

private:
    rt::Currency qtdNecessaria_;
};
