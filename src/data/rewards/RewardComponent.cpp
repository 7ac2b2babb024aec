/*
 * Fills one reward's view with icon and amount, and keeps the reward for later callers. The amount
 * text may be missing, but the icon is used unchecked and must be wired.
 */
#include "data/rewards/RewardComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge {

void RewardComponent::Initialize(const Sprite& sprite, int amount, std::shared_ptr<Merge::Reward> reward) {
    if (_wiring.Amount)
        _wiring.Amount->SetText(std::to_string(amount));
    _wiring.Icon->SetSprite(sprite);
    _reward = std::move(reward);
}

void RewardComponent::IsTextShow(bool show) {
    if (_wiring.Amount)
        _wiring.Amount->GetNode().SetActive(show);
}

} // namespace Korvel::Merge
