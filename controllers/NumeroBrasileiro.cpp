/*
 * Writes and parses numbers under a pt-BR ScopedLocale held for the length of each call, so the
 * conversion in the return statement runs while that locale is set.
 */
#include <controllers/NumeroBrasileiro.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Locale.h>
#include <rt/Strings.h>

#include <cctype>

namespace numero_br {

std::string Formata(const rt::Variant& valor, std::string_view mascara) {
    rt::ScopedLocale br(rt::Locale::PtBR());
    return rt::Format(valor, mascara);
}

std::string Texto(const rt::Variant& valor) {
    rt::ScopedLocale br(rt::Locale::PtBR());
    return rt::CStr(valor);
}

double Le(std::string_view texto) {
    size_t i = 0;
    if (i < texto.size() && texto[i] == '-') ++i;
    size_t inteiros = 0, decimais = 0, virgulas = 0;
    for (; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c == ',') {
            if (++virgulas > 1) break;
        } else if (std::isdigit(c)) {
            ++(virgulas ? decimais : inteiros);
        } else {
            break;
        }
    }
    // "15,5" counts two integer digits and one decimal, and passes. A scan that broke off leaves i
    // short of the end: "1.234" stops at the dot, "1,2,3" at the second comma.
    if (i != texto.size() || inteiros == 0 || (virgulas && decimais == 0))
        rt::Raise(rt::errnum::TypeMismatch, "Número inválido: " + std::string(texto));
    rt::ScopedLocale br(rt::Locale::PtBR());
    return rt::CDbl(rt::Variant(std::string(texto)));
}

} // namespace numero_br
