#pragma once
// The invoice totals of a movement as keyed from the document: what the
// incoming-invoice calculation apportions among the items.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPMovimentacao;

class cDPNotasFiscais : public rt::Object {
public:
    rt::Currency TotalNota;
    int32_t NumeroNota = 0;
    // The movement that holds these totals as its DPNotas, linked weakly by
    // it; no object until linked or set.
    prop::RefPai<cDPMovimentacao> DPMovimentacao;
    int32_t Identificador = 0;  // pk_notasfiscais
    std::string Serie;
    std::string Modelo;
    rt::Date DataEmissao;
    rt::Currency TotalServico;
    rt::Currency TotalDespesasAcessorias;
    rt::Currency TotalDesconto;
    rt::Currency TotalSeguro;
    rt::Currency TotalFreteNota;  // freight on the invoice
    rt::Currency TotalBaseCalcICMS;
    rt::Currency TotalICMS;
    rt::Currency TotalBCSubstituicao;
    rt::Currency TotalSubstituicao;
    rt::Currency TotalIPI;
    rt::Currency TotalProdutos;
    rt::Currency TotalValorConhecimento;  // a separate freight bill
};
