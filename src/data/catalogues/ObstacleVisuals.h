#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The pictures of the covers over items.
struct ObstacleVisualData : Record {
    int Count() const { return static_cast<int>(Sprites.size()); }
    /// A level that has no picture gets the last one.
    const Sprite& GetSprite(int level) const { return Sprites.at(level >= 0 && level < Count() ? level : Count() - 1); }
    const FieldTable& Fields() const override;

    Sprite Fracture;
    std::vector<Sprite> Sprites;
};

namespace ObstacleVisualDataManager {

void Initialize(std::string_view view);
Sprite GetSprite(int level);
Sprite GetFracture();

} // namespace ObstacleVisualDataManager

} // namespace Korvel::Merge
