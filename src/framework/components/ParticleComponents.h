#pragma once

#include <string>

#include "engine/animation/Particles.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// Destructs its node when the particle effect on it has stopped.
class AutoDestructParticle : public BaseComponent {
private:
    void OnCreated() override;
};

/// Keeps the particle effect on its node moving while game time is slowed or stopped.
class UnscaledTimeParticle : public BaseComponent {
private:
    void OnCreated() override;
    void OnUpdate() override;

    std::vector<Ref<Particles>> _effects;
};

namespace ParticleCreator {

/// Builds the template of that name at a position in the parent, or without a parent on the canvas.
Ref<Particles> Create(const std::string& name, Vector2 position, Ref<Node> parent = nullptr);

} // namespace ParticleCreator

} // namespace Korvel
