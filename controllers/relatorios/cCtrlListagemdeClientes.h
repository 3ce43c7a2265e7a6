#pragma once
// The client listing filter's controller: the clients of the listing's
// grouping, order and condition streamed to the listing opened in the
// report display, also when no client was found.
#include <domain/interfaces/cICtrlListagemdeClientes.h>

#include <memory>

class cCtrlListagemdeClientes : public cICtrlListagemdeClientes {
public:
    void ImprimirRelatorio(std::shared_ptr<dtoListagemClientes>& IListagemCliente, bool bolAtividades) override;
};
