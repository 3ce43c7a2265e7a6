#pragma once
// A single lookup key.

#include <string>

#include <rt/Object.h>

class cDPItemConsultaCadastro : public rt::Object {
public:
    std::string Codigo;
};
