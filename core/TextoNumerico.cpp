#include <core/TextoNumerico.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

#include <string>

namespace texto_numerico {

bool Numerico(std::string_view texto) {
    const std::string t = rt::Trim(texto);
    return !t.empty() && rt::IsNumeric(rt::Variant(t));
}

std::string Algarismos(std::string_view texto) {
    std::string r;
    for (char c : texto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

}  // namespace texto_numerico
