#pragma once
// The size-and-colour quantities of a product in one document.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class cDPMovimentacaoGrade : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    int32_t IdMovimento = 0;  // the document the grid belongs to
    std::string Status;
    prop::CriadoNaLeitura<rt::Collection> ItemMovimentacaoGrade;  // cDPItemMovimentacaoGrade
    int32_t ChaveColecao = 0;
};
