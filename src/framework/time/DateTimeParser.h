#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/time/DateTime.h"

namespace Korvel {

/// A text is not a date. The message quotes its beginning.
class DateFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one text form of stored dates. Its "Z" is only a letter: no time zone is ever applied.
namespace DateTimeParser {

inline constexpr std::string_view Format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'FFF'Z'";

/// Trailing zeros of the fraction are dropped, and a zero fraction altogether: "2024-05-05T10:20:30.5Z".
std::string To(DateTime time);

/// Also takes what other systems write: a fraction of any length, or whole seconds without the "Z".
DateTime From(std::string_view time);

/// Takes nothing but Format.
DateTime FromExact(std::string_view time);

} // namespace DateTimeParser

} // namespace Korvel
