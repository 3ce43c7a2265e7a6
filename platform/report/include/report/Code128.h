#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rpt {

// The Code 128 symbol of a text, as the widths in modules of its bars and
// spaces, alternating, starting with a bar: start code, data, check symbol
// and stop (with its final bar). Runs of four or more digits are packed in
// code set C, the rest goes in code set B; raises 5 for a character outside
// printable ASCII.
std::vector<int> Code128(std::string_view text);

// Every module is one of these; the quiet zone each side is 10 modules.
inline constexpr int Code128QuietZone = 10;
int Code128Width(const std::vector<int>& widths);

} // namespace rpt
