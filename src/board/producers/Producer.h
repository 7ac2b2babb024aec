#pragma once

#include <optional>
#include <vector>

#include "board/producers/ProportionalRandom.h"
#include "data/items/Product.h"

namespace Korvel::Merge {

/// Draws from a table of weighted products.
class Producer {
public:
    explicit Producer(std::vector<ProductData> products);

    const std::vector<ProductData>& Products() const { return _products; }
    /// Throws if the table is empty.
    Product GetRandomData();

    /// Takes the place of the next draw, once.
    std::optional<Product> Next;

private:
    std::vector<ProductData> _products;
    ProportionalRandom<Product> _proportionalRandom;
};

} // namespace Korvel::Merge
