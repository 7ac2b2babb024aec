#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Korvel::Backend {

/// A request makes no sense or may not be carried out. Whatever it had changed is rolled back.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::int64_t Hour = 3'600'000;

/// Throws RequestError, naming `what`, for text that is not a JSON object.
Json ParseObject(std::string_view text, std::string_view what);
std::string ToText(const Json& json);

/// From milliseconds since 1970 to "2026-01-05T12:00:00Z". Such texts sort as their dates do.
std::string ToDateText(std::int64_t time);

} // namespace Korvel::Backend
