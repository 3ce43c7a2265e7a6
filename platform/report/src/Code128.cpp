/*
 * Turns printable ASCII text into the bar and space widths of a Code 128 symbol, counted in
 * modules. Code128 first builds a list of symbol values: a start code, then characters in code set
 * B or digit pairs in set C, a check value and the stop. It then replaces each value with the
 * digits of its pattern, so a value doubles as an index into the table. Code128Width adds up such
 * a list and puts a quiet zone on both sides.
 */
#include <report/Code128.h>

#include <numeric>

#include <rt/Error.h>

namespace rpt {

namespace {

// Bar and space widths of each symbol value; 106 is the stop.
constexpr const char* Patterns[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int CodeC = 99, CodeB = 100, StartB = 104, StartC = 105, Stop = 106;

bool Digit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitsFrom(std::string_view t, std::size_t i) {
    std::size_t n = 0;
    while (i + n < t.size() && Digit(t[i + n])) ++n;
    return n;
}

} // namespace

std::vector<int> Code128(std::string_view text) {
    // Empty text passes this check and gives start B, check value 1 and the stop.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) rt::Raise(rt::errnum::InvalidProcedureCall);
    std::vector<int> values;
    bool c = false;
    std::size_t i = 0;
    // Code set C pays from four digits on (or a text that is two digits).
    auto packs = [&](std::size_t at) {
        std::size_t n = DigitsFrom(text, at);
        return n >= 4 || (at == 0 && n == text.size() && n == 2);
    };
    if (packs(0)) {
        values.push_back(StartC);
        c = true;
    } else {
        values.push_back(StartB);
    }
    while (i < text.size()) {
        std::size_t n = DigitsFrom(text, i);
        if (c) {
            if (n >= 2) {
                values.push_back((text[i] - '0') * 10 + (text[i + 1] - '0'));
                i += 2;
                continue;
            }
            // C needs a pair, so the next character goes out in B; n is 0 or 1 here, which keeps
            // both packing tests below from switching straight back.
            values.push_back(CodeB);
            c = false;
        }
        // An odd run of digits worth packing leaves its first digit in B.
        if (n >= 4 && n % 2 == 0) {
            values.push_back(CodeC);
            c = true;
            continue;
        }
        // In "A12345" five digits follow the A: 1 goes out in B as 17, then 2345 in C as 23 and
        // 45.
        if (n >= 5 && packs(i + 1)) {
            values.push_back(text[i] - 32);
            ++i;
            values.push_back(CodeC);
            c = true;
            continue;
        }
        values.push_back(text[i] - 32);
        ++i;
    }
    // The start code counts once, each later value times its position: "12" gives 105 + 1 * 12 =
    // 117, and 117 % 103 = 14.
    int check = values[0];
    for (std::size_t k = 1; k < values.size(); ++k) check += static_cast<int>(k) * values[k];
    values.push_back(check % 103);
    values.push_back(Stop);

    std::vector<int> widths;
    for (int v : values)
        for (const char* p = Patterns[v]; *p; ++p) widths.push_back(*p - '0');
    return widths;
}

int Code128Width(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0) + 2 * Code128QuietZone;
}

} // namespace rpt
