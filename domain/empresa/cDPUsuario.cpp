#include <domain/empresa/cDPUsuario.h>

#include <string>

#include <core/ProtegeChamada.h>

bool cDPUsuario::RetornaLiberacaodeAcesso(std::string_view strDescLiberacaoAcesso, eTipoModulosSistema bytTipoSistema) {
    return ProtegeChamada("cDPUsuario - RetornaLiberacaodeAcesso", false, [&] {
        std::string chave(strDescLiberacaoAcesso);
        chave += '.';
        chave += std::to_string(ValorEnum(bytTipoSistema));
        return colMenuAcessos()->Exists(chave);
    });
}
