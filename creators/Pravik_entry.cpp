// The classes deliverable Pravik publishes by ProgID, handed to the object
// registry when a ProgID "Pravik.<Class>" is first created.
#include <com/Registry.h>

#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdMovimento.h>
#include <creators/cCrdRelatorios.h>

COM_EXPORT_CLASSES(Pravik)
{
    r.Add<cCrdCadastros>("Pravik.cCrdCadastros");
    r.Add<cCrdMovimento>("Pravik.cCrdMovimento");
    r.Add<cCrdRelatorios>("Pravik.cCrdRelatorios");
    r.Add<cCrdDisplayTelas>("Pravik.cCrdDisplayTelas");
    r.Add<cCrdChamadoDotNet>("Pravik.cCrdChamadoDotNet");
}
