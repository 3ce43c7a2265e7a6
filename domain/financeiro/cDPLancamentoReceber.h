#pragma once
// A receivable posting in instalments.

#include <cstdint>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPLancamentoReceber : public rt::Object {
public:
    double Dinheiro = 0;  // cash handed over
    double Troco = 0;
    int32_t QtdParcelas = 0;
    rt::Date Emissao;
    double ValorTotal = 0;
    prop::CriadoNaLeitura<rt::Collection> Parcelas;  // cDPLancamentoReceberItem
    prop::CriadoNaLeitura<rt::Collection> MensagensBoleto;
    bool LancarVencimentoMesAtual = false;
};
