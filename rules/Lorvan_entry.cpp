// The one entry of Lorvan, called by the object registry when a ProgID
// "Lorvan.<Class>" is first created. It publishes every class that registered
// itself in its own .cpp, so a new class never touches this file:
//     COM_REGISTER_CLASS(cClasse, "Lorvan.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Lorvan)
{
}
