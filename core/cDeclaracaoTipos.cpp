#include <core/cDeclaracaoTipos.h>

// Out of line so the class has one home for its type information.
cDeclaracaoTipos::~cDeclaracaoTipos() = default;
