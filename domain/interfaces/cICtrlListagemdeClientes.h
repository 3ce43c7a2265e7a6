#pragma once
// The client listing the host asks for (cCtrlListagemdeClientes of Mirtox,
// "Mirtox.cCtrlListagemdeClientes"): the clients fetched by the request's
// grouping, order and condition, then the listing the request's kind names
// opened in the report display. Creatable: the member does nothing.

#include <memory>

#include <rt/Object.h>

class dtoListagemClientes;

class cICtrlListagemdeClientes : public virtual rt::Object {
public:
    virtual void ImprimirRelatorio(std::shared_ptr<dtoListagemClientes>& IListagemCliente, bool bolAtividades) {}
};
