/*
 * Holds the shop as a single JSON text: SetJSON replaces it and saves the record at once, while
 * Validate parses it as a PlayerStore and throws for a bad date or a null entry.
 */
#include "data/shop/PlayerStoreData.h"

#include "data/shop/PlayerStore.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/Checks.h"
#include "framework/serialization/Codec.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

const FieldTable& PlayerStoreData::Fields() const {
    static const FieldTable table{{"JSON", &PlayerStoreData::_json}};
    return table;
}

void PlayerStoreData::SetJSON(std::string json) {
    _json = std::move(json);
    CacheSystem::Save(*this);
}

void PlayerStoreData::Validate() const {
    // Empty is valid, as it is what Reset leaves.
    if (_json.empty())
        return;
    const auto store = CacheSystem::Serializer().Deserialize<PlayerStore>(_json);
    if (!store)
        throw Serialization::RecordError("JSON: the text is blank");
    // A store that was never refreshed has no date, so an empty one passes.
    Serialization::Checks::DateOrEmpty("JSON: CreatedTime", store->CreatedTime);
    const auto hasNull = [](const auto& list) { return std::ranges::count(list, nullptr) > 0; };
    // One null entry in any of the four lists refuses the whole record.
    if (hasNull(store->FlashSales) || hasNull(store->DailySpecials) || hasNull(store->BoosterShop) ||
        hasNull(store->Specials))
        throw Serialization::RecordError("JSON: a list of the shop holds a null");
    for (const auto& [name, bundle] : store->BundlesShop) {
        if (!bundle)
            throw Serialization::RecordError(fmt::format("JSON: BundlesShop: {} is null", name));
    }
}

} // namespace Korvel::Merge
