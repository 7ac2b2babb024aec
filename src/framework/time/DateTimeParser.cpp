/*
 * Converts dates to and from one strict text form. From first repairs looser spellings and then
 * takes the same path as FromExact: TryParse checks the shape character by character, reads the
 * fields from fixed positions and leaves it to DateTime to refuse impossible dates. Either failure
 * comes back as an empty optional, which Require turns into a DateFormatError.
 */
#include "framework/time/DateTimeParser.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace Korvel::DateTimeParser {

namespace {

constexpr std::size_t FractionDigits = 3;

/// Each '0' of the shape stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // ranges::equal also compares the lengths, so a text longer than the shape fails.
    return std::ranges::equal(text, shape, [](char letter, char wanted) {
        return wanted == '0' ? letter >= '0' && letter <= '9' : letter == wanted;
    });
}

int Number(std::string_view digits) {
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::string ThreeDigits(std::string fraction) {
    // Pads or cuts on the right, as the digits follow a decimal point: "5" becomes "500", and
    // "1234567" becomes "123" without rounding.
    fraction.resize(FractionDigits, '0');
    return fraction;
}

std::string WithoutZ(std::string_view text) {
    std::string result(text);
    std::erase(result, 'Z');
    return result;
}

std::string Repair(std::string_view text) {
    // Nothing sensible to repair; the text goes on unchanged, for TryParse to refuse.
    if (std::ranges::count(text, 'T') != 1)
        return std::string(text);
    const auto date = text.substr(0, text.find('T'));
    const auto time = text.substr(date.size() + 1);
    const auto point = time.find('.');
    if (point == std::string_view::npos)
        return fmt::format("{}T{}.000Z", date, WithoutZ(time));

    const auto afterPoint = time.substr(point + 1);
    const auto fraction = WithoutZ(afterPoint.substr(0, afterPoint.find('.')));
    if (fraction.size() == FractionDigits)
        return std::string(text);
    return fmt::format("{}T{}.{}Z", date, time.substr(0, point), ThreeDigits(fraction));
}

std::optional<DateTime> TryParse(std::string_view text) {
    constexpr std::string_view longest = "0000-00-00T00:00:00.000";
    const auto point = longest.find('.');
    if (!text.ends_with('Z'))
        return std::nullopt;
    text.remove_suffix(1);
    // The shape is cut to the text's length, which allows a shorter fraction or none, but whole
    // seconds are the least.
    if (text.size() < point || !HasShape(text, longest.substr(0, text.size())))
        return std::nullopt;

    const auto field = [text](std::size_t start, std::size_t length = 2) { return Number(text.substr(start, length)); };
    const int millisecond = text.size() > point ? Number(ThreeDigits(std::string(text.substr(point + 1)))) : 0;
    try {
        return DateTime(field(0, 4), field(5), field(8), field(11), field(14), field(17), millisecond);
    } catch (const std::out_of_range&) {
        // Digits in the right places can still name no real day or time, such as month 13.
        return std::nullopt;
    }
}

DateTime Require(std::optional<DateTime> time, std::string_view text) {
    if (!time)
        throw DateFormatError(fmt::format("\"{}\" is not a date of the form {}.", text.substr(0, 64), Format));
    return *time;
}

} // namespace

std::string To(DateTime time) {
    auto fraction = fmt::format(".{:03}", time.Millisecond());
    // The point belongs to the string so that it goes with the last zero: ".500" becomes ".5", and
    // ".000" becomes empty, which ends the loop.
    while (fraction.ends_with('0') || fraction.ends_with('.'))
        fraction.pop_back();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second(), fraction);
}

DateTime From(std::string_view time) {
    // The error quotes the caller's text, not the repaired one.
    return Require(TryParse(Repair(time)), time);
}

DateTime FromExact(std::string_view time) {
    return Require(TryParse(time), time);
}

} // namespace Korvel::DateTimeParser
