#pragma once
// One product of a stock count.

#include <cstdint>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/produtos/cDPProduto.h>

class cDPBalanco;

class cDPItemBalanco : public rt::Object {
public:
    rt::Currency DiferencaEstoque;  // counted quantity minus the stock of the day
    rt::Currency EstoqueDia;  // the system's stock on the count day
    prop::CriadoNaLeitura<cDPUsuario> DPUsuario;  // who counted
    bool Alterado = false;  // changed since loaded
    int32_t Identificador = 0;
    prop::RefPaiCriadaNaLeitura<cDPBalanco> DPBalanco;  // linked by cDPBalanco::AdicioneItemBalanco
    rt::Currency Contagem;  // the counted quantity, the sum of the item's counts
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
};
