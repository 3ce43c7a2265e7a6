#pragma once
// An incoming movement as the purchase-analysis screens and the movement
// mappers pass it.

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pessoas/cDPfornecedor.h>

class cDPMovimentoEntrada : public rt::Object {
public:
    rt::Date DataChegada;  // arrival date
    prop::CriadoNaLeitura<cDPfornecedor> DPFornecedor;
    prop::CriadoNaLeitura<cDPMovimentacao> Movimentacao;
    prop::CriadoNaLeitura<cDPFormaFaturamento> DPFormaFaturamento;
};
