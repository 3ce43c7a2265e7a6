#pragma once
#include <string>
#include <string_view>

namespace rt {

// The bytes in base64 (RFC 4648, with padding, no line breaks).
std::string Base64(std::string_view bytes);

} // namespace rt
