#pragma once
// Rental point.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class cDPPontoLocacao : public rt::Object {
public:
    std::string CodigoControle;
    uint8_t Inativo = 0;
    bool Alterar = false;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    int32_t Identificador = 0;
    std::string Descricao;
    int32_t Tamanho = 0;
    std::string Localizacao;
    int16_t TipoMovimento = 0;
};
