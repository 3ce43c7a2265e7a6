/*
 * Holds one unit's conversion factor and prices beside its bar code and unit of measure, with no
 * logic that keeps them in step.
 */
#pragma once
// Secondary selling unit of a product.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPUnidadeMedida.h>

class cDPUnidadeSecundaria : public rt::Object {
public:
    // rt::Collection names no element type, so the compiler does not check what is added.
    prop::CriadoNaLeitura<rt::Collection> colUnidadeSecundaria;
    prop::CriadoNaLeitura<cDPCodigoBarras> DPCodigoBarras;
    int32_t Codigo = 0;
    rt::Currency FatorConversao;
    prop::CriadoNaLeitura<cDPUnidadeMedida> DPUnidadeMedida;
    bool Alterar = false;
    int16_t Automatico = 0;
    rt::Currency PercFormacaoPrecoVenda;
    rt::Currency PrecoUnidadePrincipal;
    bool UnidadeTributavel = false;
};
