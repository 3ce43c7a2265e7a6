/*
 * Checks how connection text is split into attributes, how a value is quoted, and what text is
 * built for the driver. The tests of the built text mostly read it back through
 * ParseConnectionString, so a parsing error can show up in them as well. They work on strings
 * alone and open no connection.
 */
#include "AdoTestSupport.h"

#include <ado/ConnectionString.h>

#include <map>

namespace {

struct ParseCase {
    const char* text;
    // A vector of pairs rather than a map, so the order of the attributes and any repeated key
    // count in the comparison.
    std::vector<std::pair<std::string, std::string>> expected;
};

class ParseConnectionStringTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseConnectionStringTest, SplitsKeysAndUnquotesValues) {
    auto attributes = ado::ParseConnectionString(GetParam().text);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& a : attributes) got.emplace_back(a.key, a.value);
    EXPECT_EQ(got, GetParam().expected);
}

// Inside braces ';' and '=' are plain text and "}}" stands for one '}': in "{x=y;{z}}}" the first
// two closing braces give the '}' after z and the third ends the value. Blanks around a key or
// value go, an empty segment is skipped, and a key with an empty value stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseConnectionStringTest,
    ::testing::Values(
        ParseCase{"DRIVER={PostGreSQL ANSI};Port=5432;SERVER=srv;DATABASE=base_007;UID=u;PWD=x;OPTION=3;CursorType=1",
                  {{"DRIVER", "PostGreSQL ANSI"},
                   {"Port", "5432"},
                   {"SERVER", "srv"},
                   {"DATABASE", "base_007"},
                   {"UID", "u"},
                   {"PWD", "x"},
                   {"OPTION", "3"},
                   {"CursorType", "1"}}},
        ParseCase{"PWD={a;b}}c};UID=u", {{"PWD", "a;b}c"}, {"UID", "u"}}},
        ParseCase{"PWD={x=y;{z}}}", {{"PWD", "x=y;{z}"}}},
        ParseCase{" UID = u ;;PWD=;", {{"UID", "u"}, {"PWD", ""}}},
        ParseCase{"", {}}));

TEST(ParseConnectionString, UnclosedBraceIsAnInvalidArgument) {
    auto e = adotest::ErrorOf([] { ado::ParseConnectionString("UID=u;PWD={a;b"); });
    EXPECT_EQ(e.Number(), ado::kErrInvalidArgument);
}

TEST(QuoteConnectionValue, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(ado::QuoteConnectionValue("plain"), "plain");
    EXPECT_EQ(ado::QuoteConnectionValue("a;b}c"), "{a;b}}c}");
    // Unquoted, this value would be cut at its ';', so getting one whole attribute back shows that
    // quoting and parsing agree.
    auto back = ado::ParseConnectionString("PWD=" + ado::QuoteConnectionValue("{x};y=z"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].value, "{x};y=z");
}

std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    for (const auto& a : ado::ParseConnectionString(text)) keys.push_back(a.key);
    return keys;
}

TEST(DriverConnectionText, KeepsTheCallersAttributesAsWrittenAndAddsItsOwn) {
    const std::string caller = "DRIVER={PostGreSQL ANSI};Port=5432;SERVER=srv;DATABASE=base_001;UID=u;PWD={a;b}}c};"
                               "OPTION=3;CursorType=1";
    const std::string text = ado::DriverConnectionText(caller);
    // Compared as raw text, because parsing would hide a change in the caller's braces or
    // spelling.
    EXPECT_TRUE(text.starts_with(caller + ";")) << text;
    auto attributes = ado::ParseConnectionString(text);
    std::map<std::string, std::string> byKey;
    // A repeated key would leave its last value here, and a missing one reads as "" below, which
    // fails the comparison.
    for (const auto& a : attributes) byKey[a.key] = a.value;
    EXPECT_EQ(byKey["PWD"], "a;b}c");
    EXPECT_EQ(byKey["BoolsAsChar"], "0");
    EXPECT_EQ(byKey["Protocol"], "7.4-2");
    EXPECT_EQ(byKey["CommLog"], "0");
    EXPECT_EQ(byKey["Debug"], "0");
    EXPECT_EQ(byKey["ConnSettings"], "SET client_encoding TO 'UTF8'");
}

// Whatever the caller writes, the driver's logs stay off, booleans stay
// SQL_BIT and a failed statement never rolls back the whole transaction.
TEST(DriverConnectionText, DropsWhatTheLayerDecides) {
    const std::string text = ado::DriverConnectionText(
        "UID=u;CommLog=1;debug=1;B3=1;B2=1;CX=1c305008b;Protocol=7.4-1;A1=7.4-1;BoolsAsChar=1;B9=1;PWD=p");
    std::vector<std::string> keys = Keys(text);
    // The exact list shows that the caller's "debug" is dropped despite its case and that the
    // layer's own keys follow the caller's remaining ones.
    EXPECT_EQ(keys, (std::vector<std::string>{"UID", "PWD", "BoolsAsChar", "Protocol", "CommLog", "Debug",
                                              "ConnSettings"}))
        << text;
    EXPECT_EQ(text.find("=1"), std::string::npos) << text;
}

// The driver URL-decodes an unbraced password: it always gets one in braces,
// so the password is the one written whatever it holds.
TEST(DriverConnectionText, BracesThePassword) {
    const std::string text = ado::DriverConnectionText("UID=u;PWD=a+b%41}c;Password=x");
    // Both spellings of the password key are kept and braced, and the '}' inside the value is
    // doubled.
    EXPECT_NE(text.find(";PWD={a+b%41}}c};Password={x};"), std::string::npos) << text;
    auto attributes = ado::ParseConnectionString(text);
    ASSERT_GE(attributes.size(), 2u);
    EXPECT_EQ(attributes[1].value, "a+b%41}c");
    // No password: nothing to decode.
    EXPECT_TRUE(ado::DriverConnectionText("UID=u;PWD=").starts_with("UID=u;PWD=;")) << ado::DriverConnectionText("UID=u;PWD=");
}

// The driver manager would write the connection's attributes to the file
// named by SAVEFILE.
TEST(DriverConnectionText, NeverAsksForAFileToBeWritten) {
    // Both spellings of the key go, while the PWD written after them stays.
    EXPECT_EQ(Keys(ado::DriverConnectionText("UID=u;SAVEFILE=/tmp/x.dsn;savefile=y;PWD=p")),
              (std::vector<std::string>{"UID", "PWD", "BoolsAsChar", "Protocol", "CommLog", "Debug", "ConnSettings"}));
}

TEST(DriverConnectionText, CallersConnSettingsRunAfterTheEncoding) {
    auto attributes = ado::ParseConnectionString(
        ado::DriverConnectionText("UID=u;ConnSettings={SET search_path TO public}"));
    // Calling back() on an empty vector is undefined, so the test must stop here.
    ASSERT_FALSE(attributes.empty());
    EXPECT_EQ(attributes.back().key, "ConnSettings");
    EXPECT_EQ(attributes.back().value, "SET client_encoding TO 'UTF8';SET search_path TO public");
    // UID plus the layer's five keys; a separate ConnSettings for the caller would make seven.
    EXPECT_EQ(Keys(ado::DriverConnectionText("UID=u;ConnSettings={SET search_path TO public}")).size(), 6u);
}

} // namespace
