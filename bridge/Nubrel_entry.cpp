// The classes deliverable Nubrel publishes by ProgID, handed to the object
// registry when a ProgID "Nubrel.<Class>" is first created.
#include <com/Registry.h>

#include <bridge/cChamadorDotNet.h>
#include <bridge/cCobrancaPontoNet.h>
#include <bridge/cForcaVendaPontoNet.h>
#include <bridge/cNfsePontoNet.h>

COM_EXPORT_CLASSES(Nubrel)
{
    r.Add<cChamadorDotNet>("Nubrel.cChamadorDotNet");
    r.Add<cCobrancaPontoNet>("Nubrel.cCobrancaPontoNet");
    r.Add<cNfsePontoNet>("Nubrel.cNfsePontoNet");
    r.Add<cForcaVendaPontoNet>("Nubrel.cForcaVendaPontoNet");
}
