// The classes deliverable Holvex publishes by ProgID, handed to the object
// registry when a ProgID "Holvex.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Holvex.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Holvex)
{
}
