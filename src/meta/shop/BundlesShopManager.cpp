/*
 * Keeps the bundles section in step with the player's saved stock. RefreshData empties that stock,
 * and CreateItems fills an empty one from the catalogue before it makes a card for each saved
 * bundle. A completed purchase finds its card by product id, lowers the saved count and redraws
 * the card.
 */
#include "meta/shop/BundlesShopManager.h"

#include "data/player/PlayerData.h"
#include "data/rules/CommonShopRules.h"
#include "data/shop/PlayerStore.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/ISerializer.h"
#include "meta/shop/BundlesShopItem.h"
#include "meta/shop/IAPStoreListenerEx.h"
#include "meta/shop/StoreManager.h"

namespace Korvel::Merge {

namespace {

using Bundles = decltype(PlayerStore::BundlesShop);

Bundles GetStores() {
    const auto store = StoreManager::GetOriginalStore(BundlesShopManager::StoreName);
    return store ? *CacheSystem::Serializer().Deserialize<Bundles>(store->JSON()) : Bundles();
}

} // namespace

JsonData BundlesShopManager::GetStore() {
    JsonMap bundles;
    for (const auto& [id, bundle] : PlayerData::Store().BundlesShop)
        bundles.Set(id, StoreManager::ToProduct(*bundle));
    return JsonData(JsonMap{{StoreName, bundles}});
}

void BundlesShopManager::Initialize(ShopManager&) {
    // Keeps a repeated Initialize from handling one purchase twice.
    IAPStoreListenerEx::PurchaseCompleted().Unsubscribe(this);
    IAPStoreListenerEx::PurchaseCompleted().Subscribe(this, &BundlesShopManager::Store_PurchaseCompleted);
}

void BundlesShopManager::CreateItems() {
    // The map is already empty while the old cards are removed.
    for (const auto& [id, card] : std::exchange(_items, {}))
        RemoveCard(card);

    Bundles catalogue = GetStores();
    SetActive(CommonShopRules::IsAvailable("BundlesShop"));
    GetNode().SetActive(!catalogue.empty());
    if (catalogue.empty())
        return;

    PlayerStore& store = PlayerData::Store();
    // A stock that is not empty is kept, so counts lowered by purchases survive a rebuild of the
    // cards.
    if (store.BundlesShop.empty()) {
        store.BundlesShop = std::move(catalogue);
        store.Save();
    }
    for (const auto& [id, bundle] : store.BundlesShop) {
        _items[id] = _prefab(Content());
        _items[id]->Initialize(id, *bundle);
    }
}

void BundlesShopManager::RefreshData(bool) {
    PlayerData::Store().BundlesShop.Clear();
}

void BundlesShopManager::Store_PurchaseCompleted(const std::string& productId) {
    const Ref<BundlesShopItem> card = _items.Get(productId);
    // A product without a card in this section is ignored.
    if (!card)
        return;
    auto& left = PlayerData::Store().BundlesShop.At(productId)->Left;
    // A count of 1 drops to 0 and sells out. An unlimited -1 becomes -2, which is still negative
    // and so still unlimited when the card is next built.
    if (left)
        --*left;
    PlayerData::Store().Save();
    card->Refresh(left.value_or(0));
}

} // namespace Korvel::Merge
