#pragma once
// A number the user types into a box, read strictly as a Brazilian writes
// it: the comma is the decimal mark, and a dot only groups the thousands
// before it, in groups of exactly three ("1.234,56", "1234,56", "1.234",
// "12,5", "12"). A counter who types "12.5" or "2.50" meant something the
// loose readers turned into 125 and 250; here such a text is refused, with
// a message that names the field, and the caller stores nothing.
//
// The value comes back exact (a Decimal): the caller rounds it to the places
// its field keeps, as it always did. Codes and keys keep their own rules;
// a code box uses Inteiro so that a code too large for its column is
// refused here instead of overflowing later.

#include <rt/Decimal.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numero_digitado {

struct Campo {
    std::string nome;                 // as the message names it: "Quantidade"
    std::optional<rt::Decimal> minimo;  // inclusive; none: no lower bound
    std::optional<rt::Decimal> maximo;  // inclusive; the field's capacity at most
    bool obrigatorio = true;          // a blank is refused
    bool inteiro = false;             // no decimal part (ports, codes, days)

    Campo& Opcional() { obrigatorio = false; return *this; }
    Campo& Minimo(rt::Decimal v) { minimo = v; return *this; }
    Campo& Maximo(rt::Decimal v) { maximo = v; return *this; }
};

// The kinds of typed numbers, with the range that holds where the field's
// own rule says none: a quantity, cost, price or amount is not negative and
// fits a money column; a percentage or rate is from 0 to 100.
Campo Quantidade(std::string nome);
Campo Valor(std::string nome);            // cost, price, amount
Campo ValorComSinal(std::string nome);    // a balance or adjustment: either sign
Campo Percentual(std::string nome);       // percentage or rate, 0 to 100
Campo Inteiro(std::string nome, int64_t minimo, int64_t maximo);

// What a reading gives: the value, or nothing for a blank of an optional
// field; or the refusal's message, naming the field.
struct Leitura {
    std::optional<rt::Decimal> valor;
    std::string recusa;

    bool Aceita() const { return recusa.empty(); }
    bool Vazia() const { return Aceita() && !valor; }
};

// Blanks around the text are ignored; nothing else is.
Leitura Le(std::string_view texto, const Campo& campo);

// A value a caller already holds as a double (a data object's rate) held
// against the field's range the same way: NaN and infinities are no number.
Leitura Confere(double valor, const Campo& campo);

}  // namespace numero_digitado
