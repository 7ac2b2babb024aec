/*
 * Checks how text is filled in and looked up: numbers and strings set into composite formats, with
 * the marks of a language where they are given, and entries fetched from the string tables. The
 * formatting tests call a pure function and need no setup. The table tests start an application
 * first, then watch the language fallback and the log.
 */
#include "engine/text/StringTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/LogHook.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {

TEST(CompositeFormat, FillsPlaceholders) {
    // Doubled braces stand for single ones, so "{{{0}}}" reads as an opening brace, argument 0 and
    // a closing brace, which gives "{7}".
    EXPECT_EQ(FormatComposite("{1}{0}{1} {{{0}}}", 7, "é"), "é7é {7}");
    EXPECT_EQ(FormatComposite("no placeholders"), "no placeholders");

    // Edge cases: D2 counts digits without the sign, 0.125 rounds away from zero to 0.13, and
    // -0.01 loses its minus once it rounds to 0.0. A number format is ignored for text, and a
    // negative width aligns to the left.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"{0:D2}", 3, "03"},        {"{0:D2}", -3, "-03"},
        {"{0:D2}", 123, "123"},     {"{0:D}", INT64_MAX, "9223372036854775807"},
        {"{0:00}", 0, "00"},        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:#,0}", 100, "100"},    {"{0:0.00}", 0.125, "0.13"},
        {"{0:0.##}", 2.5f, "2.5"},  {"{0:F1}", -0.01, "0.0"},
        {"{0}", 0.1f, "0.1"},       {"{0}", 10 / 3.0f, "3.333333"},
        {"{0:D2}", "text", "text"}, {"[{0,3}|{0,-3}]", 1, "[  1|1  ]"},
    };
    for (const auto& [format, argument, text] : cases)
        EXPECT_EQ(FormatComposite(format, argument), text) << format;
}

TEST(CompositeFormat, WritesNumbersWithTheMarksGiven) {
    const NumberMarks german{.Decimal = ",", .Group = "."};
    const NumberMarks french{.Decimal = ",", .Group = "\u00a0"};
    EXPECT_EQ(FormatComposite(german, "{0:0.#} %", 12.5f), "12,5 %");
    EXPECT_EQ(FormatComposite(german, "{0:N2}", 1234567.891), "1.234.567,89");
    // A plain "{0}" takes the decimal mark but no grouping: 1234 stays 1234.
    EXPECT_EQ(FormatComposite(german, "{0} {1} {2:D2}", 0.25, 1234, 7), "0,25 1234 07");
    EXPECT_EQ(FormatComposite(french, "{0:#,0}", -1234567), "-1\u00a0234\u00a0567");
    EXPECT_EQ(FormatComposite("{0:N1}", 1234.56), "1,234.6");
}

TEST(CompositeFormat, RefusesAMalformedFormat) {
    // There is one argument, so "{1}" is out of range. The rest have a bad index, an unmatched
    // brace, an unknown format letter or a negative precision.
    for (const char* format : {"{1}", "{-1}", "{}", "{x}", "{0", "0}", "{0:Q}", "{0:D-1}"})
        EXPECT_THROW(FormatComposite(format, 1), FormatError) << format;
}

TEST(StringTables, FallBackOnEnglish) {
    Application application;
    const std::string english = StringTables::Get("Items", "item_pans/Name");
    // Without this check, two empty strings would pass for a fallback.
    EXPECT_NE(english, "");
    StringTables::SetLanguage("xx");
    EXPECT_EQ(StringTables::Get("Items", "item_pans/Name"), english);
}

TEST(StringTables, ReportAMissingEntryOnceAndOnlyIfItIsRequired) {
    Application application;
    std::vector<std::string> messages;
    Log::Received().Subscribe(&Scene::Root(), [&](const LogEntry& entry) { messages.push_back(entry.Message); });

    // Find treats the entry as optional and logs nothing. Get and Format both miss the same
    // required key, and the log must hold one message for the two.
    EXPECT_FALSE(StringTables::Find("Items", "optional"));
    EXPECT_EQ(StringTables::Get("Items", "required"), "");
    EXPECT_EQ(StringTables::Format("Items", "required", 1), "");
    EXPECT_THAT(messages, testing::ElementsAre(testing::StartsWith("Missing string \"required\"")));
}

} // namespace Korvel::Engine
