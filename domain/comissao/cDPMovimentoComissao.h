#pragma once
// One commission movement (a sold item, a returned item or a manual
// adjustment) split among the participants.

#include <cstdint>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>

class cDPMovimentoComissao : public rt::Object {
public:
    rt::Date DataMovimento;
    int32_t IdItemDevolucao = 0;
    rt::Currency ValorComissao;
    int32_t IdEmpresa = 0;
    prop::CriadoNaLeitura<rt::Collection> ColecaoComissaoParticipante;  // cDPMovimentoComissaoParticipante
    int32_t Identificador = 0;
    prop::CriadoNaLeitura<cDPComissaoGrupoParticipante> GrupoParticipante;
    int32_t IdItemVenda = 0;  // 0 or less for none
    rt::Currency ValorVenda;
    rt::Currency PercentualComissao;
    rt::Currency ValorBaseItem;
    int16_t TipoMovimento = 0;  // 0 sale, 1 return ("Dev."), 3 adjustment ("Ajuste"); others kept as stored
};
