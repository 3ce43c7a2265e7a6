#pragma once
#include <iosfwd>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Decimal.h>
#include <rt/Error.h>
#include <rt/Object.h>

namespace rt {

// Subtype codes, as VarType reports them.
enum class VarType : int32_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    DataObject = 13,
    Decimal = 14,
    Byte = 17,
};

// A value of any subtype. Numbers are held inline (no allocation); text is
// UTF-8; objects are shared. "Nothing" is an Object subtype with no object.
class Variant {
public:
    struct EmptyTag {
        friend constexpr bool operator==(EmptyTag, EmptyTag) noexcept { return true; }
    };
    struct NullTag {
        friend constexpr bool operator==(NullTag, NullTag) noexcept { return true; }
    };

    Variant() noexcept = default;
    // Out of line: inline, every unit that copies, moves or drops a value
    // compiled the storage's visitation over all its subtypes again.
    Variant(const Variant&);
    Variant(Variant&&) noexcept;
    Variant& operator=(const Variant&);
    Variant& operator=(Variant&&) noexcept;
    ~Variant();
    Variant(bool v) noexcept : v_(v) {}
    Variant(int16_t v) noexcept : v_(v) {}
    Variant(int32_t v) noexcept : v_(v) {}
    Variant(uint8_t v) noexcept : v_(v) {}
    Variant(float v) noexcept : v_(v) {}
    Variant(double v) noexcept : v_(v) {}
    Variant(Currency v) noexcept : v_(v) {}
    Variant(const Decimal& v) noexcept : v_(v) {}
    Variant(Date v) noexcept : v_(v) {}
    Variant(std::string v) noexcept : v_(std::move(v)) {}
    Variant(std::string_view v) : v_(std::string(v)) {}
    Variant(const char* v) : v_(std::string(v ? v : "")) {}
    Variant(ObjectPtr v) noexcept : v_(std::move(v)) {}
    // nullptr is Nothing (not an empty text).
    Variant(std::nullptr_t) noexcept : v_(ObjectPtr{}) {}
    template <class T>
        requires(std::derived_from<T, Object> && !std::same_as<T, Object>)
    Variant(std::shared_ptr<T> v) noexcept : v_(ObjectPtr(std::move(v))) {}
    // Other integer types: Long when they fit, otherwise Double (as a literal
    // too big for a Long is a Double in the language).
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, int16_t> && !std::same_as<I, int32_t> &&
                 !std::same_as<I, uint8_t> && !std::same_as<I, char>)
    Variant(I v) noexcept {
        if (std::in_range<int32_t>(v))
            v_ = static_cast<int32_t>(v);
        else
            v_ = static_cast<double>(v);
    }

    // Enumeration values are Longs, as the language stores them.
    template <class E>
        requires std::is_enum_v<E>
    Variant(E e) noexcept : v_(static_cast<int32_t>(e)) {}

    static Variant Null() noexcept {
        Variant v;
        v.v_ = NullTag{};
        return v;
    }
    static Variant Empty() noexcept { return Variant(); }
    static Variant Nothing() noexcept { return Variant(ObjectPtr{}); }

    VarType Type() const noexcept;
    // The language's TypeName: "Empty", "Null", "Integer", "Long", "String", ...
    // (the class name is not known for objects: "Object", or "Nothing").
    std::string TypeName() const;

    bool IsEmpty() const noexcept { return std::holds_alternative<EmptyTag>(v_); }
    bool IsNull() const noexcept { return std::holds_alternative<NullTag>(v_); }
    bool IsObject() const noexcept { return std::holds_alternative<ObjectPtr>(v_); }
    bool IsNothing() const noexcept;
    bool IsString() const noexcept { return std::holds_alternative<std::string>(v_); }
    // Byte, Integer, Long, Single, Double, Currency, Decimal (not Boolean or Date).
    bool IsNumber() const noexcept;

    // The object, cast to T. Nothing gives an empty pointer; an object of
    // another class raises 13; a value that is not an object raises 424.
    template <class T = Object>
    std::shared_ptr<T> AsObject() const {
        const ObjectPtr& p = ObjectOrRaise();
        if constexpr (std::is_same_v<T, Object>) {
            return p;
        } else {
            if (!p) return {};
            auto cast = std::dynamic_pointer_cast<T>(p);
            if (!cast) Raise(errnum::TypeMismatch);
            return cast;
        }
    }

    // Direct access without conversion: a pointer to the value when the
    // subtype holds a T, otherwise nullptr.
    template <class T>
    const T* TryGet() const noexcept { return std::get_if<T>(&v_); }

    // Conversions by the language's rules (same as CStr, CLng, ... in
    // rt/Convert.h): Null raises 94, out of range 6, bad text 13.
    std::string ToString() const;
    int32_t ToLong() const;
    int16_t ToInteger() const;
    uint8_t ToByte() const;
    double ToDouble() const;
    float ToSingle() const;
    Currency ToCurrency() const;
    Decimal ToDecimal() const;
    Date ToDate() const;
    bool ToBool() const;

    // Same subtype family and same value: numbers compare by value across
    // subtypes (Integer 1 == Double 1.0), texts compare exactly, objects by
    // identity; Empty == Empty and Null == Null. Meant for tests and keys,
    // not for the language's three-valued comparison (see rt::Compare).
    friend bool operator==(const Variant& a, const Variant& b);

    using Storage = std::variant<EmptyTag, NullTag, int16_t, int32_t, float, double, Currency, Date, std::string,
                                 ObjectPtr, bool, Decimal, uint8_t>;
    const Storage& Raw() const noexcept { return v_; }

private:
    const ObjectPtr& ObjectOrRaise() const;
    Storage v_;
};

// The language's comparison of two values: -1, 0 or 1. Numbers by value,
// texts binary (or case-insensitive when textCompare), dates as numbers;
// Empty is 0 or "" as the other side needs. Null on either side raises 94
// (callers test IsNull first, as the code written in the language must).
int Compare(const Variant& a, const Variant& b, bool textCompare = false);

// The subtype and the value, for test messages: Long(12), String("x"), Null.
std::ostream& operator<<(std::ostream& os, const Variant& v);

} // namespace rt
