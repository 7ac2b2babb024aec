/*
 * Drops the dots from a version and reads the rest as one int.
 */
#include "data/config/VersionNumber.h"

#include <charconv>
#include <string>

namespace Korvel::Merge {

std::optional<int> VersionNumber(std::string_view version) {
    std::string digits(version);
    std::erase(digits, '.');
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Both tests are needed: "12b" reads as 12 but stops before the end, while an empty or
    // overflowing text sets the error.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

} // namespace Korvel::Merge
