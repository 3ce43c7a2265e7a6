#pragma once
// Contract of cForcaVendaPontoNet (Nubrel), made by
// cCrdChamadoDotNet.CrieForcaVendaPontoNet. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <rt/Object.h>

class cIForcaVendaPontoNet : public virtual rt::Object {
public:
    virtual void AbrirTelaConfiguracao() {}
    virtual void AbrirTelaCadAparelho() {}
    virtual void AbrirTelaCadEquipe() {}
    virtual void AbrirTelaCadMotivoNaoVenda() {}
    virtual void AbrirTelaAgenda() {}
    virtual void AbrirTelaDefinicaoVendedor() {}
};
