/*
 * Fills a shop section from a named list of the catalogue, through a copy that the player's data
 * keeps. CreateItems tops that copy up from the catalogue and makes the cards from it, so what
 * TakeOne changes in an entry outlasts a rebuild. RefreshData empties the copy, and the next
 * CreateItems takes the entries afresh.
 */
#include "meta/shop/SpecificShopManagerItem.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/player/PlayerData.h"
#include "data/prices/Consumer.h"
#include "data/rewards/Reward.h"
#include "data/rules/CommonShopRules.h"
#include "data/shop/PlayerStore.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"
#include "meta/shop/StoreManager.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

bool SpecificShopManagerItem::IsAvaiable() const {
    return CommonShopRules::IsAvailable(_rules);
}

SpecificShopManagerItem::Entries SpecificShopManagerItem::GetStores() const {
    Entries entries;
    for (const JsonData& entry : StoreManager::Stores().GetDataList(_storeName).value_or(std::vector<JsonData>()))
        entries.push_back(CacheSystem::Serializer().Deserialize<ShopItemData>(entry.JSON()));
    return entries;
}

void SpecificShopManagerItem::CreateItems() {
    RemoveItems();
    const Entries catalogue = GetStores();
    // The container also needs the rules to unlock the section, while the node only needs entries:
    // a locked section with entries keeps its node active.
    SetActive(IsAvaiable() && !catalogue.empty());
    GetNode().SetActive(!catalogue.empty());

    Entries& entries = PlayerStore();
    for (int index = 0; index < std::ssize(catalogue); ++index) {
        // Adds just what the copy lacks: with 3 catalogue entries and 1 in the copy, index 0 is
        // kept and 1 and 2 are appended.
        if (index == std::ssize(entries))
            entries.push_back(catalogue[index]);
        const ShopItemData& entry = *entries[index];
        AddItem(index, entry, entry.Reward, entry.Consumer);
    }
}

void SpecificShopManagerItem::OnClaimed(int index, BaseShopItem& card) {
    ShowPopup({card.Reward()}, Localization::GetPopupShopPurchaseCompleted());
    TakeOne(*PlayerStore().at(index), card);
    AnalyticsTracker::Current().OnBoosterItemPurchased(*card.Reward(), *card.Consumer(), "Shop");
}

SpecificShopManagerItem::Entries& BoosterShopManager::PlayerStore() const {
    return PlayerData::Store().BoosterShop;
}

SpecificShopManagerItem::Entries& SpecialShopManagerItem::PlayerStore() const {
    return PlayerData::Store().Specials;
}

} // namespace Korvel::Merge
