/*
 * Masks a phone made of digits alone, empty text included; other text returns unchanged.
 */
#include <reports/TelefoneImpresso.h>

#include <core/TelefoneMascarado.h>

#include <algorithm>

std::string TelefoneImpresso(const std::string& telefone) {
    if (!std::all_of(telefone.begin(), telefone.end(), [](char c) { return c >= '0' && c <= '9'; })) return telefone;
    return TelefoneMascarado(telefone, 2);
}
