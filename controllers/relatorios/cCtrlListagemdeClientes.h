#pragma once
// The client listing filter's controller: the clients fetched by the
// listing's grouping, order and condition, then the listing opened in the
// report display, also when no client was found.
#include <rt/Object.h>

#include <memory>

class dtoListagemClientes;

class cCtrlListagemdeClientes : public rt::Object {
public:
    void ImprimirRelatorio(std::shared_ptr<dtoListagemClientes>& IListagemCliente, bool bolAtividades);
};
