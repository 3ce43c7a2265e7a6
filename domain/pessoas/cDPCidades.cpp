#include "pessoas/cDPCidades.h"

#include "MascaraNaLeitura.h"

std::string cDPCidades::CEP() const { return MascaraNaLeitura(cep_, "@@.@@@-@@@"); }
