#pragma once
// One line of an own-consumption movement.

#include <cstdint>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>

class cDPMovimentacaoConsumo;

class cDPItemMovimentacaoConsumo : public rt::Object {
public:
    int32_t Identificador = 0;
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    // The owning movement: link it with DPMovimentacaoConsumo.LigaAoPai(mov)
    // so the line never keeps its movement alive.
    prop::RefPaiCriadaNaLeitura<cDPMovimentacaoConsumo> DPMovimentacaoConsumo;
    rt::Currency Quantidade;
};
