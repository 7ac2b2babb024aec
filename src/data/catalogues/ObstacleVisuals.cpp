/*
 * Keeps the one asset with the pictures of the covers and their fracture. Initialize loads it, and
 * a later call replaces it; both getters go through Require and do not load it themselves.
 */
#include "data/catalogues/ObstacleVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

constexpr std::string_view AssetName = "ObstacleVisualData";

Static<std::shared_ptr<ObstacleVisualData>> visuals;

} // namespace

const FieldTable& ObstacleVisualData::Fields() const {
    static const FieldTable table{{"Fracture", &ObstacleVisualData::Fracture},
                                  {"Sprites", &ObstacleVisualData::Sprites}};
    return table;
}

void ObstacleVisualDataManager::Initialize(std::string_view view) {
    *visuals = Catalogue::LoadEither<ObstacleVisualData>(view, AssetName);
}

// With three pictures, level 1 gets the second, while levels 7 and -1 both get the third. An asset
// with an empty list throws.
Sprite ObstacleVisualDataManager::GetSprite(int level) {
    return Catalogue::Require(*visuals, AssetName).GetSprite(level);
}

Sprite ObstacleVisualDataManager::GetFracture() {
    return Catalogue::Require(*visuals, AssetName).Fracture;
}

} // namespace Korvel::Merge
