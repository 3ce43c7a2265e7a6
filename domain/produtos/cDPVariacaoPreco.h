#pragma once
// List price against which a price variation is measured.

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPVariacaoPreco : public rt::Object {
public:
    rt::Currency PrecoTabela;
};
