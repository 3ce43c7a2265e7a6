#include "cPropriedadeDinamico.h"
