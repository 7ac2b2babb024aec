#pragma once

#include <memory>
#include <vector>

#include "data/items/Product.h"

namespace Korvel::Merge {

class Consumer;
struct ProducerRule;

/// A cell of "Producers". Every producer of that chain and level shares it, price and all.
struct ProducerData : Record {
    const FieldTable& Fields() const override;

    std::shared_ptr<Merge::Consumer> Consumer;
    std::vector<ProductData> Products;
    /// If there is one, it supplies the products in place of the list.
    std::shared_ptr<ProducerRule> Rule;
};

} // namespace Korvel::Merge
