/*
 * Builds one map of icons from the base catalogue and the view's themed variant, and answers
 * lookups from it.
 */
#include "data/catalogues/CurrencyVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

Static<OrderedMap<std::string, CurrencyVisualData>> pairs;

} // namespace

const FieldTable& CurrencyVisualData::Fields() const {
    static const FieldTable table{{"Type", &CurrencyVisualData::Type}, {"Sprite", &CurrencyVisualData::Sprite}};
    return table;
}

void CurrencyVisualDataManager::Initialize(std::string_view view) {
    // The map outlives the call and the base entries may not repeat a key, so loading twice would
    // be refused. A themed entry replaces the base one of its type, or is added if there is none.
    Catalogue::LoadInto<CurrencyVisualDatas>(*pairs, view, "CurrencyVisualDatas",
                                             [](const auto& data) { return std::pair(data.Type, data); });
}

const CurrencyVisualData& CurrencyVisualDataManager::GetData(const std::string& type) {
    return pairs->At(type);
}

const CurrencyVisualData* CurrencyVisualDataManager::Find(const std::string& type) {
    return pairs->Find(type);
}

int CurrencyVisualDataManager::Count() {
    return static_cast<int>(pairs->size());
}

} // namespace Korvel::Merge
