/*
 * Checks calendar arithmetic, Unix time and the text form of dates, each against fixed values.
 */
#include "framework/time/DateTimeParser.h"

#include <gtest/gtest.h>

namespace Korvel {
namespace {

DateTime At(int millisecond) {
    return {2024, 5, 5, 10, 20, 30, millisecond};
}

TEST(DateTime, FollowsTheCalendar) {
    // 2024 is a leap year: one hour leads to 29 February and 24 more to 1 March.
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(25), DateTime(2024, 3, 1));
    EXPECT_EQ(At(5).Date(), DateTime(2024, 5, 5));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1714904430123), At(123));
    EXPECT_EQ(At(123).UnixMilliseconds(), 1714904430123);
    // The default is the first moment of year 1, so nothing lies before it.
    EXPECT_THROW(std::ignore = DateTime().AddSeconds(-1), std::out_of_range);
    // Must be refused before it becomes an integer, as converting so large a floating-point value
    // is undefined.
    EXPECT_THROW(std::ignore = At(0).AddDays(1e30), std::out_of_range);
}

TEST(DateTimeParser, WritesTheShortestFractionAndReadsItBack) {
    // Trailing zeros are dropped but leading ones stay: 120 gives .12 and 7 gives .007.
    const std::pair<DateTime, std::string> cases[] = {
        {At(0), "2024-05-05T10:20:30Z"},     {At(500), "2024-05-05T10:20:30.5Z"},  {At(120), "2024-05-05T10:20:30.12Z"},
        {At(7), "2024-05-05T10:20:30.007Z"}, {DateTime(), "0001-01-01T00:00:00Z"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(DateTimeParser::To(time), text);
        EXPECT_EQ(DateTimeParser::From(text), time) << text;
        EXPECT_EQ(DateTimeParser::FromExact(text), time) << text;
    }
}

TEST(DateTimeParser, RepairsOtherFractions) {
    // Extra digits are cut off; rounding would give 124.
    EXPECT_EQ(DateTimeParser::From("2024-05-05T10:20:30.1239567Z"), At(123));
    EXPECT_EQ(DateTimeParser::From("2024-05-05T10:20:30"), At(0));
    EXPECT_EQ(DateTimeParser::From("2024-05-05T10:20:30.5"), At(500));
}

TEST(DateTimeParser, RefusesWhatIsNoDate) {
    // 2023 has no 29 February, and hour 24 is not accepted. The million digits must end in the
    // same error, and the message prints only 40 characters.
    for (const std::string& text :
         std::vector<std::string>{"", "T", "Z", "T.", "2024-05-05", "2024-05-05T10:20:30+02:00",
                                  "2024-05-05T10:20:30.123", "2023-02-29T10:20:30Z", "2024-05-05T24:00:00Z",
                                  "0000-01-01T00:00:00Z", "2024-05-0xT10:20:30Z", std::string(1'000'000, '9') + "T1Z"})
        EXPECT_THROW(DateTimeParser::From(text), DateFormatError) << text.substr(0, 40);
}

} // namespace
} // namespace Korvel
