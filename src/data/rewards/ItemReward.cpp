/*
 * Pays copies of an item into the earned items, and uses the item's visual data both for its icon
 * and to tell whether it can be paid.
 */
#include "data/rewards/ItemReward.h"

#include "data/catalogues/ItemVisuals.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/RewardTargets.h"
#include "engine/scene/Node.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& ItemReward::Fields() const {
    static const FieldTable table(Reward::Fields(), {{"ID", "I", &ItemReward::ID}, {"Order", "O", &ItemReward::Order}});
    return table;
}

bool ItemReward::IsPayable() const {
    return Reward::IsPayable() && ItemVisualDataManager::GetItemData(*this);
}

Sprite ItemReward::GetIcon() const {
    const auto visual = ItemVisualDataManager::GetItemData(*this);
    return visual ? visual->Sprite : Sprite();
}

Ref<Node> ItemReward::End() const {
    const Ref<Node> end = Reward::End();
    return end ? end : RewardTargets::GetItemTarget();
}

// The flag is ignored: the copies are added at execution, whether or not the reward has completed.
void ItemReward::OnExecuted(bool) {
    PlayerData::EarnedItems().Add({ID, Order}, Amount);
}

void ItemReward::Cancel() {
    // Takes back one copy per pass: an Amount of 3 was one Add but needs three calls here.
    for (int copy = 0; copy < Amount; ++copy)
        PlayerData::EarnedItems().Subtract({ID, Order});
}

} // namespace Korvel::Merge
