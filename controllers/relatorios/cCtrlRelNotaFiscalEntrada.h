#pragma once
// The incoming-invoice report filter's controller: the invoices that match
// the filters. The screen prints them itself.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class dtoRelatorioEntrada;

class cCtrlRelNotaFiscalEntrada : public rt::Object {
public:
    // An empty collection when the mapper gives none.
    std::shared_ptr<rt::Collection> ObterColecaoNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>& dto);
    void ImprimirRelatorio(std::shared_ptr<rt::Collection>& ColRelatorio);
};
