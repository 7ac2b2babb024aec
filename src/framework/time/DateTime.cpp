/*
 * Does the calendar work behind TimeSpan and DateTime. A date is a count of milliseconds since the
 * first instant of year 1, and std::chrono converts between its whole days and year, month and
 * day. The range is kept in two places, the constructor and the addition of a span; the other
 * arithmetic that yields a date goes through that addition.
 */
#include "framework/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Korvel {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days FirstDay = std::chrono::year(1) / 1 / 1;
// A default sys_days is 1 January 1970, so this is the 719162 days before it, in milliseconds.
constexpr TimeSpan UnixEpoch((sys_days() - FirstDay).count() * TimeSpan::Day);
// Exclusive: the first instant that is no longer valid.
constexpr TimeSpan EndOfTime((sys_days(std::chrono::year(10000) / 1 / 1) - FirstDay).count() * TimeSpan::Day);

year_month_day CalendarDay(TimeSpan sinceZero) {
    return FirstDay + std::chrono::days(sinceZero.Days());
}

constexpr bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double longest = 1e15;
    // Negated so that NaN, which fails every comparison, throws as well and never reaches llround.
    if (!(std::abs(milliseconds) < longest))
        throw std::out_of_range("The time span is too long.");
    return TimeSpan(std::llround(milliseconds));
}

// Writes the parts without a sign, so a negative span reads like a positive one. For 1 hour 5
// minutes, "hh\:mm" gives "01:05" and "h" gives "1".
std::string TimeSpan::ToString(std::string_view format) const {
    const int parts[]{Days(), Hours(), Minutes(), Seconds()};
    std::string text;
    while (!format.empty()) {
        std::size_t length = 1;
        if (const auto part = std::string_view("dhms").find(format[0]); part != std::string_view::npos) {
            // A run that reaches the end of the format finds no other character, and npos is cut
            // to what is left.
            length = std::min(format.find_first_not_of(format[0]), format.size());
            text += fmt::format("{:0{}}", std::abs(parts[part]), length);
        } else {
            // Steps over a backslash to the character it quotes; a backslash at the very end
            // stands for itself.
            length += format[0] == '\\' && format.size() > 1;
            text += format[length - 1];
        }
        format.remove_prefix(length);
    }
    return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const year_month_day date = std::chrono::year(year) / month / day;
    // The plain ranges are checked besides ok(), because chrono need not preserve numbers outside
    // its own small ranges. ok() then catches days such as 30 February.
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31) || !date.ok())
        throw std::out_of_range("There is no such day.");
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59) ||
        !IsWithin(millisecond, 0, 999))
        throw std::out_of_range("There is no such time of day.");
    _sinceZero = TimeSpan((sys_days(date) - FirstDay).count() * TimeSpan::Day + hour * TimeSpan::Hour +
                          minute * TimeSpan::Minute + second * TimeSpan::Second + millisecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // The epoch goes in first, so that times before 1970 work: added to year 1 directly, -1 would
    // throw.
    return DateTime() + UnixEpoch + TimeSpan(milliseconds);
}

std::int64_t DateTime::UnixMilliseconds() const {
    return (_sinceZero - UnixEpoch).TotalMilliseconds();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_sinceZero).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_sinceZero).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_sinceZero).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compares the span with the room on either side instead of testing the sum, which could
    // overflow.
    if (span < -_sinceZero || span >= EndOfTime - _sinceZero)
        throw std::out_of_range("The date lies outside the years 1 to 9999.");
    DateTime result;
    result._sinceZero = _sinceZero + span;
    return result;
}

} // namespace Korvel
