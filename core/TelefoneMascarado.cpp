#include <core/TelefoneMascarado.h>

namespace {

bool Separador(char c) { return c == '(' || c == ')' || c == '-' || c == '.' || c == ' '; }

// "32221111" as "3222-1111", the last four after the dash.
std::string Numero(std::string_view d) {
    return std::string(d.substr(0, d.size() - 4)) + "-" + std::string(d.substr(d.size() - 4));
}

} // namespace

std::string TelefoneMascarado(std::string_view telefone, int casasDDD) {
    std::string d;
    for (char c : telefone) {
        if (c >= '0' && c <= '9')
            d.push_back(c);
        else if (!Separador(c))
            return std::string(telefone);
    }
    const size_t n = d.size();
    if (n == 0) return {};
    if (n == 8 || n == 9) return Numero(d);
    if (n < 8 || n > 12) return std::string(telefone);
    // The area code with its trunk zero, and the number after it.
    std::string area;
    std::string_view resto;
    if (n == 12 || d[0] == '0') {
        area = d.substr(0, 3);
        resto = std::string_view(d).substr(3);
    } else {
        area = "0" + d.substr(0, 2);
        resto = std::string_view(d).substr(2);
    }
    // The two-place form leaves the trunk zero out, except where the number
    // left is too short to be one without it (ten digits with the zero).
    if (casasDDD == 2 && area[0] == '0' && resto.size() >= 8) area.erase(0, 1);
    return "(" + area + ")" + Numero(resto);
}
