// The classes deliverable Nubrel publishes by ProgID, handed to the object
// registry when a ProgID "Nubrel.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Nubrel.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Nubrel)
{
}
