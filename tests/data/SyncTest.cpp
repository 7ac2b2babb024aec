/*
 * Runs the start-up and the periodic save end to end, with the game's data layer talking to an
 * embedded backend whose calls can be made to fail. The usual pattern is to start, change the game
 * with Play, snapshot it with Progress, then relaunch and compare. Between launches the tests
 * damage device records, edit the backend's copies or queue failures, and check the outcome, the
 * requests sent and what was kept. Preparation belongs between Launch and Start, because Start
 * repairs the stored records and then signs in.
 */
#include "WithBackend.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/counters/ToolsData.h"
#include "data/events/PlayerEvents.h"
#include "data/inbox/PlayerMessages.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/SettingsData.h"
#include "data/player/StoragePlayerData.h"
#include "data/player/TutorialsData.h"
#include "data/shop/PlayerStoreData.h"
#include "data/sync/SaveDocument.h"
#include "engine/core/Frame.h"
#include "engine/device/Device.h"

namespace Korvel::Merge {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char PlayedBoard[] = R"({"0-0":{"I":"Eggs","O":3,"Type":1}})";

/// Changes nearly every record of the save document.
void Play() {
    PlayerData::Board().SetJSON(PlayedBoard);
    PlayerData::Storage().AddSlot();
    PlayerData::Currencies().Money.Add(70);
    PlayerData::Currencies().Energy.Subtract(40);
    PlayerData::Tools().GetTool("Paints")->Add(2);
    PlayerData::Map().AddQuestIndex(1);
    PlayerData::Customers().AddCustomers(2);
    PlayerData::EarnedItems().Add({"Eggs", 1});
    PlayerData::Collection().Add({"Eggs", 3, true, false});
    CacheSystem::Read<TutorialsData>()->Add("Merge");
    PlayerData::Statistics().XP.Add(12);
    PlayerData::Settings().SetLanguage("de");
}

/// The whole save document, in a form that does not depend on the order of keys.
nlohmann::json Progress() {
    const JsonEditableData document = SaveDocument::GetSaveData(false);
    // Each value of the document is itself JSON text, so it is parsed before comparing; otherwise
    // a mere difference in key order inside a record would count as a change.
    nlohmann::json progress;
    for (const std::string& key : document.Keys())
        progress[key] = nlohmann::json::parse(*document.GetString(key));
    // Merely reading a statistic makes it exist, as 0.
    for (auto entry = progress["Statistics"].begin(); entry != progress["Statistics"].end();)
        entry = *entry == 0 ? progress["Statistics"].erase(entry) : std::next(entry);
    return progress;
}

int Money() {
    return PlayerData::Currencies().Money.Value();
}

class StartUp : public WithBackend {};

TEST_F(StartUp, TheFirstDownloadsANewGameAndTheSecondUploads) {
    // The language is set before the first start, and the second run is expected to report it to
    // the backend.
    Device::Configure({.Language = "tr"});
    ASSERT_EQ(Start(), "completed");
    EXPECT_EQ(Requests("GetAccountDetails").size(), 1u);
    EXPECT_THAT(Requests("SaveUserData"), IsEmpty());
    EXPECT_THAT(PlayerData::Map().GetIndexes(), ElementsAre(0));
    EXPECT_FALSE(PlayerData::Customers().Items().empty());
    EXPECT_FALSE(PlayerData::Board().GetDatas()->empty());
    EXPECT_EQ(PlayerData::Storage().Items().size(), 4u);
    EXPECT_EQ(PlayerData::Messages().Count(), 1);
    EXPECT_TRUE(PlayerData::Events().GetEventPeriod("CrackerHunt"));
    const std::string name = PlayerData::Info().Profile.DisplayName();
    EXPECT_THAT(name, testing::StartsWith("Player_"));

    // Enough statistics to need several uploads: these 59 and one more make the 60 keys counted
    // below.
    for (int number = 1; number < 60; ++number)
        StatisticsData::SetValue("Count" + std::to_string(number), number);
    ASSERT_EQ(Restart(), "completed");
    EXPECT_THAT(Requests("GetAccountDetails"), IsEmpty());
    EXPECT_EQ(PlayerData::Info().Profile.DisplayName(), name);
    EXPECT_EQ(Requests("SetProfileLanguage").at(0)["Language"], "tr");
    // A request without statistics counts as 0 keys. The 60 keys must arrive as 25, 25 and 10,
    // after three requests that carry none.
    std::vector<std::size_t> batches;
    for (const Json& request : Requests("SaveUserData")) {
        const JsonEditableData part(request["Data"].get<std::string>());
        batches.push_back(JsonEditableData(part.GetString("Statistics").value_or("")).Keys().size());
    }
    EXPECT_THAT(batches, ElementsAre(0, 0, 0, 25, 25, 10));
}

TEST_F(StartUp, EndsInTheOutcomeThatTheBackendCallsFor) {
    // The doubled braces are literal ones for fmt; only the inner pair takes the argument.
    // SetTable relaunches, so anything done to the operator's settings afterwards reaches the new
    // run.
    const auto update = [&](const char* android) { SetTable("Settings", fmt::format(R"({{"Update":{}}})", android)); };
    // Settings are stored as JSON, hence the added quotes. The deletion applies only where the
    // named device is this one.
    const auto deleteOn = [&](const std::string& device) {
        Operator().SetSetting("Delete", "true");
        Operator().SetSetting("Device", '"' + device + '"');
    };
    // Some rows come in pairs that mark a boundary. Nine failures of GetPlayerProfile are survived
    // and ten are not; a deletion meant for another device is ignored; user maintenance takes
    // precedence over deletion. An operator's version forces an update with the shipped table, but
    // not when the table's Update section is empty. The row that ends in "may update" has to stay
    // last, because the checks after the loop continue from it.
    const std::pair<Action, const char*> cases[]{
        {[&] { Operator().Ban(); }, "banned"},
        {[&] { Start(), Operator().Suspect(), Launch(); }, "banned"},
        {[&] { Faults->Fail("SignIn", {}); }, "error: Authenticate"},
        {[&] { Device::SetOnline(false); }, "error: Authenticate"},
        {[&] { Faults->Fail("GetPlayerProfile", {.Count = 10}); }, "error: Authenticate"},
        {[&] { Faults->Fail("GetPlayerProfile", {.Count = 9}); }, "completed"},
        {[&] { Faults->Fail("GetAccountDetails", {.Code = 0}); }, "error: Account Details"},
        {[&] { deleteOn(Device::UniqueIdentifier()); }, "deleted"},
        {[&] { deleteOn("another"); }, "completed"},
        {[&] { deleteOn(Device::UniqueIdentifier()), Operator().SetSetting("Maintenance", "true"); },
         "user maintenance"},
        {[&] { SetTable("Settings", R"({"Maintenance":true})"); }, "maintenance"},
        {[&] { update(R"({"Android":{"Version":"9.0.0","Mandatory":true}})"); }, "must update"},
        {[&] { update(R"({"Android":{"Version":"9.9"}})"); }, "completed"},
        {[&] { Operator().SetSetting("Version", R"("9.0.0")"); }, "must update"},
        {[&] { update("{}"), Operator().SetSetting("Version", R"("9.0.0")"); }, "completed"},
        {[&] { update(R"({"Android":{"Version":"9.0.0"}})"); }, "may update"},
    };
    int number = 0;
    for (const auto& [prepare, outcome] : cases) {
        // Faults are cleared by StartOver, so a case must prepare after it, and before Start signs
        // in.
        StartOver();
        prepare();
        EXPECT_EQ(Start(), outcome) << "case " << number++;
    }

    // An optional update holds the start: a whole minute of frames brings no outcome until Resume
    // is called.
    EXPECT_EQ(NextOutcome(), "");
    Service->Resume();
    EXPECT_EQ(NextOutcome(), "completed");
}

TEST_F(StartUp, FallsBackOnWhatTheDeviceHas) {
    SetTable("Values", R"({"From":"backend"})");
    // With nothing fetched before, a failed table download leaves the shipped Values, which have
    // no "From".
    Faults->Fail("GetDatas2", {});
    ASSERT_EQ(Start(), "completed");
    EXPECT_FALSE(Service->GetValues().ContainsKey("From"));
    // This run has no failure queued, so it fetches the tables, and the next one can fall back on
    // them.
    Restart();

    // None of these three calls may stop the start: the tables, the message and the event are
    // still there from earlier runs.
    for (const char* call : {"GetDatas2", "GetEventsAndMessages", "SetProfileLanguage"})
        Faults->Fail(call, {});
    ASSERT_EQ(Restart(), "completed");
    EXPECT_TRUE(Service->GetValues().ContainsKey("From"));
    EXPECT_EQ(PlayerData::Messages().Count(), 1);
    EXPECT_TRUE(PlayerData::Events().GetPlayerData("CrackerHunt"));
    // The failure of the language call is looked for among the analytics events only after one
    // more frame.
    App->Step();
    EXPECT_EQ(Events("custom_exception").at(0)["Title"], "Language");

    // Even unreadable text under this key, with the download failing as well, must not keep the
    // game from starting.
    Preferences::SetString("PFDatas", "{");
    Faults->Fail("GetDatas2", {});
    EXPECT_EQ(Restart(), "completed");
}

/// The backend's tables are each read once, to see that the game can use them, which takes some 10 ms for all of them.
/// In a window they are read a few a frame, here one, in the frames that follow the answer; a damaged one is still
/// the shipped one by the time the start-up completes.
TEST_F(StartUp, TablesReadOverFramesArePutRightBeforeTheStartCompletes) {
    SetTable("Events", R"({"CrackerHunt":{"Type":"seven"}})");
    // With an allowance of zero a frame has time for one table only, which makes the spreading
    // visible. The setting is static and outlives the service, so it is put back once the start is
    // over.
    RemoteDataService::SetTableAllowance(std::chrono::microseconds{0});
    std::optional<long> answered;
    std::optional<long> repaired;
    // Subscribed before Start, when Service is still null because SetTable has just relaunched;
    // hence the check of the pointer. Only the first frame with an initialized service is kept.
    Frame::On(FramePhase::Commit).Subscribe([&] {
        if (!answered && Service && Service->IsInitialized())
            answered = Time::FrameCount();
    });
    // The log message about the table is the only sign of the moment of repair, so its wording
    // matters here.
    Log::Received().Subscribe([&](const LogEntry& entry) {
        if (entry.Message.starts_with("Table Events") && !repaired)
            repaired = Time::FrameCount();
    });
    ASSERT_EQ(Start(), "completed");
    RemoteDataService::SetTableAllowance(std::nullopt);
    ASSERT_TRUE(answered && repaired);
    // Strictly later: a repair in the same frame as the answer would mean that the work was not
    // spread.
    EXPECT_GT(*repaired, *answered) << "The tables were read in the frame of the answer";
    EXPECT_EQ(Service->GetJson(Table::Events), ReadShippedTable(Table::Events));
}

TEST_F(StartUp, ADownloadSetsAsideWhatItCannotRead) {
    Start();
    Play();
    const nlohmann::json played = Progress();
    // The play above was never saved. Editing a record on the backend makes the next start
    // download, so these values replace the device's.
    Operator().SetData("Currencies", R"({"MO":500,"EN":100})");
    Operator().SetData("Map", R"({"QuestIndex":4,"MapIndex":1})");
    Operator().SetData("Customers", R"({"2":[{"L":2,"O":0,"In":0}]})");

    // Each row holds a record's key, a text that must be refused and a valid one to put back. The
    // refused ones include well-formed JSON with impossible content, such as a negative index.
    const std::tuple<const char*, const char*, const char*> malformed[]{
        {"Collections", R"({"Eggs":[39]})", "{}"},
        {"Earned", "7", "[]"},
        {"Board", R"({"0-0":{}})", "{}"},
        {"Map", R"({"QuestIndex":-7,"MapIndex":1})", R"({"QuestIndex":4,"MapIndex":1})"},
        {"Map", R"({"Quests":[4],"MapIndex":-7})", R"({"QuestIndex":4,"MapIndex":1})"},
        {"Customers", R"({"2":[{"L":3,"O":0,"In":0}]})", R"({"2":[{"L":2,"O":0,"In":0}]})"},
        {"ExtraCustomers", R"({"5":[{"L":1,"O":0,"In":0}]})", "{}"},
    };
    for (const auto& [key, bad, good] : malformed) {
        // The first download takes the backend's other records, which the play above has not reached.
        const nlohmann::json kept = Progress()[key];
        // A refused record must leave the device's own as it was, while the rest of the same
        // download is still taken: the money is 500 each time.
        Operator().SetData(key, bad);
        EXPECT_EQ(Restart(), "completed") << key;
        EXPECT_EQ(Progress()[key], kept) << key;
        EXPECT_EQ(Money(), 500) << key;
        EXPECT_TRUE(Preferences::HasKey(std::string("Malformed.Download.") + key)) << key;
        // Puts the backend right again, so that the next row fails on its own record alone.
        Operator().SetData(key, good);
    }

    Launch();
    // These records are read before the download on purpose: objects that the game already holds
    // must show the new content, not only those read later.
    const auto map = CacheSystem::Read<MapPlayerData>();
    CacheSystem::Read<TutorialsData>();
    ASSERT_EQ(Start(), "completed");
    EXPECT_EQ(Money(), 500);
    // The backend's text has no "DI", and a key that it lacks keeps the device's value.
    EXPECT_EQ(Progress()["Currencies"]["DI"], played["Currencies"]["DI"]);
    EXPECT_THAT(Preferences::GetString(CacheSystem::GetKey<CurrencyCacheData>()),
                testing::HasSubstr(R"("Energy":100)"));
    EXPECT_THAT(map->GetIndexes(), ElementsAre(4));
    // Neither the tools nor the tutorial from the play survive: a download replaces the progress
    // as a whole, including records that it does not contain.
    EXPECT_FALSE(CacheSystem::HasData<ToolsCacheData>());
    EXPECT_FALSE(CacheSystem::Read<TutorialsData>()->Contains("Merge"));
}

TEST_F(StartUp, AStoreSavedEmptyDownloadsAsNone) {
    Start();
    // A store record with no shop in it yet is valid, and saved as an empty text.
    CacheSystem::Read<PlayerStoreData>()->SetJSON("");
    EXPECT_THAT(Save(), testing::Contains("Store"));
    // A change to an unrelated record forces the download that the test needs.
    Operator().SetData("Earned", "[]");

    Launch();
    std::vector<std::string> log;
    // Subscribed between Launch and Start, so that only messages of this start are collected.
    Log::Received().Subscribe([&](const LogEntry& entry) { log.push_back(entry.Message); });
    ASSERT_EQ(Start(), "completed");
    EXPECT_THAT(Requests("GetAccountDetails"), testing::SizeIs(1));
    // The empty text must be read as no record, not set aside as a damaged one.
    EXPECT_FALSE(Preferences::HasKey("Malformed.Download.Store"));
    EXPECT_FALSE(CacheSystem::HasData<PlayerStoreData>());
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Store")).Times(1));
}

TEST_F(StartUp, ADamagedRecordIsSetAsideAndTheBackendsCopyTakesItsPlace) {
    Start();
    Play();
    // Saved first, so that the backend holds the same progress as the device and can replace
    // whatever is damaged.
    Save();
    const nlohmann::json played = Progress();

    // The flag says whether the damage makes the start fetch the account details. The last four
    // records are put right without that call, yet the progress must match all the same.
    const std::tuple<std::string, const char*, bool> cases[]{
        {"BoardPlayerData", R"({"JSON":"{\"0-0\":"})", true},
        {"StatisticsCacheData", R"({"JSON":"{\"XP\":\"many\"}"})", true},
        {"CurrencyCacheData", "null", true},
        {"MapPlayerData", R"({"Quests":7})", true},
        {"SettingsData", "{", false},
        {"TelemetryPrefsData", R"({"Events":1})", false},
        {"PlayerPrefsData", "[", false},
        {"OutOfEnergyData", "[", false},
    };
    for (const auto& [record, text, isFetched] : cases) {
        Launch();
        // Written after Launch has opened the preferences and before Start, whose first step is
        // the repair of stored records.
        Preferences::SetString("KorvelMerge" + record, text);
        // A time that cannot be parsed must not stop the start either.
        Preferences::SetString("LastTime", "yesterday");
        ASSERT_EQ(Start(), "completed") << record;
        // The damaged text is kept word for word under a key of its own.
        EXPECT_EQ(Preferences::GetString("Malformed.KorvelMerge" + record), text);
        EXPECT_EQ(!Requests("GetAccountDetails").empty(), isFetched) << record;
        EXPECT_EQ(Progress(), played) << record;
    }

    // Here a record is missing rather than damaged, and the keychain file goes with it; the
    // progress must still come back in full.
    CacheSystem::Delete<BoardPlayerData>();
    DataFolder::DeleteFile("keychain-MergeKeySettings.dat");
    Restart();
    EXPECT_EQ(Progress(), played);
}

/// A record that the device has lost waits for the backend's copy: a start that cannot fetch it ends and uploads nothing,
/// and the next one takes it.
TEST_F(StartUp, ALostRecordThatCannotBeFetchedEndsTheStartAndTheNextTakesIt) {
    Start();
    Play();
    Save();
    const int money = Money();

    Launch();
    // Deleted after Launch, because shutting down the previous run could write the record again.
    CacheSystem::Delete<CurrencyCacheData>();
    Faults->Fail("GetAccountDetails", {.Code = 0});
    EXPECT_EQ(Start(), "error: Account Details");
    // An upload now could replace the backend's good copy with a record that has just been lost.
    EXPECT_THAT(Requests("SaveUserData"), IsEmpty());
    ASSERT_EQ(Restart(), "completed");
    EXPECT_EQ(Money(), money);
}

TEST_F(StartUp, CreditsTheEnergyOfTheTimeAway) {
    // The columns are seconds per unit, energy before, seconds away, energy after, and seconds
    // already counted towards the next unit. In the first row 1000 / 300 gives 3 units and leaves
    // 100 s, so 10 becomes 13. The maximum of 100 cuts the second row to one unit, but energy
    // already above it, 120, is left alone. A clock that went backwards and a rate of 0 credit
    // nothing.
    const std::tuple<int, int, double, int, float> cases[]{{300, 10, 1000, 13, 100},
                                                           {300, 99, 1000, 100, 100},
                                                           {300, 120, 1000, 120, 0},
                                                           {300, 10, -50, 10, 0},
                                                           {0, 10, 1000, 10, 0}};
    Start();
    for (const auto& [rate, before, seconds, after, remainder] : cases) {
        CacheSystem::Read<CurrencyCacheData>()->SetEnergy(before);
        SetTable("GameSettings", fmt::format(R"({{"EnergyRechargeRate":{},"EnergyRechargeMax":100}})", rate));
        const DateTime last = DateTime::FromUnixMilliseconds(Time::UtcMilliseconds()).AddSeconds(-seconds);
        // Written after SetTable, which relaunches the game, so that the shutdown cannot overwrite
        // it.
        Preferences::SetString("LastTime", DateTimeParser::To(last));
        ASSERT_EQ(Start(), "completed");
        EXPECT_EQ(PlayerData::Currencies().Energy.Value(), after);
        EXPECT_NEAR(Service->GameSettings().RemainingSeconds(), remainder, 0.2);
    }
    // Only energy really credited is counted: 3 from the first row and 1 from the second.
    EXPECT_EQ(StatisticsData::GetValue("EnergyReceived"), 4);
}

// Starts each test from a game whose progress has already been sent, so that a delta holds only
// what the test itself changes.
class Saving : public WithBackend {
protected:
    Saving() {
        Start();
        Save();
    }
};

TEST_F(Saving, SendsWhatChangedAndSendsItAgainAfterAFailure) {
    EXPECT_THAT(Save(), IsEmpty());
    PlayerData::Currencies().Energy.Subtract(1);
    // "Time" goes along with a change but does not cause a save by itself, as the empty save above
    // shows.
    EXPECT_THAT(Save(), ElementsAre("Currencies", "Time"));

    PlayerData::Currencies().Money.Add(1);
    PlayerData::Statistics().XP.Add(1);
    Faults->Fail("SaveUserData", {});
    EXPECT_THAT(Save(), ElementsAre("Currencies", "Statistics", "Time"));
    // The failed save left its records marked as unsent, so the same keys go out once more, and
    // only after that success is there nothing left.
    EXPECT_THAT(Save(), ElementsAre("Currencies", "Statistics", "Time"));
    EXPECT_THAT(Save(), IsEmpty());

    // Lets the first upload of the restart through and fails the second; what that one carried
    // must follow with the next periodic save.
    Faults->Fail("SaveUserData", {.After = 1});
    Restart();
    EXPECT_THAT(Save(), ElementsAre("Common", "Time"));
}

TEST_F(Saving, TakesInTheSavesThatWerePutOff) {
    // Stands for a record that is written only when the preferences are committed. Save has to
    // commit before it works out the delta, or the board would miss it.
    Preferences::Committing().Subscribe([] { PlayerData::Board().SetJSON(PlayedBoard); });
    EXPECT_THAT(Save(), ElementsAre("Board", "Time"));
}

TEST_F(Saving, HoldsBackAnOversizedDeltaWithoutLosingItsStatistics) {
    const auto saveBoardOf = [&](std::size_t size) {
        // The frame is 13 characters with its one-character placeholder, which "é" then takes, so
        // {"Board":"..."} is exactly size characters long. As "é" is two bytes in UTF-8, 9999
        // characters are 10000 bytes: the limit of fewer than 10000 is therefore counted in
        // characters.
        std::string text(size - std::string_view(R"({"Board":"?"})").size(), 'x');
        PlayerData::Board().SetJSON(text + "é");
        return Save();
    };
    EXPECT_THAT(saveBoardOf(9999), ElementsAre("Board", "Time"));
    EXPECT_THAT(saveBoardOf(10000), IsEmpty());
    PlayerData::Statistics().XP.Add(1);
    // The board is still too large and holds back the whole delta, including the new statistic,
    // which has to go out with the first delta that fits.
    EXPECT_THAT(Save(), IsEmpty());
    EXPECT_THAT(saveBoardOf(100), ElementsAre("Board", "Statistics", "Time"));
}

TEST_F(Saving, ASuspectIsBannedAndNeverCalledBack) {
    Operator().Suspect();
    Play();
    // The callback must not run, since the ban is the answer to this save.
    Service->Save({}, [](const auto&) { ADD_FAILURE(); });
    EXPECT_EQ(NextOutcome(), "banned");
}

TEST_F(Saving, AFailedResetKeepsTheGameAndAGoodOneStopsAllSaves) {
    const auto reset = [&] {
        std::string result = "unanswered";
        Service->Reset([&](const Errors* errors) { result = errors ? "failed" : "done"; });
        // Changes the game while the reset is unanswered: nothing may be sent until the outcome is
        // known.
        PlayerData::Currencies().Money.Add(1);
        EXPECT_THAT(Save(), IsEmpty());
        // Gives the answer time to arrive before the local result, which the callback writes to by
        // reference, is returned.
        App->Run(1);
        return result;
    };
    for (const char* call : {"ResetInitial", "Reset"}) {
        Faults->Fail(call, {});
        EXPECT_EQ(reset(), "failed");
        EXPECT_TRUE(Service->IsInitialized());
        // After a failed reset, the change made while waiting is sent as usual.
        EXPECT_THAT(Save(), ElementsAre("Currencies", "Time"));
    }

    // A failed rename does not make the reset fail.
    Faults->Fail("UpdateDisplayName", {});
    EXPECT_EQ(reset(), "done");
    EXPECT_THAT(Save(), IsEmpty());
    Restart();
    EXPECT_EQ(Money(), 0);
}

TEST_F(StartUp, NoSingleFailedCallCostsThePlayerAnything) {
    // One failed start is allowed; the second must succeed. The second Restart runs only if the
    // first did not complete.
    const auto launchUntilPlayable = [&] { ASSERT_TRUE(Restart() == "completed" || Restart() == "completed"); };
    int failedCall = 0;
    for (bool didFail = true; didFail; ++failedCall) {
        SCOPED_TRACE(failedCall);
        StartOver();
        // Lets failedCall calls through and fails the next, whatever its name, so each round hits
        // a later call. The loop ends with the first round that makes too few calls to reach the
        // failure.
        Faults->Fail(Backend::Faults::AnyCall, {.After = failedCall});

        launchUntilPlayable();
        Play();
        Save();
        // Left unsaved before the relaunch, so that the device's own copy is tested too.
        PlayerData::Statistics().XP.Add(1);
        const nlohmann::json played = Progress();
        launchUntilPlayable();
        EXPECT_EQ(Progress(), played);
        // Saved twice, because the first of these may be the call that fails.
        Save();
        Save();
        // Must be read before the faults are cleared in the next step.
        didFail = !Faults->HasFailuresLeft();
        *Faults = {};

        // With the device's copy gone, only what reached the backend can come back.
        Preferences::DeleteAll();
        ASSERT_EQ(Restart(), "completed");
        EXPECT_EQ(Progress(), played);
    }
    // Guards against a loop that ends early and proves nothing.
    EXPECT_GT(failedCall, 15);
}

} // namespace
} // namespace Korvel::Merge
