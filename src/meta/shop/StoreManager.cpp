/*
 * Resolves shop sections and products by chaining optional lookups: Member passes a missing object
 * on as a missing result, so callers test once at the end. The player's offers and bundles are
 * read through PlayerOffers and PlayerBundles, and the catalogue through Stores. Rewards are
 * deserialized from the product's JSON on each call.
 */
#include "meta/shop/StoreManager.h"

#include "data/catalogues/ShortKeys.h"
#include "data/config/DataService.h"
#include "data/rewards/Reward.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/ISerializer.h"
#include "meta/offers/OfferManager.h"
#include "meta/shop/BundlesShopManager.h"

namespace Korvel::Merge::StoreManager {

namespace {

std::optional<JsonData> Member(const std::optional<JsonData>& object, const std::string& key) {
    return object ? object->GetData(key) : std::nullopt;
}

std::optional<JsonData> PlayerOffers() {
    return Member(OfferManager::GetStore(), OfferManager::StoreName);
}

std::optional<JsonData> PlayerBundles() {
    return Member(BundlesShopManager::GetStore(), BundlesShopManager::StoreName);
}

} // namespace

JsonData Stores() {
    return DataService::Current().GetStores();
}

std::optional<JsonData> GetOriginalStore(const std::string& name) {
    return Stores().GetData(name);
}

std::optional<JsonData> GetStore(const std::string& name) {
    if (name == BundlesShopManager::StoreName)
        return PlayerBundles();
    // Offers fall back to the catalogue's section when the player has none, whereas the bundles
    // branch above returns nothing in that case.
    const auto offers = name == OfferManager::StoreName ? PlayerOffers() : std::nullopt;
    return offers ? offers : GetOriginalStore(name);
}

int GetDiscount(const std::string& storeName, const std::string& productId) {
    const auto product = Member(GetStore(storeName), productId);
    return product ? product->GetInt(ShortKeysManager::ToShort("Discount")).value_or(0) : 0;
}

Rewards GetRewards(const std::string& productId) {
    // Offers are asked before bundles. A product found there with an empty reward list does not
    // end the search, which then goes on to the catalogue.
    for (const auto& store : {PlayerOffers(), PlayerBundles()}) {
        if (Rewards rewards = GetRewards(store, productId); !rewards.empty())
            return rewards;
    }
    return GetOriginalRewards(productId);
}

Rewards GetOriginalRewards(const std::string& productId) {
    for (const std::string& name : Stores().Keys()) {
        // The first section in the order of Keys that holds the id decides, even when its rewards
        // come out empty.
        if (const auto product = Member(GetOriginalStore(name), productId))
            return ToRewards(*product);
    }
    return {};
}

Rewards GetRewards(const std::optional<JsonData>& store, const std::string& productId) {
    const auto product = Member(store, productId);
    return product ? ToRewards(*product) : Rewards();
}

Rewards ToRewards(const JsonData& productData) {
    Rewards rewards;
    const auto entries = productData.GetDataList(ShortKeysManager::ToShort("Rewards"));
    for (const JsonData& entry : entries.value_or(std::vector<JsonData>())) {
        if (auto reward = CacheSystem::Serializer().Deserialize<Reward>(entry.JSON()))
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

bool IsSoldOut(const std::string& productId) {
    for (const auto& store : {PlayerOffers(), PlayerBundles()}) {
        // The first store that holds the product decides. A missing "Left" reads as 0 and so
        // counts as sold out.
        if (const auto product = Member(store, productId))
            return product->GetInt("Left").value_or(0) == 0;
    }
    return false;
}

JsonData ToProduct(const Record& record) {
    // Going through JSON text lets a record be read with the same lookups as a catalogue product.
    // The record has to serialize to a JSON object, as the map is taken straight from the parsed
    // value.
    const JsonValue value = JsonValue::Parse(CacheSystem::Serializer().Serialize(record));
    return JsonData(**value.As<std::shared_ptr<JsonMap>>());
}

} // namespace Korvel::Merge::StoreManager
