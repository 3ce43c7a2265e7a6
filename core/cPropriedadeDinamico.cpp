#include <core/cPropriedadeDinamico.h>
