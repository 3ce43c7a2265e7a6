#pragma once
// The seal-authorization controller of the seal screen: an authorization
// inserted with its seals, deleted with them, and refused for deletion
// while any of its seals was used in a service or is in a technician's hands.

#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cDPAutorizacaoLacre;

class cCtrlTelaCadastroLacre : public rt::Object {
public:
    bool Inserir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutorizacaoLacre, int32_t lngEmpresa);
    bool Excluir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutLacre, int32_t lngEmpresa);
    // Asked by the screen before Excluir; a refusal is said (used seals
    // before linked ones).
    bool validaExclusaoAutorizacao(int32_t lngAutorizacao);
};
