#include "data/network/Comparators.h"

#include <charconv>
#include <string>

#include "engine/scene/Application.h"

namespace Korvel::Merge::Comparators {

bool Get(std::string_view comparator, int a, int b) {
    const std::pair<std::string_view, bool> results[]{{"<", a < b},   {"<=", a <= b}, {">", a > b},
                                                      {">=", a >= b}, {"==", a == b}, {"!=", a != b}};
    for (const auto& [text, holds] : results) {
        if (text == comparator)
            return holds;
    }
    return false;
}

std::optional<int> VersionNumber(std::string_view version) {
    std::string digits(version);
    std::erase(digits, '.');
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

bool IsApplicationVersion(std::string_view comparator, std::string_view version) {
    const auto own = VersionNumber(Application::Version());
    const auto other = VersionNumber(version);
    return own && other && Get(comparator, *own, *other);
}

} // namespace Korvel::Merge::Comparators
