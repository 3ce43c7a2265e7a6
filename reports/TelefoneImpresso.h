#pragma once
// The telephone as the documents print it through "(###)####-####": a plain
// number is read by the one rule of core/TelefoneMascarado.h with a
// two-place area code ("1132221111" prints "(11)3222-1111", "0113222111"
// "(011)322-2111", eight digits without the brackets, nothing for none);
// any other text, such as a phone already masked, prints as it is.

#include <string>

std::string TelefoneImpresso(const std::string& telefone);
