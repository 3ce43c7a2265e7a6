// The classes deliverable InterFaces publishes by ProgID, handed to the object
// registry when a ProgID "InterFaces.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("InterFaces.cClasse");
#include <com/Registry.h>

#include <domain/interfaces/RegistroInterfaces.h>

COM_EXPORT_CLASSES(InterFaces)
{
    RegistraInterfaces(r);
}
