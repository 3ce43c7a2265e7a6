#pragma once
// The recurring-billing template of a client.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPTemplateNFSe : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t CodigoCliente = 0;
    std::string CodigoServico;
    int32_t CodigoTipoDocumento = 0;  // of the titles it creates
    int32_t CodigoPortador = 0;
    int32_t DiaVencimento = 0;  // due day of the month
    double Valor = 0;
    std::shared_ptr<rt::Collection> MensagensBoleto;  // texts printed on the bank payment form
};
