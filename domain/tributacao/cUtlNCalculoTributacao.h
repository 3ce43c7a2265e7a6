#pragma once
// The taxes of one line of an outgoing document (goods or a service): ICMS
// with the product's and the client's reductions and the exempted ICMS,
// substitution with margin, reduction, free-trade zone and rate
// differential, ISS, PIS and COFINS, the tax transparency amount, the credit
// of the simplified regime and the value recorded as other. The caller
// fills a cDPCalculoTributacao, calls CalculaTributacao and reads the
// results back from it. No state is kept between calls.

#include <memory>

#include <rt/Currency.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/tributacao/cDPCalculoTributacao.h>
#include <domain/tributacao/cDPICMSCompartilhado.h>

class cUtlNCalculoTributacao : public rt::Object {
public:
    // True when the calculation ran to its end; a failure is shown in a box
    // and leaves what was written before it.
    bool CalculaTributacao(const std::shared_ptr<cDPCalculoTributacao>& DPCalculoTributacao,
                           const std::shared_ptr<cDPICMSCompartilhado>& DPICMSCompartilhado);
    // Bases = SubTotal; Pis and Cofins turn from rates into amounts.
    bool calculaPISCOFINS(const std::shared_ptr<cDPCalculoTributacao>& DPCalculoTributacao);
    // The single figures; a total of 0 counts as 1. Always Empty.
    rt::Variant CalculaIcmsGoverno(rt::Currency pSubTotal, rt::Currency pValorTotal, rt::Currency pValorFrete,
                                   rt::Currency pOutrasDesp, rt::Currency pRedIcms, rt::Currency pPorcIcms,
                                   rt::Currency& curICMSRetorno);
    rt::Variant CalculaIcmsDesonerado(rt::Currency pSubTotal, rt::Currency pValorTotal, rt::Currency pValorFrete,
                                      rt::Currency pOutrasDesp, rt::Currency pRedIcms, rt::Currency pPorcIcms,
                                      rt::Currency& curIcmsDesonerado);
    // Rounded to 3 places half to even, then to 2 half away from zero.
    double CalculaIpi(double dblTotalProduto, double dblPercIPI, double dblDescontoProduto);
    // Value x rate / 100 at 4 places, half away from zero.
    rt::Currency CalculaTotalImpostos(rt::Currency curValorProduto, rt::Currency curAliquotaIBPT);

private:
    bool ValidaBeneficioReducaoProduto(const cDPCalculoTributacao& d);
    bool ObtenhaDiferencialAliquotaST(cDPCalculoTributacao& d);
};
