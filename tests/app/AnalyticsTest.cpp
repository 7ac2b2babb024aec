/*
 * Plays the game through a scripted driver and checks who hears each analytics report. A test
 * opens the game, raises a report on the current tracker, and reads two places: the log of calls
 * to outside services, and the queue of events bound for the backend. Reading the service log also
 * empties it, so what a test sees is what happened since the last read, and the order of reads
 * matters. The later tests play a whole round and look in the backend's own store, where the
 * queued events end up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ServicesLogReader.h"
#include "backend/EmbeddedBackend.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/StatisticsData.h"
#include "data/maps/MapData.h"
#include "data/network/Payload.h"
#include "data/network/TelemetryPrefsData.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/PlayerData.h"
#include "data/adverts/RewardData.h"
#include "data/prices/CounterConsumers.h"
#include "data/prices/FreeConsumers.h"
#include "data/rewards/CounterRewards.h"
#include "data/rewards/ItemReward.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/core/LogHook.h"
#include "framework/adverts/AdvertService.h"
#include "framework/cache/CacheSystem.h"
#include "framework/core/Debugger.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Tutorial = AnalyticsTracker::Tutorial;

// The sample values are shared by the tests, and the expected texts spell them out, so changing
// one means changing those texts as well.
class AnalyticsTest : public testing::Test {
protected:
    /// The game on the open board, with nothing reported yet.
    void Open(const std::string& account = "set pref PushNotification 1") {
        const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
        // The account script runs after the launch and before start.inc, so the preferences and
        // tags it sets are in place while the opening is played and reported.
        Game.emplace(Options{.TablesDirectories = {scripts / "tables/quiet", scripts / "tables/customers"}});
        Game->Launch();
        Play(account);
        Drive::Script::FromFile(scripts / "start.inc").Run(*Game);
    }
    void Play(const std::string& script) { Drive::Script::FromText(script).Run(*Game); }

    // The tracker is looked up at each call and not kept, so a lambda built before
    // AnalyticsTracker::Reset() still reaches whichever tracker is current when it runs.
    static AnalyticsTracker& Hub() { return AnalyticsTracker::Current(); }
    static const std::vector<TelemetryEvent>& Queue() { return CacheSystem::Read<TelemetryPrefsData>()->Events(); }

    /// The analytics calls since the last time, each as its service's initials and its name, or its values if it has
    /// no name. A currency entry goes to two services, and is listed once.
    static std::vector<std::string> Calls() {
        // A call to a service that is not in this map is left out of the list, so the tests stay
        // silent about it.
        static const std::map<std::string, std::string> initials{
            {"Attribution", "at"},  {"AppAnalytics", "aa"},     {"CrashLog", "cl"},
            {"SocialEvents", "se"}, {"ProductAnalytics", "pa"}, {"CustomEvents", "ce"}};
        std::vector<std::string> calls;
        for (const Json& call : TakeServiceCalls()) {
            const Json& args = call["args"];
            const std::string name = args.value("name", "");
            if (!initials.contains(call["service"]))
                continue;
            // The second half of a currency entry, which arrives under a name, is folded into the
            // unnamed "pa:" line just before it. Its one addition is the item's name: "pa:Source
            // Item 1 Info FlashSaleCompleted" becomes "pa:Source Item 1 Info FlashSaleCompleted
            // Eggs-3". The two calls must therefore arrive back to back, with the "pa:" one first.
            if (name == "Source" || name == "Sink") {
                EXPECT_THAT(calls.back(), StartsWith("pa:" + name));
                if (const std::string item = args["parameters"].value("Name", ""); !item.empty())
                    calls.back() += " " + item;
                continue;
            }
            // A call without a name is listed under the method called, followed by its argument
            // values in their order, with strings unquoted: "pa:Source Money 50 SideGame
            // LevelCompleted". A named call gets no values, because looping over a null Json runs
            // zero times.
            calls.push_back(initials.at(call["service"]) + ":" + (name.empty() ? call["call"].get<std::string>() : name));
            for (const Json& value : name.empty() ? args : Json())
                calls.back() += " " + (value.is_string() ? value.get<std::string>() : value.dump());
        }
        return calls;
    }

    /// What a report makes the outside services hear, and then what it queues for the backend.
    static std::string Outcome(const Action& report) {
        // Throws away the calls that earlier steps left, so that they are not taken for this
        // report's.
        TakeServiceCalls();
        // New events are found by position, from the old size onwards. This needs a queue that
        // does not shrink while the report runs, or the new entries would be missed.
        const std::size_t queued = Queue().size();
        report();
        std::vector<std::string> calls = Calls();
        for (std::size_t index = queued; index < Queue().size(); ++index)
            calls.push_back(Queue()[index].Name);
        return fmt::to_string(fmt::join(calls, ", "));
    }

    /// The bodies of the events that have reached the backend, with their names under "name".
    std::vector<Json> BackendEvents() {
        std::vector<Json> events;
        // The body column holds JSON as text, so it is parsed here. The name lives in a column of
        // its own and is added to the parsed body, replacing a "name" member if the body had one.
        // Sorting by seq is what lets the tests speak of order.
        for (const Json& row : Game->Game().GetBackend().GetStore().Run("SELECT name, body FROM events ORDER BY seq"))
            events.emplace_back(Json::parse(row["body"].get<std::string>()))["name"] = row["name"];
        return events;
    }
    std::vector<std::string> BackendEventNames() {
        std::vector<std::string> names;
        for (const Json& event : BackendEvents())
            names.push_back(event["name"]);
        return names;
    }

    // Empty until a test fills it, which lets a test pick its own tables and account before the
    // game exists.
    std::optional<Drive::Driver> Game;
    const Product Egg{"Eggs", 3};
    // The order counts: the route table takes the money from index 0 and the item from index 1.
    const AnalyticsTracker::Rewards Prizes{std::make_shared<MoneyReward>(50), std::make_shared<ItemReward>(Egg, 2)};
    // The price is in hundredths: one service is sent 499 as it stands, while the custom event's
    // parameters say "4.99".
    const PurchasedProduct Pack{"offers_3", "A pack", "EUR", 499};
    // The numbers are level, order and index, as the customer payload below shows.
    const CustomerPlayerData Marlo{2, 1, 0, "Marlo"};
};

// One table of reports is run three times over the same game: for a player, for an administrator,
// and after the tracker has been reset.
TEST_F(AnalyticsTest, EachReportReachesItsSinksInOrderAndSomeAreHeldBackFromAdministrators) {
    Open();
    const Reward& coins = *Prizes[0];
    const Reward& eggs = *Prizes[1];
    const DiamondConsumer diamonds(30);
    const ToolConsumer tool("Builds", 1);
    const FreeConsumer gift;
    const RewardedVideosConsumer video;
    QuestData quest;
    quest.Rewards = Prizes;
    MapData map;
    map.ID = "Office";

    // A marker compared by its text. It has to differ from every real outcome, and it saves
    // repeating the player's text where an administrator's report is not held back.
    constexpr char Same[] = "the same";
    // Each row pairs a report with its outcome, outside calls first and queued "custom_" events
    // last. A row without a third value expects nothing at all from an administrator. Neighbouring
    // rows differ in one condition: level 10 with prizes gives the level_complete_10 calls and a
    // Source entry for the money but none for the item, while level 20 without rewards gives
    // neither. Likewise the at: service hears of map 7 in Office but not of map 8 in Funfair.
    const struct {
        Action Report;
        std::string ForPlayer;
        std::string ForAdmin = "";
    } routes[] = {
        {[&] { Hub().OnLevelCompleted(10, Prizes); },
         "at:level_complete_10, aa:level_complete_10, se:level_complete_10, se:EVENT_NAME_ACHIEVED_LEVEL, pa:Level, "
         "ce:LevelCompleted, pa:Source Money 50 SideGame LevelCompleted, custom_level_completed"},
        {[&] { Hub().OnLevelCompleted(20, {}); }, "pa:Level, ce:LevelCompleted, custom_level_completed"},
        {[&] { Hub().OnQuestCompleted("Office", 2, quest, "ExtraQuest"); },
         "pa:Source Money 50 SideGame ExtraQuestCompleted, pa:Office, ce:ExtraQuestCompleted, "
         "cl:QuestCompleted_Office_2, custom_ExtraQuest_completed"},
        {[&] { Hub().OnQuestStarted(quest, diamonds, "Quest"); }, "pa:Sink Diamonds 30 SideGame QuestStarted"},
        {[&] { Hub().OnQuestStarted(quest, tool, "ExtraQuest"); }, ""},
        {[&] { Hub().OnMapCompleted("Office", 7); },
         "pa:Office, ce:MapCompleted, cl:MapCompleted_Office_7, at:map_complete_7, aa:map_complete_7, custom_map_completed"},
        {[&] { Hub().OnMapCompleted("Funfair", 8); },
         "pa:Funfair, ce:MapCompleted, cl:MapCompleted_Funfair_8, aa:map_complete_8, custom_map_completed"},
        {[&] { Hub().OnTutorialCompleted(Tutorial::Step1_PlayButton); },
         "pa:Tutorial:Step1_PlayButton, ce:Tutorial, at:ftue_tutorial_completed, aa:ftue_tutorial_completed, "
         "custom_tutorial_completed"},
        {[&] { Hub().OnTutorialCompleted(Tutorial::Step10_MergeOnPan); },
         "pa:Tutorial:Step10_MergeOnPan, ce:Tutorial, se:EVENT_NAME_COMPLETED_TUTORIAL, custom_tutorial_completed"},
        {[&] { Hub().OnCustomerCompleted(Marlo, Prizes); },
         "pa:Source Money 50 InGame CustomerCompleted, ce:CustomerCompleted, custom_customer_completed",
         "ce:CustomerCompleted, custom_customer_completed"},
        {[&] { Hub().OnItemRefunded(Egg, coins); }, "pa:Sink Money 50 InGame ItemRefunded, custom_item_refunded"},
        {[&] { Hub().OnItemBoardAdded({"Pans", 3}, true); }, "ce:ProducerUnlocked"},
        {[&] { Hub().OnItemBoardAdded(Egg, false); }, ""},
        {[&] { Hub().OnCooldownShowed(Egg, diamonds); }, "custom_cooldown_showed", Same},
        {[&] { Hub().OnLockedSkipped(Egg, diamonds); }, "pa:Sink Diamonds 30 InGame LockedSkipped, custom_skipped"},
        {[&] { Hub().OnLockedRewardedSkipped(Egg); },
         "ce:OnRewardedLockedSkipped, ce:RewardedWatched, cl:RewardedWatched_LockedSkipped, custom_rewarded_watched"},
        {[&] { Hub().OnOutOf("Diamonds", "LockedSkip", Egg); },
         "ce:OutOfDiamonds, at:out_of_diamond, aa:out_of_diamond, custom_out_of_Diamonds"},
        {[&] { Hub().OnOutOf("Money", "LockedSkip", Egg); }, "ce:OutOfMoney, custom_out_of_Money"},
        {[&] { Hub().OnEnergyRefilled(EnergyReward(25), ConsumerType::RewardedVideos); },
         "ce:RewardedWatched, cl:RewardedWatched_EnergyRefilled, pa:Source Energy 25 RewardedVideos EnergyRefilled, "
         "custom_energy_refilled"},
        {[&] { Hub().OnInventorySlotUnlocked(8, diamonds); },
         "pa:Sink Diamonds 30 InGame InventorySlotUnlocked_8, custom_inventory_unlocked"},
        {[&] { Hub().OnStoreOpenned(); }, "ce:StoreOpenned, cl:StoreOpenned"},
        {[&] { Hub().OnSentMail(); }, "pa:ContactUs", Same},
        {[&] { Hub().OnMapDialogueClosed(map, true); }, "ce:DialogueClosed, custom_dialogue_closed", Same},
        {[&] { Hub().OnEventFinished("CoinRush", 2); }, "ce:EventFinished, custom_event_finished", Same},
        {[&] { Hub().OnPurchaseCompleted(Pack, "Shop", Prizes); },
         "at:offers_3, pa:Business EUR 499 diamonds offers_3 Shop, ce:PurchaseCompleted, pa:Source Money 50 IAP offers_3"},
        {[&] { Hub().OnFlashSaleItemPurchased(eggs, diamonds, "Info"); },
         "pa:Sink Diamonds 30 Info FlashSaleCompleted, pa:Source Item 1 Info FlashSaleCompleted Eggs-3, "
         "ce:FlashSaleItemPurchased, custom_flash_claimed"},
        {[&] { Hub().OnFlashSaleItemPurchased(eggs, video, "Shop"); },
         "ce:RewardedWatched, cl:RewardedWatched_FlashSaleClaimed, "
         "pa:Source Item 1 RewardedVideos FlashSaleCompleted Eggs-3, ce:FlashSaleItemPurchased, custom_flash_claimed"},
        {[&] { Hub().OnDailySpecialsItemClaimed(coins, gift); }, "pa:Source Money 50 Free DailyCompleted, custom_daily_claimed"},
        {[&] { Hub().OnBoosterItemPurchased(eggs, diamonds, "Shop"); },
         "pa:Sink Diamonds 30 Shop BoosterPurchased, pa:Source Item 1 Shop BoosterPurchased Eggs-3, "
         "ce:BoosterItemPurchased, custom_booster_claimed"},
        {[&] { Hub().OnBoosterItemPurchased(eggs, video, "Shop"); }, ""},
        {[&] { Hub().OnFlashSaleRefreshed(diamonds); },
         "pa:Sink Diamonds 30 Shop FlashSaleRefreshed, ce:RewardedWatched, cl:RewardedWatched_FlashSaleRefreshed, "
         "custom_flash_refreshed"},
    };
    for (const auto& route : routes)
        EXPECT_EQ(Outcome(route.Report), route.ForPlayer);

    // The flag is switched in the running game, so it has to be read when a report is made and not
    // once at the start. The player's text is added to the failure message because most rows
    // expect an empty string here, which would not tell them apart.
    PlayerData::Info().IsAdmin = true;
    for (const auto& route : routes)
        EXPECT_EQ(Outcome(route.Report), route.ForAdmin == Same ? route.ForPlayer : route.ForAdmin) << route.ForPlayer;

    // The administrator flag is cleared first, so the silence that follows can come from the reset
    // alone. Reports can still be made after it; they simply lead nowhere.
    PlayerData::Info().IsAdmin = false;
    AnalyticsTracker::Reset();
    for (const auto& route : routes)
        EXPECT_EQ(Outcome(route.Report), "");
}

TEST_F(AnalyticsTest, ReportsDependOnWhoThePlayerIsAndOnWhatIsReady) {
    Open();
    PlayerInfo& player = PlayerData::Info();
    // The route table showed tutorial steps being sent for the account as it opens. Once the
    // player no longer counts as new, the same kind of report sends nothing.
    player.IsNewPlayer = false;
    Debugger::SetEnabled(true);
    std::vector<std::string> lines;
    const auto listener = std::make_shared<Object>();
    // The handler writes to `lines` by reference, so `lines` is declared before the listener the
    // handler is registered under, and outlives it.
    Log::Received().Subscribe(listener.get(), [&](const LogEntry& entry) { lines.push_back(entry.Message); });
    EXPECT_EQ(Outcome([] { Hub().OnTutorialCompleted(Tutorial::Step2_MergeOnPan); }), "");
    // The held-back step still leaves exactly one line in the log, which shows that the report was
    // made and then stopped.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Tracker:Tutorial => Step2_MergeOnPan")));

    // These three follow on every start tried here, with or without a retention call ahead of
    // them.
    const std::string attributes = "ce:ID, ce:Variant, ce:Segment";
    // Part days are dropped: 3.9 days count as 3, which is reported. A full 4 days brings no
    // retention call.
    player.Elapsed = TimeSpan::FromDays(3.9);
    EXPECT_EQ(Outcome([] { Hub().OnGameStarted(); }), "at:user_retained_3, aa:user_retained_3, se:user_retained_3, " + attributes);
    player.Elapsed = TimeSpan::FromDays(4);
    EXPECT_EQ(Outcome([] { Hub().OnGameStarted(); }), attributes);

    // With several segments in the list, the last call carries the one after the comma, MINNOWS.
    player.Segments = "WHALES,MINNOWS";
    Hub().OnGameStarted();
    EXPECT_EQ(TakeServiceCalls().back()["args"]["value"], "MINNOWS");
}

TEST_F(AnalyticsTest, TheAppAnalyticsPlatformHearsNothingUntilThePlayerWasAskedAboutNotifications) {
    // The empty script replaces the default one, so PushNotification is never set. No "aa:" entry
    // appears below, although the attribution service is still told that the energy ran out.
    Open("");
    EXPECT_EQ(Outcome([] { Hub().OnScreenChanged("Book"); }), "ce:Screen, custom_screen_changed");
    EXPECT_EQ(Outcome([] { Hub().OnOutOfEnergy(); }), "ce:OutOfEnergy, at:out_of_energy, custom_out_of_energy");
}

TEST_F(AnalyticsTest, PayloadsKeepTheirMembersInOrder) {
    Open();
    // Payloads are compared as text, because the order of members is what is being tested and a
    // comparison of parsed objects could overlook it.
    const auto payload = [] { return Queue().back().Data.JSON(); };
    // Takes the last call's parameters and discards the rest, so it can be used once per report,
    // and the call of interest must be the report's last.
    const auto parameters = [] { return TakeServiceCalls().back()["args"]["parameters"].dump(); };

    // The two threes are unrelated: Type 3 is the number for diamonds, and Amount 3 is the price
    // given here. Statistics is JSON stored as text inside the payload, hence the quotes around
    // its braces.
    Hub().OnCooldownSkipped(Egg, DiamondConsumer(3));
    EXPECT_THAT(payload(), testing::MatchesRegex(
        R"(\{"Name":"Cooldown","Item":\{"ID":"Eggs","Order":3\},"Consumer":\{"Type":3,"Amount":3\},)"
        R"("Base":\{"Time":"2026-[^"]*Z","Version":"[0-9.]+","PlayerID":"\w+","Platform":"Android","Statistics":"\{.*\}"\}\})"));
    // The rewards travel as one string in a notation of their own, not as a JSON array, so the
    // backend gets them as plain text.
    Hub().OnCustomerReady(Marlo, Prizes);
    EXPECT_THAT(payload(), StartsWith(R"({"Customer":{"Level":2,"Order":1,"Index":0,"Name":"Marlo"},"Rewards":")"
        R"([{ Type = Money, Amount = 50, Name = money },{ Type = Item, Amount = 2, Name = item }]","Base":)"));
    // Here the common part comes before the event's own member, the other way round from the
    // payloads above.
    Hub().OnReviewVoted(4);
    EXPECT_THAT(payload(), testing::AllOf(StartsWith(R"({"Base":)"), testing::EndsWith(R"("Rate":4})")));
    Hub().OnScreenChanged("Book");
    EXPECT_THAT(payload(), StartsWith(R"({"Name":"Book","Base":)"));
    // Going to the home screen sends the board along, as text inside the event, and that text must
    // equal the player's saved board.
    Hub().OnScreenChanged("Home");
    EXPECT_EQ(Json::parse(payload())["Board"], PlayerData::Board().JSON());

    // The doubled brace is how fmt writes a single one, so this tail also closes the parameters
    // object. The player's ID is read from the running game because it is not fixed by the test.
    const std::string stamp = fmt::format(R"("ID":"{}","Variant":"NoVariant","Segment":"NON-PURCHASERS"}})", PlayerData::Info().ID);
    // Every value is sent as a string, numbers and the flag included: true becomes "True". Level,
    // money, diamonds and energy are those of the freshly opened account.
    Hub().OnQuestDialogueClosed("Office", 4, 1, true);
    EXPECT_EQ(parameters(), R"({"Level":"1","MapIndex":"0","QuestIndex":"4","Money":"100","Diamond":"5","Energy":"10",)"
        R"("Lang":"English","GameLang":"en","Map":"Office","Type":"Quest","DialogueIndex":"1","Skip":"True",)" + stamp);
    // Two prizes were claimed, and the last call is the money's, so the item adds no entry after
    // it.
    Hub().OnMessageClaimed(Prizes);
    EXPECT_EQ(parameters(), R"({"Currency":"Money","Amount":"50","ItemType":"SideGame","ItemID":"MessageClaimed",)"
        R"("Name":"","Level":"1",)" + stamp);
    // The rewards are left empty on purpose: with prizes, a currency entry would follow the
    // purchase and be the last call in its place.
    Hub().OnPurchaseCompleted(Pack, "Shop", {});
    EXPECT_THAT(parameters(), HasSubstr(R"("Product":"offers_3","Currency":"EUR","Amount":"4.99","Days":"0")"));
}

TEST_F(AnalyticsTest, ABurstOfProductionIsOneEntryOfItsLastCurrency) {
    Open();
    // The wait happens inside Outcome, so an entry that a timer sends after the report is still
    // credited to it.
    const auto produce = [&](const Consumer& price, double seconds) {
        return Outcome([&] {
            Hub().OnItemProduced(Egg, price);
            Game->Wait(seconds);
        });
    };
    // Two waits of 0.4 add up to more than the 0.6 that is enough below, yet nothing is sent. The
    // delay therefore starts again with each production.
    EXPECT_THAT(produce(EnergyConsumer(2), 0.4), Not(HasSubstr("Sink")));
    EXPECT_THAT(produce(EnergyConsumer(3), 0.4), Not(HasSubstr("Sink")));
    // The burst ends on money, so the entry is for 10 money. The 2 and 3 energy spent earlier are
    // not sent, but they are not lost either.
    EXPECT_THAT(produce(MoneyConsumer(10), 0.6), StartsWith("pa:Sink Money 10 InGame ItemProduced"));
    // A free production brings no entry and does not release the energy still held.
    EXPECT_THAT(produce(FreeConsumer(), 0.6), Not(HasSubstr("Sink")));
    // The held energy goes out with the next burst that ends on energy: 2 + 3 + 1 = 6. Sending
    // clears the sum, so the production after it counts 1.
    EXPECT_THAT(produce(EnergyConsumer(1), 0.6), StartsWith("pa:Sink Energy 6 InGame ItemProduced"));
    EXPECT_THAT(produce(EnergyConsumer(1), 0.6), StartsWith("pa:Sink Energy 1 InGame ItemProduced"));
}

TEST_F(AnalyticsTest, FollowsTheAdvertService) {
    Open();
    IAdvertisementManager& adverts = AdvertService::Current();
    // The tests raise the service's events by hand with this request. Its reward data carries the
    // name "Daily", which the expected calls repeat.
    const auto request = std::make_shared<RewardRequest>(std::make_shared<RewardData>("Daily"), Action(), nullptr);
    EXPECT_EQ(Outcome([&] { adverts.RewardedVideoAdShowed.Raise(request); }), "se:EVENT_NAME_AD_CLICK, pa:Daily");
    EXPECT_THAT(Outcome([&] { adverts.RewardedVideoAdResult.Raise(RewardedResult::Closed, request); }),
                testing::MatchesRegex("pa:Ad FailedShow RewardedVideo .* Daily"));
    EXPECT_THAT(Outcome([&] { Game->Away(1); }), testing::MatchesRegex("pa:Daily, pa:Daily, se:ActivateApp.*"));

    // The revenue data must reach both services unchanged, number included, so the raw calls are
    // read here instead of the shortened list.
    adverts.AdRevenued.Raise({{"ad_source", "Local"}, {"value", 0.0012}});
    const std::vector<Json> impressions = TakeServiceCalls();
    ASSERT_EQ(impressions.size(), 2u);
    for (const Json& call : impressions)
        EXPECT_EQ(call["args"]["parameters"].dump(), R"({"ad_source":"Local","value":0.0012})");

    // Starting from 4 lets a single video reach the fifth. The list below is matched exactly, so
    // setting the counter to 4 must not produce calls of its own.
    PlayerData::Statistics().SetValue("RewardedVideos", 4);
    PlayerData::Statistics().RewardedVideos.Add(1);
    Game->Step();
    EXPECT_THAT(Calls(), ElementsAre("at:rw_watched_5", "aa:rw_watched_5", "ce:RewardedVideosCompleted",
                                     "cl:RewardedVideosCompleted_5", "se:rw_watched_5"));
}

/// Whether each of `wanted` is in the list, in that order.
MATCHER_P(HasInOrder, wanted, "") {
    // The search goes on from just after the last match. Other entries may lie between, and a name
    // wanted twice, like custom_screen_changed, needs two separate entries.
    auto next = arg.begin();
    for (const std::string& name : wanted) {
        if (next = std::find(next, arg.end(), name); next++ == arg.end())
            return false;
    }
    return true;
}
using Names = std::vector<std::string>;

// Makes one merge, serves the customer and returns to the home screen. Both tests below play it,
// so their results differ by the account alone. The long last wait comes before they read the
// backend, which events reach later than the queue.
constexpr char ServeAndLeave[] = "drag 1-4 2-4\nuntil DoneButton\ntap DoneButton\nwait 4\ntap BackButton\nwait 15";

TEST_F(AnalyticsTest, APlayersGameIsReportedInOrder) {
    Open();
    Play(ServeAndLeave);
    EXPECT_THAT(DataFolder::ReadFile(ServicesLog::FileName).value(), Not(HasSubstr("placeholder")));
    EXPECT_THAT(Calls(), HasInOrder(Names{"aa:CheckAndFix", "at:Start Production", "se:EVENT_NAME_ACTIVATED_APP",
        "ce:Segment", "cl:Screen_Board", "pa:Source Money 10 InGame CustomerCompleted", "ce:CustomerCompleted", "cl:Screen_Home"}));
    EXPECT_THAT(BackendEventNames(), HasInOrder(Names{"custom_screen_changed", "custom_customer_ready",
                                                      "custom_customer_completed", "custom_screen_changed"}));
    // Requests are kept in another table than events. The count is asserted first, since the next
    // line reads the first row.
    const auto saves = Game->Game().GetBackend().GetStore().Run("SELECT body FROM requests WHERE name = 'SaveAttribution'");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_THAT(saves[0]["body"].get<std::string>(), HasSubstr("Attribution.Organic"));
}

TEST_F(AnalyticsTest, AnAdministratorsGameIsMostlyHeldBack) {
    Open("set pref PushNotification 1\naccount tag Admin\naccount tag Tester");
    Play(ServeAndLeave);
    // Kept in a variable because a second read would find the log already emptied.
    const Names calls = Calls();
    EXPECT_THAT(calls, HasInOrder(Names{"at:Start Sandbox", "ce:CustomerCompleted"}));
    // Checked against each entry's whole text, so no service may hear of a currency, a screen or a
    // segment.
    EXPECT_THAT(calls, Not(Contains(testing::ContainsRegex("Source|Screen|Segment"))));
    EXPECT_THAT(BackendEventNames(), HasInOrder(Names{"custom_customer_ready", "custom_customer_completed"}));
    EXPECT_THAT(BackendEventNames(), Not(Contains("custom_screen_changed")));
}

/// An event that outgrows a batch is dropped, and those that carry the board are the largest.
TEST_F(AnalyticsTest, TheLargestEventsOfAFullBoardAtTheLastLevelStillArrive) {
    Game.emplace(Options{.TablesDirectories = {std::filesystem::path(VELMORA_PLAY_SCRIPTS) / "tables/quiet"}});
    Game->Launch();
    // Every event carries the statistics in its common part, so long numbers here make every
    // payload longer. They are set before start.inc, as Open() does with its account script.
    Play(R"(account data Statistics {"Level":30,"XP":99999,"Map":10,"Quest":9,"RewardedVideos":999,"Purchases":99,)"
         R"("MoneyReceived":9999999,"MoneySpent":9999999,"EnergyReceived":999999,"EnergySpent":999999,)"
         R"("DiamondReceived":99999,"DiamondSpent":99999})");
    Drive::Script::FromFile(std::filesystem::path(VELMORA_PLAY_SCRIPTS) / "start.inc").Run(*Game);
    for (int level = 26; level <= 30; ++level)
        PlayerData::Customers().AddCustomers(level);

    // A third of the cells hold producers, whose records are the longest.
    const Names producers{"CoffeePots", "Ovens", "Planters", "Stalls", "Looms", "Hives", "Carts"};
    Board& board = App::Get<GameMode>()->GetBoard();
    for (const Ref<Item>& item : board.GetItems())
        board.RemoveItem(item);
    // Fills all 9 × 7 = 63 cells: the first three rows with 21 producers, one kind per column, and
    // the other 42 cells with flowers. Flower levels repeat after 4, so columns 5 and 6 hold
    // levels 0 and 1.
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 7; ++column) {
            const Product product = row < 3 ? Product(producers[column], 4) : Product("Flowers", column % 5);
            board.AddItem({column, row}, ItemManager::CreateFromProduct(product), false);
        }
    }
    Game->Wait(1);

    // Three at once, so that the large events are waiting together when the queue is sent.
    for (int index = 0; index < 3; ++index)
        Hub().OnCustomerCompleted(Marlo, Prizes);
    // Noted in the test's results for reference; no limit is checked against it.
    RecordProperty("PayloadSize", Payload::SizeOf(Queue().back().Data.JSON()));
    EXPECT_TRUE(Game->WaitUntil([] { return Queue().empty(); }, 60));

    // An empty queue is not proof of arrival, as a dropped event leaves it too. The boards are
    // therefore counted in the backend's store, where each must still have its 63 cells.
    std::vector<std::size_t> boards;
    for (const Json& event : BackendEvents()) {
        if (event["name"] == "custom_customer_completed")
            boards.push_back(Json::parse(event["Board"].get<std::string>()).size());
    }
    EXPECT_THAT(boards, ElementsAre(63, 63, 63));
}

} // namespace
} // namespace Korvel::Merge
