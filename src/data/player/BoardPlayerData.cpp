/*
 * Keeps the saved board as text and turns it into items only when they are first asked for.
 * SetJSON stores and saves the text; GetDatas parses it once, entry by entry, and hands out the
 * same shared map from then on.
 */
#include "data/player/BoardPlayerData.h"

#include "data/config/BoardJsonCreator.h"
#include "data/config/DataService.h"
#include "data/items/ItemData.h"
#include "engine/core/Log.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonData.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/Codec.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

namespace {

int reads = 0;

} // namespace

void BoardPlayerData::SetJSON(std::string json) {
    // Cells that GetDatas has already built stay as they were.
    _json = std::move(json);
    CacheSystem::Save(*this);
}

std::shared_ptr<BoardPlayerData::Cells> BoardPlayerData::GetDatas() {
    if (!_datas && !_json.empty()) {
        const auto drop = [](const std::string& cell, const std::string& reason) {
            Log::Warning(fmt::format("The saved board's entry {:.40} has been dropped: {}", cell, reason));
        };
        ++reads;
        const std::string typed = BoardJsonCreator::Create(_json, DataService::Current().GetDefaults().get(), drop);
        // Entry by entry, since a member that only the item's own kind has, and that does not fit, costs only that
        // item.
        const auto entries = CacheSystem::Serializer().Deserialize<JsonData>(typed);
        // Assigned only once the text as a whole has been read: if that throws, the map stays null
        // and the next call tries again.
        _datas = std::make_shared<Cells>();
        for (const auto& [cell, entry] : *entries->BaseData()) {
            // The right side is evaluated before the cell is looked up, so an entry that throws
            // leaves no empty cell behind.
            try {
                (*_datas)[cell] = CacheSystem::Serializer().Deserialize<ItemData>(entry.JSON());
            } catch (const Serialization::RecordError& error) {
                drop(cell, error.what());
            }
        }
    }
    return _datas;
}

int BoardPlayerData::Reads() {
    return reads;
}

const FieldTable& BoardPlayerData::Fields() const {
    static const FieldTable table{{"JSON", &BoardPlayerData::_json}};
    return table;
}

} // namespace Korvel::Merge
