#pragma once
// The bridge creator: the four bridge objects to the outside components.
//
// Every member creates its class by ProgID and hands it back through its
// interface, or reports the failure and returns no object.
#include <creators/cCriador.h>

#include <memory>

class cIChamadorPontoNet;
class cICobrancaPontoNet;
class cIForcaVendaPontoNet;
class cINfsePontoNet;

class cCrdChamadoDotNet : public cCriador {
public:
    cCrdChamadoDotNet();

    std::shared_ptr<cIChamadorPontoNet> CrieChamadorPontoNet();
    std::shared_ptr<cINfsePontoNet> CrieNfsePontoNet();
    std::shared_ptr<cICobrancaPontoNet> CrieCobrancaPontoNet();
    std::shared_ptr<cIForcaVendaPontoNet> CrieForcaVendaPontoNet();
};
