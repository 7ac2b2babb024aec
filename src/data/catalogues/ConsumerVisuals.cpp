/*
 * Copies the consumer visuals into a map by type, from which GetData answers, so the asset itself
 * is not kept.
 */
#include "data/catalogues/ConsumerVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

Static<OrderedMap<std::string, ConsumerVisualData>> pairs;

} // namespace

const FieldTable& ConsumerVisualData::Fields() const {
    static const FieldTable table{
        {"Type", &ConsumerVisualData::Type},
        {"Icon", &ConsumerVisualData::Icon},
        {"Background", &ConsumerVisualData::Background},
    };
    return table;
}

void ConsumerVisualDataManager::Initialize(std::shared_ptr<ConsumerVisualDatas> visuals) {
    // The test is on the map and not on a flag, so a call with an empty catalogue does not stop a
    // later one from filling it.
    if (!pairs->empty())
        return;
    for (const ConsumerVisualData& data : visuals->Datas)
        (*pairs)[data.Type] = data;
}

const ConsumerVisualData& ConsumerVisualDataManager::GetData(const std::string& type) {
    return pairs->At(type);
}

} // namespace Korvel::Merge
