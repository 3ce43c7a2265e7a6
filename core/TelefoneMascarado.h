#pragma once
// The one reading of a stored phone for printing and showing. Its digits
// are read past "(", ")", "-", "." and blanks, so a phone stored already
// masked reads like its digits; any other character, or a count of digits
// no Brazilian phone has, leaves the text as it is.
//
//   digits                        three-place area     two-place area
//   8 or 9 ("32221111")           "3222-1111"          the same
//   10 without the trunk zero     "(011)3222-1111"     "(11)3222-1111"
//   10 with it ("0113222111")     "(011)322-2111"      the same
//   11 without it ("11987654321") "(011)98765-4321"    "(11)98765-4321"
//   11 with it ("01132221111")    "(011)3222-1111"     "(11)3222-1111"
//   12 ("011987654321")           "(011)98765-4321"    "(11)98765-4321"
//   none                          ""                   ""
//
// No area code has three digits without the trunk zero: ten digits that
// do not begin with it are the two-digit code and eight digits.

#include <string>
#include <string_view>

std::string TelefoneMascarado(std::string_view telefone, int casasDDD);
