#pragma once
// Request of the inventory-closing screen.

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/estoque/cDPInventario.h>

class dtoTelaEncInventario : public rt::Object {
public:
    bool LiberaAltMovContabil = false;  // the accounting movement of the closing may be changed
    bool Alterar = false;  // the inventory's quantities may still be changed
    prop::CriadoNaLeitura<cDPInventario> DPInventario;  // the inventory being closed
};
