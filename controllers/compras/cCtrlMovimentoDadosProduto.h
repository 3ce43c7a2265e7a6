#pragma once
// The item data dialog of a purchase changes the product of the item being
// entered: found by its code, or through the product lookup when it has
// none, and refused when the document already holds it.

#include <rt/Object.h>

#include <memory>

class dtoTelaLancTributacaoProd;

class cCtrlMovimentoDadosProduto : public rt::Object {
public:
    // True once the item carries the product and is on its movement.
    bool ObtemProduto(std::shared_ptr<dtoTelaLancTributacaoProd>& dtoTelaLanc);
};
