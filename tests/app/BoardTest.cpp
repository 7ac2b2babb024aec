/*
 * Checks the rules of the merge board in a running game: the search for a free cell and for a
 * pair, the hint, the save, cards, sales and selection. Before each test the fixture launches the
 * game, runs the start script and clears the board, so that a test begins with empty cells. Items
 * are mostly set up by direct calls, while gestures go through short driver scripts, and both act
 * on the same board and clock, so the order of steps within a test matters.
 */
#include "board/Board.h"

#include <gmock/gmock.h>

#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/Seller.h"
#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"
#include "board/mode/SearchItemManager.h"
#include "board/powerups/PowerUpManager.h"
#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/Reward.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "ui/popups/EnergyPopup.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The game on an empty board.
class BoardTest : public testing::Test {
protected:
    BoardTest() {
        Game.Launch();
        Drive::Script::FromFile(Scripts / "start.inc").Run(Game);
        for (const Ref<Item>& item : GetBoard().GetItems())
            GetBoard().RemoveItem(item);
    }

    static GameMode& Mode() { return GameMode::Current(); }
    static Board& GetBoard() { return Mode().GetBoard(); }
    static Item& Put(Coord cell, std::string id, int order) {
        return Mode().CreateItem(cell, Product(std::move(id), order), false, false);
    }
    // Each Put has to take a cell, or the loop would not end. A full board is left as it is.
    static void Fill() {
        while (GetBoard().IsAvailable())
            Put(GetBoard().GetEmptyCoord({0, 0}), "Breads", 0);
    }
    /// As "0-0 1-0", or "none".
    static std::string FindPair(bool withHelpers = true) {
        const auto pair = Mode().GetSearchItemManager().GetAnyMatchingItems({}, withHelpers, withHelpers);
        return pair ? CoordFormat::Get(pair->first->GetCoord()) + " " + CoordFormat::Get(pair->second->GetCoord())
                    : "none";
    }
    // The cell must hold an item, since the result of GetItem is dereferenced. A power-up of
    // another kind counts as 0.
    static int ExtraUses(Coord cell) {
        const auto uses = PowerUpManager::GetPowerUp(*GetBoard().GetItem(cell)).As<ExtendedUsagePowerUp>();
        return uses ? uses->Count() : 0;
    }
    // The added wait gives moves and merges half a second to finish before the test looks at the
    // board.
    void Play(const std::string& script) { Drive::Script::FromText(script + "\nwait 0.5").Run(Game); }

    // Has to stand before Game, whose initializer reads it: members are initialized in the order
    // of their declaration.
    const std::filesystem::path Scripts = VELMORA_PLAY_SCRIPTS;
    Drive::Driver Game{Options{.TablesDirectories = {Scripts / "tables/quiet"}}};
};

/// The order in which a node is drawn: that of the nearest of its ancestors which sets one.
int DrawingOrder(const Node& node) {
    for (const Node* place = &node; place; place = place->Parent().Get()) {
        if (place->SortingOrder())
            return *place->SortingOrder();
    }
    return 0;
}

std::vector<Ref<Text>> Showing(const std::string& text) {
    std::vector<Ref<Text>> labels = Scene::Root().GetAllInChildren<Text>();
    std::erase_if(labels, [&](const Ref<Text>& label) { return label->GetText() != text; });
    return labels;
}

TEST_F(BoardTest, AFloatingTextShowsOnceHoweverOftenItIsRepeatedAndLiesUnderThePopups) {
    Put({3, 4}, "Pans", 3);
    Fill();
    Play("tap 3-4\ntap 3-4\ntap 3-4\ntap 3-4");
    const auto full = Showing("The board is full");
    ASSERT_EQ(full.size(), 1u);

    PopupService::GetPopup<EnergyPopup>()->Show();
    Play("wait 1");
    EXPECT_LT(DrawingOrder(full[0]->GetNode()), DrawingOrder(PopupService::GetPopup<EnergyPopup>()->GetNode()));
}

TEST_F(BoardTest, TheNearestFreeCellIsLeftRightAboveBelowAndThenFartherOut) {
    // Each cell found is filled at once, which forces the next search farther out. After the four
    // neighbours come those of the left one (1-4, 2-3, 2-5) and then 5-4 beyond the right one, as
    // in a breadth-first walk.
    for (const Coord expected : {Coord{3, 4}, {2, 4}, {4, 4}, {3, 3}, {3, 5}, {1, 4}, {2, 3}, {2, 5}, {5, 4}}) {
        ASSERT_EQ(GetBoard().GetEmptyCoord({3, 4}), expected) << expected.ToString();
        Put(expected, "Breads", 0);
    }
    Fill();
    EXPECT_EQ(GetBoard().GetEmptyCoord({3, 4}), Coord::Default);
    // The one free cell is now the corner farthest from 0-0, so the search has to cover the whole
    // board to find it.
    GetBoard().RemoveItem(GetBoard().GetItem(Coord{6, 8}));
    EXPECT_EQ(GetBoard().GetEmptyCoord({0, 0}), (Coord{6, 8}));
}

TEST_F(BoardTest, APairNeedsAFreeItemAndALoneItemGoesFirstWithABooster) {
    Put({0, 0}, "Eggs", 0).SetLocked(true);
    Item& second = Put({1, 0}, "Eggs", 0);
    // The free item comes first in the pair although the locked one lies in the earlier cell.
    EXPECT_EQ(FindPair(), "1-0 0-0");
    second.SetLocked(true);
    EXPECT_EQ(FindPair(), "none");
    second.SetLocked(false);
    second.SetMergeLocked(true);
    EXPECT_EQ(FindPair(), "none");
    second.SetMergeLocked(false);

    Put({2, 0}, "Eggs", 2);
    Put({3, 0}, "Jokers", 3);
    // Eggs-2 has no equal on the board, yet with helpers it pairs with the joker and goes ahead of
    // the plain pair of Eggs-0.
    EXPECT_EQ(FindPair(), "2-0 3-0");
    EXPECT_EQ(FindPair(false), "1-0 0-0");
}

TEST_F(BoardTest, TheHintComesAfterItsDelayAndGoesWithADragOrAMergeLock) {
    Item& first = Put({0, 0}, "Eggs", 0);
    Item& second = Put({4, 0}, "Eggs", 0);
    // Has no partner, so it can be dragged later without touching the hinted pair.
    Put({3, 6}, "Breads", 0);
    const Node& icon = first.View().Icon().GetNode();
    const float delay = Mode().GetHintManager().Delay();

    Game.Wait(delay);
    EXPECT_FALSE(first.OverrideSorting());
    Game.Wait(1);
    // The two icons lean towards each other: the one in column 0 to the right, the one in column 4
    // to the left.
    EXPECT_GT(icon.LocalPosition().X, 0);
    EXPECT_LT(second.View().Icon().GetNode().LocalPosition().X, 0);

    Play("drag 3-6 3-7");
    EXPECT_EQ(icon.LocalPosition(), Vector2{});
    EXPECT_FALSE(first.OverrideSorting());

    Game.Wait(delay + 1);
    ASSERT_TRUE(first.OverrideSorting());
    // No time passes between the lock and the checks, so the hint must end within the call and put
    // the icon's scale back.
    second.SetMergeLocked(true);
    EXPECT_FALSE(first.OverrideSorting());
    EXPECT_EQ(icon.Scale(), (Vector2{1, 1}));
}

TEST_F(BoardTest, TheSaveWaitsForAQuietMomentUnlessTheStoreCommitsAndKeepsEmptiedCells) {
    const auto saved = [] { return PlayerData::Board().JSON(); };
    Game.Wait(3);
    Item& egg = Put({2, 3}, "Eggs", 0);
    EXPECT_THAT(saved(), Not(HasSubstr("Eggs")));
    Game.Wait(0.6);
    EXPECT_THAT(saved(), HasSubstr(R"("2-3":{"I":"Eggs","O":0,"Lc":false})"));

    GetBoard().Swap(egg, Put({2, 4}, "Breads", 1));
    // Lets the egg be stored in 2-4. Otherwise the record could still name it in 2-3 from the
    // first save, and the check after the commit would prove nothing.
    Game.Wait(3);
    GetBoard().Swap(egg, GetBoard().GetItem(Coord{2, 3}));
    Preferences::Committing().Raise();
    EXPECT_THAT(saved(), HasSubstr(R"("2-3":{"I":"Eggs")"));

    GetBoard().RemoveItem(egg);
    // Run without Play, whose half second of waiting could bring the ordinary save and hide
    // whether losing focus saves by itself.
    Drive::Script::FromText("focus off").Run(Game);
    EXPECT_THAT(saved(), HasSubstr(R"("2-3":null)"));
}

TEST_F(BoardTest, CardsAddUpAndNeverRunTheRuleOfTheProducerUnderThem) {
    Put({0, 0}, "Pans", 3);
    Put({1, 0}, "ProducerCards", 0);
    Put({2, 0}, "ProducerCards", 1);
    Play("drag 1-0 0-0");
    Play("drag 0-0 2-0");
    EXPECT_TRUE(GetBoard().IsEmpty({0, 0}));
    // The first card gave 2 uses and the second adds 5. The producer was dragged onto the card, so
    // the sum is found in the card's cell.
    EXPECT_EQ(ExtraUses({2, 0}), 2 + 5);

    // A trunk has a merge rule of its own, for the key that it wants. It is a producer, and no crate.
    Put({0, 4}, "Trunks", 0);
    Put({1, 4}, "Keys", 2);
    Put({2, 4}, "ProducerCards", 0);
    Play("wait 0.1\ndrag 1-4 0-4");
    Play("drag 2-4 0-4\nexpect cell 0-4 Trunks-0\nexpect cell 2-4 empty");
    EXPECT_EQ(ExtraUses({0, 4}), 2);
}

TEST_F(BoardTest, UndoingASaleUsesTheCellOfTheSaleAndIsLostOnAFullBoard) {
    const Money& money = PlayerData::Currencies().Money;
    const int before = money.Value();
    Item& egg = Put({0, 0}, "Eggs", 4);
    Seller seller(egg);
    // The seller was made while the egg lay in 0-0. Moving it before the sale shows that the undo
    // reads the cell at the time of the sale.
    GetBoard().UpdateItemCoord(egg, {5, 5}, false);
    seller.Sale();
    // A second sale of the same item must pay nothing.
    seller.Sale();
    EXPECT_EQ(money.Value(), before + seller.Sales()->Amount);
    seller.Undo();
    EXPECT_EQ(money.Value(), before);
    Play("expect cell 5-5 Eggs-4");

    seller.Sale();
    Fill();
    seller.Undo();
    // Room that appears later does not revive the undo: it was lost when it met the full board, so
    // the money of the sale stays.
    GetBoard().RemoveItem(GetBoard().GetItem(Coord{0, 0}));
    seller.Undo();
    EXPECT_TRUE(GetBoard().IsEmpty({0, 0}));
    EXPECT_EQ(money.Value(), before + seller.Sales()->Amount);
}

TEST_F(BoardTest, ADragThatALockedItemRefusesDoesNotSwallowTheNextTap) {
    BoardItemData locked("Eggs", 0);
    locked.Locked = true;
    const Ref<Item> stuck = Mode().CreateItem({0, 0}, locked, false, false);
    Item& bread = Put({5, 5}, "Breads", 0);
    Play("drag 0-0 3-3");
    EXPECT_EQ(GetBoard().SelectedItem(), stuck);
    Play("tap 5-5");
    EXPECT_TRUE(bread.IsSelected());
    EXPECT_FALSE(stuck->IsSelected());
}

TEST_F(BoardTest, AListenerThatFailsLeavesTheNewItemPlacedAndWorking) {
    Object listener;
    // The exception must not leave Put. The merge into Eggs-1 below then proves that the item was
    // fully set up in spite of it.
    GetBoard().Added.Subscribe(&listener, [] { throw std::runtime_error("listener"); });
    Put({0, 0}, "Eggs", 0);
    GetBoard().Added.Unsubscribe(&listener);
    Put({1, 0}, "Eggs", 0);
    Play("drag 0-0 1-0\nexpect cell 1-0 Eggs-1");
}

} // namespace
} // namespace Korvel::Merge
