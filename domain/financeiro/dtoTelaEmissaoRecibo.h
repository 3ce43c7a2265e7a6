#pragma once
// The receipt-issue request: the titles found, the titles chosen for
// printing and, once grouped, the receipts (one per person).

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiro.h>

class dtoTelaEmissaoRecibo : public rt::Object {
public:
    // Before grouping the chosen cDPFinanceiro titles, after it the receipts.
    prop::CriadoNaLeitura<rt::Collection> colRecibos;
    eTiposRecibos TipoRecibo{};
    prop::CriadoNaLeitura<rt::Collection> colTitulos;  // the titles found
    // The search filter: Receber, DPPessoa.Codigo, NumeroDuplicata,
    // DPTipoDocumento.Codigo, DPPlanoConta.ContaReduzida.
    prop::CriadoNaLeitura<cDPFinanceiro> DPFinanceiro;
    rt::Date DataInicial;  // the zero date means no period
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;  // the store
    rt::Date DataFinal;
    bool bolDataPgto = false;  // the period applies to the payment date, else to the due date
    bool EmiteAvulso = false;  // a loose receipt not drawn from stored titles

    // Groups the chosen titles into one receipt per person, in the order of
    // each person's first title: the sum paid, the last title's IDFinanceiro
    // and the title numbers joined by "/". The receipts replace the chosen
    // titles only when every title was grouped; on a failure the error is
    // reported, the chosen titles stay in colRecibos and the answer is False.
    bool GerarRecibos();
    bool GerarReciboCompleto();  // the same grouping
};
