/*
 * Describes one address of a store and which kinds of movement it accepts.
 */
#pragma once
// Stock-address registration.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class cDPEnderecoEstoque : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    int32_t Codigo = 0;  // 0 or less: none chosen
    std::string Descricao;
    // The three permissions start false, so a new address accepts nothing until they are set.
    bool PermitirEntrada = false;
    bool PermitirSaida = false;
    bool PermitirOutras = false;
    int32_t ChaveColecao = 0;
};
