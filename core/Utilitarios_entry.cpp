// The classes deliverable Utilitarios publishes by ProgID, handed to the object
// registry when a ProgID "Utilitarios.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Utilitarios.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Utilitarios)
{
}
