#pragma once
// The dimensions of the sales analysis levels.

#include <string>

#include <rt/Object.h>

class cDPAnaliseVendasReferencias : public rt::Object {
public:
    // As chosen on the screen ("Produto", "Condição de Pagamento", ...); an
    // empty second or third reference means fewer levels.
    std::string ReferenciaPrimaria;
    std::string ReferenciaSecundaria;
    std::string ReferenciaTerciaria;
    // The current entry of each level, set by the mapper while it descends.
    std::string CodigoPrimario;
    std::string CodigoSecundario;
    std::string CodigoTerciario;
};
