/*
 * Changes the board while a producer waits for its price or a bubble for its end, and checks that
 * the late answer or timer does no harm to what is there by then. Scripts play the taps and waits,
 * while the tests reach into the live board for what a script does not do here: answering a price
 * late, removing items and pausing bubbles. Open must come first in each test, as it creates the
 * driver that everything else uses.
 */
#include <gmock/gmock.h>

#include "board/Board.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/Boosters.h"
#include "board/items/ItemManager.h"
#include "board/producers/ProducerItem.h"
#include "data/prices/FreeConsumers.h"
#include "driver/Driver.h"
#include "driver/Script.h"

namespace Korvel::Merge {
namespace {

/// A price that is paid when the test says so, as a video is when it ends.
struct SlowPrice : FreeConsumer {
    // Keeps the callback instead of answering it, which leaves the producer waiting for as long as
    // the test likes.
    void OnExecuted(const Success& success) override { Answer = success; }

    // Set when the price is executed, so a test must tap the producer before it calls this.
    Success Answer;
};

/// What happens to producers and bubbles when the board changes under them.
class InterruptionTest : public testing::Test {
protected:
    void Open(const std::string& board) {
        const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
        Game.emplace(Options{.TablesDirectories = {scripts / "tables/quiet", scripts / "tables/producers"}});
        Game->Launch();
        Play("account data Board " + board);
        Drive::Script::FromFile(scripts / "start.inc").Run(*Game);
    }
    void Play(const std::string& script) { Drive::Script::FromText(script).Run(*Game); }

    static Board& TheBoard() { return GameMode::Current()->GetBoard(); }
    // The cell must hold a producer. The caller shares the price, and so can still answer it once
    // that producer has left the board.
    static std::shared_ptr<SlowPrice> ChargeSlowly(Coord cell) {
        const auto price = std::make_shared<SlowPrice>();
        TheBoard().GetItem(cell).As<BaseProducerItem>()->GetConsumer().Initialize(false, price);
        return price;
    }

    std::optional<Drive::Driver> Game;
};

constexpr char BubbledCoins[] = R"({"3-4":{"I":"Money","O":1,"Ob":{"Type":5,"Du":20,"C":{"Type":3}}}})";

TEST_F(InterruptionTest, AProducerThatBreaksOpenStaysUntilItsVideoIsWatched) {
    Open(R"({"3-4":{"I":"PiggyBanks","O":0,"In":9}})");
    const auto price = ChargeSlowly({3, 4});
    Play("tap 3-4\ntap 3-4");
    price->Answer(false);
    // After a refusal the producer is still selected, so one tap is enough to ask again.
    Play("wait 1\nexpect cell 3-4 PiggyBanks-0\nexpect pref BoardPlayerData /JSON/3-4/I PiggyBanks\ntap 3-4");
    price->Answer(true);
    Play("expect cell 3-4 Cakes-0");
}

TEST_F(InterruptionTest, AVideoMakesNothingIfTheBoardHasFilledOrTheProducerHasGone) {
    Open(R"({"3-4":{"I":"Pans","O":3}})");
    const auto price = ChargeSlowly({3, 4});
    Play("tap 3-4\ntap 3-4");
    Board& board = TheBoard();
    // Fills each free cell while the price is unanswered, so that the product has nowhere to go
    // when the answer comes.
    while (board.IsAvailable())
        board.AddItem(board.GetEmptyCoord({3, 4}), ItemManager::CreateFromProduct({"Breads", 0}), false);
    price->Answer(true);
    EXPECT_THAT(board.GetItems([](Item& item) { return item.ID() == "Eggs"; }), testing::IsEmpty());

    // The pool hands the same object out again, as another producer.
    board.RemoveItem(board.GetItem({0, 0}));
    // Asks again with 0-0 as the only free cell. The producer is then replaced before the answer,
    // so a product in 0-0 would mean that the new one had taken the old one's answer.
    Play("tap 3-4");
    board.RemoveItem(board.GetItem({3, 4}));
    board.AddItem({3, 4}, ItemManager::CreateFromProduct({"Pans", 3}), false);
    price->Answer(true);
    Play("expect cell 0-0 empty");
}

TEST_F(InterruptionTest, ABubbleEndsWithItsItemAndLeavesNoCopy) {
    Open(BubbledCoins);
    TheBoard().RemoveItem(TheBoard().GetItem({3, 4}));
    // The wait outlasts the bubble's 20 seconds, so a timer that outlived the item would show by
    // filling the cell.
    Play("expect hidden BubbleObstacle\nwait 25\nexpect cell 3-4 empty");
}

TEST_F(InterruptionTest, APausedBubbleWaitsForTheVideoButGainsNoTime) {
    Open(BubbledCoins);
    const Ref<BubbleObstacle> bubble = DuplicateObstacleBooster::GetObstacle(TheBoard().GetItem({3, 4}));
    bubble->Pause(true);
    // 25 seconds are more than the bubble's 20, yet it holds while paused. Once resumed it ends
    // without a further wait, as the pause added no time.
    Play("wait 25\nexpect cell 3-4 Money-1");
    bubble->Pause(false);
    Play("expect cell 3-4 Eggs-0");
}

TEST_F(InterruptionTest, WhatTakesTheCellOfAnItemThatEndsInMidDragStaysThere) {
    Open(R"({"3-4":{"I":"Eggs","O":2,"Ob":{"Type":5,"Du":60,"C":{"Type":3}}}})");
    Board& board = TheBoard();
    const auto moveTo = [&](int row) { Game->Send(WindowEvents::PointerMoved{board.GetWorldPosition({3, row})}); };
    Game->Send(WindowEvents::PointerDown{board.GetWorldPosition({3, 4})});
    moveTo(5);
    moveTo(6);
    ASSERT_TRUE(board.GetItem({3, 4})->IsDrag());

    // Like a bubble whose time is up, this frees an object that the pool hands straight back.
    DuplicateObstacleBooster::GetObstacle(board.GetItem({3, 4}))->Remove();
    // The pointer is still down and goes on to 3-7, but the item that now stands on 3-4 must not
    // follow it.
    moveTo(7);
    Game->Send(WindowEvents::PointerUp{board.GetWorldPosition({3, 7})});
    Play("wait 1\nexpect cell 3-4 Eggs-2");
    EXPECT_FALSE(board.GetItem({3, 4})->IsMoving());
    Play("drag 3-4 0-0\nexpect cell 0-0 Eggs-2");
}

} // namespace
} // namespace Korvel::Merge
