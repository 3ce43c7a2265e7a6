#include "cDPMetaDados.h"
