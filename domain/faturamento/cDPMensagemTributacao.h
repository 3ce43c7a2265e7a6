#pragma once
// Tax message printed on invoices.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPMensagemTributacao : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string Mensagem;
};
