/*
 * Takes effects by name from a pool and places them in the scene. The manager stores the pool of
 * its own node in a static reference when it is created, which is how the static Create reaches
 * it.
 */
#include "widgets/effects/ParticleManager.h"

#include "engine/animation/Particles.h"
#include "engine/core/Statics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Korvel::Merge {

namespace {

Static<Ref<PoolManager>> poolManager;

} // namespace

void ParticlePooledItem::OnCreated() {
    GetNode().Get<Particles>()->Stopped.Subscribe(this, &ParticlePooledItem::Destruct);
}

void ParticleManager::OnCreated() {
    *poolManager = GetNode().Get<PoolManager>();
}

Ref<BaseComponent> ParticleManager::Create(const std::string& name, Vector2 position, Ref<Node> parent) {
    const Ref<PoolManager> pool = *poolManager;
    const Ref<IPooledComponent> item = pool ? pool->Get(name) : nullptr;
    // Covers both a missing pool and a name for which the pool returns nothing.
    if (!item)
        return nullptr;
    BaseComponent& effect = item->AsComponent();
    // The parent is set before the position, which is relative to it.
    effect.GetNode().SetParent(parent ? *parent : Scene::Root());
    effect.GetNode().SetLocalPosition(position);
    return effect;
}

} // namespace Korvel::Merge
