#pragma once
// The share of one participant in one group of a differentiated commission.

#include <cstdint>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>

class cDPComissaoDefinicao : public rt::Object {
public:
    int32_t IdComissaoDiferenciada = 0;
    int32_t Identificador = 0;
    prop::CriadoNaLeitura<cDPComissaoGrupoParticipante> DPGrupoParticipante;
    prop::CriadoNaLeitura<cDPComissaoParticipante> DPParticipante;
    rt::Currency PercentualParticipacao;
};
