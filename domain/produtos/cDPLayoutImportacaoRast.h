/*
 * Holds the settings that apply to the whole file, while the order and positions of each field are
 * in the entries of Campos, one cDPLayoutImportacaoRastCampo per field.
 */
#pragma once
// A supplier's layout for importing traceability files.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPfornecedor.h>

class cDPLayoutImportacaoRast : public rt::Object {
public:
    std::string SeparadorCampos;
    int32_t Identificador = 0;
    prop::CriadoNaLeitura<cDPfornecedor> Fornecedor;
    int16_t TipoArquivo = 0;
    prop::CriadoNaLeitura<rt::Collection> Campos;  // cDPLayoutImportacaoRastCampo
    int32_t TamanhoLinhaValida = 0;
};
