#pragma once
// What the bank-return printout shows.

#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoTelaRetornoBancario : public rt::Object {
public:
    std::string Banco;
    prop::CriadoNaLeitura<rt::Collection> Financeiro;  // one cDPFinanceiro per returned title
    std::string Arquivo;  // the return file, shown in the header
};
