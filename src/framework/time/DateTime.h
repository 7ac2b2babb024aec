#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Namespace.h"

namespace Korvel {

/// A signed length of time in whole milliseconds.
class TimeSpan {
public:
    static constexpr std::int64_t Second = 1000;
    static constexpr std::int64_t Minute = 60 * Second;
    static constexpr std::int64_t Hour = 60 * Minute;
    static constexpr std::int64_t Day = 24 * Hour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t milliseconds) : _milliseconds(milliseconds) {}

    /// These round to the nearest millisecond, and throw std::out_of_range for a length no calendar could hold.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * Second); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * Minute); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * Hour); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * Day); }

    /// The parts as a clock shows them; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_milliseconds / Day); }
    constexpr int Hours() const { return static_cast<int>(_milliseconds % Day / Hour); }
    constexpr int Minutes() const { return static_cast<int>(_milliseconds % Hour / Minute); }
    constexpr int Seconds() const { return static_cast<int>(_milliseconds % Minute / Second); }
    constexpr int Milliseconds() const { return static_cast<int>(_milliseconds % Second); }

    constexpr std::int64_t TotalMilliseconds() const { return _milliseconds; }
    constexpr double TotalSeconds() const { return static_cast<double>(_milliseconds) / Second; }
    constexpr double TotalMinutes() const { return static_cast<double>(_milliseconds) / Minute; }
    constexpr double TotalHours() const { return static_cast<double>(_milliseconds) / Hour; }
    constexpr double TotalDays() const { return static_cast<double>(_milliseconds) / Day; }

    /// Runs of d, h, m and s stand for those parts, padded to the run's length; a backslash quotes the next character.
    std::string ToString(std::string_view format) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-_milliseconds); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_milliseconds + other._milliseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _milliseconds = 0;
};

/// A clock reading of the Gregorian years 1 to 9999, to the millisecond and without a time zone. The default is the
/// first instant of year 1. Whatever would leave that range throws std::out_of_range. DateTimeParser has the text form.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    std::int64_t UnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return _sinceZero.Hours(); }
    int Minute() const { return _sinceZero.Minutes(); }
    int Second() const { return _sinceZero.Seconds(); }
    int Millisecond() const { return _sinceZero.Milliseconds(); }

    /// Midnight at the start of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_sinceZero.TotalMilliseconds() % TimeSpan::Day); }

    [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    [[nodiscard]] DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    [[nodiscard]] DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return _sinceZero - earlier._sinceZero; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan _sinceZero;
};

} // namespace Korvel
