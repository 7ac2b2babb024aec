#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// How a kind of price, or a tool as a price, is shown.
struct ConsumerVisualData : Record {
    const FieldTable& Fields() const override;

    std::string Type;
    Sprite Icon;
    Sprite Background;
};

struct ConsumerVisualDatas {
    std::vector<ConsumerVisualData> Datas;
};

namespace ConsumerVisualDataManager {

/// Only the first call counts. Of two entries for one type, the later one wins.
void Initialize(std::shared_ptr<ConsumerVisualDatas> visuals);
/// Throws for an unknown type.
const ConsumerVisualData& GetData(const std::string& type);

} // namespace ConsumerVisualDataManager

} // namespace Korvel::Merge
