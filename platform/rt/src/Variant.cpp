/*
 * Answers what a Variant holds, converts it and compares it. The active alternative of v_ is the
 * only source of the type: Type maps its index through kTypes, and the other queries and both
 * comparisons build on that. The To methods hand over to the conversion functions. operator== is
 * strict about kinds and does not raise for Null, whereas Compare orders mixed kinds and raises
 * where no order exists.
 */
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <cmath>

namespace rt {

namespace {
// Index of each alternative of Variant::Storage -> its VarType.
constexpr VarType kTypes[] = {VarType::Empty,    VarType::Null,   VarType::Integer, VarType::Long,
                              VarType::Single,   VarType::Double, VarType::Currency, VarType::Date,
                              VarType::String,   VarType::Object, VarType::Boolean,  VarType::Decimal,
                              VarType::Byte};
// Catches an alternative added without its type, but compares only the counts; the order of kTypes
// must be kept in step with Storage by hand.
static_assert(std::size(kTypes) == std::variant_size_v<Variant::Storage>);
} // namespace

Variant::Variant(const Variant&) = default;
Variant::Variant(Variant&&) noexcept = default;
Variant& Variant::operator=(const Variant&) = default;
Variant& Variant::operator=(Variant&&) noexcept = default;
Variant::~Variant() = default;

VarType Variant::Type() const noexcept { return kTypes[v_.index()]; }

std::string Variant::TypeName() const {
    switch (Type()) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Integer: return "Integer";
    case VarType::Long: return "Long";
    case VarType::Single: return "Single";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::Date: return "Date";
    case VarType::String: return "String";
    // The one name that depends on the value as well as the type.
    case VarType::Object: return IsNothing() ? "Nothing" : "Object";
    case VarType::Boolean: return "Boolean";
    case VarType::Decimal: return "Decimal";
    case VarType::Byte: return "Byte";
    default: return "Unknown";
    }
}

// True only for the Object type with an empty pointer; Empty and Null are different states and
// give false.
bool Variant::IsNothing() const noexcept {
    const ObjectPtr* p = std::get_if<ObjectPtr>(&v_);
    return p && !*p;
}

// Goes by the stored type, so a text such as "12" is no number here, nor is a Boolean or a Date.
bool Variant::IsNumber() const noexcept {
    switch (Type()) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Decimal: return true;
    default: return false;
    }
}

// Nothing passes, since it is still of Object type; callers must test the pointer before using it.
// The reference points into this Variant and ends with its current value.
const ObjectPtr& Variant::ObjectOrRaise() const {
    const ObjectPtr* p = std::get_if<ObjectPtr>(&v_);
    if (!p) Raise(errnum::ObjectRequired);
    return *p;
}

// These share the rounding, regional reading and errors of the free functions, so a change of rule
// belongs there.
std::string Variant::ToString() const { return CStr(*this); }
int32_t Variant::ToLong() const { return CLng(*this); }
int16_t Variant::ToInteger() const { return CInt(*this); }
uint8_t Variant::ToByte() const { return CByte(*this); }
double Variant::ToDouble() const { return CDbl(*this); }
float Variant::ToSingle() const { return CSng(*this); }
Currency Variant::ToCurrency() const { return CCur(*this); }
Decimal Variant::ToDecimal() const { return CDec(*this); }
Date Variant::ToDate() const { return CDate(*this); }
bool Variant::ToBool() const { return CBool(*this); }

namespace {
// Exact comparison of two numeric values (no double rounding for currency
// and decimal against each other).
int CompareNumbers(const Variant& a, const Variant& b) {
    // Lists the types that go through Decimal without a detour over double. Single, Double, Date
    // and String are left out, and one of them on either side moves the whole comparison to
    // double.
    auto exact = [](const Variant& v) {
        return v.Type() == VarType::Currency || v.Type() == VarType::Decimal || v.Type() == VarType::Long ||
               v.Type() == VarType::Integer || v.Type() == VarType::Byte || v.Type() == VarType::Boolean ||
               v.Type() == VarType::Empty;
    };
    if (exact(a) && exact(b)) {
        Decimal x = CDec(a), y = CDec(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    double x = CDbl(a), y = CDbl(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

// Kinds compared as numbers: numbers, booleans and dates.
bool IsNumericKind(const Variant& v) {
    return v.IsNumber() || v.Type() == VarType::Boolean || v.Type() == VarType::Date;
}
} // namespace

// Equality without conversion: the text "1" differs from the number 1, and True differs from -1.
// Numeric types do mix, so a Long 1 equals a Double 1.0.
bool operator==(const Variant& a, const Variant& b) {
    VarType ta = a.Type(), tb = b.Type();
    // Settles Empty and Null first: each equals only its own kind, so two Nulls are equal here
    // although Compare raises for them.
    if (ta == VarType::Empty || tb == VarType::Empty || ta == VarType::Null || tb == VarType::Null) return ta == tb;
    if (ta == VarType::String || tb == VarType::String) return ta == tb && *a.TryGet<std::string>() == *b.TryGet<std::string>();
    if (ta == VarType::Object || tb == VarType::Object) return ta == tb && *a.TryGet<ObjectPtr>() == *b.TryGet<ObjectPtr>();
    // Lets a Boolean meet only a Boolean, and the next line does the same for dates, before
    // CompareNumbers would reduce them to plain numbers.
    if ((ta == VarType::Boolean) != (tb == VarType::Boolean)) return false;
    if ((ta == VarType::Date) != (tb == VarType::Date)) return false;
    return CompareNumbers(a, b) == 0;
}

// Returns -1, 0 or 1. Null is tested before objects, so Null against an object raises
// InvalidUseOfNull, not TypeMismatch.
int Compare(const Variant& a, const Variant& b, bool textCompare) {
    if (a.IsNull() || b.IsNull()) Raise(errnum::InvalidUseOfNull);
    if (a.IsObject() || b.IsObject()) Raise(errnum::TypeMismatch);
    VarType ta = a.Type(), tb = b.Type();
    auto text = [&](const std::string& x, const std::string& y) {
        return StrComp(x, y, textCompare ? CompareMethod::Text : CompareMethod::Binary);
    };
    if (ta == VarType::String && tb == VarType::String) return text(*a.TryGet<std::string>(), *b.TryGet<std::string>());
    if (ta == VarType::Empty && tb == VarType::Empty) return 0;
    if (ta == VarType::String || tb == VarType::String) {
        const Variant& s = ta == VarType::String ? a : b;
        const Variant& o = ta == VarType::String ? b : a;
        // Empty acts as an empty text against a String. The operands keep their original sides,
        // because swapping them would flip the sign: Empty against "a" gives -1.
        if (o.IsEmpty()) return ta == VarType::String ? text(*s.TryGet<std::string>(), "") : text("", *s.TryGet<std::string>());
        // A number against a text: the text must read as a number, else
        // the language compares them as texts.
        if (IsNumeric(s)) return CompareNumbers(a, b);
        // Reached when the text is not numeric: "abc" against 5 compares "abc" with "5" and gives
        // 1.
        return text(CStr(a), CStr(b));
    }
    // Empty takes part as a number here, whereas operator== makes it equal only to another Empty.
    if (IsNumericKind(a) || IsNumericKind(b) || ta == VarType::Empty || tb == VarType::Empty) return CompareNumbers(a, b);
    Raise(errnum::TypeMismatch);
}

} // namespace rt
