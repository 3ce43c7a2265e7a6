// The one entry of Pravik, called by the object registry when a ProgID
// "Pravik.<Class>" is first created. It publishes every class that registered
// itself in its own .cpp, so a new class never touches this file:
//     COM_REGISTER_CLASS(cClasse, "Pravik.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Pravik)
{
}
