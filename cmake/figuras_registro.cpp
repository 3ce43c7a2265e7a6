// Linked into every picture program: at its start the program's record of
// pictured forms is made empty, so the census knows the program ran.
#include <uiqt/testing/PicturePlatform.h>

namespace {
const bool iniciado = (uiqt::test::StartPicturedForms(), true);
}  // namespace
