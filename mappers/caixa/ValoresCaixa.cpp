#include <mappers/caixa/ValoresCaixa.h>

#include <mappers/frame/Campos.h>

#include <domain/contabil/cDPContaContabil.h>

#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <algorithm>
#include <cstdio>

namespace {

// Plain code rather than <regex>, which cost its unit seconds of compile:
// the digits are the ASCII ones, and the tail after a date takes anything
// but a line break.
bool SoDigitosDaData(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool CaudaDaData(std::string_view s) { return s.find_first_of("\r\n") == std::string_view::npos; }

// "d/m/aaaa" with one or two digits of day and month, maybe followed by a
// blank and anything.
bool DataCurtaNaForma(std::string_view t) {
    size_t pos = 0;
    for (const size_t digitos : {2, 2, 4}) {
        size_t fim = pos;
        while (fim < t.size() && t[fim] >= '0' && t[fim] <= '9') ++fim;
        const size_t n = fim - pos;
        if (n == 0 || n > digitos || (digitos == 4 && n != 4)) return false;
        pos = fim;
        if (digitos != 4) {
            if (pos >= t.size() || t[pos] != '/') return false;
            ++pos;
        }
    }
    return pos == t.size() || (t[pos] == ' ' && CaudaDaData(t.substr(pos + 1)));
}

} // namespace

std::optional<rt::Date> DataEstrita(std::string_view texto) {
    const std::string t = rt::Trim(texto);
    const std::string_view v = t;
    // The database's own form first ("2024-01-31", maybe with a time).
    if (v.size() >= 10 && SoDigitosDaData(v.substr(0, 4)) && v[4] == '-' && SoDigitosDaData(v.substr(5, 2)) &&
        v[7] == '-' && SoDigitosDaData(v.substr(8, 2)) &&
        (v.size() == 10 || ((v[10] == ' ' || v[10] == 'T') && CaudaDaData(v.substr(11))))) {
        const int ano = std::stoi(t.substr(0, 4)), mes = std::stoi(t.substr(5, 2)), dia = std::stoi(t.substr(8, 2));
        if (ano < 100 || mes < 1 || mes > 12 || dia < 1 || dia > rt::DaysInMonth(ano, mes)) return std::nullopt;
        return rt::DateFromParts(ano, mes, dia);
    }
    if (!DataCurtaNaForma(v) || !rt::IsDate(rt::Variant(t))) return std::nullopt;
    const rt::Date d = rt::CDate(rt::Variant(t)).DatePart();
    if (d.IsZero()) return std::nullopt;
    return d;
}

std::string LiteralData(const rt::Date& data) {
    if (data.IsZero()) return "Null";
    char s[16];
    std::snprintf(s, sizeof s, "'%04d-%02d-%02d'", rt::Year(data), rt::Month(data), rt::Day(data));
    return s;
}

std::string DataCurta(const rt::Date& data) {
    if (data.IsZero()) return {};
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", rt::Day(data), rt::Month(data), rt::Year(data));
    return s;
}

std::string Hora(const rt::Date& momento) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d:%02d:%02d", rt::Hour(momento), rt::Minute(momento), rt::Second(momento));
    return s;
}

std::string Decimal(double valor) { return cUtlGeral::LiteralDecimal(rt::Variant(valor)); }

int32_t Inteiro(const std::string& texto) {
    const rt::Variant v(texto);
    return rt::IsNumeric(v) ? rt::CLng(v) : 0;
}

std::shared_ptr<cDPContaContabil> ContaDoPlano(ado::Recordset& rs) {
    auto c = std::make_shared<cDPContaContabil>();
    c->ContaReduzida = campo::Texto(rs, "conta_reduzida");
    c->NumeroConta = campo::Texto(rs, "conta");
    c->CreditoDebito = campo::Texto(rs, "natureza");
    c->Digito = campo::Texto(rs, "digito");
    c->TipoConta = campo::Texto(rs, "tipo_conta");
    c->Descricao = campo::Texto(rs, "nome");
    return c;
}
