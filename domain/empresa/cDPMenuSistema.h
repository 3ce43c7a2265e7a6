#pragma once
// One right of one user: a row of table menu.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPUsuario.h>

class cDPMenuSistema : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    std::string DescricaodeAcesso;
    uint8_t Sistema = 0;  // eTipoModulosSistema
    prop::CriadoNaLeitura<cDPUsuario> DPUsuario;
};
