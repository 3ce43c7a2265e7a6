#pragma once
// How the goal screens write and divide their amounts: plain decimal text
// in the grids (the regional comma, no grouping), the goal value's box with
// its currency symbol, and the division that reports a zero divisor as the
// division error instead of writing an infinite value.

#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Variant.h>

#include <cmath>
#include <string>

namespace valores_meta {

inline std::string Texto(const rt::Currency& valor) { return rt::CStr(rt::Variant(valor)); }
// Shares keep seven decimals, as the share box shows them.
inline std::string Texto(double valor) { return rt::CStr(rt::Variant(std::round(valor * 1e7) / 1e7)); }

inline std::string TextoMoeda(double valor) { return "R$ " + rt::Format(rt::Variant(valor), "##,###,##0.00"); }

inline double Divide(double dividendo, double divisor) {
    if (divisor == 0) rt::Raise(rt::errnum::DivisionByZero, "Divisão por zero");
    return dividendo / divisor;
}

}  // namespace valores_meta
