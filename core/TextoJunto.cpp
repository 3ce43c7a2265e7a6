#include <core/TextoJunto.h>

#include <rt/Strings.h>

namespace texto_junto {

std::string Juntos(std::initializer_list<std::string_view> partes, std::string_view separador) {
    std::string r;
    for (std::string_view p : partes) {
        const std::string t = rt::Trim(p);
        if (t.empty() || t == "0") continue;
        if (!r.empty()) r += separador;
        r += t;
    }
    return r;
}

}  // namespace texto_junto
