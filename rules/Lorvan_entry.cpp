// The classes deliverable Lorvan publishes by ProgID, handed to the object
// registry when a ProgID "Lorvan.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Lorvan.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Lorvan)
{
}
