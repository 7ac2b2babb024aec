#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The colour of a countdown that has From to To seconds left, both included.
struct CooldownColorData : Record {
    const FieldTable& Fields() const override;

    int From = 0;
    int To = std::numeric_limits<int>::max();
    Engine::Color Color{0, 0, 1, 1};
};

struct CooldownColorDatas {
    std::vector<CooldownColorData> Datas;
};

namespace CooldownColorDataManager {

void Initialize(std::shared_ptr<CooldownColorDatas> colors);
/// The first range that holds the seconds, or a blue one.
CooldownColorData GetData(int seconds);

} // namespace CooldownColorDataManager

} // namespace Korvel::Merge
