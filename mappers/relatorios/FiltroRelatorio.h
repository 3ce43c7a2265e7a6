#pragma once
// What the report mappers share in writing a filter into their statements:
// the date texts of the report screens read strictly and written as date
// literals, the lists of chosen codes as IN lists of literals, and the
// divisions of the report figures that must never divide by zero, and the
// amounts that count as 0 when another program left them empty.

#include <rt/Collection.h>

#include <memory>
#include <string>
#include <string_view>

namespace relatorios {

// The date literal ('2024-01-31') of a date text of a filter ("31/01/2024"
// as the screens give it, or "2024-01-31"). A text that is no date ("",
// "31/02/2024", "amanhã") raises 13 "Data inválida no filtro: <texto>", so
// the report is refused and reported instead of comparing with a guess.
std::string DataDoFiltro(std::string_view texto);

// " AND coluna IN('a','b') " with every code of the list, in its order,
// through the quoting procedure; "" for an empty or missing list.
std::string ListaIn(std::string_view coluna, const std::shared_ptr<rt::Collection>& codigos);

// A whole number written from a code text ("15", "-1"), for a numeric
// column; a text that is no whole number raises 13 "Código inválido:
// <texto>".
std::string Inteiro(std::string_view codigo);

// A percentage: 100 / base x parte, 0 when the base is 0.
double Percentual(double parte, double base);

// The SQL of a line's conversion factor, a factor 0 or none counting as 1.
std::string Fator(std::string_view coluna);

// The SQL of parte / base, 0 when the base is 0 or none.
std::string Razao(std::string_view parte, std::string_view base);

// The SQL of an amount of another program's row (a sale's discount,
// freight, tax, cost), none counting as 0: one empty column must not take
// the rest of its line out of a sum.
std::string ValorOuZero(std::string_view coluna);

// The SQL of a sale or returned line's discount (l the line's alias): its
// unit discount times its quantity; and of its gross value, its total with
// that discount given back. Each column none counting as 0.
std::string DescontoDaLinha(std::string_view l);
std::string BrutoDaLinha(std::string_view l);

}  // namespace relatorios
