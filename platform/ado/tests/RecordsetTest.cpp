/*
 * Runs SQL against a live PostgreSQL database and checks what ado::Recordset hands back: column
 * types, variant types, cursor moves, error numbers and text that survives byte for byte. Most
 * tests send their statements over the one connection kept by Shared(), while Db() sets up tables
 * and reads them back by another route. ErrorOf turns an expected error into a value whose number
 * can be compared. The tables are dropped and recreated, or emptied, before use, so a test does
 * not depend on rows left by an earlier run.
 */
#include "AdoTestSupport.h"

#include <rt/Date.h>
#include <rt/Decimal.h>

using adotest::Db;
using adotest::ErrorOf;
using adotest::Open;

namespace {

// The connection is opened by the first call and kept for later ones, so a test must not close it.
// A test that needs a closed connection opens its own, as RowsStayReadableAfterTheConnectionCloses
// does.
std::shared_ptr<ado::Connection>& Shared() {
    static auto cn = Open();
    return cn;
}

// One SQL expression with the two types it must produce: adoType belongs to the column and is
// known even for NULL, while varType belongs to the value. A Null in expected means that only the
// types are checked.
struct TypeCase {
    const char* expression;
    int adoType;
    rt::VarType varType;
    rt::Variant expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypeCase. Failure messages then show the SQL expression instead of the raw bytes of the struct.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.expression; }

class FieldTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(FieldTypeTest, ValueAndTypeFollowTheColumnType) {
    const TypeCase& c = GetParam();
    ado::Recordset rs;
    // The alias gives the column a fixed name, whatever name the server would derive from the
    // expression.
    rs.Open(std::string("SELECT ") + c.expression + " AS v", *Shared());
    ado::Field& f = rs.Fields().Item("v");
    EXPECT_EQ(f.Type(), c.adoType);
    rt::Variant v = f.Value();
    EXPECT_EQ(v.Type(), c.varType) << v.TypeName();
    // In the NULL cases the variant type compared above already settles the result, and there is
    // no value left to compare.
    if (!c.expected.IsNull()) {
        EXPECT_TRUE(v == c.expected) << v.ToString() << " <> " << c.expected.ToString();
    }
}

// An int8 column reports adBigInt whatever it holds, but its variant type follows the value: 7 and
// -2147483648 fit 32 bits and give a Long, while 2147483648 is one too many and gives a Decimal.
// The char(4) case expects "ab" padded to four characters. The NULL cases keep the column's own
// type and change only the variant type.
INSTANTIATE_TEST_SUITE_P(
    Types, FieldTypeTest,
    ::testing::Values(
        TypeCase{"12::int2", ado::adSmallInt, rt::VarType::Integer, rt::Variant(int16_t{12})},
        TypeCase{"-70000::int4", ado::adInteger, rt::VarType::Long, rt::Variant(int32_t{-70000})},
        TypeCase{"7::int8", ado::adBigInt, rt::VarType::Long, rt::Variant(int32_t{7})},
        TypeCase{"9000000000123::int8", ado::adBigInt, rt::VarType::Decimal,
                 rt::Variant(rt::Decimal::FromInt64(9000000000123))},
        TypeCase{"(SELECT count(*) FROM generate_series(1,3))", ado::adBigInt, rt::VarType::Long, rt::Variant(int32_t{3})},
        TypeCase{"1234.5678901::numeric(18,7)", ado::adNumeric, rt::VarType::Decimal,
                 rt::Variant(rt::Decimal::Parse("1234.5678901"))},
        TypeCase{"-0.0000001::numeric", ado::adNumeric, rt::VarType::Decimal,
                 rt::Variant(rt::Decimal::Parse("-0.0000001"))},
        TypeCase{"12345678901234567890123456789012345678::numeric", ado::adNumeric, rt::VarType::Decimal,
                 rt::Variant(rt::Decimal::Parse("12345678901234567890123456789012345678"))},
        TypeCase{"0.0000000000000000000000000001::numeric", ado::adNumeric, rt::VarType::Decimal,
                 rt::Variant(rt::Decimal::Parse("0.0000000000000000000000000001"))},
        TypeCase{"2147483648::int8", ado::adBigInt, rt::VarType::Decimal,
                 rt::Variant(rt::Decimal::FromInt64(2147483648))},
        TypeCase{"-2147483648::int8", ado::adBigInt, rt::VarType::Long,
                 rt::Variant(int32_t{-2147483647 - 1})},
        TypeCase{"2.5::float8", ado::adDouble, rt::VarType::Double, rt::Variant(2.5)},
        TypeCase{"0.25::float4", ado::adSingle, rt::VarType::Single, rt::Variant(0.25f)},
        TypeCase{"'abc'::varchar(10)", ado::adText, rt::VarType::String, rt::Variant("abc")},
        TypeCase{"'abc'::varchar", ado::adText, rt::VarType::String, rt::Variant("abc")},
        TypeCase{"'abc'::text", ado::adText, rt::VarType::String, rt::Variant("abc")},
        TypeCase{"'ab'::char(4)", ado::adText, rt::VarType::String, rt::Variant("ab  ")},
        TypeCase{"true", ado::adBoolean, rt::VarType::Boolean, rt::Variant(true)},
        TypeCase{"false", ado::adBoolean, rt::VarType::Boolean, rt::Variant(false)},
        TypeCase{"'2024-01-31'::date", ado::adDBDate, rt::VarType::Date, rt::Variant(rt::DateSerial(2024, 1, 31))},
        TypeCase{"'2024-01-31 13:45:10'::timestamp", ado::adDBTimeStamp, rt::VarType::Date,
                 rt::Variant(rt::DateFromParts(2024, 1, 31, 13, 45, 10))},
        // Fractions of a second are dropped, never rounded into the next day.
        TypeCase{"'2024-01-31 23:59:59.999'::timestamp", ado::adDBTimeStamp, rt::VarType::Date,
                 rt::Variant(rt::DateFromParts(2024, 1, 31, 23, 59, 59))},
        TypeCase{"'13:45:10'::time", ado::adDBTime, rt::VarType::Date, rt::Variant(rt::TimeSerial(13, 45, 10))},
        TypeCase{"NULL::int2", ado::adSmallInt, rt::VarType::Null, rt::Variant::Null()},
        TypeCase{"NULL::int4", ado::adInteger, rt::VarType::Null, rt::Variant::Null()},
        TypeCase{"NULL::numeric", ado::adNumeric, rt::VarType::Null, rt::Variant::Null()},
        TypeCase{"NULL::float8", ado::adDouble, rt::VarType::Null, rt::Variant::Null()},
        TypeCase{"NULL::varchar", ado::adText, rt::VarType::Null, rt::Variant::Null()},
        TypeCase{"NULL::text", ado::adText, rt::VarType::Null, rt::Variant::Null()},
        TypeCase{"NULL::date", ado::adDBDate, rt::VarType::Null, rt::Variant::Null()},
        TypeCase{"NULL::timestamp", ado::adDBTimeStamp, rt::VarType::Null, rt::Variant::Null()},
        TypeCase{"NULL::bool", ado::adBoolean, rt::VarType::Null, rt::Variant::Null()}));

TEST(Recordset, FieldsAreFoundByNameWithoutRegardToCaseAndByIndex) {
    ado::Recordset rs;
    // PostgreSQL folds the unquoted alias to lower case and keeps the quoted ones as written. The
    // accented name makes the lookup fold letters beyond ASCII, since "descrição" must find
    // "DESCRIÇÃO".
    rs.Open("SELECT 1 AS codigo, 'x' AS \"NomeFantasia\", 3 AS \"DESCRIÇÃO\"", *Shared());
    ado::Fields& fields = rs.Fields();
    EXPECT_EQ(fields.Count(), 3);
    EXPECT_EQ(fields.Item("CODIGO").Value().ToLong(), 1);
    EXPECT_EQ(fields.Item("nomefantasia").Name(), "NomeFantasia");
    EXPECT_EQ(fields.Item("descrição").Value().ToLong(), 3);
    // Indexes count from zero, so 1 is the second column; with three columns, index 3 below is the
    // first one out of range. A Variant is taken as a name or an index according to what it holds.
    EXPECT_EQ(fields.Item(1L).Name(), "NomeFantasia");
    EXPECT_EQ(fields.Item(rt::Variant("Codigo")).Value().ToLong(), 1);
    EXPECT_EQ(fields.Item(rt::Variant(int32_t{2})).Value().ToLong(), 3);
    EXPECT_EQ(rs("NOMEFANTASIA").ToString(), "x");
    EXPECT_EQ(ErrorOf([&] { fields.Item("nada"); }).Number(), ado::kErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { fields.Item(3L); }).Number(), ado::kErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs("nada"); }).Number(), ado::kErrItemNotFound);
}

TEST(Recordset, CountsAndWalksItsRows) {
    ado::Recordset rs;
    rs.Open("SELECT g AS n FROM generate_series(1,3) g ORDER BY g", *Shared(), ado::adOpenForwardOnly,
            ado::adLockReadOnly);
    EXPECT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.Bof());
    std::vector<long> seen;
    while (!rs.Eof()) {
        seen.push_back(rs.Fields().Item("n").Value().ToLong());
        rs.MoveNext();
    }
    EXPECT_EQ(seen, (std::vector<long>{1, 2, 3}));
    // The loop has left the cursor after the last row. Reaching that place is allowed, but moving
    // on from it, or reading a value there, raises.
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }).Number(), ado::kErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs("n"); }).Number(), ado::kErrNoCurrentRecord);
    // Being past the end is not final: the cursor can still be sent back to a row.
    rs.MoveLast();
    EXPECT_EQ(rs("n").ToLong(), 3);
    // From row 3 the first two moves reach rows 2 and 1, and the third steps in front of the first
    // row. Only a fourth move raises.
    rs.MovePrevious();
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }).Number(), ado::kErrNoCurrentRecord);
    rs.MoveFirst();
    EXPECT_EQ(rs("n").ToLong(), 1);
    // Positions count from 1, unlike field indexes.
    EXPECT_EQ(rs.AbsolutePosition(), 1);
}

TEST(Recordset, AnEmptyResultIsAtBothEnds) {
    ado::Recordset rs;
    rs.Open("SELECT 1 AS n WHERE false", *Shared());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    // With no rows to go to, both moves must do nothing rather than raise.
    rs.MoveFirst();
    rs.MoveLast();
    EXPECT_TRUE(rs.Eof() && rs.Bof());
    // A value needs a current row, but the column's description does not, so the type can still be
    // asked for on an empty result.
    EXPECT_EQ(ErrorOf([&] { rs.Fields().Item("n").Value(); }).Number(), ado::kErrNoCurrentRecord);
    EXPECT_EQ(rs.Fields().Item("n").Type(), ado::adInteger);
}

TEST(Recordset, OpenWhileOpenIs3705AndClosedUseIs3704) {
    ado::Recordset rs;
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    EXPECT_EQ(ErrorOf([&] { rs.RecordCount(); }).Number(), ado::kErrObjectClosed);
    EXPECT_EQ(ErrorOf([&] { rs.Eof(); }).Number(), ado::kErrObjectClosed);
    EXPECT_EQ(ErrorOf([&] { rs.Clone(); }).Number(), ado::kErrObjectClosed);
    rs.Open("SELECT 1 AS n", *Shared());
    // Kept across the Close below, to check that a field obtained earlier reports the closed
    // recordset when its value is read.
    ado::Field& n = rs.Fields().Item("n");
    auto e = ErrorOf([&] { rs.Open("SELECT 2 AS n", *Shared()); });
    EXPECT_EQ(e.Number(), ado::kErrObjectOpen);
    EXPECT_EQ(e.Description(), rt::StandardDescription(3705));
    EXPECT_EQ(rs("n").ToLong(), 1);  // the first result is untouched
    rs.Close();
    EXPECT_EQ(ErrorOf([&] { n.Value(); }).Number(), ado::kErrObjectClosed);
    // Closing a second time must not raise, and the same object can then be opened again with
    // another statement.
    rs.Close();
    rs.Open("SELECT 2 AS n", *Shared());
    EXPECT_EQ(rs("n").ToLong(), 2);

    // A connection that was never opened is refused by Open itself.
    ado::Connection closed;
    ado::Recordset other;
    EXPECT_EQ(ErrorOf([&] { other.Open("SELECT 1", closed); }).Number(), ado::kErrInvalidConnection);
}

TEST(Recordset, AStatementWithoutRowsRunsAndLeavesItClosed) {
    Db().Exec("DROP TABLE IF EXISTS ado_sem_linhas; CREATE TABLE ado_sem_linhas (n int)");
    ado::Recordset rs;
    rs.Open("INSERT INTO ado_sem_linhas VALUES (1)", *Shared());
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    // Finding exactly one row shows that the INSERT did run although the recordset stayed closed,
    // and that it ran only once.
    EXPECT_EQ(Db().CountRows("ado_sem_linhas"), 1);
}

TEST(Recordset, ACloneHasItsOwnCursorOverTheSameRows) {
    ado::Recordset rs;
    rs.Open("SELECT g AS n FROM generate_series(1,3) g ORDER BY g", *Shared());
    rs.MoveNext();
    // The clone starts on the first row even though its source already stands on the second.
    auto copy = rs.Clone();
    EXPECT_EQ(copy->RecordCount(), 3);
    EXPECT_EQ(copy->Fields().Item("n").Value().ToLong(), 1);
    EXPECT_EQ(rs("n").ToLong(), 2);
    copy->MoveLast();
    EXPECT_EQ(rs("n").ToLong(), 2);
    // Closing the source must leave the clone open and on its own row, so the rows have to outlive
    // the recordset they came from.
    rs.Close();
    EXPECT_EQ(copy->State(), ado::adStateOpen);
    EXPECT_EQ((*copy)("n").ToLong(), 3);
}

TEST(Recordset, RowsStayReadableAfterTheConnectionCloses) {
    // Uses a connection of its own, because closing the shared one would break the tests that run
    // later.
    auto cn = Open();
    auto rs = cn->Execute("SELECT 'ainda' AS t");
    cn->Close();
    EXPECT_EQ((*rs)("t").ToString(), "ainda");
}

TEST(Recordset, RangeForWalksEveryRowWithoutMovingTheCursor) {
    ado::Recordset rs;
    rs.Open("SELECT g AS n, g * 1.5 AS metade FROM generate_series(1,4) g ORDER BY g", *Shared());
    long sum = 0;
    long rows = 0;
    for (const ado::Row& row : rs) {
        // Fields of a row are found without regard to case too: "N" reads column n. The values 1
        // to 4 add up to 10, and Index() counts from zero.
        sum += row("N").ToLong();
        EXPECT_EQ(row.Index(), rows);
        ++rows;
    }
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(sum, 10);
    EXPECT_EQ(rs("n").ToLong(), 1);
}

// Character columns are described far shorter than they may be (text as
// 8,190 characters, unsized varchar as 255); the driver would cut longer
// values with only a warning. Long and short values alternate so that a
// value read again lands in its own row.
TEST(Recordset, LongValuesArriveWhole) {
    Db().Exec("DROP TABLE IF EXISTS ado_longo; CREATE TABLE ado_longo (n int, t text, v varchar, q numeric)");
    // Even rows hold over 20,000 characters in t and odd rows only a few. Column v grows from 301
    // to 2,300 characters, so it exceeds 255 in every row.
    Db().Exec("INSERT INTO ado_longo SELECT g, CASE WHEN g % 2 = 0 THEN repeat('ação ', 4000) || g ELSE 'curto' || g "
              "END, repeat('v', 300 + g), 1234567.1234567 FROM generate_series(1, 2000) g");
    ado::Recordset rs;
    rs.Open("SELECT n, t, v, q FROM ado_longo ORDER BY n", *Shared());
    ASSERT_EQ(rs.RecordCount(), 2000);
    for (long n = 1; !rs.Eof(); ++n, rs.MoveNext()) {
        const std::string t = rs("t").ToString();
        if (n % 2 == 0) {
            // size() counts bytes: "ação " is 5 characters but 7 bytes in UTF-8, as ç and ã take
            // two each. Row 2 therefore has 28,000 bytes plus one digit.
            ASSERT_EQ(t.size(), 4000u * 7 + std::to_string(n).size()) << "row " << n;
            // The row number at the end shows that the tail arrived and that it belongs to this
            // row.
            ASSERT_TRUE(t.ends_with("ação " + std::to_string(n))) << "row " << n;
        } else {
            ASSERT_EQ(t, "curto" + std::to_string(n));
        }
        ASSERT_EQ(rs("v").ToString(), std::string(300 + n, 'v'));
        ASSERT_EQ(rs("q").ToDecimal(), rt::Decimal::Parse("1234567.1234567"));
    }
}

TEST(Recordset, ByteaArrivesAsItsRawBytesWhole) {
    auto rs = Shared()->Execute("SELECT '\\x00ff41'::bytea AS curto, decode(repeat('00ab', 5000), 'hex') AS longo");
    ado::Field& curto = rs->Fields().Item("curto");
    EXPECT_EQ(curto.Type(), ado::adLongVarBinary);
    // The length is given because the first byte is zero and would end a plain C string. The
    // literal is split before "A" because A is a hex digit and would otherwise be read as part of
    // the \xff escape.
    EXPECT_EQ(curto.Value().ToString(), std::string("\0\xff" "A", 3));
    std::string expected;
    for (int i = 0; i < 5000; ++i) expected += std::string("\0\xab", 2);
    EXPECT_EQ((*rs)("longo").ToString(), expected);
}

TEST(Recordset, ATwentyThousandCharacterTextAndASevenDecimalNumericReadBackWhole) {
    std::string text;
    // A repeating alphabet, unlike a single repeated letter, also reveals pieces that are lost,
    // repeated or swapped.
    for (int i = 0; i < 20000; ++i) text += static_cast<char>('a' + i % 26);
    Db().Exec("DROP TABLE IF EXISTS ado_inteiro; CREATE TABLE ado_inteiro (t text, n numeric(20,7))");
    Shared()->Execute("INSERT INTO ado_inteiro VALUES ('" + text + "', 123456789012.3456789)", nullptr, 129);
    auto rs = Shared()->Execute("SELECT t, n FROM ado_inteiro");
    EXPECT_EQ((*rs)("t").ToString(), text);
    rt::Variant n = (*rs)("n");
    EXPECT_EQ(n.Type(), rt::VarType::Decimal);
    // The number has 19 significant digits, more than a double can hold, so a detour through
    // floating point would change the last ones.
    EXPECT_EQ(n.ToDecimal().ToString(), "123456789012.3456789");
}

TEST(Recordset, Utf8TextRoundTripsByteForByte) {
    // These are 15 characters in 21 bytes: ç, ã (twice) and Ü take two bytes each and € takes
    // three. The length check below expects "15/21"; text misread as Latin-1 would count 21
    // characters.
    const std::string text = "ação, pão, Ü, €";
    Db().Exec("DROP TABLE IF EXISTS ado_utf8; CREATE TABLE ado_utf8 (t varchar(40))");
    Shared()->Execute("INSERT INTO ado_utf8 VALUES ('" + text + "')", nullptr, 129);
    // The server holds the characters themselves, not bytes read as Latin-1.
    EXPECT_EQ(Db().QueryValue("SELECT length(t) || '/' || octet_length(t) FROM ado_utf8"), "15/21");
    // Whatever this process's locale (the driver would pick SQL_ASCII under "C").
    EXPECT_EQ((*Shared()->Execute("SELECT current_setting('client_encoding') AS e"))("e").ToString(), "UTF8");
    auto rs = Shared()->Execute("SELECT t, t = 'ação, pão, Ü, €' AS igual FROM ado_utf8");
    EXPECT_EQ((*rs)("t").ToString(), text);
    EXPECT_TRUE((*rs)("igual").ToBool());
}

} // namespace

namespace {

// Statement texts reach the server as written: the driver must not take a
// '?' for a parameter, a brace for an escape clause, a ';' for the end of a
// statement or a backslash for an escape inside a literal (the server runs
// with standard_conforming_strings on, and replicated statements are full of
// Windows paths and doubled quotes).
class LiteralTextTest : public ::testing::TestWithParam<const char*> {};

// Makes an SQL literal by doubling the single quotes: d'agua becomes 'd''agua'. Backslashes are
// left alone, which is right only while standard_conforming_strings is on.
std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

TEST_P(LiteralTextTest, ARoundTripKeepsTheText) {
    const std::string text = GetParam();
    // The test runs once per text and the table is kept between runs, so the DELETE below is what
    // leaves only the current text to be read.
    Db().Exec("CREATE TABLE IF NOT EXISTS ado_literal (t text)");
    auto cn = Shared();
    cn->Execute("DELETE FROM ado_literal", nullptr, 129);
    long rows = 0;
    cn->Execute("INSERT INTO ado_literal VALUES (" + Quoted(text) + ")", &rows, 129);
    EXPECT_EQ(rows, 1);
    // The text travels twice here, once as a stored value coming back and once as a new literal
    // compared on the server.
    auto rs = cn->Execute("SELECT t, t = " + Quoted(text) + " AS igual FROM ado_literal");
    EXPECT_EQ((*rs)("t").ToString(), text);
    EXPECT_TRUE((*rs)("igual").ToBool());
    // Reading through Db() as well catches a change made on writing and undone on reading over the
    // same connection.
    EXPECT_EQ(Db().QueryValue("SELECT t FROM ado_literal"), text);
}

// The last two texts put a backslash next to a quote: the final one ends in a backslash, so its
// literal closes with \' and would stay open if the backslash were taken as an escape.
INSTANTIATE_TEST_SUITE_P(Texts, LiteralTextTest,
                         ::testing::Values("C:\\tarvo\\imagensErros\\Erro5.jpg", "d'agua", "INSERT INTO x VALUES ('a''b')",
                                           "por quê?", "a ? b ? c", "{fn now()}", "{d '2024-01-31'}", "a;b; DROP TABLE y",
                                           "-- não é comentário", "/* nem isto */", "$$ dólar $$", "\\'", "fim\\"));

} // namespace
