/*
 * Follows screens through showing and hiding by a trace, where an event leaves the name of its
 * screen and the stage reached. One test drives a single transition, the other the static switches
 * between menu and game.
 */
#include "framework/transitions/TransitionComponent.h"

#include "engine/animation/ShowHide.h"
#include "framework/FrameworkTest.h"
#include "framework/transitions/Transitions.h"

namespace Korvel {
namespace {

class TransitionTest : public FrameworkTest {
protected:
    Ref<TransitionComponent> Screen(std::string name) {
        Node& node = Scene::Root().AddChild(name);
        const auto transition =
            node.Add<TransitionComponent>(node.Add<ShowHide>({.Elements = {{node, Motion::Fade()}}}));
        Follow(transition, name);
        return transition;
    }

    void Follow(ITransition& transition, std::string name) {
        transition.ShowStarted.Subscribe(Note(name + "Showing"));
        transition.ShowCompleted.Subscribe(Note(name + "Shown"));
        transition.HideStarted.Subscribe(Note(name + "Hiding"));
        transition.HideCompleted.Subscribe(Note(name + "Hidden"));
    }
};

TEST_F(TransitionTest, OnlyTheLatestRequestIsReported) {
    const auto screen = Screen("");
    // The second flag makes the change at once: the trace is complete without the application
    // being run.
    screen->ChangeVisibility(true, true, Note("a"), Note("b"));
    EXPECT_EQ(TakeTrace(), "Showing a Shown b ");

    screen->ChangeVisibility(false, false, Note("c"), Note("superseded"));
    _app.Step();
    // The new request starts the hide again, so Hiding appears twice, but the end is reported
    // once, to d.
    screen->ChangeVisibility(false, false, {}, Note("d"));
    _app.Run(1);
    EXPECT_EQ(TakeTrace(), "Hiding c Hiding Hidden d ");
}

TEST_F(TransitionTest, TheBoardIsEnteredAndLeftOnceWithDummiesForMissingScreens) {
    // Only the board is a real screen. It fades over time and no frame runs, so boardShown is
    // missing from the trace, while the dummies finish at once.
    Transitions::Register(Transitions::Screen::GameMode, Screen("board"));
    Follow(Transitions::GameMenu(), "game");
    Follow(Transitions::MainMenu(), "main");
    // Before a game has started there is nothing to leave, so this adds no word to the trace.
    Transitions::BackMenu();
    Transitions::StartGame();
    Transitions::StartGame();
    EXPECT_EQ(TakeTrace(), "boardShowing gameShowing gameShown mainHiding mainHidden ");
    Transitions::BackMenu();
    EXPECT_EQ(TakeTrace(), "boardHiding mainShowing mainShown gameHiding gameHidden ");
}

} // namespace
} // namespace Korvel
