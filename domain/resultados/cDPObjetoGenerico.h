#pragma once
// Par código e descrição das listas de filtros.

#include <string>

#include <rt/Object.h>

class cDPObjetoGenerico : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
};
