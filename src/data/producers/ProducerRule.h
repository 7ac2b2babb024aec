#pragma once

#include <optional>
#include <vector>

#include "data/items/Product.h"

namespace Korvel::Merge {

enum class ProducerRuleType { Level, Tool };

/// Makes a producer's products depend on the player's progress.
struct ProducerRule : Record {
    static const KindTable<ProducerRule>& Kinds();
};

/// Draws Count products whose price in diamonds is at most Max.
struct ProducerRuleData : Record {
    const FieldTable& Fields() const override;

    std::optional<int> Max;
    std::optional<int> Count;
};

/// Produces what the customers around the player's level order.
struct LevelProducerRule : ProducerRule {
    const FieldTable& Fields() const override;

    std::vector<ProducerRuleData> Rules;
};

/// Produces the tools that the player has discovered.
struct ToolProducerRule : ProducerRule {
    const FieldTable& Fields() const override;

    std::vector<ProductData> Products;
};

/// A range whose ends may be open.
struct Amount : Record {
    const FieldTable& Fields() const override;

    std::optional<int> Min;
    std::optional<int> Max;
};

} // namespace Korvel::Merge
