// Amounts in words for trade bills, promissory notes and receipts; month
// names; month ends; compound interest of overdue titles.
#include <core/cUtlGeral.h>

#include <core/ProtegeChamada.h>

#include <rt/Convert.h>
#include <rt/Format.h>

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr std::array<const char*, 10> kUnidades = {"", "Hum ", "Dois ", "Três ", "Quatro ",
                                                   "Cinco ", "Seis ", "Sete ", "Oito ", "Nove "};
constexpr std::array<const char*, 10> kDez = {"Dez ",    "Onze ",      "Doze ",      "Treze ",   "Quatorze ",
                                              "Quinze ", "Dezesseis ", "Dezessete ", "Dezoito ", "Dezenove "};
constexpr std::array<const char*, 10> kDezenas = {"",          "",         "Vinte ",    "Trinta ",  "Quarenta ",
                                                  "Cinquenta ", "Sessenta ", "Setenta ", "Oitenta ", "Noventa "};
constexpr std::array<const char*, 10> kCentenas = {"",           "Cento ",     "Duzentos ",   "Trezentos ",
                                                   "Quatrocentos ", "Quinhentos ", "Seiscentos ", "Setecentos ",
                                                   "Oitocentos ", "Novecentos "};

// One group of three digits, each word followed by a blank.
std::string Grupo(int valor) {
    int h = valor / 100, t = valor / 10 % 10, u = valor % 10;
    std::string r;
    if (h > 0) {
        if (valor == 100) return "Cem ";
        r += kCentenas[h];
        if (t != 0 || u != 0) r += "e ";
    }
    if (t == 1) {
        r += kDez[u];
    } else {
        if (t > 1) {
            r += kDezenas[t];
            if (u > 0) r += "e ";
        }
        if (u > 0) r += kUnidades[u];
    }
    return r;
}

// The whole number in words: the groups that are not zero, joined by "e "
// ("Dois Milhões e Trezentos e Quarenta e Cinco Mil e Seiscentos ...").
std::string Inteiro(int64_t n) {
    const int bilhoes = static_cast<int>(n / 1000000000);
    const int milhoes = static_cast<int>(n / 1000000 % 1000);
    const int milhares = static_cast<int>(n / 1000 % 1000);
    const int unidades = static_cast<int>(n % 1000);
    std::string r;
    auto junta = [&r](const std::string& parte) {
        if (!r.empty()) r += "e ";
        r += parte;
    };
    if (bilhoes > 0) junta(Grupo(bilhoes) + (bilhoes == 1 ? "Bilhão " : "Bilhões "));
    if (milhoes > 0) junta(Grupo(milhoes) + (milhoes == 1 ? "Milhão " : "Milhões "));
    if (milhares > 0) junta(Grupo(milhares) + "Mil ");
    if (unidades > 0) junta(Grupo(unidades));
    return r;
}

constexpr int64_t kTetoInteiro = 9999999999;  // the ten digits of the amount's layout

}  // namespace

std::string cUtlGeral::FazExtenso(rt::Currency valor_x, bool bolNumeral) {
    // A negative amount spelled as its absolute value would print a debt as
    // a payment on a receipt or promissory note.
    if (valor_x < rt::Currency())
        rt::Raise(rt::errnum::InvalidProcedureCall, "Valor negativo não pode ser escrito por extenso.");
    int64_t inteiro, centavos;
    if (bolNumeral) {
        inteiro = valor_x.RoundHalfAway(0).Raw() / rt::Currency::Scale;
        centavos = 0;
    } else {
        int64_t emCentavos = valor_x.RoundHalfAway(2).Raw() / 100;
        inteiro = emCentavos / 100;
        centavos = emCentavos % 100;
    }
    if (inteiro > kTetoInteiro)
        rt::Raise(rt::errnum::Overflow, "Valor acima do limite do extenso (9.999.999.999,99).");

    std::string r = Inteiro(inteiro);
    if (bolNumeral) return r;

    // Whole millions or billions take "de": "Hum Milhão de Reais.".
    if (inteiro >= 1000000 && inteiro % 1000000 == 0) r += "de ";
    if (inteiro == 1) r += "Real ";
    else if (inteiro > 1) r += "Reais ";
    if (centavos != 0) {
        if (inteiro != 0) r += "e ";
        r += Grupo(static_cast<int>(centavos));
        r += centavos == 1 ? "Centavo " : "Centavos ";
    }
    if (inteiro >= 1 && !r.empty()) r.back() = '.';
    return r;
}

std::string cUtlGeral::RetornaMesPorExtenso(const rt::Date& dtData) {
    return ProtegeChamada("cUtlGeral - RetornaMesPorExtenso", std::string(), [&] {
        static constexpr std::array<const char*, 12> kMeses = {
            "JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
            "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
        return std::string(kMeses.at(static_cast<size_t>(rt::Month(dtData) - 1)));
    });
}

std::string cUtlGeral::FimdoMes(std::string& strData) {
    return ProtegeChamada("cUtlGeral - FimdoMes", std::string(), [&] {
        std::string compacta = rt::Format(rt::Variant(rt::CDate(rt::Variant(strData))), "yyyymmdd");
        strData = compacta;
        std::string ano = compacta.substr(0, 4), mes = compacta.substr(4, 2);
        std::string dia;
        if (mes == "04" || mes == "06" || mes == "09" || mes == "11") dia = "30";
        else if (mes == "02") dia = Bissexto(static_cast<int16_t>(std::stoi(ano))) ? "29" : "28";
        else dia = "31";
        return ano + "-" + mes + "-" + dia;
    });
}

bool cUtlGeral::Bissexto(int16_t intAno) {
    return ProtegeChamada("cUtlGeral - Bissexto", false, [&] {
        return (intAno % 4 == 0 && intAno % 100 != 0) || intAno % 400 == 0;
    });
}

rt::Currency cUtlGeral::CalculaJurosCompostos(int32_t Dias, rt::Currency juros, rt::Currency Valor,
                                              uint8_t xopcao) {
    return ProtegeChamada("cUtlGeral - CalculaJurosCompostos", rt::Currency(), [&] {
        const double taxa = juros.ToDouble() / 100.0;
        rt::Currency total;
        if (Dias <= 30) {
            total = Valor + rt::Currency::FromDouble(rt::Round(Valor.ToDouble() * Dias * taxa, 3));
        } else {
            total = Valor;
            for (int32_t p = 0; p < Dias / 30; ++p)
                total += rt::Currency::FromDouble(total.ToDouble() * 30 * taxa);
            total += rt::Currency::FromDouble(rt::Round(total.ToDouble() * (Dias % 30) * taxa, 2));
        }
        return xopcao == 1 ? total - Valor : total;
    });
}
