/*
 * Turns a caller's connection string into the text handed to the driver. DriverConnectionText
 * parses the string into attributes, leaves out those this layer decides, gathers the connection
 * settings into one value and writes the rest back in their order before its own. The functions
 * keep no state, so equal input gives equal output; Connection::Open relies on this when it looks
 * for an idle session by comparing that text.
 */
#include <ado/ConnectionString.h>
#include <ado/Types.h>
#include <rt/Error.h>

#include <algorithm>
#include <array>

namespace ado {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Folds only A-Z, so the result does not depend on the locale. The sizes are compared first
// because std::equal would otherwise read past a shorter b.
bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// Attributes whose value this layer decides (with the driver's short forms),
// and SAVEFILE, with which the driver manager would write the connection's
// attributes to a file of the text's choosing.
constexpr std::array<std::string_view, 10> kReplaced = {"CommLog", "B3", "Debug", "B2", "BoolsAsChar",
                                                        "B9",      "Protocol", "A1", "CX", "SAVEFILE"};

// The driver reads an unbraced password and connection settings as
// URL-encoded ('+' a blank, "%41" an 'A'), so a password written plainly, as
// the system writes it, would not be the one the server holds.
bool IsDecodedByTheDriver(std::string_view key) {
    return SameKey(key, "PWD") || SameKey(key, "Password");
}

// Doubles each '}' so that the parser can tell it from the closing one: a}b becomes {a}}b}.
std::string Braced(std::string_view value) {
    std::string out = "{";
    for (char c : value) {
        out += c;
        if (c == '}') out += '}';
    }
    out += '}';
    return out;
}

bool IsReplaced(std::string_view key) {
    return std::any_of(kReplaced.begin(), kReplaced.end(), [&](std::string_view k) { return SameKey(k, key); });
}

} // namespace

std::vector<ConnectionAttribute> ParseConnectionString(std::string_view text) {
    std::vector<ConnectionAttribute> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        std::size_t eq = text.find('=', i);
        std::size_t semi = text.find(';', i);
        // In "abc;PWD=x" the ';' at 3 comes before the '=' at 7, so the scan resumes at PWD;
        // without this test the key would be "abc;PWD".
        if (eq == std::string_view::npos || (semi != std::string_view::npos && semi < eq)) {
            // A piece without "=": nothing the driver would read either.
            if (semi == std::string_view::npos) break;
            i = semi + 1;
            continue;
        }
        ConnectionAttribute a;
        a.key = std::string(Trim(text.substr(i, eq - i)));
        i = eq + 1;
        while (i < text.size() && text[i] == ' ') ++i;
        if (i < text.size() && text[i] == '{') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '}') {
                    if (i + 1 < text.size() && text[i + 1] == '}') {
                        a.value += '}';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                a.value += text[i++];
            }
            // The message names the key alone: the value read so far may be a password.
            if (!closed)
                rt::Raise(kErrInvalidArgument, "Texto de conexão inválido: falta fechar a chave do valor de " + a.key,
                          "ado.Connection");
            // Text between the closing brace and the ';' stays in raw but does not enter value.
            std::size_t next = text.find(';', i);
            i = next == std::string_view::npos ? text.size() : next;
        } else {
            std::size_t next = text.find(';', i);
            std::size_t end = next == std::string_view::npos ? text.size() : next;
            a.value = std::string(Trim(text.substr(i, end - i)));
            i = end;
        }
        // Cut before the ';' is stepped over, so raw carries no separator and the caller of the
        // parser adds its own.
        a.raw = std::string(Trim(text.substr(start, i - start)));
        if (i < text.size()) ++i;  // the ';'
        if (!a.key.empty()) out.push_back(std::move(a));
    }
    return out;
}

std::string QuoteConnectionValue(std::string_view value) {
    // Blanks at the ends need braces because the parser trims an unbraced value.
    bool needs = value.find_first_of(";{}=") != std::string_view::npos ||
                 (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    return needs ? Braced(value) : std::string(value);
}

std::string DriverConnectionText(std::string_view connectionString) {
    std::string out;
    std::string settings = "SET client_encoding TO 'UTF8'";
    for (const ConnectionAttribute& a : ParseConnectionString(connectionString)) {
        if (IsReplaced(a.key)) continue;
        if (SameKey(a.key, "ConnSettings") || SameKey(a.key, "A6")) {
            // ConnSettings={SET a TO 1} makes the settings "SET client_encoding TO 'UTF8';SET a TO
            // 1".
            if (!Trim(a.value).empty()) settings += ";" + a.value;
            continue;
        }
        if (!out.empty()) out += ';';
        // A password is rebuilt from its unquoted value, so PWD=a+b goes out as PWD={a+b} and one
        // already in braces is not quoted twice.
        out += IsDecodedByTheDriver(a.key) && !a.value.empty() ? a.key + "=" + Braced(a.value) : a.raw;
    }
    if (!out.empty()) out += ';';
    out += "BoolsAsChar=0;Protocol=7.4-2;CommLog=0;Debug=0;ConnSettings=";
    // The braces keep a ';' between settings from ending the attribute.
    out += Braced(settings);
    return out;
}

} // namespace ado
