#pragma once
// Filter of the receivables-by-bearer lookup.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConsultaReceberPortador : public rt::Object {
public:
    std::string DataInicial;
    std::string DataFinal;
    std::string TipoData;  // which date the period applies to
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    int32_t CodigoTipoDocumento = 0;
    std::string NomeTipoDocumento;
    std::string NumeroDuplicata;
    int32_t Portador = 0;
    bool Cheque = false;  // cheques only
};
