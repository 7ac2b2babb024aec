#pragma once

#include <string>

#include "framework/pool/PooledComponent.h"

namespace Korvel::Merge {

/// Marks a particle effect that is part of an interface element.
class ParticleComponent : public BaseUIComponent {};

/// An effect that goes back to its pool when the Particles on its node have stopped.
class ParticlePooledItem : public PooledComponent {
private:
    void OnCreated() override;
};

/// Plays the one-shot effects of the PoolManager that is already on its node.
class ParticleManager : public BaseComponent {
public:
    /// At a position in the parent, or without one on the canvas. Null if the scene has no manager.
    static Ref<BaseComponent> Create(const std::string& name, Vector2 position, Ref<Node> parent = nullptr);

    template <class T>
    static Ref<T> Create(const std::string& name, Vector2 position, Ref<Node> parent = nullptr) {
        return Create(name, position, parent).template As<T>();
    }

private:
    void OnCreated() override;
};

} // namespace Korvel::Merge
