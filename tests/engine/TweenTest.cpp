/*
 * Puts tweens and show/hide animations on one scene node, advances the application by hand and
 * compares the node's rotation, scale or alpha with worked-out values. Callbacks append words to a
 * shared trace, so the order of events can be checked as one text. Time passes only through Run
 * and Step, and the expected numbers rest on that.
 */
#include "engine/animation/Tween.h"

#include <gtest/gtest.h>

#include "engine/animation/ShowHide.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {
namespace {

class TweenTest : public testing::Test, public Object {
protected:
    // Only the pointer is captured, so the text must outlive the callback; the tests pass
    // literals.
    Action Note(const char* text) {
        return [this, text] { _trace += text; };
    }
    Tween Traced(Tween tween) { return tween.OnComplete(this, Note("complete ")).OnKill(this, Note("kill ")); }

    Ref<ShowHide> AddShowHide() {
        const Ref<ShowHide> view = _node->Add<ShowHide>({.Elements = {{_node, Motion::Fade(0.5f)}}});
        view->ShowStarted.Subscribe(Note("showing "));
        view->ShowCompleted.Subscribe(Note("shown "));
        view->HideStarted.Subscribe(Note("hiding "));
        view->HideCompleted.Subscribe(Note("hidden "));
        return view;
    }

    // Declared before the node, so it is built before Scene::Root() is used and destroyed after
    // the node's reference.
    Application _application;
    Ref<Node> _node = Scene::Root().AddChild("Node");
    std::string _trace;
};

TEST_F(TweenTest, EveryEaseJoinsItsEndsWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        // A step of 0.001 may move the curve by at most 0.03, which leaves room for steep eases
        // but not for a larger break between two pieces.
        for (float time = 0; time < 1; time += 0.001f)
            ASSERT_NEAR(Evaluate(Ease(ease), time), Evaluate(Ease(ease), time + 0.001f), 0.03f) << ease << ' ' << time;
    }
}

TEST_F(TweenTest, CompletesAndThenIsKilledButNeverTheOtherWayRound) {
    Traced(Tween::Rotate(_node, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f));
    _application.Run(0.25);
    // Still within the delay, so the tween must take 2 as its start: half a second later it is
    // midway from 2 to 10, at 6.
    _node->SetRotation(2);
    _application.Run(0.75);
    EXPECT_NEAR(_node->Rotation(), 6, 1e-3);
    _application.Run(0.5);
    EXPECT_EQ(std::exchange(_trace, {}), "complete kill ");

    const Tween killed = Traced(Tween::Rotate(_node, 0, 1));
    killed.Pause();
    _application.Run(2);
    killed.Kill();
    // Neither the two paused seconds nor completing after the kill may move the node, which stays
    // at 10.
    killed.Complete();
    EXPECT_EQ(_trace, "kill ");
    EXPECT_EQ(_node->Rotation(), 10);
}

TEST_F(TweenTest, LoopsRestartReverseOrAddUp) {
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 2.5f}, {LoopType::Yoyo, 7.5f}, {LoopType::Incremental, 12.5f}}) {
        _node->SetRotation(0);
        const Tween tween = Tween::Rotate(_node, 10, 1).SetEase(Ease::Linear).SetLoops(Tween::Endless, type);
        // A quarter into the second loop: Restart gives 2.5, Yoyo comes back from 10 to 7.5,
        // Incremental goes on from 10 to 12.5.
        _application.Run(1.25);
        EXPECT_NEAR(_node->Rotation(), expected, 1e-3);
        // An endless tween would go on turning the node during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, ASequenceJoinsWaitsAndRewindsForEachLoop) {
    // One loop lasts 2 seconds: scaling until 1, the joined rotation from 0.5 to 0.75, the
    // callback at 1, then a second of waiting.
    Traced(Tween::Sequence(_node)
               .Append(Tween::Scale(_node, 2, 0.5f))
               .Append(Tween::Scale(_node, 3, 0.5f))
               .Join(Tween::Rotate(_node, 90, 0.25f))
               .AppendCallback(this, Note("call "))
               .AppendInterval(1)
               .SetLoops(2));
    _application.Run(0.75);
    EXPECT_EQ(_node->Rotation(), 90);
    // At 2.05 the second loop has just begun, so rotation and scale must be back near their
    // starting values.
    _application.Run(1.3);
    EXPECT_EQ(_node->Rotation(), 0);
    EXPECT_LT(_node->Scale().X, 1.5f);
    _application.Run(2);
    EXPECT_EQ(_node->Scale().X, 3);
    EXPECT_EQ(_trace, "call call complete kill ");
}

TEST_F(TweenTest, AShakeKeepsWithinItsStrengthAndEndsWhereItBegan) {
    _node->SetRotation(30);
    const Tween shake = Tween::ShakeRotation(_node, 10, 0.5f).SetLoops(3);
    float widest = 0;
    while (shake.IsActive()) {
        _application.Step();
        widest = std::max(widest, std::abs(_node->Rotation() - 30));
    }
    // Accepts a widest swing from 5 to 10: never beyond the strength, yet clearly visible.
    EXPECT_NEAR(widest, 7.5f, 2.5f);
    EXPECT_EQ(_node->Rotation(), 30);
}

TEST_F(TweenTest, ACallbackMayDestroyTheTarget) {
    const Tween sibling = Traced(Tween::PunchScale(_node, {1, 1}, 1));
    Traced(
        Tween::Sequence(_node).AppendCallback(this, [this] { _node->DestroyNow(); }).Append(Tween::Fade(_node, 0, 1)));
    // The callback destroys the node both tweens animate; they end with neither a completion nor a
    // kill signal.
    _application.Run(2);
    EXPECT_FALSE(sibling.IsActive());
    EXPECT_EQ(_trace, "");
}

TEST_F(TweenTest, ANewShowOrHideRequestSupersedesTheRunningOne) {
    const Ref<ShowHide> view = AddShowHide();
    _application.Step();
    EXPECT_FALSE(_node->IsActive());

    view->Show();
    EXPECT_TRUE(view->IsVisible());
    _application.Run(0.3);
    // Comes 0.3 seconds into a fade of 0.5, so the show never reports completion.
    view->Hide();
    EXPECT_EQ(_trace, "showing hiding ");
    _application.Run(0.6);
    EXPECT_EQ(_trace, "showing hiding hidden ");
    EXPECT_FALSE(_node->IsActive());
}

TEST_F(TweenTest, ARequestSignalsEvenWhenThereIsNothingToDo) {
    const Ref<ShowHide> view = AddShowHide();
    view->Show(true);
    EXPECT_EQ(_trace, "showing shown ");
    // Under an inactive root and with the view already shown, the request must still send both
    // signals.
    Scene::Root().SetActive(false);
    view->Show();
    _application.Run(0.6);
    EXPECT_EQ(_trace, "showing shown showing shown ");
    EXPECT_EQ(_node->Alpha(), 1);
}

} // namespace
} // namespace Korvel::Engine
