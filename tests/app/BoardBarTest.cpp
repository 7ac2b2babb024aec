#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>

#include "SlowVideos.h"
#include "TemporaryFolder.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/CurrencyData.h"
#include "data/items/MatchIDFactory.h"
#include "data/player/PlayerData.h"
#include "data/rewards/CounterRewards.h"
#include "data/rewards/ItemReward.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertService.h"
#include "framework/cache/CacheSystem.h"
#include "ui/board/itempopup/InfoPopupManager.h"
#include "ui/board/itempopup/ProducerListing.h"
#include "ui/popups/EnergyPopup.h"
#include "widgets/adverts/RewardedVideosRuleData.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {
namespace {

using testing::ElementsAre;

// Takes the tracker's place and notes the overridden reports as short lines such as "removed
// Eggs-2". Since the tests compare the whole list, a report made twice or out of order fails them.
struct Reports : AnalyticsTracker, Object {
    void Add(std::string_view what, const Product& item) {
        Lines.push_back(fmt::format("{} {}", what, MatchIDFactory::ToID(item)));
    }
    void OnItemRemoved(const Product& item) override { Add("removed", item); }
    void OnItemUndoRemoved(const Product& item) override { Add("restored", item); }
    void OnCooldownSkipped(const Product& item, const Consumer&) override { Add("cooldown", item); }
    void OnDuplicateSkipped(const Product& item, const Consumer&) override { Add("duplicate", item); }
    void OnLockedRewardedSkipped(const Product& item) override { Add("lock video", item); }
    void OnOutOf(const std::string& currency, const std::string& place, const Product& item) override {
        Add(currency + " " + place, item);
    }

    std::vector<std::string> Lines;
};

/// Sells the third level of eggs.
struct EggSale : IFlashSales, Object {
    // Levels count from 0, so the third one is 2. The sale is still returned when `Left` has
    // reached 0; hiding the button is up to whoever reads that number.
    std::optional<FlashSale> FindSale(const Product& product) override {
        if (product != Product("Eggs", 2))
            return std::nullopt;
        return FlashSale{0, std::make_shared<ItemReward>(product, 1), ConsumerType::Diamonds, Left};
    }
    void Sell(int) override {
        // The count drops before the event is raised, so that listeners who ask again see the new
        // number.
        --Left;
        SalesChanged.Raise();
    }

    int Left = 2;
};

class BoardBarTest : public testing::Test {
protected:
    /// The game on that saved board, for a player who has reached the videos and the shop.
    void Open(const std::string& board, const std::string& sales = "{}") {
        const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
        // The sales table has to be on disk before the game is built, since its folder is among
        // the tables the game is given.
        std::ofstream(Tables.Path / "Sales.json") << sales;
        Game.emplace(
            Options{.TablesDirectories = {scripts / "tables/quiet", scripts / "tables/producers", Tables.Path}});
        Game->Launch();
        Play(fmt::format("account data Board {}\naccount data Statistics {{\"Level\":12}}\ninclude {}/start.inc", board,
                         VELMORA_PLAY_SCRIPTS));
        // Swapped in after the opening script, so nothing reported during the opening ends up in
        // `Lines`.
        AdvertService::Initialize(Adverts);
        AnalyticsTracker::Install(Reported);
    }
    void Play(const std::string& script) { Drive::Script::FromText(script).Run(*Game); }
    // Gives script text that lets the screen settle and then compares it with a stored tree. It
    // ends in a line break so that more steps can be joined on.
    static std::string Shot(const std::string& name) {
        return fmt::format("wait 1\nexpect tree all {}/trees/{}\n", VELMORA_PLAY_SCRIPTS, name);
    }

    SlowVideos Adverts;
    Reports Reported;
    TemporaryFolder Tables;
    // Declared last and so destroyed first, while the adverts, the tracker and the tables folder
    // still exist.
    std::optional<Drive::Driver> Game;
};

TEST_F(BoardBarTest, AnUndoUsesTheNearestCellAndIsSpentOnAFullBoard) {
    Open(R"({"3-4":{"I":"Eggs","O":2}})");
    Board& board = GameMode::Current()->GetBoard();
    const auto put = [&](Coord cell) { board.AddItem(cell, ItemManager::CreateFromProduct({"Coffees", 0}), false); };

    // The pool hands the removed item out again, as a coffee.
    Play("tap 3-4\ntap RemoveButton");
    // Fills the cell the eggs came from, so the undo has to settle for a neighbour, 2-4. Cells are
    // written column first.
    put({3, 4});
    Play("tap UndoRemoveButton\nexpect cell 2-4 Eggs-2\nwait 1\ntap 2-4\ntap RemoveButton");
    // Leaves no room at all, 2-4 included. The undo then restores nothing and reports nothing, yet
    // its button goes away: the chance is used up.
    while (board.IsAvailable())
        put(board.GetEmptyCoord({0, 0}));
    Play("tap UndoRemoveButton\nexpect cell 2-4 Coffees-0\nexpect hidden UndoRemoveButton");

    EXPECT_THAT(Reported.Lines, ElementsAre("removed Eggs-2", "restored Eggs-2", "removed Eggs-2"));
}

TEST_F(BoardBarTest, WaitsAreSkippedForTheirPrice) {
    Open(R"({"3-4":{"I":"Ovens","O":3},"0-0":{"I":"Money","O":1,"Ob":{"Type":5,"Du":60,"C":{"Type":3}}}})");
    Diamond& diamonds = PlayerData::Currencies().Diamond;
    const int before = diamonds.Value();

    Play("tap 3-4\ntap 3-4\ntap 3-4\n" + Shot("skip-cooldown") + R"(
        tap InfoBar/SkipButton
        expect hidden InfoBar/SkipButton
        tap 0-0
        expect text SkipButtonText Get
        )" +
         Shot("skip-bubble") + R"(
        tap InfoBar/SkipButton
        expect hidden BubbleObstacle 1
        expect cell 0-0 Money-1)");
    // The cooldown and the bubble were each paid for once, three diamonds in all.
    EXPECT_EQ(before - diamonds.Value(), 2 + 1);

    // With no diamonds left, the same tap opens the diamond popup and reports the shortage in
    // place of a skip.
    diamonds.Subtract(diamonds.Value());
    Play("tap 3-4\ntap 3-4\nwait 1\ntap InfoBar/SkipButton\nexpect visible DiamondPopup 1");
    EXPECT_THAT(Reported.Lines, ElementsAre("cooldown Ovens-3", "duplicate Money-1", "Diamonds CooldownSkip Ovens-3"));
}

TEST_F(BoardBarTest, TheWordsOnItsButtonsStayWithinItsRim) {
    Open(R"({"3-4":{"I":"Eggs","O":2},"0-0":{"I":"Money","O":1,"Ob":{"Type":5,"Du":60,"C":{"Type":3}}}})",
         R"({"Eggs": {"2": {"Type": 0, "A": 5}}})");
    constexpr float Rim = 12;
    const auto within = [](const std::string& label) {
        const auto shown = Drive::Target(label).VisibleNodes();
        // A label that is not on screen counts as a failure, and the check ends before the first
        // node is read.
        if (shown.empty())
            return false;
        const Rect bar = Drive::Target("BoardBar/InfoBar").VisibleNodes().at(0)->Bounds();
        const Rect bounds = shown[0]->Bounds();
        return bounds.Min.Y >= bar.Min.Y + Rim && bounds.Max.Y <= bar.Max.Y - Rim;
    };
    Play("tap 3-4\nwait 0.5");
    EXPECT_TRUE(within("InfoBar/SellButton/Caption"));
    Play("tap 0-0\nwait 0.5");
    EXPECT_TRUE(within("SkipButtonText"));
}

TEST_F(BoardBarTest, OneLockOpensAtATimeAndAVideoHaltsIt) {
    Open(R"({"3-4":{"I":"RewardCrates","O":0},"0-0":{"I":"RewardCrates","O":0}})");
    // While 3-4 is unlocking, the other crate offers no lock button. The wait of 200 passes with
    // the video open and the lock still closed.
    Play(R"(
        tap 3-4
        expect hidden InfoBar/SkipButton
        tap LockedButton
        expect visible InfoBar/SkipButton
        expect hidden LockedButton
        tap 0-0
        expect text InfoText Another one is already unlocking.
        expect hidden LockedButton
        tap 3-4
        )" +
         Shot("skip-lock") + R"(
        tap RewardedButton
        wait 200
        expect visible InfoBar/SkipButton)");
    // Closing the video early lets the countdown go on, and the lock opens within 125. The second
    // crate's video is watched to the end and opens it at once, which is why the list has a single
    // line.
    Adverts.Requests.back()->Failed(RewardedResult::Closed);
    Play("expect hidden InfoBar/SkipButton 125\ntap 0-0\ntap LockedButton\nwait 1\ntap RewardedButton");
    Adverts.Requests.back()->Succeed();
    Play("expect hidden InfoBar/SkipButton");

    EXPECT_THAT(Reported.Lines, ElementsAre("lock video RewardCrates-0"));
    EXPECT_EQ(CacheSystem::Read<RewardedVideosLockedRuleData>()->GetLimit(), 2);
}

TEST_F(BoardBarTest, BuyButtonsFollowTheFlashSales) {
    Open(R"({"3-4":{"I":"Eggs","O":2}})");
    EggSale sale;
    InfoPopupManager::SetFlashSales(sale);

    Play("tap 3-4\ntap InfoBar/InfoButton\n" + Shot("info-popup-sale") + R"(
        tap ItemInfoCell/Button
        expect pref EarnedItemsPlayerData /Items/0/I Eggs
        expect visible ShowStoreButton)");
    // The button in the popup sold one of the two.
    EXPECT_EQ(sale.Left, 1);

    // The last one is bought in the shop, over the popup.
    sale.Sell(0);
    Play("expect hidden ItemInfoCell/Button\nexpect hidden ShowStoreButton");
}

TEST_F(BoardBarTest, AProducerListsItsLikeliestProductsFirst) {
    // A null entry, which names no item, is neither listed nor counted in the chances.
    std::ofstream(Tables.Path / "Producers.json") << R"({"RewardCrates":{
        "0":{"Prs":[null,{"Pr":{"I":"Eggs","O":0},"W":1},{"Pr":{"I":"Eggs","O":1},"W":4},{"Pr":{"I":"Eggs","O":2},"W":1}]},
        "1":{"Prs":[{"Pr":{"I":"Eggs","O":2}},null,{"Pr":{"I":"Eggs","O":3}}]}}})";
    Open(R"({"3-4":{"I":"Eggs","O":2}})");

    // The weights 1, 4 and 1 add up to 6, giving 4/6 = 66.7 and 1/6 = 16.7 percent. Equal chances
    // keep the table's order, level 0 before level 2. The next level yields levels 2 and 3, and as
    // 2 is already produced, 3 is all it adds.
    const ProducerListing listing = ProducerListing::Of({"RewardCrates", 0}, {});
    EXPECT_THAT(listing.Produces, ElementsAre(Product("Eggs", 1), Product("Eggs", 0), Product("Eggs", 2)));
    EXPECT_THAT(listing.Chances, ElementsAre(66.7f, 16.7f, 16.7f));
    EXPECT_THAT(listing.NextLevelAdds, ElementsAre(Product("Eggs", 3)));
}

TEST_F(BoardBarTest, AVideoRefillsAndHoldsTheInputOnlyWhileIconsFly) {
    Open(R"({"3-4":{"I":"Eggs","O":2}})");
    const int before = PlayerData::Currencies().Energy.Value();
    Play("tap EnergyCollector\n" + Shot("energy-popup-from-bar") + "tap RewardButton");
    // A video that fails leaves the popup usable, so the same button is tapped again.
    Adverts.Requests.back()->Failed(RewardedResult::Closed);
    Play("wait 1\ntap EnergyPopup/RewardButton");
    Adverts.Requests.back()->Succeed();
    // The energy is added at once, while the input stays off until the icons have landed.
    EXPECT_EQ(PlayerData::Currencies().Energy.Value(), before + 25);
    EXPECT_FALSE(Input::IsEnabled());
    Play("wait 3\nexpect hidden EnergyPopup");
    EXPECT_TRUE(Input::IsEnabled());

    // A reward of 0 must not leave the input switched off.
    PopupService::GetPopup<EnergyPopup>()->ExecuteReward(*std::make_shared<EnergyReward>(0),
                                                         ConsumerType::RewardedVideos);
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(BoardBarTest, TheRefillPriceDoublesUpToItsLimit) {
    Open(R"({"3-4":{"I":"Eggs","O":2}})");
    std::vector<int> prices;
    // The price is read before the step to the next one, so the list starts at 10. It doubles to
    // 80 and stays there.
    for (int refill = 0; refill < 5; ++refill, EnergyPopup::NextConsumer())
        prices.push_back(EnergyPopup::GetConsumerCost());
    EXPECT_THAT(prices, ElementsAre(10, 20, 40, 80, 80));
}

} // namespace
} // namespace Korvel::Merge
