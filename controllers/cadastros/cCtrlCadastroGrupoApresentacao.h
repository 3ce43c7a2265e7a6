#pragma once
// The presentation-group controller of the group and the product screens:
// the save hands the mapper's answer back for the screen to show; a group
// read by its key, or chosen in the generic lookup when no key is given.

#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cDPGrupoApresentacao;
class cDPRetorno;
class cDPRetornoConsulta;

class cCtrlCadastroGrupoApresentacao : public rt::Object {
public:
    std::shared_ptr<cDPRetorno> SalvarCadastroGrupoApresentacao(
        std::shared_ptr<cDPGrupoApresentacao>& DPGrupoApresentacao);
    // lngIdentificador 0: the lookup is shown first and the key chosen there
    // is written back. A blank group when none is found.
    std::shared_ptr<cDPGrupoApresentacao> ObterGrupoApresentacao(int32_t& lngIdentificador);
    // A blank answer when the lookup gives none.
    std::shared_ptr<cDPRetornoConsulta> ConsultarGrupoApresentacao();
};
