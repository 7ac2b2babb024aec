#include "data/shop/PlayerStoreData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& PlayerStoreData::Fields() const {
    static const FieldTable table{{"JSON", &PlayerStoreData::_json}};
    return table;
}

void PlayerStoreData::SetJSON(std::string json) {
    _json = std::move(json);
    CacheSystem::Save(*this);
}

} // namespace Korvel::Merge
