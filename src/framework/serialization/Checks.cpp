/*
 * Tests single member values and throws a RecordError that starts with the member's name.
 * DateOrEmpty leaves the judgement to DateTimeParser and turns its exceptions into that error.
 */
#include "framework/serialization/Checks.h"

#include <fmt/format.h>

#include "framework/serialization/Codec.h"
#include "framework/time/DateTimeParser.h"

namespace Korvel::Serialization::Checks {

void DateOrEmpty(std::string_view member, const std::string& text) {
    try {
        if (!text.empty())
            DateTimeParser::From(text);
    } catch (const std::exception& error) {
        throw RecordError(fmt::format("{}: {}", member, error.what()));
    }
}

void NotNegative(std::string_view member, double value) {
    // Zero passes; -0.5 throws.
    if (value < 0)
        throw RecordError(fmt::format("{}: {} is negative", member, value));
}

} // namespace Korvel::Serialization::Checks
