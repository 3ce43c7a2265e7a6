#pragma once
// The one filter line of the reports: a search criterion that a mapper turns
// into a condition, or a header line that a report prints under its title.
//
// Criterio, as the screens write it and the mappers read it: "Contém",
// "Inicia", "Começa com", "Termina", "Igual", "Maior", "Menor", and "Entre"
// (between Condicao and CondicaoSecundaria).

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPFiltroRelatorio : public rt::Object {
public:
    std::string CondicaoSecundaria;  // the second value of an "Entre" range
    std::string Criterio;  // the comparison word of a search criterion
    int32_t IDColecao = 0;  // the line's number in its collection, from 1
    std::string Filtro;
    std::string Condicao;  // the value compared, or the header line's value text
};
