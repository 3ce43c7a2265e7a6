#pragma once
// Reading one column of the current row of a screen's own query: a Null
// text is an empty text, a Null number 0, a Null date no date.

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace leitura {

inline bool Vazio(const rt::Variant& v) { return v.IsNull() || v.IsEmpty(); }
inline std::string Texto(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return Vazio(v) ? std::string() : rt::CStr(v);
}
inline int32_t Longo(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return Vazio(v) ? 0 : rt::CLng(v);
}
inline rt::Currency Moeda(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return Vazio(v) ? rt::Currency() : rt::CCur(v);
}
inline rt::Date Data(ado::Recordset& rs, std::string_view coluna) {
    const rt::Variant v = rs(coluna);
    return Vazio(v) ? rt::Date() : rt::CDate(v);
}

} // namespace leitura
