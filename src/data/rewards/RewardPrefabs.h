/*
 * Declares one small type for each place that shows rewards. Each adds only a constructor, which
 * turns a RewardType into the component and template names that the base class holds, so a value
 * can be built on the spot and used through the base's methods.
 */
#pragma once

#include "data/catalogues/EnumToPrefabAttribute.h"
#include "data/rewards/RewardType.h"

namespace Korvel::Merge {

// Which template shows a type of reward in each place, as in
// `EnumToShopRewardAttribute(reward.Type()).GetComponent<RewardComponent>(parent)`.

struct EnumToQuestRewardAttribute : EnumToPrefabAttribute {
    explicit EnumToQuestRewardAttribute(RewardType type);
};

struct EnumToOfferRewardAttribute : EnumToPrefabAttribute {
    explicit EnumToOfferRewardAttribute(RewardType type);
};

struct EnumToShopRewardAttribute : EnumToPrefabAttribute {
    explicit EnumToShopRewardAttribute(RewardType type);
};

struct EnumToInboxRewardAttribute : EnumToPrefabAttribute {
    explicit EnumToInboxRewardAttribute(RewardType type);
};

struct EnumToCustomerRewardAttribute : EnumToPrefabAttribute {
    explicit EnumToCustomerRewardAttribute(RewardType type);
};

} // namespace Korvel::Merge
