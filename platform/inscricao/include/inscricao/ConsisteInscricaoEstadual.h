#pragma once
// Check-digit test of a Brazilian state registration (inscrição estadual).
//
// `inscricao` carries digits only (the callers strip masks first); `uf` is
// the two-letter state code in capitals. Returns 0 when the registration is
// valid for the state and a non-zero code otherwise:
//   1 the check digits do not match,
//   2 the length or the fixed prefix does not fit the state's form,
//   3 a character other than an ASCII digit,
//   4 the state is unknown (this includes "NC" and "EX").
// São Paulo's rural-producer form is written with a leading "P" and cannot be
// told apart once the letter is gone, so only the 12-digit form is known.

#include <cstdint>
#include <string_view>

namespace inscricao {

inline constexpr int16_t kValida = 0;
inline constexpr int16_t kDigitoInvalido = 1;
inline constexpr int16_t kFormatoInvalido = 2;
inline constexpr int16_t kCaracterInvalido = 3;
inline constexpr int16_t kEstadoDesconhecido = 4;

int16_t ConsisteInscricaoEstadual(std::string_view inscricao, std::string_view uf);

}  // namespace inscricao
