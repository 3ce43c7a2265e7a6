#pragma once
// Contract of cMapParticipantesVenda (Jarnel), made by
// cCrdMovimento.CrieMapParticipantesVenda. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPParticipantesVenda;

class cIMapParticipantesVenda : public virtual rt::Object {
public:
    virtual bool ObtemParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) { return false; }
    virtual bool Excluir(const std::shared_ptr<cDPParticipantesVenda>& DPParticVendas) { return false; }
    virtual bool PersisteDadosnaTabela(const std::shared_ptr<cDPParticipantesVenda>& DPParticVendas) { return false; }
};
