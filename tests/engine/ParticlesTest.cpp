/*
 * Runs particle effects through an Application and checks how many particles live at a given time
 * and when Stopped is raised. Each particle lives one second, so the expected counts follow from
 * the burst or the rate alone.
 */
#include "engine/animation/Particles.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {
namespace {

class ParticlesTest : public testing::Test {
protected:
    Ref<Particles> Add(int burst, float rate, float duration) {
        const auto effect =
            _node->Add<Particles>({{{.Sprite = "effects/star", .Burst = burst, .Rate = rate, .Life = {1}}}, duration});
        // Subscribed before the tests add their own handlers, so a stop is counted before one of
        // those destroys the node.
        effect->Stopped.Subscribe([this] { ++_stops; });
        return effect;
    }

    Application _application;
    Ref<Node> _node = Scene::Root().AddChild("Effect");
    int _stops = 0;
};

TEST_F(ParticlesTest, ABurstStopsOnceAndPlaysAgainWhenItComesOutOfItsPool) {
    const auto effect = Add(5, 0, 0);
    effect->Stopped.Subscribe([this] { _node->SetActive(false); });
    for (int round = 1; round <= 2; ++round) {
        _node->SetActive(true);
        _application.Run(0.9);
        // At 0.9 s the whole burst is alive. At 1.4 s it is gone, and the handler has switched the
        // node off, ready for the next round.
        EXPECT_EQ(effect->Count(), 5);
        _application.Run(0.5);
        EXPECT_EQ(_stops, round);
    }

    _node->SetActive(true);
    // Switching the node off in mid-burst ends the effect without raising Stopped.
    _node->SetActive(false);
    _application.Run(2);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(_stops, 2);
}

TEST_F(ParticlesTest, AStreamRunsInGameTimeAndOutlivesItsStopByOneLife) {
    const auto effect = Add(0, 20, Particles::Endless);
    _application.Run(3);
    // 20 a second, each living one second, keeps about 20 alive, however far the effect is
    // advanced.
    EXPECT_NEAR(effect->Count(), 20, 1);
    effect->Advance(3600);
    EXPECT_NEAR(effect->Count(), 20, 1);

    effect->Stop();
    Time::SetScale(0);
    _application.Run(2);
    // Stop ends the stream but not the particles. With game time at a standstill they do not age,
    // so the effect still counts as playing.
    EXPECT_TRUE(effect->IsPlaying());

    effect->Stopped.Subscribe([this] { _node->DestroyNow(); });
    Time::SetScale(1);
    // A little over one life, enough for the last particle made before the stop.
    _application.Run(1.1);
    EXPECT_EQ(_stops, 1);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace Korvel::Engine
