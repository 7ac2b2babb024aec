/*
 * Picks the template for a reward by its type and the place where it is shown. The constructors
 * pass their place's template names to RewardView, except the customer one, which tells only items
 * apart.
 */
#include "data/rewards/RewardPrefabs.h"

namespace Korvel::Merge {

namespace {

// Types other than XP and Item share the currency template, so Tool and DynamicCurrency use it
// too, as does a type added later without a case of its own.
EnumToPrefabAttribute RewardView(RewardType type, const char* currency, const char* xp, const char* item) {
    switch (type) {
    case RewardType::XP: return {"RewardComponent", xp};
    case RewardType::Item: return {"RewardComponent", item};
    default: return {"RewardComponent", currency};
    }
}

} // namespace

EnumToQuestRewardAttribute::EnumToQuestRewardAttribute(RewardType type)
    : EnumToPrefabAttribute(RewardView(type, "CurrencyQuestReward", "XPQuestReward", "")) {}

EnumToOfferRewardAttribute::EnumToOfferRewardAttribute(RewardType type)
    : EnumToPrefabAttribute(RewardView(type, "CurrencyOfferReward", "XPOfferReward", "ItemOfferReward")) {}

EnumToShopRewardAttribute::EnumToShopRewardAttribute(RewardType type)
    : EnumToPrefabAttribute(RewardView(type, "CurrencyShopReward", "XPShopReward", "ItemShopReward")) {}

EnumToInboxRewardAttribute::EnumToInboxRewardAttribute(RewardType type)
    : EnumToPrefabAttribute(RewardView(type, "CurrencyInboxReward", "XPInboxReward", "ItemInboxReward")) {}

EnumToCustomerRewardAttribute::EnumToCustomerRewardAttribute(RewardType type)
    : EnumToPrefabAttribute{"CustomerReward", type == RewardType::Item ? "CustomerItemReward" : ""} {}

} // namespace Korvel::Merge
