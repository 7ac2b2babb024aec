/*
 * Plays the game through scripts and checks where the idle hint's hand points after the player has
 * paused. Each test opens a saved board, acts or waits, and compares the hand's gesture, read off
 * the canvas as text, with the one expected. The board must be open before the hand is read, since
 * its points are turned into cells of that board.
 */
#include <gmock/gmock.h>

#include "board/Board.h"
#include "data/counters/CurrencyData.h"
#include "data/player/PlayerData.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "flow/tutorials/TutorialPointer.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

using namespace Drive;

/// With the tutorials switched off. The one customer wants Eggs 2.
class IdleHint : public testing::Test {
protected:
    // The tripled braces leave one literal pair around the argument, so callers pass the cells
    // without the outer braces.
    void Open(const std::string& board) {
        Game.Launch();
        Run(fmt::format("account data Board {{{}}}\n include {}/start.inc", board, VELMORA_PLAY_SCRIPTS));
    }
    void Run(const std::string& script) { Script::FromText(script).Run(Game); }

    /// The cells that the hand taps or drags between.
    static std::string Hand() {
        const auto hands = App::GetCanvas()->GetAllInChildren<TutorialPointer>();
        // A count in place of a cell lets a test expect "0 hands", and shows a doubled hand in the
        // failure.
        if (hands.size() != 1)
            return fmt::format("{} hands", hands.size());
        const auto cell = [](Vector2 point) {
            const Board& board = *FindBoard();
            const Coord coord = board.GetGrid().GetCoord(board.GetNode().ToCanvas().Inverse() * point);
            // Any point off the grid reads as "button", whichever button it is.
            return board.GetGrid().IsValid(coord) ? CoordFormat::Get(coord) : "button";
        };
        const auto [start, stop] = hands.front()->GetGesture();
        return stop ? cell(start) + " to " + cell(*stop) : cell(start);
    }

    Driver Game{{.TablesDirectories = {VELMORA_PLAY_SCRIPTS "/tables/quiet"}}};
};

TEST_F(IdleHint, SuggestsTheMostUsefulThingAfterEachPause) {
    Open(R"("0-0":{"I":"Eggs","O":1},"1-0":{"I":"Eggs","O":1},"3-4":{"I":"Pans","O":3},"0-4":{"I":"Pans","O":4,"Lc":true},)"
         R"("5-5":{"I":"Energy","O":0},"6-5":{"I":"Energy","O":2})");
    Run("wait 4");
    EXPECT_EQ(Hand(), "0-0 to 1-0");

    Run("drag 0-0 1-0\n wait 2");
    // The drag starts the pause afresh: no hand after two seconds, but one after four.
    EXPECT_EQ(Hand(), "0 hands");
    Run("wait 2");
    EXPECT_EQ(Hand(), "button");

    Run("tap DoneButton\n wait 5");
    EXPECT_EQ(Hand(), "3-4");

    PlayerData::Currencies().Energy.Subtract(95);
    Run("tap CustomerOrderComponent\n wait 5");
    EXPECT_EQ(Hand(), "0 hands");
    Run("tap InfoPopup/CloseButton\n wait 5");
    EXPECT_EQ(Hand(), "6-5");

    Run("tap BackButton\n wait 5");
    EXPECT_EQ(Hand(), "0 hands");
}

TEST_F(IdleHint, OnAFullBoardPointsAnItemThatCanBeStoredToTheInventory) {
    std::string board = R"("2-7":{"I":"Cakes","O":1},"0-8":{"I":"Cakes","O":3,"Ob":{"Type":5,"Du":600,"C":{"Type":3}}})";
    // The column is cell % 7 and the row cell / 7, so cell 9 is 2-1.
    for (int cell = 0; cell < 63; ++cell) {
        if (const std::string key = CoordFormat::Get({cell % 7, cell / 7}); key != "2-7" && key != "0-8")
            board += fmt::format(R"(,"{}":{{"I":"Breads","O":0,"Lc":true}})", key);
    }
    Open(board);
    Run("wait 4");
    EXPECT_EQ(Hand(), "2-7 to button");
}

} // namespace
} // namespace Korvel::Merge
