#pragma once
// Preço de tabela contra o qual se mede uma variação.

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPVariacaoPreco : public rt::Object {
public:
    rt::Currency PrecoTabela;
};
