#pragma once

#include <memory>
#include <vector>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Reward;

/// What the player gets for leaving any of the levels From to To, both included.
struct LevelRewardData : Record {
    const FieldTable& Fields() const override;

    int From = 0;
    int To = 0;
    std::vector<std::shared_ptr<Reward>> Rewards;
};

} // namespace Korvel::Merge
