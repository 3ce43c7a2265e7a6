#pragma once
// One field offered in a lookup screen's field list.

#include <string>

#include <rt/Object.h>

class cDPCampoConsultaCadastros : public rt::Object {
public:
    std::string Campo;
    bool TipoString = false;
};
