// The library's one entry: it lists nothing itself, its classes register
// themselves in their own files.
#include <com/Registry.h>

COM_EXPORT_CLASSES(ComTestSelfRegistered)
{
}
