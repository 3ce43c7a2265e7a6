/*
 * Checks the string functions on accented text, where one character may take several bytes, and on
 * the edges of their arguments. Positions start at 1 and count characters, a search that finds
 * nothing returns 0, and comparisons respect case unless text comparison is asked for.
 */
#include <rt/Strings.h>

#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

namespace {

TEST(Strings, CaseOfAccentedLetters) {
    EXPECT_EQ(rt::UCase("ação"), "AÇÃO");
    EXPECT_EQ(rt::LCase("AÇÃO"), "ação");
    EXPECT_EQ(rt::UCase("São Paulo - Conceição do Araguaia, ÿ, ñ, ö, é"), "SÃO PAULO - CONCEIÇÃO DO ARAGUAIA, Ÿ, Ñ, Ö, É");
    EXPECT_EQ(rt::LCase("ÀÉÎÕÜ Ç"), "àéîõü ç");
    // The sharp s has no single-character uppercase form, so it is left as it is and the length in
    // characters does not change.
    EXPECT_EQ(rt::UCase("straße"), "STRAßE");
}

TEST(Strings, PositionsCountCharactersNotBytes) {
    // This is 11 characters but 14 bytes in UTF-8, so a function that counted bytes would fail the
    // checks below.
    const std::string s = "Ação Médica";
    EXPECT_EQ(rt::Len(s), 11);
    EXPECT_EQ(rt::Left(s, 4), "Ação");
    EXPECT_EQ(rt::Right(s, 6), "Médica");
    EXPECT_EQ(rt::Mid(s, 3, 2), "ão");
    EXPECT_EQ(rt::Mid(s, 6), "Médica");
    // A start past the end gives an empty string, and a length past the end is cut to what is
    // there; neither is an error.
    EXPECT_EQ(rt::Mid(s, 20, 2), "");
    EXPECT_EQ(rt::Left(s, 50), s);
    EXPECT_EQ(rt::InStr(s, "é"), 7);
    // The search starts at character 4, but the result still counts from the beginning of the
    // text. Letters with a tilde do not match a plain a.
    EXPECT_EQ(rt::InStr(4, s, "a"), 11);
    EXPECT_EQ(rt::InStr(s, "MÉD", rt::CompareMethod::Text), 6);
    EXPECT_EQ(rt::InStr(s, "MÉD"), 0);
    EXPECT_EQ(rt::InStr(s, ""), 1);
    EXPECT_EQ(rt::InStrRev(s, "a"), 11);
    // The backward search starts at character 3, so the dot at 4 is passed over and the one at 2
    // is found.
    EXPECT_EQ(rt::InStrRev("a.b.c", ".", 3), 2);
    EXPECT_EQ(rt::StrReverse("ação"), "oãça");
}

TEST(Strings, BadArgumentsRaise5) {
    // Position 0 is rejected because positions start at 1, unlike a start beyond the end, which is
    // allowed.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Mid("abc", 0, 1); }), rt::errnum::InvalidProcedureCall);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Left("abc", -1); }), rt::errnum::InvalidProcedureCall);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::InStr(0, "abc", "a"); }), rt::errnum::InvalidProcedureCall);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::AscW(""); }), rt::errnum::InvalidProcedureCall);
}

TEST(Strings, TrimOnlyBlanks) {
    EXPECT_EQ(rt::Trim("  a b  "), "a b");
    EXPECT_EQ(rt::LTrim("  a "), "a ");
    EXPECT_EQ(rt::RTrim(" a  "), " a");
    // Tabs are not blanks here and must survive.
    EXPECT_EQ(rt::Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(rt::Trim("   "), "");
}

TEST(Strings, ReplaceSplitJoinAndFriends) {
    EXPECT_EQ(rt::Replace("d'agua d'oeste", "'", "''"), "d''agua d''oeste");
    EXPECT_EQ(rt::Replace("aAaA", "a", "x", 1, -1, rt::CompareMethod::Text), "xxxx");
    EXPECT_EQ(rt::Replace("aaaa", "a", "x", 1, 2), "xxaa");
    // The result begins at the start position: from character 3 the text is "cabc", which becomes
    // "cac", and the first two characters are gone.
    EXPECT_EQ(rt::Replace("abcabc", "b", "", 3), "cac");
    EXPECT_EQ(rt::Replace("ÇçÇ", "ç", "c", 1, -1, rt::CompareMethod::Text), "ccc");
    EXPECT_EQ(rt::Space(3), "   ");
    EXPECT_EQ(rt::String(3, "ção"), "ççç");
    EXPECT_EQ(rt::Split("a;b;;c", ";"), (std::vector<std::string>{"a", "b", "", "c"}));
    // Splitting an empty text gives no elements, not one empty element. Empty pieces inside a text
    // are kept, and a limit leaves the rest unsplit in the last element.
    EXPECT_EQ(rt::Split("", ";").size(), 0u);
    EXPECT_EQ(rt::Split("a;b;c", ";", 2), (std::vector<std::string>{"a", "b;c"}));
    EXPECT_EQ(rt::Join({"a", "b"}, ", "), "a, b");
    EXPECT_EQ(rt::StrComp("abc", "ABC", rt::CompareMethod::Text), 0);
    EXPECT_EQ(rt::StrComp("abc", "ABC"), 1);
    EXPECT_TRUE(rt::EqualsText("Ação", "AÇÃO"));
    // Text comparison ignores case but not accents.
    EXPECT_FALSE(rt::EqualsText("Acao", "AÇÃO"));
}

TEST(Strings, CharacterCodes) {
    EXPECT_EQ(rt::Asc("A"), 65);
    EXPECT_EQ(rt::Asc("ç"), 231);
    // Asc and Chr use the Windows-1252 code, where the euro sign is 128; AscW and ChrW use the
    // Unicode code point.
    EXPECT_EQ(rt::Asc("€"), 128);
    EXPECT_EQ(rt::Chr(231), "ç");
    EXPECT_EQ(rt::Chr(128), "€");
    EXPECT_EQ(rt::AscW("€"), 0x20AC);
    EXPECT_EQ(rt::ChrW(0xE3), "ã");
}

} // namespace
