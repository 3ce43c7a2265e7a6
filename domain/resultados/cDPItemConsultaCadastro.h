#pragma once
// Uma chave de consulta.

#include <string>

#include <rt/Object.h>

class cDPItemConsultaCadastro : public rt::Object {
public:
    std::string Codigo;
};
