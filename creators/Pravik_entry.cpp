// The classes deliverable Pravik publishes by ProgID, handed to the object
// registry when a ProgID "Pravik.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Pravik.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Pravik)
{
}
