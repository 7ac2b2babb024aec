/*
 * Works out what a producer makes at its own level, with chances, and what the next level adds. It
 * walks the levels of the producer's table, sorts the entries of each by weight and remembers the
 * products seen so far. An unknown producer gives an empty listing.
 */
#include "ui/board/itempopup/ProducerListing.h"

#include "board/producers/Producer.h"
#include "data/config/DataService.h"
#include "data/items/MatchIDFactory.h"
#include "data/producers/ProducerData.h"
#include "data/producers/ProducerRule.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Korvel::Merge {

namespace {

float WeightOf(const ProductData& entry) {
    return entry.Weight.value_or(0);
}

std::vector<ProductData> LikeliestFirst(std::vector<ProductData> entries) {
    std::ranges::stable_sort(entries, std::greater(), WeightOf);
    return entries;
}

/// What the producer at this level draws from, without the entries that name no item.
std::vector<ProductData> ProductsOf(const ProducerData& data) {
    // The rule is asked only if the level lists no products itself.
    return Producer(data.Products.empty() && data.Rule ? data.Rule->GetProducts() : data.Products).Products();
}

std::vector<float> ChancesOf(const std::vector<ProductData>& entries) {
    double total = 0;
    for (const ProductData& entry : entries)
        total += WeightOf(entry);
    std::vector<float> chances;
    // Each chance is rounded on its own: weights 1 and 2 give 33.3 and 66.7, but three equal
    // weights give 33.3 each, so the sum can miss 100. A total of 0 gives 0.
    for (const ProductData& entry : entries)
        chances.push_back(total > 0 ? static_cast<float>(std::nearbyint(1000 * WeightOf(entry) / total) / 10) : 0);
    return chances;
}

} // namespace

ProducerListing ProducerListing::Of(const Product& producer, const std::vector<ProductData>& current) {
    ProducerListing listing;
    const auto table = DataService::Current().GetProducers();
    const auto* levels = table ? table->Find(producer.ID) : nullptr;
    if (!levels)
        return listing;

    std::set<std::string> seen;
    for (const auto& [level, data] : *levels) {
        if (!data)
            continue;
        const bool isOwn = level == producer.Order;
        const auto entries = LikeliestFirst(isOwn && !current.empty() ? current : ProductsOf(*data));
        if (isOwn)
            listing.Chances = ChancesOf(entries);
        for (const ProductData& entry : entries) {
            if (isOwn)
                listing.Produces.push_back(entry.Product);
            // The insert has to run at every level, so it stands before the level test. If level 1
            // makes A and level 2 makes A and C, a producer at level 1 gets only C here.
            if (seen.insert(MatchIDFactory::ToID(entry.Product)).second && level == producer.Order + 1)
                listing.NextLevelAdds.push_back(entry.Product);
        }
    }
    return listing;
}

} // namespace Korvel::Merge
