#pragma once
// One incoming invoice of the incoming-invoice report.

#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/pessoas/cDPfornecedor.h>

class dtoRelNotaFiscalEntrada : public rt::Object {
public:
    rt::Currency PrazoMedio;  // the average payment term
    std::string IdAgrupador;  // the supplier's or the billing form's code, after Agrupador
    rt::Currency VlrCusto;
    rt::Currency VlrImpostos;
    rt::Currency VlrTotal;
    std::string NomeRelatorio;
    rt::Currency VlrPrazoMedio;
    double NumeroNF = 0;
    rt::Date DataEmissao;
    rt::Date DataEntrada;
    prop::CriadoNaLeitura<cDPFormaFaturamento> DPFaturamento;
    prop::CriadoNaLeitura<cDPfornecedor> DPFornecedor;
    rt::Currency VlrFreteNota;
    rt::Currency VlrOutrasDespesas;
    rt::Currency VlrIPI;
    rt::Currency VlrBCICMS;
    rt::Currency VlrICMS;
    rt::Currency VlrBCICMSST;
    rt::Currency VlrICMSST;
    rt::Currency VlrDesconto;
    rt::Currency VlrSeguro;
    std::string Observacoes;
    prop::CriadoNaLeitura<rt::Collection> ColecaoFiltros;
    prop::CriadoNaLeitura<rt::Collection> ColecaoItens;  // dtoRelNotaFiscalEntradaItem
    rt::Currency VlrLiquido;
    std::string NomeAgrupador;
    std::string IdApresentacao;  // the key of the presentation level under the group
    std::string NomeApresentacao;
};
