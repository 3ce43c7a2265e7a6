// SQL literals and the database <-> screen value procedures.
#include <core/cUtlGeral.h>

#include <core/ProtegeChamada.h>
#include <core/ReplicacaoSql.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <ado/Recordset.h>

#include <cmath>
#include <cstdio>

namespace {

// Mode 1: value then the second text; mode 2: the second text then value.
// Any other mode appends nothing.
bool Acrescenta(std::string& statement, int32_t modo, std::string_view segundo, std::string_view valor) {
    if (modo == 1) {
        statement += valor;
        statement += segundo;
        return true;
    }
    if (modo == 2) {
        statement += segundo;
        statement += valor;
        return true;
    }
    return false;
}

std::string Retorna(std::string_view statement, int32_t modo, std::string_view segundo, std::string_view valor) {
    std::string s(statement);
    return Acrescenta(s, modo, segundo, valor) ? s : std::string();
}

// "00:00:00" is how an empty date reaches the appenders from the screens
// (and what the zero date prints as).
bool EhDataVazia(const rt::Variant& v) {
    if (const auto* texto = v.TryGet<std::string>()) return *texto == "00:00:00";
    if (const auto* data = v.TryGet<rt::Date>()) return data->IsZero();
    return false;
}

std::string DataIso(const rt::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", rt::Year(d), rt::Month(d), rt::Day(d));
    return texto;
}

std::string LiteralData(const rt::Variant& pData) {
    if (EhDataVazia(pData)) return "Null";
    return "'" + DataIso(rt::CDate(pData)) + "'";
}

// "-?digits", one separator character, then exactly seven digits.
bool EhLiteralDecimal(std::string_view f) {
    if (f.size() < 9) return false;
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t separador = f.size() - 8;
    std::size_t i = f[0] == '-' ? 1 : 0;
    if (i >= separador) return false;
    for (; i < separador; ++i)
        if (!digito(f[i])) return false;
    for (std::size_t j = separador + 1; j < f.size(); ++j)
        if (!digito(f[j])) return false;
    return !digito(f[separador]);
}

std::string LiteralNumero(const rt::Variant& v) { return std::to_string(rt::CLng(v)); }

std::string LiteralBooleano(const rt::Variant& v) {
    if (const auto* b = v.TryGet<bool>()) return *b ? "True" : "False";
    if (!v.IsNumber()) rt::Raise(rt::errnum::TypeMismatch);
    const double d = rt::CDbl(v);
    if (std::isfinite(d) && std::fabs(d) < 1e18 && d == std::trunc(d))
        return std::to_string(static_cast<int64_t>(d));
    return cUtlGeral::LiteralDecimal(v);
}

} // namespace

std::string cUtlGeral::LiteralDecimal(const rt::Variant& valor) {
    // Formatted under the regional settings, then the decimal separator
    // (whatever it is) becomes the point SQL needs. A numeric mask hands a
    // text that is no number back unchanged, which would put typed text
    // straight into the statement: only a real number literal gets out.
    if (valor.IsNull()) rt::Raise(rt::errnum::InvalidUseOfNull);
    const std::string f = rt::Format(valor, "#######0.0000000");
    if (!EhLiteralDecimal(f)) rt::Raise(rt::errnum::TypeMismatch);
    return f.substr(0, f.size() - 8) + "." + f.substr(f.size() - 7);
}

std::string cUtlGeral::TextoCitado(std::string_view xTexto) { return "'" + replicacao::DobraAspas(xTexto) + "'"; }

std::string cUtlGeral::preparaTexto(std::string_view xTexto) {
    if (xTexto == "Null") return std::string(xTexto);
    return TextoCitado(xTexto);
}

std::string cUtlGeral::preparaData(const rt::Date& xData) { return "'" + DataIso(xData) + "'"; }

std::string cUtlGeral::sqlNumero(std::string_view statement, int32_t xDelimitador, std::string_view xString1,
                                 const rt::Variant& xString2) {
    return Retorna(statement, xDelimitador, xString1, LiteralNumero(xString2));
}

void cUtlGeral::sqlNumero1(std::string& statement, int32_t xDelimitador, std::string_view xString1,
                           const rt::Variant& xString2) {
    Acrescenta(statement, xDelimitador, xString1, LiteralNumero(xString2));
}

std::string cUtlGeral::sqlTexto(std::string_view statement, int32_t xDelimitador, std::string_view pchave,
                                const rt::Variant& pchave1) {
    return Retorna(statement, xDelimitador, pchave, preparaTexto(rt::CStr(pchave1)));
}

void cUtlGeral::sqlTexto1(std::string& statement, int32_t xDelimitador, std::string_view pchave,
                          const rt::Variant& pchave1) {
    Acrescenta(statement, xDelimitador, pchave, preparaTexto(rt::CStr(pchave1)));
}

std::string cUtlGeral::sqlValor(std::string_view statement, int32_t delimitador, std::string_view pleitura,
                                const rt::Variant& pvalor) {
    return Retorna(statement, delimitador == 1 ? 1 : 2, pleitura, LiteralDecimal(pvalor));
}

void cUtlGeral::sqlValor1(std::string& statement, int32_t delimitador, std::string_view pleitura,
                          const rt::Variant& pvalor) {
    Acrescenta(statement, delimitador == 1 ? 1 : 2, pleitura, LiteralDecimal(pvalor));
}

rt::Variant cUtlGeral::sqlData(std::string_view statement, int32_t pDelimitador, std::string_view pString,
                               const rt::Variant& pData) {
    std::string s(statement);
    if (!Acrescenta(s, pDelimitador, pString, LiteralData(pData))) return {};
    return rt::Variant(std::move(s));
}

rt::Variant cUtlGeral::sqlData1(std::string& statement, int32_t pDelimitador, std::string_view pString,
                                const rt::Variant& pData) {
    Acrescenta(statement, pDelimitador, pString, LiteralData(pData));
    return {};
}

std::string cUtlGeral::sqlBoolean(std::string_view statement, int32_t, std::string_view xString1,
                                  const rt::Variant& xString2) {
    return Retorna(statement, 1, xString1, LiteralBooleano(xString2));
}

void cUtlGeral::sqlBoolean1(std::string& statement, int32_t, std::string_view xString1, const rt::Variant& xString2) {
    Acrescenta(statement, 1, xString1, LiteralBooleano(xString2));
}

rt::Variant cUtlGeral::FormataData(const rt::Variant& Data) {
    if (EhDataVazia(Data) || !rt::IsDate(Data)) return rt::Variant("Null");
    return rt::Variant(preparaData(rt::CDate(Data)));
}

rt::Variant cUtlGeral::fValidaValor2(rt::Variant& valor_x) {
    if (!rt::IsNumeric(valor_x)) valor_x = rt::Variant(int32_t{0});
    return rt::Variant(LiteralDecimal(valor_x));
}

rt::Variant cUtlGeral::EnviaBanco(const rt::Variant& xvalor) {
    if (xvalor.IsNull()) return rt::Variant("Null");
    if (rt::IsNumeric(xvalor) && rt::CDbl(xvalor) == 0.0) return rt::Variant("Null");
    return xvalor;
}

rt::Variant cUtlGeral::RetiraAspaSimples(const rt::Variant& x_campo) {
    return ProtegeChamada("cUtlGeral - RetiraAspaSimples", rt::Variant(), [&] {
        return rt::Variant(rt::Replace(rt::CStr(x_campo), "'", " "));
    });
}

rt::Variant cUtlGeral::VerificaNulo(ado::Field& Campo) {
    rt::Variant valor = Campo.Value();
    if (!valor.IsNull()) return valor;
    if (static_cast<int32_t>(Campo.Type()) == 10) return rt::Variant("");
    return rt::Variant(int32_t{0});
}

rt::Variant cUtlGeral::TrataNulos(const rt::Variant& xvalor, bool bolData) {
    bool vazio = xvalor.IsNull() || xvalor.IsEmpty();
    if (!vazio) {
        if (const auto* texto = xvalor.TryGet<std::string>()) {
            const std::string t = rt::Trim(*texto);
            vazio = t.empty() || t == "Null";
        }
    }
    if (!vazio) return xvalor;
    return bolData ? rt::Variant("") : rt::Variant(int32_t{0});
}

std::string cUtlGeral::RecebeData(const rt::Date& pData) {
    if (pData.IsZero()) return {};
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", rt::Day(pData), rt::Month(pData), rt::Year(pData));
    return texto;
}

rt::Date cUtlGeral::EnviaData(const rt::Variant& pData) {
    if (!rt::IsDate(pData)) return rt::Date();
    return rt::CDate(pData).DatePart();
}

std::string cUtlGeral::ChecaData(const rt::Variant& pData) {
    if (!rt::IsDate(pData)) return "00:00:00";
    return rt::CStr(pData);
}
