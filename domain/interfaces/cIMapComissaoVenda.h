#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <memory>

#include <rt/Object.h>

class cDPMovimentacao;
class cDPParticipantesVenda;

class cIMapComissaoVenda : public virtual rt::Object {
public:
    virtual bool AtualizaComissaoPartVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda,
                                           std::shared_ptr<cDPMovimentacao>& DPMovimentacao) {
        return false;
    }
};
