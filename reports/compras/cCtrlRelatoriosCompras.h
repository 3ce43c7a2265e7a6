#pragma once
// Prints the documents of one incoming invoice entry: its mirror
// (GerarImpressaoEntrada) and its put-away slip (GerarSeparacaoEntrada).
// Both read the entry, finished or still being entered, through the
// purchase-report mapper, put the logged-in company on it and show the
// layout's shared instance in the modal preview.
//
// An entry that did not load prints nothing: the mapper has said why when
// it failed, and an unknown sequence is told "Registro não encontrado!".
//
// The host reaches it by its ProgID and calls both operations late-bound,
// with the sequence as the one argument.

#include <domain/Propriedades.h>
#include <reports/cCtrlRelatorios.h>

#include <com/Dispatch.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cDPCompra;

class cCtrlRelatoriosCompras : public virtual rt::Object, public com::Dispatch {
public:
    cCtrlRelatoriosCompras();

    // Supplies the logged-in company; made (loading it) on first use when
    // nobody set it.
    prop::CriadoNaLeitura<cCtrlRelatorios> ControladorGeral;

    void GerarImpressaoEntrada(int32_t& lngSequencia);
    void GerarSeparacaoEntrada(int32_t& lngSequencia);

private:
    // The entry with the company, or nothing (told why) when it did not load.
    std::shared_ptr<cDPCompra> CarregaEntrada(int32_t& lngSequencia);
};
