#pragma once
// The issued-invoices listing's controller: the filter's checks, and the
// listing loaded and shown in the report display, alone or with the
// PIS/COFINS rows of its period.
#include <rt/Object.h>

#include <memory>

class dtoTelaListMovSaidas;

class cCtrlListagemNotasSaidas : public rt::Object {
public:
    bool ValidaCampos(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaida);
    void relatorio(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas);
    // The listing with RelPisCofins holding the outgoing documents' PIS/COFINS
    // rows of the listing's period.
    void relatorioPisCofins(std::shared_ptr<dtoTelaListMovSaidas>& dtoTelaListSaidas);
};
