#include "engine/animation/Figure.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {
namespace {

class FigureTest : public testing::Test {
protected:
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
    _application.Run(0.2);
    EXPECT_EQ(_figure->CurrentAnimation(), "Happy_Idle");
    EXPECT_FALSE(_figure->SpriteIn("Emote"));

    _figure->Queue("Sad");
    _figure->Play("Angry", false);
    EXPECT_THROW(_figure->Play("Cartwheel"), std::invalid_argument);
    _application.Run(10);
    EXPECT_EQ(_figure->CurrentAnimation(), "Angry");
}

TEST_F(FigureTest, AHiddenSlotStaysHiddenUntilTheSetupPoseWhichKeepsTheExpression) {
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
    const auto framesChanged = [this](const char* animation) {
        _figure->Play(animation);
        std::map<std::string, int> frames;
        for (int frame = 0; frame < 600; ++frame, _application.Step())
            ++frames[_figure->SpriteIn("Eyes").Name()];
        return frames["characters/face/eyes-closed"];
    };
    EXPECT_NEAR(framesChanged("Idle"), 25, 20);
    EXPECT_EQ(framesChanged("Happy"), 0);
}

TEST_F(FigureTest, EveryShippedCharacterLoadsWithAllItsArt) {
    for (const std::filesystem::path file : Assets::List("characters")) {
        if (file.extension() != ".json")
            continue;
        for (const auto& [key, sprite] : Rig::Of(file.stem())->Attachments)
            EXPECT_TRUE(!sprite || sprite.Exists()) << sprite.Name();
    }
    EXPECT_THROW(Rig::Of("Nobody"), AssetError);
}

} // namespace
} // namespace Korvel::Engine
