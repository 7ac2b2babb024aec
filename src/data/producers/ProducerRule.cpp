/*
 * Works out a producer's products from the player's progress. The level rule draws from task
 * orders and weighs the result by price in diamonds; the tool rule filters its own list by the
 * player's collection. The tables describe the rules to the serializer.
 */
#include "data/producers/ProducerRule.h"

#include "data/config/DataService.h"
#include "data/config/SerializeDataService.h"
#include "data/counters/StatisticsData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "data/prices/Consumer.h"
#include "engine/core/Random.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const KindTable<ProducerRule>& ProducerRule::Kinds() {
    static const KindTable<ProducerRule> kinds{
        {ProducerRuleType::Level, New<LevelProducerRule>},
        {ProducerRuleType::Tool, New<ToolProducerRule>},
    };
    return kinds;
}

bool ProducerRule::IsAvailable() const {
    // A rule without a start level counts as 0. The tool rule starts at 7, so level 6 fails and
    // level 7 passes.
    return PlayerData::Statistics().Level.Value() >= StartLevel().value_or(0);
}

const FieldTable& ProducerRuleData::Fields() const {
    static const FieldTable table{{"Max", &ProducerRuleData::Max}, {"Count", "Co", &ProducerRuleData::Count}};
    return table;
}

std::vector<ProductData> LevelProducerRule::GetProducts() const {
    return GetProducts(PlayerData::Statistics().Level.Value());
}

std::vector<ProductData> LevelProducerRule::GetProductDatasByRule(int level, const std::vector<ProducerRuleData>& rules) {
    PlayerData::LevelsByChain orders = PlayerData::GetPlayerTaskOrders(level, -2, 2);
    // One generator runs through all the rules in turn, so changing an early rule also shifts what
    // later ones draw.
    RandomSource random(level);
    std::vector<std::pair<Product, int>> drawn;
    int total = 0;
    for (const ProducerRuleData& rule : rules) {
        // Ends early when no orders are left, so a rule may get fewer than Count; without a Count
        // it draws nothing.
        for (int missing = rule.Count.value_or(0); missing > 0 && !orders.empty();) {
            const std::string id = orders.Keys()[random.Range(0, static_cast<int>(orders.size()))];
            std::vector<int>& levels = orders.At(id);
            if (!levels.empty()) {
                const Product candidate(id, levels.front());
                // Taken out before the price is checked, so a rejected candidate is gone for later
                // rules as well, and every pass shrinks the orders.
                levels.erase(levels.begin());
                if (const int price = Consumer::GetAmount(ConsumerType::Diamonds, candidate); price <= rule.Max.value_or(price)) {
                    drawn.emplace_back(candidate, price);
                    total += price;
                    --missing;
                }
            }
            if (levels.empty())
                orders.Remove(id);
        }
    }

    // Prices 10 and 30 make a total of 40 and a share of 2.5, which gives weights of 75 and 25.
    // The check avoids a division by zero.
    const float share = total > 0 ? 100 / static_cast<float>(total) : 0;
    std::vector<ProductData> products;
    for (const auto& [product, price] : drawn)
        products.emplace_back(product, 100 - share * static_cast<float>(price));
    return products;
}

const FieldTable& LevelProducerRule::Fields() const {
    static const FieldTable table{{"Rules", "Rls", &LevelProducerRule::Rules}};
    return table;
}

std::vector<ProductData> ToolProducerRule::GetProducts() const {
    std::vector<ProductData> known;
    // The result follows the order of the Tools table, not of Products; without that table it is
    // empty.
    for (const std::string& tool : DataService::Current().GetNames("Tools").value_or(std::vector<std::string>())) {
        const auto row = std::ranges::find(Products, tool, [](const ProductData& data) { return data.Product.ID; });
        if (row != Products.end() && PlayerData::Collection().Items().Contains(tool))
            known.push_back(*row);
    }
    return known;
}

const FieldTable& ToolProducerRule::Fields() const {
    static const FieldTable table{{"Products", "Prs", &ToolProducerRule::Products}};
    return table;
}

const FieldTable& Amount::Fields() const {
    static const FieldTable table{{"Min", &Amount::Min}, {"Max", &Amount::Max}};
    return table;
}

} // namespace Korvel::Merge
