#pragma once
// One e-mail address of a person.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPEmail : public rt::Object {
public:
    int32_t IDPessoa = 0;
    std::string Email;
    int16_t TipoEmail = 0;  // eTipoEmailFornecedorCliente
    uint8_t RecebeDocumento = 0;
    std::string DescricaoEmail;
    double Identificador = 0;
};
