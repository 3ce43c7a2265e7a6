#pragma once
// Endereço de estoque.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include "Propriedades.h"
#include "empresa/cDPEmpresas.h"

class cDPEnderecoEstoque : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    int32_t Codigo = 0;  // 0 ou menos: nenhum escolhido
    std::string Descricao;
    bool PermitirEntrada = false;
    bool PermitirSaida = false;
    bool PermitirOutras = false;
    int32_t ChaveColecao = 0;
};
