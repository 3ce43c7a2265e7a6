#pragma once
// Contract of cMapItemMovimentacao (Jarnel), made by
// cCrdMovimento.CrieMapItemMovimentacao. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPMovimentacao;

class cIMapItemMovimentacao : public virtual rt::Object {
public:
    virtual bool ObtemItensMovimentacao(std::shared_ptr<cDPMovimentacao>& DPMovimentacao) { return false; }
};
