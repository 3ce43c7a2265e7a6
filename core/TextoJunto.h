#pragma once
// The one procedure that builds a printed line of parts (an address, a
// "city - state"): the parts that hold something, joined by one separator.
// A part of blanks only, or the "0" a missing value was read as, holds
// nothing, so a line never shows a lone or doubled separator:
//
//     texto_junto::Juntos({"CURITIBA", "PR"}, " - ")  -> "CURITIBA - PR"
//     texto_junto::Juntos({"", "PR"}, " - ")          -> "PR"
//     texto_junto::Juntos({"0", " "}, " - ")          -> ""
//
// A line that mixes separators ("RUA X - 100, CENTRO, CURITIBA,PR") is one
// call per separator, the inner lines being parts of the outer one. The
// report layouts reach it through cLayoutRelatorio::Juntos, the mappers
// directly.

#include <initializer_list>
#include <string>
#include <string_view>

namespace texto_junto {

std::string Juntos(std::initializer_list<std::string_view> partes, std::string_view separador);

}  // namespace texto_junto
