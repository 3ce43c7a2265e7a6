#pragma once
// A user of a store with the user's screen rights.

#include <cstdint>
#include <string>
#include <string_view>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPUsuario : public rt::Object {
public:
    // cDPMenuSistema, each under DescricaodeAcesso "." Sistema.
    prop::CriadoNaLeitura<rt::Collection> colMenuAcessos;
    int32_t Codigo = 0;
    std::string Nome;
    std::string Senha;  // enciphered as stored; never deciphered here
    uint8_t TipoAcesso = 0;  // an eTipoNivelAcesso value
    uint8_t Inativo = 0;
    int32_t Empresa = 0;

    // True when the user holds the right (name compared without regard to
    // case) in that module; a missing right answers False without a message.
    bool RetornaLiberacaodeAcesso(std::string_view strDescLiberacaoAcesso, eTipoModulosSistema bytTipoSistema);
};
