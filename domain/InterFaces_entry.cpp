// The one entry of InterFaces, called by the object registry when a ProgID
// "InterFaces.<Class>" is first created. It publishes every class that registered
// itself in its own .cpp, so a new class never touches this file:
//     COM_REGISTER_CLASS(cClasse, "InterFaces.cClasse");
#include <com/Registry.h>

#include <domain/interfaces/RegistroInterfaces.h>

COM_EXPORT_CLASSES(InterFaces)
{
    RegistraInterfaces(r);
}
