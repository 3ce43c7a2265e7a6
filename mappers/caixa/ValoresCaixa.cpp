#include <mappers/caixa/ValoresCaixa.h>

#include <mappers/frame/Campos.h>

#include <domain/contabil/cDPContaContabil.h>

#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <cstdio>
#include <regex>

std::optional<rt::Date> DataEstrita(std::string_view texto) {
    const std::string t = rt::Trim(texto);
    // The database's own form first ("2024-01-31", maybe with a time).
    static const std::regex iso(R"((\d{4})-(\d{2})-(\d{2})([ T].*)?)");
    std::smatch m;
    if (std::regex_match(t, m, iso)) {
        const int ano = std::stoi(m[1]), mes = std::stoi(m[2]), dia = std::stoi(m[3]);
        if (ano < 100 || mes < 1 || mes > 12 || dia < 1 || dia > rt::DaysInMonth(ano, mes)) return std::nullopt;
        return rt::DateFromParts(ano, mes, dia);
    }
    static const std::regex curta(R"(\d{1,2}/\d{1,2}/\d{4}( .*)?)");
    if (!std::regex_match(t, curta) || !rt::IsDate(rt::Variant(t))) return std::nullopt;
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
