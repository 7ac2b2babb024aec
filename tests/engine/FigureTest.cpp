/*
 * Plays the animations of a character's Figure in a running Application and reads back the current
 * animation and the sprite in each slot. The tests step time by hand, so queueing, hiding,
 * blinking and expressions are checked at known moments. The last test leaves the figure aside and
 * goes through the character files themselves.
 */
#include "engine/animation/Figure.h"

#include <gtest/gtest.h>

#include "engine/animation/Rig.h"
#include "engine/core/Assets.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {
namespace {

class FigureTest : public testing::Test {
protected:
    // Declared first, so that the application exists before the figure's initialiser adds a node
    // to the scene.
    Application _application;
    Ref<Figure> _figure = Scene::Root().AddChild("Figure")->Add<Figure>("Nirelle");
};

TEST_F(FigureTest, AQueuedAnimationWaitsForTheCycleAndPlayingEmptiesTheQueue) {
    const float cycle = _figure->FindAnimation("Happy")->Duration;
    _figure->Play("Happy");
    _figure->Queue("Happy_Idle");
    _application.Run(cycle - 0.1);
    EXPECT_EQ(_figure->CurrentAnimation(), "Happy");
    EXPECT_TRUE(_figure->SpriteIn("Emote"));
    // Goes from 0.1 s before the end of the cycle to 0.1 s after it, where the queued animation
    // must have taken over.
    _application.Run(0.2);
    EXPECT_EQ(_figure->CurrentAnimation(), "Happy_Idle");
    EXPECT_FALSE(_figure->SpriteIn("Emote"));

    _figure->Queue("Sad");
    _figure->Play("Angry", false);
    // The failed call must leave Angry playing. Sad was queued before Angry was played, so it must
    // not follow either, even ten seconds later.
    EXPECT_THROW(_figure->Play("Cartwheel"), std::invalid_argument);
    _application.Run(10);
    EXPECT_EQ(_figure->CurrentAnimation(), "Angry");
}

TEST_F(FigureTest, AHiddenSlotStaysHiddenUntilTheSetupPoseWhichKeepsTheExpression) {
    // Given no sprite, the slot is emptied, and starting an animation does not fill it again.
    _figure->SetAttachment("Nirelle_right_arm");
    _figure->Play("Happy");
    const Sprite laugh = _figure->SpriteIn("Mouth");
    EXPECT_FALSE(_figure->SpriteIn("Nirelle_right_arm"));
    EXPECT_FALSE(_figure->SpriteIn("Scarf"));

    _figure->SetSkin("winter");
    _figure->SetSlotsToSetupPose();
    EXPECT_TRUE(_figure->SpriteIn("Nirelle_right_arm"));
    EXPECT_TRUE(_figure->SpriteIn("Scarf"));
    EXPECT_EQ(_figure->SpriteIn("Mouth"), laugh);
}

TEST_F(FigureTest, BlinksBrieflyAndOnlyWithOpenEyes) {
    /// The lengths in frames of the blinks in ten seconds, and of the open stretches between them.
    struct Blinks {
        std::vector<int> Closed, Open;
    };
    const auto watch = [this](const char* animation) {
        _figure->Play(animation);
        Blinks blinks;
        int open = 0;
        for (int frame = 0; frame < 600; ++frame, _application.Step()) {
            // Looks at one frame before each step. Two open frames, two closed, three open and one
            // closed give Closed {2, 1} and Open {3}.
            if (_figure->SpriteIn("Eyes").Name() != "characters/face/eyes-closed") {
                ++open;
            } else if (open > 0 || blinks.Closed.empty()) {
                // The open stretch before the first blink is left out, as it began before the
                // watch did. One still running at the end is never stored either.
                if (!blinks.Closed.empty())
                    blinks.Open.push_back(open);
                blinks.Closed.push_back(1);
                open = 0;
            } else {
                ++blinks.Closed.back();
            }
        }
        return blinks;
    };

    // Every 3.6 s, give or take 30%, for 0.12 s: some seven frames.
    const Rig::Blinking& blink = *Rig::Of("Nirelle")->Blink;
    // The bounds below are worked out from these two numbers, so the test stops here if the
    // character's data changes.
    ASSERT_EQ(blink.Every, 3.6f);
    ASSERT_EQ(blink.Duration, 0.12f);
    const Blinks idle = watch("Idle");
    // Two blinks also guarantee one whole open stretch, without which the loop over Open would
    // check nothing.
    EXPECT_GE(idle.Closed.size(), 2u);
    // 0.12 s at 60 frames a second is 7.2 frames, so a blink may cover 7 or 8.
    for (const int frames : idle.Closed)
        EXPECT_NEAR(frames, 7.5, 0.5);
    // 216 frames give or take 64.8, so 152 to 280.
    for (const int frames : idle.Open)
        EXPECT_NEAR(frames, 3.6 * 60, 0.3 * 3.6 * 60);
    EXPECT_TRUE(watch("Happy").Closed.empty());
}

TEST_F(FigureTest, EveryShippedCharacterLoadsWithAllItsArt) {
    for (const std::filesystem::path file : Assets::List("characters")) {
        if (file.extension() != ".json")
            continue;
        // An attachment may have no sprite, but one that names a sprite must find it among the
        // assets.
        for (const auto& [key, sprite] : Rig::Of(file.stem())->Attachments)
            EXPECT_TRUE(!sprite || sprite.Exists()) << sprite.Name();
    }
    EXPECT_THROW(Rig::Of("Nobody"), AssetError);
}

} // namespace
} // namespace Korvel::Engine
