/*
 * Checks the texts that players read in each language, and a daily allowance of rewarded videos.
 * The text tests set a language and compare item names, numbers, times and dates with the expected
 * wording, including the spaces that must not break a line. The allowance test moves the clock by
 * hours and reads the stored rule anew after each move.
 */
#include <algorithm>
#include <map>

#include <fmt/ranges.h>

#include "TimeZoneForTest.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/text/SpokenLanguages.h"
#include "engine/text/StringTables.h"
#include "engine/text/TextLayout.h"
#include "framework/time/TimerController.h"
#include "widgets/WidgetTest.h"
#include "widgets/adverts/RewardedVideosRuleData.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

using Texts = WidgetTest;
using VideoAllowance = WidgetTest;

TEST_F(Texts, ItemKeysAreBuiltFromChainAndLevelAndMayBeMissing) {
    // The chain is put in lower case and the level padded to two digits. A key that is not in the
    // table gives an empty string, as level 123 shows.
    EXPECT_EQ(Localization::GetItemName({"Pans", 3}), Localization::GetText("Items", "item_pans_03/Name"));
    EXPECT_NE(Localization::GetItemName({"Pans", 3}), "");
    EXPECT_EQ(Localization::GetItemName({"Pans", 123}), "");
    EXPECT_EQ(Localization::GetItemSpawnerLabel(""), "");
    EXPECT_EQ(Localization::GetItemCollect(4, "coins"), "Tap to collect 4 coins.");
}

TEST_F(Texts, NumbersAreWrittenAsTheLanguageWritesThem) {
    const std::pair<const char*, const char*> chances[] = {
        {"en", "12.5%"}, {"fr", "12,5\u00a0%"}, {"de", "12,5 %"},      {"ja", "12.5%"},
        {"ko", "12.5%"}, {"pt", "12,5%"},       {"es", "12,5\u00a0%"}, {"tr", "%12,5"},
    };
    for (const auto& [language, chance] : chances) {
        StringTables::SetLanguage(language);
        EXPECT_EQ(Localization::GetPopupShopInfoItemChance(12.5f), chance) << language;
    }
    // N1 asks for grouped thousands and one decimal, so both separators are tested at once.
    for (const auto& [language, number] : {std::pair{"de", "1.234,5"}, {"fr", "1\u00a0234,5"}, {"ja", "1,234.5"}}) {
        StringTables::SetLanguage(language);
        EXPECT_EQ(Localization::Format("{0:N1}", 1234.5), number) << language;
    }
}

/// A time is one thing to read: a line ends before it or after it, never between its units.
TEST_F(Texts, ATimeIsWrittenInTheLanguagesUnitsAndStaysOnOneLine) {
    // 900 seconds in each language. The lookup below uses at(), which throws for a language
    // without an entry, so a newly spoken language needs a line here too.
    const std::map<std::string_view, std::string> times{
        {"en", "15m\u00a000s"},   {"fr", "15m\u00a000s"}, {"de", "15m\u00a000s"}, {"ja", "15分00秒"},
        {"ko", "15분\u00a000초"}, {"pt", "15m\u00a000s"}, {"es", "15m\u00a000s"}, {"tr", "15dk\u00a000sn"},
    };
    const TextStyle style{.Size = 40, .Wrap = true};
    for (const SpokenLanguage& language : SpokenLanguages) {
        StringTables::SetLanguage(std::string(language.Code));
        const std::string time = TimerController::GetRemainingTime(900, Localization::GetShortTimeFormats());
        EXPECT_EQ(time, times.at(language.Code)) << language.Code;
        // 90061 seconds are one day, one hour, one minute and one second, which brings in the
        // larger units. None of them may be joined by an ordinary space, where a line could break.
        EXPECT_EQ(TimerController::GetRemainingTime(90061, Localization::GetShortTimeFormats()).find(' '),
                  std::string::npos)
            << language.Code;

        // As the info bar of a locked chest says it, at every width that has room for the time.
        const std::string sentence = Localization::GetInfoBarItemUnlock(time);
        const float full = TextLayout::Measure(sentence, style).X;
        // Starts a fifth wider than the time itself and widens by 6 until the sentence would fit
        // on one line, so that the break falls at many different places.
        for (float width = TextLayout::Measure(time, style).X * 1.2f; width < full; width += 6) {
            const std::vector<std::string> lines = TextLayout::Of(sentence, style, {width, 1000})->LineTexts();
            EXPECT_TRUE(std::ranges::any_of(
                lines, [&](const std::string& line) { return line.find(time) != std::string::npos; }))
                << language.Code << " at " << width << ": " << fmt::format("{}", fmt::join(lines, "|"));
        }
    }
}

/// The save's date is stored in UTC, and the notice gives it as the player's clock read it, written as the language
/// writes a date.
TEST_F(Texts, TheRestoredNoticeGivesTheSaveOnThePlayersClock) {
    struct Case {
        // A POSIX time zone, whose offset is what must be added to local time to reach UTC, so
        // JST-9 lies nine hours ahead. M3.5.0 and M10.5.0/3 are the last Sundays of March and
        // October, when summer time begins and ends.
        const char* Zone;
        const char* Language;
        DateTime Saved;
        const char* Date;
    };
    const Case cases[]{
        // Tokyo is nine hours ahead, and into the next day from 15:00.
        {"JST-9", "ja", DateTime(2026, 1, 5, 12, 1), "2026年1月5日 21:01の"},
        {"JST-9", "ko", DateTime(2026, 1, 5, 12, 1), "2026년 1월 5일 21:01에"},
        {"JST-9", "en", DateTime(2026, 1, 5, 20, 30), "made on 2026-01-06 at 05:30."},
        {"JST-9", "ja", DateTime(2026, 12, 31, 15, 5), "2027年1月1日 00:05の"},
        // Paris is an hour ahead in winter and two in summer, whenever the notice is read.
        {"CET-1CEST,M3.5.0,M10.5.0/3", "fr", DateTime(2026, 1, 5, 12, 1), "du 05/01/2026 à 13h01."},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "fr", DateTime(2026, 7, 5, 12, 1), "du 05/07/2026 à 14h01."},
        // On either side of the night when the clocks go forward, which skips the hour from 02:00.
        {"CET-1CEST,M3.5.0,M10.5.0/3", "fr", DateTime(2026, 3, 29, 0, 59), "du 29/03/2026 à 01h59."},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "fr", DateTime(2026, 3, 29, 1, 0), "du 29/03/2026 à 03h00."},
        {"UTC0", "de", DateTime(2026, 1, 5, 9, 4), "vom 05.01.2026 um 09:04 Uhr"},
    };
    for (const auto& [zone, language, saved, date] : cases) {
        // Made anew for each case, so the zone applies only while that case is checked.
        const TimeZoneForTest player(zone);
        StringTables::SetLanguage(language);
        // Only the part with the date is compared, so the rest of the sentence can be reworded
        // freely.
        EXPECT_THAT(Localization::GetRestoredDescription(saved), testing::HasSubstr(date)) << zone << " " << language;
    }
}

TEST_F(Texts, AnUnknownDeviceLanguageFallsBackToEnglish) {
    // A spoken language is recognized in capitals too, and its code comes back as the device wrote
    // it.
    for (const auto& [device, game] : {std::pair{"pt", "pt"}, {"zh", "en"}, {"TR", "TR"}}) {
        Device::Configure({.Language = device});
        EXPECT_EQ(Localization::GetActiveLanguageCode(), game);
    }
}

TEST_F(VideoAllowance, ComesBackADayAfterItsLastUse) {
    // Only the Locked rule is given a limit, so the Energy rule further down shows a limit of its
    // own, untouched by these uses.
    Tables->SetJson(Table::Rules, R"({"RewardedVideos": {"Locked": {"Limit": 2}}})");
    NewNode().Add<TimerController>({.StartTime = [] { return DateTime(2026, 1, 5); }});
    App.Step();
    // Time::Skip takes seconds. The step afterwards lets the components see the new time.
    const auto passHours = [this](double hours) {
        Time::Skip(hours * 3600);
        App.Step();
    };
    const auto allowance = [] {
        // Drops the cached object, so that each check reads what was stored and not what is still
        // in memory.
        CacheSystem::Reset();
        return CacheSystem::Read<RewardedVideosLockedRuleData>();
    };

    allowance()->Next();
    passHours(23);
    allowance()->Next();
    EXPECT_EQ(CacheSystem::Read<RewardedVideosEnergyRuleData>()->GetLimit(), 3);
    // It is now 46 hours after the first use but only 23 after the second. The wait counts from
    // the last use, so nothing has come back, and one more hour restores both videos.
    passHours(23);
    EXPECT_EQ(allowance()->GetLimit(), 0);
    passHours(1);
    EXPECT_EQ(allowance()->GetLimit(), 2);
    passHours(25);
    allowance()->Next();
    EXPECT_EQ(allowance()->GetLimit(), 2);
}

} // namespace

} // namespace Korvel::Merge
