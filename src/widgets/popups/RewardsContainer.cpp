/*
 * Puts a view for each given reward under the parent node and lists it, until Clear destroys the
 * node's children and empties the list.
 */
#include "widgets/popups/RewardsContainer.h"

#include "engine/scene/Node.h"

namespace Korvel::Merge {

void RewardsContainer::Add(const EnumToPrefabAttribute& view, const std::shared_ptr<Reward>& reward) {
    const Sprite icon = reward->GetIcon();
    const auto row = view.GetComponent<RewardComponent>(_parent);
    row->Initialize(icon, reward->Amount, reward);
    _rewards.push_back(row);
}

void RewardsContainer::Clear() {
    _parent->DestroyChildren();
    _rewards.clear();
}

} // namespace Korvel::Merge
