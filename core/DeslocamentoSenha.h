#pragma once
// The reversible character shift of the stored passwords, by any amount:
// each character's Windows-1252 code moves by passo within 32..255,
// wrapping at the top; codes below 32 stay; a character outside
// Windows-1252 becomes "?". cUtlGeral::Kriptografa and DesKriptografa use
// it with the system's amount; a password kept with an amount of its own
// (the e-mail account of the fiscal-document configuration) calls it
// directly, forward to store and back to read.

#include <string>
#include <string_view>

std::string DeslocaCaracteres(std::string_view texto, int passo);
