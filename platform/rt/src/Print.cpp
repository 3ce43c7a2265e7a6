/*
 * Streams values as readable text: Currency and Decimal through ToString, a Date as a full
 * timestamp followed by its OLE number, and a Variant as its type name around its value, reusing
 * the Date operator for dates.
 */
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Decimal.h>
#include <rt/Variant.h>

#include <cstdio>
#include <ostream>

#include "DateParts.h"

namespace rt {

std::ostream& operator<<(std::ostream& os, const Currency& c) { return os << c.ToString(); }
std::ostream& operator<<(std::ostream& os, const Decimal& d) { return os << d.ToString(); }

std::ostream& operator<<(std::ostream& os, Date d) {
    auto p = detail::Split(d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return os << buf << " (" << d.ToOle() << ")";
}

std::ostream& operator<<(std::ostream& os, const Variant& v) {
    switch (v.Type()) {
    case VarType::Empty:
    // Both print the bare name, since they hold no value to show and CStr raises InvalidUseOfNull
    // for Null.
    case VarType::Null: return os << v.TypeName();
    case VarType::Object: return os << v.TypeName();
    case VarType::String: return os << "String(\"" << *v.TryGet<std::string>() << "\")";
    case VarType::Date: return os << "Date(" << *v.TryGet<Date>() << ")";
    default: return os << v.TypeName() << "(" << CStr(v) << ")";
    }
}

} // namespace rt
