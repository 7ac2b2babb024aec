/*
 * Checks that an obstacle makes its closing sound when its item is merged or removed instead of
 * the obstacle running out. The board is set as account data before play starts. Each test first
 * makes sure that the sound is silent, so that what is heard afterwards comes from the merge or
 * the removal.
 */
#include <gmock/gmock.h>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/BubbleObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "driver/Script.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioService.h"
#include "widgets/App.h"

namespace Korvel::Drive {
namespace {

// Uses the found audio unchecked, so the name has to be one that the running game has.
bool IsSounding(const std::string& name) {
    return AudioService::Current().GetAudio(name)->Source->IsPlaying();
}

/// A producer that is held back, on 3-4, and another of its kind on 4-4.
struct Held {
    const char* Name;
    const char* Board;
    // Script that brings the producer into its held state, or just checks it where the board data
    // already hold it.
    const char* Holding;
};

const Held Producers[]{
    {"Resting", R"({"3-4":{"I":"Ovens","O":3},"4-4":{"I":"Ovens","O":3}})",
     "tap 3-4\ntap 3-4\ntap 3-4\nexpect visible CooldownObstacle/Cronometer"},
    {"Locked", R"({"3-4":{"I":"Ovens","O":3,"Ob":{"Type":4,"Du":600,"S":false}},"4-4":{"I":"Ovens","O":3}})",
     "expect visible LockedObstacle"},
};

class HeldProducers : public testing::TestWithParam<Held> {};

TEST_P(HeldProducers, SoundFreeWhenTheyAreMergedAway) {
    const Held& held = GetParam();
    Driver game(
        {.TablesDirectories = {VELMORA_PLAY_SCRIPTS "/tables/quiet", VELMORA_PLAY_SCRIPTS "/tables/producers"}});
    game.Launch();
    Script::FromText(fmt::format("account data Board {}\ninclude {}/start.inc\n{}\nwait 3", held.Board,
                                 VELMORA_PLAY_SCRIPTS, held.Holding))
        .Run(game);
    ASSERT_FALSE(IsSounding("CooldownFinished"));
    // Two Ovens of order 3 become one of order 4 on the target cell. The held one is dragged, so
    // its obstacle has to end with it.
    Script::FromText("drag 3-4 4-4\nexpect cell 4-4 Ovens-4").Run(game);
    EXPECT_TRUE(IsSounding("CooldownFinished"));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, HeldProducers, testing::ValuesIn(Producers),
                         [](const auto& info) { return info.param.Name; });

// Nothing in play takes a bubble off the board but its own end; a rule that did would find its cell as it left it.
TEST(HeldItems, ABubbleTakenOffTheBoardPopsAndLeavesItsCellEmpty) {
    Driver game({.TablesDirectories = {VELMORA_PLAY_SCRIPTS "/tables/quiet"}});
    game.Launch();
    Script::FromText(fmt::format("account data Board {}\ninclude {}/start.inc\nexpect visible BubbleObstacle\nwait 1",
                                 R"({"3-4":{"I":"Money","O":1,"Ob":{"Type":5,"Du":60,"C":{"Type":3}}}})",
                                 VELMORA_PLAY_SCRIPTS))
        .Run(game);
    ASSERT_FALSE(IsSounding("Bubble"));
    Merge::Board& board = Merge::App::Get<Merge::GameMode>()->GetBoard();
    // The item is removed through the board, not through its bubble, so the bubble has to end as a
    // consequence of the removal.
    board.RemoveItem(*board.GetItem({3, 4}), true);
    EXPECT_TRUE(IsSounding("Bubble"));
    EXPECT_TRUE(Merge::ObstacleManager::GetObstacles<Merge::BubbleObstacle>().empty());
    Script::FromText("wait 1\nexpect cell 3-4 empty\nexpect hidden BubbleObstacle").Run(game);
}

} // namespace
} // namespace Korvel::Drive
