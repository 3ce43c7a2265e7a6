/*
 * Implements a creator whose constructor publishes each factory by name through DispatchMember,
 * and whose factories each pass a fixed ProgID and a label to Crie. The interface is chosen at
 * compile time by the template argument, while the class behind it is chosen at run time by the
 * string.
 */
#include <creators/cCrdChamadoDotNet.h>

#include <com/Registry.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cICobrancaPontoNet.h>
#include <domain/interfaces/cIForcaVendaPontoNet.h>
#include <domain/interfaces/cINfsePontoNet.h>

COM_REGISTER_CLASS(cCrdChamadoDotNet, "Pravik.cCrdChamadoDotNet");

cCrdChamadoDotNet::cCrdChamadoDotNet() {
    DispatchMember("CrieChamadorPontoNet", this, &cCrdChamadoDotNet::CrieChamadorPontoNet);
    DispatchMember("CrieNfsePontoNet", this, &cCrdChamadoDotNet::CrieNfsePontoNet);
    DispatchMember("CrieCobrancaPontoNet", this, &cCrdChamadoDotNet::CrieCobrancaPontoNet);
    DispatchMember("CrieForcaVendaPontoNet", this, &cCrdChamadoDotNet::CrieForcaVendaPontoNet);
}

std::shared_ptr<cIChamadorPontoNet> cCrdChamadoDotNet::CrieChamadorPontoNet() {
    // The ProgID's class part is cChamadorDotNet while the interface is cIChamadorPontoNet. The
    // string must follow the registered class, so do not derive it from the interface name.
    return Crie<cIChamadorPontoNet>("Nubrel.cChamadorDotNet", "cCrdChamadorDotNet - CrieChamadorPontoNet");
}

std::shared_ptr<cINfsePontoNet> cCrdChamadoDotNet::CrieNfsePontoNet() {
    return Crie<cINfsePontoNet>("Nubrel.cNfsePontoNet", "cCrdChamadorDotNet - CrieNfsePontoNet");
}

std::shared_ptr<cICobrancaPontoNet> cCrdChamadoDotNet::CrieCobrancaPontoNet() {
    return Crie<cICobrancaPontoNet>("Nubrel.cCobrancaPontoNet", "cCrdChamadorDotNet - CrieCobrancaPontoNet");
}

std::shared_ptr<cIForcaVendaPontoNet> cCrdChamadoDotNet::CrieForcaVendaPontoNet() {
    return Crie<cIForcaVendaPontoNet>("Nubrel.cForcaVendaPontoNet", "cCrdChamadorDotNet - CrieForcaVendaPontoNet");
}
