#pragma once
// Numbers as the Brazilian back office writes them, whatever the
// workstation's regional settings: the texts a controller composes for an
// invoice or a supervisor, and the decimal texts it stores for another
// workstation to read back. A workstation set to another format would
// otherwise write "15.5" where the next one reads "155".

#include <rt/Currency.h>
#include <rt/Variant.h>

#include <string>
#include <string_view>

namespace numero_br {

// rt::Format with the pt-BR separators ("1.234,50" for "##,##0.00").
std::string Formata(const rt::Variant& valor, std::string_view mascara);
// Plain decimal text: comma, no grouping, the digits the value needs
// ("15,5", "1000", "-3").
std::string Texto(const rt::Variant& valor);
// The inverse of Texto, read strictly: an optional minus, digits and at most
// one comma with digits after it. Anything else raises 13 (type mismatch).
double Le(std::string_view texto);

} // namespace numero_br
