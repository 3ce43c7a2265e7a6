#include "pessoas/cDPCidades.h"

#include <rt/Format.h>

std::string cDPCidades::CEP() const { return rt::Format(rt::Variant(cep_), "@@.@@@-@@@"); }
