/*
 * Checks the documents that hold a player's data: a test reaches them through PlayerData, changes
 * them and compares them with the exact JSON that CacheSystem keeps. Running the app's frames
 * delivers the counters' messages and the late saves, and resetting the cache forces a document to
 * be read again from its text. The later tests feed the events and the inbox with texts as a
 * backend sends them and check what is kept, replaced, left out or refused.
 */
#include "data/player/PlayerData.h"

#include "data/TestTables.h"
#include "data/catalogues/ShortKeys.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsCacheData.h"
#include "data/counters/StatisticsData.h"
#include "data/counters/ToolsData.h"
#include "data/events/PlayerEvents.h"
#include "data/events/PlayerEventsData.h"
#include "data/inbox/MessageRule.h"
#include "data/inbox/PlayerMessages.h"
#include "data/player/CustomersData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerCommon.h"
#include "data/player/PlayerInfo.h"
#include "data/player/SettingsData.h"
#include "data/player/StoragePlayerData.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {
namespace {

using PlayerDataTest = WithTables;

// Everything heard is joined into one text, so a single comparison checks the content and the
// order of messages from both sources.
struct Listener : Object, ISubscriber<MoneySubscriberMessage>, ISubscriber<ToolSubscriberMessage> {
    void OnReceiveMessage(const MoneySubscriberMessage& message) override { Heard += std::to_string(message.Amount); }
    void OnReceiveMessage(const ToolSubscriberMessage& message) override { Heard += message.Type; }

    std::string Heard;
};

TEST_F(PlayerDataTest, ANewPlayersDocumentsKeepTheirStoredForm) {
    PlayerData::Settings();
    PlayerData::Map();
    PlayerData::Common();
    PlayerData::Currencies().Money.Value();
    PlayerData::Tools().GetTool("Paints")->Add(2);
    // The texts are compared whole, so a renamed key, a changed default or another order of keys
    // fails here.
    EXPECT_EQ(CacheSystem::GetJson<SettingsData>(),
              R"({"LocalNotificationTypeDisabled":{"BoardIsFullNotification":false,"EnergyIsFullNotification":false,)"
              R"("ProducerReadyNotification":false,"CrateReadyNotification":false},"MuteSfx":false,"MuteMaster":false,)"
              R"("Vibration":true,"MasterAudioIndex":0,"NotificationsDisabledByUser":true})");
    EXPECT_EQ(CacheSystem::GetJson<MapPlayerData>(), R"({"EQuests":[],"Quests":[],"Introduction":false,"MapIndex":0})");
    EXPECT_EQ(CacheSystem::GetJson<PlayerCommon>(), "{}");
    EXPECT_EQ(CacheSystem::GetJson<CurrencyCacheData>(), R"({"Money":0,"Diamond":200,"Energy":100})");
    EXPECT_EQ(CacheSystem::GetJson<ToolsCacheData>(), R"({"Bu":0,"Cl":0,"Ds":0,"Pa":2,"Rp":0})");
}

TEST_F(PlayerDataTest, ACounterPublishesItsSignedChangeLaterAndIgnoresNonPositiveAmounts) {
    Listener listener;
    Money& money = PlayerData::Currencies().Money;
    money.Subscribe(listener);
    PlayerData::Tools().GetTool("Builds")->Subscribe(listener);
    money.Add(20);
    // Adding a negative amount and subtracting zero change nothing, so the value ends at 20 - 30 =
    // -10; the counter may go below zero.
    money.Add(-5);
    money.Subtract(0);
    money.Subtract(30);
    PlayerData::Tools().GetTool("Builds")->Add(1);
    EXPECT_EQ(money.Value(), -10);
    // Messages wait for the next frame, which then delivers each change by itself rather than
    // their sum of -10.
    EXPECT_EQ(listener.Heard, "");
    App.Step();
    EXPECT_EQ(listener.Heard, "20-30Builds");
}

TEST_F(PlayerDataTest, EnergyIsSavedAfterItsLastChangeOrWithTheStore) {
    const auto stored = [] { return JsonEditableData(CacheSystem::GetJson<CurrencyCacheData>()).GetInt("Energy"); };
    for (int change = 0; change < 3; ++change) {
        PlayerData::Currencies().Energy.Subtract(1);
        App.Run(0.2);
    }
    // By now 0.6 seconds have passed since the first change but just 0.2 since the last, so each
    // change starts the wait anew. With 0.15 more it is 0.35, and 97 is saved.
    EXPECT_EQ(stored(), 100);
    App.Run(0.15);
    EXPECT_EQ(stored(), 97);

    PlayerData::Currencies().Energy.Subtract(1);
    // Raising the event writes the waiting change at once, with no frame run in between.
    Preferences::Committing().Raise();
    EXPECT_EQ(stored(), 96);
}

TEST_F(PlayerDataTest, StatisticsKeepOneCountryAndReportEachChangeOnce) {
    // The country is set first because it decides which country's XP is kept: XPDE goes and XPTR
    // stays.
    PlayerData::Info().CountryCode = "TR";
    const auto statistics = CacheSystem::Read<StatisticsCacheData>();
    statistics->Initialize(R"({"Level":0,"XP":5,"XPDE":5,"XPTR":5,"Updated":1})");
    // The 5 + 45 raises XP and the country's XPTR together to 50, which also lifts the level from
    // 0 to 1.
    PlayerData::Statistics().XP.Add(45);
    EXPECT_EQ(statistics->JSON(), R"({"Level":1,"XPTR":50,"XP":50})");
    // With true the text is handed out only if something has changed since it was last taken, so
    // the second call gives nothing.
    EXPECT_EQ(statistics->GetJson(true), R"({"Level":1,"XPTR":50,"XP":50})");
    EXPECT_EQ(statistics->GetJson(true), std::nullopt);
}

TEST_F(PlayerDataTest, TheNextMapOpensItsFirstQuestAndTellsTheStatistics) {
    // The map is stored before its first use in the test, and each field has a value that Next
    // must change.
    CacheSystem::Save<MapPlayerData>(R"({"EQuests":[1],"Quests":[4,5],"Introduction":true,"MapIndex":2})");
    StatisticsData::SetValue("Quest", 4);
    PlayerData::Map().Next();
    EXPECT_EQ(CacheSystem::GetJson<MapPlayerData>(),
              R"({"EQuests":[],"Quests":[0],"Introduction":false,"MapIndex":3})");
    EXPECT_EQ(StatisticsData::Map(), 3);
    EXPECT_EQ(StatisticsData::Quest(), 0);
}

TEST_F(PlayerDataTest, TheCollectionPacksItsEntriesAndRefusesABadDownloadWhole) {
    ItemCollectionData& collection = PlayerData::Collection();
    // An entry is ten times the level plus flags, 1 for shown and 2 for collected: 32 is level 3,
    // collected but not shown, and 1 is level 0, shown. Showing level 3 makes it 33.
    collection.Initialize({{"A", {32, 1}}});
    // These calls tell whether they changed the entry, so what is already collected or shown gives
    // false.
    EXPECT_FALSE(collection.ItemCollected("A", 3));
    EXPECT_TRUE(collection.ItemShowed("A", 3));
    EXPECT_FALSE(collection.ItemShowed("A", 0));
    // An entry of 14 would be level 1 with a flag value of 4, beyond the 3 of both flags together.
    // The download is refused and chain A stays as it was.
    EXPECT_THROW(collection.Initialize({{"B", {14}}}), std::invalid_argument);
    EXPECT_EQ(collection.GetDatas(), (ItemCollectionData::PackedChains{{"A", {33, 1}}}));
}

/// Only the chains that changed are written again, and the stored text is what a write of the whole record gives.
TEST_F(PlayerDataTest, TheCollectionStoresWhatAWholeWriteWouldAfterEveryKindOfChange) {
    ItemCollectionData& collection = PlayerData::Collection();
    const auto whole = [&] { return CacheSystem::Serializer().Serialize(collection); };
    // Eggs has two levels and Pans one, so taking an item out leaves a chain behind in one case
    // and empties it in the other.
    const CollectionItemData eggs{"Eggs", 0}, moreEggs{"Eggs", 1}, pans{"Pans", 2};
    const ItemCollectionData::PackedChains download{{"Fish", {12}}, {"Eggs", {11}}};
    const std::pair<const char*, std::function<void()>> changes[]{
        {"added", [&] { collection.Add(eggs), collection.Add(moreEggs), collection.Add(pans); }},
        {"shown", [&] { collection.ItemShowed("Eggs", 1); }},
        {"collected", [&] { collection.ItemCollected("Pans", 2); }},
        {"taken out", [&] { collection.Subtract(eggs); }},
        {"a chain emptied", [&] { collection.Subtract(pans); }},
        {"changed in place", [&] { collection.GetItem("Eggs", 1)->Collected = true, collection.Save(); }},
        {"downloaded", [&] { collection.Initialize(download); }},
        {"emptied", [&] { collection.Reset(), collection.Save(); }},
    };
    // The changes build on one another. The one made in place goes through the item's pointer, so
    // Save itself must find out that its chain has changed.
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(CacheSystem::GetJson<ItemCollectionData>(), whole());
    }
    EXPECT_EQ(CacheSystem::GetJson<ItemCollectionData>(), R"({"Items":{}})");
}

TEST_F(PlayerDataTest, TheLanguageAndTheProfileDoNotEraseEachOther) {
    PlayerData::Settings().SetLanguage("fr");
    PlayerData::Common().SetProfileValue("Name", "Ada");
    // Both values live in the Pro part of PlayerCommon, so setting the language after the name
    // must change Lang and leave Name.
    PlayerData::Settings().SetLanguage("tr");
    EXPECT_EQ(PlayerData::Common().JSON(), R"({"Pro":{"Name":"Ada","Lang":"tr"}})");
}

TEST_F(PlayerDataTest, AStoredProducerComesBackWithAllThatWasStoredForIt) {
    const auto producer = DataService::Current().GetDefaultData({"RewardCrates", 0});
    ASSERT_EQ(producer->GetItemType(), ItemType::Producer);
    PlayerData::Storage().SetItems({nullptr, producer});
    // Two items make slots 0 and 1, so an update of slot 2 is refused.
    EXPECT_FALSE(PlayerData::Storage().Update(2, producer));

    // Dropping the cached objects makes the next access read the stored text. The producer is then
    // a new object, so it is compared by its written form.
    CacheSystem::Reset();
    EXPECT_EQ(PlayerData::Storage().GetEmptySlot(), 0);
    EXPECT_EQ(Write(PlayerData::Storage().Items().at(1)), Write(producer));
}

TEST_F(PlayerDataTest, OrdersAreGatheredFromTheTableAndFromWaitingCustomers) {
    Tables->SetJson(Table::Tasks, R"({"1":{"Ts":[[{"Type":0,"Na":"Marlo","Os":[{"I":"Eggs","O":2}]}]]},
        "4":{"Ts":[[{"Type":0,"Os":[{"I":"Eggs","O":5},{"I":"Eggs","O":2}]}]]},
        "6":{"Ts":[[{"Type":0,"Os":[{"I":"Teas","O":1}]}]]}})");
    // With 5, 0 and 1 the table gives the order of level 6, and the Eggs at 2 come from the
    // customer of level 1 who still waits. With 4 the table's 5 and 2 come out ascending, and the
    // waiting customer's 2 is not repeated.
    EXPECT_EQ(PlayerData::GetPlayerTaskOrders(5, 0, 1), (PlayerData::LevelsByChain{{"Teas", {1}}, {"Eggs", {2}}}));
    EXPECT_EQ(PlayerData::GetPlayerTaskOrders(4, 0, 1), (PlayerData::LevelsByChain{{"Eggs", {2, 5}}}));

    PlayerData::Customers().Remove({1, 0, 0});
    EXPECT_EQ(CacheSystem::GetJson<CustomersLevelData>(), R"({"Items":{}})");
}

TEST_F(PlayerDataTest, EventsKeepNewerProgressAlsoWhileTheyAreNotRunAndForgetOnlyWhatIsNotDefined) {
    CacheSystem::Read<PlayerEventsData>()->Reset(
        JsonEditableData(R"({"Same":{"I":"1","P":9},"Rerun":{"I":"1","P":9},"Over":{"I":"1"},"Unknown":{"I":"1"}})"));
    PlayerEvents& events = PlayerData::Events();
    const JsonEditableData definitions(R"({"Same":{"Priority":2},"Rerun":{"Priority":1},"Over":{},"Idle":{}})");
    events.Initialize(JsonEditableData(R"({"Same":{"StartLevel":1,"PlayerData":{"ID":"1","I":"1","P":0}},
                                           "Rerun":{"PlayerData":{"ID":"2","I":"2","P":0}}})"),
                      definitions);
    // The lowest priority comes first: Over and Idle have none and lead in the order of the
    // definitions, then Rerun with 1 and Same with 2.
    EXPECT_EQ(events.Datas().Keys(), (std::vector<std::string>{"Over", "Idle", "Rerun", "Same"}));
    EXPECT_EQ(events.JSON(), R"({"Same":{"I":"1","P":9},"Rerun":{"ID":"2","I":"2","P":0},"Over":{"I":"1"}})");
    EXPECT_TRUE(events.IsAvailable("Same"));
    EXPECT_FALSE(events.IsAvailable("Rerun"));
    EXPECT_FALSE(events.IsListed("Over"));
    EXPECT_FALSE(events.IsAvailable("Over"));
    // Over has stored progress but was not sent, which makes it a removed event. Idle was not sent
    // either, but it has no progress.
    EXPECT_EQ(events.RemovedDatas().Keys(), (std::vector<std::string>{"Over"}));

    // Nor does a backend that sends no events at all take the progress away.
    events.Initialize(std::nullopt, definitions);
    EXPECT_FALSE(events.IsListed("Same"));
    EXPECT_EQ(events.JSON(), R"({"Same":{"I":"1","P":9},"Rerun":{"ID":"2","I":"2","P":0},"Over":{"I":"1"}})");
}

TEST_F(PlayerDataTest, TheInboxCountsWhatWaitsAndComparesVersionsWithoutTheirDots) {
    PlayerData::Messages().Initialize(R"([{"Expiration":"2099-01-01T00:00:00Z","Rule":{"Type":1,"Version":"9.9"}},
        {"Expiration":"2099-01-01T00:00:00Z","IsRead":true,"IsClaimed":true,"Rule":{"Type":1,"Version":"9.9.9"}},
        {"expiration":"2099-01-01T00:00:00Z","isread":true,"Rule":{"Type":1,"Version":"next"}}])");
    const MessageList& messages = PlayerData::Messages().Get();
    // Only the message that is both read and claimed is left out; the third is read but not
    // claimed and still counts.
    EXPECT_EQ(PlayerData::Messages().NonInteractionCount(), 2);
    // Without dots 9.9 is 99 and 9.9.9 is 999, and the running version passes the first rule but
    // not the second. The word next is no number, so its rule fails.
    EXPECT_TRUE(messages[0]->Rule->Execute());
    EXPECT_FALSE(messages[1]->Rule->Execute());
    EXPECT_FALSE(messages[2]->Rule->Execute());
}

TEST_F(PlayerDataTest, TheInboxLeavesOutWhatItCannotReadAndRefusesWhatItCannotPay) {
    std::string list = R"([{"ID":"first","Rewards":[{"Type":2,"A":1}]},
        "not a message", 7, null, {"ID":"title","Title":5}, {"ID":"huge","Rewards":[{"Type":0,"A":99999999999}]},
        {"ID":"negative","Rewards":[{"Type":0,"A":-100}]}, {"ID":"kind","Rewards":[{"Type":42,"A":100}]},
        {"ID":"untyped","Rewards":[{"A":100}]}, {"ID":"item","Rewards":[{"Type":4,"A":1,"I":"Unlisted","O":0}]},
        {"ID":"tool","Rewards":[{"Type":6,"A":1,"CuT":"Spoons"}]}, {"ID":"null","Rewards":[null,{"Type":0,"A":5}]},
        {"ID":"text","Rewards":[{"Type":0,"A":"100"}]}, {"ID":"fraction","Rewards":[{"Type":0,"Amount":1.5}]},
        {"ID":"event","Rewards":[{"Type":5,"A":10}]}, {"ID":"events","Rewards":[{"Type":5,"A":10},{"Type":0,"A":5}]},
        {"ID":"owed","Rewards":[{"Type":0,"A":5},{"Type":5,"A":-10}]}, {"ID":"whole","Rewards":[{"Type":0,"A":2.0}]},
        {"ID":"undated","Expiration":"tomorrow"}, {"ID":"dateless","Expiration":null},
        {"ID":"empty","Title":null,"Body":null,"Rule":null,"Rewards":null},
        {"ID":"last","REWARDS":[{"Type":6,"A":1,"CuT":"Paints"},{"Type":4,"A":2,"I":"Eggs","O":1}]}])";
    // Every message but the two without a date has one.
    for (std::size_t brace = list.find("{\"ID\""); brace != std::string::npos; brace = list.find("{\"ID\"", brace + 1)) {
        // A compare gives 0 for equal texts, so the insertion is skipped for undated and dateless
        // alone.
        if (list.compare(brace, 12, R"({"ID":"undat)") && list.compare(brace, 12, R"({"ID":"datel)"))
            list.insert(brace + 1, R"("Expiration":"2099-01-01T00:00:00Z",)");
    }
    PlayerData::Messages().Initialize(list);
    std::vector<std::string> ids;
    std::vector<std::string> allowed;
    for (const auto& message : PlayerData::Messages().Get()) {
        ids.push_back(message->ID);
        // Reading and paying are judged apart: a message whose rewards cannot be paid is listed
        // but not allowed. An amount too large for an int, as in huge, or a date that cannot be
        // read keeps a message out of the list.
        if (message->IsAllowed())
            allowed.push_back(message->ID);
    }
    EXPECT_THAT(ids, testing::ElementsAre("first", "title", "negative", "kind", "untyped", "item", "tool", "null",
                                          "text", "fraction", "event", "events", "owed", "whole", "empty", "last"));
    // A null where a list or a record belongs reads as none. An event's currency pays nothing outside its event, but
    // a negative amount of it is as little what the sender meant as one of money.
    EXPECT_THAT(allowed, testing::ElementsAre("first", "title", "events", "whole", "empty", "last"));
    EXPECT_EQ(PlayerData::Messages().Get()[1]->Title, "5");
    // An object is no list, so the call throws and leaves the 16 messages that are already there.
    EXPECT_THROW(PlayerData::Messages().Initialize(R"({"ID":"first"})"), JsonError);
    EXPECT_EQ(PlayerData::Messages().Count(), 16);
}

TEST_F(PlayerDataTest, TheInboxReadsTheSameListAgainOnlyOnceAMessageHasChanged) {
    // A poll mostly brings the list that the one before brought, and thousands of messages are megabytes to read.
    const std::string list =
        R"([{"ID":"a","Expiration":"2099-01-01T00:00:00Z"},{"ID":"b","Expiration":"2099-01-02T00:00:00Z"}])";
    PlayerMessages& inbox = PlayerData::Messages();
    inbox.Initialize(list);
    // This is a copy, so the old messages live on and can be compared with the new ones below.
    const MessageList first = inbox.Get();
    inbox.Initialize(list);
    EXPECT_EQ(inbox.Get(), first);

    // Once the player has done something to a message, the backend's word on it counts again.
    first[0]->SetRead(true);
    inbox.Initialize(list);
    ASSERT_EQ(inbox.Count(), 2);
    EXPECT_NE(inbox.Get()[0], first[0]);
    EXPECT_FALSE(inbox.Get()[0]->IsRead());
    inbox.Initialize("");
    EXPECT_EQ(inbox.Count(), 0);
    // The same text must be read again once the inbox has been emptied, or the inbox would stay
    // empty.
    inbox.Initialize(list);
    EXPECT_EQ(inbox.Count(), 2);

    // The backend lists a claimed message for a month after it expires, so the same text comes again once it has: it
    // has nothing more to show.
    const std::string claimed = R"([{"ID":"a","Expiration":"2099-01-01T00:00:00Z"},)"
                                R"({"ID":"c","IsClaimed":true,"Expiration":")" +
                                DateTimeParser::To(TimerController::Now().AddSeconds(60)) + R"("}])";
    inbox.Initialize(claimed);
    ASSERT_EQ(inbox.Count(), 2);
    Time::Skip(61);
    inbox.Initialize(claimed);
    ASSERT_EQ(inbox.Count(), 1);
    EXPECT_EQ(inbox.Get()[0]->ID, "a");
}

/// The backend's thread reads the list of a start's answer ahead of the frame. What it read is the list as the backend
/// sent it: a second start from that reading, after the player has done something to a message, must not bring back
/// the messages as the player left them, and a reading of what is no list is refused as the text is.
TEST_F(PlayerDataTest, AReadingOfTheInboxMadeAheadGivesItsMessagesOnce) {
    const std::string list =
        R"([{"ID":"a","Expiration":"2099-01-01T00:00:00Z"},{"ID":"b","Expiration":"2099-01-02T00:00:00Z"}])";
    const auto reading = PlayerMessages::Read(list);
    PlayerMessages& inbox = PlayerData::Messages();
    inbox.Initialize(list, reading.get());
    ASSERT_EQ(inbox.Count(), 2);
    const MessageList first = inbox.Get();
    first[0]->SetRead(true);
    inbox.Initialize("");
    inbox.Initialize(list, reading.get());
    ASSERT_EQ(inbox.Count(), 2);
    EXPECT_NE(inbox.Get()[0], first[0]);
    EXPECT_FALSE(inbox.Get()[0]->IsRead());
    EXPECT_EQ(inbox.Get()[1]->ID, "b");

    const std::string notAList = R"({"ID":"c"})";
    // The two messages from before must survive the refusal, whichever of the two calls throws.
    EXPECT_THROW(inbox.Initialize(notAList, PlayerMessages::Read(notAList).get()), JsonError);
    EXPECT_EQ(inbox.Count(), 2);
}

} // namespace
} // namespace Korvel::Merge
