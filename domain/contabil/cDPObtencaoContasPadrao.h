#pragma once
// Request for the default accounts of one operation.

#include <cstdint>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

class cDPObtencaoContasPadrao : public rt::Object {
public:
    bool CreditoVistaPrazo = false;
    int32_t Participante = 0;
    double ValorMovimento = 0;
    double ValorParcelado = 0;
    bool Caixa = false;
    bool Financeiro = false;
    bool OutrasOperacoes = false;
    int16_t FormaFaturamento = 0;
    int32_t CondicaoPagamento = 0;
    ETipoMovimento TipoMovimento{};
    double ValorCreditoCliente = 0;
    double ValorCreditoUtilizado = 0;
};
