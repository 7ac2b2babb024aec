#pragma once

#include <optional>
#include <vector>

#include "data/items/Product.h"

namespace Korvel::Merge {

enum class ProducerRuleType { Level, Tool };

/// Makes a producer's products depend on the player's progress.
struct ProducerRule : Record {
    static const KindTable<ProducerRule>& Kinds();

    /// Asked once, when a producer is built.
    virtual std::vector<ProductData> GetProducts() const = 0;
    /// The player level from which the rule is meant to work, if it has one.
    virtual std::optional<int> StartLevel() const { return std::nullopt; }
    bool IsAvailable() const;
};

/// Draws Count products whose price in diamonds is at most Max.
struct ProducerRuleData : Record {
    const FieldTable& Fields() const override;

    std::optional<int> Max;
    std::optional<int> Count;
};

/// Produces what the customers around the player's level order.
struct LevelProducerRule : ProducerRule {
    /// The draw is seeded with the level. The cheaper a product, the more it weighs.
    static std::vector<ProductData> GetProductDatasByRule(int level, const std::vector<ProducerRuleData>& rules);

    std::vector<ProductData> GetProducts() const override;
    std::vector<ProductData> GetProducts(int level) const { return GetProductDatasByRule(level, Rules); }
    const FieldTable& Fields() const override;

    std::vector<ProducerRuleData> Rules;
};

/// Produces the tools that the player has discovered.
struct ToolProducerRule : ProducerRule {
    std::vector<ProductData> GetProducts() const override;
    std::optional<int> StartLevel() const override { return 7; }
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
