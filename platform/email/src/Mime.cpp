// The MIME form of a message: headers (Date, Message-ID, From, To, Cc, an
// RFC 2047 subject), a UTF-8 quoted-printable body and base64 attachments
// named in UTF-8 (RFC 2231 and an encoded-word). Bcc goes in no header.
#include "Mime.h"

#include <rt/Base64.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace email {

namespace {

// Decides between the plain and the encoded form: one byte of 0x80 or more, as in an accented
// UTF-8 letter, makes HeaderText encode the whole text.
bool Ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Encoded-words of at most 75 characters, cut between UTF-8 characters,
// folded one to a line.
std::string EncodedWords(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i, take = 0;
        // 45 bytes give 60 base64 characters: the word stays within 75.
        while (end < text.size()) {
            // The lead byte gives the character's length, so a character enters a word whole or
            // not at all: with 44 bytes taken, a two-byte "ã" would make 46 and goes to the next
            // word. A character has at most 4 bytes, so each word takes at least one and the loop
            // advances.
            std::size_t len = 1;
            const auto c = static_cast<unsigned char>(text[end]);
            if (c >= 0xF0) len = 4; else if (c >= 0xE0) len = 3; else if (c >= 0xC0) len = 2;
            if (take + len > 45) break;
            take += len;
            end += len;
        }
        if (!out.empty()) out += "\r\n ";
        // Ten characters of prefix, 60 of base64 and two at the end make 72. If the text stops
        // inside a character, end lies past its size; substr clips and the outer loop ends.
        out += "=?UTF-8?B?" + rt::Base64(text.substr(i, end - i)) + "?=";
        i = end;
    }
    return out;
}

std::string HeaderText(std::string_view text) { return Ascii(text) ? std::string(text) : EncodedWords(text); }

// Inside a quoted parameter the words stay on one line.
std::string ParameterText(std::string_view text) {
    std::string s = HeaderText(text);
    for (std::size_t at; (at = s.find("\r\n ")) != std::string::npos;) s.replace(at, 3, " ");
    return s;
}

// Quoted-printable of UTF-8 text with CR LF lines: soft breaks at 76, a
// "." or "From " at a line's start and trailing blanks encoded.
std::string QuotedPrintable(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out, line;
    auto flush = [&] {
        out += line;
        out += "\r\n";
        line.clear();
    };
    // Takes one character or one whole =XX, so a soft break never splits an escape. The limit is
    // 75 because the closing "=" needs a place: at 73 characters an escape would make 76, so the
    // line is closed first.
    auto put = [&](const std::string& piece) {
        if (line.size() + piece.size() > 75) {
            out += line + "=\r\n";
            line.clear();
        }
        line += piece;
    };
    std::size_t i = 0;
    // With <=, a text that ends in a line break gets a last pass over an empty line, which is then
    // dropped: "a\r\n" gives one line, not two. An empty text gives no output.
    while (i <= text.size()) {
        std::size_t eol = text.find('\n', i);
        std::string_view l = text.substr(i, eol == std::string_view::npos ? std::string_view::npos : eol - i);
        // A bare LF is accepted like CR LF, and both leave as CR LF. A CR elsewhere in the line is
        // encoded as =0D.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        for (std::size_t k = 0; k < l.size(); ++k) {
            const auto c = static_cast<unsigned char>(l[k]);
            const bool last = k + 1 == l.size();
            const bool atStart = line.empty() && (c == '.' || (c == 'F' && l.substr(k).rfind("From ", 0) == 0));
            // "é" is 0xC3 0xA9 and becomes =C3=A9; "=" becomes =3D, since a bare one would read as
            // an escape. Blanks are encoded just at the line's end, where mail transport may strip
            // them.
            if (c == '=' || c >= 0x80 || (c < 0x20 && c != '\t') || ((c == ' ' || c == '\t') && last) || atStart)
                put(std::string{'=', hex[c >> 4], hex[c & 15]});
            else
                put(std::string(1, static_cast<char>(c)));
        }
        if (eol == std::string_view::npos) {
            if (!line.empty() || !l.empty()) flush();
            break;
        }
        flush();
        i = eol + 1;
    }
    return out;
}

// RFC 2231: UTF-8''percent-encoded.
std::string ExtendedValue(std::string_view text) {
    // Works byte by byte, so "nota ã.pdf" becomes UTF-8''nota%20%C3%A3.pdf.
    static const char* hex = "0123456789ABCDEF";
    std::string out = "UTF-8''";
    for (unsigned char c : text) {
        if (std::isalnum(c) || std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos)
            out += static_cast<char>(c);
        else
            out += std::string{'%', hex[c >> 4], hex[c & 15]};
    }
    return out;
}

// Chooses by extension, lower-cased first so that "NOTA.PDF" is a PDF too. An unknown or absent
// extension falls back to plain bytes.
std::string TypeOf(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".pdf") return "application/pdf";
    if (ext == ".xml") return "application/xml";
    if (ext == ".xlsx") return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    if (ext == ".txt" || ext == ".csv") return "text/plain";
    if (ext == ".html") return "text/html";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".zip") return "application/zip";
    return "application/octet-stream";
}

std::string Date() {
    // The names are fixed in English, as mail headers require, whatever the program's locale.
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC become minutes, and the sign is printed apart from the absolute value:
    // -10800 gives -180, printed as -0300.
    long offset = local.tm_gmtoff / 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday], local.tm_mday,
                  months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                  offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
    return buf;
}

// Three random values in hex, without padding, so the length varies. It makes the Message-ID and
// the part boundary differ from message to message.
std::string Token() {
    std::random_device rd;
    std::ostringstream s;
    s << std::hex << rd() << rd() << rd();
    return s.str();
}

std::string Domain(const std::string& address) {
    auto at = address.rfind('@');
    return at == std::string::npos ? "localhost" : address.substr(at + 1);
}

std::string Joined(const std::vector<std::string>& addresses) {
    std::string out;
    for (const auto& a : addresses) out += (out.empty() ? "" : ", ") + a;
    return out;
}

} // namespace

std::vector<std::string> Enderecos(const std::vector<std::string>& entradas) {
    std::vector<std::string> out;
    for (const auto& entrada : entradas) {
        std::size_t i = 0;
        // An entry ending in a separator gets one last empty piece, dropped like the others: "a@x;
        // ;b@y," gives a@x and b@y.
        while (i <= entrada.size()) {
            std::size_t end = entrada.find_first_of(",;", i);
            std::string a = entrada.substr(i, end == std::string::npos ? std::string::npos : end - i);
            // Trims spaces and tabs only. A CR or LF stays in the address, so that Check can still
            // see it and refuse the message.
            const auto first = a.find_first_not_of(" \t");
            const auto last = a.find_last_not_of(" \t");
            if (first != std::string::npos) out.push_back(a.substr(first, last - first + 1));
            if (end == std::string::npos) break;
            i = end + 1;
        }
    }
    return out;
}

// Writes the values into the headers as they come, so it relies on Check having run. It is not
// given the Bcc list, which therefore cannot show up in the text.
std::string MontaMensagemValidada(const Mensagem& m, const std::string& from, const std::vector<std::string>& to,
                                  const std::vector<std::string>& cc,
                                  const std::vector<std::pair<std::string, std::string>>& anexos) {
    std::string out;
    out += "Date: " + Date() + "\r\n";
    out += "Message-ID: <" + Token() + "@" + Domain(from) + ">\r\n";
    out += "From: " + from + "\r\n";
    if (!to.empty()) out += "To: " + Joined(to) + "\r\n";
    if (!cc.empty()) out += "Cc: " + Joined(cc) + "\r\n";
    out += "Subject: " + HeaderText(m.assunto) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    const std::string text = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n";
    if (anexos.empty()) {
        out += text + "\r\n" + QuotedPrintable(m.corpo);
        return out;
    }
    // The "=_" cannot occur in the encoded parts: quoted-printable follows "=" with hex digits or
    // a line break, and base64 has no underscore. So no content can be taken for a boundary.
    const std::string boundary = "=_retaguarda_" + Token();
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    // The line break before a boundary belongs to the boundary: the body
    // keeps its own last one.
    out += "--" + boundary + "\r\n" + text + "\r\n" + QuotedPrintable(m.corpo);
    for (const auto& [name, bytes] : anexos) {
        out += "\r\n--" + boundary + "\r\n";
        out += "Content-Type: " + TypeOf(name) + "; name=\"" + ParameterText(name) + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename*=" + ExtendedValue(name) + ";\r\n filename=\"" + ParameterText(name) + "\"\r\n\r\n";
        const std::string b64 = rt::Base64(bytes);
        // 100 characters of base64 give lines of 76 and 24. The break goes before every line but
        // the first, and an empty file adds no line.
        for (std::size_t i = 0; i < b64.size(); i += 76) out += (i ? "\r\n" : "") + b64.substr(i, 76);
    }
    out += "\r\n--" + boundary + "--\r\n";
    return out;
}

} // namespace email
