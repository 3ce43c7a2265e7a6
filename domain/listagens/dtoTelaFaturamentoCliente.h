#pragma once
// State of the client-billing screen.

#include <cstdint>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPCliente.h>

class dtoTelaFaturamentoCliente : public rt::Object {
public:
    bool Alterar = false;  // the screen is in change mode
    prop::CriadoNaLeitura<rt::Collection> colecao;  // the rows found
    uint8_t FiltroEstado = 0;
    bool EfetuouPesquisa = false;  // a search was run
    bool ItemSelecionado = false;  // a row is selected
    prop::CriadoNaLeitura<cDPCliente> Cliente;
};
