/*
 * Follows indicators through time: a reward track, a counting number, a waiting caption, a fade,
 * pooled particles and an animated character. The tests drive the clock with App.Step and App.Run
 * and look at the widgets in between. Where the order or number of events matters, listeners
 * append to Trace, and the whole string is compared at the end.
 */
#include "engine/animation/Particles.h"
#include "engine/text/StringTables.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolManager.h"
#include "widgets/WidgetTest.h"
#include "widgets/characters/AnimCharacter.h"
#include "widgets/counters/AnimatedValue.h"
#include "widgets/counters/DotAnimation.h"
#include "widgets/effects/ParticleManager.h"
#include "widgets/progress/RewardProgress.h"
#include "widgets/texts/Localization.h"
#include "widgets/tweeners/Tweeners.h"

namespace Korvel::Merge {

namespace {

using Indicators = WidgetTest;

// A tier shows 1, 0 for the one in hand, or -1 for not reached. When all tiers before it are 1 and
// the track has not ended, a tier stored as -1 or not stored becomes 0: 1, 1, -1 is shown as 1, 1,
// 0. The slider counts the tiers that are not -1, here 3.
TEST_F(Indicators, TheTrackMarksTheTierInHandAndCountsMissingStatesAsNotReached) {
    struct Case {
        std::vector<int> Stored;
        bool HasEnded;
        std::vector<int> Shown;
        int Reached;
    };
    const auto slider = NewNode().Add<SliderData>();
    const auto track = NewNode().Add<RewardProgress>({.Slider = slider});
    for (const auto& [stored, hasEnded, expected, reached] : std::vector<Case>{{{1, 0, -1}, false, {1, 0, -1}, 2},
                                                                               {{1, 1, -1}, false, {1, 1, 0}, 3},
                                                                               {{1, -1, -1}, true, {1, -1, -1}, 1},
                                                                               {{1}, false, {1, 0, -1}, 2},
                                                                               {{}, false, {0, -1, -1}, 1}}) {
        // Only the number of tiers matters here, so the data is left at its defaults. The track
        // and slider are shared by the cases, so each call must replace what the last one left.
        track->Initialize(std::vector<ProgressData>(3), stored, hasEnded);
        std::vector<int> shown;
        for (std::size_t tier = 0; tier < 3; ++tier)
            shown.push_back(static_cast<int>(RewardProgress::GetState(stored, tier, hasEnded)));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(slider->Value(), reached);
    }
}

TEST_F(Indicators, ANumberCountsThroughEveryValueAndCompletesOnce) {
    const auto number = NewNode().Add<AnimatedValue>();
    number->Changed.Subscribe([this](int value) {
        // Several frames may report the same number, and only the first of them is written.
        if (!Trace.ends_with(std::to_string(value)))
            Trace += std::to_string(value);
    });
    number->Completed.Subscribe([this] { Trace += '!'; });
    number->SetValue(3, true);
    App.Run(2);
    // Trace ends with "!" by now, so even a repeated 3 would be written. Neither setting the same
    // value again nor setting 8 without animation may raise an event.
    number->SetValue(3, true);
    number->SetValue(8, false);
    App.Run(1);
    EXPECT_EQ(Trace, "0123!");
}

/// The marks come one at a time and go all together, the hidden ones keeping the caption's width.
TEST_F(Indicators, AWaitingCaptionTrailsOffInTheLanguagesOwnMark) {
    for (const auto& [language, mark] : {std::pair{"en", "."}, {"ja", "…"}}) {
        StringTables::SetLanguage(language);
        Node& node = NewNode();
        const auto title = node.Add<Text>();
        node.Add<DotAnimation>({.Title = title, .Key = "Splash/Loading", .Interval = 1});
        const std::string text = Localization::GetText(Localization::UI_TEXT, "Splash/Loading");
        const auto caption = [&](int shown) {
            std::string expected = text;
            // With one mark shown, the text is followed by a plain mark and two in a colour whose
            // alpha is 0.
            for (int index = 0; index < 3; ++index)
                expected += index < shown ? std::string(mark) : "<color=#0000>" + std::string(mark) + "</color>";
            return expected;
        };
        EXPECT_EQ(title->GetText(), caption(0));
        App.Step();
        // Moves to the middle of an interval, so that the checks fall at 0.5, 1.5, 2.5 and 3.5,
        // well away from the moments when the caption changes.
        App.Run(0.5);
        for (const int shown : {1, 2, 3, 0}) {
            EXPECT_EQ(title->GetText(), caption(shown)) << language;
            App.Run(1);
        }
        node.DestroyNow();
    }
}

TEST_F(Indicators, ATweenerWaitsWhileItsNodeIsInactiveAndStopsWithoutCompleting) {
    Node& node = NewNode();
    const auto fade = node.Add<Tweener::FadeTweener>(1.0f, 0.0f);
    fade->Completed.Subscribe([this] { Trace += "completed "; });
    fade->Killed.Subscribe([this] { Trace += "killed "; });
    fade->Play();
    App.Run(0.5);
    node.SetActive(false);
    App.Run(2);
    EXPECT_NEAR(node.Alpha(), 0.5, 0.04);
    node.SetActive(true);
    App.Run(0.6);
    EXPECT_EQ(node.Alpha(), 0);

    fade->Back();
    App.Run(0.2);
    // Only 0.2 of the way back has run, yet stopping puts the alpha at 1 at once.
    fade->Stop();
    EXPECT_EQ(node.Alpha(), 1);
    EXPECT_EQ(Trace, "completed killed killed ");
}

TEST_F(Indicators, AFinishedEffectIsUsedAgain) {
    // No manager exists yet, so the call has to give nothing back instead of failing.
    EXPECT_FALSE(ParticleManager::Create("Puff", {}));
    // The pool calls this to build an item under the parent that it passes in.
    const auto puff = [](Node& parent) {
        Node& node = parent.AddChild("Puff");
        node.Add<Particles>({.Emitters = {{.Sprite = "ui/sparkle", .Burst = 3}}});
        return node.Add<ParticlePooledItem>();
    };
    Node& manager = NewNode();
    manager.Add<PoolManager>({.Items = {{.ID = "Puff", .Prefab = puff}}});
    manager.Add<ParticleManager>();

    const auto first = ParticleManager::Create("Puff", {30, 40});
    EXPECT_EQ(first->GetNode().Position(), (Vector2{30, 40}));
    // The first effect is still playing, so it cannot be lent out again. A second later its burst
    // is over and the same object comes back.
    EXPECT_NE(ParticleManager::Create("Puff", {}), first);
    App.Run(1);
    EXPECT_EQ(ParticleManager::Create("Puff", {}), first);
}

TEST_F(Indicators, AnExpressionSetBeforeTheFirstFrameStaysAndCalmsDown) {
    Node& node = NewNode();
    const auto figure = node.Add<Figure>("Veyla");
    const auto character = node.Add<AnimCharacter>({.Animation = figure});
    character->AnimationChanged.Subscribe([this](const std::string& name) { Trace += name; });
    character->SetAnimation("Happy");
    // Leaves no event and does not replace the first expression, which settles into its idle form
    // without a second event.
    character->SetAnimation("Juggling");
    App.Run(3);
    EXPECT_EQ(figure->CurrentAnimation(), "Happy_Idle");
    EXPECT_EQ(Trace, "Happy");
}

} // namespace

} // namespace Korvel::Merge
