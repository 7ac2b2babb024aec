/*
 * Plays timed events from their popup to their last reward, and checks what happens when one is
 * broken, ends, opens late or is no longer run. Each test writes a calendar, and sometimes event
 * definitions, launches a game that reads them, and then moves the clock with waits and restarts.
 * Progress is read from the stored record of the event, while popups and customers are checked
 * through scripts. In a record's rewards 1 is a tier that has been paid, 0 one that is won but
 * unpaid, and -1 one not yet reached.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "TemporaryFolder.h"
#include "board/mode/GameMode.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/config/DataService.h"
#include "data/events/EventsShowData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "data/rewards/CounterRewards.h"
#include "data/rewards/ItemReward.h"
#include "driver/Script.h"
#include "engine/ui/Input.h"
#include "framework/cache/CacheSystem.h"
#include "meta/events/kinds/CollectItemFromCustomerBoardGameEvent.h"
#include "meta/events/popups/EventPopup.h"
#include "widgets/App.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {
namespace {

using testing::ElementsAre;

/// A calendar entry for the hour in which the driver starts.
std::string Now(const std::string& name, const std::string& more = {}, int level = 1) {
    // The extra text goes in just before the closing brace, so it must begin with a comma, as in
    // ,"Orders":[[]]. The event runs for one hour, so a jump of more than 3600 seconds ends it.
    return fmt::format(R"("{}":{{"StartLevel":{},"StartHour":12,"Hours":1,"EveryHours":168,"NewsHours":0{}}})", name,
                       level, more);
}

class EventsTest : public testing::Test {
protected:
    /// A new player's game, in which these calendar entries run.
    void Launch(const std::string& calendar, const std::string& definitions = {}) {
        std::ofstream(Tables.Path / "Calendar.json") << "{" << calendar << "}";
        // Without definitions no Events.json is written to this folder, and the game is left with
        // those of the shared tables.
        if (!definitions.empty())
            std::ofstream(Tables.Path / "Events.json") << definitions;
        const std::filesystem::path shared = VELMORA_PLAY_SCRIPTS "/tables";
        Game.emplace(Options{.TablesDirectories = {shared / "quiet", shared / "events", Tables.Path}});
        Game->Launch();
        Play("set pref IntroCompleted 1");
    }
    void Play(const std::string& script) { Drive::Script::FromText(script).Run(*Game); }
    void Join() { Play("until EventPopup/StartButton\ntap EventPopup/StartButton\nwait 3"); }
    // Returns with the event's popup closed, so that calls can follow each other, one for each
    // tier won.
    void ClaimTier() {
        Play("until ClaimButton\ntap ClaimButton\nuntil ContinueButton\ntap ContinueButton\n"
             "until EventPopup/CloseButton\ntap EventPopup/CloseButton\nwait 1");
    }
    static BoardGameEventProgressData& Record(const std::string& name) { return BoardGameEventProgressData::Get(name); }

    TemporaryFolder Tables;
    std::optional<Drive::Driver> Game;
};

TEST_F(EventsTest, SpentDiamondsWinTiersThatArePaidOneAtATime) {
    Launch(Now("GemSpree"));
    Join();
    PlayerData::Currencies().Diamond.Add(500);
    // Spending counts and receiving does not: the progress is 110, not 500 or 610.
    PlayerData::Currencies().Diamond.Subtract(110);
    Play("wait 1\nexpect text ScoreText 10/10");
    EXPECT_EQ(Record("GemSpree").Progress(), 110);

    ClaimTier();
    // All three tiers are won at once, but one claim pays just the first of them. The others keep
    // their 0 until their own claims.
    EXPECT_THAT(Record("GemSpree").Rewards(), ElementsAre(1, 0, 0));
    Play("expect text ScoreText 30/30");
    ClaimTier();
    ClaimTier();
    Play("expect hidden EventCustomer");
    // Each tier paid its own energy once, 95 in all.
    EXPECT_EQ(PlayerData::Currencies().Energy.Value(), 10 + 25 + 60);
}

TEST_F(EventsTest, MergesOfTheEventsChainCountAndATierWithoutIconsCompletes) {
    Launch(Now("MergeMarathon"), R"({"MergeMarathon":{"Type":2,"ID":"Eggs","Progress":[{"Co":1,"Rws":[]}]}})");
    Join();
    // A merge of another chain is raised by hand and must not count. The drag that follows is a
    // real merge, and one is enough for the single tier, which has no rewards to show.
    App::Get<GameMode>()->Matched.Raise(App::Get<GameMode>(), {.Chain = "Coffees"});
    EXPECT_EQ(Record("MergeMarathon").Progress(), 0);
    Play("drag 1-4 2-4");
    ClaimTier();
    Play("expect hidden EventCustomer");
}

TEST_F(EventsTest, BrokenEventsAreSkippedAndAnUnknownGuestStillComes) {
    const std::string tiers = R"("Progress":[{"Co":1,"Rws":[]}])";
    // Of these four entries VipVisit alone brings somebody, although its guest has an unknown name
    // and its list of orders is empty. The others must not hold up the queue or put a customer in
    // the row.
    Launch(Now("Unheard") + "," + Now("Untyped") + "," + Now("CoinRush") + "," + Now("VipVisit", R"(,"Orders":[[]])"),
           fmt::format(R"({{"Unheard":{{"Type":1,{0}}},"Untyped":{{{0}}},"CoinRush":{{"Type":4,{0}}},
                           "VipVisit":{{"Type":4,"Name":"Nobody",{0}}}}})",
                       tiers));
    Join();
    Play("expect visible VIPCustomer\nexpect hidden VIPCustomer#2\nexpect hidden EventCustomer");
    EXPECT_FALSE(QueueCommandExecutor::IsStarted());
}

TEST_F(EventsTest, TheQueueGoesOnHoweverThePopupEnds) {
    Launch(Now("CoinRush") + "," + Now("VipVisit", R"(,"Orders":[[{"I":"Eggs","O":2}]])"));
    Play("until BoardEventPopupItem/StartButton");
    // Hidden from outside, without a tap on any of its buttons. The queue must notice that too, or
    // the popup of the next event would never come.
    PopupService::GetPopup<EventPopup>()->Hide();
    Play("until VIPEventPopupItem/StartButton");
    Join();
    PlayerData::Currencies().Money.Add(150);

    // Both have ended with a tier won: the claim of one fails, and the other has none.
    Play("wait 1\nrestart 90000\nfail ClaimEvents\n"
         "until BoardEventPopupItem/StartButton\ntap BoardEventPopupItem/StartButton\n"
         "until VIPEventPopupItem/StartButton\ntap VIPEventPopupItem/StartButton\nwait 2");
    EXPECT_FALSE(QueueCommandExecutor::IsStarted());
    EXPECT_TRUE(Input::IsEnabled());
    EXPECT_EQ(PlayerData::Currencies().Diamond.Value(), 30);
    // The failed claim leaves the event as it was: still started, with its first tier won and
    // unpaid, so that it can be claimed later.
    EXPECT_EQ(Record("CoinRush").State(), GameEventState::Start);
    EXPECT_THAT(Record("CoinRush").Rewards(), ElementsAre(0, -1, -1, -1));
}

TEST_F(EventsTest, AnEventThatALevelOpensShowsAtOnce) {
    Launch(Now("CoinRush", {}, 2));
    Play("wait 8\nwait 2\nexpect hidden CoinRushButton");
    // As much experience as level 1 holds, which brings the player to level 2, where the event
    // opens.
    XPReward(DataService::Current().GetMaxXP(1)).Execute(false);
    Game->Wait(0.1);
    // The popup of the new level and that of the event it opens have to come in the same run of
    // the queue.
    QueueCommandExecutor::Begin();
    Play("until LevelUpPopup/ClaimButton\ntap LevelUpPopup/ClaimButton\nuntil EventPopup/CloseButton");
    EXPECT_EQ(Record("CoinRush").State(), GameEventState::Start);
}

TEST_F(EventsTest, AGuestWhosePopupCouldNotShowWhileItWaitedShowsItOnceItRuns) {
    // Starts at 12.1 hours, six minutes after the full hour, and is announced up to an hour ahead.
    // The game thus knows of it before it runs.
    Launch(R"("VipVisit":{"StartLevel":1,"StartHour":12.1,"Hours":1,"EveryHours":168,"NewsHours":1,
                         "Orders":[[{"I":"Eggs","O":2}]]})");
    Play("wait 10\nexpect hidden EventPopup");
    // The popup is still owed: not having been able to show must not be recorded as shown.
    EXPECT_TRUE(CacheSystem::Read<EventsShowData>()->CanShowed("VipVisit"));

    // It begins while the game runs, and the next run of the queue brings its popup.
    Play("wait 360");
    QueueCommandExecutor::Begin();
    Play("until VIPEventPopupItem/StartButton");
    EXPECT_FALSE(CacheSystem::Read<EventsShowData>()->CanShowed("VipVisit"));
}

TEST_F(EventsTest, CurrencyOfAnEventThatIsNoLongerRunBecomesEnergy) {
    Launch(Now("CrackerHunt"));
    Join();
    PlayerData::EarnedItems().Add({"SootwickCrackers", 3});
    ASSERT_TRUE(PlayerData::Storage().AddItem(DataService::Current().GetDefaultData({"SootwickCrackers", 4})));
    // Two hours on, the event is over. Each item changes its chain and keeps its level, so the
    // earned level 3 becomes Energy-3 and the stored level 4 becomes Energy-4.
    Play("restart 7200\nwait 8\nexpect cell 1-6 Energy-2");
    EXPECT_THAT(PlayerData::EarnedItems().Items(), ElementsAre(EarnedItemData("Energy", 3)));
    EXPECT_EQ(Product(*PlayerData::Storage().Items().at(0)), Product("Energy", 4));
    // Its progress stays, for a run that the backend may yet list again.
    EXPECT_EQ(Record("CrackerHunt").State(), GameEventState::Start);
}

/// Won rewards are the player's: a run that ended in play with tiers unpaid offers them at the next start, as one
/// that ended while the game was closed does.
TEST_F(EventsTest, TiersWonInARunThatEndedInPlayAreOfferedAtTheNextStart) {
    for (const bool isEndedInPlay : {false, true}) {
        SCOPED_TRACE(isEndedInPlay ? "ended in play" : "ended while closed");
        Launch(Now("CoinRush"));
        Join();
        // Enough for the first two of the four tiers.
        PlayerData::Currencies().Money.Add(450);
        Play("wait 1");
        ASSERT_THAT(Record("CoinRush").Rewards(), ElementsAre(0, 0, -1, -1));
        if (isEndedInPlay) {
            // The run ends while the game runs, and its claim is opened and left.
            Play("away 3700\nwait 2\ntap BackButton\nuntil CoinRushButton\ntap CoinRushButton\n"
                 "until EventPopup/StartButton\nexpect text EventPopup/StartButton Claim");
            ASSERT_EQ(Record("CoinRush").State(), GameEventState::End);
        }
        // Both ways reach the same time: 3700 seconds away and 40 more make the 3740 of the game
        // that was closed throughout.
        Play(isEndedInPlay ? "restart 40" : "restart 3740");
        Play("wait 8\nuntil CoinRushButton\ntap CoinRushButton\nuntil EventPopup/StartButton\n"
             "expect text EventPopup/StartButton Claim");
        // Read right before the claim, so that energy gained during the earlier waits is not taken
        // for a reward.
        const int energy = PlayerData::Currencies().Energy.Value();
        Play("tap EventPopup/StartButton\nwait 4");
        EXPECT_THAT(Record("CoinRush").Rewards(), ElementsAre(1, 1, -1, -1));
        EXPECT_EQ(PlayerData::Currencies().Energy.Value(), energy + 20);
        EXPECT_THAT(PlayerData::EarnedItems().Items(), testing::Contains(EarnedItemData("ProducerCards", 1)));
        // Ends this game before the next pass writes its calendar and launches another.
        Game.reset();
    }
}

TEST_F(EventsTest, CustomersTipByTheirMoneyAndTools) {
    Launch({});
    Play("wait 8");
    struct Case {
        int PlayerLevel;
        int ToolLevel;
        float MoneyDivide;
        int Tip;
    };
    // The first row and the last differ in the money alone: 100 coins divided by 50 add 2 to the 6
    // that the tools bring, and a divisor of 0 adds nothing instead of being divided by. Without
    // those 2, the tools bring 12 at player level 18 and 23 at tool level 9.
    for (const Case& row : {Case{12, 2, 50, 8}, Case{18, 2, 50, 14}, Case{12, 9, 50, 25}, Case{12, 2, 0, 6}}) {
        const auto definition = std::make_shared<CollectItemFromCustomerEventData>();
        definition->MoneyDivide = row.MoneyDivide;
        definition->ToolDivide = 10;
        // The tip depends on the player's level as well, so it is set before the amount is asked
        // for.
        StatisticsData::SetValue("Level", row.PlayerLevel);
        const ProgressiveBoardGameEvent::Rewards rewards{
            std::make_shared<MoneyReward>(100), std::make_shared<ItemReward>(Product("Builds", row.ToolLevel), 3),
            std::make_shared<ItemReward>(Product("Eggs", 1), 1)};
        EXPECT_EQ(CollectItemFromCustomerBoardGameEvent(definition).GetCurrencyAmount(rewards), row.Tip);
    }
}

} // namespace
} // namespace Korvel::Merge
