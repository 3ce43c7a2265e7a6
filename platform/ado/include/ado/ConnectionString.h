#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ado {

// One "key=value" of an ODBC connection string. A value in braces may hold
// ';' and '=', and "}}" inside it stands for one '}' (the ODBC rule):
// PWD={a;b}}c} is the password a;b}c.
struct ConnectionAttribute {
    std::string key;    // trimmed, as written
    std::string value;  // unquoted
    std::string raw;    // the attribute as written, for passing on untouched
};

// Raises kErrInvalidArgument (3001) on an unclosed brace.
std::vector<ConnectionAttribute> ParseConnectionString(std::string_view text);

// Brace-quotes a value when it needs it (';', '{', '}', '=', or blanks at
// either end).
std::string QuoteConnectionValue(std::string_view value);

// The text handed to the driver for a caller's connection string: the
// caller's attributes as written, except those this layer decides, followed
// by this layer's own:
//   BoolsAsChar=0                       booleans arrive as SQL_BIT, not "1"/"0" text
//   Protocol=7.4-2                      rollback on error: the failed statement only
//   CommLog=0;Debug=0                   the driver's logs (which would hold the
//                                       password and every statement) stay off
//   ConnSettings={SET client_encoding TO 'UTF8'}
//                                       UTF-8 bytes pass through unchanged whatever
//                                       the process locale; a caller's own settings
//                                       follow it
// Dropped from the caller's text: CommLog, Debug, BoolsAsChar, Protocol and
// their short forms (B3, B2, B9, A1) and the packed flags CX, which can also
// switch the logs on.
std::string DriverConnectionText(std::string_view connectionString);

} // namespace ado
