#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class Reward;

/// Shows one reward in a list, as an icon with an amount.
class RewardComponent : public BaseComponent {
public:
    struct Wiring {
        Ref<Image> Icon;
        /// Optional.
        Ref<Text> Amount;
    };
    explicit RewardComponent(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(const Sprite& sprite, int amount, std::shared_ptr<Merge::Reward> reward);
    void IsTextShow(bool show);
    const std::shared_ptr<Merge::Reward>& Reward() const { return _reward; }

private:
    Wiring _wiring;
    std::shared_ptr<Merge::Reward> _reward;
};

} // namespace Korvel::Merge
