#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The pictures of one map on the maps page.
struct MapsVisualData : Record {
    /// Top, unless the theme has a picture for it.
    Sprite GetTopSprite() const;
    const FieldTable& Fields() const override;

    std::string ID;
    Sprite MinMap;
    Sprite MinEmpty;
    Sprite Top;
};

/// The pictures of every map, and the frames around them.
struct MapsVisualDatas : Record {
    const FieldTable& Fields() const override;

    std::vector<MapsVisualData> Datas;
    Sprite ActiveBorder;
    Sprite PassiveBorder;
    Sprite ActiveNumber;
    Sprite PassiveNumber;
    Sprite ActiveHeader;
    Sprite PassiveHeader;
};

namespace MapsVisualDataManager {

/// Lookups keep to the first asset given. Of two entries for one map, the earlier one wins.
void Initialize(std::shared_ptr<MapsVisualDatas> visuals);
std::optional<MapsVisualData> GetData(const std::string& id);
/// The whole asset, for its frames.
const MapsVisualDatas& Visuals();

} // namespace MapsVisualDataManager

} // namespace Korvel::Merge
