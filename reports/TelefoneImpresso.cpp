#include <reports/TelefoneImpresso.h>

#include <algorithm>

std::string TelefoneImpresso(const std::string& telefone) {
    if (telefone.empty() || !std::all_of(telefone.begin(), telefone.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return telefone;
    const std::string mascara = "(###)####-####";
    std::string r;
    auto digito = telefone.rbegin();
    auto lugar = mascara.rbegin();
    for (; lugar != mascara.rend(); ++lugar) {
        if (*lugar != '#') {
            r.push_back(*lugar);
            continue;
        }
        if (digito == telefone.rend()) continue;  // an empty place: dropped
        r.push_back(*digito++);
    }
    std::string resto(digito, telefone.rend());
    std::reverse(r.begin(), r.end());
    if (!resto.empty()) {
        std::reverse(resto.begin(), resto.end());
        r.insert(1, resto);
    }
    return r;
}
