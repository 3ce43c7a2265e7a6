// The classes deliverable Fenrow publishes by ProgID, handed to the object
// registry when a ProgID "Fenrow.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Fenrow.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Fenrow)
{
}
