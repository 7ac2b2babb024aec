/*
 * Draws products at random by weight. The list is cleared of entries without a name and turned
 * into odds once, at construction; a draw uses those odds unless Next holds a product.
 */
#include "board/producers/Producer.h"

#include <stdexcept>
#include <utility>

#include "framework/core/Debugger.h"

namespace Korvel::Merge {

namespace {

std::vector<ProportionalRandom<Product>::Entry> ToOdds(const std::vector<ProductData>& products) {
    float sum = 0;
    for (const ProductData& row : products)
        sum += row.Weight.value_or(0);

    // Scales the weights to a total of 100: weights 1 and 3 give 25 and 75. If they sum to 0,
    // every share is 0 and nothing is divided by zero.
    const float share = sum > 0 ? 100 / sum : 0;
    std::vector<ProportionalRandom<Product>::Entry> entries;
    for (const ProductData& row : products)
        entries.push_back({row.Product, share * row.Weight.value_or(0)});
    return entries;
}

/// An entry that names no chain, as a null one of a damaged table reads, is no product to make.
std::vector<ProductData> Named(std::vector<ProductData> products) {
    if (std::erase_if(products, [](const ProductData& row) { return row.Product.ID.empty(); }) > 0)
        Debugger::LogWarning("A list of products holds an entry that names no item, which is left out.");
    return products;
}

} // namespace

// The odds are read from _products, so the class must declare it before _proportionalRandom.
Producer::Producer(std::vector<ProductData> products)
    : _products(Named(std::move(products))), _proportionalRandom(ToOdds(_products)) {}

Product Producer::GetRandomData() {
    // Taking Next also clears it, so it decides one draw only.
    const std::optional<Product> product = Next ? std::exchange(Next, std::nullopt) : _proportionalRandom.Get();
    if (!product)
        throw std::logic_error("There is no product to draw.");
    return *product;
}

} // namespace Korvel::Merge
