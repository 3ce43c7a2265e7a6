#pragma once
// The prices of one product on one price list (tb_preco_produto_lista).
//
// A row is the product on the list: the methods that receive a key take the
// list from pSequencia and the product from FkProduto, so they read, change
// or remove that one row and never every product of the list.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cListaPrecoProduto : public rt::Object {
public:
    int32_t Empresa = 0;  // the replication store of Incluir
    rt::Currency ValPrecoVarejo;
    rt::Currency ValPrecoAtacado;
    rt::Currency ValMarkupVarejo;
    rt::Currency ValMarkupAtacado;
    std::string FkProduto;
    int32_t FkListaPrecos = 0;
    rt::Currency DescontoMaxVarejo;
    rt::Currency DescontoMaxAtacado;

    // The two prices, the product and the list of FkProduto on list
    // pSequencia; markups and discounts keep their values.
    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    bool Incluir();
    // Prices, product, list and the two discounts (as whole numbers); the
    // markups are left as they are.
    bool Alterar(int32_t pEmpresa, int32_t pSequencia);
    // Errors reach the caller.
    bool Excluir(int32_t pEmpresa, int32_t pSequencia);

private:
    std::string Chave(int32_t lista) const;
};
