#pragma once
// A pending change of one product's inventory line.

#include <cstdint>

#include <core/Enumeracoes.h>

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>

class cDPInventario;

class cDPItemAlteracaoInventario : public rt::Object {
public:
    int32_t Identificador = 0;
    prop::RefPaiCriadaNaLeitura<cDPInventario> DPInventario;  // linked by cDPInventario::AdicioneItemAlteracaoInventario
    rt::Date DataAlteracao;
    eTipoSituacaoAlteracaoItemInventario Situacao{};
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
};
