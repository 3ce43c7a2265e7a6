// The one entry of Fenrow, called by the object registry when a ProgID
// "Fenrow.<Class>" is first created. It publishes every class that registered
// itself in its own .cpp, so a new class never touches this file:
//     COM_REGISTER_CLASS(cClasse, "Fenrow.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Fenrow)
{
}
