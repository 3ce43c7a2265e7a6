#pragma once
// Request of the card-terminal screen.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/cadastros/cDPCadastroPOS.h>

class dtoCadastroPOS : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPCadastroPOS> cDPCadPOS;
    prop::CriadoNaLeitura<rt::Collection> colecao;
    bool Alterar = false;
};
