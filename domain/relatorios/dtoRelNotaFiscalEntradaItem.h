#pragma once
// One item line of an incoming invoice of the report.

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>

class dtoRelNotaFiscalEntradaItem : public rt::Object {
public:
    rt::Currency VlrBruto;
    rt::Currency VlrTotalProduto;
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    rt::Currency Quantidade;
    rt::Currency VlrUnitario;
    rt::Currency VlrDesconto;
    rt::Currency VlrBC;  // ICMS base
    rt::Currency VlrICMS;
    rt::Currency VlrCusto;
    rt::Currency VlrIPI;
};
