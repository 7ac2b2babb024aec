/*
 * Keeps the shop's state as one JSON text in the PlayerStoreData record: Initialize copies the
 * stored text into this object, Save writes it back, and both then notify the subscribers.
 */
#include "data/shop/PlayerStore.h"

#include "data/shop/PlayerStoreData.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

const FieldTable& PlayerStore::Fields() const {
    static const FieldTable table{
        {"CreatedTime", &PlayerStore::CreatedTime},     {"FlashSales", &PlayerStore::FlashSales},
        {"DailySpecials", &PlayerStore::DailySpecials}, {"BoosterShop", &PlayerStore::BoosterShop},
        {"Specials", &PlayerStore::Specials},           {"BundlesShop", &PlayerStore::BundlesShop},
    };
    return table;
}

void PlayerStore::Initialize() {
    const std::string json = CacheSystem::Read<PlayerStoreData>()->JSON();
    // When the text yields no store, the fields keep their present values.
    if (const auto stored = CacheSystem::Serializer().Deserialize<PlayerStore>(json))
        CopyFrom(*this, *stored);
    Publish();
}

void PlayerStore::Save() {
    // SetJSON saves the record too, so subscribers hear of a change after it is stored.
    CacheSystem::Read<PlayerStoreData>()->SetJSON(CacheSystem::Serializer().Serialize(*this));
    Publish();
}

} // namespace Korvel::Merge
