/*
 * Checks what a Variant reports about its content and how it converts and compares, then the
 * current-error state and the message loop hook. Conversions and comparisons raise numbered
 * errors, and the tests tell apart Empty, which acts as a zero value, and Null, which conversions
 * refuse. The current error and the yield hook outlive a single call, so their tests clear or
 * uninstall them before ending.
 */
#include <rt/Convert.h>
#include <rt/MessageLoop.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

using rt::Variant;
using rt::VarType;

namespace {

// Two unrelated object classes: one is stored, the other serves as the wrong class to ask for.
struct cPessoa : rt::Object {};
struct cEmpresa : rt::Object {};

TEST(Variant, SubtypeIsObservable) {
    struct Case {
        Variant v;
        VarType type;
        const char* name;
    };
    // The C++ type picks the subtype, with two cases decided by value: a 64-bit integer becomes
    // Long when it fits, as 5 does, and Double when it does not, as 2^40. An enum is stored as
    // Long. A null pointer is still an Object by type, but its type name is "Nothing".
    const Case cases[] = {
        {Variant(), VarType::Empty, "Empty"},
        {Variant::Null(), VarType::Null, "Null"},
        {Variant(int16_t{1}), VarType::Integer, "Integer"},
        {Variant(int32_t{1}), VarType::Long, "Long"},
        {Variant(1.5f), VarType::Single, "Single"},
        {Variant(1.5), VarType::Double, "Double"},
        {Variant(rt::Currency(1)), VarType::Currency, "Currency"},
        {Variant(rt::Date(1.0)), VarType::Date, "Date"},
        {Variant("x"), VarType::String, "String"},
        {Variant(std::make_shared<cPessoa>()), VarType::Object, "Object"},
        {Variant::Nothing(), VarType::Object, "Nothing"},
        {Variant(nullptr), VarType::Object, "Nothing"},
        {Variant(true), VarType::Boolean, "Boolean"},
        {Variant(rt::Decimal::Parse("1.5")), VarType::Decimal, "Decimal"},
        {Variant(uint8_t{1}), VarType::Byte, "Byte"},
        {Variant(int64_t{5}), VarType::Long, "Long"},
        {Variant(int64_t{1} << 40), VarType::Double, "Double"},
        {Variant(rt::CompareMethod::Text), VarType::Long, "Long"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.Type(), c.type) << c.name;
        EXPECT_EQ(c.v.TypeName(), c.name);
    }
    // The numeric values are checked as well as the names, since reordering the enum would
    // otherwise go unnoticed by the table above.
    EXPECT_EQ(static_cast<int>(VarType::Decimal), 14);
    EXPECT_EQ(static_cast<int>(VarType::Byte), 17);
}

TEST(Variant, TypedGettersFollowTheLanguage) {
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Variant::Null().ToLong(); }), rt::errnum::InvalidUseOfNull);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Variant::Null().ToString(); }), rt::errnum::InvalidUseOfNull);
    // Integer is 16 bits wide and ends at 32767, so 40000 must raise rather than wrap.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Variant(int32_t{40000}).ToInteger(); }), rt::errnum::Overflow);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Variant("doze").ToDouble(); }), rt::errnum::TypeMismatch);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Variant(std::make_shared<cPessoa>()).ToLong(); }), rt::errnum::TypeMismatch);
    // The text is read with a decimal comma: 12.5 is 125000 ten-thousandths.
    EXPECT_EQ(Variant("12,5").ToCurrency().Raw(), 125000);
    // Empty converts to the zero value of each target asked for here: 0, an empty string and
    // false.
    EXPECT_EQ(Variant().ToLong(), 0);
    EXPECT_EQ(Variant().ToString(), "");
    EXPECT_FALSE(Variant().ToBool());
}

TEST(Variant, AsObject) {
    auto p = std::make_shared<cPessoa>();
    Variant v(p);
    EXPECT_EQ(v.AsObject<cPessoa>(), p);
    EXPECT_EQ(v.AsObject(), p);
    // Three outcomes are kept apart: an object of another class is a type mismatch, Nothing gives
    // a null pointer without an error, and a value that is no object raises ObjectRequired.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { v.AsObject<cEmpresa>(); }), rt::errnum::TypeMismatch);
    EXPECT_EQ(Variant::Nothing().AsObject<cPessoa>(), nullptr);
    EXPECT_TRUE(Variant::Nothing().IsNothing());
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Variant(int32_t{1}).AsObject<cPessoa>(); }), rt::errnum::ObjectRequired);
}

TEST(Variant, EqualityAndComparison) {
    // Numbers are equal by value across subtypes, but a string is not equal to a number even if it
    // reads the same.
    EXPECT_EQ(Variant(int16_t{1}), Variant(1.0));
    EXPECT_EQ(Variant(rt::Currency::FromRaw(15000)), Variant(rt::Decimal::Parse("1.50")));
    EXPECT_FALSE(Variant("1") == Variant(int32_t{1}));
    EXPECT_FALSE(Variant() == Variant::Null());
    // Equality accepts Null on both sides, whereas Compare raises as soon as it has to order a
    // Null.
    EXPECT_EQ(Variant::Null(), Variant::Null());
    EXPECT_EQ(rt::Compare(Variant("abc"), Variant("ABC")), 1);
    EXPECT_EQ(rt::Compare(Variant("abc"), Variant("ABC"), true), 0);
    EXPECT_EQ(rt::Compare(Variant(int32_t{2}), Variant(10.5)), -1);
    // Compared as text, "10" would sort before "9" and give -1.
    EXPECT_EQ(rt::Compare(Variant("10"), Variant(int32_t{9})), 1);
    // Empty takes the part of 0 beside a number and of an empty string beside a string.
    EXPECT_EQ(rt::Compare(Variant(), Variant(int32_t{0})), 0);
    EXPECT_EQ(rt::Compare(Variant(), Variant("")), 0);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Compare(Variant::Null(), Variant(int32_t{1})); }), rt::errnum::InvalidUseOfNull);
}

TEST(Error, StandardTextsAndTheCurrentError) {
    rt::Error e(13);
    EXPECT_EQ(e.Description(), "Tipos incompatíveis");
    EXPECT_EQ(rt::Error(457).Description(), "Esta chave já está associada a um elemento desta coleção");
    // A number without a text of its own falls back to the general description.
    EXPECT_EQ(rt::Error(999999).Description(), "Erro definido pelo aplicativo ou pelo objeto");
    EXPECT_EQ(rt::Error(5, "Outra", "cOrigem").Source(), "cOrigem");

    // The current error survives from one call to the next, so it is emptied first to keep
    // anything left by earlier code out of the checks.
    rt::Err().Clear();
    try {
        rt::Raise(rt::vbObjectError + 1, "Falhou", "cMapTeste - Grava");
    } catch (const rt::Error& err) {
        rt::Err().Set(err);
    }
    EXPECT_EQ(rt::Err().Number(), rt::vbObjectError + 1);
    EXPECT_EQ(rt::Err().Description(), "Falhou");
    EXPECT_TRUE(static_cast<bool>(rt::Err()));
    // Raising without arguments throws the stored error again, number included.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Err().Raise(); }), rt::vbObjectError + 1);
    rt::Err().Clear();
    EXPECT_EQ(rt::Err().Number(), 0);
    EXPECT_EQ(rt::Err().Description(), "");
    EXPECT_FALSE(static_cast<bool>(rt::Err()));
}

TEST(MessageLoop, DoEventsCallsTheInstalledHookWithoutReentering) {
    rt::DoEvents();  // no hook: nothing happens
    int calls = 0;
    {
        rt::ScopedYieldHook hook([&] {
            ++calls;
            // While the hook runs, this inner call must return without calling it again; otherwise
            // the lambda would recurse without end.
            rt::DoEvents();  // a timer handler that loops must not recurse
        });
        rt::DoEvents();
        rt::DoEvents();
    }
    rt::DoEvents();
    // Only the two calls inside the block count: the nested ones are ignored, and leaving the
    // block uninstalls the hook before the last call.
    EXPECT_EQ(calls, 2);
}

} // namespace
