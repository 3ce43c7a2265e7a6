#include <controllers/NumeroDigitado.h>

#include <rt/Currency.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <utility>

namespace numero_digitado {

namespace {

// No field of this system holds more: the money columns are Currency.
const rt::Decimal kMaiorValor = rt::Decimal::FromCurrency(rt::Currency::Max());
// Beyond this many integer digits a text is too large for any field, and is
// refused before it is turned into a number at all.
constexpr size_t kMaisDigitos = 20;
// Decimals kept from the text: far more than any field keeps, so the
// caller's rounding sees what was typed.
constexpr size_t kMaisDecimais = 8;

bool SoDigitos(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The integer part as typed: plain digits, or digits grouped by dots in
// threes after a first group of one to three.
bool InteirosValidos(std::string_view s, std::string& digitos) {
    if (s.find('.') == std::string_view::npos) {
        if (!SoDigitos(s)) return false;
        digitos = s;
        return true;
    }
    size_t inicio = 0;
    bool primeiro = true;
    digitos.clear();
    while (true) {
        const size_t ponto = s.find('.', inicio);
        const std::string_view grupo = s.substr(inicio, ponto == std::string_view::npos ? s.npos : ponto - inicio);
        const bool tamanhoCerto = primeiro ? (!grupo.empty() && grupo.size() <= 3) : grupo.size() == 3;
        if (!tamanhoCerto || !SoDigitos(grupo)) return false;
        digitos += grupo;
        if (ponto == std::string_view::npos) return true;
        inicio = ponto + 1;
        primeiro = false;
    }
}

// "1.234,5" for the messages' limits, the way the user types them.
std::string Escreve(const rt::Decimal& valor) {
    std::string t = valor.Normalized().ToString();  // "-1234.5"
    std::string sinal;
    if (!t.empty() && t[0] == '-') {
        sinal = "-";
        t.erase(0, 1);
    }
    const size_t ponto = t.find('.');
    std::string inteiros = t.substr(0, ponto);
    const std::string decimais = ponto == std::string::npos ? std::string() : t.substr(ponto + 1);
    for (size_t i = inteiros.size(); i > 3; i -= 3) inteiros.insert(i - 3, ".");
    return sinal + inteiros + (decimais.empty() ? "" : "," + decimais);
}

Leitura Recusa(const Campo& campo, std::string texto) { return Leitura{std::nullopt, campo.nome + ": " + texto}; }

bool EhBranco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

Campo Quantidade(std::string nome) {
    return Campo{std::move(nome), rt::Decimal(), kMaiorValor};
}

Campo Valor(std::string nome) { return Campo{std::move(nome), rt::Decimal(), kMaiorValor}; }

Campo ValorComSinal(std::string nome) { return Campo{std::move(nome), -kMaiorValor, kMaiorValor}; }

Campo Percentual(std::string nome) {
    return Campo{std::move(nome), rt::Decimal(), rt::Decimal::FromInt64(100)};
}

Campo Inteiro(std::string nome, int64_t minimo, int64_t maximo) {
    Campo c{std::move(nome), rt::Decimal::FromInt64(minimo), rt::Decimal::FromInt64(maximo)};
    c.inteiro = true;
    return c;
}

Leitura Le(std::string_view texto, const Campo& campo) {
    while (!texto.empty() && EhBranco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && EhBranco(texto.back())) texto.remove_suffix(1);
    if (texto.empty()) {
        if (campo.obrigatorio) return Recusa(campo, "informe um valor.");
        return Leitura{};
    }
    const std::string invalido = "\"" + std::string(texto) +
                                 "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    std::string_view resto = texto;
    const bool negativo = resto.front() == '-';
    if (negativo) resto.remove_prefix(1);
    const size_t virgula = resto.find(',');
    const std::string_view parteInteira = resto.substr(0, virgula);
    const std::string_view parteDecimal =
        virgula == std::string_view::npos ? std::string_view() : resto.substr(virgula + 1);
    std::string inteiros;
    // A comma with nothing on either side, a second comma or a dot after it,
    // and anything that is not a digit, are no number ("NaN", "1e20", "12a").
    if (!InteirosValidos(parteInteira, inteiros) || !SoDigitos(parteDecimal) ||
        (inteiros.empty() && parteDecimal.empty()) ||
        (virgula != std::string_view::npos && parteDecimal.empty()))
        return Recusa(campo, invalido);
    if (campo.inteiro && parteDecimal.find_first_not_of('0') != std::string_view::npos)
        return Recusa(campo, "informe um número inteiro.");

    inteiros.erase(0, std::min(inteiros.find_first_not_of('0'), inteiros.size()));
    const std::string acima =
        "valor maior que o permitido" + (campo.maximo ? " (máximo " + Escreve(*campo.maximo) + ")." : std::string("."));
    const std::string abaixo =
        campo.minimo && campo.minimo->IsZero()
            ? std::string("o valor não pode ser negativo.")
            : "valor menor que o permitido" +
                  (campo.minimo ? " (mínimo " + Escreve(*campo.minimo) + ")." : std::string("."));
    if (inteiros.size() > kMaisDigitos) return Recusa(campo, negativo ? abaixo : acima);
    const std::string decimais(parteDecimal.substr(0, kMaisDecimais));
    __int128 mantissa = 0;
    for (char c : inteiros + decimais) mantissa = mantissa * 10 + (c - '0');
    const rt::Decimal valor = rt::Decimal::FromParts(negativo ? -mantissa : mantissa, static_cast<int>(decimais.size()));

    if (campo.maximo && valor > *campo.maximo) return Recusa(campo, acima);
    if (campo.minimo && valor < *campo.minimo) return Recusa(campo, abaixo);
    return Leitura{valor, {}};
}

Leitura Confere(double valor, const Campo& campo) {
    if (!std::isfinite(valor)) return Recusa(campo, "o valor não é um número.");
    // Past any field's capacity: the reader's message for too large a text.
    if (std::fabs(valor) >= 1e20) return Le(valor < 0 ? "-1" + std::string(30, '0') : "1" + std::string(30, '0'), campo);
    const rt::Decimal d = rt::Decimal::FromDouble(valor);
    if (campo.maximo && d > *campo.maximo) return Le("1" + std::string(30, '0'), campo);
    if (campo.minimo && d < *campo.minimo) return Le("-1" + std::string(30, '0'), campo);
    return Leitura{d, {}};
}

}  // namespace numero_digitado
