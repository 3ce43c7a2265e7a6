/*
 * Turns filter values and column names into pieces of SQL text that callers paste into larger
 * statements. Values are checked or quoted on the way, and bad dates or codes raise a type
 * mismatch; column names and aliases are pasted as given. The amount helpers build on ValorOuZero,
 * so a null column counts as 0.
 */
#include <mappers/relatorios/FiltroRelatorio.h>

#include <mappers/caixa/ValoresCaixa.h>

#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <algorithm>

namespace relatorios {

std::string DataDoFiltro(std::string_view texto) {
    const auto data = DataEstrita(texto);
    if (!data) rt::Raise(rt::errnum::TypeMismatch, "Data inválida no filtro: " + std::string(texto));
    return LiteralData(*data);
}

std::string ListaIn(std::string_view coluna, const std::shared_ptr<rt::Collection>& codigos) {
    // Returning no text drops the condition altogether, since an empty IN() is not valid SQL.
    if (!codigos || codigos->Count() == 0) return "";
    std::string lista;
    for (int32_t i = 1; i <= codigos->Count(); ++i)
        lista += (i > 1 ? "," : "") + cUtlGeral::TextoCitado(rt::CStr(codigos->Item(rt::Variant(i))));
    return " AND " + std::string(coluna) + " IN(" + lista + ") ";
}

std::string Inteiro(std::string_view codigo) {
    // An optional minus and 1 to 18 digits, so the number always fits.
    // Plain code rather than <regex>, which made this the costliest file
    // of the tree to compile.
    const std::string texto = rt::Trim(codigo);
    // Only one leading minus is skipped, so "-" and "--5" are both refused.
    const std::string_view digitos = std::string_view(texto).substr(!texto.empty() && texto[0] == '-' ? 1 : 0);
    const bool inteiro = !digitos.empty() && digitos.size() <= 18 &&
                         std::all_of(digitos.begin(), digitos.end(),
                                     [](unsigned char c) { return c >= '0' && c <= '9'; });
    if (!inteiro)
        rt::Raise(rt::errnum::TypeMismatch, "Código inválido: " + std::string(codigo));
    // Rewriting the number normalises it: "007" becomes 7 and "-0" becomes 0.
    return std::to_string(std::stoll(texto));
}

double Percentual(double parte, double base) {
    return base == 0 ? 0.0 : 100.0 / base * parte;
}

std::string Fator(std::string_view coluna) {
    return "COALESCE(NULLIF(" + std::string(coluna) + ", 0), 1)";
}

std::string Razao(std::string_view parte, std::string_view base) {
    const std::string b(base);
    // The numerator is pasted without parentheses, so a sum has to bring its own.
    return "COALESCE(" + std::string(parte) + " / NULLIF(" + b + ", 0), 0)";
}

std::string ValorOuZero(std::string_view coluna) { return "COALESCE(" + std::string(coluna) + ", 0)"; }

std::string DescontoDaLinha(std::string_view l) {
    const std::string a(l);
    return "(" + ValorOuZero(a + ".desconto_produto") + " * " + ValorOuZero(a + ".quantidade") + ")";
}

std::string BrutoDaLinha(std::string_view l) {
    // With total 20, unit discount 0.5 and quantity 2 this gives 21. The sum has no outer
    // parentheses, so a caller that multiplies it must add them.
    return ValorOuZero(std::string(l) + ".valor_total") + " + " + DescontoDaLinha(l);
}

}  // namespace relatorios
