#pragma once
// Code and description pair of report filters and combos.

#include <string>

#include <rt/Object.h>

class cDPObjetoGenerico : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
};
