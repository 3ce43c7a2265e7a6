#include <core/cDPMetaDados.h>
