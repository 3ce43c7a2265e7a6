// The classes deliverable Gastiq publishes by ProgID, handed to the object
// registry when a ProgID "Gastiq.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Gastiq.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Gastiq)
{
}
