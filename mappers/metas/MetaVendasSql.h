#pragma once
// Pieces of SQL and row reads the parts of cMapMetaVendas share.

#include <core/cUtlGeral.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace metas {

// A text column read as a whole number, Null when it holds none (a code
// typed by hand must not fail the whole statement).
inline std::string ComoNumero(std::string_view coluna) {
    const std::string c(coluna);
    return "(CASE WHEN trim(" + c + ") ~ '^[0-9]{1,18}$' THEN trim(" + c + ")::bigint END)";
}

// A date in the date form of the core ('yyyy-mm-dd', Null for no date).
inline std::string DataSql(const rt::Date& data) { return rt::CStr(cUtlGeral().FormataData(rt::Variant(data))); }

inline std::string TextoSql(std::string_view texto) { return cUtlGeral().preparaTexto(texto); }

}  // namespace metas
