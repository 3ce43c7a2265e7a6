#pragma once
// The two roundings of the tax and invoice calculations: to cents with
// halves to even, and a double made money at four places with halves to
// even. A product of two amounts is already money (rounded once by
// rt::Currency); divisions are done in double.

#include <rt/Currency.h>
#include <rt/Format.h>

inline rt::Currency Round2(double valor) { return rt::Currency::FromDouble(rt::Round(valor, 2)); }
inline rt::Currency Round2(rt::Currency valor) { return valor.Round(2); }
inline rt::Currency ParaMoeda(double valor) { return rt::Currency::FromDouble(valor); }
