#pragma once
#include <string_view>

#include <rt/Date.h>

namespace rt::detail {

// Reads a date and/or time text in the regional order ("05/03/2024",
// "05/03/24", "05/03", "2024-03-05", "05/03/2024 10:30", "10:30:00",
// "5-mar-2024"). False when it is no valid date: impossible days
// ("31/02/2024"), empty parts ("05/03/"), or any other character.
bool ParseDateText(std::string_view text, Date& out);

} // namespace rt::detail
