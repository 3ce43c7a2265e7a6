#pragma once
// Prints the documents of one sale from a print request: the quote and
// order document (GerarImpressaoPedido) and the stock-separation slip
// (GerarSeparacaoEstoquista). Both reload the sale from the database into
// the request, with the logged-in company, and then hand the request to the
// thermal-printer bridge or run the page layout: straight to the printer
// the request names, without a dialog, or in the modal preview.
//
// A sale that did not load (no sale has that sequence, or the read failed)
// prints nothing: a blank document misleads whoever receives it.
//
// The host reaches it by its ProgID and calls both operations late-bound,
// with the request as the one argument (its Venda is replaced in place).
//
// Each request builds its layouts afresh and releases them at its end, so
// nothing of one sale shows on the next.

#include <domain/Propriedades.h>
#include <reports/cCtrlRelatorios.h>

#include <com/Dispatch.h>
#include <rt/Object.h>

#include <memory>

class cDPImpressaoPedido;

class cCtrlRelatoriosVenda : public virtual rt::Object, public com::Dispatch {
public:
    cCtrlRelatoriosVenda();

    // The general report controller: its company and its error reporter;
    // made (loading the logged-in company) on first use when nobody set it.
    prop::CriadoNaLeitura<cCtrlRelatorios> ControladorGeral;

    void GerarImpressaoPedido(std::shared_ptr<cDPImpressaoPedido>& DPimpressao);
    void GerarSeparacaoEstoquista(std::shared_ptr<cDPImpressaoPedido>& DPimpressao);

private:
    // Steps 1 to 3 of both: false when no sale came back.
    bool CarregaVenda(cDPImpressaoPedido& DPimpressao);
};
