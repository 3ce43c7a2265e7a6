/*
 * Formats a city's postal code on reading, leaving the stored text unchanged.
 */
#include <domain/pessoas/cDPCidades.h>

#include <domain/MascaraNaLeitura.h>

// The digits 12345678 read back as 12.345-678.
std::string cDPCidades::CEP() const { return MascaraNaLeitura(cep_, "@@.@@@-@@@"); }
