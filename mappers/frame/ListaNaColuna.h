#pragma once
// Reading a list a statement wrote into one column of its row, so that a
// row's few dependants (a line's participants, a sale's suppliers) come
// with it from the same statement and snapshot instead of a statement per
// row: string_agg of entries joined by ",", each entry's fields joined by
// ":", numbers as integers (amounts in ten-thousandths), texts as their
// UTF-8 bytes in hexadecimal (encode(convert_to(x, 'UTF8'), 'hex')), so
// that no character of a name can split the list. What is not so written
// raises TypeMismatch. The statement writes its fields with TextoSql and
// MoedaSql, so that the writing and the reading keep to one format.

#include <rt/Currency.h>
#include <rt/Error.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lista_coluna {

// The SQL of an entry's field: a text (empty for NULL) as its UTF-8 bytes in
// hexadecimal; an amount (0 for NULL) in ten-thousandths.
inline std::string TextoSql(std::string_view expressao) {
    return "encode(convert_to(coalesce(" + std::string(expressao) + ", ''), 'UTF8'), 'hex')";
}
inline std::string MoedaSql(std::string_view expressao) {
    return "round(coalesce(" + std::string(expressao) + ", 0) * 10000)::bigint";
}

// The parts of texto between separador (none for an empty texto).
inline std::vector<std::string_view> Partes(std::string_view texto, char separador) {
    std::vector<std::string_view> partes;
    if (texto.empty()) return partes;
    for (;;) {
        const std::size_t fim = texto.find(separador);
        partes.push_back(texto.substr(0, fim));
        if (fim == std::string_view::npos) return partes;
        texto.remove_prefix(fim + 1);
    }
}

inline int64_t Inteiro(std::string_view texto) {
    int64_t n = 0;
    const auto lido = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (lido.ec != std::errc() || lido.ptr != texto.data() + texto.size()) rt::Raise(rt::errnum::TypeMismatch);
    return n;
}

// An amount MoedaSql wrote.
inline rt::Currency Moeda(std::string_view texto) { return rt::Currency::FromRaw(Inteiro(texto)); }

// A text TextoSql wrote.
inline std::string Texto(std::string_view hexadecimal) {
    if (hexadecimal.size() % 2 != 0) rt::Raise(rt::errnum::TypeMismatch);
    std::string bytes(hexadecimal.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned valor = 0;
        const char* inicio = hexadecimal.data() + 2 * i;
        const auto lido = std::from_chars(inicio, inicio + 2, valor, 16);
        if (lido.ec != std::errc() || lido.ptr != inicio + 2) rt::Raise(rt::errnum::TypeMismatch);
        bytes[i] = static_cast<char>(valor);
    }
    return bytes;
}

// The entries of a list, each split into exactly campos fields: views into
// lista, which must outlive them (not a temporary of a range-for).
inline std::vector<std::vector<std::string_view>> Entradas(std::string_view lista, std::size_t campos) {
    std::vector<std::vector<std::string_view>> entradas;
    for (std::string_view entrada : Partes(lista, ',')) {
        auto c = Partes(entrada, ':');
        if (c.size() != campos) rt::Raise(rt::errnum::TypeMismatch);
        entradas.push_back(std::move(c));
    }
    return entradas;
}

}  // namespace lista_coluna
