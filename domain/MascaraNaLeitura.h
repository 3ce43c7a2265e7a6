#pragma once
// Texts kept as typed and shown through a character mask on read (the
// person's CNPJ, the city's CEP, phones). The stored text may already carry
// the mask's punctuation: typed so, or read from the masked property and
// saved back. Masking that again would spread the signs over the digits, so
// the signs and blanks are dropped first and only what is left is placed:
// a masked value reads back unchanged, and plain digits read as before.

#include <string>
#include <string_view>

// texto without any character of sinais and without blanks.
std::string SemSinais(std::string_view texto, std::string_view sinais);

// texto without the mask's own signs, through the "@" mask filled from the
// right (a place left without a character shows a blank).
std::string MascaraNaLeitura(std::string_view texto, std::string_view mascara);
