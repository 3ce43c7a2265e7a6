#pragma once
// Um campo oferecido na lista de campos de uma tela de consulta.

#include <string>

#include <rt/Object.h>

class cDPCampoConsultaCadastros : public rt::Object {
public:
    std::string Campo;
    bool TipoString = false;
};
