#pragma once
// The telephone as the documents print it through "(###)####-####": a plain
// number is placed digit by digit from the right, the places left without a
// digit at the left dropped (ten digits give a two-digit area code) and
// digits beyond the places put before the first one; any other text, such as
// a phone already masked, prints as it is.

#include <string>

std::string TelefoneImpresso(const std::string& telefone);
