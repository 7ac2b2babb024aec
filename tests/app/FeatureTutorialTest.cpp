/*
 * Starts a game on a prepared account and chosen tables, plays it by script up to a lesson, then
 * checks what the lesson shows: whether its card stays until closed, or where the hand's fingertip
 * lies from its target. Each test must call `Open` first, since that creates the driver which
 * `Run` uses and the canvas which the helpers search.
 */
#include <gmock/gmock.h>

#include "board/Board.h"
#include "board/items/Item.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Scene.h"
#include "flow/tutorials/TutorialPointer.h"
#include "ui/screens/TopBar.h"
#include "widgets/App.h"
#include "widgets/buttons/ShopButton.h"

namespace Korvel::Merge {
namespace {

using namespace Drive;

/// A player who has had the first game's lessons, on the board.
class FeatureTutorials : public testing::Test {
protected:
    // The account's lines go ahead of the included script, so the player's data is set before any
    // of that script runs.
    void Open(const std::string& account, const std::string& tables) {
        Game.emplace(Options{.TablesDirectories = {Scripts / "tables/features", Scripts / "tables" / tables}});
        Game->Launch();
        Run(account + "\ninclude " + (Scripts / "veteran.inc").string());
    }
    void Run(const std::string& script) { Script::FromText(script).Run(*Game); }

    // A wrong count only records a failure: with several hands the first is returned, and with
    // none `at` throws, which ends the test.
    static TutorialPointer& Hand() {
        const auto hands = App::GetCanvas()->GetAllInChildren<TutorialPointer>();
        EXPECT_EQ(hands.size(), 1u);
        return *hands.at(0);
    }
    /// From the middle of the target to the fingertip, in world units.
    static Vector2 HandOffset(const Node& target) {
        return (Hand().GetNode().Position() - target.Bounds().Center()) / WorldUnit;
    }
    static Vector2 HandOffset(const std::string& target) {
        const std::vector<Ref<Node>> nodes = Target(target).VisibleNodes();
        EXPECT_FALSE(nodes.empty()) << target;
        // The failed expectation above does not stop the function, so this keeps `front` off an
        // empty list.
        return nodes.empty() ? Vector2() : HandOffset(*nodes.front());
    }
    // The hand is mirrored by a negative X scale on its child node, so the pointer's own scale
    // tells nothing about it.
    static bool IsHandTurned() { return Hand().GetNode().FindNode("Hand")->Scale().X < 0; }

    const std::filesystem::path Scripts = VELMORA_PLAY_SCRIPTS;
    std::optional<Driver> Game;
};

// Each axis must be less than 0.01 off: against 0.3, an X of 0.305 matches and 0.32 does not.
MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.X - x) < 0.01f && std::abs(arg.Y - y) < 0.01f;
}

TEST_F(FeatureTutorials, AnIntroductionEndsOnlyWhenItsCardIsClosed) {
    Open(R"(account data Board {"0-0":{"I":"Jokers","O":2},"1-0":{"I":"Jokers","O":2},"3-4":{"I":"Eggs","O":0}}
account data Statistics {"Level":3,"XP":60})",
         "bubbles");
    Run("include " + (Scripts / "open-board.inc").string() + "\ndrag 0-0 1-0\nuntil TutorialOverlay/CloseButton");
    Board& board = *FindBoard();
    // Empties the cell where the drag ended while the card is still open, going straight to the
    // board instead of through the player's input.
    board.RemoveItem(*board.GetItem({1, 0}));
    Run("wait 2\nexpect visible TutorialOverlay\ntap TutorialOverlay/CloseButton\nexpect hidden TutorialOverlay 0.5");
}

TEST_F(FeatureTutorials, TheHandPointsBesideTheButtonsOfTheBar) {
    Open(R"(account data Board {"3-4":{"I":"Eggs","O":0},"4-4":{"I":"Eggs","O":0}}
account data Statistics {"Level":3,"XP":60})",
         "bubbles");
    Run("include " + (Scripts / "open-board.inc").string() +
        "\ndrag 3-4 4-4\nwait 8\ndrag 3-4 3-6\ntap 3-4\nuntil InfoBar/SkipButton\nwait 0.5");
    // The position is read once, with no waiting, so the script above has to pause before this
    // line.
    EXPECT_THAT(HandOffset("InfoBar/SkipButton"), IsNear(0.3f, -0.2f));
}

TEST_F(FeatureTutorials, TheHandPointsBesideTheShopAndTheEnergyCounter) {
    Open(R"(account data Board {"3-4":{"I":"Pans","O":3}}
account data Statistics {"Level":5,"XP":200})",
         "refill");
    Run("include " + (Scripts / "open-lesson.inc").string());
    // Measured from the middle of the icon, not of the whole button.
    EXPECT_THAT(HandOffset(TopBar::GetShopButton()->Icon()->GetNode()), IsNear(-0.2f, -0.2f));
    EXPECT_TRUE(IsHandTurned());

    Run("tap ShopButton\nwait 2.5");
    EXPECT_THAT(HandOffset("DailySpecialsManager/Button"), IsNear(0.4f, -0.2f));
    EXPECT_FALSE(IsHandTurned());

    // Carries on in the same game: the popups are closed first, and `until 3-4` holds back the
    // taps on the board.
    Run(R"(tap DailySpecialsManager/Button
until ShopCompletedPopup/ContinueButton
tap ShopCompletedPopup/ContinueButton
until ShopPopup/CloseButton
tap ShopPopup/CloseButton
until 3-4
tap 3-4
tap 3-4
wait 0.5
tap 3-4
wait 0.5
tap 3-4
wait 1)");
    EXPECT_THAT(HandOffset("EnergyCollector"), IsNear(0.2f, -0.1f));
}

} // namespace
} // namespace Korvel::Merge
