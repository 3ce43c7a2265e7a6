#pragma once
// The incoming-invoice report filter's controller: the invoices that match
// the filters. The screen prints them itself.
#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Object.h>

#include <memory>

class dtoRelatorioEntrada;

class cCtrlRelNotaFiscalEntrada : public rt::Object {
public:
    // The invoices streamed from the mapper's cursor, counted before the
    // report runs; nothing when they could not be read (the failure
    // reported) or there is no mapper.
    std::shared_ptr<LinhasRelatorio> ObterLinhasNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>& dto);
};
