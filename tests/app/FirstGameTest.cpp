#include <gmock/gmock.h>

#include "app/WindowLoop.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "driver/bot/Bot.h"
#include "engine/core/Frame.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"
#include "engine/render/Viewport.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "flow/tutorials/TutorialManager.h"
#include "flow/tutorials/TutorialOverlay.h"
#include "flow/tutorials/TutorialPointer.h"
#include "framework/serialization/EnumName.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

using namespace Drive;

/// A new player's game on the shipped tables. Each step does what the hand shows, and waits for the next one.
const char* const Steps[]{
    "until TutorialOverlay\n until PlayButton",
    "tap PlayButton\n until 2-4",
    "drag 2-4 3-4\n until 1-4",
    "drag 1-4 3-4\n until 3-5",
    "drag 3-4 3-5\n expect cell 3-5 Pans-3",
    "tap 3-5",
    "tap 3-5\n until 2-4",
    "drag 3-4 2-4\n until 3-6",
    "drag 2-4 3-6\n until DoneButton",
    "tap DoneButton\n wait 2\n until CustomerOrderComponent",
    "tap CustomerOrderComponent\n until InfoPopup/CloseButton",
    R"(tap InfoPopup/CloseButton
       until 3-5
       tap 3-5
       tap 3-5
       tap 3-5
       tap 3-5
       tap 3-5
       wait 1
       drag 1-4 2-4
       drag 3-6 3-4
       wait 1
       drag 2-4 3-4
       wait 1
       drag 3-4 4-4
       until DoneButton)",
    "tap DoneButton\n until CustomerNotepad",
    "tap CustomerNotepad\n until QuestPopup/GoButton",
    "tap QuestPopup/GoButton\n wait 1\n until TutorialOverlay",
    "tap MapQuest\n until QuestPopup/PlayButton",
    "tap QuestPopup/PlayButton\n until EarnedItemsComponent",
    "tap EarnedItemsComponent\n wait 1\n expect cell 1-4 Pans-2",
    "drag 1-4 6-5\n expect cell 6-5 Pans-3\n until HowToPlayPopup",
};

struct MilestoneRecorder : AnalyticsTracker, Object {
    void OnTutorialCompleted(Tutorial milestone) override { Milestones.push_back(milestone); }

    std::vector<Tutorial> Milestones;
};

class FirstGame : public testing::Test {
protected:
    FirstGame() { Game.Launch(); }

    void Run(const std::string& script) { Script::FromText(script).Run(Game); }
    void Play(int step) { Run(fmt::format("{}\n wait 0.5", Steps[step])); }

    static bool IsOnSecondQuest() {
        const auto& open = PlayerData::Map().GetIndexes();
        return !open.empty() && open.front() >= 1;
    }
    static bool IsFree() { return Input::IsEnabled() && !App::Get<TutorialManager>()->IsActive(); }

    Driver Game{{.TablesDirectories = {VELMORA_PLAY_SCRIPTS "/tables/lessons"}}};
};

TEST_F(FirstGame, ReportsItsTenMilestonesOnceEachInOrder) {
    Run("set pref IntroCompleted 1");
    Play(0);
    const auto recorder = std::make_shared<MilestoneRecorder>();
    AnalyticsTracker::Install(*recorder);
    for (int step = 1; step < std::ssize(Steps); ++step) {
        Run(fmt::format("expect tree all {}/trees/first-game-{:02}", VELMORA_PLAY_SCRIPTS, step));
        EXPECT_LE(App::GetCanvas()->GetAllInChildren<TutorialPointer>().size(), 1u) << "before step " << step;
        Play(step);
    }
    EXPECT_THAT(recorder->Milestones, testing::ElementsAreArray(EnumValues<AnalyticsTracker::Tutorial>()));
    EXPECT_TRUE(IsFree());
}

TEST_F(FirstGame, TheOrderLessonShowsTheOrderInTheWholeMask) {
    Run("set pref IntroCompleted 1");
    for (int step = 0; step <= 9; ++step)
        Play(step);
    const auto overlays = App::GetCanvas()->GetAllInChildren<TutorialOverlay>();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays.front()->Mask().Size(), (Vector2{340, 400}));
}

TEST_F(FirstGame, OnlyWhatALessonRaisesCanBeTouched) {
    Run("set pref IntroCompleted 1");
    Play(0);
    Play(1);
    Run(R"(drag 1-4 2-4
           drag 2-4 1-4
           wait 1
           tap @990,1825
           wait 1
           expect cell 1-4 Pans-1
           expect cell 2-4 Pans-0)");
    Play(2);
    Run("expect cell 3-4 Pans-1");
}

TEST_F(FirstGame, APlayerWithTheOldNameOfThePlayLessonIsNotShownIt) {
    Run(R"(account data Tutorials ["FistPlay"]
           set pref IntroCompleted 1
           until PlayButton
           wait 2
           expect hidden TutorialOverlay
           expect pref TutorialsData /Items/1 FirstPlayTutorial)");
}

/// Draws the game as the window does, where a frame rasterises only so much and leaves the rest to the next ones, and
/// tells whether the hand shows in it as it would in a frame that had all the time it needed.
class HandWatcher {
public:
    void DrawShown() {
        Painter& painter = _shown.BeginFrame();
        painter.Textures().SetAllowance(WindowLoop::RasterizingAllowance);
        Canvas::Draw(painter);
    }

    /// Of the pixels that the hand covers, the share that are as they would be with all drawn.
    float HandShown(Node& pointer) {
        Bitmap withHand = DrawComplete();
        pointer.SetAlpha(0);
        Bitmap withoutHand = DrawComplete();
        pointer.SetAlpha(1);
        Bitmap shown = _shown.Capture();

        const auto near = [](Color one, Color other, float tolerance) {
            return std::abs(one.R - other.R) <= tolerance && std::abs(one.G - other.G) <= tolerance &&
                   std::abs(one.B - other.B) <= tolerance;
        };
        const Rect area = Viewport{{Width, Height}}.CanvasToPixels().Bounds(
            pointer.GetAllInChildren<Image>().front()->GetNode().Bounds());
        const int left = std::max(0, RoundToInt(area.Min.X));
        const int right = std::min(Width, RoundToInt(area.Max.X));
        int covered = 0;
        int same = 0;
        for (int y = std::max(0, RoundToInt(area.Min.Y)); y < std::min(Height, RoundToInt(area.Max.Y)); ++y) {
            for (int x = left; x < right; ++x) {
                if (near(withHand.At(x, y), withoutHand.At(x, y), 0.2f))
                    continue;
                ++covered;
                same += near(shown.At(x, y), withHand.At(x, y), 0.1f);
            }
        }
        return covered < 100 ? 0 : static_cast<float>(same) / static_cast<float>(covered);
    }

private:
    Bitmap DrawComplete() {
        Canvas::Draw(_complete.BeginFrame());
        return _complete.Capture();
    }

    static constexpr int Width = 540;
    static constexpr int Height = 960;

    Window _shown{{.Width = Width, .Height = Height, .Offscreen = true}};
    /// With no allowance, it draws every frame whole.
    Window _complete{{.Width = Width, .Height = Height, .Offscreen = true}};
};

/// The hand is drawn above everything else, so it used to be the last thing that a frame rasterised. A board that has
/// just opened has all its items to rasterise, and the lesson that came back on it after a restart showed its card
/// without its hand for the whole of its first gesture, and for longer in a large window.
TEST_F(FirstGame, TheHandOfALessonThatComesBackShowsInTheWindowFromItsFirstGesture) {
    Run("set pref IntroCompleted 1");
    for (int step = 0; step <= 7; ++step)
        Play(step);
    Run("restart 5\n until PlayButton\n wait 1");
    // The first frame is drawn whole, as the home screen is by the time the player taps Play.
    HandWatcher window;
    window.DrawShown();
    Run("tap PlayButton");

    // Half a second of the gesture. The hand used to be missing from about the first eight of these frames here.
    int gestureFrames = 0;
    for (int frame = 0; frame < 600 && gestureFrames < 30; ++frame) {
        Game.Step();
        if (!Frame::TakeRedrawRequest())
            continue;
        window.DrawShown();
        const auto pointers = App::GetCanvas()->GetAllInChildren<TutorialPointer>();
        if (pointers.empty() || pointers.front()->GetNode().Scale().X < 0.75f)
            continue;
        ++gestureFrames;
        EXPECT_GT(window.HandShown(pointers.front()->GetNode()), 0.8f) << "in frame " << gestureFrames;
    }
    Run("expect text TutorialOverlay/Info Merge once more, and our first order is ready.");
    EXPECT_EQ(gestureFrames, 30);
}

class ResumedFirstGame : public FirstGame, public testing::WithParamInterface<int> {};

/// Quits with a lesson under way, and plays the rest as if nothing had happened.
TEST_P(ResumedFirstGame, TakesUpEachLessonWhereItStopped) {
    const int stop = GetParam();
    Run("set pref IntroCompleted 1");
    for (int step = 0; step <= stop; ++step)
        Play(step);
    ASSERT_TRUE(App::Get<TutorialManager>()->IsActive());
    Run("restart 5\n wait 5");
    const bool isOnBoard = (stop >= 1 && stop <= 13) || stop >= 16;
    if (isOnBoard)
        Run("until PlayButton\n tap PlayButton\n wait 3");
    // Escape cannot reach the board's back button under the lesson.
    Run("until TutorialOverlay 10\n wait 0.5\n key escape\n wait 1\n expect visible TutorialOverlay");
    EXPECT_TRUE(App::Get<TutorialManager>()->IsActive());
    Run(fmt::format("expect tree all {}/trees/first-game-resumed-{:02}", VELMORA_PLAY_SCRIPTS, stop));
    // The quest popup is gone, and the lesson points at the notepad again.
    for (int step = stop == 13 ? stop : stop + 1; step < std::ssize(Steps); ++step)
        Play(step);
    EXPECT_TRUE(IsFree());
    Game.CheckExceptions();
}

// Steps 10, 15 and 18 leave no lesson under way.
INSTANTIATE_TEST_SUITE_P(AfterEachLessonStep, ResumedFirstGame,
                         testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17));

class InterruptedFirstGame : public FirstGame, public testing::WithParamInterface<int> {};

TEST_P(InterruptedFirstGame, CanBePlayedOnPastTheFirstQuest) {
    Run("set pref IntroCompleted 1");
    for (int step = 0; step <= GetParam(); ++step)
        Play(step);
    Run("restart 5\n wait 10");

    // It goes on for a while after the quest, because lessons that have lost count may begin at any merge.
    Bot bot(Game);
    int freeTurns = 0;
    for (int turn = 0; turn < 600 && freeTurns < 30; ++turn) {
        bot.TakeTurn();
        freeTurns += IsOnSecondQuest() && IsFree();
    }
    EXPECT_EQ(freeTurns, 30);
    Game.CheckExceptions();
}

INSTANTIATE_TEST_SUITE_P(AfterEachStep, InterruptedFirstGame, testing::Range(0, static_cast<int>(std::size(Steps))));

} // namespace
} // namespace Korvel::Merge
