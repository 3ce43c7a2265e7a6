/*
 * Builds three texts side by side: column names, values and assignments. Each typed method turns
 * its value into an SQL literal and hands it to Acrescenta, which extends all three and returns
 * the object for chaining.
 */
#include <mappers/frame/ColunasSql.h>

#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Variant.h>

// The name is checked before anything is appended, so a raise there leaves the three texts in
// step. The literal is written as it comes, so the callers must have quoted or formatted it
// already.
ColunasSql& ColunasSql::Acrescenta(std::string_view coluna, const std::string& literal) {
    cUtlGeral::ExigeIdentificador(coluna);
    // The texts grow together, so an empty colunas_ means this is the first column and no
    // separator is due.
    if (!colunas_.empty()) {
        colunas_ += ", ";
        valores_ += ", ";
        atribuicoes_ += ", ";
    }
    colunas_ += coluna;
    valores_ += literal;
    atribuicoes_ += std::string(coluna) + " = " + literal;
    return *this;
}

ColunasSql& ColunasSql::Numero(std::string_view coluna, int64_t valor) {
    return Acrescenta(coluna, std::to_string(valor));
}

ColunasSql& ColunasSql::CodigoOuNulo(std::string_view coluna, int64_t codigo) {
    return Acrescenta(coluna, codigo == 0 ? std::string("Null") : std::to_string(codigo));
}

ColunasSql& ColunasSql::Valor(std::string_view coluna, const rt::Currency& valor) {
    return Acrescenta(coluna, cUtlGeral::LiteralDecimal(rt::Variant(valor)));
}

ColunasSql& ColunasSql::Decimal(std::string_view coluna, double valor) {
    return Acrescenta(coluna, cUtlGeral::LiteralDecimal(rt::Variant(valor)));
}

ColunasSql& ColunasSql::Texto(std::string_view coluna, std::string_view texto) {
    return Acrescenta(coluna, cUtlGeral().preparaTexto(texto));
}

ColunasSql& ColunasSql::Data(std::string_view coluna, const rt::Date& data) {
    return Acrescenta(coluna, rt::CStr(cUtlGeral().FormataData(rt::Variant(data))));
}

ColunasSql& ColunasSql::DataHora(std::string_view coluna, const rt::Date& momento) {
    if (momento.IsZero()) return Acrescenta(coluna, "Null");
    // In this format nn stands for the minutes, as mm is the month.
    return Acrescenta(coluna, cUtlGeral::TextoCitado(rt::Format(rt::Variant(momento), "yyyy-mm-dd hh:nn:ss")));
}

ColunasSql& ColunasSql::Logico(std::string_view coluna, bool valor) { return Acrescenta(coluna, valor ? "True" : "False"); }
