#include <core/cUtlPessoa.h>

#include <core/ProtegeChamada.h>
#include <core/TextoNumerico.h>
#include <core/cErros.h>

#include <dlg/Dialogs.h>
#include <inscricao/ConsisteInscricaoEstadual.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <algorithm>

namespace {

using texto_numerico::Algarismos;

bool EhDigito(char c) { return c >= '0' && c <= '9'; }
bool EhLetraCnpj(char c) { return c >= 'A' && c <= 'Z'; }

// The characters of a document as typed: digits, and the capital letters of
// an alphanumeric CNPJ.
std::string SoCaracteresDoDocumento(std::string_view s) {
    std::string r;
    for (char c : s)
        if (EhDigito(c) || EhLetraCnpj(c)) r += c;
    return r;
}

// Check digit at 1-based position i, or -1 when the text is shorter or the
// character is no digit; -1 never equals a computed digit.
int Digito(std::string_view s, size_t i) {
    if (i == 0 || i > s.size()) return -1;
    char c = s[i - 1];
    return EhDigito(c) ? c - '0' : -1;
}

// Value of the character at 1-based position i of the weighted part, or -1
// when it is missing or not allowed there. In a CNPJ the twelve first
// places also take the letters A to Z, worth their character code minus 48
// (the federal revenue's rule for the alphanumeric CNPJ): '0' is 0, 'A' 17.
int ValorPonderado(std::string_view s, size_t i, bool aceitaLetras) {
    if (i == 0 || i > s.size()) return -1;
    const char c = s[i - 1];
    if (EhDigito(c) || (aceitaLetras && EhLetraCnpj(c))) return c - '0';
    return -1;
}

// A text made only of the characters a document is written with: a CPF's
// digits or an alphanumeric CNPJ, with no mask signs.
bool EhTextoDeDocumento(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return EhDigito(c) || EhLetraCnpj(c); });
}

// Nothing but blanks after the document's last place: a longer number is
// another document, not this one with extra digits.
bool SemSobra(std::string_view s, size_t tamanho) {
    return s.size() <= tamanho ||
           std::all_of(s.begin() + static_cast<std::ptrdiff_t>(tamanho), s.end(), [](char c) { return c == ' '; });
}

int Modulo11(int soma) {
    int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Characters from..to (1-based) of the text, shorter when the text is.
std::string Trecho(std::string_view s, size_t de, size_t ate) {
    return rt::Mid(s, static_cast<int64_t>(de), static_cast<int64_t>(ate - de + 1));
}

bool Vazio(std::string_view s) { return s.empty(); }

}  // namespace

const std::vector<std::string>& cUtlPessoa::CodigosEstado() {
    static const std::vector<std::string> codigos = {"NC", "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                                     "MA", "MG", "MT", "MS", "PA", "PB", "PE", "PI", "PR", "RJ",
                                                     "RO", "RN", "RR", "RS", "SC", "SE", "SP", "TO", "EX"};
    return codigos;
}

rt::Variant cUtlPessoa::Cria_Estado(std::vector<std::string>& strEstado) {
    const auto& codigos = CodigosEstado();
    if (strEstado.size() < codigos.size()) rt::Raise(rt::errnum::SubscriptOutOfRange);
    for (size_t i = 0; i < codigos.size(); ++i) strEstado[i] = codigos[i];
    return rt::Variant();
}

bool cUtlPessoa::Valida_Inscricao(std::string_view strUF, std::string_view strInscEstadual,
                                  std::string& strContribuinte) {
    return ProtegeChamada("cUtlPessoal - Valida_Inscricao", false, [&] {
        std::string emMaiusculas = rt::UCase(strInscEstadual);
        if (strInscEstadual.empty() || emMaiusculas == "ISENTO" || emMaiusculas == "EM ANDAMENTO") {
            strContribuinte = "N";
            return true;
        }
        int16_t r = inscricao::ConsisteInscricaoEstadual(Algarismos(strInscEstadual), rt::UCase(rt::Trim(strUF)));
        strContribuinte = r == 0 ? "S" : "N";
        return r == 0;
    });
}

bool cUtlPessoa::DesMascaraInscricao(std::string_view x_uf, std::string& x_inscricao) {
    return ProtegeChamada("cUtlPessoal - DesMascaraInscricao", false, [&] {
        x_inscricao = Algarismos(x_inscricao);
        return true;
    });
}

bool cUtlPessoa::IniciaValidacaoInscricaoEstadual(std::string_view strUF, std::string& strInscricaoEst,
                                                  bool& bolTemInscricao, uint8_t bytTipoPessoa) {
    return ProtegeChamada("cUtlPessoa - IniciaValidacaoInscricaoEstadual", false, [&] {
        bolTemInscricao = false;
        std::string aparada = rt::Trim(strInscricaoEst);
        if (aparada.empty() || bytTipoPessoa == 1) return true;
        if (aparada == "ISENTO" || aparada == "EM ANDAMENTO") return true;
        bolTemInscricao = true;
        strInscricaoEst = Algarismos(strInscricaoEst);
        if (!rt::IsNumeric(rt::Variant(strInscricaoEst)) || rt::Val(std::string_view(strInscricaoEst)) == 0) {
            cErros().Alerta("Inscricao Estadual Invalida", dlg::vbInformation);
            return false;
        }
        return true;
    });
}

bool cUtlPessoa::ValidaCGCCPF(std::string_view strUF, std::string_view strCGC, uint8_t bytTipoPessoa,
                              std::string& strContribuinte, std::string_view strInscEstadual) {
    return ProtegeChamada("cUtlPessoa - ValidaCGCCPF", false, [&] {
        if (strUF == "EX") {
            strContribuinte = "N";
            return true;
        }
        // An alphanumeric CNPJ, or a number mistyped with a letter, is a
        // document to check like a numeric one.
        if (!rt::IsNumeric(rt::Variant(strCGC)) && !EhTextoDeDocumento(strCGC) &&
            rt::Trim(strInscEstadual).empty()) {
            strContribuinte = "N";
            return true;
        }
        // Both checks run, as each shows its own box and the second sets
        // the contribuinte flag.
        switch (bytTipoPessoa) {
            case 1:
                strContribuinte = "N";
                return Vazio(strCGC) || CalculaDigitoCPF(strCGC);
            case 4: {
                if (Vazio(strCGC) || Vazio(strInscEstadual)) return false;
                bool cpf = CalculaDigitoCPF(strCGC);
                bool ie = Valida_Inscricao(strUF, strInscEstadual, strContribuinte);
                return cpf && ie;
            }
            case 2: {
                // Its value is 0 only when no place holds a letter or a digit other than 0.
                constexpr std::string_view kNaoZero = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
                if (Vazio(strCGC) || strCGC.find_first_of(kNaoZero) == std::string_view::npos) return false;
                bool cnpj = CalculaDigitoCGC(strCGC);
                bool ie = Valida_Inscricao(strUF, strInscEstadual, strContribuinte);
                return cnpj && ie;
            }
            case 3:
                strContribuinte = "N";
                return !Vazio(strCGC) && CalculaDigitoCGC(strCGC);
            default: {
                bool ok = Vazio(strCGC) || CalculaDigitoCPF(strCGC);
                if (!Vazio(strInscEstadual)) Valida_Inscricao(strUF, strInscEstadual, strContribuinte);
                return ok;
            }
        }
    });
}

bool cUtlPessoa::CalculaDigitoCPF(std::string_view x_cpf) {
    // A letter or sign among the digits fails the check: counted as 0 it
    // would let a mistyped number through.
    int s1 = 0, s2 = 0;
    bool soDigitos = true;
    for (size_t i = 1; i <= 9; ++i) {
        const int d = ValorPonderado(x_cpf, i, false);
        if (d < 0) soDigitos = false;
        s1 += std::max(d, 0) * static_cast<int>(11 - i);
        s2 += std::max(d, 0) * static_cast<int>(12 - i);
    }
    int d1 = Modulo11(s1);
    int d2 = Modulo11(s2 + d1 * 2);
    if (soDigitos && SemSobra(x_cpf, 11) && d1 == Digito(x_cpf, 10) && d2 == Digito(x_cpf, 11)) return true;
    dlg::MsgBox("O CPF: " + Trecho(x_cpf, 1, 3) + "." + Trecho(x_cpf, 4, 6) + "." + Trecho(x_cpf, 7, 9) + "-" +
                    Trecho(x_cpf, 10, 11) + " está com o dígito errado!",
                dlg::vbInformation, "Dígito de CPF Inválido!");
    return false;
}

bool cUtlPessoa::CalculaDigitoCGC(std::string_view x_cgc) {
    static constexpr int kPesos1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int kPesos2[12] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    int s1 = 0, s2 = 0;
    bool valido = true;
    for (size_t i = 1; i <= 12; ++i) {
        const int v = ValorPonderado(x_cgc, i, true);
        if (v < 0) valido = false;
        s1 += std::max(v, 0) * kPesos1[i - 1];
        s2 += std::max(v, 0) * kPesos2[i - 1];
    }
    int d1 = Modulo11(s1);
    int d2 = Modulo11(s2 + d1 * 2);
    if (valido && SemSobra(x_cgc, 14) && d1 == Digito(x_cgc, 13) && d2 == Digito(x_cgc, 14)) return true;
    dlg::MsgBox("O CGC: " + Trecho(x_cgc, 1, 2) + "." + Trecho(x_cgc, 3, 5) + "." + Trecho(x_cgc, 6, 8) + "/" +
                    Trecho(x_cgc, 9, 12) + "-" + Trecho(x_cgc, 13, 14) + " está com o dígito errado!",
                dlg::vbInformation, "Dígito de CGC Inválido!");
    return false;
}

rt::Variant cUtlPessoa::MascaraCampoCGC(int32_t xopcao) {
    if (xopcao == 1 || xopcao == 4) return "###.###.###-##";
    // The first twelve places of a CNPJ take letters too (in capitals).
    return ">AA.AAA.AAA/AAAA-##";
}

std::string cUtlPessoa::RetornaCpfCnpjFormatado(std::string_view strValor) {
    return ProtegeChamada("cUtlPessoa - RetornaCpfCnpjFormatado", std::string(), [&] {
        std::string digitos = SoCaracteresDoDocumento(strValor);
        if (digitos.size() < 12) return rt::Format(rt::Variant(digitos), "@@@.@@@.@@@-@@");
        return rt::Format(rt::Variant(digitos), "@@.@@@.@@@/@@@@-@@");
    });
}
