#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/items/Product.h"

namespace Korvel::Merge {

struct ObstacleData;

/// A cell of "Duplicates": the chance that a merge makes a copy in a bubble, and what the copy becomes if it is left.
struct DuplicatesData : Record {
    const FieldTable& Fields() const override;

    std::optional<float> Weight = 1;
    std::shared_ptr<ObstacleData> Obstacle;
    std::vector<ProductData> Products;
};

/// A row of "MergeRewards": what a merge into one of the levels From to To, both included, may give.
struct MergeRewardData : Record {
    const FieldTable& Fields() const override;

    int From = 0;
    int To = 0;
    std::vector<ProductData> Products;
};

} // namespace Korvel::Merge
