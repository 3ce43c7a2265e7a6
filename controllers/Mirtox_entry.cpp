// The classes deliverable Mirtox publishes by ProgID, handed to the object
// registry when a ProgID "Mirtox.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Mirtox.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Mirtox)
{
}
