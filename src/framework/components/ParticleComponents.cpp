/*
 * Ties particle effects to the life of their nodes and to real time, and creates them from
 * templates. The components look up their effects once, on creation, so an effect added later is
 * not picked up.
 */
#include "framework/components/ParticleComponents.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace Korvel {

void AutoDestructParticle::OnCreated() {
    GetNode().Get<Particles>()->Stopped.Subscribe(this, &AutoDestructParticle::Destruct);
}

void UnscaledTimeParticle::OnCreated() {
    _effects = GetNode().GetAllInChildren<Particles>(Inactive::Include);
}

void UnscaledTimeParticle::OnUpdate() {
    if (Time::Scale() >= 1)
        return;
    for (const auto& effect : _effects) {
        // An effect may have been destroyed since the list was made.
        if (effect)
            effect->Advance(Time::UnscaledDelta());
    }
}

Ref<Particles> ParticleCreator::Create(const std::string& name, Vector2 position, Ref<Node> parent) {
    // The position set below is local to whichever parent is chosen here.
    const auto effect = Templates::Instantiate<Particles>(name, parent ? *parent : Scene::Root());
    effect->GetNode().SetLocalPosition(position);
    return effect;
}

} // namespace Korvel
