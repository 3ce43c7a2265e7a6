#pragma once
// Reading one column of the current row the way the mappers read what they
// did not pass through cUtlGeral: a Null text is an empty text, a Null
// number 0, a Null date no date.

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace campo {

inline std::string Texto(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return v.IsNull() || v.IsEmpty() ? std::string() : rt::CStr(v);
}
inline int32_t Longo(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return v.IsNull() || v.IsEmpty() ? 0 : rt::CLng(v);
}
inline double Duplo(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return v.IsNull() || v.IsEmpty() ? 0.0 : rt::CDbl(v);
}
inline rt::Currency Moeda(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return v.IsNull() || v.IsEmpty() ? rt::Currency() : rt::CCur(v);
}
inline bool Logico(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return v.IsNull() || v.IsEmpty() ? false : rt::CBool(v);
}
inline rt::Date Data(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return v.IsNull() || v.IsEmpty() ? rt::Date() : rt::CDate(v);
}

}  // namespace campo
