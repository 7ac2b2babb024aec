#pragma once

#include "data/items/Product.h"

namespace Korvel::Merge {

/// What the item popup lists for a producer, the likeliest first.
struct ProducerListing {
    /// `current`, unless it is empty, takes the place of what the tables give the producer's own level.
    static ProducerListing Of(const Product& producer, const std::vector<ProductData>& current);

    std::vector<Product> Produces;
    /// Of each of those, in percent to one decimal.
    std::vector<float> Chances;
    /// What the next level makes that no level before it does.
    std::vector<Product> NextLevelAdds;
};

} // namespace Korvel::Merge
