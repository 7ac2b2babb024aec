/*
 * Checks that a particle effect made from a registered template plays to its end and removes
 * itself while the time scale is zero.
 */
#include "framework/components/ParticleComponents.h"

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "framework/FrameworkTest.h"

namespace Korvel {
namespace {

using ParticleComponentsTest = FrameworkTest;

TEST_F(ParticleComponentsTest, AnEffectPlaysOutInStoppedTimeAndRemovesItself) {
    Templates::Register("Puff", [](Node& parent) {
        Node& node = parent.AddChild("Puff");
        node.Add<Particles>({.Emitters = {{.Burst = 1, .Life = {0.5f}}}});
        node.Add<UnscaledTimeParticle>();
        return node.Add<AutoDestructParticle>();
    });
    Time::SetScale(0);
    const auto parent = Scene::Root().AddChild("Parent", Placement::Centered({}, {100, 0}));
    const auto effect = ParticleCreator::Create("Puff", {5, 5}, parent);
    // At 0.3 seconds the particle with a life of 0.5 still exists, at {100, 0} plus {5, 5}. By 0.6
    // the effect is gone.
    _app.Run(0.3);
    EXPECT_EQ(effect->GetNode().Position(), (Vector2{105, 5}));
    _app.Run(0.3);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace Korvel
