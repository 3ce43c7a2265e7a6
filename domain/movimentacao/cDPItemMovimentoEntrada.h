#pragma once
// What follows for one item of a purchase order or incoming invoice from
// the invoice as a whole: its shares of freight, freight bill, insurance,
// expenses and discount; its ICMS and substitution bases and amounts; its
// final value; PIS and COFINS; and the product's unit cost. The movement's
// calculation switches decide what enters each base and total.
//
// Callers run CalculaRateio, CalculaTributacao, SomaTotalporItem and
// CalculaCustos in that order; each step reads what the previous stored.
// Every step reports its own failure and keeps what it had stored.

#include <cstdint>
#include <memory>

#include <core/Enumeracoes.h>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPItemMovimentacao;

class cDPItemMovimentoEntrada : public rt::Object {
public:
    // The item calculated, linked weakly by its DPItemMovEntrada.
    prop::RefPaiCriadaNaLeitura<cDPItemMovimentacao> DPItensMovimentacao;

    bool CalculaRateio();         // always False
    bool CalculaTributacao();     // always False
    rt::Currency SomaTotalporItem();  // sets ValorFinal; always 0
    // Methods 0 (full cost with credits), 1 (IPI + subtotal - discount) and
    // any other (full cost without credits).
    void CalculaCustos(uint8_t bytTipoCalculoCusto);
    void CalculaValorPISCOFINS();
    // The products total less the invoice amounts that the total-group
    // switches put into the invoice total, rounded to cents.
    rt::Currency SomaValorTotalLancadoParaRateio();

private:
    void Somatoria(cDPItemMovimentacao& item);
    void SomatoriaSubst(cDPItemMovimentacao& item);
};
