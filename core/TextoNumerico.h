#pragma once
// The one check of "a number was typed" that the search conditions and the
// screens ask before they convert a text they only want when it holds a
// number (a code, a count, a search value): not blank, and numeric as the
// platform's IsNumeric takes it (blanks around it, a sign, the regional
// decimal comma and thousands dots, as CDbl and CLng then read it).
//
//     texto_numerico::Numerico(" 12 ")     -> true
//     texto_numerico::Numerico("1.234,5")  -> true
//     texto_numerico::Numerico("")         -> false
//     texto_numerico::Numerico("12a")      -> false
//
// Amounts typed by the user go through the strict reader of typed numbers
// (controllers/NumeroDigitado.h) instead.

#include <string>
#include <string_view>

namespace texto_numerico {

bool Numerico(std::string_view texto);

// The digits of a text, in order, everything else left out (a masked CNPJ,
// CEP or account read as its digits): "80.020-310" -> "80020310".
std::string Algarismos(std::string_view texto);

}  // namespace texto_numerico
