#pragma once
// Code points of UTF-8 text, for the writers that escape or count
// characters; a byte that starts no valid sequence stands for itself.
#include <cstdint>
#include <string_view>

namespace rpt::exporta {

template <class F>
void ForEachCodePoint(std::string_view s, F&& f) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > s.size()) len = 1;
        uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        f(cp, s.substr(i, len));
        i += len;
    }
}

inline std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    ForEachCodePoint(s, [&](uint32_t, std::string_view) { ++n; });
    return n;
}

} // namespace rpt::exporta
