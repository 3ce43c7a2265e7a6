#pragma once
// Documents of persons: CPF and CNPJ check digits and masks, the state
// registration (inscrição estadual) checks and the list of state codes.

#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class cUtlPessoa : public rt::Object {
public:
    // Elements 0 to 28 get "NC", "AC", ..., "TO", "EX"; the array must hold 29.
    rt::Variant Cria_Estado(std::vector<std::string>& strEstado);
    // Empty, "ISENTO" or "EM ANDAMENTO" (any case): true, contribuinte "N".
    // Otherwise the state routine decides: "S" when valid, else "N".
    bool Valida_Inscricao(std::string_view strUF, std::string_view strInscEstadual, std::string& strContribuinte);
    bool DesMascaraInscricao(std::string_view x_uf, std::string& x_inscricao);
    bool IniciaValidacaoInscricaoEstadual(std::string_view strUF, std::string& strInscricaoEst, bool& bolTemInscricao,
                                          uint8_t bytTipoPessoa);
    bool ValidaCGCCPF(std::string_view strUF, std::string_view strCGC, uint8_t bytTipoPessoa,
                      std::string& strContribuinte, std::string_view strInscEstadual);
    // Digits 1 to 14 (CNPJ) or 1 to 11 (CPF) of the text; a missing digit, a
    // character that is no digit or anything but blanks after the last
    // place is a mismatch. Documents whose digits are
    // all equal pass: stored records hold such placeholders.
    bool CalculaDigitoCGC(std::string_view x_cgc);
    bool CalculaDigitoCPF(std::string_view x_cpf);
    rt::Variant MascaraCampoCGC(int32_t xopcao);
    std::string RetornaCpfCnpjFormatado(std::string_view strValor);

    // The 29 codes in the order of Cria_Estado.
    static const std::vector<std::string>& CodigosEstado();
};
