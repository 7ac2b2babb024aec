#include <cstring>
#include <fstream>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/SavedGame.h"
#include "data/events/PlayerEvents.h"
#include "data/inbox/PlayerMessages.h"
#include "data/player/PlayerData.h"
#include "flow/startup/GameInitializer.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "widgets/App.h"

namespace Korvel::Drive {
namespace {

using testing::HasSubstr;

TEST_F(SavedGameTest, TheSaveOfEachEarlierVersionLoadsWhole) {
    Launch();
    ASSERT_TRUE(ReachHome());
    EXPECT_THAT(SetAside(), testing::IsEmpty());
    EXPECT_EQ(Progress(), SavedProgress);
    EXPECT_EQ(Merge::PlayerData::Statistics().Level.Value(), 6);
    EXPECT_THAT(Stored("KorvelMergeStoragePlayerData"), HasSubstr(R"({"I":"Eggs","O":5)"));
    EXPECT_THAT(Stored("KorvelMergeTutorialsData"), HasSubstr("ProducerTutorialStep1"));
    EXPECT_THAT(Stored("KorvelMergePlayerEventsData"), HasSubstr("CrackerHunt-2922"));
    EXPECT_THAT(Stored("KorvelMergeCustomersExtraData"), HasSubstr("Fenwick"));
    EXPECT_TRUE(PlayBoard());
}

TEST_F(SavedGameTest, WhatTheBoardCannotHoldIsDroppedAndTheRestIsPlayed) {
    constexpr char Key[] = "KorvelMergeBoardPlayerData";
    Launch();
    auto board = nlohmann::ordered_json::parse(nlohmann::json::parse(Stored(Key))["JSON"].get<std::string>());
    board["x-y"] = {{"I", "Eggs"}, {"O", 1}};
    board["9-9"] = {{"I", "Eggs"}, {"O", 2}};
    board["06-6"] = {{"I", "Pans"}, {"O", 2}};
    board["4-4"] = {{"I", "Nope"}, {"O", 1}};
    board["6-6"]["O"] = 8;
    // Neither is an item: a value of another kind, and a level past what a number of the board can hold.
    board["5-5"] = {1, 2};
    board["2-2"]["O"] = 99'999'999'999;
    // A level that is a fraction, which rounded would be a level never made.
    board["1-1"]["O"] = 1.5;
    // Null members that only the item's own kind has: a piggy bank's and a coin's.
    board["3-0"]["IL"] = nullptr;
    board["3-6"]["CuT"] = nullptr;
    Preferences::SetString(Key, nlohmann::json{{"JSON", board.dump()}}.dump());

    ASSERT_TRUE(ReachHome());
    EXPECT_THAT(SetAside(), testing::IsEmpty());
    for (const char* entry : {"x-y", "9-9", "06-6", "4-4", "6-6", "5-5", "2-2", "1-1", "3-0", "3-6"})
        EXPECT_TRUE(Logged(fmt::format("The saved board's entry {}", entry))) << entry;
    // Eggs has eight levels.
    std::string progress = SavedProgress;
    progress.replace(progress.find("6-6=Eggs-2"), 10, "6-6=Eggs-7");
    for (const char* dropped : {"3-0=PiggyBanks-0 ", "3-6=Money-0 ", "1-1=Jokers-0 "})
        progress.erase(progress.find(dropped), std::strlen(dropped));
    progress.erase(progress.find("2-2=CoffeePots-0 "), 17);
    EXPECT_EQ(Progress(), progress);
    EXPECT_TRUE(PlayBoard());
    Play("wait 2");
    EXPECT_THAT(Stored(Key),
                testing::Not(testing::AnyOf(HasSubstr("x-y"), HasSubstr("9-9"), HasSubstr("06-6"), HasSubstr("Nope"))));
}

TEST_F(SavedGameTest, AStepOfTheStartThatFailsIsLoggedAndTheRestStarts) {
    // A designer's table of events, one of which has no list of tiers.
    auto events =
        nlohmann::ordered_json::parse(std::ifstream(Saves.parent_path().parent_path() / "assets/tables/Events.json"));
    events["CrackerHunt"]["Progress"] = "many";
    fs::create_directories(_folder.Path / "tables");
    std::ofstream(_folder.Path / "tables/Events.json") << events.dump();
    _tables = {_folder.Path / "tables"};

    Launch();
    // The log names the step.
    ASSERT_TRUE(_driver->WaitUntil(
        [&] { return _driver->ClaimException(R"(expected an array, found string (in the start's step "events")"); },
        10));
    ASSERT_TRUE(ReachHome());
    EXPECT_TRUE(Merge::App::GetManager()->IsInitialized());
    EXPECT_EQ(Progress(), SavedProgress);
    EXPECT_TRUE(PlayBoard());
}

/// A start whose inbox or events answer cannot be read goes on without them, and the inbox is fetched again later.
TEST_F(SavedGameTest, AnInboxOrEventsAnswerThatCannotBeReadIsLeftOutAndTheGameStarts) {
    struct Case {
        const char* Function;
        const char* Key;
        const char* Value;
    };
    // A download asks for everything at once; a device that knows its data version asks for these two alone.
    const Case cases[]{
        {"GetAccountDetails", "Messages", R"("seven")"}, {"GetAccountDetails", "Messages", "7"},
        {"GetAccountDetails", "Events", R"("seven")"},   {"GetAccountDetails", "Events", "[7]"},
        {"GetEventsAndMessages", "Messages", R"("{}")"}, {"GetEventsAndMessages", "Events", "7"},
    };
    for (const auto& [function, key, value] : cases) {
        SCOPED_TRACE(fmt::format("{} /{} = {}", function, key, value));
        const bool isDownload = std::string_view(function) == "GetAccountDetails";
        Launch({}, [&](Backend::Faults& faults) { faults.Garble(function, {{key}, value}); });
        if (isDownload)
            Preferences::DeleteKey("DataVersion");
        ASSERT_TRUE(ReachHome());
        const std::string setAside = fmt::format("{}.{}", isDownload ? "Download" : "EventsAndMessages", key);
        EXPECT_THAT(SetAside(), testing::Contains(setAside));
        EXPECT_TRUE(Logged(setAside));
        EXPECT_EQ(Progress(), SavedProgress);
        if (std::string_view(key) == "Messages") {
            bool isFetched = false;
            Merge::PlayerData::Messages().Update([&](bool isUpToDate) { isFetched = isUpToDate; });
            ASSERT_TRUE(_driver->WaitUntil([&] { return isFetched; }, 5));
            EXPECT_GT(Merge::PlayerData::Messages().Count(), 0);
        } else {
            // No run is known this time, and the device's record of the player's progress in them is kept.
            EXPECT_FALSE(Merge::PlayerData::Events().Datas().Keys().empty());
            for (const auto& [name, run] : Merge::PlayerData::Events().Datas())
                EXPECT_EQ(Merge::PlayerData::Events().GetEventPeriod(name), nullptr) << name;
            EXPECT_THAT(Stored("KorvelMergePlayerEventsData"), HasSubstr("CrackerHunt-2922"));
        }
        EXPECT_TRUE(PlayBoard());
        Restore();
    }
}

/// A title table with an entry of the wrong kind, where the game reads its entries as records, is the shipped table
/// this time, and says so; a start level past any that a player reaches keeps its feature shut.
TEST_F(SavedGameTest, ATitleTableWithAnEntryThatDoesNotReadIsTheShippedOne) {
    struct Case {
        std::vector<std::string> Member;
        const char* Value;
        const char* Logged;
    };
    const Case cases[]{
        {{"Title", "Events", "#", "CrackerHunt", "Type"}, R"("seven")", "Table Events: CrackerHunt"},
        {{"Title", "Events", "#", "CrackerHunt", "Priority"}, "99999999999", "Table Events: CrackerHunt"},
        {{"Title", "Stores", "#", "Bundles", "bundles_1"}, "-1", "Table Stores: Bundles"},
        {{"Title", "Rules", "#", "Duplicates", "StartLevel"}, "99999999999", ""},
        {{"Title", "Rules", "#", "RewardedVideos", "StartLevel"}, "99999999999", ""},
        {{"Title", "Rules", "#", "RateUs", "StartLevel"}, "99999999999", ""},
        {{"Title", "Rules", "#", "Books", "StickerStartLevel"}, "99999999999", ""},
        {{"Title", "Rules", "#", "Tutorials", "Shop", "StartLevel"}, "99999999999", ""},
        {{"Title", "Rules", "#", "Tutorials", "Hint", "StopLevel"}, "99999999999", ""},
    };
    for (const auto& [member, value, logged] : cases) {
        SCOPED_TRACE(fmt::format("/{} = {}", fmt::join(member, "/"), value));
        Launch({}, [&](Backend::Faults& faults) { faults.Garble("GetDatas2", {member, value}); });
        ASSERT_TRUE(ReachHome());
        if (*logged) {
            EXPECT_TRUE(Logged(logged));
        }
        EXPECT_EQ(Progress(), SavedProgress);
        EXPECT_TRUE(PlayBoard());
        EXPECT_NO_THROW(_driver->CheckExceptions());
        Restore();
    }
}

/// Events that cannot be read this time are no events that have ended: what the player has gathered for one stays.
TEST_F(SavedGameTest, EventsThatCannotBeReadLeaveWhatWasGatheredForThem) {
    constexpr char Key[] = "KorvelMergeBoardPlayerData";
    for (const bool isGarbled : {false, true}) {
        SCOPED_TRACE(isGarbled ? "events that cannot be read" : "events as the backend has them");
        Launch({}, [&](Backend::Faults& faults) {
            if (isGarbled)
                faults.Garble("GetEventsAndMessages", {{"Events"}, "7"});
        });
        auto board = nlohmann::ordered_json::parse(nlohmann::json::parse(Stored(Key))["JSON"].get<std::string>());
        board["4-0"] = {{"I", "SootwickCrackers"}, {"O", 1}};
        Preferences::SetString(Key, nlohmann::json{{"JSON", board.dump()}}.dump());
        ASSERT_TRUE(ReachHome());
        EXPECT_THAT(BoardText(), HasSubstr("4-0=SootwickCrackers-1 "));
        Restore();
    }
}

/// A fetch of the inbox whose answer is no list keeps the inbox as it was, and says so, so that the next one is tried.
TEST_F(SavedGameTest, AnInboxFetchThatCannotBeReadKeepsTheInboxAndIsTriedAgain) {
    Launch({}, [](Backend::Faults& faults) { faults.Garble("GetMessages", {{}, R"("{}")"}); });
    ASSERT_TRUE(ReachHome());
    const int count = Merge::PlayerData::Messages().Count();
    ASSERT_GT(count, 0);
    std::optional<bool> isUpToDate;
    Merge::PlayerData::Messages().Update([&](bool isFetched) { isUpToDate = isFetched; });
    ASSERT_TRUE(_driver->WaitUntil([&] { return isUpToDate.has_value(); }, 5));
    EXPECT_FALSE(*isUpToDate);
    EXPECT_EQ(Merge::PlayerData::Messages().Count(), count);
    EXPECT_TRUE(PlayBoard());
}

/// The keys that players' saves are stored under. They may be added to, but never changed.
TEST(StoredRecordTest, EachClassOfRecordKeepsItsKey) {
    const std::vector<std::string> contract{
        "KorvelMergeBoardPlayerData",
        "KorvelMergeStatisticsCacheData",
        "KorvelMergeStoragePlayerData",
        "KorvelMergePlayerStoreData",
        "KorvelMergePlayerEventsData",
        "KorvelMergeCurrencyCacheData",
        "KorvelMergeToolsCacheData",
        "KorvelMergeMapPlayerData",
        "KorvelMergeCustomersLevelData",
        "KorvelMergeCustomersExtraData",
        "KorvelMergeEarnedItemsPlayerData",
        "KorvelMergeTutorialsData",
        "KorvelMergeItemCollectionData",
        "KorvelMergePlayerCommon",
        "KorvelMergeSettingsData",
        "KorvelMergeTelemetryPrefsData",
        "KorvelMergeEventsShowData",
        "KorvelMergeLoggedInOfferData",
        "KorvelMergeOutOfEnergyOfferData",
        "KorvelMergeOutOfDiamondOfferData",
        "KorvelMergePendingClaimsData",
        "KorvelMergePlayerPrefsData",
        "KorvelMergeOutOfEnergyData",
        "KorvelMergeRewardedVideosEnergyRuleData",
        "KorvelMergeRewardedVideosFlashSalesRuleData",
        "KorvelMergeRewardedVideosDuplicatesRuleData",
        "KorvelMergeRewardedVideosCooldownsRuleData",
        "KorvelMergeRewardedVideosLockedRuleData",
    };
    std::vector<std::string> keys;
    for (const auto& record : Merge::GameInitializer::StoredRecordChecks())
        keys.push_back(record.Key);
    EXPECT_EQ(keys, contract);
}

/// Launches with each record of `cases` in turn, which must be set aside alone, named in the log and leave the
/// player's progress as it was, and then plays `script`.
class SetAsideAlone : public SavedGameTest {
protected:
    template <std::size_t Count>
    void ExpectEachSetAsideAlone(const std::pair<const char*, const char*> (&cases)[Count], const std::string& script) {
        for (const auto& [key, text] : cases) {
            SCOPED_TRACE(fmt::format("{} = {}", key, text));
            Launch({{key, text}});
            ASSERT_TRUE(ReachHome());
            EXPECT_THAT(SetAside(), testing::ElementsAre(key));
            EXPECT_TRUE(Logged(fmt::format("The record {} has been set aside", key)));
            EXPECT_EQ(Progress(), SavedProgress);
            Play(script);
            Restore();
        }
    }
};

TEST_F(SetAsideAlone, ARecordThatTheGameCouldNotUseIsSetAsideAndTheGameStarts) {
    const std::pair<const char*, const char*> cases[]{
        {"KorvelMergeLoggedInOfferData", R"({"CreatedTime":"yesterday"})"},
        {"KorvelMergeOutOfEnergyData", R"({"Time":"","Cost":"ten"})"},
        {"KorvelMergeOutOfEnergyData", R"({"Time":"2026-01-05T12:00:00Z","Cost":-20})"},
        {"KorvelMergeRewardedVideosEnergyRuleData", R"({"Time":"soon","Limit":2})"},
        {"KorvelMergeEventsShowData", R"({"Items":{"CrackerHunt":{"Start":"Monday"}}})"},
    };
    // The price is today's first again.
    ExpectEachSetAsideAlone(cases, "tap HomePage/PlayButton\nuntil BackButton\ntap EnergyCollector\n"
                                   "until EnergyPopup/BuyButton\nexpect text EnergyPopup/BuyButton 10\n"
                                   "tap EnergyPopup/CloseButton\nwait 1");
}

/// The level and the purse of the device's own game, which a record set aside alone leaves as they were.
constexpr const char* TheRestIsTheDevices =
    "expect text XPCollector/Level 6\nexpect text DiamondCollector/Counter 39\nexpect text EnergyCollector/Counter 198";

TEST_F(SetAsideAlone, ALevelOrIndexBelowZeroIsSetAsideAndTheGameIsDownloadedAgain) {
    const std::pair<const char*, const char*> cases[]{
        {"KorvelMergeStatisticsCacheData", R"({"JSON":"{\"Level\":-7,\"XP\":339}"})"},
        {"KorvelMergeStatisticsCacheData", R"({"JSON":"{\"Level\":6,\"XP\":339,\"Map\":-7}"})"},
        {"KorvelMergeMapPlayerData", R"({"EQuests":[1],"Quests":[4],"Introduction":true,"MapIndex":-7})"},
        {"KorvelMergeMapPlayerData", R"({"EQuests":[-7],"Quests":[4],"Introduction":true,"MapIndex":1})"},
        // An older version's single quest, which would join the list as it is.
        {"KorvelMergeMapPlayerData", R"({"EQuests":[1],"QuestIndex":-7,"Introduction":true,"MapIndex":1})"},
        // A null list would read as an empty one, which closes the open quest for good.
        {"KorvelMergeMapPlayerData", R"({"EQuests":[1],"Quests":null,"Introduction":true,"MapIndex":1})"},
    };
    ExpectEachSetAsideAlone(cases, TheRestIsTheDevices);
}

TEST_F(SetAsideAlone, AFractionWhereAWholeNumberBelongsIsSetAsideAsATextWouldBe) {
    const std::pair<const char*, const char*> cases[]{
        // Rounded up, a level of 0.5 would pay the level-ups again.
        {"KorvelMergeStatisticsCacheData", R"({"JSON":"{\"Level\":0.5,\"XP\":339}"})"},
        {"KorvelMergeStatisticsCacheData", R"({"JSON":"{\"Level\":6,\"XP\":0.5}"})"},
        {"KorvelMergeMapPlayerData", R"({"EQuests":[1],"Quests":[4],"Introduction":true,"MapIndex":0.5})"},
        {"KorvelMergeMapPlayerData", R"({"EQuests":[1],"Quests":[3.5],"Introduction":true,"MapIndex":1})"},
        {"KorvelMergeToolsCacheData", R"({"Bu":0,"Cl":1.5,"Ds":0,"Pa":0,"Rp":0})"},
    };
    ExpectEachSetAsideAlone(cases, TheRestIsTheDevices);
}

TEST_F(SavedGameTest, ADownloadWithAFractionWhereAWholeNumberBelongsIsSetAsideAndTheDeviceKeepsItsOwn) {
    const std::pair<const char*, const char*> cases[]{
        // Rounded up, a level of 1.5 would pay the level-ups from the second on again.
        {"Statistics", "UPDATE entries SET value = '1.5' WHERE shelf = 'statistics' AND key = 'Level'"},
        {"Statistics", "UPDATE entries SET value = '0.5' WHERE shelf = 'statistics' AND key = 'XP'"},
        {"Map", R"(UPDATE entries SET value = '{"EQuests":[1],"Quests":[4],"Introduction":true,"MapIndex":0.5}')"
                " WHERE key = 'Map'"},
        {"Map", R"(UPDATE entries SET value = '{"EQuests":[1],"Quests":[3.5],"Introduction":true,"MapIndex":1}')"
                " WHERE key = 'Map'"},
    };
    for (const auto& [key, statement] : cases) {
        SCOPED_TRACE(statement);
        SQLite::Database(Data() / "backend.db", SQLite::OPEN_READWRITE).exec(statement);
        // A device without its data version takes the whole download.
        Launch({}, {});
        Preferences::DeleteKey(PlayerPrefsKey::DataVersion);
        ASSERT_TRUE(ReachHome());
        EXPECT_TRUE(Logged(fmt::format("The download's {} has been set aside", key)));
        EXPECT_EQ(Progress(), SavedProgress);
        EXPECT_EQ(Merge::PlayerData::Statistics().Level.Value(), 6);
        EXPECT_EQ(Merge::PlayerData::Currencies().Diamond.Value(), 39);
        Restore();
    }
}

TEST_F(SavedGameTest, ACounterBelowZeroIsKeptOnTheDeviceAndInADownload) {
    // An undone sale takes back what it paid even where it has been spent, so every counter may be below zero.
    const std::pair<const char*, const char*> cases[]{
        {"KorvelMergeCurrencyCacheData", R"({"Money":-3,"Diamond":530,"Energy":198})"},
        {"KorvelMergeCurrencyCacheData", R"({"Money":127,"Diamond":-7,"Energy":-7})"},
        {"KorvelMergeToolsCacheData", R"({"Bu":0,"Cl":-7,"Ds":0,"Pa":0,"Rp":0})"},
        {"KorvelMergeStatisticsCacheData", R"({"JSON":"{\"Level\":6,\"XP\":339,\"MoneySpent\":-3}"})"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", key, text));
        for (const bool isDownloaded : {false, true}) {
            SCOPED_TRACE(isDownloaded ? "downloaded" : "stored");
            Launch({{key, text}});
            // A device that lost its data version downloads the backend's copy, which its last save made.
            ASSERT_TRUE(ReachHome());
            if (isDownloaded) {
                Play("wait 5");
                Preferences::DeleteKey(PlayerPrefsKey::DataVersion);
                Launch();
                ASSERT_TRUE(ReachHome());
            }
            EXPECT_THAT(SetAside(), testing::IsEmpty());
            // The statistics are kept as a text of JSON, beside which the game may have noted others.
            const auto members = [](const std::string& record) {
                nlohmann::json json = nlohmann::json::parse(record);
                return json.contains("JSON") ? nlohmann::json::parse(json["JSON"].get<std::string>()) : json;
            };
            const nlohmann::json stored = members(Stored(key)), written = members(text);
            for (const auto& [name, value] : written.items()) {
                // The energy that recharged while the game was closed comes on top.
                if (name == "Energy")
                    EXPECT_GE(stored.value(name, 0), value.get<int>());
                else
                    EXPECT_EQ(stored.value(name, nlohmann::json()), value) << name;
            }
            Restore();
        }
    }
}

TEST_F(SavedGameTest, ARecordThatNeitherCopyHoldsWholeKeepsEachMemberThatReads) {
    struct Case {
        const char* Key;
        const char* Device;
        /// Makes the backend's copy one that cannot be read either.
        const char* Backend;
        /// What the record holds after the start: the device's members that read, the backend's where they do not.
        const char* Kept;
        const char* Logged;
    };
    const Case cases[]{
        {"KorvelMergeCurrencyCacheData", R"({"Money":127,"Diamond":"many","Energy":198})",
         R"(UPDATE entries SET value = '{"EN":198,"MO":"lots","DI":39}' WHERE key = 'Currencies')",
         R"({"Money":127,"Diamond":39,"Energy":198})", "Members of the backend's: Diamond; of a new player's: none"},
        // A copy that holds no object leaves the backend's members that read.
        {"KorvelMergeCurrencyCacheData", "[127]",
         R"(UPDATE entries SET value = '{"EN":198,"MO":"lots","DI":39}' WHERE key = 'Currencies')",
         R"({"Money":0,"Diamond":39,"Energy":198})",
         "Members of the backend's: Diamond, Energy; of a new player's: Money"},
        {"KorvelMergeToolsCacheData", R"({"Bu":"x","Cl":3,"Ds":0,"Pa":0,"Rp":0})",
         R"(INSERT OR REPLACE INTO entries SELECT id, 'data', 'Tools', '{"Bu":"y","Cl":1}' FROM accounts)",
         R"({"Bu":0,"Cl":3,"Ds":0,"Pa":0,"Rp":0})", "Members of the backend's: none; of a new player's: Bu"},
        {"KorvelMergeStatisticsCacheData",
         R"({"JSON":"{\"Level\":6,\"XP\":339,\"Map\":-2,\"Quest\":4,\"MoneySpent\":880}"})",
         "INSERT OR REPLACE INTO entries SELECT id, 'statistics', 'Quest', '-3' FROM accounts",
         R"({"JSON":"{\"Level\":6,\"XP\":339,\"Map\":1,\"Quest\":4,\"MoneySpent\":880}"})",
         // The statistics that the copy lacks are the backend's too.
         "Members of the backend's: JSON.Map, JSON.EnergySpent,"},
        // Where the copy holds no statistics that read, each of the backend's that reads is taken, and not a new
        // player's level and experience, which the next save would send over them.
        {"KorvelMergeStatisticsCacheData", "[127]",
         "INSERT OR REPLACE INTO entries SELECT id, 'statistics', 'Quest', '-3' FROM accounts",
         R"({"JSON":"{\"Level\":6,\"XP\":339,\"Map\":1}"})", "of a new player's: JSON.Quest"},
        {"KorvelMergeStatisticsCacheData", R"({"JSON":"{\"Level\":6,"})",
         "INSERT OR REPLACE INTO entries SELECT id, 'statistics', 'Quest', '-3' FROM accounts",
         R"({"JSON":"{\"Level\":6,\"XP\":339,\"Map\":1}"})", "of a new player's: JSON.Quest"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", test.Key, test.Device));
        SQLite::Database(Data() / "backend.db", SQLite::OPEN_READWRITE).exec(test.Backend);
        Launch({{test.Key, test.Device}});
        ASSERT_TRUE(ReachHome());
        EXPECT_TRUE(Logged(fmt::format("The record {} has been set aside", test.Key)));
        EXPECT_TRUE(Logged(fmt::format("The record {} is rebuilt from the copy that was set aside", test.Key)));
        EXPECT_TRUE(Logged(test.Logged));
        const auto members = [](const std::string& record) {
            nlohmann::json json = nlohmann::json::parse(record);
            return json.contains("JSON") ? nlohmann::json::parse(json["JSON"].get<std::string>()) : json;
        };
        const nlohmann::json stored = members(Stored(test.Key)), kept = members(test.Kept);
        for (const auto& [name, value] : kept.items())
            EXPECT_EQ(stored.value(name, nlohmann::json()), value) << name;
        // The start's upload sends the record as it was rebuilt, and no new player's value over one that reads.
        if (test.Key == std::string("KorvelMergeCurrencyCacheData")) {
            SQLite::Database backend(Data() / "backend.db");
            const nlohmann::json sent = nlohmann::json::parse(
                backend.execAndGet("SELECT value FROM entries WHERE key = 'Currencies'").getString());
            EXPECT_EQ(sent, nlohmann::json({{"EN", kept["Energy"]}, {"MO", kept["Money"]}, {"DI", kept["Diamond"]}}));
        }
        Restore();
    }
}

} // namespace
} // namespace Korvel::Drive
