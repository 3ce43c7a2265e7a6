#pragma once
// Contract of cMapCadReplicacao (Jarnel), made by
// cCrdCadastros.CrieMapCadastroReplicacao. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <string>

#include <rt/Object.h>

class cIMapCadReplicacao : public virtual rt::Object {
public:
    virtual bool LiberaCadastrocomReplicacao(const std::string& strTabela) { return false; }
};
