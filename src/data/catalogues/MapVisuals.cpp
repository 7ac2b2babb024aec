/*
 * Serves the pictures of single maps by ID, and the whole asset for the frames they share.
 * Initialize stores the asset and copies its entries into a map, which GetData reads. GetTopSprite
 * also consults the current theme at each call, so its answer can differ from the stored Top.
 */
#include "data/catalogues/MapVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "data/catalogues/UIDatas.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

Static<std::shared_ptr<MapsVisualDatas>> asset;
// The values are optional so that a lookup can answer with nothing for an unknown ID.
Static<OrderedMap<std::string, std::optional<MapsVisualData>>> pairs;

} // namespace

const FieldTable& MapsVisualData::Fields() const {
    static const FieldTable table{
        {"ID", &MapsVisualData::ID},
        {"MinMap", &MapsVisualData::MinMap},
        {"MinEmpty", &MapsVisualData::MinEmpty},
        {"Top", &MapsVisualData::Top},
    };
    return table;
}

const FieldTable& MapsVisualDatas::Fields() const {
    static const FieldTable table{
        {"Datas", &MapsVisualDatas::Datas},
        {"ActiveBorder", &MapsVisualDatas::ActiveBorder},
        {"PassiveBorder", &MapsVisualDatas::PassiveBorder},
        {"ActiveNumber", &MapsVisualDatas::ActiveNumber},
        {"PassiveNumber", &MapsVisualDatas::PassiveNumber},
        {"ActiveHeader", &MapsVisualDatas::ActiveHeader},
        {"PassiveHeader", &MapsVisualDatas::PassiveHeader},
    };
    return table;
}

Sprite MapsVisualData::GetTopSprite() const {
    const Sprite* themed = UIDataManager::Current().Sprites.Find(ViewSpriteType::MapTopBackground);
    return themed ? *themed : Top;
}

void MapsVisualDataManager::Initialize(std::shared_ptr<MapsVisualDatas> visuals) {
    // The new asset is stored in any case, and the old one tells whether the lookups were already
    // filled. After a second call Visuals returns the new asset, while GetData still answers from
    // the first.
    if (std::exchange(*asset, visuals))
        return;
    for (const MapsVisualData& data : visuals->Datas) {
        if (!pairs->Contains(data.ID))
            pairs->Add(data.ID, data);
    }
}

std::optional<MapsVisualData> MapsVisualDataManager::GetData(const std::string& id) {
    return pairs->Get(id);
}

const MapsVisualDatas& MapsVisualDataManager::Visuals() {
    return Catalogue::Require(*asset, "MapsVisualDatas");
}

} // namespace Korvel::Merge
