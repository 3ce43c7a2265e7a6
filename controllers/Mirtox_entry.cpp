// The one entry of Mirtox, called by the object registry when a ProgID
// "Mirtox.<Class>" is first created. It publishes every class that registered
// itself in its own .cpp, so a new class never touches this file:
//     COM_REGISTER_CLASS(cClasse, "Mirtox.cClasse");
#include <com/Registry.h>

COM_EXPORT_CLASSES(Mirtox)
{
}
