#pragma once
// What the purchase and sales orders share: the caption of a state, the
// range tests of the state checks and the order's total.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Currency.h>

class cDPMovimentacao;

// True when the state's stored value lies in [de, ate].
inline bool SituacaoEntre(eTipoSituacaoPedido situacao, int32_t de, int32_t ate) {
    const int32_t v = ValorEnum(situacao);
    return v >= de && v <= ate;
}

// "Aberto" ... "Cancelado"; "Fechado Aut." only when comFechadoAut; empty
// text for any other value.
std::string DescricaoSituacaoPedido(eTipoSituacaoPedido situacao, bool comFechadoAut);

// The products total plus what the total-group switches put into the
// invoice total, rounded to cents half to even; a failure is reported and
// returns the partial sum unrounded.
rt::Currency SomaTotalPedido(cDPMovimentacao& movimentacao);
