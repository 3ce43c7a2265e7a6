#pragma once
// The number a procedure raises when a value the user typed cannot be used
// as asked (a search date that is no date). cErros::ValidaErros shows only
// the error's description, in a plain alert: the user's typing is no fault
// for the technical support.
#include <cstdint>

inline constexpr int32_t kErroValorDigitado = 30100;
