// Number procedures of cUtlGeral: typed amounts, display formats, cutting
// decimals and the point-decimal texts of the tax files.
#include <core/cUtlGeral.h>

#include <core/ProtegeChamada.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

bool EhDigito(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

double cUtlGeral::fValidaValor(std::string& valor_x) {
    if (!valor_x.empty()) {
        std::u32string cps;
        for (size_t i = 0; i < valor_x.size();) cps.push_back(rt::utf8::Next(valor_x, i));
        // From the right: the first separator met is the decimal point, every
        // other one goes, and a blank goes in front for each one removed, so
        // the text keeps its length.
        std::u32string mantidos;
        size_t removidos = 0;
        bool achouSeparador = false;
        for (size_t k = cps.size(); k-- > 0;) {
            char32_t c = cps[k];
            if (EhDigito(c) || c == U'-') {
                mantidos.insert(mantidos.begin(), c);
            } else if (!achouSeparador) {
                mantidos.insert(mantidos.begin(), U'.');
                achouSeparador = true;
            } else {
                ++removidos;
            }
        }
        std::string normalizado(removidos, ' ');
        for (char32_t c : mantidos) rt::utf8::Append(normalizado, c);
        valor_x = normalizado;
    }
    return rt::Val(std::string_view(rt::Trim(valor_x)));
}

rt::Variant cUtlGeral::fValidaValorQuantidade(rt::Variant& valor_x) {
    if (!rt::IsNumeric(valor_x)) valor_x = int32_t{0};
    return rt::Format(valor_x, "##,###,##0.0000");
}

rt::Variant cUtlGeral::fConvertePorcentagem(rt::Variant& valor_x) {
    // A text that is no number is 0 (it is never "above 100").
    if (!rt::IsNumeric(valor_x)) valor_x = int32_t{0};
    else if (rt::CDbl(valor_x) > 100) valor_x = int32_t{100};
    return rt::Format(valor_x, "##,###,##0.00");
}

std::string cUtlGeral::CasasDecimais(uint8_t bytQtdeCasasDecimais) {
    return ProtegeChamada("cUtlGeral - CasasDecimais", std::string(), [&] {
        if (bytQtdeCasasDecimais == 0) return std::string("###,##0");
        return "##,###,##0." + std::string(bytQtdeCasasDecimais, '0');
    });
}

rt::Currency cUtlGeral::Truncar(rt::Currency Valor, int16_t CasasDecimais) {
    return ProtegeChamada("cUtlGeral - Truncar", rt::Currency(), [&] {
        // Exact on the fixed-point value: 1.15 cut to 2 places stays 1.15,
        // where a product in double would give 1.14.
        if (CasasDecimais >= 4) return Valor;
        int64_t unidade = 1;
        for (int i = CasasDecimais; i < 4; ++i) {
            if (unidade > INT64_MAX / 10) rt::Raise(rt::errnum::Overflow);
            unidade *= 10;
        }
        int64_t raw = Valor.Raw();
        int64_t q = raw / unidade;
        if (raw % unidade != 0 && raw < 0) --q;  // towards minus infinity
        if (q > INT64_MAX / unidade || q < INT64_MIN / unidade) rt::Raise(rt::errnum::Overflow);
        return rt::Currency::FromRaw(q * unidade);
    });
}

rt::Variant cUtlGeral::TrocaVirgulaPorPonto(rt::Variant& valor_x, std::string& strCasasDescimais) {
    return ProtegeChamada("cUtlNFE - TrocaVirgulaPorPonto", rt::Variant(), [&]() -> rt::Variant {
        if (strCasasDescimais.empty()) strCasasDescimais = "2";
        if (!rt::IsNumeric(valor_x)) valor_x = int32_t{0};
        int casas = rt::CInt(rt::Variant(strCasasDescimais));
        if (casas < 0) rt::Raise(rt::errnum::InvalidProcedureCall);
        std::string texto = rt::Format(valor_x, "#######0." + std::string(static_cast<size_t>(casas), '0'));
        return rt::Replace(texto, ",", ".");
    });
}

std::string cUtlGeral::TextoNumeroLido(std::string_view texto) {
    double v = rt::Val(texto);
    // "1e999" reads as infinity: no literal stands for it.
    if (!std::isfinite(v)) rt::Raise(rt::errnum::Overflow);
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        std::string s = buf;
        return s == "-0" ? "0" : s;
    }
    return rt::DoubleToText(v, ".");
}
