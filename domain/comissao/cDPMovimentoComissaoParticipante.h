#pragma once
// One participant's part of a commission movement.

#include <cstdint>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/comissao/cDPComissaoParticipante.h>

class cDPMovimentoComissaoParticipante : public rt::Object {
public:
    int32_t Identificador = 0;  // 0 while unsaved
    rt::Currency PercentualParticipacao;
    prop::CriadoNaLeitura<cDPComissaoParticipante> Participante;
    rt::Currency ValorComissaoParticipante;
};
