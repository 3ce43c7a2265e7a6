#include "inscricao/ConsisteInscricaoEstadual.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace inscricao {
namespace {

using Digitos = std::vector<int>;

int Soma(const Digitos& d, std::initializer_list<int> pesos, size_t inicio = 0) {
    int soma = 0;
    size_t i = inicio;
    for (int p : pesos) soma += d.at(i++) * p;
    return soma;
}

// Pesos decrescentes de `maior` até 2 sobre os primeiros dígitos.
int SomaDecrescente(const Digitos& d, int maior, size_t inicio = 0) {
    int soma = 0;
    size_t i = inicio;
    for (int p = maior; p >= 2; --p) soma += d.at(i++) * p;
    return soma;
}

// The most common rule: remainders 0 and 1 give 0, else 11 − remainder.
int Modulo11(int soma) {
    int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// "11 − remainder, minus 10 when it has two digits" (old Pernambuco and
// Rondônia forms): remainder 0 gives 1, remainder 1 gives 0.
int Modulo11Subtrai10(int soma) {
    int d = 11 - soma % 11;
    return d >= 10 ? d - 10 : d;
}

// Alagoas and Rio Grande do Norte multiply the sum by 10 first.
int Modulo11Vezes10(int soma) {
    int d = (soma * 10) % 11;
    return d == 10 ? 0 : d;
}

int Modulo10(int soma) {
    int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

bool ComecaCom(std::string_view s, std::string_view prefixo) {
    return s.substr(0, prefixo.size()) == prefixo;
}

int16_t Resultado(bool ok) { return ok ? kValida : kDigitoInvalido; }

long long Numero(std::string_view s) {
    long long n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

// Acre and Distrito Federal: 13 digits, two mod-11 digits.
int16_t DoisDigitos13(const Digitos& d) {
    int d1 = Modulo11(Soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    int d2 = Modulo11(Soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return Resultado(d1 == d[11] && d2 == d[12]);
}

// Nine digits, weights 9 to 2 over the first eight, one mod-11 digit.
int16_t Nove9a2(const Digitos& d) { return Resultado(Modulo11(SomaDecrescente(d, 9)) == d[8]); }

int16_t AC(std::string_view s, const Digitos& d) {
    if (s.size() != 13 || !ComecaCom(s, "01")) return kFormatoInvalido;
    return DoisDigitos13(d);
}

int16_t AL(std::string_view s, const Digitos& d) {
    // "24", then seven digits; the state's rule puts no condition on the
    // third digit (registrations such as 242258174 are in use).
    if (s.size() != 9 || !ComecaCom(s, "24")) return kFormatoInvalido;
    return Resultado(Modulo11Vezes10(SomaDecrescente(d, 9)) == d[8]);
}

int16_t AP(std::string_view s, const Digitos& d) {
    if (s.size() != 9 || !ComecaCom(s, "03")) return kFormatoInvalido;
    long long n = Numero(s.substr(0, 8));
    int p = 0, dd = 0;
    if (n <= 3017000) {
        p = 5; dd = 0;
    } else if (n <= 3019022) {
        p = 9; dd = 1;
    }
    int soma = p + SomaDecrescente(d, 9);
    int dig = 11 - soma % 11;
    if (dig == 10) dig = 0;
    else if (dig == 11) dig = dd;
    return Resultado(dig == d[8]);
}

int16_t AM(std::string_view s, const Digitos& d) {
    if (s.size() != 9) return kFormatoInvalido;
    int soma = SomaDecrescente(d, 9);
    int dig;
    if (soma < 11) {
        dig = 11 - soma;
        if (dig >= 10) dig = 0;
    } else {
        dig = Modulo11(soma);
    }
    return Resultado(dig == d[8]);
}

int16_t BA(std::string_view s, const Digitos& d) {
    // The last digit is computed first, then the one before it over the body
    // plus the last digit. The digit that picks modulo 10 or 11 is the first
    // in the 8-digit form and the second in the 9-digit form.
    size_t corpo;
    char seletor;
    if (s.size() == 8) {
        corpo = 6; seletor = s[0];
    } else if (s.size() == 9) {
        corpo = 7; seletor = s[1];
    } else {
        return kFormatoInvalido;
    }
    bool modulo10 = std::string_view("0123458").find(seletor) != std::string_view::npos;
    auto digito = [&](int soma) { return modulo10 ? Modulo10(soma) : Modulo11(soma); };
    int maior = static_cast<int>(corpo) + 1;
    int segundo = digito(SomaDecrescente(d, maior));
    int soma1 = 0;
    for (size_t i = 0; i < corpo; ++i) soma1 += d[i] * (maior + 1 - static_cast<int>(i));
    soma1 += segundo * 2;
    int primeiro = digito(soma1);
    return Resultado(primeiro == d[corpo] && segundo == d[corpo + 1]);
}

int16_t DF(std::string_view s, const Digitos& d) {
    if (s.size() != 13 || !(ComecaCom(s, "07") || ComecaCom(s, "08"))) return kFormatoInvalido;
    return DoisDigitos13(d);
}

int16_t GO(std::string_view s, const Digitos& d) {
    if (s.size() != 9) return kFormatoInvalido;
    int inicio = (s[0] - '0') * 10 + (s[1] - '0');
    if (!(inicio == 10 || inicio == 11 || inicio == 15 || (inicio >= 20 && inicio <= 29)))
        return kFormatoInvalido;
    long long n = Numero(s.substr(0, 8));
    int r = SomaDecrescente(d, 9) % 11;
    int dig;
    if (n == 11094402) return Resultado(d[8] == 0 || d[8] == 1);
    if (r == 0) dig = 0;
    else if (r == 1) dig = (n >= 10103105 && n <= 10119997) ? 1 : 0;
    else dig = 11 - r;
    return Resultado(dig == d[8]);
}

int16_t ComPrefixo9(std::string_view s, const Digitos& d, std::initializer_list<std::string_view> prefixos) {
    if (s.size() != 9) return kFormatoInvalido;
    bool ok = prefixos.size() == 0;
    for (auto p : prefixos) ok = ok || ComecaCom(s, p);
    if (!ok) return kFormatoInvalido;
    return Nove9a2(d);
}

int16_t MT(std::string_view s, Digitos d) {
    // Ten digits and a check digit; shorter forms are the same number
    // without its leading zeros.
    if (s.size() < 9 || s.size() > 11) return kFormatoInvalido;
    d.insert(d.begin(), 11 - s.size(), 0);
    return Resultado(Modulo11(Soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[10]);
}

int16_t MG(std::string_view s, const Digitos& d) {
    if (s.size() != 13) return kFormatoInvalido;
    // First digit: a 0 goes in after the municipality code; the digits of
    // the products by 1, 2, 1, 2 ... are added up; the digit completes the
    // sum to the next ten.
    Digitos com0(d.begin(), d.begin() + 3);
    com0.push_back(0);
    com0.insert(com0.end(), d.begin() + 3, d.begin() + 11);
    int soma = 0;
    for (size_t i = 0; i < com0.size(); ++i) {
        int prod = com0[i] * (i % 2 == 0 ? 1 : 2);
        soma += prod / 10 + prod % 10;
    }
    int d1 = (10 - soma % 10) % 10;
    int d2 = Modulo11(Soma(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return Resultado(d1 == d[11] && d2 == d[12]);
}

int16_t PE(std::string_view s, const Digitos& d) {
    if (s.size() == 9) {
        int d1 = Modulo11(SomaDecrescente(d, 8));
        int d2 = Modulo11(SomaDecrescente(d, 9));
        return Resultado(d1 == d[7] && d2 == d[8]);
    }
    if (s.size() == 14) {
        int soma = Soma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2});
        return Resultado(Modulo11Subtrai10(soma) == d[13]);
    }
    return kFormatoInvalido;
}

int16_t PR(std::string_view s, const Digitos& d) {
    if (s.size() != 10) return kFormatoInvalido;
    int d1 = Modulo11(Soma(d, {3, 2, 7, 6, 5, 4, 3, 2}));
    int d2 = Modulo11(Soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
    return Resultado(d1 == d[8] && d2 == d[9]);
}

int16_t RJ(std::string_view s, const Digitos& d) {
    if (s.size() != 8) return kFormatoInvalido;
    return Resultado(Modulo11(Soma(d, {2, 7, 6, 5, 4, 3, 2})) == d[7]);
}

int16_t RN(std::string_view s, const Digitos& d) {
    if (!ComecaCom(s, "20")) return kFormatoInvalido;
    if (s.size() == 9) return Resultado(Modulo11Vezes10(SomaDecrescente(d, 9)) == d[8]);
    if (s.size() == 10) return Resultado(Modulo11Vezes10(SomaDecrescente(d, 10)) == d[9]);
    return kFormatoInvalido;
}

int16_t RO(std::string_view s, const Digitos& d) {
    if (s.size() == 14)
        return Resultado(Modulo11Subtrai10(Soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[13]);
    if (s.size() == 9)  // municipality code (not weighted), five digits, check digit
        return Resultado(Modulo11Subtrai10(Soma(d, {6, 5, 4, 3, 2}, 3)) == d[8]);
    return kFormatoInvalido;
}

int16_t RR(std::string_view s, const Digitos& d) {
    if (s.size() != 9 || !ComecaCom(s, "24")) return kFormatoInvalido;
    return Resultado(Soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == d[8]);
}

int16_t RS(std::string_view s, const Digitos& d) {
    if (s.size() != 10) return kFormatoInvalido;
    return Resultado(Modulo11(Soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[9]);
}

int16_t SP(std::string_view s, const Digitos& d) {
    if (s.size() != 12) return kFormatoInvalido;
    int d1 = Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    int d2 = Soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
    return Resultado(d1 == d[8] && d2 == d[11]);
}

int16_t TO(std::string_view s, const Digitos& d) {
    if (s.size() == 9) return Nove9a2(d);
    if (s.size() == 11) {
        // The older form carries the company kind in digits 3 and 4; they
        // are not weighted.
        std::string_view tipo = s.substr(2, 2);
        if (tipo != "01" && tipo != "02" && tipo != "03" && tipo != "99") return kFormatoInvalido;
        Digitos sem{d[0], d[1], d[4], d[5], d[6], d[7], d[8], d[9]};
        return Resultado(Modulo11(SomaDecrescente(sem, 9)) == d[10]);
    }
    return kFormatoInvalido;
}

}  // namespace

int16_t ConsisteInscricaoEstadual(std::string_view s, std::string_view uf) {
    Digitos d;
    d.reserve(s.size());
    for (char c : s) {
        if (c < '0' || c > '9') return kCaracterInvalido;
        d.push_back(c - '0');
    }
    if (s.empty()) return kFormatoInvalido;

    if (uf == "AC") return AC(s, d);
    if (uf == "AL") return AL(s, d);
    if (uf == "AP") return AP(s, d);
    if (uf == "AM") return AM(s, d);
    if (uf == "BA") return BA(s, d);
    if (uf == "CE") return ComPrefixo9(s, d, {});
    if (uf == "DF") return DF(s, d);
    if (uf == "ES") return ComPrefixo9(s, d, {});
    if (uf == "GO") return GO(s, d);
    if (uf == "MA") return ComPrefixo9(s, d, {"12"});
    if (uf == "MT") return MT(s, d);
    if (uf == "MS") return ComPrefixo9(s, d, {"28", "50"});
    if (uf == "MG") return MG(s, d);
    if (uf == "PA") return ComPrefixo9(s, d, {"15"});
    if (uf == "PB") return ComPrefixo9(s, d, {});
    if (uf == "PR") return PR(s, d);
    if (uf == "PE") return PE(s, d);
    if (uf == "PI") return ComPrefixo9(s, d, {});
    if (uf == "RJ") return RJ(s, d);
    if (uf == "RN") return RN(s, d);
    if (uf == "RS") return RS(s, d);
    if (uf == "RO") return RO(s, d);
    if (uf == "RR") return RR(s, d);
    if (uf == "SC") return ComPrefixo9(s, d, {});
    if (uf == "SP") return SP(s, d);
    if (uf == "SE") return ComPrefixo9(s, d, {});
    if (uf == "TO") return TO(s, d);
    return kEstadoDesconhecido;
}

}  // namespace inscricao
