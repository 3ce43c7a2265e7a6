// The classes deliverable Jarnel publishes by ProgID, handed to the object
// registry when a ProgID "Jarnel.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Jarnel.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Jarnel)
{
}
