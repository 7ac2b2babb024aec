#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/text/StringTables.h"
#include "framework/time/TimerController.h"
#include "widgets/WidgetTest.h"
#include "widgets/adverts/RewardedVideosRuleData.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

using Texts = WidgetTest;
using VideoAllowance = WidgetTest;

TEST_F(Texts, ItemKeysAreBuiltFromChainAndLevelAndMayBeMissing) {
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
    for (const auto& [language, number] : {std::pair{"de", "1.234,5"}, {"fr", "1\u00a0234,5"}, {"ja", "1,234.5"}}) {
        StringTables::SetLanguage(language);
        EXPECT_EQ(Localization::Format("{0:N1}", 1234.5), number) << language;
    }
}

TEST_F(Texts, AnUnknownDeviceLanguageFallsBackToEnglish) {
    for (const auto& [device, game] : {std::pair{"pt", "pt"}, {"zh", "en"}, {"TR", "TR"}}) {
        Device::Configure({.Language = device});
        EXPECT_EQ(Localization::GetActiveLanguageCode(), game);
    }
}

TEST_F(VideoAllowance, ComesBackADayAfterItsLastUse) {
    Tables->SetJson(Table::Rules, R"({"RewardedVideos": {"Locked": {"Limit": 2}}})");
    NewNode().Add<TimerController>({.StartTime = [] { return DateTime(2026, 1, 5); }});
    App.Step();
    const auto passHours = [this](double hours) {
        Time::Skip(hours * 3600);
        App.Step();
    };
    const auto allowance = [] {
        CacheSystem::Reset();
        return CacheSystem::Read<RewardedVideosLockedRuleData>();
    };

    allowance()->Next();
    passHours(23);
    allowance()->Next();
    EXPECT_EQ(CacheSystem::Read<RewardedVideosEnergyRuleData>()->GetLimit(), 3);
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
