#pragma once

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Particles;
class ShowHide;
} // namespace Korvel::Engine

namespace Korvel::Merge {

/// Makes an element flinch when something lands on it.
class ShakeComponent : public BaseUIComponent {
public:
    /// The group's show animation is the shake.
    explicit ShakeComponent(Ref<ShowHide> group, Ref<Particles> particle = nullptr)
        : _group(group), _particle(particle) {}

    void Execute();

private:
    Ref<ShowHide> _group;
    Ref<Particles> _particle;
};

} // namespace Korvel::Merge
